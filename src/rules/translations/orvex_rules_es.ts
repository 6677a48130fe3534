<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>rules::TF_RegrasHistorico</name>
    <message>
        <source>Histórico %1 inválido: &quot;%2&quot;.</source>
        <translation>Histórico %1 inválido: &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Pesquisar histórico</source>
        <translation>Buscar histórico</translation>
    </message>
    <message>
        <source>Regras de Histórico do Extrato</source>
        <translation>Reglas de Histórico del Extracto</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Nova regra</source>
        <translation>Nueva regla</translation>
    </message>
    <message>
        <source>&amp;Gravar</source>
        <translation>&amp;Grabar</translation>
    </message>
    <message>
        <source>Gravar a regra</source>
        <translation>Grabar la regla</translation>
    </message>
    <message>
        <source>&amp;Desativar</source>
        <translation>&amp;Desactivar</translation>
    </message>
    <message>
        <source>Desativar a regra</source>
        <translation>Desactivar la regla</translation>
    </message>
    <message>
        <source>&amp;Testar</source>
        <translation>&amp;Probar</translation>
    </message>
    <message>
        <source>Testar as regras com um arquivo, sem importar</source>
        <translation>Probar las reglas con un archivo, sin importar</translation>
    </message>
    <message>
        <source>Banco:</source>
        <translation>Banco:</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Forma</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Crédito</source>
        <translation>Crédito</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Débito</source>
        <translation>Débito</translation>
    </message>
    <message>
        <source>Em uso</source>
        <translation>En uso</translation>
    </message>
    <message>
        <source>Texto do banco:</source>
        <translation>Texto del banco:</translation>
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
        <source>Histórico p/ crédito:</source>
        <translation>Histórico p/ crédito:</translation>
    </message>
    <message>
        <source>Histórico p/ débito:</source>
        <translation>Histórico p/ débito:</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Histórico do extrato</source>
        <translation>Histórico del extracto</translation>
    </message>
    <message>
        <source>Regra</source>
        <translation>Regla</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>p/ crédito</source>
        <translation>p/ crédito</translation>
    </message>
    <message>
        <source>p/ débito</source>
        <translation>p/ débito</translation>
    </message>
    <message>
        <source>Desativar a regra &quot;%1&quot; (%2)? Ela deixa de valer nas importações.</source>
        <translation>¿Desactivar la regla &quot;%1&quot; (%2)? Deja de valer en las importaciones.</translation>
    </message>
    <message>
        <source>Selecione o arquivo para testar as regras</source>
        <translation>Seleccione el archivo para probar las reglas</translation>
    </message>
    <message>
        <source>Arquivos de extrato (*.ret *.txt *.ofx);;Todos (*)</source>
        <translation>Archivos de extracto (*.ret *.txt *.ofx);;Todos (*)</translation>
    </message>
    <message>
        <source>Teste com %1:</source>
        <translation>Prueba con %1:</translation>
    </message>
    <message>
        <source>não configurado para %1</source>
        <translation>no configurado para %1</translation>
    </message>
    <message>
        <source>Pesquisa indisponível!</source>
        <translation>¡Búsqueda no disponible!</translation>
    </message>
    <message>
        <source>sem regra</source>
        <translation>sin regla</translation>
    </message>
    <message>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Desea gravar el registro?</translation>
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
</context>
</TS>
