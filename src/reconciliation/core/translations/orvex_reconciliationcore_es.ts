<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>reconciliation</name>
    <message>
        <source>Lançamentos do extrato</source>
        <translation>Asientos del extracto</translation>
    </message>
    <message>
        <source>Extrato</source>
        <translation>Extracto</translation>
    </message>
    <message>
        <source>Movimentos</source>
        <translation>Movimientos</translation>
    </message>
    <message>
        <source>Movimento</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>Não será possível conciliar este extrato, pois existem extratos lançados anteriormente que ainda não foram conciliados !</source>
        <translation>No será posible conciliar este extracto, pues existen extractos registrados anteriormente que aún no fueron conciliados.</translation>
    </message>
    <message>
        <source>O Extrato Bancário ainda não foi lançado para esta conta nesta data!</source>
        <translation>¡El extracto bancario aún no fue registrado para esta cuenta en esta fecha!</translation>
    </message>
    <message>
        <source>Aberto</source>
        <translation>Abierto</translation>
    </message>
    <message>
        <source>Divergente</source>
        <translation>Divergente</translation>
    </message>
    <message>
        <source>Conciliado</source>
        <translation>Conciliado</translation>
    </message>
    <message>
        <source>Número Conta</source>
        <translation>Número cuenta</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Agencia</translation>
    </message>
    <message>
        <source>O extrato deste agrupamento não existe mais.</source>
        <translation>El extracto de esta agrupación ya no existe.</translation>
    </message>
    <message>
        <source>O extrato deste agrupamento já está conciliado.</source>
        <translation>El extracto de esta agrupación ya está conciliado.</translation>
    </message>
    <message>
        <source>Um item deste agrupamento já está em outro agrupamento aceito.</source>
        <translation>Un ítem de esta agrupación ya está en otra agrupación aceptada.</translation>
    </message>
</context>
</TS>
