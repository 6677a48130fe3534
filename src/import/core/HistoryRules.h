#pragma once

#include "db/Database.h"

#include <QList>
#include <QString>
#include <QVariant>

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

// "exato" or "prefixo".
QString formName(HistoryRule::Form form);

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

// Writes a new active rule, its text upper-cased as the matching does.
// Refused for an empty text, a rule without any history, an unknown
// history, or one that repeats an active rule's bank, text and form.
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
QList<RuleChoice> ruleChoices(db::Database& database, qint64 banco,
                              const QList<RuleQuestion>& questions);

// A prefix that stands for the text's kin: the words before the first
// that carries a digit or stands as a separator ("PIX RECEBIDO 12/03
// FULANO" gives "PIX RECEBIDO"), trailing punctuation dropped; empty when
// not even the first word would remain.
QString proposedPrefix(const QString& text);

} // namespace importcore
