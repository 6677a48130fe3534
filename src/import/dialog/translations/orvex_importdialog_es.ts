<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>importdialog::TF_ExtratoBancarioImportar</name>
    <message>
        <source>Arquivos Texto (*.ret)</source>
        <translation>Archivos de texto (*.ret)</translation>
    </message>
    <message>
        <source>Arquivos Texto (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Arquivos OFX (*.ofx)</source>
        <translation>Archivos OFX (*.ofx)</translation>
    </message>
    <message>
        <source>Todos (*)</source>
        <translation>Todos (*)</translation>
    </message>
    <message>
        <source>Informe o arquivo do extrato a ser importado...</source>
        <translation>Informe el archivo del extracto a importar...</translation>
    </message>
    <message>
        <source>&amp;Layout TXT</source>
        <translation>&amp;Formato TXT</translation>
    </message>
    <message>
        <source>Arquivo </source>
        <translation>Archivo </translation>
    </message>
    <message>
        <source>Pesquisa Número das Contas</source>
        <translation>Buscar el archivo</translation>
    </message>
    <message>
        <source>Layout do Arquivo</source>
        <translation>Formato del archivo</translation>
    </message>
    <message>
        <source>Padrão Febraban</source>
        <translation>Estándar Febraban</translation>
    </message>
    <message>
        <source>camt.053 (ISO 20022)</source>
        <translation>camt.053 (ISO 20022)</translation>
    </message>
    <message>
        <source>MT940 (SWIFT)</source>
        <translation>MT940 (SWIFT)</translation>
    </message>
    <message>
        <source>Opções de Importação</source>
        <translation>Opciones de importación</translation>
    </message>
    <message>
        <source>Toda movimentação do Arquivo</source>
        <translation>Todo el movimiento del archivo</translation>
    </message>
    <message>
        <source>Somente período</source>
        <translation>Solo el período</translation>
    </message>
    <message>
        <source>a</source>
        <comment>entre as datas do período</comment>
        <translation>a</translation>
    </message>
    <message>
        <source>Selecione o arquivo a ser importado</source>
        <translation>Seleccione el archivo a importar</translation>
    </message>
    <message>
        <source>O documento do layout TXT não foi encontrado: %1</source>
        <translation>No se encontró el documento del formato TXT: %1</translation>
    </message>
    <message>
        <source>Não foi possível abrir o documento do layout TXT: %1</source>
        <translation>No fue posible abrir el documento del formato TXT: %1</translation>
    </message>
    <message>
        <source>ATENÇÃO! A Data Inicial deve ser menor ou igual a Data Final. Por favor verifique.</source>
        <translation>¡ATENCIÓN! La fecha inicial debe ser menor o igual a la fecha final. Por favor verifique.</translation>
    </message>
    <message>
        <source>É necessário informar um arquivo para ser importado !</source>
        <translation>¡Es necesario informar un archivo para importar!</translation>
    </message>
    <message>
        <source>Arquivo Inexistente !</source>
        <translation>¡Archivo inexistente!</translation>
    </message>
    <message>
        <source>OFX</source>
        <translation>OFX</translation>
    </message>
    <message>
        <source>TXT</source>
        <translation>TXT</translation>
    </message>
</context>
</TS>
