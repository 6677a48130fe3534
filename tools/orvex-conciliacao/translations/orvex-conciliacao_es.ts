<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>orvex-conciliacao</name>
    <message>
        <source>%1 %2 (banco %3, agência %4)</source>
        <translation>%1 %2 (banco %3, agencia %4)</translation>
    </message>
    <message>
        <source>A empresa %1 não existe ou não é permitida ao usuário.</source>
        <translation>La empresa %1 no existe o no está permitida al usuario.</translation>
    </message>
    <message>
        <source>(conta %1, empresa %2)</source>
        <translation>(cuenta %1, empresa %2)</translation>
    </message>
    <message>
        <source>Mais de uma conta corrente da empresa %1 tem o número %2: %3. Informe o número com o dígito (--conta NÚMERO-DÍGITO).</source>
        <translation>Más de una cuenta corriente de la empresa %1 tiene el número %2: %3. Informe el número con el dígito (--conta NÚMERO-DÍGITO).</translation>
    </message>
    <message>
        <source>A conta corrente %1 está inativa.</source>
        <translation>La cuenta corriente %1 está inactiva.</translation>
    </message>
    <message>
        <source>Conta %1 %2 (banco %3, agência %4), empresa %5</source>
        <translation>Cuenta %1 %2 (banco %3, agencia %4), empresa %5</translation>
    </message>
    <message>
        <source>conta: %1</source>
        <translation>cuenta: %1</translation>
    </message>
    <message>
        <source>extratos no arquivo: %1 (resumo do primeiro)</source>
        <translation>extractos en el archivo: %1 (resumen del primero)</translation>
    </message>
    <message>
        <source>%1 lançamento(s) pendente(s) deixado(s) de fora.</source>
        <translation>%1 movimiento(s) pendiente(s) dejado(s) fuera.</translation>
    </message>
    <message>
        <source>extratos no arquivo: %1</source>
        <translation>extractos en el archivo: %1</translation>
    </message>
    <message>
        <source>Nenhuma conta corrente ativa da empresa %1 tem a identificação %2.</source>
        <translation>Ninguna cuenta corriente activa de la empresa %1 tiene la identificación %2.</translation>
    </message>
    <message>
        <source>período: %1 a %2</source>
        <translation>período: %1 a %2</translation>
    </message>
    <message>
        <source>lançamentos: %1</source>
        <translation>movimientos: %1</translation>
    </message>
    <message>
        <source>saldo inicial: %1</source>
        <translation>saldo inicial: %1</translation>
    </message>
    <message>
        <source>débitos: %1  créditos: %2</source>
        <translation>débitos: %1  créditos: %2</translation>
    </message>
    <message>
        <source>%1: lendo %2 linhas...</source>
        <translation>%1: leyendo %2 líneas...</translation>
    </message>
    <message>
        <source>erro: %1</source>
        <translation>error: %1</translation>
    </message>
    <message>
        <source>doc. %1</source>
        <translation>doc. %1</translation>
    </message>
    <message>
        <source>dia %1</source>
        <translation>día %1</translation>
    </message>
    <message>
        <source>O extrato já estava conciliado; nada foi executado.</source>
        <translation>El extracto ya estaba conciliado; no se ejecutó nada.</translation>
    </message>
    <message>
        <source>Situação: %1</source>
        <translation>Situación: %1</translation>
    </message>
    <message>
        <source>Divergências: %1</source>
        <translation>Divergencias: %1</translation>
    </message>
    <message>
        <source>extrato: %1 | movimento: %2</source>
        <translation>extracto: %1 | movimiento: %2</translation>
    </message>
    <message>
        <source>%1: %2 linhas; lendo e conferindo...</source>
        <translation>%1: %2 líneas; leyendo y verificando...</translation>
    </message>
    <message>
        <source>%1: concluído.</source>
        <translation>%1: concluido.</translation>
    </message>
    <message>
        <source>%1: gravado: %2 extrato(s), %3 lançamento(s).</source>
        <translation>%1: grabado: %2 extracto(s), %3 movimiento(s).</translation>
    </message>
    <message>
        <source>%1: não gravado: %2 inconsistência(s).</source>
        <translation>%1: no grabado: %2 inconsistencia(s).</translation>
    </message>
    <message>
        <source>%1: nada a gravar.</source>
        <translation>%1: nada que grabar.</translation>
    </message>
    <message>
        <source>%1: não gravado.</source>
        <translation>%1: no grabado.</translation>
    </message>
    <message>
        <source>solução: %1</source>
        <translation>solución: %1</translation>
    </message>
    <message>
        <source>Erro do banco de dados: %1</source>
        <translation>Error de la base de datos: %1</translation>
    </message>
    <message>
        <source>Uso:
  orvex-conciliacao import --db CONEXÃO --empresa N --conta NÚMERO [--layout febraban|txt|ofx|camt|mt940] [--de DATA --ate DATA] ARQUIVO...
  orvex-conciliacao conciliar --db CONEXÃO --empresa N --conta NÚMERO --data DATA
  orvex-conciliacao check [--layout febraban|txt|ofx|camt|mt940] ARQUIVO...
  orvex-conciliacao regras --db CONEXÃO --banco N
  orvex-conciliacao regras --db CONEXÃO --banco N --adiciona TEXTO --exato|--prefixo [--historico-credito C] [--historico-debito D]
  orvex-conciliacao regras --db CONEXÃO --banco N [--layout febraban|txt|ofx|camt|mt940] --testa ARQUIVO
  orvex-conciliacao taxas --db CONEXÃO --empresa N --conta NÚMERO
  orvex-conciliacao taxas --db CONEXÃO --empresa N --conta NÚMERO --adiciona TEXTO --exato|--prefixo --adquirente NOME --percentual P [--valor-maximo V] --historico H
  orvex-conciliacao taxas --db CONEXÃO --empresa N --conta NÚMERO --exclui CÓDIGO

