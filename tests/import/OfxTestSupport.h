#pragma once

#include "import/core/OfxReader.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Fixture files of the OFX tests, and one line per transaction so that a
// failing comparison shows every field.
namespace ofxtest {

inline QByteArray fixture(const QString& name) {
    QFile file(qEnvironmentVariable("ORVEX_SOURCE_DIR") + QStringLiteral("/tests/import/ofx/") +
               name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(file.fileName()));
    return file.readAll();
}

inline QString describe(const importcore::TOFXItem& item) {
    return QStringLiteral("%1|%2|%3|%4|%5|%6")
        .arg(item.MovType, item.MovDate.toString(Qt::ISODate), QString::number(item.Value), item.ID,
             item.Document, item.Desc);
}

inline QStringList describe(const importcore::TYMOFXReader& reader) {
    QStringList items;
    for (int i = 0; i < reader.Count(); ++i)
        items << describe(reader.Get(i));
    return items;
}

} // namespace ofxtest
