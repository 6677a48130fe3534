<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>fees::TF_TaxasCartao</name>
    <message>
        <source>Taxas de Cartão</source>
        <translation>Card Fees</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Nova taxa de cartão</source>
        <translation>New card fee</translation>
    </message>
    <message>
        <source>&amp;Gravar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Gravar a taxa de cartão</source>
        <translation>Save the card fee</translation>
    </message>
    <message>
        <source>&amp;Excluir</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Excluir a taxa de cartão</source>
        <translation>Delete the card fee</translation>
    </message>
    <message>
        <source>Conta:</source>
        <translation>Account:</translation>
    </message>
    <message>
        <source>Adquirente</source>
        <translation>Acquirer</translation>
    </message>
    <message>
        <source>Histórico do extrato</source>
        <translation>Statement history</translation>
    </message>
    <message>
        <source>Forma</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Taxa máxima (%)</source>
        <translation>Maximum fee (%)</translation>
    </message>
    <message>
        <source>Valor máximo</source>
        <translation>Maximum amount</translation>
    </message>
    <message>
        <source>Histórico da taxa</source>
        <translation>Fee history</translation>
    </message>
    <message>
        <source>Adquirente:</source>
        <translation>Acquirer:</translation>
    </message>
    <message>
        <source>Histórico dos lançamentos:</source>
        <translation>Statement lines&apos; history:</translation>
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
        <translation>Form:</translation>
    </message>
    <message>
        <source>Taxa máxima do bruto:</source>
        <translation>Maximum fee of the gross:</translation>
    </message>
    <message>
        <source>sem limite</source>
        <translation>no limit</translation>
    </message>
    <message>
        <source>Valor máximo da taxa:</source>
        <translation>Fee&apos;s maximum amount:</translation>
    </message>
    <message>
        <source>Histórico da taxa:</source>
        <translation>Fee history:</translation>
    </message>
    <message>
        <source>Deseja excluir a taxa de cartão de %1?</source>
        <translation>Delete the card fee of %1?</translation>
    </message>
</context>
</TS>
