/*
 * Runs db::Query against a real database, SQLite or PostgreSQL, and checks parameters, value
 * types, cursor moves, errors and fetching in packets. The connection in m_db is opened once and
 * shared by the tests, while init builds table t with three known rows before a test and cleanup
 * drops it afterwards. The expected values are worked out from those three rows, so a change to
 * the rows in init reaches many tests. Setup goes through plain QSqlQuery, which keeps it
 * independent of the class being tested.
 */
#include "DatabaseFixture.h"

#include "db/Query.h"

#include <QSqlQuery>

#include <map>

// Qt Test calls the private slots by name. initTestCase and cleanupTestCase frame the whole run,
// init and cleanup frame a single test, and a slot ending in _data supplies the rows for the test
// it is named after.
class TestQuery : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void parameters_data();
    void parameters();
    void parametersKeepValuesAcrossTextChanges();
    void typesAndNulls();
    void expressionColumns();
    void everyRowReadsAlike();
    void failureOnALaterRowFailsTheOpen();
    void datesRoundTrip();
    void cursor();
    void emptyResult();
    void locate();
    void errorsCarryDriverText();
    void textWithNulIsRefusedBeforeTheDatabase();
    void fieldSettingsSurviveReopen();
    void packetsFollowTheCursor_data();
    void packetsFollowTheCursor();

private:
    // Takes a non-const query because it moves the cursor. The walk starts at the first row
    // wherever the cursor stood, and it ends on the last row with eof set.
    QStringList names(db::Query& query);

    // A statement that cannot be written once for both backends.
    QString pick(const QString& sqlite, const QString& postgres) const {
        return m_db.connection->backend() == db::Backend::SQLite ? sqlite : postgres;
    }

    // Lives as long as the test object, so whatever a test leaves behind on the connection, such
    // as an open transaction, is there for the next one.
    DatabaseFixture m_db;
};

void TestQuery::initTestCase() {
    ORVEX_OPEN_TEST_DB(m_db);
}

void TestQuery::cleanupTestCase() {
    m_db.close();
}

void TestQuery::init() {
    QSqlQuery q(m_db.connection->database());
    // The two backends name their binary type differently. The chosen word fills %1 in the create
    // statement below.
    const QString blob = pick(QStringLiteral("blob"), QStringLiteral("bytea"));
    QVERIFY_SQL(q,
                q.exec(QStringLiteral("create table t (id integer primary key, nome varchar(20), "
                                      "valor numeric(15,2), dia date, momento timestamp, "
                                      "dado %1)")
                           .arg(blob)));
    // Column dado is left out, so it is null in the three rows. Row 2 brings a negative number and
    // a midnight timestamp, row 3 a quote inside the text and null dates.
    QVERIFY_SQL(q, q.exec(QStringLiteral("insert into t (id, nome, valor, dia, momento) values "
                                         "(1, 'um', 10, '2024-01-31', '2024-01-31 13:45:10'), "
                                         "(2, 'dois', -2.5, '2024-02-01', '2024-02-01 00:00:00'), "
                                         "(3, 'it''s', 1234.56, null, null)")));
}

// Qt Test also calls this after a failed test, so the create table in the next init does not meet
// a leftover t.
void TestQuery::cleanup() {
    QSqlQuery q(m_db.connection->database());
    QVERIFY_SQL(q, q.exec(QStringLiteral("drop table t")));
}

QStringList TestQuery::names(db::Query& query) {
    QStringList result;
    // next() on the last row sets eof without leaving that row, which is what ends the loop. An
    // empty result has eof set from the start and gives an empty list.
    for (query.first(); !query.eof(); query.next())
        result << query.fieldByName(QStringLiteral("nome")).asString();
    return result;
}

