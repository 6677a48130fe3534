/*
 * Pairs statement entries with book movements by running a fixed table of rounds, strictest first.
 * For each round, pareia indexes the still free movements by a text key and lets the entries draw
 * from that index. The flags in Pareamento are the only state passed between rounds: a line paired
 * in one is skipped in the later ones, so the order of the table decides the outcome. Documents
 * must already have gone through documentoComparado, since keys compare them character by
 * character.
 */
#include "reconciliation/core/Rodadas.h"

#include <QHash>

namespace reconciliation {

namespace {

enum class Documento { Qualquer, Com, Sem };

// A round compares the direction, the value when `comValor`, and the
// document or else the history code; each side may be held to having a
// document or not.
struct Rodada {
    bool comValor;
    bool porDocumento;
    Documento extrato;
    Documento movimento;
};

// The order matters: value with document goes first, then value with history where a side lacks a
// document, and document alone last. Two lines with different documents never pair, since the
// history rounds require at least one side to have none.
constexpr Rodada rodadas[] = {
    {true, true, Documento::Com, Documento::Com},
    {true, false, Documento::Sem, Documento::Qualquer},
    {true, false, Documento::Com, Documento::Sem},
    {false, true, Documento::Com, Documento::Com},
};

bool aceita(Documento exigido, const LinhaConciliavel& linha) {
    switch (exigido) {
    case Documento::Com:
        return !linha.documento.isEmpty();
    case Documento::Sem:
        return linha.documento.isEmpty();
    case Documento::Qualquer:
        break;
    }
    return true;
}

// The line's key in the round; none when it lacks what the round compares.
std::optional<QString> chave(const Rodada& rodada, const LinhaConciliavel& linha) {
    // A missing part yields no key rather than an empty one, otherwise two lines both lacking a
    // value would match each other. A debit of 5000 cents with document 123 gives "D|5000|123" in
    // the first round and "D|123" in the last.
    if (linha.tipo.isEmpty() || (rodada.comValor && !linha.centavos))
        return std::nullopt;
    QString texto = linha.tipo;
    if (rodada.comValor)
        texto += QLatin1Char('|') + QString::number(*linha.centavos);
    if (rodada.porDocumento) {
        if (linha.documento.isEmpty())
            return std::nullopt;
        return texto + QLatin1Char('|') + linha.documento;
    }
    if (!linha.historico)
        return std::nullopt;
    return texto + QLatin1Char('|') + QString::number(*linha.historico);
}

void pareia(const Rodada& rodada, const QVector<LinhaConciliavel>& extrato,
            const QVector<LinhaConciliavel>& movimentos, Pareamento& pareamento) {
    QHash<QString, QVector<qsizetype>> livres; // movements of each key, in order
    for (qsizetype m = 0; m < movimentos.size(); ++m) {
        if (pareamento.movimentos[m] || !aceita(rodada.movimento, movimentos[m]))
            continue;
        if (const auto k = chave(rodada, movimentos[m]))
            livres[*k].append(m);
    }
    // Counts the movements already taken from each key's queue. With two entries and three
    // movements under one key, the entries take the first two and the third stays free for later
    // rounds.
    QHash<QString, qsizetype> tomados;
    for (qsizetype e = 0; e < extrato.size(); ++e) {
        if (pareamento.extrato[e] || !aceita(rodada.extrato, extrato[e]))
            continue;
        const auto k = chave(rodada, extrato[e]);
        // An entry without a key gets the end iterator, so the next test skips it just like a key
        // no movement has.
        const auto fila = k ? livres.constFind(*k) : livres.constEnd();
        if (fila == livres.constEnd())
            continue;
        qsizetype& proximo = tomados[*k];
        if (proximo >= fila->size())
            continue;
        pareamento.extrato[e] = true;
        pareamento.movimentos[fila->at(proximo++)] = true;
    }
}

} // namespace

// Zeros are stripped only when all characters are digits 0 to 9, so "00A1" keeps its zeros. The
// last digit is always kept: "000" becomes "0", which still counts as a document, while empty text
// stays empty.
QString documentoComparado(const QString& documento) {
    const QString texto = documento.trimmed().toUpper();
    for (const QChar c : texto) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return texto;
    }
    qsizetype zeros = 0;
    while (zeros < texto.size() - 1 && texto[zeros] == QLatin1Char('0'))
        ++zeros;
    return texto.mid(zeros);
}

Pareamento pareiaNasRodadas(const QVector<LinhaConciliavel>& extrato,
                            const QVector<LinhaConciliavel>& movimentos) {
    Pareamento pareamento{QVector<bool>(extrato.size(), false),
                          QVector<bool>(movimentos.size(), false)};
    for (const Rodada& rodada : rodadas)
        pareia(rodada, extrato, movimentos, pareamento);
    return pareamento;
}

} // namespace reconciliation
