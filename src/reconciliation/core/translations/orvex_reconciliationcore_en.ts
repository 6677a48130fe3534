<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>reconciliation</name>
    <message>
        <source>Lançamentos do extrato</source>
        <translation>Statement entries</translation>
    </message>
    <message>
        <source>Extrato</source>
        <translation>Statement</translation>
    </message>
    <message>
        <source>Movimentos</source>
        <translation>Movements</translation>
    </message>
    <message>
        <source>Movimento</source>
        <translation>Movement</translation>
    </message>
    <message>
        <source>Não será possível conciliar este extrato, pois existem extratos lançados anteriormente que ainda não foram conciliados !</source>
        <translation>This statement cannot be reconciled: earlier statements have not been reconciled yet!</translation>
    </message>
    <message>
        <source>O Extrato Bancário ainda não foi lançado para esta conta nesta data!</source>
        <translation>The bank statement has not been entered for this account on this date yet!</translation>
    </message>
    <message>
        <source>Aberto</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Divergente</source>
        <translation>Divergent</translation>
    </message>
    <message>
        <source>Conciliado</source>
        <translation>Reconciled</translation>
    </message>
    <message>
        <source>Número Conta</source>
        <translation>Account number</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Agency</translation>
    </message>
    <message>
        <source>O extrato deste agrupamento não existe mais.</source>
        <translation>This group&apos;s statement no longer exists.</translation>
    </message>
    <message>
        <source>O extrato deste agrupamento já está conciliado.</source>
        <translation>This group&apos;s statement is already reconciled.</translation>
    </message>
    <message>
        <source>Um item deste agrupamento já está em outro agrupamento aceito.</source>
        <translation>An item of this group is already in another accepted group.</translation>
    </message>
</context>
</TS>