// The statements have a single real parameter, id, which the test sets to 1. Whatever else looks
// like a parameter sits in quoted text or comments and must not be counted.
void TestQuery::parameters_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QStringList>("expected");
    // With id = 1 the conditions are id = 1 or id = 2, hence two names from one parameter spelled
    // two ways.
    QTest::newRow("repeated name, any case")
        << "select nome from t where id = :ID or id = :id + 1 order by id"
        << QStringList{"um", "dois"};
    QTest::newRow("quoted text") << "select nome from t where nome not in (':id', '?') and id = :id"
                                 << QStringList{"um"};
    // The quote doubled inside 'it''s' must not throw off the search for parameters: the :id after
    // it still has to be found.
    QTest::newRow("doubled quote")
        << "select nome from t where nome = 'it''s' or id = :id order by id"
        << QStringList{"um", "it's"};
    // Neither :x, :y nor the question marks are parameters. The line comment has to end at its
    // line break, or the order by would be lost with it.
    QTest::newRow("comments with markers") << "select nome from t /* :x ? */\n/* Clausula WHERE "
                                              "*/\nwhere id = :id -- :y ?\norder by id"
                                           << QStringList{"um"};
    QTest::newRow("cast") << "select nome from t where id = cast(:id as integer)"
                          << QStringList{"um"};
}

void TestQuery::parameters() {
    QFETCH(QString, sql);
    QFETCH(QStringList, expected);
    db::Query query;
    query.setSql(sql);
    // A size of 1 shows both that repeated spellings share one parameter and that markers in text
    // and comments are skipped.
    QCOMPARE(query.params().size(), 1);
    // Written "Id", a spelling that none of the statements uses, so the name has to match without
    // regard to case.
    query.setParam(QStringLiteral("Id"), 1);
    ORVEX_TRY(query.open());
    QCOMPARE(names(query), expected);
}

void TestQuery::parametersKeepValuesAcrossTextChanges() {
    db::Query query;
    // The third line is a comment that holds the place for a filter. Setting the list already
    // yields the parameter id, which can take its value before the filter exists.
    query.setSql(QStringList{"select nome from t", "where id >= :id", "/*FILTRO*/"});
    query.setParam(QStringLiteral("id"), 2);
    // A filter put in at the marker keeps the value of the parameter already set.
    QStringList lines = query.sql();
    // Replaces the marker line by its index. With id kept at 2 and nome set to 'dois' further
    // down, rows 2 and 3 pass the first condition and only row 3 passes both.
    lines[2] = QStringLiteral("and nome <> :nome order by id");
    query.setSql(lines);
    QCOMPARE(query.params().size(), 2);
    // A parameter that was never given a value stops the open, unlike one set to null, which
    // counts as given.
    QVERIFY_THROWS_EXCEPTION(db::DatabaseError, query.open()); // :nome never given
    query.setParam(QStringLiteral("NOME"), QStringLiteral("dois"));
    ORVEX_TRY(query.open());
    QCOMPARE(names(query), QStringList{"it's"});

    // A null parameter is a value: it matches nothing with "=".
    query.setParam(QStringLiteral("nome"), QVariant());
    // Closing keeps the parameters, so the second open still has id = 2 along with the null nome.
    // In SQL a "<>" against null is unknown too, so no row passes.
    query.close();
    ORVEX_TRY(query.open());
    QCOMPARE(query.recordCount(), 0);
}

