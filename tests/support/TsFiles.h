#pragma once

#include <QFile>
#include <QList>
#include <QString>
#include <QXmlStreamReader>

// The entries of a Qt translation file (.ts), as lupdate writes them.
namespace tsfiles {

struct Entry {
    QString source;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete"; empty when finished
};

// An element's text; characters XML cannot hold come as <byte value="xd"/>.
inline QString elementText(QXmlStreamReader& xml) {
    const QString name = xml.name().toString();
    QString text;
    while (!(xml.readNext() == QXmlStreamReader::EndElement && xml.name() == name) &&
           !xml.atEnd()) {
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == QLatin1String("byte"))
            text +=
                QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16));
    }
    return text;
}

// A file that cannot be read gives one entry of type "unreadable".
inline QList<Entry> entries(const QString& file) {
    QList<Entry> found;
    QFile ts(file);
    if (!ts.open(QIODevice::ReadOnly))
        return {{file, {}, QStringLiteral("unreadable")}};
    QXmlStreamReader xml(&ts);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = elementText(xml);
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            found.push_back({source, elementText(xml), type});
        }
    }
    if (xml.hasError())
        found.push_back(
            {file + QStringLiteral(": ") + xml.errorString(), {}, QStringLiteral("unreadable")});
    return found;
}

} // namespace tsfiles
