<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>overview::GraficoConta</name>
    <message>
        <source>Saldo dos livros</source>
        <translation>Book balance</translation>
    </message>
    <message>
        <source>Saldo informado pelo banco</source>
        <translation>Balance declared by the bank</translation>
    </message>
    <message>
        <source>Dia divergente</source>
        <translation>Divergent day</translation>
    </message>
    <message>
        <source>Dia útil sem extrato</source>
        <translation>Business day without a statement</translation>
    </message>
    <message>
        <source>Sem extrato</source>
        <translation>No statement</translation>
    </message>
    <message>
        <source>Extrato: %1</source>
        <translation>Statement: %1</translation>
    </message>
    <message>
        <source>Saldo dos livros: %1</source>
        <translation>Book balance: %1</translation>
    </message>
    <message>
        <source>Saldo informado pelo banco: %1</source>
        <translation>Balance declared by the bank: %1</translation>
    </message>
    <message>
        <source>Diferença: %1</source>
        <translation>Difference: %1</translation>
    </message>
</context>
<context>
    <name>overview::TF_Feriados</name>
    <message>
        <source>Feriados</source>
        <translation>Holidays</translation>
    </message>
    <message>
        <source>Ano:</source>
        <translation>Year:</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Feriado</source>
        <translation>Holiday</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>&amp;Incluir</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Excluir</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Nacional</source>
        <translation>National</translation>
    </message>
    <message>
        <source>Excluir o feriado %1 (%2)?</source>
        <translation>Delete the holiday %1 (%2)?</translation>
    </message>
</context>
<context>
    <name>overview::TF_PainelConciliacao</name>
    <message numerus="yes">
        <source>%1: %n dia(s) conciliado(s)</source>
        <translation>
            <numerusform>%1: %n day reconciled</numerusform>
            <numerusform>%1: %n days reconciled</numerusform>
        </translation>
    </message>
    <message>
        <source>parou em %1 (%2)</source>
        <translation>stopped at %1 (%2)</translation>
    </message>
    <message>
        <source>parou em %1: %2</source>
        <translation>stopped at %1: %2</translation>
    </message>
    <message>
        <source>Painel de Conciliação</source>
        <translation>Reconciliation Overview</translation>
    </message>
    <message>
        <source>&amp;Atualizar</source>
        <translation>&amp;Refresh</translation>
    </message>
    <message>
        <source>Ler as contas novamente (F5)</source>
        <translation>Read the accounts again (F5)</translation>
    </message>
    <message>
        <source>Conciliar dias em &amp;aberto</source>
        <translation>Reconcile &amp;open days</translation>
    </message>
    <message>
        <source>Conciliar os dias em aberto das contas selecionadas, do mais antigo ao mais novo</source>
        <translation>Reconcile the open days of the selected accounts, oldest first</translation>
    </message>
    <message>
        <source>&amp;Feriados</source>
        <translation>&amp;Holidays</translation>
    </message>
    <message>
        <source>Feriados nacionais e da empresa</source>
        <translation>National and company holidays</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>a</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>Último
extrato</source>
        <translation>Last
statement</translation>
    </message>
    <message>
        <source>Último
conciliado</source>
        <translation>Last
reconciled</translation>
    </message>
    <message>
        <source>Em
aberto</source>
        <translation>Open
days</translation>
    </message>
    <message>
        <source>Diver-
gentes</source>
        <translation>Diver-
gent</translation>
    </message>
    <message>
        <source>Dias sem
extrato</source>
        <translation>Days without
statement</translation>
    </message>
    <message>
        <source>Saldo do
banco</source>
        <translation>Bank
balance</translation>
    </message>
    <message>
        <source>Saldo dos
livros</source>
        <translation>Book
balance</translation>
    </message>
    <message>
        <source>Diferença</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>Saldo de %1</source>
        <translation>Balance of %1</translation>
    </message>
    <message>
        <source>%1 conta(s): %2 dia(s) em aberto, %3 divergente(s), %4 dia(s) útil(eis) sem extrato</source>
        <translation>%1 account(s): %2 open day(s), %3 divergent, %4 business day(s) without a statement</translation>
    </message>
    <message>
        <source>Selecione as contas a conciliar!</source>
        <translation>Select the accounts to reconcile!</translation>
    </message>
    <message>
        <source>Conciliando os dias em aberto...</source>
        <translation>Reconciling the open days...</translation>
    </message>
    <message>
        <source>Interrompido pelo usuário.</source>
        <translation>Stopped by the user.</translation>
    </message>
</context>
</TS>
