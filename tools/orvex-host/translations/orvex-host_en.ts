<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>orvexhost::MainWindow</name>
    <message>
        <source>&amp;Arquivo</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Financeiro</source>
        <translation>&amp;Finance</translation>
    </message>
    <message>
        <source>Lançamento de Extrato Bancário</source>
        <translation>Bank Statement Entry</translation>
    </message>
    <message>
        <source>Conciliação Bancária</source>
        <translation>Bank Reconciliation</translation>
    </message>
    <message>
        <source>Regras de Histórico do Extrato</source>
        <translation>Statement History Rules</translation>
    </message>
    <message>
        <source>Painel de Conciliação</source>
        <translation>Reconciliation Overview</translation>
    </message>
    <message>
        <source>Taxas de Cartão</source>
        <translation>Card Fees</translation>
    </message>
    <message>
        <source>Orvex — use o menu Financeiro para abrir as janelas do módulo.</source>
        <translation>Orvex — use the Finance menu to open the module&apos;s windows.</translation>
    </message>
</context>
<context>
    <name>orvex-host</name>
    <message>
        <source>Uso: %1</source>
        <translation>Usage: %1</translation>
    </message>
    <message>
        <source>[opções]</source>
        <translation>[options]</translation>
    </message>
    <message>
        <source>Opções:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>Argumentos:</source>
        <translation>Arguments:</translation>
    </message>
    <message>
        <source>Mostra esta ajuda.</source>
        <translation>Displays this help.</translation>
    </message>
    <message>
        <source>Mostra esta ajuda com as opções próprias do Qt.</source>
        <translation>Displays this help with Qt&apos;s own options.</translation>
    </message>
    <message>
        <source>Mostra a versão.</source>
        <translation>Displays the version.</translation>
    </message>
    <message>
        <source>Opção desconhecida: &quot;%1&quot;.</source>
        <translation>Unknown option: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Opções desconhecidas: %1.</source>
        <translation>Unknown options: %1.</translation>
    </message>
    <message>
        <source>Falta o valor depois de &quot;%1&quot;.</source>
        <translation>Missing value after &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Valor inesperado depois de &quot;%1&quot;.</source>
        <translation>Unexpected value after &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--language: &quot;%1&quot; não é um idioma (1 ou pt, 2 ou es, 3 ou en).</source>
        <translation>--language: &quot;%1&quot; is not a language (1 or pt, 2 or es, 3 or en).</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; não é um número de %3 a %4.</source>
        <translation>--%1: &quot;%2&quot; is not a number from %3 to %4.</translation>
    </message>
    <message>
        <source>Host de referência do módulo de conciliação bancária: abre o banco de dados, carrega libconciliacao.so e mostra a janela principal com o Painel de Conciliação; o menu Financeiro leva ao Lançamento de Extrato Bancário e à Conciliação Bancária (--window abre uma delas direto).</source>
        <translation>Reference host of the bank reconciliation module: opens the database, loads libconciliacao.so and shows the main window with the Reconciliation Overview; the Finance menu leads to Bank Statement Entry and Bank Reconciliation (--window opens one of them directly).</translation>
    </message>
    <message>
        <source>Banco de dados: sqlite:ARQUIVO, postgresql://... ou parâmetros chave=valor. A senha vem da conexão, de PGPASSWORD ou de ~/.pgpass. Padrão: %1</source>
        <translation>Database: sqlite:FILE, postgresql://... or key=value parameters. The password comes from the connection, from PGPASSWORD or from ~/.pgpass. Default: %1</translation>
    </message>
    <message>
        <source>conexão</source>
        <translation>connection</translation>
    </message>
    <message>
        <source>1 ou pt português (padrão), 2 ou es espanhol, 3 ou en inglês.</source>
        <translation>1 or pt Portuguese (default), 2 or es Spanish, 3 or en English.</translation>
    </message>
    <message>
        <source>idioma</source>
        <translation>language</translation>
    </message>
    <message>
        <source>Empresa da sessão (padrão 1).</source>
        <translation>The session&apos;s company (default 1).</translation>
    </message>
    <message>
        <source>Mostra a janela sem bloquear (não modal).</source>
        <translation>Shows the window without blocking (modeless).</translation>
    </message>
    <message>
        <source>Grava um PNG da janela assim que ela for desenhada e termina.</source>
        <translation>Saves a PNG of the window as soon as it is drawn, and ends.</translation>
    </message>
    <message>
        <source>arquivo.png</source>
        <translation>file.png</translation>
    </message>
    <message>
        <source>Cria o banco de demonstração quando o banco não existe ou está vazio, e o refaz com as datas de hoje quando ele é de um dia anterior.</source>
        <translation>Creates the demo database when the database does not exist or is empty, and makes it again with today&apos;s dates when it is from an earlier day.</translation>
    </message>
    <message>
        <source>Apaga o banco de demonstração e o cria de novo (recomeçar depois de conciliar). Recusado num banco que não é de demonstração.</source>
        <translation>Deletes the demo database and creates it again (to start over after reconciling). Refused on a database that is not a demo one.</translation>
    </message>
    <message>
        <source>O módulo a carregar. Padrão: %1</source>
        <translation>The module to load. Default: %1</translation>
    </message>
    <message>
        <source>caminho</source>
        <translation>path</translation>
    </message>
    <message>
        <source>Abre direto uma janela do módulo: extrato (Lançamento de Extrato Bancário) ou conciliacao (Conciliação Bancária). Sem esta opção, a janela principal com o menu Financeiro.</source>
        <translation>Opens one of the module&apos;s windows directly: extrato (Bank Statement Entry) or conciliacao (Bank Reconciliation). Without this option, the main window with the Finance menu.</translation>
    </message>
    <message>
        <source>janela</source>
        <translation>window</translation>
    </message>
    <message>
        <source>Digita este número de conta corrente na janela aberta e sai do campo, como o operador: o número de várias contas abre a pesquisa, que pergunta qual.</source>
        <translation>Types this current account number into the opened window and leaves the field, as the clerk does: a number several accounts share opens the lookup, which asks which one.</translation>
    </message>
    <message>
        <source>número</source>
        <translation>number</translation>
    </message>
    <message>
        <source>Na janela de extratos, o período começa N dias antes de hoje.</source>
        <translation>In the statements window, the period starts N days before today.</translation>
    </message>
    <message>
        <source>Argumento inesperado: %1</source>
        <translation>Unexpected argument: %1</translation>
    </message>
    <message>
        <source>--window: &quot;%1&quot; não é extrato nem conciliacao.</source>
        <translation>--window: &quot;%1&quot; is neither extrato nor conciliacao.</translation>
    </message>
    <message>
        <source>erro desconhecido</source>
        <translation>unknown error</translation>
    </message>
    <message>
        <source>Não foi possível carregar o módulo: %1 não existe.</source>
        <translation>The module could not be loaded: %1 does not exist.</translation>
    </message>
    <message>
        <source>Não foi possível carregar o módulo %1: %2</source>
        <translation>The module %1 could not be loaded: %2</translation>
    </message>
    <message>
        <source>Não foi possível carregar o módulo %1: falta a função %2.</source>
        <translation>The module %1 could not be loaded: the function %2 is missing.</translation>
    </message>
    <message>
        <source>Não foi possível gravar os parâmetros da sessão: %1</source>
        <translation>The session parameters could not be written: %1</translation>
    </message>
    <message>
        <source>não há tela gráfica (DISPLAY); use --screenshot ARQUIVO.png.</source>
        <translation>there is no graphical display (DISPLAY); use --screenshot FILE.png.</translation>
    </message>
    <message>
        <source>a janela fechou antes da captura da imagem.</source>
        <translation>the window closed before the image was captured.</translation>
    </message>
    <message>
        <source>%1 não é um banco de demonstração: nada foi apagado.</source>
        <translation>%1 is not a demo database: nothing was deleted.</translation>
    </message>
    <message>
        <source>apagando o banco de demonstração para recomeçar.</source>
        <translation>deleting the demo database to start over.</translation>
    </message>
    <message>
        <source>o banco de demonstração era de %1; refazendo-o com as datas de hoje.</source>
        <translation>the demo database was from %1; making it again with today&apos;s dates.</translation>
    </message>
    <message>
        <source>outro dia</source>
        <translation>another day</translation>
    </message>
    <message>
        <source>criando o banco de demonstração em %1</source>
        <translation>creating the demo database in %1</translation>
    </message>
    <message>
        <source>O banco de dados está aberto somente para leitura: as janelas abrem para consulta, mas nada pode ser gravado nele.</source>
        <translation>The database is open for reading only: the windows open for viewing, but nothing can be written to it.</translation>
    </message>
</context>
<context>
    <name>orvexhost::Screenshot</name>
    <message>
        <source>nenhuma janela foi exibida; a imagem não foi gravada.</source>
        <translation>no window was shown; the image was not saved.</translation>
    </message>
    <message>
        <source>a janela fechou antes da captura da imagem.</source>
        <translation>the window closed before the image was captured.</translation>
    </message>
    <message>
        <source>não foi possível gravar a imagem em %1.</source>
        <translation>the image could not be saved to %1.</translation>
    </message>
</context>
</TS>
