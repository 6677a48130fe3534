<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>statements::CorrigeDivergencia</name>
    <message>
        <source>Esta divergência não tem histórico do extrato.</source>
        <translation>This divergence has no statement history.</translation>
    </message>
</context>
<context>
    <name>statements::PalavrasDoExtrato</name>
    <message>
        <source>Divergente</source>
        <translation>Divergent</translation>
    </message>
    <message>
        <source>Automático</source>
        <translation>Automatic</translation>
    </message>
</context>
<context>
    <name>statements::TF_ExtratoBancario</name>
    <message>
        <source>Lançamento de Extrato Bancário</source>
        <translation>Bank Statement Entry</translation>
    </message>
    <message>
        <source>Importar Extrato Bancário</source>
        <translation>Import Bank Statement</translation>
    </message>
    <message>
        <source>&amp;Desfazer Conciliação</source>
        <translation>&amp;Undo Reconciliation</translation>
    </message>
    <message>
        <source>&amp;Regras</source>
        <translation>&amp;Rules</translation>
    </message>
    <message>
        <source>Regras de Histórico do Extrato</source>
        <translation>Statement History Rules</translation>
    </message>
    <message>
        <source>Desfazer Conciliação</source>
        <translation>Undo Reconciliation</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Period</translation>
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
        <source>Lançamentos</source>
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
        <source>Dt Conciliação</source>
        <translation>Reconciled</translation>
    </message>
    <message>
        <source>Usuário Conciliação</source>
        <translation>Reconciled by</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Change</translation>
    </message>
    <message>
        <source>Det&amp;alhes</source>
        <translation>Det&amp;ails</translation>
    </message>
    <message>
        <source>Deseja desfazer a importação do arquivo de extrato bancário do dia : </source>
        <translation>Do you want to undo the import of the bank statement file of the day : </translation>
    </message>
    <message>
        <source>Exclusão do extrato bancário concluído! </source>
        <translation>Bank statement deleted! </translation>
    </message>
    <message>
        <source>Deseja desfazer a conciliação?</source>
        <translation>Do you want to undo the reconciliation?</translation>
    </message>
    <message>
        <source>I&amp;mportar</source>
        <translation>I&amp;mport</translation>
    </message>
    <message>
        <source>Desfazer I&amp;mportar</source>
        <translation>Undo I&amp;mport</translation>
    </message>
    <message>
        <source>Saldo Banco</source>
        <translation>Bank Balance</translation>
    </message>
    <message>
        <source>a</source>
        <comment>entre as datas do período</comment>
        <translation>to</translation>
    </message>
    <message>
        <source>Extrato do dia %1</source>
        <translation>Statement of %1</translation>
    </message>
</context>
<context>
    <name>statements::TF_ExtratoBancarioDetalhe</name>
    <message>
        <source>Conta Contábil</source>
        <translation>Ledger Account</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Commitment</translation>
    </message>
    <message>
        <source>Detalhes Lançamento de Extrato Bancário</source>
        <translation>Bank Statement Entry Details</translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Current Account</translation>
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
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Aberto</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Conciliado</source>
        <translation>Reconciled</translation>
    </message>
    <message>
        <source>Divergente</source>
        <translation>Divergent</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>History</translation>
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
        <source>Obj. Custo</source>
        <translation>Cost Obj.</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Inclui itens de Critério</source>
        <translation>Adds criteria items</translation>
    </message>
    <message>
        <source>Altera item de Critério</source>
        <translation>Changes a criteria item</translation>
    </message>
    <message>
        <source>Exclui item de Critério</source>
        <translation>Deletes a criteria item</translation>
    </message>
    <message>
        <source>Quando a Origem foi Automático, Só é pemitido alterar o Histórico para o mesmo tipo de Espécie do Histórico anterior. Verifique!</source>
        <translation>When the Origin was Automatic, the History may only be changed to one of the same Kind as the previous History. Please check!</translation>
    </message>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Warning ::.</translation>
    </message>
    <message>
        <source>Não existe nenhum registro para ser excluído!</source>
        <translation>There is no record to delete!</translation>
    </message>
    <message>
        <source>Pesquisa indisponível!</source>
        <translation>Search unavailable!</translation>
    </message>
</context>
<context>
    <name>statements::TF_ExtratoBancarioRelatorio</name>
    <message>
        <source>Imprime Extrato Bancário</source>
        <translation>Print Bank Statement</translation>
    </message>
    <message>
        <source>Listagem</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Conferência</source>
        <translation>Check</translation>
    </message>
</context>
<context>
    <name>framework::LookupTitle</name>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
</context>
</TS>