CONEXÃO: sqlite:ARQUIVO, postgresql://usuário@servidor/banco ou parâmetros chave=valor, como no orvex-host; a senha vem de PGPASSWORD ou do arquivo de senhas (~/.pgpass), nunca da linha de comando.
DATA: dd/mm/aaaa ou aaaa-mm-dd. NÚMERO: o número da conta; NÚMERO-DÍGITO quando mais de uma conta da empresa tem o mesmo número.
Situação de saída: 0 tudo feito; 1 algum arquivo ou dia precisa de atenção (inconsistências, divergências, recusas); 2 erro de uso, de arquivo ou do banco de dados.

Opções:
  --json             um documento JSON na saída padrão
  --usuario USUÁRIO  import, conciliar, regras: o usuário do ERP, cujos direitos valem como nas janelas (no PostgreSQL, o login); sem ela, o da conexão
  --aceita-agrupamentos  conciliar: aceita os agrupamentos sugeridos sem alternativas e concilia de novo
  --aceita-saldo     import, check: um saldo inicial que não segue o saldo final do extrato anterior não impede a gravação
  --verbose          nos erros do banco de dados, também o texto técnico
  --language IDIOMA  pt (padrão), es ou en; sem ela, LC_ALL, LC_MESSAGES ou LANG
  --help             esta ajuda
</source>
        <translation>Uso:
  orvex-conciliacao import --db CONEXIÓN --empresa N --conta NÚMERO [--layout febraban|txt|ofx|camt|mt940] [--de FECHA --ate FECHA] ARCHIVO...
  orvex-conciliacao conciliar --db CONEXIÓN --empresa N --conta NÚMERO --data FECHA
  orvex-conciliacao check [--layout febraban|txt|ofx|camt|mt940] ARCHIVO...
  orvex-conciliacao regras --db CONEXIÓN --banco N
  orvex-conciliacao regras --db CONEXIÓN --banco N --adiciona TEXTO --exato|--prefixo [--historico-credito C] [--historico-debito D]
  orvex-conciliacao regras --db CONEXIÓN --banco N [--layout febraban|txt|ofx|camt|mt940] --testa ARCHIVO
  orvex-conciliacao taxas --db CONEXIÓN --empresa N --conta NÚMERO
  orvex-conciliacao taxas --db CONEXIÓN --empresa N --conta NÚMERO --adiciona TEXTO --exato|--prefixo --adquirente NOMBRE --percentual P [--valor-maximo V] --historico H
  orvex-conciliacao taxas --db CONEXIÓN --empresa N --conta NÚMERO --exclui CÓDIGO

