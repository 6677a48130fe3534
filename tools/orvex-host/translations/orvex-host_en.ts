<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>orvexhost::MainWindow</name>
    <message>
        <source>&amp;Arquivo</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Financeiro</source>
        <translation>&amp;Finance</translation>
    </message>
    <message>
        <source>Lançamento de Extrato Bancário</source>
        <translation>Bank Statement Entry</translation>
    </message>
    <message>
        <source>Conciliação Bancária</source>
        <translation>Bank Reconciliation</translation>
    </message>
    <message>
        <source>Regras de Histórico do Extrato</source>
        <translation>Statement History Rules</translation>
    </message>
    <message>
        <source>Orvex — use o menu Financeiro para abrir as janelas do módulo.</source>
        <translation>Orvex — use the Finance menu to open the module&apos;s windows.</translation>
    </message>
</context>
</TS>
