/*
 * Remembers faulty staged lines by key or by document and day, and answers whether a given line is
 * among them.
 */
#include "import/core/FaultyLines.h"

#include <QHashFunctions>

namespace importcore {

// Covers the same five fields as the equality, so equal keys hash alike; a field added to LineKey
// belongs here too.
size_t qHash(const LineKey& key, size_t seed) {
    return qHashMulti(seed, key.banco, key.tipo, key.historico, key.agencia, key.conta);
}

// An integer 341 and a floating-point 341.0 both give "341".
QString keyText(const QVariant& value) {
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        // The bank code reads as an integer on one database and a
        // floating-point number on another.
        return QString::number(value.toLongLong());
    default:
        return value.toString();
    }
}

void FaultyLines::addLine(const QVariant& documento, const QDate& dia) {
    m_lines.insert({keyText(documento), dia});
}

// Document and day go through the same conversion as in addLine; otherwise a stored line would not
// be found.
bool FaultyLines::contains(const LineKey& key, const QVariant& documento, const QDate& dia) const {
    return m_keys.contains(key) || m_lines.contains({keyText(documento), dia});
}

} // namespace importcore
