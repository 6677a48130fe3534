<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>reconciliation::DivergenceReport</name>
    <message>
        <source>Hist. Extrato</source>
        <translation>Hist. extracto</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Doc. Extrato</source>
        <translation>Doc. extr.</translation>
    </message>
    <message>
        <source>Valor Extrato</source>
        <translation>Valor extr.</translation>
    </message>
    <message>
        <source>Hist. Movimento</source>
        <translation>Hist. movimiento</translation>
    </message>
    <message>
        <source>Doc. Movimento</source>
        <translation>Doc. mov.</translation>
    </message>
    <message>
        <source>Valor Movimento</source>
        <translation>Valor mov.</translation>
    </message>
    <message>
        <source>Divergências</source>
        <translation>Divergencias</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Agencia</translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Cuenta corriente</translation>
    </message>
    <message>
        <source>Nenhuma divergência encontrada.</source>
        <translation>Ninguna divergencia encontrada.</translation>
    </message>
    <message>
        <source>Agrupamentos aceitos</source>
        <translation>Agrupaciones aceptadas</translation>
    </message>
</context>
<context>
    <name>reconciliation::PainelAgrupamentos</name>
    <message>
        <source>Extrato</source>
        <translation>Extracto</translation>
    </message>
    <message>
        <source>Movimento</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>Agrupamentos sugeridos</source>
        <translation>Agrupaciones sugeridas</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Ítem</translation>
    </message>
    <message>
        <source>Membros</source>
        <translation>Miembros</translation>
    </message>
    <message>
        <source>Soma</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>&amp;Aceitar</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Aceitar os ú&amp;nicos</source>
        <translation>Aceptar los ú&amp;nicos</translation>
    </message>
    <message>
        <source>Único</source>
        <translation>Único</translation>
    </message>
    <message>
        <source>%1 alternativas</source>
        <translation>%1 alternativas</translation>
    </message>
    <message>
        <source>Disputado</source>
        <translation>Disputado</translation>
    </message>
    <message>
        <source>Taxa</source>
        <translation>Tasa</translation>
    </message>
    <message>
        <source>%1: bruto %2, taxa %3 (%4%), líquido %5</source>
        <translation>%1: bruto %2, tasa %3 (%4%), neto %5</translation>
    </message>
    <message>
        <source>%1 %2: %3 de %4, %5</source>
        <translation>%1 %2: %3 del %4, %5</translation>
    </message>
    <message>
        <source>sem documento</source>
        <translation>sin documento</translation>
    </message>
    <message>
        <source>Agrupamentos aceitos</source>
        <translation>Agrupaciones aceptadas</translation>
    </message>
    <message>
        <source>&amp;Desfazer agrupamento</source>
        <translation>&amp;Deshacer agrupación</translation>
    </message>
</context>
<context>
    <name>reconciliation::TF_ConciliacaoBancaria</name>
    <message>
        <source>Conciliação Bancária</source>
        <translation>Conciliación bancaria</translation>
    </message>
    <message>
        <source>&amp;Conciliar</source>
        <translation>&amp;Conciliar</translation>
    </message>
    <message>
        <source>Conciliar o extrato bancário</source>
        <translation>Conciliar el extracto bancario</translation>
    </message>
    <message>
        <source>&amp;Divergências</source>
        <translation>&amp;Divergencias</translation>
    </message>
    <message>
        <source>Imprimir as divergências da conciliação</source>
        <translation>Imprimir las divergencias de la conciliación</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Saldo Anterior</source>
        <translation>Saldo anterior</translation>
    </message>
    <message>
        <source>Débito</source>
        <translation>Débito</translation>
    </message>
    <message>
        <source>Crédito</source>
        <translation>Crédito</translation>
    </message>
    <message>
        <source>Saldo Atual</source>
        <translation>Saldo actual</translation>
    </message>
    <message>
        <source>Saldo sem Cheques Pré (Pagar)</source>
        <translation>Saldo sin cheques diferidos (pagar)</translation>
    </message>
    <message>
        <source>Saldo Extrato Banco</source>
        <translation>Saldo extracto banco</translation>
    </message>
    <message>
        <source>Divergências</source>
        <translation>Divergencias</translation>
    </message>
    <message>
        <source>Extrato Bancário</source>
        <translation>Extracto bancario</translation>
    </message>
    <message>
        <source>Movimento Bancário</source>
        <translation>Movimiento bancario</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Saldo informado pelo banco</source>
        <translation>Saldo informado por el banco</translation>
    </message>
    <message>
        <source>Diferença para o Saldo Atual</source>
        <translation>Diferencia con el Saldo Actual</translation>
    </message>
    <message>
        <source>&amp;Taxas de Cartão</source>
        <translation>&amp;Tasas de Tarjeta</translation>
    </message>
    <message>
        <source>Taxas de cartão da conta</source>
        <translation>Tasas de tarjeta de la cuenta</translation>
    </message>
</context>
</TS>