void TestQuery::typesAndNulls() {
    db::Query insert;
    insert.setSql(
        QStringLiteral("insert into t values (:id, :nome, :valor, :dia, :momento, :dado)"));
    // Explicit nulls are needed here because a parameter without a value makes the statement fail.
    // They stay set for both inserts below, where just id and dado change.
    for (const char* name : {"nome", "valor", "dia", "momento", "dado"})
        insert.setParam(QString::fromLatin1(name), QVariant());
    insert.setParam(QStringLiteral("id"), 9);
    ORVEX_TRY(insert.execSQL());
    insert.setParam(QStringLiteral("id"), 10);
    // The length is passed because the data begins with a zero byte, at which a length taken from
    // the C string would stop.
    insert.setParam(QStringLiteral("dado"), QByteArray("\x00\x01\xff", 3));
    ORVEX_TRY(insert.execSQL());

    db::Query query;
    // The order by gives rows 1, 9 and 10: the values from init, then the row of nulls, then the
    // row that holds just the blob. The next() calls below depend on this order.
    query.setSql(
        QStringLiteral("select id, nome, valor, dia, momento, dado from t where id in (1, 9, 10) "
                       "order by id"));
    ORVEX_TRY(query.open());
    // Listed in the order of the select, since the loop compares by column index.
    const QList<db::FieldType> types{db::FieldType::Integer,  db::FieldType::String,
                                     db::FieldType::Float,    db::FieldType::Date,
                                     db::FieldType::DateTime, db::FieldType::Blob};
    for (int i = 0; i < types.size(); ++i)
        QCOMPARE(query.field(i).dataType(), types[i]);

    // Values come back in one type per kind, whatever the backend.
    QCOMPARE(query.field(0).value(), QVariant(qint64(1)));
    // A numeric(15,2) column arrives as a double and the integer key as a 64-bit integer. Code
    // that compares field values can rely on these kinds on both backends.
    QCOMPARE(query.field(2).value(), QVariant(10.0));
    QCOMPARE(query.field(3).value(), QVariant(QDate(2024, 1, 31)));
    QCOMPARE(query.field(4).value(), QVariant(QDateTime(QDate(2024, 1, 31), QTime(13, 45, 10))));
    QVERIFY(query.field(5).isNull());

    query.next();
    // Starts at 1 because id, the primary key, is the one column with a value in row 9.
    for (int i = 1; i < query.fieldCount(); ++i) {
        const db::Field& field = query.field(i);
        QVERIFY2(field.isNull(), qPrintable(field.fieldName()));
        // Reading a null through the typed accessors does not throw. It gives the empty value of
        // the type: an empty text, zero, or an invalid date. Callers that must tell null from zero
        // have to ask isNull().
        QCOMPARE(field.asString(), QString());
        QCOMPARE(field.asFloat(), 0.0);
        QCOMPARE(field.asInteger(), 0);
        QVERIFY(!field.asDateTime().isValid());
    }
    query.next();
    QCOMPARE(query.field(5).value().toByteArray(), QByteArray("\x00\x01\xff", 3));
}

void TestQuery::expressionColumns() {
    db::Query query;
    // SQLite reports no declared type for the result of an expression, so the types checked below
    // cannot come from the column declarations alone. The nulls in row 3 are ignored by max, which
    // leaves the dates of row 2.
    query.setSql(QStringLiteral("select max(dia) as dia, max(momento) as momento, count(*) as n, "
                                "sum(valor) as total, max(nome) as nome from t"));
    ORVEX_TRY(query.open());
    QCOMPARE(query.fieldByName(QStringLiteral("dia")).value(), QVariant(QDate(2024, 2, 1)));
    QCOMPARE(query.fieldByName(QStringLiteral("momento")).asDateTime(),
             QDateTime(QDate(2024, 2, 1), QTime(0, 0)));
    QCOMPARE(query.fieldByName(QStringLiteral("n")).asInteger(), 3);
    // The sum is 10 - 2.5 + 1234.56 = 1242.06. QCOMPARE compares doubles with a tolerance, so
    // binary rounding does not matter.
    QCOMPARE(query.fieldByName(QStringLiteral("total")).asFloat(), 1242.06);
    QCOMPARE(query.fieldByName(QStringLiteral("nome")).dataType(), db::FieldType::String);
}

