<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>library::Library</name>
    <message>
        <source>A empresa %1 não existe ou não é permitida ao usuário %2.</source>
        <translation>La empresa %1 no existe o no está permitida al usuario %2.</translation>
    </message>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>La fecha/hora del servidor es muy diferente de la computadora local.</translation>
    </message>
</context>
</TS>
