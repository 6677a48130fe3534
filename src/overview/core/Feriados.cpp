/*
 * Works out on which days a bank statement is due. National holidays are computed from the year,
 * the company's are kept in a table, and Calendario merges both into one map by date, which its
 * business-day methods consult. The map is filled when the calendar is built, so a holiday saved
 * or removed later shows up once a calendar is built anew. On a shared date, the holiday added
 * last replaces the earlier one.
 */
#include "overview/core/Feriados.h"

#include "db/Database.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <stdexcept>

namespace overview {

// Integer divisions and remainders throughout, so the order of the steps matters. For 2024: a =
// 10, h = 4, l = 5 and m = 0, so the last sum is 123; 123 / 31 gives month 3 and 123 % 31 + 1
// gives day 31, Easter on 31 March.
QDate pascoa(int ano) {
    // The anonymous Gregorian algorithm (Meeus/Jones/Butcher).
    const int a = ano % 19;
    const int b = ano / 100;
    const int c = ano % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int mes = (h + l - 7 * m + 114) / 31;
    const int dia = (h + l - 7 * m + 114) % 31 + 1;
    return QDate(ano, mes, dia);
}

QList<Feriado> feriadosNacionais(int ano) {
    struct Fixo {
        int mes;
        int dia;
        const char* nome;
        int desde; // the first year it was a national holiday
    };
    // QT_TRANSLATE_NOOP just marks the names for translation, as a static table is filled once;
    // the lookup happens at each call through TextoFeriado::tr, whose context must stay "overview"
    // to match.
    static const Fixo fixos[] = {
        {1, 1, QT_TRANSLATE_NOOP("overview", "Confraternização Universal"), 0},
        {4, 21, QT_TRANSLATE_NOOP("overview", "Tiradentes"), 0},
        {5, 1, QT_TRANSLATE_NOOP("overview", "Dia do Trabalho"), 0},
        {9, 7, QT_TRANSLATE_NOOP("overview", "Independência do Brasil"), 0},
        {10, 12, QT_TRANSLATE_NOOP("overview", "Nossa Senhora Aparecida"), 0},
        {11, 2, QT_TRANSLATE_NOOP("overview", "Finados"), 0},
        {11, 15, QT_TRANSLATE_NOOP("overview", "Proclamação da República"), 0},
        {11, 20, QT_TRANSLATE_NOOP("overview", "Consciência Negra"), 2024},
        {12, 25, QT_TRANSLATE_NOOP("overview", "Natal"), 0},
    };
    struct Movel {
        int diasDaPascoa;
        const char* nome;
    };
    static const Movel moveis[] = {
        {-48, QT_TRANSLATE_NOOP("overview", "Carnaval (segunda-feira)")},
        {-47, QT_TRANSLATE_NOOP("overview", "Carnaval (terça-feira)")},
        {-2, QT_TRANSLATE_NOOP("overview", "Sexta-feira Santa")},
        {60, QT_TRANSLATE_NOOP("overview", "Corpus Christi")},
    };
    // The map sorts by date and keeps one holiday per day. In 2000 Easter fell on 23 April, so
    // Good Friday replaces Tiradentes on the 21st and the list is one entry shorter.
    QMap<QDate, Feriado> dias;
    for (const Fixo& f : fixos)
        if (ano >= f.desde)
            dias.insert(QDate(ano, f.mes, f.dia),
                        {QDate(ano, f.mes, f.dia), TextoFeriado::tr(f.nome), false});
    const QDate domingo = pascoa(ano);
    // Offsets count from Easter Sunday: with 31 March 2024 they give 12 and 13 February, 29 March
    // and 30 May.
    for (const Movel& m : moveis) {
        const QDate dia = domingo.addDays(m.diasDaPascoa);
        dias.insert(dia, {dia, TextoFeriado::tr(m.nome), false});
    }
    return dias.values();
}

namespace {

void prepara(db::Query& query, db::Database& database, const QString& sql) {
    query.setDatabaseName(database.databaseName());
    query.setSql(sql);
}

} // namespace

QList<Feriado> feriadosEmpresa(db::Database& database, int empresa, const QDate& inicio,
                               const QDate& fim) {
    db::Query query;
    prepara(query, database,
            QStringLiteral("SELECT F.DATA, F.DESCRICAO FROM ORVEX_FIN.FERIADO_EMPRESA F"
                           " WHERE F.CODIGO_EMPRESA = :EMPRESA"
                           " AND F.DATA BETWEEN :INICIO AND :FIM ORDER BY F.DATA"));
    query.setParam(QStringLiteral("EMPRESA"), empresa);
    query.setParam(QStringLiteral("INICIO"), inicio);
    query.setParam(QStringLiteral("FIM"), fim);
    query.open();
    QList<Feriado> feriados;
    for (query.first(); !query.eof(); query.next())
        feriados.append({query.field(0).asDate(), query.field(1).asString(), true});
    return feriados;
}

void gravaFeriadoEmpresa(db::Database& database, int empresa, const QDate& dia,
                         const QString& nome) {
    // Both checks come before the transaction, so a refused holiday leaves the table as it was.
    if (nome.trimmed().isEmpty())
        throw std::runtime_error(TextoFeriado::tr("Informe o nome do feriado!").toStdString());
    if (!dia.isValid())
        throw std::runtime_error(TextoFeriado::tr("Informe a data do feriado!").toStdString());
    db::Transaction transaction(database);
    // Deleting the day's row first lets one call both add and rename; without it, renaming would
    // insert a second row for the same day.
    removeFeriadoEmpresa(database, empresa, dia);
    db::Query query;
    prepara(query, database,
            QStringLiteral("INSERT INTO ORVEX_FIN.FERIADO_EMPRESA (CODIGO_EMPRESA, DATA, DESCRICAO)"
                           " VALUES (:EMPRESA, :DATA, :DESCRICAO)"));
    query.setParam(QStringLiteral("EMPRESA"), empresa);
    query.setParam(QStringLiteral("DATA"), dia);
    query.setParam(QStringLiteral("DESCRICAO"), nome.trimmed());
    query.execSQL();
    transaction.commit();
}

// A day with no row is no error: gravaFeriadoEmpresa calls this for new holidays too.
void removeFeriadoEmpresa(db::Database& database, int empresa, const QDate& dia) {
    db::Transaction transaction(database);
    db::Query query;
    prepara(query, database,
            QStringLiteral("DELETE FROM ORVEX_FIN.FERIADO_EMPRESA"
                           " WHERE CODIGO_EMPRESA = :EMPRESA AND DATA = :DATA"));
    query.setParam(QStringLiteral("EMPRESA"), empresa);
    query.setParam(QStringLiteral("DATA"), dia);
    query.execSQL();
    transaction.commit();
}

Calendario Calendario::daEmpresa(db::Database& database, int empresa, const QDate& inicio,
                                 const QDate& fim) {
    Calendario calendario;
    // National holidays are loaded for whole years, the company's just from inicio to fim. Outside
    // that span the calendar does not know the company's days, so callers must ask for all the
    // days they will test.
    for (int ano = inicio.year(); ano <= fim.year(); ++ano)
        calendario.adicionaNacionais(ano);
    // Added after the national ones, so the company's name wins on a shared date.
    for (const Feriado& f : feriadosEmpresa(database, empresa, inicio, fim))
        calendario.adiciona(f);
    return calendario;
}

void Calendario::adiciona(const Feriado& feriado) {
    m_feriados.insert(feriado.dia, feriado);
}

void Calendario::adicionaNacionais(int ano) {
    for (const Feriado& f : feriadosNacionais(ano))
        adiciona(f);
}

// Qt numbers the weekdays from 1 for Monday to 7 for Sunday.
bool Calendario::diaUtil(const QDate& dia) const {
    return dia.dayOfWeek() <= 5 && !m_feriados.contains(dia);
}

Feriado Calendario::feriado(const QDate& dia) const {
    return m_feriados.value(dia);
}

QList<QDate> Calendario::diasUteis(const QDate& inicio, const QDate& fim) const {
    QList<QDate> dias;
    // An invalid start, or one after the end, gives an empty list.
    for (QDate dia = inicio; dia.isValid() && dia <= fim; dia = dia.addDays(1))
        if (diaUtil(dia))
            dias.append(dia);
    return dias;
}

} // namespace overview
