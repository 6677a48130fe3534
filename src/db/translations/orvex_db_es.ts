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
    <message>
        <source>Conexão com o banco de dados perdida; repita a operação.</source>
        <translation>Se perdió la conexión con la base de datos; repita la operación.</translation>
    </message>
    <message>
        <source>Conexão com o banco de dados perdida, e não foi possível restabelecê-la. Verifique se o servidor está no ar e repita a operação.</source>
        <translation>Se perdió la conexión con la base de datos y no fue posible restablecerla. Verifique que el servidor esté en funcionamiento y repita la operación.</translation>
    </message>
    <message>
        <source>O banco de dados está em uso por outro processo; tente novamente.</source>
        <translation>La base de datos está en uso por otro proceso; inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>O banco de dados está aberto somente para leitura; não é possível gravar.</source>
        <translation>La base de datos está abierta solo para lectura; no es posible grabar.</translation>
    </message>
    <message>
        <source>O disco do banco de dados está cheio; libere espaço e repita a operação.</source>
        <translation>El disco de la base de datos está lleno; libere espacio y repita la operación.</translation>
    </message>
    <message>
        <source>Erro de leitura ou gravação nos arquivos do banco de dados.</source>
        <translation>Error de lectura o escritura en los archivos de la base de datos.</translation>
    </message>
    <message>
        <source>O banco de dados está corrompido; avise o administrador.</source>
        <translation>La base de datos está dañada; avise al administrador.</translation>
    </message>
    <message>
        <source>Um valor numérico está fora do limite aceito pelo banco de dados.</source>
        <translation>Un valor numérico está fuera del límite que acepta la base de datos.</translation>
    </message>
    <message>
        <source>Um texto é maior do que o campo do banco de dados aceita.</source>
        <translation>Un texto es más largo de lo que acepta el campo de la base de datos.</translation>
    </message>
    <message>
        <source>O banco de dados recusou um dos valores informados.</source>
        <translation>La base de datos rechazó uno de los valores informados.</translation>
    </message>
    <message>
        <source>A operação fere uma regra de integridade do banco de dados.</source>
        <translation>La operación viola una regla de integridad de la base de datos.</translation>
    </message>
    <message>
        <source>Sem permissão no banco de dados para esta operação.</source>
        <translation>Sin permiso en la base de datos para esta operación.</translation>
    </message>
    <message>
        <source>A operação foi cancelada pelo banco de dados.</source>
        <translation>La operación fue cancelada por la base de datos.</translation>
    </message>
    <message>
        <source>O servidor do banco de dados está sem recursos (memória ou conexões); tente novamente mais tarde.</source>
        <translation>El servidor de la base de datos no tiene recursos (memoria o conexiones); inténtelo más tarde.</translation>
    </message>
    <message>
        <source>Erro interno do banco de dados; avise o administrador.</source>
        <translation>Error interno de la base de datos; avise al administrador.</translation>
    </message>
</context>
</TS>