// The first row and the rows after it come the same way: each id reads
// the same whether it comes first or last.
void TestQuery::everyRowReadsAlike() {
    QSqlQuery q(m_db.connection->database());
    // Adds letters outside ASCII, a small fraction and the last second of a year, so differences
    // in decoding between rows would show.
    QVERIFY_SQL(q, q.exec(QStringLiteral("insert into t values (4, 'ação €', 0.01, '2024-12-31', "
                                         "'2024-12-31 23:59:59', null)")));
    // Returns the values keyed by id, which makes the two sort orders comparable. An exception
    // from open() passes out of the lambda to the ORVEX_TRY around the call.
    const auto rows = [](const QString& order) {
        db::Query query;
        query.setSql(QStringLiteral("select id, nome, valor, dia, momento, dado, id * 2 as dobro, "
                                    "valor / 2 as metade from t order by id ") +
                     order);
        query.open();
        std::map<qint64, QVariantList> byId;
        for (query.first(); !query.eof(); query.next()) {
            QVariantList values;
            for (int i = 0; i < query.fieldCount(); ++i)
                values << query.field(i).value();
            byId[query.field(0).value().toLongLong()] = values;
        }
        return byId;
    };
    std::map<qint64, QVariantList> ascending, descending;
    ORVEX_TRY(ascending = rows(QStringLiteral("asc")));
    ORVEX_TRY(descending = rows(QStringLiteral("desc")));
    QCOMPARE(ascending.size(), size_t(4));
    // Row 1 is read first in one run and last in the other, and row 4 the reverse. Indexing the
    // map with an id it lacks would add an empty list, which fails the comparison.
    for (const auto& [id, values] : ascending)
        QCOMPARE(descending[id], values);
    QCOMPARE(ascending[4][1], QVariant(QStringLiteral("ação €")));
    // Index 7 is metade, the last column of the select: 0.01 / 2 = 0.005.
    QCOMPARE(ascending[4][7].toDouble(), 0.005);
}

// An error raised while the later rows are read is no short result.
void TestQuery::failureOnALaterRowFailsTheOpen() {
    db::Query query;
    // Both statements are fine for ids 1 and 2 and fail at id 3. SQLite overflows on abs of the
    // smallest 64-bit integer, which has no positive counterpart, and PostgreSQL divides by 3 - 3
    // = 0.
    query.setSql(pick(
        QStringLiteral("select id, case when id = 3 then abs(-9223372036854775808) else id end "
                       "from t order by id"),
        QStringLiteral("select id, 1 / (id - 3) from t order by id")));
    // The error has to come out of open() itself, and the two good rows must not stay behind as if
    // they were the whole result.
    QVERIFY_THROWS_EXCEPTION(db::DatabaseError, query.open());
    QVERIFY(!query.isActive());
    QCOMPARE(query.recordCount(), 0);
}

void TestQuery::datesRoundTrip() {
    const QDate day(2023, 12, 31);
    const QDateTime moment(QDate(2023, 12, 31), QTime(23, 59, 59));
    db::Query insert;
    // nome, valor and dado are not named and so stay null. The parameters take QDate and QDateTime
    // values, not formatted text.
    insert.setSql(QStringLiteral("insert into t (id, dia, momento) values (:id, :dia, :momento)"));
    insert.setParam(QStringLiteral("id"), 7);
    insert.setParam(QStringLiteral("dia"), day);
    insert.setParam(QStringLiteral("momento"), moment);
    ORVEX_TRY(insert.execSQL());

    // Bound dates compare as dates on the server, in ranges too.
    db::Query query;
    query.setSql(QStringLiteral("select id, dia, momento from t where dia = :dia and momento "
                                "between :inicio and :fim"));
    query.setParam(QStringLiteral("dia"), day);
    query.setParam(QStringLiteral("inicio"), QDateTime(day, QTime(0, 0)));
    // between includes its ends, so a row whose momento equals the upper bound is still found.
    query.setParam(QStringLiteral("fim"), moment);
    ORVEX_TRY(query.open());
    QCOMPARE(query.recordCount(), 1);
    QCOMPARE(query.fieldByName(QStringLiteral("dia")).asDate(), day);
    QCOMPARE(query.fieldByName(QStringLiteral("momento")).asDateTime(), moment);
    // asString writes day, month, year and then the time with seconds. This is the text form of a
    // field without a display format.
    QCOMPARE(query.fieldByName(QStringLiteral("momento")).asString(),
             QStringLiteral("31/12/2023 23:59:59"));

    // The upper bound becomes 23:59:58, one second before the stored moment, so the row drops out.
    // refresh() runs the statement again with the new value and needs no close first.
    query.setParam(QStringLiteral("fim"), moment.addSecs(-1));
    query.refresh();
    QCOMPARE(query.recordCount(), 0);
}

