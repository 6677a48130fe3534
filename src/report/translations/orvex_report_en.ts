<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>report</name>
    <message>
        <source>Não foi possível iniciar a impressão do relatório.</source>
        <translation>Could not start printing the report.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo &quot;%1&quot;.</source>
        <translation>Could not write the file &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>report::PagePainter</name>
    <message>
        <source>Página %1 de %2</source>
        <translation>Page %1 of %2</translation>
    </message>
</context>
<context>
    <name>report::Paginator</name>
    <message>
        <source>As faixas de cabeçalho e rodapé não cabem na página.</source>
        <translation>The header and footer bands do not fit on the page.</translation>
    </message>
    <message>
        <source>Uma faixa do relatório não cabe na página.</source>
        <translation>A band of the report does not fit on the page.</translation>
    </message>
</context>
<context>
    <name>report::StandardFooter</name>
    <message>
        <source>Emissão:</source>
        <translation>Printed:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Page:</translation>
    </message>
</context>
</TS>
