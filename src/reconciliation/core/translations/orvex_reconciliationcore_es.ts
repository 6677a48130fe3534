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
    <message>
        <source>O extrato deste agrupamento já está conciliado: desfaça a conciliação do dia primeiro.</source>
        <translation>El extracto de esta agrupación ya está conciliado: deshaga primero la conciliación del día.</translation>
    </message>
    <message>
        <source>Este agrupamento não existe mais.</source>
        <translation>Esta agrupación ya no existe.</translation>
    </message>
    <message>
        <source>O movimento de taxa %1 foi alterado ou conciliado fora da conciliação e não foi excluído.</source>
        <translation>El movimiento de tasa %1 fue modificado o conciliado fuera de la conciliación y no se eliminó.</translation>
    </message>
    <message>
        <source>O lançamento deste agrupamento não existe mais.</source>
        <translation>La línea de esta agrupación ya no existe.</translation>
    </message>
    <message>
        <source>A taxa de cartão deste agrupamento não existe mais.</source>
        <translation>La tasa de tarjeta de esta agrupación ya no existe.</translation>
    </message>
    <message>
        <source>O histórico da taxa deve ter uma espécie de débito.</source>
        <translation>El histórico de la tasa debe tener una especie de débito.</translation>
    </message>
    <message>
        <source>Informe o nome da adquirente.</source>
        <translation>Informe el nombre de la adquirente.</translation>
    </message>
    <message>
        <source>Informe o histórico dos lançamentos da adquirente.</source>
        <translation>Informe el histórico de las líneas de la adquirente.</translation>
    </message>
    <message>
        <source>A taxa máxima deve ser maior que 0% e menor que 100%.</source>
        <translation>La tasa máxima debe ser mayor que 0% y menor que 100%.</translation>
    </message>
    <message>
        <source>O valor máximo da taxa deve ser maior que zero.</source>
        <translation>El importe máximo de la tasa debe ser mayor que cero.</translation>
    </message>
    <message>
        <source>Já existe uma taxa de cartão com este histórico nesta conta.</source>
        <translation>Ya existe una tasa de tarjeta con este histórico en esta cuenta.</translation>
    </message>
    <message>
        <source>Esta taxa de cartão não existe mais.</source>
        <translation>Esta tasa de tarjeta ya no existe.</translation>
    </message>
    <message>
        <source>Você não tem permissão para incluir movimentos bancários: a taxa deste agrupamento não pode ser lançada.</source>
        <translation>No tiene permiso para incluir movimientos bancarios: la tasa de esta agrupación no puede registrarse.</translation>
    </message>
    <message>
        <source>Estes movimentos não são uma alternativa deste agrupamento.</source>
        <translation>Estos movimientos no son una alternativa de esta agrupación.</translation>
    </message>
</context>
</TS>
