<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>statements::ItemValidacao</name>
    <message>
        <source>O Extrato Bancário não está em aberto. O Histórico não pode ser alterado. !</source>
        <translation>El Extracto Bancario no está abierto. ¡El Histórico no puede ser cambiado!</translation>
    </message>
    <message>
        <source>Histórico Bancário inexistente !</source>
        <translation>¡Histórico Bancario inexistente!</translation>
    </message>
    <message>
        <source>O Histórico não pode ser alterado pois o novo historico Gera Crédito Indefinido, divergindo do anterior! Faça um novo lançamento</source>
        <translation>¡El Histórico no puede ser cambiado pues el nuevo histórico Genera Crédito Indefinido, divergiendo del anterior! Haga un nuevo registro</translation>
    </message>
    <message>
        <source>O Histórico não pode ser alterado pois o novo historico Não Gera Crédito Indefinido, divergindo do anterior! Faça um novo lançamento</source>
        <translation>¡El Histórico no puede ser cambiado pues el nuevo histórico No Genera Crédito Indefinido, divergiendo del anterior! Haga un nuevo registro</translation>
    </message>
    <message>
        <source>Empenho não encontrado!!</source>
        <translation>¡¡Compromiso no encontrado!!</translation>
    </message>
    <message>
        <source>Empenho Desativado!!</source>
        <translation>¡¡Compromiso Desactivado!!</translation>
    </message>
    <message>
        <source>Empenho não ativado para Financeiro!!</source>
        <translation>¡¡Compromiso no activado para Financiero!!</translation>
    </message>
    <message>
        <source>Objeto de Custo não cadastrado ou não pertence a Conta Contábil informada !</source>
        <translation>¡Objeto de Costo no registrado o no pertenece a la Cuenta Contable informada!</translation>
    </message>
    <message>
        <source>Cliente não encontrado!</source>
        <translation>¡Cliente no encontrado!</translation>
    </message>
    <message>
        <source>Valor inválido. !</source>
        <translation>¡Valor inválido!</translation>
    </message>
    <message>
        <source>Quando a Origem foi Automático, Só é pemitido alterar o Histórico para o mesmo tipo de Espécie do Histórico anterior. Verifique!</source>
        <translation>Cuando el Origen fue Automático, solo se permite cambiar el Histórico por el mismo tipo de Especie del Histórico anterior. ¡Verifique!</translation>
    </message>
    <message>
        <source>Empenho não permitido!<byte value="xd"/>O Histórico informado gera Movimento Bancário porém o Empenho não permite essa geração.</source>
        <translation>¡Compromiso no permitido!<byte value="xd"/>El Histórico informado genera Movimiento Bancario pero el Compromiso no permite esa generación.</translation>
    </message>
    <message>
        <source>Objeto de Custo não cadastrado ou não pertence ao empenho informado !</source>
        <translation>¡Objeto de Costo no registrado o no pertenece al compromiso informado!</translation>
    </message>
    <message>
        <source>Objeto de Custo não cadastrado ou não pertence à Conta Contábil informada !</source>
        <translation>¡Objeto de Costo no registrado o no pertenece a la Cuenta Contable informada!</translation>
    </message>
    <message>
        <source>Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! </source>
        <translation>¡Objeto de Costo no permitido para esta Cuenta Contable! ¡Verificar Tabla de Prorrateo! </translation>
    </message>
    <message>
        <source>Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>¡Cuenta Contable inválida, no perteneciente a la empresa o no visible en el Módulo Financiero! ¡Es necesario configurarla en el registro del Plan de Cuentas! </translation>
    </message>
    <message>
        <source>Objeto de Custo não esta Ativo !</source>
        <translation>¡El Objeto de Costo no está Activo!</translation>
    </message>
</context>
<context>
    <name>statements::PalavrasDoExtrato</name>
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
        <source>Automático</source>
        <translation>Automático</translation>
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
        <translation>Listado Registro de Extracto Bancario</translation>
    </message>
    <message>
        <source>Banco:</source>
        <translation>Banco:</translation>
    </message>
    <message>
        <source>Agência:</source>
        <translation>Agencia:</translation>
    </message>
    <message>
        <source>Conta:</source>
        <translation>Cuenta:</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Lançamento</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Total Débito</source>
        <translation>Total Débito</translation>
    </message>
    <message>
        <source>Total Crédito</source>
        <translation>Total Crédito</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Data Criação</source>
        <translation>Fecha Creación</translation>
    </message>
    <message>
        <source>Usuário Criação</source>
        <translation>Usu. Creación</translation>
    </message>
    <message>
        <source>Dt.</source>
        <translation>Fch.</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Usuário: </source>
        <translation>Usuario: </translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Conferência Extrato Bancário</source>
        <translation>Conferencia Extracto Bancario</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Conta Corrente:</source>
        <translation>Cuenta Corriente:</translation>
    </message>
    <message>
        <source>Situação:</source>
        <translation>Situación:</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Cuenta Contable</translation>
    </message>
    <message>
        <source>Objeto</source>
        <translation>Objeto</translation>
    </message>
    <message>
        <source>Usuário:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Saldo informado pelo banco:</source>
        <translation>Saldo informado por el banco:</translation>
    </message>
</context>
</TS>
