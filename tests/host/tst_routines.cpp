/*
 * Runs the host's free functions against a database created anew for each test. init() creates it,
 * binds a db::Database to it and adds company 7; cleanup() takes both down. Fixtures are written
 * with exec() on the host's own connection, while the functions under test and scalar() find the
 * bound database without being handed it. Both work on one session: a company set through exec()
 * is the one EmpresaAtual() returns.
 */
#include "TestHostDatabase.h"
#include "db/Query.h"
#include "host/Errors.h"
#include "host/U_Funcoes.h"

#include <QBuffer>
#include <QImage>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

class TstRoutines : public QObject {
    Q_OBJECT
private:
    // Owns the test's database; m_dataBase is bound to it and must go first. Some tests reset
    // m_dataBase early to see what a function does with no database bound.
    std::unique_ptr<TestHostDatabase> m_host;
    std::unique_ptr<db::Database> m_dataBase;

    // Values are bound in order to the ? placeholders. A failure prints the database's error with
    // the statement and returns false, so the caller must wrap the call in QVERIFY for the test to
    // stop.
    bool exec(const QString& sql, const QVariantList& values = {}) {
        QSqlQuery query(m_host->database());
        query.prepare(sql);
        for (const QVariant& value : values)
            query.addBindValue(value);
        if (query.exec())
            return true;
        qWarning("%s\n%s", qPrintable(query.lastError().text()), qPrintable(sql));
        return false;
    }
    // Gives the first field of the first row, or an invalid QVariant when there is no row, which
    // toInt() would turn into 0. It needs m_dataBase, as the query is given no database of its
    // own.
    QVariant scalar(const QString& sql) {
        db::Query query;
        query.setSql(sql);
        query.open();
        return query.isEmpty() ? QVariant() : query.field(0).value();
    }

private Q_SLOTS:
    void init() {
        m_host = std::make_unique<TestHostDatabase>();
        ORVEX_CREATE_HOST_DB(*m_host);
        m_dataBase = m_host->bindDataBase();
        // The name mixes cases and has an accent, so the upper-case test has something to change
        // and the lookups that return it unchanged can be told apart.
        QVERIFY(exec(QStringLiteral("insert into orvex_fis.empresa (codigo_empresa, razao_social) "
                                    "values (7, 'Acme Comércio ltda')")));
    }
    void cleanup() {
        // The bound database is released before the host whose connection it uses.
        m_dataBase.reset();
        m_host.reset();
    }

    void nomeEmpresaForAllCompaniesNeedsNoDatabase() {
        m_dataBase.reset(); // no Data_Base at all: any query would throw
        QCOMPARE(host::NomeEmpresa(0), QStringLiteral("<Todas>"));
        QCOMPARE(host::NomeEmpresa(-3.5), QStringLiteral("<Todas>"));
    }

    void nomeEmpresaInUpperCase() {
        QCOMPARE(host::NomeEmpresa(7), QStringLiteral("ACME COMÉRCIO LTDA"));
        // A company that does not exist gives an empty name, not an error.
        QCOMPARE(host::NomeEmpresa(99), QString());
    }

    void sessionCompanyAndServerClock() {
        // Sets the company on the session itself, which is where EmpresaAtual() must find it.
        QVERIFY(exec(QStringLiteral("select set_empresa(7) from dual")));
        QCOMPARE(host::EmpresaAtual(), 7);
        QVERIFY(!host::UsuarioAtual().isEmpty());
        const QDateTime server = host::DataServidor();
        // The two clocks need not agree exactly: less than two minutes either way is accepted.
        QVERIFY2(qAbs(server.secsTo(QDateTime::currentDateTime())) < 120,
                 qPrintable(server.toString(Qt::ISODate)));
    }

    void proximoSequencialTrimsTheName() {
        // Spaces around the name and its case must not matter: the second call, in lower case and
        // without spaces, draws the next number of the same sequence, hence first + 1.
        const double first =
            host::ProximoSequencial(QStringLiteral("  ORVEX_FIN.SQ_EXTRATO_BANCARIO "));
        QCOMPARE(host::ProximoSequencial(QStringLiteral("orvex_fin.sq_extrato_bancario")),
                 first + 1);
    }

