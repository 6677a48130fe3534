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
    <message>
        <source>O extrato deste agrupamento já está conciliado: desfaça a conciliação do dia primeiro.</source>
        <translation>The statement of this group is already reconciled: undo the day&apos;s reconciliation first.</translation>
    </message>
    <message>
        <source>Este agrupamento não existe mais.</source>
        <translation>This group no longer exists.</translation>
    </message>
    <message>
        <source>O movimento de taxa %1 foi alterado ou conciliado fora da conciliação e não foi excluído.</source>
        <translation>The fee movement %1 was changed or reconciled elsewhere and was not deleted.</translation>
    </message>
    <message>
        <source>O lançamento deste agrupamento não existe mais.</source>
        <translation>The entry of this group no longer exists.</translation>
    </message>
    <message>
        <source>A taxa de cartão deste agrupamento não existe mais.</source>
        <translation>The card fee rule of this group no longer exists.</translation>
    </message>
    <message>
        <source>O histórico da taxa deve ter uma espécie de débito.</source>
        <translation>The fee&apos;s history must have a debit species.</translation>
    </message>
    <message>
        <source>Informe o nome da adquirente.</source>
        <translation>Enter the acquirer&apos;s name.</translation>
    </message>
    <message>
        <source>Informe o histórico dos lançamentos da adquirente.</source>
        <translation>Enter the history of the acquirer&apos;s statement lines.</translation>
    </message>
    <message>
        <source>A taxa máxima deve ser maior que 0% e menor que 100%.</source>
        <translation>The maximum fee must be above 0% and below 100%.</translation>
    </message>
    <message>
        <source>O valor máximo da taxa deve ser maior que zero.</source>
        <translation>The fee&apos;s maximum amount must be above zero.</translation>
    </message>
    <message>
        <source>Já existe uma taxa de cartão com este histórico nesta conta.</source>
        <translation>This account already has a card fee with this history.</translation>
    </message>
    <message>
        <source>Esta taxa de cartão não existe mais.</source>
        <translation>This card fee no longer exists.</translation>
    </message>
    <message>
        <source>Você não tem permissão para incluir movimentos bancários: a taxa deste agrupamento não pode ser lançada.</source>
        <translation>You may not insert bank movements: the fee of this group cannot be booked.</translation>
    </message>
    <message>
        <source>Estes movimentos não são uma alternativa deste agrupamento.</source>
        <translation>These movements are not an alternative of this group.</translation>
    </message>
</context>
</TS>
