/*
 * Turns a connection text into a ConnectionSpec, and a spec back into text fit for messages.
 * parse() trims the input and picks the form by its prefix: an SQLite path, a PostgreSQL URI, or
 * key=value pairs when there is an equals sign. Both PostgreSQL forms pass named parameters
 * through setParameter(), so a name means the same in either. Refused input ends in invalid(),
 * which throws, so no half-filled spec reaches the caller.
 */
#include "hostdb/ConnectionSpec.h"

#include "hostdb/Error.h"

#include <QCoreApplication>
#include <QUrl>
#include <QUrlQuery>

namespace hostdb {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("hostdb", text);
}

[[noreturn]] void invalid(const QString& why) {
    throw Error(tr("Conexão inválida: %1").arg(why));
}

// A repeated key overwrites the earlier value, in the named fields as in options.
void setParameter(ConnectionSpec& spec, const QString& key, const QString& value) {
    if (key == QLatin1String("host")) {
        spec.host = value;
    } else if (key == QLatin1String("port")) {
        bool ok = false;
        spec.port = value.toInt(&ok);
        // toInt() clears ok for text that is not a number; "0" and "70000" convert but fall
        // outside 1 to 65535.
        if (!ok || spec.port <= 0 || spec.port > 65535)
            invalid(tr("porta \"%1\" inválida.").arg(value));
    } else if (key == QLatin1String("dbname")) {
        spec.database = value;
    } else if (key == QLatin1String("user")) {
        spec.user = value;
    } else if (key == QLatin1String("password")) {
        spec.password = value;
    } else {
        // Unknown names are kept, not refused, so a misspelt key goes unnoticed here.
        spec.options.insert(key, value);
    }
}

// libpq's conninfo: key = value pairs, a value quoted with single quotes
// or bare; a backslash escapes the next character in both.
ConnectionSpec parseKeywords(const QString& text) {
    ConnectionSpec spec;
    spec.backend = Backend::PostgreSQL;
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto skipSpaces = [&] {
        while (i < n && text.at(i).isSpace())
            ++i;
    };
    while (true) {
        skipSpaces();
        if (i >= n)
            break;
        QString key;
        // The name also ends at a space, so "host = x" reads like "host=x".
        while (i < n && text.at(i) != QLatin1Char('=') && !text.at(i).isSpace())
            key += text.at(i++);
        skipSpaces();
        if (i >= n || text.at(i) != QLatin1Char('='))
            invalid(tr("parâmetro sem \"=\"."));
        ++i;
        skipSpaces();
        QString value;
        // Spaces after the equals sign are already skipped, so an empty value needs quotes: in
        // "password= host=x" the password becomes "host=x".
        const bool quoted = i < n && text.at(i) == QLatin1Char('\'');
        if (quoted)
            ++i;
        // A bare value counts as closed from the start; only a quoted one can run off the end of
        // the text.
        bool closed = !quoted;
        while (i < n) {
            const QChar c = text.at(i);
            if (quoted && c == QLatin1Char('\'')) {
                ++i;
                closed = true;
                break;
            }
            if (!quoted && c.isSpace())
                break;
            // Steps over the backslash so that the next character is taken literally, be it a
            // quote or a space. A lone backslash at the very end is kept.
            if (c == QLatin1Char('\\') && i + 1 < n)
                ++i;
            value += text.at(i++);
        }
        if (!closed)
            invalid(tr("aspas sem fechamento no valor de \"%1\".").arg(key));
        if (key.isEmpty())
            invalid(tr("parâmetro sem nome."));
        setParameter(spec, key, value);
    }
    return spec;
}

// libpq takes a socket folder percent-encoded in the host part
// ("postgresql://%2Ftmp%2Fpg/db"), which QUrl refuses as a host name.
QString socketHost(QString& text) {
    // The caller must pass text that contains "://"; parse() has checked the prefix by then.
    const qsizetype start = text.indexOf(QLatin1String("://")) + 3;
    qsizetype end = start;
    while (end < text.size() && text.at(end) != QLatin1Char('/') &&
           text.at(end) != QLatin1Char('?'))
        ++end;
    // Searches only before the path or query, so an "@" further on is not taken for the end of the
    // user part.
    const qsizetype at = text.lastIndexOf(QLatin1Char('@'), end - 1);
    const qsizetype hostStart = at >= start ? at + 1 : start;
    if (!text.mid(hostStart, 3).startsWith(QLatin1String("%2F"), Qt::CaseInsensitive))
        return QString();
    qsizetype hostEnd = text.indexOf(QLatin1Char(':'), hostStart);
    if (hostEnd < 0 || hostEnd > end)
        hostEnd = end;
    const QString host =
        QUrl::fromPercentEncoding(text.mid(hostStart, hostEnd - hostStart).toUtf8());
    text.replace(hostStart, hostEnd - hostStart, QStringLiteral("socket"));
    return host;
}

ConnectionSpec parseUri(QString text) {
    // Must run before QUrl sees the text, since it rewrites it.
    const QString socket = socketHost(text);
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid())
        invalid(tr("endereço PostgreSQL malformado."));
    ConnectionSpec spec;
    spec.backend = Backend::PostgreSQL;
    spec.host = socket.isEmpty() ? url.host(QUrl::FullyDecoded) : socket;
    if (url.port() != -1)
        spec.port = url.port();
    spec.user = url.userName(QUrl::FullyDecoded);
    spec.password = url.password(QUrl::FullyDecoded);
    const QString path = url.path(QUrl::FullyDecoded);
    // An empty path or a bare "/" names no database; otherwise the leading slash is dropped.
    if (path.size() > 1)
        spec.database = path.mid(1);
    const QUrlQuery query(url);
    for (const auto& [key, value] : query.queryItems(QUrl::FullyDecoded))
        setParameter(spec, key, value);
    return spec;
}

} // namespace

QString ConnectionSpec::describe() const {
    if (backend == Backend::SQLite)
        return path;
    QStringList parts;
    if (!host.isEmpty())
        parts << QStringLiteral("host=") + host;
    if (port != -1)
        parts << QStringLiteral("port=") + QString::number(port);
    if (!database.isEmpty())
        parts << QStringLiteral("dbname=") + database;
    if (!user.isEmpty())
        parts << QStringLiteral("user=") + user;
    return parts.isEmpty() ? QStringLiteral("PostgreSQL") : parts.join(QLatin1Char(' '));
}

ConnectionSpec parse(const QString& input) {
    const QString text = input.trimmed();
    if (text.startsWith(QLatin1String("sqlite:"))) {
        ConnectionSpec spec;
        spec.path = text.mid(7);
        if (spec.path.isEmpty())
            invalid(tr("falta o caminho do arquivo depois de \"sqlite:\"."));
        return spec;
    }
    if (text.startsWith(QLatin1String("postgresql://")) ||
        text.startsWith(QLatin1String("postgres://")))
        return parseUri(text);
    // Tested after the prefixes, because a file path or a URI's query may contain "=" too.
    if (text.contains(QLatin1Char('=')))
        return parseKeywords(text);
    invalid(tr("use sqlite:ARQUIVO, postgresql://... ou parâmetros chave=valor."));
}

} // namespace hostdb