    void proximoSequencialUnknownName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        // The message quotes the name with its outer spaces removed.
        QTest::newRow("misspelt") << " ORVEX_FIN.SQ_EXTRATO_BANCARI  "
                                  << "Sequence ORVEX_FIN.SQ_EXTRATO_BANCARI não existe!";
        QTest::newRow("statement in the name")
            << "x'); delete from orvex_fis.empresa; --"
            << "Sequence x'); delete from orvex_fis.empresa; -- não existe!";
    }
    void proximoSequencialUnknownName() {
        QFETCH(QString, name);
        QFETCH(QString, message);
        try {
            host::ProximoSequencial(name);
            QFAIL("no error");
        } catch (const host::Error& e) {
            QCOMPARE(e.message(), message);
        }
        // Company 7 is still there, so the text given as a name was not run as a statement, and
        // the session still answers after the error.
        QCOMPARE(host::NomeEmpresa(7), QStringLiteral("ACME COMÉRCIO LTDA"));
    }

    void clausulaInKeepsEachValueInItsColumn_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("column");
        QTest::newRow("int") << QVariant(42) << "numero";
        QTest::newRow("double") << QVariant(1234.56) << "numero";
        // 200 is above 127, so a byte taken as signed would come back as -56.
        QTest::newRow("byte") << QVariant::fromValue<uchar>(200) << "numero";
        QTest::newRow("date") << QVariant(QDate(2026, 2, 28)) << "data";
        QTest::newRow("date-time")
            << QVariant(QDateTime(QDate(2026, 2, 28), QTime(13, 45, 10))) << "data";
        QTest::newRow("text") << QVariant(QStringLiteral("João d'Ávila")) << "caracter";
    }
    void clausulaInKeepsEachValueInItsColumn() {
        QFETCH(QVariant, value);
        QFETCH(QString, column);
        host::InsereClausulaIn(3, value);
        // A second list under another key: reading or deleting key 3 must leave it alone, which
        // the last count checks.
        host::InsereClausulaIn(4, QStringLiteral("outra lista"));
        db::Query query;
        query.setSql(QStringLiteral("select numero, data, caracter from orvex.clausula_in "
                                    "where chave = 3"));
        query.open();
        QCOMPARE(query.recordCount(), 1);
        for (const QString& name :
             {QStringLiteral("numero"), QStringLiteral("data"), QStringLiteral("caracter")}) {
            db::Field& field = query.fieldByName(name);
            // Exactly one column carries the value and the other two stay null. The date row, for
            // instance, fills data and leaves numero and caracter empty.
            if (name != column) {
                QVERIFY2(field.isNull(), qPrintable(name));
            } else if (name == QLatin1String("numero")) {
                QCOMPARE(field.asFloat(), value.toDouble());
            } else if (name == QLatin1String("data")) {
                // A plain date converts to midnight of that day, while the date-time row must keep
                // its 13:45:10.
                QCOMPARE(field.asDateTime(), value.toDateTime());
            } else {
                QCOMPARE(field.asString(), value.toString());
            }
        }
        host::ExcluiClausulaIn(3);
        QCOMPARE(scalar(QStringLiteral("select count(*) from orvex.clausula_in where chave = 3"))
                     .toInt(),
                 0);
        QCOMPARE(scalar(QStringLiteral("select count(*) from orvex.clausula_in where chave = 4"))
                     .toInt(),
                 1);
    }

    void clausulaInRefusesOtherTypes_data() {
        QTest::addColumn<QVariant>("value");
        QTest::newRow("bool") << QVariant(true);
        QTest::newRow("empty") << QVariant();
        // The type alone is not enough: a double is accepted, a null double is not.
        QTest::newRow("null number") << QVariant(QMetaType::fromType<double>());
        // A small value does not help: 5 as a 64-bit integer is refused although an int is taken.
        QTest::newRow("64-bit integer") << QVariant(qint64(5));
        QTest::newRow("bytes") << QVariant(QByteArray("abc"));
    }
    void clausulaInRefusesOtherTypes() {
        QFETCH(QVariant, value);
        try {
            host::InsereClausulaIn(3, value);
            QFAIL("no error");
        } catch (const host::Error& e) {
            QCOMPARE(e.message(), QStringLiteral("Tipo de dado inválido!"));
        }
        // A refused value must leave no row behind, under key 3 or any other.
        QCOMPARE(scalar(QStringLiteral("select count(*) from orvex.clausula_in")).toInt(), 0);
    }

    void buscaValorBindsTheKey() {
        const QString table = QStringLiteral("ORVEX_FIS.EMPRESA");
        const QString name = QStringLiteral("RAZAO_SOCIAL");
        const QString key = QStringLiteral("CODIGO_EMPRESA");
        // An empty condition leaves the key as the only filter. The key may be a double or an int;
        // both find company 7.
        QCOMPARE(host::BuscaValor(table, name, key, {}, 7.0).toString(),
                 QStringLiteral("Acme Comércio ltda"));
        QCOMPARE(host::BuscaValor(table, name, key, QStringLiteral("RAZAO_SOCIAL like 'Acme%'"), 7)
                     .toString(),
                 QStringLiteral("Acme Comércio ltda"));
        // The extra condition is combined with the key: company 7 exists, yet a false condition
        // gives null, just as the unknown key 8 does.
        QVERIFY(host::BuscaValor(table, name, key, QStringLiteral("1 = 0"), 7).isNull());
        QVERIFY(host::BuscaValor(table, name, key, {}, 8).isNull());

        // The key can be a date too: the row stored under chave 5 is found again by its data.
        host::InsereClausulaIn(5, QDate(2026, 1, 31));
        QCOMPARE(host::BuscaValor(QStringLiteral("orvex.clausula_in"), QStringLiteral("chave"),
                                  QStringLiteral("data"), {}, QDate(2026, 1, 31))
                     .toInt(),
                 5);
    }

    void valorConfiguracao() {
        // With no configuration row yet the answer is null. The name is matched whatever its case,
        // as the upper-case lookup below shows.
        QVERIFY(host::ValorConfiguracao(QStringLiteral("plano_contas_unificado")).isNull());
        QVERIFY(exec(QStringLiteral("insert into orvex.config_orvex "
                                    "(data_inicio_conciliacao, plano_contas_unificado) "
                                    "values (null, 1)")));
        QCOMPARE(host::ValorConfiguracao(QStringLiteral("PLANO_CONTAS_UNIFICADO")).toInt(), 1);
    }

    void logotipoOfTheCurrentCompany() {
        QVERIFY(exec(QStringLiteral("select set_empresa(7) from dual")));
        // Company 7 exists but has no logo stored, which gives a null image.
        QVERIFY(host::LogotipoEmpresa().isNull());
        // The sides differ, so the size read back identifies this image and would show swapped
        // dimensions.
        QImage logo(12, 8, QImage::Format_RGB32);
        logo.fill(Qt::darkBlue);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        logo.save(&buffer, "BMP");
        QVERIFY(exec(QStringLiteral("update orvex_fis.empresa set logotipo = ? "
                                    "where codigo_empresa = 7"),
                     {bytes}));
        QCOMPARE(host::LogotipoEmpresa().size(), QSize(12, 8));
        // Company 8 has no row at all; the session accepts it and the logo is null again.
        QVERIFY(exec(QStringLiteral("select set_empresa(8) from dual")));
        QVERIFY(host::LogotipoEmpresa().isNull());
        m_dataBase.reset();
        QVERIFY(host::LogotipoEmpresa().isNull()); // failures give none
    }

    void substituiTexto_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("oldPart");
        QTest::addColumn<QString>("newPart");
        QTest::addColumn<QString>("result");
        QTest::newRow("each") << "aXbXc"
                              << "X"
                              << "YY"
                              << "aYYbYYc";
        // Inserted text is not searched again: each X becomes XX once, where a repeated search
        // would keep finding new ones.
        QTest::newRow("one pass") << "aXbXc"
                                  << "X"
                                  << "XX"
                                  << "aXXbXXc";
        // The search minds the case: only the small x is replaced.
        QTest::newRow("case") << "aXbxc"
                              << "x"
                              << "-"
                              << "aXb-c";
        // Nothing to look for leaves the text alone, whereas QString::replace() would insert the
        // new part around every character.
        QTest::newRow("empty old part") << "abc"
                                        << ""
                                        << "-"
                                        << "abc";
        QTest::newRow("to nothing") << "a/*FILTRO*/b"
                                    << "/*FILTRO*/"
                                    << ""
                                    << "ab";
    }
    void substituiTexto() {
        QFETCH(QString, text);
        QFETCH(QString, oldPart);
        QFETCH(QString, newPart);
        QFETCH(QString, result);
        QCOMPARE(host::SubstituiTexto(text, oldPart, newPart), result);
    }

    void substituiNoSqlKeepsTheLines() {
        db::Query query;
        query.setSql(QStringList{QStringLiteral("select * from t"), QStringLiteral("where 1=1"),
                                 QStringLiteral("/*FILTRO*/"), QStringLiteral("order by 1")});
        // The replacement works within the list of lines: four go in and four come out, with only
        // the third changed. The query is never opened, so table t need not exist.
        host::SubstituiNoSQL(query, QStringLiteral("/*FILTRO*/"),
                             QStringLiteral("and codigo = :codigo"));
        QCOMPARE(
            query.sql(),
            (QStringList{QStringLiteral("select * from t"), QStringLiteral("where 1=1"),
                         QStringLiteral("and codigo = :codigo"), QStringLiteral("order by 1")}));
        query.setParam(QStringLiteral("codigo"), 1); // the new parameter is known
    }
};

QTEST_MAIN(TstRoutines)
#include "tst_routines.moc"
