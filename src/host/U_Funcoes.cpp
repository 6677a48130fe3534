/*
 * Asks the database small questions for the windows and edits statement texts. Each query routine
 * builds a local query, binds its values and takes the result out before the query goes out of
 * scope. InsereClausulaIn and ExcluiClausulaIn are a pair: the first adds one value at a time
 * under a key, the second removes all rows of that key. Dates bound by BuscaValor and
 * InsereClausulaIn pass through dateValue, so a midnight date-time and a plain date are bound
 * alike.
 */
#include "host/U_Funcoes.h"

#include "db/Query.h"
#include "host/Errors.h"

#include <QCoreApplication>

namespace host {

namespace {

// LeParametrosSessao strips this from the names it reads. Its two statements spell the same text
// in their patterns, so all three must change together.
const QString Marker = QStringLiteral("*BDE*");

// A date-time at midnight is a day.
QVariant dateValue(const QVariant& value) {
    // 05/03/2024 00:00 becomes the date 05/03/2024, while 05/03/2024 08:30 stays a date-time.
    if (value.typeId() == QMetaType::QDateTime) {
        const QDateTime dateTime = value.toDateTime();
        if (dateTime.time() == QTime(0, 0))
            return dateTime.date();
    }
    return value;
}

// The column of orvex.clausula_in for a value; empty for a type the list
// does not hold.
QString clausulaColumn(const QVariant& value) {
    // Tested before the type, because a null variant can still carry one.
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Float:
    case QMetaType::Double:
        // The bracket closes the column list that InsereClausulaIn begins, giving "( CHAVE ,
        // NUMERO ) VALUES (". The other two texts fit in the same way.
        return QStringLiteral("NUMERO ) ");
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return QStringLiteral("DATA )");
    case QMetaType::QString:
        return QStringLiteral("CARACTER ) ");
    default:
        return {};
    }
}

// Has to agree with clausulaColumn: dates for DATA, text for CARACTER, a double for NUMERO. The
// default branch relies on clausulaColumn having refused other types beforehand.
QVariant boundValue(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return dateValue(value);
    case QMetaType::QString:
        return value;
    default:
        return value.toDouble();
    }
}

} // namespace

int EmpresaAtual() {
    db::Query query;
    query.setSql(QStringLiteral("select get_empresa() EMPRESA from dual"));
    query.open();
    // The company code is read as a floating-point number and cut to an int, so 7.0 gives 7.
    return int(query.fieldByName(QStringLiteral("EMPRESA")).asFloat());
}

QString NomeEmpresa(double empresa) {
    if (empresa <= 0)
        return QCoreApplication::translate("host::U_Funcoes", "<Todas>");
    db::Query query;
    query.setSql(QStringLiteral(
        "select RAZAO_SOCIAL NOME from ORVEX_FIS.EMPRESA WHERE Codigo_Empresa=:empresa"));
    query.setParam(QStringLiteral("empresa"), empresa);
    query.open();
    if (query.isEmpty())
        return {};
    return query.fieldByName(QStringLiteral("NOME")).asString().toUpper();
}

// No row, a null column and a failed query each give a null image, as do bytes that QImage cannot
// decode, so a caller needs to test only the image.
QImage LogotipoEmpresa() {
    try {
        db::Query query;
        query.setSql(QStringList{QStringLiteral("SELECT LOGOTIPO FROM ORVEX_FIS.EMPRESA"),
                                 QStringLiteral(" WHERE CODIGO_EMPRESA = get_empresa()")});
        query.open();
        if (query.isEmpty())
            return {};
        const db::Field& logo = query.fieldByName(QStringLiteral("LOGOTIPO"));
        if (logo.isNull())
            return {};
        return QImage::fromData(logo.value().toByteArray());
    } catch (const std::exception&) {
        return {};
    }
}

QString UsuarioAtual() {
    db::Query query;
    query.setSql(QStringLiteral("select usuario() \"USER\" from dual"));
    query.open();
    return query.fieldByName(QStringLiteral("USER")).asString();
}

QDateTime DataServidor() {
    db::Query query;
    query.setSql(QStringLiteral("select sysdate() \"Data\" from dual"));
    query.open();
    return query.fieldByName(QStringLiteral("Data")).asDateTime();
}

// The name is bound rather than pasted into the statement, so a caller's
// text can never become part of it.
double ProximoSequencial(const QString& sequence) {
    // The trimmed name serves both the query and the error text.
    const QString name = sequence.trimmed();
    try {
        db::Query query;
        query.setSql(QStringLiteral("SELECT nextval(:sequencia) SEQUENCIAL FROM DUAL"));
        query.setParam(QStringLiteral("sequencia"), name);
        query.open();
        return query.fieldByName(QStringLiteral("SEQUENCIAL")).asFloat();
    } catch (const std::exception&) {
        throw Error(
            QCoreApplication::translate("host::U_Funcoes", "Sequence %1 não existe!").arg(name));
    }
}

