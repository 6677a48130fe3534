<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>accounts::EntradaConta</name>
    <message>
        <source>Informe a conta corrente!</source>
        <translation>¡Informe la cuenta corriente!</translation>
    </message>
    <message>
        <source>Pesquisa de contas indisponível!</source>
        <translation>¡Búsqueda de cuentas no disponible!</translation>
    </message>
    <message>
        <source>Conta não encontrada! Por favor, verifique!</source>
        <translation>¡Cuenta no encontrada! Por favor, verifique.</translation>
    </message>
    <message>
        <source>Conta não encontrada ou não pertence a esta empresa! Por favor, verifique!</source>
        <translation>¡Cuenta no encontrada o no pertenece a esta empresa! Por favor, verifique.</translation>
    </message>
</context>
<context>
    <name>accounts::PainelConta</name>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Pesquisar conta corrente (F3)</source>
        <translation>Buscar cuenta corriente (F3)</translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Cuenta corriente</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Agencia</translation>
    </message>
</context>
</TS>