void TestQuery::cursor() {
    db::Query query;
    query.setSql(QStringLiteral("select id, nome from t order by id"));
    int scrolls = 0;
    // Counts the moves that reach a row, including the arrival on the first row at open.
    query.afterScroll = [&](db::Query&) { ++scrolls; };
    ORVEX_TRY(query.open());
    QCOMPARE(scrolls, 1);
    QCOMPARE(query.recordCount(), 3);
    QVERIFY(query.bof());
    QVERIFY(!query.eof());
    QCOMPARE(query.recNo(), 1);

    query.prior(); // already at the start
    QVERIFY(query.bof());
    QCOMPARE(query.recNo(), 1);
    query.next();
    query.next();
    QCOMPARE(query.fieldByName(QStringLiteral("ID")).asInteger(), 3);
    // Standing on the last row is not yet eof after next(). The flag comes with the attempt to go
    // beyond it, which lets a loop on eof handle the last row.
    QVERIFY(!query.eof());
    query.next(); // past the end: stays on the last row
    QVERIFY(query.eof());
    QCOMPARE(query.recNo(), 3);
    // One for the open and two for the moves to rows 2 and 3. The prior() at the start and the
    // next() past the end changed no row and are not counted.
    QCOMPARE(scrolls, 3);

    // Returns the steps really taken: from row 3 only two are possible, so -5 yields -2. Running
    // into the start sets bof.
    QCOMPARE(query.moveBy(-5), -2);
    QVERIFY(query.bof());
    query.setRecNo(2);
    QCOMPARE(query.fieldByName(QStringLiteral("nome")).asString(), QStringLiteral("dois"));
    QVERIFY(!query.bof() && !query.eof());
    // Unlike next(), last() sets eof on arrival, although the last row is current and readable.
    query.last();
    QVERIFY(query.eof());
    // Row and column count from 0 here, whereas recNo counts from 1. The cursor is on row 3 and
    // does not have to move to read row 0.
    QCOMPARE(query.value(0, 1), QVariant(QStringLiteral("um"))); // any row, for models

    query.close();
    QVERIFY(!query.isActive());
    // After a close the field can still be looked up by name and reads as null.
    QVERIFY(query.fieldByName(QStringLiteral("nome")).isNull());
}

void TestQuery::emptyResult() {
    db::Query query;
    query.setSql(QStringLiteral("select id, nome from t where id < 0"));
    ORVEX_TRY(query.open());
    QVERIFY(query.isEmpty());
    QVERIFY(query.eof() && query.bof());
    // Moves on an empty result are harmless and leave both flags set, so callers need no check
    // before them.
    query.next();
    query.last();
    query.prior();
    QVERIFY(query.eof() && query.bof());
    // Record numbers begin at 1, and 0 means there is no current row.
    QCOMPARE(query.recNo(), 0);
    QVERIFY(query.fieldByName(QStringLiteral("id")).isNull());
}

