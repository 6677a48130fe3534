// The holidays and business days the overview counts missing statements
// by: Brazil's national ones computed, the company's own kept in its table.
#include "TestHostDatabase.h"

#include "db/Database.h"
#include "overview/core/Feriados.h"

#include <QTest>

#include <memory>

using overview::Calendario;
using overview::Feriado;

// Only companyHolidays touches a database; the other tests call the date computations directly and
// need no set-up.
class TstFeriados : public QObject {
    Q_OBJECT

    static QString nomeEm(const QList<Feriado>& feriados, const QDate& dia) {
        // Gives the name of the first holiday on that day, or an empty text when there is none,
        // which is how the data rows mark a business day.
        for (const Feriado& f : feriados)
            if (f.dia == dia)
                return f.nome;
        return {};
    }

private Q_SLOTS:
    void easterSunday_data() {
        QTest::addColumn<int>("ano");
        QTest::addColumn<QDate>("domingo");
        QTest::newRow("2000") << 2000 << QDate(2000, 4, 23);
        QTest::newRow("2019, the latest April of the decade") << 2019 << QDate(2019, 4, 21);
        QTest::newRow("2025") << 2025 << QDate(2025, 4, 20);
        QTest::newRow("2026") << 2026 << QDate(2026, 4, 5);
        // 25 April is the latest date Easter can fall on, so this row and the next hold both ends
        // of its range.
        QTest::newRow("2038, late") << 2038 << QDate(2038, 4, 25);
        QTest::newRow("2285, the earliest possible") << 2285 << QDate(2285, 3, 22);
    }

    void easterSunday() {
        QFETCH(int, ano);
        QFETCH(QDate, domingo);
        QCOMPARE(overview::pascoa(ano), domingo);
        // Qt counts the days of the week from Monday as 1 to Sunday as 7.
        QCOMPARE(overview::pascoa(ano).dayOfWeek(), 7);
    }

    // The movable days follow from Easter. In 2025 it is 20 April: Carnival falls 48 and 47 days
    // before (3 and 4 March), Good Friday 2 days before (18 April) and Corpus Christi 60 days
    // after (19 June).
    void nationalHolidays_data() {
        QTest::addColumn<QDate>("dia");
        QTest::addColumn<QString>("nome"); // empty: a business day
        QTest::newRow("Carnival Monday 2025") << QDate(2025, 3, 3) << "Carnaval (segunda-feira)";
        QTest::newRow("Carnival Tuesday 2025") << QDate(2025, 3, 4) << "Carnaval (terça-feira)";
        QTest::newRow("Ash Wednesday 2025 is worked") << QDate(2025, 3, 5) << "";
        QTest::newRow("Good Friday 2025") << QDate(2025, 4, 18) << "Sexta-feira Santa";
        QTest::newRow("Corpus Christi 2025") << QDate(2025, 6, 19) << "Corpus Christi";
        QTest::newRow("Carnival Monday 2026") << QDate(2026, 2, 16) << "Carnaval (segunda-feira)";
        QTest::newRow("Carnival Tuesday 2026") << QDate(2026, 2, 17) << "Carnaval (terça-feira)";
        QTest::newRow("Good Friday 2026") << QDate(2026, 4, 3) << "Sexta-feira Santa";
        QTest::newRow("Corpus Christi 2026") << QDate(2026, 6, 4) << "Corpus Christi";
        QTest::newRow("Tiradentes") << QDate(2026, 4, 21) << "Tiradentes";
        QTest::newRow("New Year") << QDate(2026, 1, 1) << "Confraternização Universal";
        QTest::newRow("Christmas") << QDate(2025, 12, 25) << "Natal";
        QTest::newRow("Black Consciousness, national since 2024")
            << QDate(2024, 11, 20) << "Consciência Negra";
        // Together with the row above this holds the change of year: the same 20 November is a
        // holiday in 2024 and a plain Monday in 2023.
        QTest::newRow("Black Consciousness 2023, not yet national") << QDate(2023, 11, 20) << "";
    }

    void nationalHolidays() {
        QFETCH(QDate, dia);
        QFETCH(QString, nome);
        QCOMPARE(nomeEm(overview::feriadosNacionais(dia.year()), dia), nome);
        Calendario calendario;
        calendario.adicionaNacionais(dia.year());
        // A business day has no holiday name and lies between Monday (1) and Friday (5), so both
        // the list and the calendar are checked from the same row.
        QCOMPARE(calendario.diaUtil(dia), nome.isEmpty() && dia.dayOfWeek() <= 5);
    }

