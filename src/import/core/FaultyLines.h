#pragma once

#include <QDate>
#include <QSet>
#include <QString>
#include <QVariant>

#include <utility>

namespace importcore {

// What every check of a matched-view row depends on: the staged line's
// bank, type and upper-cased history, and its agency and account as the
// view writes them ("456-7"). Lines of one key pass or fail together.
struct LineKey {
    QString banco;
    QString tipo;
    QString historico;
    QString agencia;
    QString conta;
    bool operator==(const LineKey&) const = default;
};

size_t qHash(const LineKey& key, size_t seed = 0);

// A value as a key holds it: null and empty alike, numbers whole.
QString keyText(const QVariant& value);

// The staged lines that the checks found wrong: every line whose key fails
// a check of its row, and the line named by the error of a statement that
// exists already (its document and day). Whatever the kind of error, so
// that no line the report lists looks fine.
class FaultyLines {
public:
    void addKey(const LineKey& key) { m_keys.insert(key); }
    void addLine(const QVariant& documento, const QDate& dia);

    bool contains(const LineKey& key, const QVariant& documento, const QDate& dia) const;
    bool isEmpty() const { return m_keys.isEmpty() && m_lines.isEmpty(); }

private:
    QSet<LineKey> m_keys;
    QSet<std::pair<QString, QDate>> m_lines;
};

} // namespace importcore
