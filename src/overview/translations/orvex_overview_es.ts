<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>overview::GraficoConta</name>
    <message>
        <source>Saldo dos livros</source>
        <translation>Saldo de los libros</translation>
    </message>
    <message>
        <source>Saldo informado pelo banco</source>
        <translation>Saldo informado por el banco</translation>
    </message>
    <message>
        <source>Dia divergente</source>
        <translation>Día divergente</translation>
    </message>
    <message>
        <source>Dia útil sem extrato</source>
        <translation>Día hábil sin extracto</translation>
    </message>
    <message>
        <source>Sem extrato</source>
        <translation>Sin extracto</translation>
    </message>
    <message>
        <source>Extrato: %1</source>
        <translation>Extracto: %1</translation>
    </message>
    <message>
        <source>Saldo dos livros: %1</source>
        <translation>Saldo de los libros: %1</translation>
    </message>
    <message>
        <source>Saldo informado pelo banco: %1</source>
        <translation>Saldo informado por el banco: %1</translation>
    </message>
    <message>
        <source>Diferença: %1</source>
        <translation>Diferencia: %1</translation>
    </message>
</context>
<context>
    <name>overview::TF_Feriados</name>
    <message>
        <source>Feriados</source>
        <translation>Feriados</translation>
    </message>
    <message>
        <source>Ano:</source>
        <translation>Año:</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Feriado</source>
        <translation>Feriado</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>&amp;Incluir</source>
        <translation>&amp;Incluir</translation>
    </message>
    <message>
        <source>&amp;Excluir</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Nacional</source>
        <translation>Nacional</translation>
    </message>
    <message>
        <source>Excluir o feriado %1 (%2)?</source>
        <translation>¿Eliminar el feriado %1 (%2)?</translation>
    </message>
</context>
<context>
    <name>overview::TF_PainelConciliacao</name>
    <message numerus="yes">
        <source>%1: %n dia(s) conciliado(s)</source>
        <translation>
            <numerusform>%1: %n día conciliado</numerusform>
            <numerusform>%1: %n días conciliados</numerusform>
        </translation>
    </message>
    <message>
        <source>parou em %1 (%2)</source>
        <translation>se detuvo en %1 (%2)</translation>
    </message>
    <message>
        <source>parou em %1: %2</source>
        <translation>se detuvo en %1: %2</translation>
    </message>
    <message>
        <source>Painel de Conciliação</source>
        <translation>Panel de Conciliación</translation>
    </message>
    <message>
        <source>&amp;Atualizar</source>
        <translation>&amp;Actualizar</translation>
    </message>
    <message>
        <source>Ler as contas novamente (F5)</source>
        <translation>Leer las cuentas nuevamente (F5)</translation>
    </message>
    <message>
        <source>Conciliar dias em &amp;aberto</source>
        <translation>Conciliar días &amp;abiertos</translation>
    </message>
    <message>
        <source>Conciliar os dias em aberto das contas selecionadas, do mais antigo ao mais novo</source>
        <translation>Conciliar los días abiertos de las cuentas seleccionadas, del más antiguo al más reciente</translation>
    </message>
    <message>
        <source>&amp;Feriados</source>
        <translation>&amp;Feriados</translation>
    </message>
    <message>
        <source>Feriados nacionais e da empresa</source>
        <translation>Feriados nacionales y de la empresa</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Período:</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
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
        <source>Último
extrato</source>
        <translation>Último
extracto</translation>
    </message>
    <message>
        <source>Último
conciliado</source>
        <translation>Último
conciliado</translation>
    </message>
    <message>
        <source>Em
aberto</source>
        <translation>Abier-
tos</translation>
    </message>
    <message>
        <source>Diver-
gentes</source>
        <translation>Diver-
gentes</translation>
    </message>
    <message>
        <source>Dias sem
extrato</source>
        <translation>Días sin
extracto</translation>
    </message>
    <message>
        <source>Saldo do
banco</source>
        <translation>Saldo del
banco</translation>
    </message>
    <message>
        <source>Saldo dos
livros</source>
        <translation>Saldo de los
libros</translation>
    </message>
    <message>
        <source>Diferença</source>
        <translation>Diferencia</translation>
    </message>
    <message>
        <source>Saldo de %1</source>
        <translation>Saldo del %1</translation>
    </message>
    <message>
        <source>%1 conta(s): %2 dia(s) em aberto, %3 divergente(s), %4 dia(s) útil(eis) sem extrato</source>
        <translation>%1 cuenta(s): %2 día(s) abierto(s), %3 divergente(s), %4 día(s) hábil(es) sin extracto</translation>
    </message>
    <message>
        <source>Selecione as contas a conciliar!</source>
        <translation>¡Seleccione las cuentas a conciliar!</translation>
    </message>
    <message>
        <source>Conciliando os dias em aberto...</source>
        <translation>Conciliando los días abiertos...</translation>
    </message>
    <message>
        <source>Interrompido pelo usuário.</source>
        <translation>Interrumpido por el usuario.</translation>
    </message>
</context>
</TS>
