<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>library::Library</name>
    <message>
        <source>A empresa %1 não existe ou não é permitida ao usuário %2.</source>
        <translation>Company %1 does not exist or is not permitted to user %2.</translation>
    </message>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>The server date/time is very different from the local computer.</translation>
    </message>
</context>
</TS>