void TestQuery::locate() {
    db::Query query;
    query.setSql(QStringLiteral("select id, nome, valor from t order by id"));
    ORVEX_TRY(query.open());
    QVERIFY(query.locate(QStringLiteral("NOME"), QStringLiteral("it's")));
    QCOMPARE(query.recNo(), 3);
    // The cursor is on row 3 and the match is on row 2, so the search covers rows before the
    // current one too.
    QVERIFY(query.locate(QStringLiteral("valor"), -2.5));
    QCOMPARE(query.recNo(), 2);
    QVERIFY(query.locate(QStringLiteral("id"), 1)); // an int finds the stored integer
    QCOMPARE(query.recNo(), 1);
    query.last();
    // Field names ignore case, but values do not: 'UM' does not match the stored 'um'.
    QVERIFY(!query.locate(QStringLiteral("nome"), QStringLiteral("UM")));
    QCOMPARE(query.recNo(), 3); // not found: the cursor stays
    // An unknown field throws, so a false result always means that the value was not found.
    QVERIFY_THROWS_EXCEPTION(db::DatabaseError, query.locate(QStringLiteral("nada"), 1));
}

void TestQuery::errorsCarryDriverText() {
    db::Query query;
    query.setSql(QStringList{"select nome", "from tabela_que_nao_existe where id = :id"});
    // A number unlikely to turn up in a driver message by itself, so the check further down can
    // show that the value was kept out.
    query.setParam(QStringLiteral("id"), 31415);
    try {
        query.open();
        QFAIL("opened a missing table");
    } catch (const db::DatabaseError& e) {
        QVERIFY2(e.message().contains(QStringLiteral("tabela_que_nao_existe")),
                 qPrintable(e.message()));
        // The statement travels with the error as the full text of the query, its two lines
        // together.
        QCOMPARE(e.statement(), query.sqlText());
        // Values never travel with the error.
        QVERIFY(!e.message().contains(QStringLiteral("31415")));
    }
    QVERIFY(!query.isActive());

    // Asking for a parameter that the text does not contain throws and does not create one.
    QVERIFY_THROWS_EXCEPTION(db::DatabaseError, query.paramByName(QStringLiteral("outro")));
    query.setDatabaseName(QStringLiteral("Outra_Base"));
    QVERIFY_THROWS_EXCEPTION(db::DatabaseError, query.open());
}

// A NUL typed into a text never reaches the driver: the same message on
// both backends, and the connection (and an open transaction) stays usable.
void TestQuery::textWithNulIsRefusedBeforeTheDatabase() {
    // On PostgreSQL a failed statement blocks the rest of its transaction. The second open below
    // runs in this same transaction, so it works only if the refused text caused no error on the
    // server.
    m_db.dataBase->startTransaction();
    db::Query query;
    query.setSql(QStringLiteral("select nome from t where nome = :nome"));
    // Joined from parts so that the zero character sits in the middle: a QString carries its
    // length and does not end there.
    query.setParam(QStringLiteral("nome"),
                   QString(QStringLiteral("u")) + QChar(0) + QStringLiteral("m"));
    try {
        query.open();
        QFAIL("a text with NUL was sent");
    } catch (const db::DatabaseError& e) {
        QVERIFY2(
            e.message().startsWith(QStringLiteral("O texto informado contém um caractere nulo")),
            qPrintable(e.message()));
    }
    QVERIFY(!query.isActive());
    query.setParam(QStringLiteral("nome"), QStringLiteral("um"));
    ORVEX_TRY(query.open());
    QCOMPARE(names(query), QStringList{"um"});
    m_db.dataBase->rollback();
}

