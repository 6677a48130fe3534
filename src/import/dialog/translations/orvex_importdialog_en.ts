<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>importdialog::TF_ExtratoBancarioImportar</name>
    <message>
        <source>Arquivos Texto (*.ret)</source>
        <translation>Text files (*.ret)</translation>
    </message>
    <message>
        <source>Arquivos Texto (*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>Arquivos OFX (*.ofx)</source>
        <translation>OFX files (*.ofx)</translation>
    </message>
    <message>
        <source>Todos (*)</source>
        <translation>All (*)</translation>
    </message>
    <message>
        <source>Informe o arquivo do extrato a ser importado...</source>
        <translation>Enter the statement file to import...</translation>
    </message>
    <message>
        <source>&amp;Layout TXT</source>
        <translation>TXT &amp;layout</translation>
    </message>
    <message>
        <source>Arquivo </source>
        <translation>File </translation>
    </message>
    <message>
        <source>Pesquisa Número das Contas</source>
        <translation>Browse for the file</translation>
    </message>
    <message>
        <source>Layout do Arquivo</source>
        <translation>File layout</translation>
    </message>
    <message>
        <source>Padrão Febraban</source>
        <translation>Febraban standard</translation>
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
        <translation>Import options</translation>
    </message>
    <message>
        <source>Toda movimentação do Arquivo</source>
        <translation>All of the file&apos;s entries</translation>
    </message>
    <message>
        <source>Somente período</source>
        <translation>Period only</translation>
    </message>
    <message>
        <source>a</source>
        <comment>entre as datas do período</comment>
        <translation>to</translation>
    </message>
    <message>
        <source>Selecione o arquivo a ser importado</source>
        <translation>Select the file to import</translation>
    </message>
    <message>
        <source>O documento do layout TXT não foi encontrado: %1</source>
        <translation>The TXT layout document was not found: %1</translation>
    </message>
    <message>
        <source>Não foi possível abrir o documento do layout TXT: %1</source>
        <translation>Could not open the TXT layout document: %1</translation>
    </message>
    <message>
        <source>ATENÇÃO! A Data Inicial deve ser menor ou igual a Data Final. Por favor verifique.</source>
        <translation>ATTENTION! The start date must be on or before the end date. Please check.</translation>
    </message>
    <message>
        <source>É necessário informar um arquivo para ser importado !</source>
        <translation>A file to import must be given!</translation>
    </message>
    <message>
        <source>Arquivo Inexistente !</source>
        <translation>File not found!</translation>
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
