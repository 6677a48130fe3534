<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>statements::ItemValidacao</name>
    <message>
        <source>O Extrato Bancário não está em aberto. O Histórico não pode ser alterado. !</source>
        <translation>The Bank Statement is not open. The History cannot be changed!</translation>
    </message>
    <message>
        <source>Histórico Bancário inexistente !</source>
        <translation>Bank History does not exist!</translation>
    </message>
    <message>
        <source>O Histórico não pode ser alterado pois o novo historico Gera Crédito Indefinido, divergindo do anterior! Faça um novo lançamento</source>
        <translation>The History cannot be changed because the new history Creates Undefined Credit, unlike the previous one! Make a new entry</translation>
    </message>
    <message>
        <source>O Histórico não pode ser alterado pois o novo historico Não Gera Crédito Indefinido, divergindo do anterior! Faça um novo lançamento</source>
        <translation>The History cannot be changed because the new history Does Not Create Undefined Credit, unlike the previous one! Make a new entry</translation>
    </message>
    <message>
        <source>Empenho não encontrado!!</source>
        <translation>Commitment not found!!</translation>
    </message>
    <message>
        <source>Empenho Desativado!!</source>
        <translation>Commitment Deactivated!!</translation>
    </message>
    <message>
        <source>Empenho não ativado para Financeiro!!</source>
        <translation>Commitment not enabled for Finance!!</translation>
    </message>
    <message>
        <source>Objeto de Custo não cadastrado ou não pertence a Conta Contábil informada !</source>
        <translation>Cost Object not registered or not in the Ledger Account given!</translation>
    </message>
    <message>
        <source>Cliente não encontrado!</source>
        <translation>Customer not found!</translation>
    </message>
    <message>
        <source>Valor inválido. !</source>
        <translation>Invalid amount!</translation>
    </message>
    <message>
        <source>Quando a Origem foi Automático, Só é pemitido alterar o Histórico para o mesmo tipo de Espécie do Histórico anterior. Verifique!</source>
        <translation>When the Origin was Automatic, the History may only be changed to one of the same Kind as the previous History. Please check!</translation>
    </message>
    <message>
        <source>Empenho não permitido!<byte value="xd"/>O Histórico informado gera Movimento Bancário porém o Empenho não permite essa geração.</source>
        <translation>Commitment not allowed!<byte value="xd"/>The History given creates a Bank Movement but the Commitment does not allow it.</translation>
    </message>
    <message>
        <source>Objeto de Custo não cadastrado ou não pertence ao empenho informado !</source>
        <translation>Cost Object not registered or not in the commitment given!</translation>
    </message>
    <message>
        <source>Objeto de Custo não cadastrado ou não pertence à Conta Contábil informada !</source>
        <translation>Cost Object not registered or not in the Ledger Account given!</translation>
    </message>
    <message>
        <source>Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! </source>
        <translation>Cost Object not allowed for this Ledger Account! Check the Apportionment Table! </translation>
    </message>
    <message>
        <source>Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>Invalid Ledger Account, not of the company or not visible in the Finance Module! It must be set up in the Chart of Accounts! </translation>
    </message>
    <message>
        <source>Objeto de Custo não esta Ativo !</source>
        <translation>Cost Object is not Active!</translation>
    </message>
</context>
<context>
    <name>statements::PalavrasDoExtrato</name>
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
        <source>Automático</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
</context>
<context>
    <name>statements::RelatoriosExtrato</name>
    <message>
        <source>Listagem Lançamento de Extrato Bancário</source>
        <translation>Bank Statement Entry Report</translation>
    </message>
    <message>
        <source>Banco:</source>
        <translation>Bank:</translation>
    </message>
    <message>
        <source>Agência:</source>
        <translation>Branch:</translation>
    </message>
    <message>
        <source>Conta:</source>
        <translation>Account:</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Lançamento</source>
        <translation>Entries</translation>
    </message>
    <message>
        <source>Total Débito</source>
        <translation>Total Debit</translation>
    </message>
    <message>
        <source>Total Crédito</source>
        <translation>Total Credit</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Data Criação</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>Usuário Criação</source>
        <translation>Created by</translation>
    </message>
    <message>
        <source>Dt.</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Usuário: </source>
        <translation>User: </translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Printed:</translation>
    </message>
    <message>
        <source>Conferência Extrato Bancário</source>
        <translation>Bank Statement Check</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Conta Corrente:</source>
        <translation>Current Account:</translation>
    </message>
    <message>
        <source>Situação:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Ledger Account</translation>
    </message>
    <message>
        <source>Objeto</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>Usuário:</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>Saldo informado pelo banco:</source>
        <translation>Balance declared by the bank:</translation>
    </message>
</context>
</TS>
