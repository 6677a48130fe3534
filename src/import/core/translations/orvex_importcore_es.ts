<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>importcore</name>
    <message>
        <source>O valor %1 excede o limite de %2!</source>
        <translation>¡El valor %1 excede el límite de %2!</translation>
    </message>
    <message>
        <source>A soma dos valores do arquivo excede o limite!</source>
        <translation>¡La suma de los valores del archivo excede el límite!</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um valor numérico válido</source>
        <translation>&apos;%1&apos; no es un valor numérico válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é uma data válida</source>
        <translation>&apos;%1&apos; no es una fecha válida</translation>
    </message>
    <message>
        <source>Estrutura do arquivo inválida!</source>
        <translation>¡Estructura del archivo inválida!</translation>
    </message>
    <message>
        <source>Não existe dados para o período selecionado.! </source>
        <translation>No existen datos para el período seleccionado.</translation>
    </message>
    <message>
        <source>Informe o histórico do extrato.</source>
        <translation>Informe el histórico del extracto.</translation>
    </message>
    <message>
        <source>Informe o histórico bancário de crédito ou o de débito.</source>
        <translation>Informe el histórico bancario de crédito o el de débito.</translation>
    </message>
    <message>
        <source>Histórico bancário %1 não cadastrado.</source>
        <translation>Histórico bancario %1 no registrado.</translation>
    </message>
    <message>
        <source>Já existe uma regra ativa (%1) para o histórico &quot;%2&quot; do banco %3.</source>
        <translation>Ya existe una regla activa (%1) para el histórico &quot;%2&quot; del banco %3.</translation>
    </message>
    <message>
        <source>Arquivo Inválido! Código do Banco não Confere!</source>
        <translation>¡Archivo inválido! ¡El código del banco no coincide!</translation>
    </message>
    <message>
        <source>Verificar se o banco informado no arquivo é o 237 - Bradesco. </source>
        <translation>Verificar si el banco informado en el archivo es el 237 - Bradesco. </translation>
    </message>
    <message>
        <source>Verificar se o banco informado no arquivo é o 637 - Sofisa. </source>
        <translation>Verificar si el banco informado en el archivo es el 637 - Sofisa. </translation>
    </message>
    <message>
        <source>A Conta Corrente informada na tela é diferente da que está no arquivo (%1)!</source>
        <translation>¡La cuenta corriente informada en la pantalla es diferente de la que está en el archivo (%1)!</translation>
    </message>
    <message>
        <source>Voltar na tela principal e informar a Conta Corrente correta. </source>
        <translation>Volver a la pantalla principal e informar la cuenta corriente correcta. </translation>
    </message>
    <message>
        <source>Agência não configurada no Sistema!</source>
        <translation>¡Agencia no configurada en el sistema!</translation>
    </message>
    <message>
        <source>Cadastrar a Agência %1 no Cadastro de Agência. </source>
        <translation>Registrar la agencia %1 en el registro de agencias. </translation>
    </message>
    <message>
        <source>Conta Corrente não configurada no Sistema!</source>
        <translation>¡Cuenta corriente no configurada en el sistema!</translation>
    </message>
    <message>
        <source>Cadastrar a Conta Corrente %1 no Cadastro de Conta Corrente. </source>
        <translation>Registrar la cuenta corriente %1 en el registro de cuentas corrientes. </translation>
    </message>
    <message>
        <source>Histórico Bancário não configurado no Sistema!</source>
        <translation>¡Histórico bancario no configurado en el sistema!</translation>
    </message>
    <message>
        <source>Cadastrar o Histórico Bancário Correspondente de %1 no Cadastro de Bancos na Guia Extrato Bancário, para o histórico %2 e Banco %3. </source>
        <translation>Registrar el histórico bancario correspondiente de %1 en el registro de bancos, pestaña Extracto bancario, para el histórico %2 y banco %3. </translation>
    </message>
    <message>
        <source>Espécie de Movimento Inválida!</source>
        <translation>¡Especie de movimiento inválida!</translation>
    </message>
    <message>
        <source>A Espécie de Movimento encontrada para o histórico %1 é %2. Esta não confere com a espécie %3 configurada no Sistema para o Histórico Correspondente %4. É necessário reconfigurar! </source>
        <translation>La especie de movimiento encontrada para el histórico %1 es %2. No coincide con la especie %3 configurada en el sistema para el histórico correspondiente %4. ¡Es necesario reconfigurar! </translation>
    </message>
    <message>
        <source>Cadastrar o Histórico de %1 no Cadastro de Bancos na Guia Extrato Bancário para o campo %2, para o histórico %3  e Banco 237.  </source>
        <translation>Registrar el histórico de %1 en el registro de bancos, pestaña Extracto bancario, para el campo %2, para el histórico %3  y banco 237.  </translation>
    </message>
    <message>
        <source>Cadastrar o Histórico de %1 no Cadastro de Bancos na Guia Extrato Bancário para o campo %2, para o histórico %3 e Banco %4. </source>
        <translation>Registrar el histórico de %1 en el registro de bancos, pestaña Extracto bancario, para el campo %2, para el histórico %3 y banco %4. </translation>
    </message>
    <message>
        <source>Histórico Bancário de %1 não configurado no Sistema!</source>
        <translation>¡Histórico bancario de %1 no configurado en el sistema!</translation>
    </message>
    <message>
        <source>Processo Cancelado!
 ATENÇÃO: este arquivo contem lançamentos do(s) dia(s) %1 conciliado(s). É Necessário Desfazer a Conciliação Manualmente. Por favor verifique!</source>
        <translation>¡Proceso cancelado!
 ATENCIÓN: este archivo contiene asientos del (de los) día(s) %1 conciliado(s). Es necesario deshacer la conciliación manualmente. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>Já Existe Extrato Bancário para essa Data e Conta!</source>
        <translation>¡Ya existe un extracto bancario para esta fecha y cuenta!</translation>
    </message>
    <message>
        <source>Excluir o Extrato existente para a data %1 e Conta %2.</source>
        <translation>Eliminar el extracto existente para la fecha %1 y cuenta %2.</translation>
    </message>
    <message>
        <source>Sequence %1 não existe!</source>
        <translation>¡La secuencia %1 no existe!</translation>
    </message>
    <message>
        <source>Já existe um Extrato Importado para a data %1 nesta mesma Conta Corrente! É necessário excluí-lo
