<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>orvexhost::MainWindow</name>
    <message>
        <source>&amp;Arquivo</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Financeiro</source>
        <translation>&amp;Financiero</translation>
    </message>
    <message>
        <source>Lançamento de Extrato Bancário</source>
        <translation>Registro de Extracto Bancario</translation>
    </message>
    <message>
        <source>Conciliação Bancária</source>
        <translation>Conciliación Bancaria</translation>
    </message>
    <message>
        <source>Regras de Histórico do Extrato</source>
        <translation>Reglas de Histórico del Extracto</translation>
    </message>
    <message>
        <source>Orvex — use o menu Financeiro para abrir as janelas do módulo.</source>
        <translation>Orvex — use el menú Financiero para abrir las ventanas del módulo.</translation>
    </message>
</context>
</TS>
