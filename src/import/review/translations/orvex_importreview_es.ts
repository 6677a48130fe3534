<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>importreview::RB_Inconsistencias</name>
    <message>
        <source>Relatório de Inconsistências</source>
        <translation>Informe de inconsistencias</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Solução</source>
        <translation>Solución</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Número de inconsistências encontradas: %1</source>
        <translation>Número de inconsistencias encontradas: %1</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Pág.:</translation>
    </message>
    <message>
        <source>Usuário:</source>
        <translation>Usuario:</translation>
    </message>
</context>
<context>
    <name>importreview::TF_ExtratoBancarioImportacaoExtrato</name>
    <message>
        <source>Importação de Extrato</source>
        <translation>Importación de extracto</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Graba</translation>
    </message>
    <message>
        <source>Gravar</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>&amp;Inconsistências</source>
        <translation>&amp;Inconsistencias</translation>
    </message>
    <message>
        <source>Relatório de Inconsistências</source>
        <translation>Informe de inconsistencias</translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Cuenta corriente</translation>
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
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Alterar</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Totais</source>
        <translation>Totales</translation>
    </message>
    <message>
        <source>Lançamentos</source>
        <translation>Asientos</translation>
    </message>
    <message>
        <source>Crédito</source>
        <translation>Crédito</translation>
    </message>
    <message>
        <source>Débito</source>
        <translation>Débito</translation>
    </message>
    <message>
        <source>Extrato Importado com Inconsistências! Por favor verifique!</source>
        <translation>¡Extracto importado con inconsistencias! ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>Extrato Importado com Sucesso!</source>
        <translation>¡Extracto importado con éxito!</translation>
    </message>
    <message>
        <source>Não existe Inconsistências</source>
        <translation>No existen inconsistencias</translation>
    </message>
    <message>
        <source>Deseja realmente sair sem gravar o extrato importado?</source>
        <translation>¿Desea realmente salir sin grabar el extracto importado?</translation>
    </message>
    <message>
        <source>Deseja gravar o extrato assim mesmo?</source>
        <translation>¿Desea grabar el extracto de todos modos?</translation>
    </message>
    <message>
        <source>Lançamentos novos de dias conciliados:</source>
        <translation>Movimientos nuevos de días conciliados:</translation>
    </message>
    <message>
        <source>Desfazer a conciliação desses dias e gravar também esses lançamentos?
Não: gravar os demais sem eles.</source>
        <translation>¿Deshacer la conciliación de esos días y grabar también esos movimientos?
No: grabar los demás sin ellos.</translation>
    </message>
    <message>
        <source>Gravar os demais lançamentos sem eles?</source>
        <translation>¿Grabar los demás movimientos sin ellos?</translation>
    </message>
</context>
<context>
    <name>importreview::TF_RegraAprendida</name>
    <message>
        <source>Regra de Histórico</source>
        <translation>Regla de histórico</translation>
    </message>
    <message>
        <source>Guardar uma regra para o histórico do banco &quot;%1&quot;?</source>
        <translation>¿Guardar una regla para el histórico del banco &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Crédito: %1   Débito: %2</source>
        <translation>Crédito: %1   Débito: %2</translation>
    </message>
    <message>
        <source>Exato: </source>
        <translation>Exacto: </translation>
    </message>
    <message>
        <source>Começa com:</source>
        <translation>Empieza con:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Informe o início do histórico.</source>
        <translation>Informe el inicio del histórico.</translation>
    </message>
    <message>
        <source>Linhas deste arquivo com a regra: %1</source>
        <translation>Líneas de este archivo con la regla: %1</translation>
    </message>
    <message>
        <source>Atenção: %1 linha(s) deixam a regra %2.</source>
        <translation>Atención: %1 línea(s) dejan la regla %2.</translation>
    </message>
</context>
</TS>
