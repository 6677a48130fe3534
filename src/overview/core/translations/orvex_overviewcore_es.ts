<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>overview</name>
    <message>
        <source>Informe o nome do feriado!</source>
        <translation>¡Informe el nombre del feriado!</translation>
    </message>
    <message>
        <source>Informe a data do feriado!</source>
        <translation>¡Informe la fecha del feriado!</translation>
    </message>
    <message>
        <source>Confraternização Universal</source>
        <translation>Confraternización Universal</translation>
    </message>
    <message>
        <source>Tiradentes</source>
        <translation>Tiradentes</translation>
    </message>
    <message>
        <source>Dia do Trabalho</source>
        <translation>Día del Trabajo</translation>
    </message>
    <message>
        <source>Independência do Brasil</source>
        <translation>Independencia de Brasil</translation>
    </message>
    <message>
        <source>Nossa Senhora Aparecida</source>
        <translation>Nuestra Señora Aparecida</translation>
    </message>
    <message>
        <source>Finados</source>
        <translation>Día de los Difuntos</translation>
    </message>
    <message>
        <source>Proclamação da República</source>
        <translation>Proclamación de la República</translation>
    </message>
    <message>
        <source>Consciência Negra</source>
        <translation>Conciencia Negra</translation>
    </message>
    <message>
        <source>Natal</source>
        <translation>Navidad</translation>
    </message>
    <message>
        <source>Carnaval (segunda-feira)</source>
        <translation>Carnaval (lunes)</translation>
    </message>
    <message>
        <source>Carnaval (terça-feira)</source>
        <translation>Carnaval (martes)</translation>
    </message>
    <message>
        <source>Sexta-feira Santa</source>
        <translation>Viernes Santo</translation>
    </message>
    <message>
        <source>Corpus Christi</source>
        <translation>Corpus Christi</translation>
    </message>
</context>
</TS>
