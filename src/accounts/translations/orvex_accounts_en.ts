<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>accounts::EntradaConta</name>
    <message>
        <source>Informe a conta corrente!</source>
        <translation>Enter the current account!</translation>
    </message>
    <message>
        <source>Pesquisa de contas indisponível!</source>
        <translation>Account search unavailable!</translation>
    </message>
    <message>
        <source>Conta não encontrada! Por favor, verifique!</source>
        <translation>Account not found! Please check!</translation>
    </message>
    <message>
        <source>Conta não encontrada ou não pertence a esta empresa! Por favor, verifique!</source>
        <translation>Account not found or not of this company! Please check!</translation>
    </message>
</context>
<context>
    <name>accounts::PainelConta</name>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Pesquisar conta corrente (F3)</source>
        <translation>Search current account (F3)</translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Current account</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Agency</translation>
    </message>
</context>
</TS>
