<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>reconciliation::DivergenceReport</name>
    <message>
        <source>Hist. Extrato</source>
        <translation>Stmt. hist.</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Doc. Extrato</source>
        <translation>Stmt. doc.</translation>
    </message>
    <message>
        <source>Valor Extrato</source>
        <translation>Stmt. amount</translation>
    </message>
    <message>
        <source>Hist. Movimento</source>
        <translation>Mov. hist.</translation>
    </message>
    <message>
        <source>Doc. Movimento</source>
        <translation>Mov. doc.</translation>
    </message>
    <message>
        <source>Valor Movimento</source>
        <translation>Mov. amount</translation>
    </message>
    <message>
        <source>Divergências</source>
        <translation>Divergences</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Agency</translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Current account</translation>
    </message>
    <message>
        <source>Nenhuma divergência encontrada.</source>
        <translation>No divergence found.</translation>
    </message>
    <message>
        <source>Agrupamentos aceitos</source>
        <translation>Accepted groups</translation>
    </message>
</context>
<context>
    <name>reconciliation::PainelAgrupamentos</name>
    <message>
        <source>Extrato</source>
        <translation>Statement</translation>
    </message>
    <message>
        <source>Movimento</source>
        <translation>Movement</translation>
    </message>
    <message>
        <source>Agrupamentos sugeridos</source>
        <translation>Suggested groups</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Membros</source>
        <translation>Members</translation>
    </message>
    <message>
        <source>Soma</source>
        <translation>Sum</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>&amp;Aceitar</source>
        <translation>&amp;Accept</translation>
    </message>
    <message>
        <source>Aceitar os ú&amp;nicos</source>
        <translation>Accept the u&amp;nique ones</translation>
    </message>
    <message>
        <source>Único</source>
        <translation>Unique</translation>
    </message>
    <message>
        <source>%1 alternativas</source>
        <translation>%1 alternatives</translation>
    </message>
    <message>
        <source>Disputado</source>
        <translation>Contested</translation>
    </message>
    <message>
        <source>Taxa</source>
        <translation>Fee</translation>
    </message>
    <message>
        <source>%1: bruto %2, taxa %3 (%4%), líquido %5</source>
        <translation>%1: gross %2, fee %3 (%4%), net %5</translation>
    </message>
    <message>
        <source>%1 %2: %3 de %4, %5</source>
        <translation>%1 %2: %3 of %4, %5</translation>
    </message>
    <message>
        <source>sem documento</source>
        <translation>no document</translation>
    </message>
    <message>
        <source>Agrupamentos aceitos</source>
        <translation>Accepted groups</translation>
    </message>
    <message>
        <source>&amp;Desfazer agrupamento</source>
        <translation>&amp;Undo group</translation>
    </message>
</context>
<context>
    <name>reconciliation::TF_ConciliacaoBancaria</name>
    <message>
        <source>Conciliação Bancária</source>
        <translation>Bank reconciliation</translation>
    </message>
    <message>
        <source>&amp;Conciliar</source>
        <translation>&amp;Reconcile</translation>
    </message>
    <message>
        <source>Conciliar o extrato bancário</source>
        <translation>Reconcile the bank statement</translation>
    </message>
    <message>
        <source>&amp;Divergências</source>
        <translation>&amp;Divergences</translation>
    </message>
    <message>
        <source>Imprimir as divergências da conciliação</source>
        <translation>Print the reconciliation&apos;s divergences</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Saldo Anterior</source>
        <translation>Previous balance</translation>
    </message>
    <message>
        <source>Débito</source>
        <translation>Debit</translation>
    </message>
    <message>
        <source>Crédito</source>
        <translation>Credit</translation>
    </message>
    <message>
        <source>Saldo Atual</source>
        <translation>Current balance</translation>
    </message>
    <message>
        <source>Saldo sem Cheques Pré (Pagar)</source>
        <translation>Balance without post-dated cheques (payable)</translation>
    </message>
    <message>
        <source>Saldo Extrato Banco</source>
        <translation>Bank statement balance</translation>
    </message>
    <message>
        <source>Divergências</source>
        <translation>Divergences</translation>
    </message>
    <message>
        <source>Extrato Bancário</source>
        <translation>Bank statement</translation>
    </message>
    <message>
        <source>Movimento Bancário</source>
        <translation>Bank movement</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Saldo informado pelo banco</source>
        <translation>Balance declared by the bank</translation>
    </message>
    <message>
        <source>Diferença para o Saldo Atual</source>
        <translation>Difference to the Current Balance</translation>
    </message>
    <message>
        <source>&amp;Taxas de Cartão</source>
        <translation>Card &amp;Fees</translation>
    </message>
    <message>
        <source>Taxas de cartão da conta</source>
        <translation>The account&apos;s card fees</translation>
    </message>
</context>
</TS>
