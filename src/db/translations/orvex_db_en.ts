<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>db::Mensagens</name>
    <message>
        <source>&apos;%1&apos; não é um valor numérico válido!</source>
        <translation>&apos;%1&apos; is not a valid numeric value!</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um número inteiro válido!</source>
        <translation>&apos;%1&apos; is not a valid integer!</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é uma data válida!</source>
        <translation>&apos;%1&apos; is not a valid date!</translation>
    </message>
    <message>
        <source>O registro não está em alteração nem em inclusão!</source>
        <translation>The record is not being altered or inserted!</translation>
    </message>
    <message>
        <source>Não existe nenhum registro para esta operação!</source>
        <translation>There is no record for this operation!</translation>
    </message>
    <message>
        <source>Não é possível realizar esta operação com a consulta fechada!</source>
        <translation>This operation is not possible while the query is closed!</translation>
    </message>
    <message>
        <source>O campo &apos;%1&apos; não pode ser alterado!</source>
        <translation>The field &apos;%1&apos; cannot be changed!</translation>
    </message>
    <message>
        <source>Não foi possível conectar ao banco de dados!</source>
        <translation>Could not connect to the database!</translation>
    </message>
    <message>
        <source>Não há conexão com o banco de dados %1!</source>
        <translation>There is no connection to the %1 database!</translation>
    </message>
    <message>
        <source>Não há nenhuma transação em andamento!</source>
        <translation>There is no transaction in progress!</translation>
    </message>
    <message>
        <source>O parâmetro &apos;%1&apos; está sem valor!</source>
        <translation>The parameter &apos;%1&apos; has no value!</translation>
    </message>
    <message>
        <source>Conexão com o banco de dados perdida; a transação em andamento foi desfeita.</source>
        <translation>Connection to the database lost; the transaction in progress was undone.</translation>
    </message>
    <message>
        <source>O texto informado contém um caractere nulo (código 0), que não pode ser gravado nem pesquisado. Apague-o e digite o texto de novo.</source>
        <translation>The text given holds a null character (code 0), which can be neither saved nor searched. Delete it and type the text again.</translation>
    </message>
    <message>
        <source>Conexão com o banco de dados perdida; repita a operação.</source>
        <translation>Connection to the database lost; repeat the operation.</translation>
    </message>
    <message>
        <source>Conexão com o banco de dados perdida, e não foi possível restabelecê-la. Verifique se o servidor está no ar e repita a operação.</source>
        <translation>Connection to the database lost, and it could not be restored. Check that the server is up and repeat the operation.</translation>
    </message>
    <message>
        <source>O banco de dados está em uso por outro processo; tente novamente.</source>
        <translation>The database is in use by another process; try again.</translation>
    </message>
    <message>
        <source>O banco de dados está aberto somente para leitura; não é possível gravar.</source>
        <translation>The database is open for reading only; nothing can be written.</translation>
    </message>
    <message>
        <source>O disco do banco de dados está cheio; libere espaço e repita a operação.</source>
        <translation>The database&apos;s disk is full; free some space and repeat the operation.</translation>
    </message>
    <message>
        <source>Erro de leitura ou gravação nos arquivos do banco de dados.</source>
        <translation>Error reading or writing the database&apos;s files.</translation>
    </message>
    <message>
        <source>O banco de dados está corrompido; avise o administrador.</source>
        <translation>The database is corrupt; tell the administrator.</translation>
    </message>
    <message>
        <source>Um valor numérico está fora do limite aceito pelo banco de dados.</source>
        <translation>A numeric value is outside the range the database accepts.</translation>
    </message>
    <message>
        <source>Um texto é maior do que o campo do banco de dados aceita.</source>
        <translation>A text is longer than the database field accepts.</translation>
    </message>
    <message>
        <source>O banco de dados recusou um dos valores informados.</source>
        <translation>The database refused one of the values given.</translation>
    </message>
    <message>
        <source>A operação fere uma regra de integridade do banco de dados.</source>
        <translation>The operation breaks an integrity rule of the database.</translation>
    </message>
    <message>
        <source>Sem permissão no banco de dados para esta operação.</source>
        <translation>No permission in the database for this operation.</translation>
    </message>
    <message>
        <source>A operação foi cancelada pelo banco de dados.</source>
        <translation>The operation was cancelled by the database.</translation>
    </message>
    <message>
        <source>O servidor do banco de dados está sem recursos (memória ou conexões); tente novamente mais tarde.</source>
        <translation>The database server is out of resources (memory or connections); try again later.</translation>
    </message>
    <message>
        <source>Erro interno do banco de dados; avise o administrador.</source>
        <translation>Internal database error; tell the administrator.</translation>
    </message>
</context>
</TS>