CONEXIÓN: sqlite:ARCHIVO, postgresql://usuario@servidor/base o parámetros clave=valor, como en orvex-host; la contraseña viene de PGPASSWORD o del archivo de contraseñas (~/.pgpass), nunca de la línea de comandos.
FECHA: dd/mm/aaaa o aaaa-mm-dd. NÚMERO: el número de la cuenta; NÚMERO-DÍGITO cuando más de una cuenta de la empresa tiene el mismo número.
Estado de salida: 0 todo hecho; 1 algún archivo o día necesita atención (inconsistencias, divergencias, rechazos); 2 error de uso, de archivo o de la base de datos.

Opciones:
  --json             un documento JSON en la salida estándar
  --usuario USUARIO  import, conciliar, regras: el usuario del ERP, cuyos derechos valen como en las ventanas (en PostgreSQL, el login); sin ella, el de la conexión
  --aceita-agrupamentos  conciliar: acepta las agrupaciones sugeridas sin alternativas y concilia de nuevo
  --aceita-saldo     import, check: un saldo inicial que no sigue el saldo final del extracto anterior no impide la grabación
  --verbose          en los errores de la base de datos, también el texto técnico
  --language IDIOMA  pt (predeterminado), es o en; sin ella, LC_ALL, LC_MESSAGES o LANG
  --help             esta ayuda
