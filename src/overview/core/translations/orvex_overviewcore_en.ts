<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>overview</name>
    <message>
        <source>Informe o nome do feriado!</source>
        <translation>Enter the holiday's name!</translation>
    </message>
    <message>
        <source>Informe a data do feriado!</source>
        <translation>Enter the holiday's date!</translation>
    </message>
    <message>
        <source>Confraternização Universal</source>
        <translation>New Year's Day</translation>
    </message>
    <message>
        <source>Tiradentes</source>
        <translation>Tiradentes</translation>
    </message>
    <message>
        <source>Dia do Trabalho</source>
        <translation>Labour Day</translation>
    </message>
    <message>
        <source>Independência do Brasil</source>
        <translation>Independence Day</translation>
    </message>
    <message>
        <source>Nossa Senhora Aparecida</source>
        <translation>Our Lady of Aparecida</translation>
    </message>
    <message>
        <source>Finados</source>
        <translation>All Souls' Day</translation>
    </message>
    <message>
        <source>Proclamação da República</source>
        <translation>Republic Day</translation>
    </message>
    <message>
        <source>Consciência Negra</source>
        <translation>Black Consciousness Day</translation>
    </message>
    <message>
        <source>Natal</source>
        <translation>Christmas</translation>
    </message>
    <message>
        <source>Carnaval (segunda-feira)</source>
        <translation>Carnival (Monday)</translation>
    </message>
    <message>
        <source>Carnaval (terça-feira)</source>
        <translation>Carnival (Tuesday)</translation>
    </message>
    <message>
        <source>Sexta-feira Santa</source>
        <translation>Good Friday</translation>
    </message>
    <message>
        <source>Corpus Christi</source>
        <translation>Corpus Christi</translation>
    </message>
</context>
</TS>
