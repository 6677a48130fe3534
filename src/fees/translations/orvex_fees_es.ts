<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>fees::TF_TaxasCartao</name>
    <message>
        <source>Taxas de Cartão</source>
        <translation>Tasas de Tarjeta</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Nova taxa de cartão</source>
        <translation>Nueva tasa de tarjeta</translation>
    </message>
    <message>
        <source>&amp;Gravar</source>
        <translation>&amp;Grabar</translation>
    </message>
    <message>
        <source>Gravar a taxa de cartão</source>
        <translation>Grabar la tasa de tarjeta</translation>
    </message>
    <message>
        <source>&amp;Excluir</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Excluir a taxa de cartão</source>
        <translation>Eliminar la tasa de tarjeta</translation>
    </message>
    <message>
        <source>Conta:</source>
        <translation>Cuenta:</translation>
    </message>
    <message>
        <source>Adquirente</source>
        <translation>Adquirente</translation>
    </message>
    <message>
        <source>Histórico do extrato</source>
        <translation>Histórico del extracto</translation>
    </message>
    <message>
        <source>Forma</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Taxa máxima (%)</source>
        <translation>Tasa máxima (%)</translation>
    </message>
    <message>
        <source>Valor máximo</source>
        <translation>Importe máximo</translation>
    </message>
    <message>
        <source>Histórico da taxa</source>
        <translation>Histórico de la tasa</translation>
    </message>
    <message>
        <source>Adquirente:</source>
        <translation>Adquirente:</translation>
    </message>
    <message>
        <source>Histórico dos lançamentos:</source>
        <translation>Histórico de las líneas:</translation>
    </message>
    <message>
        <source>Exato</source>
        <translation>Exacto</translation>
    </message>
    <message>
        <source>Prefixo</source>
        <translation>Prefijo</translation>
    </message>
    <message>
        <source>Forma:</source>
        <translation>Forma:</translation>
    </message>
    <message>
        <source>Taxa máxima do bruto:</source>
        <translation>Tasa máxima del bruto:</translation>
    </message>
    <message>
        <source>sem limite</source>
        <translation>sin límite</translation>
    </message>
    <message>
        <source>Valor máximo da taxa:</source>
        <translation>Importe máximo de la tasa:</translation>
    </message>
    <message>
        <source>Histórico da taxa:</source>
        <translation>Histórico de la tasa:</translation>
    </message>
    <message>
        <source>Deseja excluir a taxa de cartão de %1?</source>
        <translation>¿Desea eliminar la tasa de tarjeta de %1?</translation>
    </message>
</context>
</TS>
