<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>importreview::RB_Inconsistencias</name>
    <message>
        <source>Relatório de Inconsistências</source>
        <translation>Inconsistency report</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Solução</source>
        <translation>Solution</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Número de inconsistências encontradas: %1</source>
        <translation>Inconsistencies found: %1</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Page:</translation>
    </message>
    <message>
        <source>Usuário:</source>
        <translation>User:</translation>
    </message>
</context>
<context>
    <name>importreview::TF_ExtratoBancarioImportacaoExtrato</name>
    <message>
        <source>Importação de Extrato</source>
        <translation>Statement import</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Gravar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>&amp;Inconsistências</source>
        <translation>&amp;Inconsistencies</translation>
    </message>
    <message>
        <source>Relatório de Inconsistências</source>
        <translation>Inconsistency report</translation>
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
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Alterar</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Totais</source>
        <translation>Totals</translation>
    </message>
    <message>
        <source>Lançamentos</source>
        <translation>Entries</translation>
    </message>
    <message>
        <source>Crédito</source>
        <translation>Credit</translation>
    </message>
    <message>
        <source>Débito</source>
        <translation>Debit</translation>
    </message>
    <message>
        <source>Extrato Importado com Inconsistências! Por favor verifique!</source>
        <translation>Statement imported with inconsistencies! Please check!</translation>
    </message>
    <message>
        <source>Extrato Importado com Sucesso!</source>
        <translation>Statement imported successfully!</translation>
    </message>
    <message>
        <source>Não existe Inconsistências</source>
        <translation>There are no inconsistencies</translation>
    </message>
    <message>
        <source>Deseja realmente sair sem gravar o extrato importado?</source>
        <translation>Do you really want to leave without saving the imported statement?</translation>
    </message>
    <message>
        <source>Deseja gravar o extrato assim mesmo?</source>
        <translation>Do you want to write the statement anyway?</translation>
    </message>
    <message>
        <source>Lançamentos novos de dias conciliados:</source>
        <translation>New entries of reconciled days:</translation>
    </message>
    <message>
        <source>Desfazer a conciliação desses dias e gravar também esses lançamentos?
Não: gravar os demais sem eles.</source>
        <translation>Undo the reconciliation of those days and save those entries too?
No: save the others without them.</translation>
    </message>
    <message>
        <source>Gravar os demais lançamentos sem eles?</source>
        <translation>Save the other entries without them?</translation>
    </message>
</context>
<context>
    <name>importreview::TF_RegraAprendida</name>
    <message>
        <source>Regra de Histórico</source>
        <translation>History rule</translation>
    </message>
    <message>
        <source>Guardar uma regra para o histórico do banco &quot;%1&quot;?</source>
        <translation>Keep a rule for the bank&apos;s history &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Crédito: %1   Débito: %2</source>
        <translation>Credit: %1   Debit: %2</translation>
    </message>
    <message>
        <source>Exato: </source>
        <translation>Exact: </translation>
    </message>
    <message>
        <source>Começa com:</source>
        <translation>Starts with:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Informe o início do histórico.</source>
        <translation>Enter the start of the history.</translation>
    </message>
    <message>
        <source>Linhas deste arquivo com a regra: %1</source>
        <translation>Lines of this file under the rule: %1</translation>
    </message>
    <message>
        <source>Atenção: %1 linha(s) deixam a regra %2.</source>
        <translation>Attention: %1 line(s) leave the rule %2.</translation>
    </message>
</context>
</TS>
