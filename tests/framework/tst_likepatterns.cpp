/*
 * Runs each typed text through the word search and then through the filter builder, and compares
 * the ids that come back with one expected list. initTestCase fills the table once and numbers the
 * rows from 1 in the order of the names list, so the expected ids are positions in that list. Both
 * paths start from the same base statement and are told which backend is open, so a difference in
 * results points at the condition they build.
 */
#include "DatabaseFixture.h"

#include "db/Query.h"
#include "framework/lookup/FilterCriteria.h"
#include "framework/lookup/WordSearch.h"

#include <QSqlQuery>
#include <QTest>

using namespace framework;

// Typed search texts find the same rows on both backends, in the lookups'
// word search and in the filter builder: percent signs and underscores are
// wildcards, a backslash and any other character are themselves.
class TstLikePatterns : public QObject {
    Q_OBJECT

    DatabaseFixture m_db;

    bool sqlite() const { return m_db.connection->backend() == db::Backend::SQLite; }

    // Leaves the query past its last row. The lists are compared in order, so the statement must
    // return its rows by rising id.
    static QList<int> ids(db::Query& query) {
        QList<int> result;
        for (query.first(); !query.eof(); query.next())
            result.append(query.fieldByName(QStringLiteral("ID")).asInteger());
        return result;
    }

    static QStringList baseSql() {
        return lookupSql(QStringLiteral("select id \"ID\", nome \"NOME\" from texto"),
                         QStringLiteral("ID"));
    }

private Q_SLOTS:
    void initTestCase() {
        ORVEX_OPEN_TEST_DB(m_db);
        QSqlQuery q = m_db.query();
        QVERIFY_SQL(q, q.exec(QStringLiteral("create table texto (id integer, nome varchar(40))")));
        QVERIFY(q.prepare(QStringLiteral("insert into texto (id, nome) values (?, ?)")));
        // In C++ source a backslash is doubled: row 1 holds a, one backslash, a quote and b.
        const QStringList names{QStringLiteral("a\\'b"),   QStringLiteral("C:\\temp"),
                                QStringLiteral("a'b"),     QStringLiteral("50% a_b"),
                                QStringLiteral("50x axb"), QStringLiteral("ab!c")};
        for (int i = 0; i < names.size(); ++i) {
            q.addBindValue(i + 1);
            q.addBindValue(names.at(i));
            QVERIFY_SQL(q, q.exec());
        }
    }

    void cleanupTestCase() { m_db.close(); }

    void sameRowsOnBothBackends_data() {
        QTest::addColumn<int>("op"); // 0 starts, 1 ends, 2 contains
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("found");
        QTest::newRow("backslash alone") << 2 << "\\" << QList<int>{1, 2};
        QTest::newRow("backslash before a quote") << 2 << "a\\'b" << QList<int>{1};
        QTest::newRow("backslash before a letter") << 0 << "C:\\t" << QList<int>{2};
        QTest::newRow("ending with the text after a backslash") << 1 << "\\temp" << QList<int>{2};
        // The percent sign takes the "x" of "50x axb" and the underscore the "x" of "axb", so row
        // 5 is found beside row 4.
        QTest::newRow("percent and underscore are wildcards") << 0 << "50% a_b" << QList<int>{4, 5};
        QTest::newRow("the escape character is plain text") << 2 << "b!c" << QList<int>{6};
    }

    void sameRowsOnBothBackends() {
        QFETCH(int, op);
        QFETCH(QString, text);
        QFETCH(QList<int>, found);

        // The op number indexes this array and filterOps below, so both must keep the order
        // starts, ends, contains.
        const char* const searchOps[] = {"Iniciado", "Finalizado", "Contendo"};
        for (const SearchCase searchCase : {SearchCase::Identical, SearchCase::Upper}) {
            const SearchCondition condition = searchCondition(
                QStringLiteral("NOME"), QLatin1String(searchOps[op]), searchCase, text, sqlite());
            db::Query search;
            search.setSql(withSearchLine(baseSql(), condition.line));
            search.setParam(SearchParam, condition.value);
            ORVEX_TRY(search.open());
            QCOMPARE(ids(search), found);
        }

        const char* const filterOps[] = {"INICIADO", "FINALIZADO", "CONTENDO"};
        // The callback answers Text for whatever field it is asked about, so no table metadata is
        // needed here.
        const FilterSql filter = buildFilter(
            {{QStringLiteral("E"), QStringLiteral("NOME"), QLatin1String(filterOps[op]), text, {}}},
            [](const QString&) { return std::optional<ValueKind>(ValueKind::Text); }, sqlite());
        QCOMPARE(filter.status, FilterSql::Status::Ok);
        const FilterSplit split = splitForFilter(baseSql());
        db::Query filtered;
        // The condition has to stand between the select and its ordering, hence the split.
        filtered.setSql(split.head + filter.lines + split.ordering);
        for (const auto& [name, value] : filter.values)
            filtered.setParam(name, value);
        ORVEX_TRY(filtered.open());
        QCOMPARE(ids(filtered), found);
    }
};

QTEST_MAIN(TstLikePatterns)
#include "tst_likepatterns.moc"
