<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>db::Mensagens</name>
    <message>
        <source>&apos;%1&apos; não é um valor numérico válido!</source>
        <translation>¡&apos;%1&apos; no es un valor numérico válido!</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um número inteiro válido!</source>
        <translation>¡&apos;%1&apos; no es un número entero válido!</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é uma data válida!</source>
        <translation>¡&apos;%1&apos; no es una fecha válida!</translation>
    </message>
    <message>
        <source>O registro não está em alteração nem em inclusão!</source>
        <translation>¡El registro no está en modificación ni en inclusión!</translation>
    </message>
    <message>
        <source>Não existe nenhum registro para esta operação!</source>
        <translation>¡No existe ningún registro para esta operación!</translation>
    </message>
    <message>
        <source>Não é possível realizar esta operação com a consulta fechada!</source>
        <translation>¡No es posible realizar esta operación con la consulta cerrada!</translation>
    </message>
    <message>
        <source>O campo &apos;%1&apos; não pode ser alterado!</source>
        <translation>¡El campo &apos;%1&apos; no puede ser modificado!</translation>
    </message>
    <message>
        <source>Não foi possível conectar ao banco de dados!</source>
        <translation>¡No fue posible conectar a la base de datos!</translation>
    </message>
    <message>
        <source>Não há conexão com o banco de dados %1!</source>
        <translation>¡No hay conexión con la base de datos %1!</translation>
    </message>
    <message>
        <source>Não há nenhuma transação em andamento!</source>
        <translation>¡No hay ninguna transacción en curso!</translation>
    </message>
    <message>
        <source>O parâmetro &apos;%1&apos; está sem valor!</source>
        <translation>¡El parámetro &apos;%1&apos; no tiene valor!</translation>
    </message>
    <message>
        <source>Conexão com o banco de dados perdida; a transação em andamento foi desfeita.</source>
        <translation>Conexión con la base de datos perdida; la transacción en curso fue deshecha.</translation>
    </message>
    <message>
        <source>O texto informado contém um caractere nulo (código 0), que não pode ser gravado nem pesquisado. Apague-o e digite o texto de novo.</source>
        <translation>El texto informado contiene un carácter nulo (código 0), que no puede ser grabado ni buscado. Bórrelo y escriba el texto de nuevo.</translation>
    </message>
</context>
</TS>