void TestQuery::fieldSettingsSurviveReopen() {
    db::Query query;
    // The field is set up before there is any SQL, in another spelling. The open has to attach the
    // column valor to these settings. The format has one part for positive and one for negative
    // numbers.
    query.defineField(QStringLiteral("VALOR")).setDisplayFormat(QStringLiteral("#,0.00;-#,0.00"));
    query.setSql(QStringLiteral("select id, valor, dia from t order by id desc"));
    ORVEX_TRY(query.open());
    QCOMPARE(query.fieldByName(QStringLiteral("valor")).displayText(), QStringLiteral("1.234,56"));
    // MM appears twice: after DD it is the month, after HH the minutes. Row 2 therefore shows
    // 01/02/2024 00:00.
    query.fieldByName(QStringLiteral("dia")).setDisplayFormat(QStringLiteral("DD/MM/YYYY HH:MM"));
    query.fieldByName(QStringLiteral("dia")).setDisplayLabel(QStringLiteral("Data"));
    query.close();
    ORVEX_TRY(query.open());
    // The order is by descending id, so this goes from row 3 to row 2, which has a negative valor
    // and a date to show.
    query.next();
    QCOMPARE(query.fieldByName(QStringLiteral("valor")).displayText(), QStringLiteral("-2,50"));
    QCOMPARE(query.fieldByName(QStringLiteral("dia")).displayText(),
             QStringLiteral("01/02/2024 00:00"));
    QCOMPARE(query.fieldByName(QStringLiteral("dia")).displayLabel(), QStringLiteral("Data"));
}

void TestQuery::packetsFollowTheCursor_data() {
    QTest::addColumn<QString>("move");
    QTest::addColumn<QString>("current");
    QTest::newRow("next past the packet") << "next"
                                          << "it's";
    QTest::newRow("last") << "last"
                          << "it's";
    QTest::newRow("record number") << "recno"
                                   << "it's";
    QTest::newRow("locate") << "locate"
                            << "it's";
    // A failed search has to read the remaining rows before it can answer, yet the cursor stays on
    // the first one.
    QTest::newRow("locate a missing value") << "missing"
                                            << "um";
}

// Two rows a packet out of three: the cursor reaches the third wherever it
// goes, and a view hears of the rows as they join.
void TestQuery::packetsFollowTheCursor() {
    QFETCH(QString, move);
    QFETCH(QString, current);
    db::Query query;
    query.setSql(QStringLiteral("select id, nome from t order by id"));
    // Set before the open, which then loads rows 1 and 2 and leaves row 3 to be fetched.
    query.setPacketRecords(2);
    int appended = 0;
    // first and last are both included, hence the + 1: a single row joining at index 2 is
    // announced as 2 to 2.
    connect(&query, &db::Query::rowsAboutToBeAppended, this,
            [&](int first, int last) { appended += last - first + 1; });
    query.open();
    // recordCount() counts the rows loaded so far, not what the statement would return in full.
    QCOMPARE(query.recordCount(), 2);
    QVERIFY(query.canFetchMore());
    if (move == QLatin1String("next")) {
        // The first next() reaches row 2, still in the packet, and the second has to fetch row 3.
        query.next();
        query.next();
    } else if (move == QLatin1String("last")) {
        query.last();
    } else if (move == QLatin1String("recno")) {
        // Beyond the two loaded rows, so the fetch must come before the number is checked against
        // the count.
        query.setRecNo(3);
    } else if (move == QLatin1String("refresh")) {
        query.setRecNo(3);
        query.refresh();
    } else {
        QCOMPARE(query.locate(QStringLiteral("nome"), move == QLatin1String("locate")
                                                          ? QStringLiteral("it's")
                                                          : QStringLiteral("nenhum")),
                 move == QLatin1String("locate"));
    }
    QCOMPARE(query.fieldByName(QStringLiteral("nome")).asString(), current);
    QCOMPARE(query.recordCount(), 3);
    QVERIFY(appended >= 1);
    QVERIFY(!query.canFetchMore());
    // The extra parentheses keep the commas of the list from splitting the macro's arguments.
    QCOMPARE(names(query), (QStringList{"um", "dois", "it's"}));
}

// Supplies main() with a QCoreApplication, so no display is needed. The moc output is included
// after it because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_GUILESS_MAIN(TestQuery)
#include "tst_query.moc"