// Dates keep their type: the layer binds them in each backend's form.
QVariant BuscaValor(const QString& table, const QString& column, const QString& keyColumn,
                    const QString& condition, const QVariant& key) {
    // With table T, column C, key column K and condition "A = 1" the statement reads "SELECT C
    // FROM T WHERE K = :1" and "AND (A = 1)". The brackets keep an OR inside the condition from
    // bypassing the key test.
    db::Query query;
    query.addSql(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM ") + table +
                 QStringLiteral(" WHERE ") + keyColumn + QStringLiteral(" = :1"));
    if (!condition.isEmpty())
        query.addSql(QStringLiteral("AND (") + condition + QStringLiteral(")"));
    // Keys other than dates are bound as text, so the number 15 goes out as "15" and the database
    // has to compare it with the column.
    const int type = key.typeId();
    query.setParam(QStringLiteral("1"), type == QMetaType::QDate || type == QMetaType::QDateTime
                                            ? dateValue(key)
                                            : QVariant(key.toString()));
    query.open();
    if (query.isEmpty())
        return {};
    // If several rows match, the value comes from the first one returned.
    return query.field(0).value();
}

// The name is pasted into the statement and then used to find the field, so it must be a plain
// column name from the program itself.
QVariant ValorConfiguracao(const QString& column) {
    db::Query query;
    query.setSql(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM ORVEX.CONFIG_ORVEX"));
    query.open();
    if (query.isEmpty())
        return {};
    return query.fieldByName(column).value();
}

void InsereClausulaIn(int key, const QVariant& value) {
    // Settled before a query exists, so a refused value writes nothing.
    const QString column = clausulaColumn(value);
    if (column.isEmpty())
        throw Error(QCoreApplication::translate("host::U_Funcoes", "Tipo de dado inválido!"));
    db::Query query;
    query.setSql(QStringLiteral("INSERT INTO ORVEX.CLAUSULA_IN ( CHAVE , ") + column +
                 QStringLiteral("VALUES ( :CHAVE , :DADOS )"));
    query.setParam(QStringLiteral("CHAVE"), key);
    query.setParam(QStringLiteral("DADOS"), boundValue(value));
    query.execSQL();
}

// Removes the whole list stored under the key, whatever column its values are in.
void ExcluiClausulaIn(int key) {
    db::Query query;
    query.setSql(QStringLiteral("DELETE FROM ORVEX.CLAUSULA_IN WHERE CHAVE = :Chave"));
    query.setParam(QStringLiteral("Chave"), key);
    query.execSQL();
}

QString SubstituiTexto(const QString& text, const QString& oldPart, const QString& newPart) {
    // QString::replace matches an empty pattern at every position and would scatter newPart
    // through the text.
    if (oldPart.isEmpty())
        return text;
    QString result = text;
    return result.replace(oldPart, newPart, Qt::CaseSensitive);
}

void SubstituiNoSQL(db::Query& query, const QString& oldPart, const QString& newPart) {
    // Each line is searched by itself, so an oldPart that spans a line break is not found.
    QStringList lines = query.sql();
    for (QString& line : lines)
        line = SubstituiTexto(line, oldPart, newPart);
    query.setSql(lines);
}

QString LeParametrosSessao() {
    db::Query query;
    query.setSql(QStringLiteral(
        "select * from orvex.orvex_session where name like '*BDE*%' order by n_value"));
    query.open();
    QString text;
    // A row named "*BDE*USER" with the value "ANA" adds the line "USER=ANA".
    for (query.first(); !query.eof(); query.next()) {
        QString name = query.fieldByName(QStringLiteral("name")).asString();
        name.remove(Marker, Qt::CaseSensitive);
        text += name + QLatin1Char('=') + query.fieldByName(QStringLiteral("c_value")).asString() +
                QLatin1Char('\n');
    }
    // The text is complete here, so the same query object can take the delete. Deleting only after
    // the loop means that a failure while reading leaves the rows in place.
    query.close();
    query.setSql(QStringLiteral("delete from orvex.orvex_session where name like '*BDE*%'"));
    try {
        query.execSQL();
    } catch (const db::DatabaseError& error) {
        // A database open for reading only keeps the rows; the windows
        // still open to be read.
        if (!error.readOnly())
            throw;
    }
    return text;
}

} // namespace host