</translation>
    </message>
    <message>
        <source>--layout: "%1" não é febraban, txt, ofx, camt nem mt940.</source>
        <translation>--layout: "%1" no es febraban, txt, ofx, camt ni mt940.</translation>
    </message>
    <message>
        <source>--%1: "%2" não é uma data (dd/mm/aaaa ou aaaa-mm-dd).</source>
        <translation>--%1: "%2" no es una fecha (dd/mm/aaaa o aaaa-mm-dd).</translation>
    </message>
    <message>
        <source>Falta a opção --%1.</source>
        <translation>Falta la opción --%1.</translation>
    </message>
    <message>
        <source>A opção --%1 não se aplica a %2.</source>
        <translation>La opción --%1 no se aplica a %2.</translation>
    </message>
    <message>
        <source>--de e --ate vêm juntas.</source>
        <translation>--de y --ate van juntas.</translation>
    </message>
    <message>
        <source>conciliar não lê arquivos: %1</source>
        <translation>conciliar no lee archivos: %1</translation>
    </message>
    <message>
        <source>Informe ao menos um arquivo.</source>
        <translation>Informe al menos un archivo.</translation>
    </message>
    <message>
        <source>--empresa: "%1" não é um código de empresa.</source>
        <translation>--empresa: "%1" no es un código de empresa.</translation>
    </message>
    <message>
        <source>--conta: informe o número da conta corrente.</source>
        <translation>--conta: informe el número de la cuenta corriente.</translation>
    </message>
    <message>
        <source>Linha %1, coluna %2.</source>
        <translation>Línea %1, columna %2.</translation>
    </message>
    <message>
        <source>Linha %1.</source>
        <translation>Línea %1.</translation>
    </message>
    <message>
        <source>--db: a senha não pode vir na conexão. Use a variável PGPASSWORD ou o arquivo de senhas (~/.pgpass, ou o de PGPASSFILE).</source>
        <translation>--db: la contraseña no puede ir en la conexión. Use la variable PGPASSWORD o el archivo de contraseñas (~/.pgpass, o el de PGPASSFILE).</translation>
    </message>
    <message>
        <source>banco %1 agência %2 conta %3</source>
        <translation>banco %1 agencia %2 cuenta %3</translation>
    </message>
    <message>
        <source>cartão %1</source>
        <translation>tarjeta %1</translation>
    </message>
    <message>
        <source>banco %1 conta %2</source>
        <translation>banco %1 cuenta %2</translation>
    </message>
    <message>
        <source>Não foi possível reconhecer o layout do arquivo (FEBRABAN de 240 colunas, TXT de 200 colunas, OFX, camt.053 ou MT940); informe --layout.</source>
        <translation>No fue posible reconocer el formato del archivo (FEBRABAN de 240 columnas, TXT de 200 columnas, OFX, camt.053 o MT940); informe --layout.</translation>
    </message>
    <message>
        <source>Comando desconhecido: &quot;%1&quot; (import, conciliar, check, regras ou taxas).</source>
        <translation>Comando desconocido: &quot;%1&quot; (import, conciliar, check, regras o taxas).</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; não é um código.</source>
        <translation>--%1: &quot;%2&quot; no es un código.</translation>
    </message>
    <message>
        <source>regras lê arquivos só com --testa: %1</source>
        <translation>regras lee archivos solo con --testa: %1</translation>
    </message>
    <message>
        <source>--adiciona e --testa não vão juntas.</source>
        <translation>--adiciona y --testa no van juntas.</translation>
    </message>
    <message>
        <source>--adiciona pede --exato ou --prefixo.</source>
        <translation>--adiciona pide --exato o --prefixo.</translation>
    </message>
    <message>
        <source>%1 (%2): crédito %3; débito %4%5</source>
        <translation>%1 (%2): crédito %3; débito %4%5</translation>
    </message>
    <message>
        <source>; desativada</source>
        <translation>; desactivada</translation>
    </message>
    <message>
        <source>Banco %1 sem regras.</source>
        <translation>Banco %1 sin reglas.</translation>
    </message>
    <message>
        <source>Regra incluída: %1 (%2).</source>
        <translation>Regla incluida: %1 (%2).</translation>
    </message>
    <message>
        <source>sem regra</source>
        <translation>sin regla</translation>
    </message>
    <message>
        <source>regra %1 (%2), histórico %3</source>
        <translation>regla %1 (%2), histórico %3</translation>
    </message>
    <message>
        <source>não configurado para %1</source>
        <translation>no configurado para %1</translation>
    </message>
    <message>
        <source>Agrupamentos sugeridos: %1</source>
        <translation>Agrupaciones sugeridas: %1</translation>
    </message>
    <message>
        <source>%1 %2 de %3 = %4</source>
        <translation>%1 %2 de %3 = %4</translation>
    </message>
    <message>
        <source>lançamento do extrato</source>
        <translation>asiento del extracto</translation>
    </message>
    <message>
        <source>movimento</source>
        <translation>movimiento</translation>
    </message>
    <message>
        <source>Agrupamentos aceitos: %1</source>
        <translation>Agrupaciones aceptadas: %1</translation>
    </message>
    <message>
        <source>--language: &quot;%1&quot; não é um idioma (pt, es, en).</source>
        <translation>--language: &quot;%1&quot; no es un idioma (pt, es, en).</translation>
    </message>
    <message>
        <source>não verificável</source>
        <translation>no verificable</translation>
    </message>
    <message>
        <source>sim</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>não</source>
        <translation>no</translation>
    </message>
    <message>
        <source>não informado</source>
        <translation>no informado</translation>
    </message>
    <message>
        <source>extrato da linha %1: conta %2, %3 a %4, %5 lançamento(s)</source>
        <translation>extracto de la línea %1: cuenta %2, %3 a %4, %5 movimiento(s)</translation>
    </message>
    <message>
        <source>saldo final: %1</source>
        <translation>saldo final: %1</translation>
    </message>
    <message>
        <source>saldo confere: %1</source>
        <translation>saldo concuerda: %1</translation>
    </message>
    <message>
        <source>%1: começa com o saldo final de %2 (%3).</source>
        <translation>%1: comienza con el saldo final de %2 (%3).</translation>
    </message>
    <message>
        <source>%1: não começa com o saldo final de %2: saldo inicial %3, saldo final anterior %4.</source>
        <translation>%1: no comienza con el saldo final de %2: saldo inicial %3, saldo final anterior %4.</translation>
    </message>
    <message>
        <source>Saldo informado pelo banco: %1</source>
        <translation>Saldo informado por el banco: %1</translation>
    </message>
    <message>
        <source>Saldo dos livros: %1</source>
        <translation>Saldo de los libros: %1</translation>
    </message>
    <message>
        <source>Diferença: %1</source>
        <translation>Diferencia: %1</translation>
    </message>
    <message>
        <source>--%1: %2 passa do maior código possível (%3).</source>
        <translation>--%1: %2 supera el mayor código posible (%3).</translation>
    </message>
    <message>
        <source>%1: gravando...</source>
        <translation>%1: grabando...</translation>
    </message>
    <message>
        <source>%1: gravando, %2 comandos executados...</source>
        <translation>%1: grabando, %2 comandos ejecutados...</translation>
    </message>
    <message>
        <source>%1 lançamento(s) fora do período.</source>
        <translation>%1 movimiento(s) fuera del período.</translation>
    </message>
    <message>
        <source>O usuário %1 não tem direito de inclusão: nenhum extrato foi importado.</source>
        <translation>El usuario %1 no tiene derecho de inclusión: no se importó ningún extracto.</translation>
    </message>
    <message>
        <source>O usuário %1 não tem direito de inclusão: a regra não foi incluída.</source>
        <translation>El usuario %1 no tiene derecho de inclusión: la regla no fue incluida.</translation>
    </message>
    <message>
        <source>O usuário %1 não tem direito de exclusão: a regra não foi excluída.</source>
        <translation>El usuario %1 no tiene derecho de exclusión: la regla no fue excluida.</translation>
    </message>
    <message>
        <source>O usuário %1 não tem direito de alteração: o dia não foi conciliado.</source>
        <translation>El usuario %1 no tiene derecho de modificación: el día no fue conciliado.</translation>
    </message>
    <message>
        <source>--usuario: a conexão já é do usuário %1.</source>
        <translation>--usuario: la conexión ya es del usuario %1.</translation>
    </message>
    <message>
        <source>--usuario: informe o usuário do ERP.</source>
        <translation>--usuario: informe el usuario del ERP.</translation>
    </message>
    <message>
        <source>(%1: bruto %2, taxa %3)</source>
        <translation>(%1: bruto %2, tasa %3)</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; não é um número.</source>
        <translation>--%1: &quot;%2&quot; no es un número.</translation>
    </message>
    <message>
        <source>taxas não lê arquivos: %1</source>
        <translation>taxas no lee archivos: %1</translation>
    </message>
    <message>
        <source>--adiciona e --exclui não vão juntas.</source>
        <translation>--adiciona y --exclui no van juntas.</translation>
    </message>
    <message>
        <source>%1 %2: &quot;%3&quot; (%4), até %5%6, histórico %7</source>
        <translation>%1 %2: &quot;%3&quot; (%4), hasta %5%6, histórico %7</translation>
    </message>
    <message>
        <source>prefixo</source>
        <translation>prefijo</translation>
    </message>
    <message>
        <source>exato</source>
        <translation>exacto</translation>
    </message>
    <message>
        <source> e %1</source>
        <translation> y %1</translation>
    </message>
    <message>
        <source>Conta sem taxas de cartão.</source>
        <translation>Cuenta sin tasas de tarjeta.</translation>
    </message>
    <message>
        <source>Taxa de cartão excluída: %1.</source>
        <translation>Tasa de tarjeta eliminada: %1.</translation>
    </message>
    <message>
        <source>Taxa de cartão incluída: %1 %2.</source>
        <translation>Tasa de tarjeta incluida: %1 %2.</translation>
    </message>
    <message>
        <source>Lançamentos novos de dias conciliados, não gravados (desfazer a conciliação do dia para importá-los):</source>
        <translation>Movimientos nuevos de días conciliados, no grabados (deshacer la conciliación del día para importarlos):</translation>
    </message>
    <message>
        <source>%1: envia de novo, desde o seu início, o dia %2 de %3 (%4).</source>
        <translation>%1: envía de nuevo, desde su inicio, el día %2 de %3 (%4).</translation>
    </message>
