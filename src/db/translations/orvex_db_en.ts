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
</context>
</TS>
