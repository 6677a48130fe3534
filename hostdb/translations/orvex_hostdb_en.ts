<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>hostdb</name>
    <message>
        <source>Conexão inválida: %1</source>
        <translation>Invalid connection: %1</translation>
    </message>
    <message>
        <source>porta &quot;%1&quot; inválida.</source>
        <translation>invalid port &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>parâmetro sem &quot;=&quot;.</source>
        <translation>parameter without &quot;=&quot;.</translation>
    </message>
    <message>
        <source>aspas sem fechamento no valor de &quot;%1&quot;.</source>
        <translation>unclosed quotes in the value of &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>parâmetro sem nome.</source>
        <translation>parameter without a name.</translation>
    </message>
    <message>
        <source>endereço PostgreSQL malformado.</source>
        <translation>malformed PostgreSQL address.</translation>
    </message>
    <message>
        <source>falta o caminho do arquivo depois de &quot;sqlite:&quot;.</source>
        <translation>the file&apos;s path is missing after &quot;sqlite:&quot;.</translation>
    </message>
    <message>
        <source>use sqlite:ARQUIVO, postgresql://... ou parâmetros chave=valor.</source>
        <translation>use sqlite:FILE, postgresql://... or key=value parameters.</translation>
    </message>
    <message>
        <source>Falha ao criar o banco de dados: %1</source>
        <translation>Failed to create the database: %1</translation>
    </message>
    <message>
        <source>O banco de dados já contém as tabelas do Orvex.</source>
        <translation>The database already contains Orvex&apos;s tables.</translation>
    </message>
    <message>
        <source>Falha ao criar o banco de dados</source>
        <translation>Failed to create the database</translation>
    </message>
    <message>
        <source>Falha ao preparar o banco de demonstração: %1</source>
        <translation>Failed to prepare the demo database: %1</translation>
    </message>
    <message>
        <source>Falha ao apagar o banco de demonstração: %1</source>
        <translation>Failed to erase the demo database: %1</translation>
    </message>
    <message>
        <source>O banco de dados %1 não contém as tabelas do Orvex.</source>
        <translation>The database %1 does not contain Orvex&apos;s tables.</translation>
    </message>
    <message>
        <source>Falha ao atualizar o banco de dados: %1</source>
        <translation>Failed to upgrade the database: %1</translation>
    </message>
    <message>
        <source>exato</source>
        <translation>exact</translation>
    </message>
    <message>
        <source>prefixo</source>
        <translation>prefix</translation>
    </message>
    <message>
        <source>Regra repetida do banco %1 para o histórico &quot;%2&quot; (%3): a mais antiga fica ativa, %4 desativada(s).</source>
        <translation>Repeated rule of bank %1 for the history &quot;%2&quot; (%3): the oldest stays active, %4 deactivated.</translation>
    </message>
    <message>
        <source>Não foi possível abrir o banco de dados %1</source>
        <translation>Could not open the database %1</translation>
    </message>
    <message>
        <source>Falha ao atualizar o banco de dados</source>
        <translation>Failed to upgrade the database</translation>
    </message>
    <message>
        <source>Não foi possível conectar ao servidor do banco de dados (%1): %2</source>
        <translation>Could not connect to the database server (%1): %2</translation>
    </message>
    <message>
        <source>O arquivo %1 não é um banco de dados válido ou está corrompido (%2).</source>
        <translation>The file %1 is not a valid database or is corrupted (%2).</translation>
    </message>
    <message>
        <source>Banco de dados não encontrado: %1</source>
        <translation>Database not found: %1</translation>
    </message>
    <message>
        <source>Não foi possível criar o banco de dados %1 (%2).</source>
        <translation>Could not create the database %1 (%2).</translation>
    </message>
    <message>
        <source>Script %1 não encontrado.</source>
        <translation>Script %1 not found.</translation>
    </message>
    <message>
        <source>Falha ao preparar &quot;%1&quot;: %2</source>
        <translation>Failed to prepare &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Falha ao gravar &quot;%1&quot;: %2</source>
        <translation>Failed to write &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>O extrato de demonstração da conta %1 de %2 não concilia.</source>
        <translation>The demo statement of account %1 on %2 does not reconcile.</translation>
    </message>
    <message>
        <source>O banco de dados está em uso por outro processo; tente novamente.</source>
        <translation>The database is in use by another process; try again.</translation>
    </message>
    <message>
        <source>Não foi possível verificar as tabelas do banco de dados (%1).</source>
        <translation>Could not check the database&apos;s tables (%1).</translation>
    </message>
</context>
</TS>