</context>
<context>
    <name>modulo</name>
    <message>
        <source>Estrutura do arquivo inválida!</source>
        <translation>¡Estructura del archivo inválida!</translation>
    </message>
    <message>
        <source>Estrutura do Arquivo inválida! </source>
        <translation>¡Estructura del archivo inválida! </translation>
    </message>
    <message>
        <source>Conta não encontrada! Por favor, verifique!</source>
        <translation>¡Cuenta no encontrada! Por favor, verifique.</translation>
    </message>
    <message>
        <source>Não será possível conciliar este extrato, pois existem extratos lançados anteriormente que ainda não foram conciliados !</source>
        <translation>No será posible conciliar este extracto, pues existen extractos registrados anteriormente que aún no fueron conciliados.</translation>
    </message>
    <message>
        <source>O Extrato Bancário ainda não foi lançado para esta conta nesta data!</source>
        <translation>¡El extracto bancario aún no fue registrado para esta cuenta en esta fecha!</translation>
    </message>
    <message>
        <source>Aberto</source>
        <translation>Abierto</translation>
    </message>
    <message>
        <source>Divergente</source>
        <translation>Divergente</translation>
    </message>
    <message>
        <source>Conciliado</source>
        <translation>Conciliado</translation>
    </message>
    <message>
        <source>Não existe dados para o período selecionado.! </source>
        <translation>No existen datos para el período seleccionado.</translation>
    </message>
    <message>
        <source>Arquivo Importado com Sucesso! </source>
        <translation>¡Archivo importado con éxito!</translation>
    </message>
    <message>
        <source>ATENÇÃO! A Data Inicial deve ser menor ou igual a Data Final. Por favor verifique.</source>
        <translation>¡ATENCIÓN! La fecha inicial debe ser menor o igual a la fecha final. Por favor verifique.</translation>
    </message>
    <message>
        <source>Informe o nome da adquirente.</source>
        <translation>Informe el nombre de la adquirente.</translation>
    </message>
    <message>
        <source>Informe o histórico dos lançamentos da adquirente.</source>
        <translation>Informe el histórico de las líneas de la adquirente.</translation>
    </message>
    <message>
        <source>A taxa máxima deve ser maior que 0% e menor que 100%.</source>
        <translation>La tasa máxima debe ser mayor que 0% y menor que 100%.</translation>
    </message>
    <message>
        <source>O valor máximo da taxa deve ser maior que zero.</source>
        <translation>El importe máximo de la tasa debe ser mayor que cero.</translation>
    </message>
    <message>
        <source>O histórico da taxa deve ter uma espécie de débito.</source>
        <translation>El histórico de la tasa debe tener una especie de débito.</translation>
    </message>
    <message>
        <source>Já existe uma taxa de cartão com este histórico nesta conta.</source>
        <translation>Ya existe una tasa de tarjeta con este histórico en esta cuenta.</translation>
    </message>
    <message>
        <source>Esta taxa de cartão não existe mais.</source>
        <translation>Esta tasa de tarjeta ya no existe.</translation>
    </message>
    <message>
        <source>Você não tem permissão para incluir movimentos bancários: a taxa deste agrupamento não pode ser lançada.</source>
        <translation>No tiene permiso para incluir movimientos bancarios: la tasa de esta agrupación no puede registrarse.</translation>
    </message>
    <message>
        <source>Arquivo já importado</source>
        <translation>Archivo ya importado</translation>
    </message>
</context>
</TS>
