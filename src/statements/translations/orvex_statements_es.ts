<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>statements::CorrigeDivergencia</name>
    <message>
        <source>Esta divergência não tem histórico do extrato.</source>
        <translation>Esta divergencia no tiene histórico del extracto.</translation>
    </message>
</context>
<context>
    <name>statements::PalavrasDoExtrato</name>
    <message>
        <source>Divergente</source>
        <translation>Divergente</translation>
    </message>
    <message>
        <source>Automático</source>
        <translation>Automático</translation>
    </message>
</context>
<context>
    <name>statements::TF_ExtratoBancario</name>
    <message>
        <source>Lançamento de Extrato Bancário</source>
        <translation>Registro de Extracto Bancario</translation>
    </message>
    <message>
        <source>Importar Extrato Bancário</source>
        <translation>Importar Extracto Bancario</translation>
    </message>
    <message>
        <source>&amp;Desfazer Conciliação</source>
        <translation>&amp;Deshacer Conciliación</translation>
    </message>
    <message>
        <source>&amp;Regras</source>
        <translation>&amp;Reglas</translation>
    </message>
    <message>
        <source>Regras de Histórico do Extrato</source>
        <translation>Reglas de Histórico del Extracto</translation>
    </message>
    <message>
        <source>Desfazer Conciliação</source>
        <translation>Deshacer Conciliación</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Período</translation>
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
        <source>Lançamentos</source>
        <translation>Registros</translation>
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
        <source>Dt Conciliação</source>
        <translation>Fch Conciliación</translation>
    </message>
    <message>
        <source>Usuário Conciliação</source>
        <translation>Usuario Conciliación</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Det&amp;alhes</source>
        <translation>Det&amp;alles</translation>
    </message>
    <message>
        <source>Deseja desfazer a importação do arquivo de extrato bancário do dia : </source>
        <translation>¿Desea deshacer la importación del archivo de extracto bancario del día : </translation>
    </message>
    <message>
        <source>Exclusão do extrato bancário concluído! </source>
        <translation>¡Borrado del extracto bancario concluido! </translation>
    </message>
    <message>
        <source>Deseja desfazer a conciliação?</source>
        <translation>¿Desea deshacer la conciliación?</translation>
    </message>
    <message>
        <source>I&amp;mportar</source>
        <translation>I&amp;mportar</translation>
    </message>
    <message>
        <source>Desfazer I&amp;mportar</source>
        <translation>Deshacer I&amp;mportar</translation>
    </message>
    <message>
        <source>Saldo Banco</source>
        <translation>Saldo Banco</translation>
    </message>
    <message>
        <source>a</source>
        <comment>entre as datas do período</comment>
        <translation>a</translation>
    </message>
    <message>
        <source>Extrato do dia %1</source>
        <translation>Extracto del día %1</translation>
    </message>
</context>
<context>
    <name>statements::TF_ExtratoBancarioDetalhe</name>
    <message>
        <source>Conta Contábil</source>
        <translation>Cuenta Contable</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Compromiso</translation>
    </message>
    <message>
        <source>Detalhes Lançamento de Extrato Bancário</source>
        <translation>Detalles Registro de Extracto Bancario</translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Cuenta Corriente</translation>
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
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Aberto</source>
        <translation>Abierto</translation>
    </message>
    <message>
        <source>Conciliado</source>
        <translation>Conciliado</translation>
    </message>
    <message>
        <source>Divergente</source>
        <translation>Divergente</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>Histórico</translation>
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
        <source>Obj. Custo</source>
        <translation>Obj. Costo</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Inclui itens de Critério</source>
        <translation>Incluye ítems de Criterio</translation>
    </message>
    <message>
        <source>Altera item de Critério</source>
        <translation>Modifica ítem de Criterio</translation>
    </message>
    <message>
        <source>Exclui item de Critério</source>
        <translation>Borra ítem de Criterio</translation>
    </message>
    <message>
        <source>Quando a Origem foi Automático, Só é pemitido alterar o Histórico para o mesmo tipo de Espécie do Histórico anterior. Verifique!</source>
        <translation>Cuando el Origen fue Automático, solo se permite cambiar el Histórico por el mismo tipo de Especie del Histórico anterior. ¡Verifique!</translation>
    </message>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Advertencia ::.</translation>
    </message>
    <message>
        <source>Não existe nenhum registro para ser excluído!</source>
        <translation>¡No existe ningún registro para borrar!</translation>
    </message>
    <message>
        <source>Pesquisa indisponível!</source>
        <translation>¡Búsqueda no disponible!</translation>
    </message>
</context>
<context>
    <name>statements::TF_ExtratoBancarioRelatorio</name>
    <message>
        <source>Imprime Extrato Bancário</source>
        <translation>Imprime Extracto Bancario</translation>
    </message>
    <message>
        <source>Listagem</source>
        <translation>Listado</translation>
    </message>
    <message>
        <source>Conferência</source>
        <translation>Conferencia</translation>
    </message>
</context>
<context>
    <name>framework::LookupTitle</name>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
</context>
</TS>
