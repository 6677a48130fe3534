<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>report</name>
    <message>
        <source>Não foi possível iniciar a impressão do relatório.</source>
        <translation>No fue posible iniciar la impresión del informe.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo &quot;%1&quot;.</source>
        <translation>No fue posible grabar el archivo &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>report::PagePainter</name>
    <message>
        <source>Página %1 de %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>report::Paginator</name>
    <message>
        <source>As faixas de cabeçalho e rodapé não cabem na página.</source>
        <translation>Las bandas de encabezado y pie no caben en la página.</translation>
    </message>
    <message>
        <source>Uma faixa do relatório não cabe na página.</source>
        <translation>Una banda del informe no cabe en la página.</translation>
    </message>
</context>
<context>
    <name>report::StandardFooter</name>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Pág.:</translation>
    </message>
</context>
</TS>