    // Each year's list is in date order and names each day once.
    void holidaysInDateOrder() {
        // Fixed and movable days change places between years, so the list cannot be built in one
        // constant order: Good Friday comes before Tiradentes (21 April) in 2025, on the 18th, but
        // after it in 2038, on the 23rd.
        for (int ano : {2025, 2026, 2038}) {
            const QList<Feriado> feriados = overview::feriadosNacionais(ano);
            QCOMPARE(feriados.size(), ano >= 2024 ? 13 : 12);
            // The strict comparison proves both things at once, since a day listed twice would not
            // be less than itself.
            for (int i = 1; i < feriados.size(); ++i)
                QVERIFY(feriados.at(i - 1).dia < feriados.at(i).dia);
        }
    }

    // Carnival week of 2026: Monday and Tuesday off, the weekend too.
    void businessDaysSkipWeekendsAndHolidays() {
        Calendario calendario;
        calendario.adicionaNacionais(2026);
        // 13 February is a Friday. The 14th and 15th are the weekend, the 16th and 17th Carnival,
        // so the 18th is the next day counted. Both ends of the range are included.
        QCOMPARE(calendario.diasUteis(QDate(2026, 2, 13), QDate(2026, 2, 19)),
                 (QList<QDate>{QDate(2026, 2, 13), QDate(2026, 2, 18), QDate(2026, 2, 19)}));
        // A range whose end comes before its start gives an empty list, not an error.
        QVERIFY(calendario.diasUteis(QDate(2026, 2, 19), QDate(2026, 2, 18)).isEmpty());
        // Across a year's end, once both years are known.
        Calendario virada;
        virada.adicionaNacionais(2025);
        // The calendar is filled year by year; 1 January 2026 is skipped below because 2026 was
        // added as well.
        virada.adicionaNacionais(2026);
        QCOMPARE(virada.diasUteis(QDate(2025, 12, 31), QDate(2026, 1, 2)),
                 (QList<QDate>{QDate(2025, 12, 31), QDate(2026, 1, 2)}));
    }

    // The company's own holidays, on both backends: kept, renamed, removed,
    // and counted by the calendar; a holiday without a name is refused.
    void companyHolidays() {
        TestHostDatabase host(TestHostDatabase::Content::Schema);
        ORVEX_CREATE_HOST_DB(host);
        std::unique_ptr<db::Database> database = host.bindDataBase();
        const QDate aniversario(2026, 3, 10);
        // The spaces around the name are dropped on saving, as the comparison below shows.
        overview::gravaFeriadoEmpresa(*database, 1, aniversario, QStringLiteral(" Aniversário "));
        // A second company's holiday on the next day, to show that neither the list nor the
        // calendar of company 1 picks it up.
        overview::gravaFeriadoEmpresa(*database, 2, QDate(2026, 3, 11), QStringLiteral("Outra"));
        const QDate inicio(2026, 1, 1), fim(2026, 12, 31);
        QList<Feriado> daEmpresa = overview::feriadosEmpresa(*database, 1, inicio, fim);
        QCOMPARE(daEmpresa.size(), 1);
        QCOMPARE(daEmpresa.first().dia, aniversario);
        QCOMPARE(daEmpresa.first().nome, QStringLiteral("Aniversário"));
        QVERIFY(daEmpresa.first().daEmpresa);

        // Saving again for the same company and day replaces the name: the list still has one
        // entry.
        overview::gravaFeriadoEmpresa(*database, 1, aniversario, QStringLiteral("Fundação"));
        daEmpresa = overview::feriadosEmpresa(*database, 1, inicio, fim);
        QCOMPARE(daEmpresa.size(), 1);
        QCOMPARE(daEmpresa.first().nome, QStringLiteral("Fundação"));

        const Calendario calendario = Calendario::daEmpresa(*database, 1, inicio, fim);
        QVERIFY(!calendario.diaUtil(aniversario));
        QVERIFY(calendario.diaUtil(QDate(2026, 3, 11))); // the other company's
        QVERIFY(!calendario.diaUtil(QDate(2026, 4, 3))); // national ones too

        // A name of spaces only counts as empty. The refusal must come before anything is stored:
        // 5 May lies inside the range read below, so a stray row would raise the count to 2.
        bool recusado = false;
        try {
            overview::gravaFeriadoEmpresa(*database, 1, QDate(2026, 5, 5), QStringLiteral("  "));
        } catch (const std::runtime_error& error) {
            recusado =
                QString::fromUtf8(error.what()) == QStringLiteral("Informe o nome do feriado!");
        }
        QVERIFY(recusado);
        QCOMPARE(overview::feriadosEmpresa(*database, 1, inicio, fim).size(), 1);

        // The holiday is removed by company and day; the name is not needed.
        overview::removeFeriadoEmpresa(*database, 1, aniversario);
        QVERIFY(overview::feriadosEmpresa(*database, 1, inicio, fim).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstFeriados)
#include "tst_feriados.moc"
