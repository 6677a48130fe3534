/*
 * Pairs statement entries with movements one to one, in successive rounds that differ in the key
 * compared and in which lines may take part. Each round builds text keys, queues the unpaired
 * movements under them and hands these out to the unpaired entries in order. The rounds share one
 * MatchResult, so a pair made early is out of reach of later rounds and their order decides the
 * outcome.
 */
#include "hostdb/sqlite/ReconciliationMatch.h"

#include <QHash>

#include <functional>

namespace hostdb::sqlite {

namespace {

using KeyOf = std::function<std::optional<QString>(const MatchLine&)>;
using Accepts = std::function<bool(const MatchLine&)>;

// Direction D, 1050 cents and document 123 give "D|1050|123". A line lacking one of the parts gets
// no key and sits the round out.
std::optional<QString> byDocument(const MatchLine& line) {
    if (line.direction.isEmpty() || !line.cents || line.document.isEmpty())
        return std::nullopt;
    return line.direction + QLatin1Char('|') + QString::number(*line.cents) + QLatin1Char('|') +
           line.document;
}

std::optional<QString> byHistory(const MatchLine& line) {
    if (line.direction.isEmpty() || !line.cents || !line.history)
        return std::nullopt;
    return line.direction + QLatin1Char('|') + QString::number(*line.cents) + QLatin1Char('|') +
           QString::number(*line.history);
}

std::optional<QString> byDocumentOnly(const MatchLine& line) {
    if (line.direction.isEmpty() || line.document.isEmpty())
        return std::nullopt;
    return line.direction + QLatin1Char('|') + line.document;
}

bool hasDocument(const MatchLine& line) {
    return !line.document.isEmpty();
}
bool noDocument(const MatchLine& line) {
    return line.document.isEmpty();
}
bool any(const MatchLine&) {
    return true;
}

// The k-th unpaired entry of a key takes the k-th unpaired movement of it.
void pair(const QVector<MatchLine>& entries, const QVector<MatchLine>& movements,
          MatchResult& result, const KeyOf& key, const Accepts& entryAccepts,
          const Accepts& movementAccepts, bool valueDiffers) {
    // Movement indexes per key, in input order; taken counts how many of them are used. With
    // movements 1 and 4 waiting under a key, its first entry gets 1, its second 4, and a third
    // stays unpaired.
    QHash<QString, QVector<int>> waiting;
    for (int m = 0; m < movements.size(); ++m) {
        if (result.movementPartner[m] >= 0 || !movementAccepts(movements[m]))
            continue;
        if (const auto k = key(movements[m]))
            waiting[*k].append(m);
    }
    QHash<QString, int> taken;
    for (int e = 0; e < entries.size(); ++e) {
        if (result.entryPartner[e] >= 0 || !entryAccepts(entries[e]))
            continue;
        const auto k = key(entries[e]);
        if (!k)
            continue;
        const auto found = waiting.constFind(*k);
        if (found == waiting.constEnd())
            continue;
        int& next = taken[*k];
        if (next >= found->size())
            continue;
        const int m = found->at(next++);
        result.entryPartner[e] = m;
        result.movementPartner[m] = e;
        result.valueDiffers[e] = valueDiffers;
    }
}

} // namespace

// " 00120 " gives "120" and "000" gives "0", as the last digit is kept; "00a1" gives "00A1", zeros
// included, because it is not all digits.
QString matchDocument(const QString& document) {
    const QString trimmed = document.trimmed().toUpper();
    if (trimmed.isEmpty())
        return trimmed;
    for (const QChar c : trimmed) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return trimmed;
    }
    qsizetype zeros = 0;
    while (zeros < trimmed.size() - 1 && trimmed[zeros] == QLatin1Char('0'))
        ++zeros;
    return trimmed.mid(zeros);
}

MatchResult matchLines(const QVector<MatchLine>& entries, const QVector<MatchLine>& movements) {
    MatchResult result;
    // Sized up front, since pair reads and writes these by position.
    result.entryPartner.fill(-1, entries.size());
    result.valueDiffers.fill(false, entries.size());
    result.movementPartner.fill(-1, movements.size());
    pair(entries, movements, result, byDocument, hasDocument, hasDocument, false);
    pair(entries, movements, result, byHistory, noDocument, any, false);
    // An entry and a movement that both carry documents are not paired by history, even when value
    // and history agree.
    pair(entries, movements, result, byHistory, hasDocument, noDocument, false);
    // The first round used up equal values under the same document, so pairs made here differ in
    // value or lack one.
    pair(entries, movements, result, byDocumentOnly, hasDocument, hasDocument, true);
    return result;
}

} // namespace hostdb::sqlite
