<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>hostdb</name>
    <message>
        <source>Conexão inválida: %1</source>
        <translation>Conexión inválida: %1</translation>
    </message>
    <message>
        <source>porta &quot;%1&quot; inválida.</source>
        <translation>puerto &quot;%1&quot; inválido.</translation>
    </message>
    <message>
        <source>parâmetro sem &quot;=&quot;.</source>
        <translation>parámetro sin &quot;=&quot;.</translation>
    </message>
    <message>
        <source>aspas sem fechamento no valor de &quot;%1&quot;.</source>
        <translation>comillas sin cerrar en el valor de &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>parâmetro sem nome.</source>
        <translation>parámetro sin nombre.</translation>
    </message>
    <message>
        <source>endereço PostgreSQL malformado.</source>
        <translation>dirección PostgreSQL mal formada.</translation>
    </message>
    <message>
        <source>falta o caminho do arquivo depois de &quot;sqlite:&quot;.</source>
        <translation>falta la ruta del archivo después de &quot;sqlite:&quot;.</translation>
    </message>
    <message>
        <source>use sqlite:ARQUIVO, postgresql://... ou parâmetros chave=valor.</source>
        <translation>use sqlite:ARCHIVO, postgresql://... o parámetros clave=valor.</translation>
    </message>
    <message>
        <source>Falha ao criar o banco de dados: %1</source>
        <translation>Error al crear la base de datos: %1</translation>
    </message>
    <message>
        <source>O banco de dados já contém as tabelas do Orvex.</source>
        <translation>La base de datos ya contiene las tablas de Orvex.</translation>
    </message>
    <message>
        <source>Falha ao criar o banco de dados</source>
        <translation>Error al crear la base de datos</translation>
    </message>
    <message>
        <source>Falha ao preparar o banco de demonstração: %1</source>
        <translation>Error al preparar la base de demostración: %1</translation>
    </message>
    <message>
        <source>Falha ao apagar o banco de demonstração: %1</source>
        <translation>Error al borrar la base de demostración: %1</translation>
    </message>
    <message>
        <source>O banco de dados %1 não contém as tabelas do Orvex.</source>
        <translation>La base de datos %1 no contiene las tablas de Orvex.</translation>
    </message>
    <message>
        <source>Falha ao atualizar o banco de dados: %1</source>
        <translation>Error al actualizar la base de datos: %1</translation>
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
        <source>Regra repetida do banco %1 para o histórico &quot;%2&quot; (%3): a mais antiga fica ativa, %4 desativada(s).</source>
        <translation>Regla repetida del banco %1 para el histórico &quot;%2&quot; (%3): la más antigua queda activa, %4 desactivada(s).</translation>
    </message>
    <message>
        <source>Não foi possível abrir o banco de dados %1</source>
        <translation>No fue posible abrir la base de datos %1</translation>
    </message>
    <message>
        <source>Falha ao atualizar o banco de dados</source>
        <translation>Error al actualizar la base de datos</translation>
    </message>
    <message>
        <source>Não foi possível conectar ao servidor do banco de dados (%1): %2</source>
        <translation>No fue posible conectar al servidor de la base de datos (%1): %2</translation>
    </message>
    <message>
        <source>O arquivo %1 não é um banco de dados válido ou está corrompido (%2).</source>
        <translation>El archivo %1 no es una base de datos válida o está dañado (%2).</translation>
    </message>
    <message>
        <source>Banco de dados não encontrado: %1</source>
        <translation>Base de datos no encontrada: %1</translation>
    </message>
    <message>
        <source>Não foi possível criar o banco de dados %1 (%2).</source>
        <translation>No fue posible crear la base de datos %1 (%2).</translation>
    </message>
    <message>
        <source>Script %1 não encontrado.</source>
        <translation>Script %1 no encontrado.</translation>
    </message>
    <message>
        <source>Falha ao preparar &quot;%1&quot;: %2</source>
        <translation>Error al preparar &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Falha ao gravar &quot;%1&quot;: %2</source>
        <translation>Error al grabar &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>O extrato de demonstração da conta %1 de %2 não concilia.</source>
        <translation>El extracto de demostración de la cuenta %1 del %2 no concilia.</translation>
    </message>
    <message>
        <source>O banco de dados está em uso por outro processo; tente novamente.</source>
        <translation>La base de datos está en uso por otro proceso; inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Não foi possível verificar as tabelas do banco de dados (%1).</source>
        <translation>No fue posible verificar las tablas de la base de datos (%1).</translation>
    </message>
</context>
</TS>
