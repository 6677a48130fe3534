<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>rules::TF_RegrasHistorico</name>
    <message>
        <source>Histórico %1 inválido: &quot;%2&quot;.</source>
        <translation>Invalid %1 history: &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Pesquisar histórico</source>
        <translation>Search history</translation>
    </message>
    <message>
        <source>Regras de Histórico do Extrato</source>
        <translation>Statement History Rules</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Nova regra</source>
        <translation>New rule</translation>
    </message>
    <message>
        <source>&amp;Gravar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Gravar a regra</source>
        <translation>Save the rule</translation>
    </message>
    <message>
        <source>&amp;Desativar</source>
        <translation>&amp;Deactivate</translation>
    </message>
    <message>
        <source>Desativar a regra</source>
        <translation>Deactivate the rule</translation>
    </message>
    <message>
        <source>&amp;Testar</source>
        <translation>&amp;Test</translation>
    </message>
    <message>
        <source>Testar as regras com um arquivo, sem importar</source>
        <translation>Test the rules with a file, without importing</translation>
    </message>
    <message>
        <source>Banco:</source>
        <translation>Bank:</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Forma</source>
        <translation>Match</translation>
    </message>
    <message>
        <source>Crédito</source>
        <translation>Credit</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Débito</source>
        <translation>Debit</translation>
    </message>
    <message>
        <source>Em uso</source>
        <translation>In use</translation>
    </message>
    <message>
        <source>Texto do banco:</source>
        <translation>Bank text:</translation>
    </message>
    <message>
        <source>Exato</source>
        <translation>Exact</translation>
    </message>
    <message>
        <source>Prefixo</source>
        <translation>Prefix</translation>
    </message>
    <message>
        <source>Forma:</source>
        <translation>Match:</translation>
    </message>
    <message>
        <source>Histórico p/ crédito:</source>
        <translation>Credit history:</translation>
    </message>
    <message>
        <source>Histórico p/ débito:</source>
        <translation>Debit history:</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Histórico do extrato</source>
        <translation>Statement history</translation>
    </message>
    <message>
        <source>Regra</source>
        <translation>Rule</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>p/ crédito</source>
        <translation>for credit</translation>
    </message>
    <message>
        <source>p/ débito</source>
        <translation>for debit</translation>
    </message>
    <message>
        <source>Desativar a regra &quot;%1&quot; (%2)? Ela deixa de valer nas importações.</source>
        <translation>Deactivate the rule &quot;%1&quot; (%2)? It no longer applies to imports.</translation>
    </message>
    <message>
        <source>Selecione o arquivo para testar as regras</source>
        <translation>Choose the file to test the rules with</translation>
    </message>
    <message>
        <source>Arquivos de extrato (*.ret *.txt *.ofx);;Todos (*)</source>
        <translation>Statement files (*.ret *.txt *.ofx);;All (*)</translation>
    </message>
    <message>
        <source>Teste com %1:</source>
        <translation>Test with %1:</translation>
    </message>
    <message>
        <source>não configurado para %1</source>
        <translation>not set up for %1</translation>
    </message>
    <message>
        <source>Pesquisa indisponível!</source>
        <translation>Search unavailable!</translation>
    </message>
    <message>
        <source>sem regra</source>
        <translation>no rule</translation>
    </message>
    <message>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Do you save record?</translation>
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
</context>
</TS>
