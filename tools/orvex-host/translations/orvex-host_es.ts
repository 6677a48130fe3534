<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>orvexhost::MainWindow</name>
    <message>
        <source>&amp;Arquivo</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Financeiro</source>
        <translation>&amp;Financiero</translation>
    </message>
    <message>
        <source>Lançamento de Extrato Bancário</source>
        <translation>Registro de Extracto Bancario</translation>
    </message>
    <message>
        <source>Conciliação Bancária</source>
        <translation>Conciliación Bancaria</translation>
    </message>
    <message>
        <source>Regras de Histórico do Extrato</source>
        <translation>Reglas de Histórico del Extracto</translation>
    </message>
    <message>
        <source>Painel de Conciliação</source>
        <translation>Panel de Conciliación</translation>
    </message>
    <message>
        <source>Taxas de Cartão</source>
        <translation>Tasas de Tarjeta</translation>
    </message>
    <message>
        <source>Orvex — use o menu Financeiro para abrir as janelas do módulo.</source>
        <translation>Orvex — use el menú Financiero para abrir las ventanas del módulo.</translation>
    </message>
</context>
<context>
    <name>orvex-host</name>
    <message>
        <source>Uso: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>[opções]</source>
        <translation>[opciones]</translation>
    </message>
    <message>
        <source>Opções:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Argumentos:</source>
        <translation>Argumentos:</translation>
    </message>
    <message>
        <source>Mostra esta ajuda.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>Mostra esta ajuda com as opções próprias do Qt.</source>
        <translation>Muestra esta ayuda con las opciones propias de Qt.</translation>
    </message>
    <message>
        <source>Mostra a versão.</source>
        <translation>Muestra la versión.</translation>
    </message>
    <message>
        <source>Opção desconhecida: &quot;%1&quot;.</source>
        <translation>Opción desconocida: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Opções desconhecidas: %1.</source>
        <translation>Opciones desconocidas: %1.</translation>
    </message>
    <message>
        <source>Falta o valor depois de &quot;%1&quot;.</source>
        <translation>Falta el valor después de &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Valor inesperado depois de &quot;%1&quot;.</source>
        <translation>Valor inesperado después de &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--language: &quot;%1&quot; não é um idioma (1 ou pt, 2 ou es, 3 ou en).</source>
        <translation>--language: &quot;%1&quot; no es un idioma (1 o pt, 2 o es, 3 o en).</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; não é um número de %3 a %4.</source>
        <translation>--%1: &quot;%2&quot; no es un número de %3 a %4.</translation>
    </message>
    <message>
        <source>Host de referência do módulo de conciliação bancária: abre o banco de dados, carrega libconciliacao.so e mostra a janela principal com o Painel de Conciliação; o menu Financeiro leva ao Lançamento de Extrato Bancário e à Conciliação Bancária (--window abre uma delas direto).</source>
        <translation>Host de referencia del módulo de conciliación bancaria: abre la base de datos, carga libconciliacao.so y muestra la ventana principal con el Panel de Conciliación; el menú Financiero lleva al Registro de Extracto Bancario y a la Conciliación Bancaria (--window abre una de ellas directamente).</translation>
    </message>
    <message>
        <source>Banco de dados: sqlite:ARQUIVO, postgresql://... ou parâmetros chave=valor. A senha vem da conexão, de PGPASSWORD ou de ~/.pgpass. Padrão: %1</source>
        <translation>Base de datos: sqlite:ARCHIVO, postgresql://... o parámetros clave=valor. La contraseña viene de la conexión, de PGPASSWORD o de ~/.pgpass. Predeterminada: %1</translation>
    </message>
    <message>
        <source>conexão</source>
        <translation>conexión</translation>
    </message>
    <message>
        <source>1 ou pt português (padrão), 2 ou es espanhol, 3 ou en inglês.</source>
        <translation>1 o pt portugués (predeterminado), 2 o es español, 3 o en inglés.</translation>
    </message>
    <message>
        <source>idioma</source>
        <translation>idioma</translation>
    </message>
    <message>
        <source>Empresa da sessão (padrão 1).</source>
        <translation>Empresa de la sesión (predeterminada 1).</translation>
    </message>
    <message>
        <source>Mostra a janela sem bloquear (não modal).</source>
        <translation>Muestra la ventana sin bloquear (no modal).</translation>
    </message>
    <message>
        <source>Grava um PNG da janela assim que ela for desenhada e termina.</source>
        <translation>Graba un PNG de la ventana en cuanto se dibuja y termina.</translation>
    </message>
    <message>
        <source>arquivo.png</source>
        <translation>archivo.png</translation>
    </message>
    <message>
        <source>Cria o banco de demonstração quando o banco não existe ou está vazio, e o refaz com as datas de hoje quando ele é de um dia anterior.</source>
        <translation>Crea la base de demostración cuando la base no existe o está vacía, y la rehace con las fechas de hoy cuando es de un día anterior.</translation>
    </message>
    <message>
        <source>Apaga o banco de demonstração e o cria de novo (recomeçar depois de conciliar). Recusado num banco que não é de demonstração.</source>
        <translation>Borra la base de demostración y la crea de nuevo (para empezar otra vez después de conciliar). Se rechaza en una base que no es de demostración.</translation>
    </message>
    <message>
        <source>O módulo a carregar. Padrão: %1</source>
        <translation>El módulo a cargar. Predeterminado: %1</translation>
    </message>
    <message>
        <source>caminho</source>
        <translation>ruta</translation>
    </message>
    <message>
        <source>Abre direto uma janela do módulo: extrato (Lançamento de Extrato Bancário) ou conciliacao (Conciliação Bancária). Sem esta opção, a janela principal com o menu Financeiro.</source>
        <translation>Abre directamente una ventana del módulo: extrato (Registro de Extracto Bancario) o conciliacao (Conciliación Bancaria). Sin esta opción, la ventana principal con el menú Financiero.</translation>
    </message>
    <message>
        <source>janela</source>
        <translation>ventana</translation>
    </message>
    <message>
        <source>Digita este número de conta corrente na janela aberta e sai do campo, como o operador: o número de várias contas abre a pesquisa, que pergunta qual.</source>
        <translation>Escribe este número de cuenta corriente en la ventana abierta y sale del campo, como el operador: el número de varias cuentas abre la búsqueda, que pregunta cuál.</translation>
    </message>
    <message>
        <source>número</source>
        <translation>número</translation>
    </message>
    <message>
        <source>Na janela de extratos, o período começa N dias antes de hoje.</source>
        <translation>En la ventana de extractos, el período empieza N días antes de hoy.</translation>
    </message>
    <message>
        <source>Argumento inesperado: %1</source>
        <translation>Argumento inesperado: %1</translation>
    </message>
    <message>
        <source>--window: &quot;%1&quot; não é extrato nem conciliacao.</source>
        <translation>--window: &quot;%1&quot; no es extrato ni conciliacao.</translation>
    </message>
    <message>
        <source>erro desconhecido</source>
        <translation>error desconocido</translation>
    </message>
    <message>
        <source>Não foi possível carregar o módulo: %1 não existe.</source>
        <translation>No fue posible cargar el módulo: %1 no existe.</translation>
    </message>
    <message>
        <source>Não foi possível carregar o módulo %1: %2</source>
        <translation>No fue posible cargar el módulo %1: %2</translation>
    </message>
    <message>
        <source>Não foi possível carregar o módulo %1: falta a função %2.</source>
        <translation>No fue posible cargar el módulo %1: falta la función %2.</translation>
    </message>
    <message>
        <source>Não foi possível gravar os parâmetros da sessão: %1</source>
        <translation>No fue posible grabar los parámetros de la sesión: %1</translation>
    </message>
    <message>
        <source>não há tela gráfica (DISPLAY); use --screenshot ARQUIVO.png.</source>
        <translation>no hay pantalla gráfica (DISPLAY); use --screenshot ARCHIVO.png.</translation>
    </message>
    <message>
        <source>a janela fechou antes da captura da imagem.</source>
        <translation>la ventana se cerró antes de la captura de la imagen.</translation>
    </message>
    <message>
        <source>%1 não é um banco de demonstração: nada foi apagado.</source>
        <translation>%1 no es una base de demostración: no se borró nada.</translation>
    </message>
    <message>
        <source>apagando o banco de demonstração para recomeçar.</source>
        <translation>borrando la base de demostración para empezar de nuevo.</translation>
    </message>
    <message>
        <source>o banco de demonstração era de %1; refazendo-o com as datas de hoje.</source>
        <translation>la base de demostración era del %1; rehaciéndola con las fechas de hoy.</translation>
    </message>
    <message>
        <source>outro dia</source>
        <translation>otro día</translation>
    </message>
    <message>
        <source>criando o banco de demonstração em %1</source>
        <translation>creando la base de demostración en %1</translation>
    </message>
    <message>
        <source>O banco de dados está aberto somente para leitura: as janelas abrem para consulta, mas nada pode ser gravado nele.</source>
        <translation>La base de datos está abierta solo para lectura: las ventanas se abren para consulta, pero no se puede grabar nada en ella.</translation>
    </message>
</context>
<context>
    <name>orvexhost::Screenshot</name>
    <message>
        <source>nenhuma janela foi exibida; a imagem não foi gravada.</source>
        <translation>no se mostró ninguna ventana; la imagen no fue grabada.</translation>
    </message>
    <message>
        <source>a janela fechou antes da captura da imagem.</source>
        <translation>la ventana se cerró antes de la captura de la imagen.</translation>
    </message>
    <message>
        <source>não foi possível gravar a imagem em %1.</source>
        <translation>no fue posible grabar la imagen en %1.</translation>
    </message>
</context>
</TS>