para conseguir importa-lo novamete! Por favor, verifique!</source>
        <translation>¡Ya existe un extracto importado para la fecha %1 en esta misma cuenta corriente! Es necesario eliminarlo
para poder importarlo nuevamente. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Processo Cancelado!
%1</source>
        <translation>¡Proceso cancelado!
%1</translation>
    </message>
    <message>
        <source>Arquivo Importado com Sucesso! </source>
        <translation>¡Archivo importado con éxito!</translation>
    </message>
    <message>
        <source>Histórico Bancário Crédito</source>
        <translation>Histórico bancario crédito</translation>
    </message>
    <message>
        <source>Histórico Bancário Débito</source>
        <translation>Histórico bancario débito</translation>
    </message>
    <message>
        <source>Débito</source>
        <translation>Débito</translation>
    </message>
    <message>
        <source>Crédito</source>
        <translation>Crédito</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Agencia</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Espécie de Movimento</source>
        <translation>Especie de movimiento</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>O arquivo não contém extrato da conta corrente selecionada!</source>
        <translation>¡El archivo no contiene extracto de la cuenta corriente seleccionada!</translation>
    </message>
    <message>
        <source>A Espécie de Movimento %1 não foi Cadastrada. Por favor, verifique!</source>
        <translation>La especie de movimiento %1 no fue registrada. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>A conta &quot;%1&quot; do arquivo não é um número de conta válido!</source>
        <translation>¡La cuenta &quot;%1&quot; del archivo no es un número de cuenta válido!</translation>
    </message>
    <message>
        <source>Estrutura do Arquivo inválida! </source>
        <translation>¡Estructura del archivo inválida! </translation>
    </message>
    <message>
        <source>o arquivo termina dentro de %1, aberto na linha %2.</source>
        <translation>el archivo termina dentro de %1, abierto en la línea %2.</translation>
    </message>
    <message>
        <source>comentário, seção CDATA, instrução ou declaração sem fim.</source>
        <translation>comentario, sección CDATA, instrucción o declaración sin fin.</translation>
    </message>
    <message>
        <source>o valor de %1 é longo demais.</source>
        <translation>el valor de %1 es demasiado largo.</translation>
    </message>
    <message>
        <source>%1 aparece duas vezes na transação, com valores diferentes.</source>
        <translation>%1 aparece dos veces en la transacción, con valores diferentes.</translation>
    </message>
    <message>
        <source>a data &quot;%1&quot; de &lt;DTPOSTED&gt; não é uma data válida.</source>
        <translation>la fecha &quot;%1&quot; de &lt;DTPOSTED&gt; no es una fecha válida.</translation>
    </message>
    <message>
        <source>o valor &quot;%1&quot; de &lt;TRNAMT&gt; não é um valor válido.</source>
        <translation>el valor &quot;%1&quot; de &lt;TRNAMT&gt; no es un valor válido.</translation>
    </message>
    <message>
        <source>a transação não tem &lt;%1&gt;.</source>
        <translation>la transacción no tiene &lt;%1&gt;.</translation>
    </message>
    <message>
        <source>Arquivo OFX inválido na linha %1, coluna %2: %3</source>
        <translation>Archivo OFX inválido en la línea %1, columna %2: %3</translation>
    </message>
    <message>
        <source>Não foi possível abrir o arquivo %1: %2</source>
        <translation>No fue posible abrir el archivo %1: %2</translation>
    </message>
    <message>
        <source>O arquivo não contém o elemento &lt;OFX&gt;.</source>
        <translation>El archivo no contiene el elemento &lt;OFX&gt;.</translation>
    </message>
    <message>
        <source>Linha %1.</source>
        <translation>Línea %1.</translation>
    </message>
    <message>
        <source>Linha %1, coluna %2.</source>
        <translation>Línea %1, columna %2.</translation>
    </message>
    <message>
        <source>Arquivo Inexistente !</source>
        <translation>¡Archivo inexistente!</translation>
    </message>
    <message>
        <source>O caminho informado é uma pasta, não um arquivo!</source>
        <translation>¡La ruta informada es una carpeta, no un archivo!</translation>
    </message>
    <message>
        <source>O caminho informado não é um arquivo comum (pipe, dispositivo ou soquete)!</source>
        <translation>¡La ruta informada no es un archivo común (tubería, dispositivo o socket)!</translation>
    </message>
    <message>
        <source>O arquivo é grande demais para ser importado (limite de %1 MB)!</source>
        <translation>¡El archivo es demasiado grande para ser importado (límite de %1 MB)!</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo: %1</source>
        <translation>No fue posible leer el archivo: %1</translation>
    </message>
    <message>
        <source>O arquivo está vazio!</source>
        <translation>¡El archivo está vacío!</translation>
    </message>
    <message>
        <source>O arquivo não é um arquivo texto!</source>
        <translation>¡El archivo no es un archivo de texto!</translation>
    </message>
    <message>
        <source>O arquivo foi cortado ou alterado: solicitar ao banco um novo arquivo. </source>
        <translation>El archivo fue cortado o alterado: solicitar al banco un nuevo archivo. </translation>
    </message>
    <message>
        <source>Os totais de débito e crédito do arquivo não conferem com os lançamentos!</source>
        <translation>¡Los totales de débito y crédito del archivo no concuerdan con los movimientos!</translation>
    </message>
    <message>
        <source>O extrato da linha %1 informa débitos de %2 e créditos de %3; os seus lançamentos somam débitos de %4 e créditos de %5. </source>
        <translation>El extracto de la línea %1 informa débitos de %2 y créditos de %3; sus movimientos suman débitos de %4 y créditos de %5. </translation>
    </message>
    <message>
        <source>O saldo final informado no arquivo não confere com os lançamentos!</source>
        <translation>¡El saldo final informado en el archivo no concuerda con los movimientos!</translation>
    </message>
    <message>
        <source>O extrato da linha %1 começa com saldo de %2; com créditos de %3 e débitos de %4 termina com %5, mas o arquivo informa saldo final de %6. </source>
        <translation>El extracto de la línea %1 comienza con saldo de %2; con créditos de %3 y débitos de %4 termina con %5, pero el archivo informa saldo final de %6. </translation>
    </message>
    <message>
        <source>Saldo inicial do arquivo não confere com o saldo final do extrato anterior!</source>
        <translation>¡El saldo inicial del archivo no concuerda con el saldo final del extracto anterior!</translation>
    </message>
    <message>
        <source>O extrato de %1 terminou com saldo de %2 e o arquivo começa o dia %3 com saldo de %4. Verificar se falta o arquivo de algum dia ou se o banco corrigiu o saldo. </source>
        <translation>El extracto de %1 terminó con saldo de %2 y el archivo comienza el día %3 con saldo de %4. Verificar si falta el archivo de algún día o si el banco corrigió el saldo. </translation>
    </message>
    <message>
        <source>exato</source>
        <translation>exacto</translation>
    </message>
    <message>
        <source>prefixo</source>
        <translation>prefijo</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é uma data entre %2 e %3</source>
        <translation>&apos;%1&apos; no es una fecha entre %2 y %3</translation>
    </message>
    <message>
        <source>a data &quot;%1&quot; de &lt;DTPOSTED&gt; não está entre %2 e %3.</source>
        <translation>la fecha &quot;%1&quot; de &lt;DTPOSTED&gt; no está entre %2 y %3.</translation>
    </message>
    <message>
        <source>%1 já importado: %2 lançamentos</source>
        <translation>%1 ya importado: %2 movimientos</translation>
    </message>
    <message>
        <source>Arquivo já importado</source>
        <translation>Archivo ya importado</translation>
    </message>
    <message>
        <source>Os arquivos FEBRABAN 240 do banco %1 trazem o histórico nas colunas %2 a %3 (o leiaute geral lê de %4 a %5): escreva as regras sobre o texto como o banco o envia.</source>
        <translation>Los archivos FEBRABAN 240 del banco %1 traen el histórico en las columnas %2 a %3 (el diseño general lee de %4 a %5): escriba las reglas sobre el texto como el banco lo envía.</translation>
    </message>
    <message>
        <source>Não foi possível reconhecer o layout do arquivo (FEBRABAN de 240 colunas, TXT de 200 colunas, OFX, camt.053 ou MT940).</source>
        <translation>No fue posible reconocer el formato del archivo (FEBRABAN de 240 columnas, TXT de 200 columnas, OFX, camt.053 o MT940).</translation>
    </message>
    <message>
        <source>O arquivo não é um extrato camt.053 ou camt.052 (ISO 20022).</source>
        <translation>El archivo no es un extracto camt.053 o camt.052 (ISO 20022).</translation>
    </message>
    <message>
        <source>Data inválida: &quot;%1&quot;.</source>
        <translation>Fecha inválida: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Valor inválido: &quot;%1&quot;.</source>
        <translation>Valor inválido: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Indicador de débito ou crédito inválido: &quot;%1&quot;.</source>
        <translation>Indicador de débito o crédito inválido: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Saldo sem valor.</source>
        <translation>Saldo sin valor.</translation>
    </message>
    <message>
        <source>Lançamento sem valor.</source>
        <translation>Movimiento sin valor.</translation>
    </message>
    <message>
        <source>Lançamento sem data.</source>
        <translation>Movimiento sin fecha.</translation>
    </message>
    <message>
        <source>Extrato sem a identificação da conta (IBAN ou outra).</source>
        <translation>Extracto sin la identificación de la cuenta (IBAN u otra).</translation>
    </message>
    <message>
        <source>O arquivo camt não é um XML bem formado.</source>
        <translation>El archivo camt no es un XML bien formado.</translation>
    </message>
    <message>
        <source>Saldo inválido no campo :%1:.</source>
        <translation>Saldo inválido en el campo :%1:.</translation>
    </message>
    <message>
        <source>Data de lançamento inválida: &quot;%1&quot;.</source>
        <translation>Fecha de movimiento inválida: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Indicador de débito ou crédito inválido no campo :61:.</source>
        <translation>Indicador de débito o crédito inválido en el campo :61:.</translation>
    </message>
    <message>
        <source>Extrato sem o campo :25: (conta).</source>
        <translation>Extracto sin el campo :25: (cuenta).</translation>
    </message>
    <message>
        <source>Campo :%1: fora de um extrato.</source>
        <translation>Campo :%1: fuera de un extracto.</translation>
    </message>
    <message>
        <source>Linha fora de um campo do MT940.</source>
        <translation>Línea fuera de un campo del MT940.</translation>
    </message>
    <message>
        <source>O arquivo não é um extrato MT940.</source>
        <translation>El archivo no es un extracto MT940.</translation>
    </message>
    <message>
        <source>O arquivo é um extrato parcial do dia (camt.052 ou MT942): seus valores ainda podem mudar.</source>
        <translation>El archivo es un extracto parcial del día (camt.052 o MT942): sus valores aún pueden cambiar.</translation>
    </message>
    <message>
        <source>A conta corrente selecionada não tem a identificação para extratos camt e MT940 (IBAN ou outra). Informe-a no cadastro da conta.</source>
        <translation>La cuenta corriente seleccionada no tiene la identificación para extractos camt y MT940 (IBAN u otra). Infórmela en el registro de la cuenta.</translation>
    </message>
    <message>
        <source>Importe o extrato final do dia quando o banco o enviar.</source>
        <translation>Importe el extracto final del día cuando el banco lo envíe.</translation>
    </message>
</context>
</TS>
