#pragma once

#include "db/Database.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>
#include <stdexcept>

namespace importcore {

// A bank's conversion rule: how its statement text maps to the module's
// bank histories (orvex_fin.historico_conciliacao_extrato). The table has
// no key of its own: a rule is known by bank, text and form.
struct HistoryRule {
    enum class Form { Exact = 0, Prefix = 1 };
    qint64 banco = 0;
    QString texto; // upper case, as stored
    Form forma = Form::Exact;
    QVariant credito; // history code for credit lines, null for none
    QVariant debito;  // and for debit lines
    QString descricaoCredito, descricaoDebito;
    bool ativa = true;
};

// "exato" or "prefixo", as the command line's JSON writes it.
QString formName(HistoryRule::Form form);
// The same word as the clerk reads it, in the session's language.
QString formText(HistoryRule::Form form);

// A rule that cannot be written, with the clerk's message.
class RuleRefused : public std::runtime_error {
public:
    explicit RuleRefused(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};

// The bank's rules, active and not, ordered by text and form.
QList<HistoryRule> historyRules(db::Database& database, qint64 banco);

// Writes a new active rule, its text upper-cased as the matching does, in
// the caller's transaction or one of its own; writes of one bank's rules
// take turns, so that on SQLite that transaction must not have read yet.
// Refused for an empty text, a rule without any history, an unknown
// history, or one that repeats an active rule's bank, text and form (the
// database keeps one such rule, whoever writes it).
void addHistoryRule(db::Database& database, const HistoryRule& rule);

// Changes the rule `was` into `now` (same refusals as adding; a
// deactivated rule is changed, never removed).
void changeHistoryRule(db::Database& database, const HistoryRule& was, const HistoryRule& now);

// A line's direction and text, asked of the rules.
struct RuleQuestion {
    QString tipo; // "C" credit, anything else debit
    QString historico;
};

// The rule a text takes, as the import's matched view decides it.
struct RuleChoice {
    QString tipo;
    QString historico; // upper-cased as the matching does
    bool matched = false;
    QString texto; // the rule's text
    HistoryRule::Form forma = HistoryRule::Form::Exact;
    QVariant codigoHistorico; // for the line's direction; null when the rule lacks it
};

// The rule each distinct question takes among the bank's active rules,
// in the order asked (repeats asked once).
// With `extra`, as if that rule were one of the bank's active rules.
QList<RuleChoice> ruleChoices(db::Database& database, qint64 banco,
                              const QList<RuleQuestion>& questions,
                              const HistoryRule* extra = nullptr);

// What a new rule would do to the lines staged for its bank.
struct RuleImpact {
    int lines = 0;         // staged lines that would take it
    int taken = 0;         // of those, lines another rule takes now
    QStringList takenFrom; // "TEXT (form)" of those other rules
};
RuleImpact stagedImpact(db::Database& database, const HistoryRule& rule);

// A rule offered for a corrected line's original text: exact, or the
// proposed prefix, with the histories of the rule the corrected text
// takes. None when the corrected text takes no rule with a history for
// the line's direction, or the original already takes one.
struct RuleOffer {
    HistoryRule exact;
    HistoryRule prefix; // texto empty when no prefix can be proposed
};
std::optional<RuleOffer> offerRule(db::Database& database, qint64 banco, const QString& tipo,
                                   const QString& original, const QString& corrected);

// Takes back a rule just added (the import that learned it was dropped).
void forgetHistoryRule(db::Database& database, const HistoryRule& rule);

// A prefix that stands for the text's kin: the words before the first
// that carries a digit or stands as a separator ("PIX RECEBIDO 12/03
// FULANO" gives "PIX RECEBIDO"), trailing punctuation dropped; empty when
// not even the first word would remain.
QString proposedPrefix(const QString& text);

} // namespace importcore
