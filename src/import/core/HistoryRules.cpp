/*
 * Keeps the rules that turn a bank's statement text into a bank-history code, and tells what they
 * would decide. Adding and changing follow one order: open a transaction, lock the bank's row,
 * check, write, commit; a check made before the lock could be outdated by the time of the write.
 * The choice among rules is left to SQL: ruleChoices sends its questions to the statement parts of
 * ruleChoiceCtes, and stagedImpact and offerRule work from its answers instead of matching texts
 * themselves. Rule texts are compared in the upper case the database gives them.
 */
#include "import/core/HistoryRules.h"
#include "import/core/Texto.h"

#include "import/core/ImportSql.h"
#include "import/core/ImportStatement.h"

#include "db/RowLock.h"
#include "db/Transaction.h"

#include <QRegularExpression>

namespace importcore {

namespace {

// Folds the text in SQL, the same way when a rule is stored and when it is looked for, so that
// both sides agree on accented letters too. The cast gives the bare parameter a type; in
// PostgreSQL it also cuts a longer text to 200 characters without an error.
const QString TextParam = QStringLiteral("upper(cast(:texto as varchar(200)))");

// The form as the table stores it: 1 for a prefix, 0 for an exact text. The readers below take 1
// as prefix and any other value as exact.
QVariant formValue(HistoryRule::Form form) {
    return qint64(form == HistoryRule::Form::Prefix ? 1 : 0);
}

// Keeps "no code" apart from code 0: a null goes to the database as null, anything else as a
// 64-bit number.
QVariant history(const QVariant& code) {
    return code.isNull() ? QVariant() : QVariant(code.toLongLong());
}

bool historyExists(db::Database& database, const QVariant& code) {
    Statement find(database, {QStringLiteral("select count(*) n from orvex_fin.historico_bancario"
                                             " where codigo_historico_bancario = :codigo")});
    find.query.setParam(QStringLiteral("codigo"), code);
    find.query.open();
    return find.query.fieldByName(QStringLiteral("n")).asInteger() > 0;
}

// Bank, folded text and form make the key of an active rule. A null atualiza_extrato counts as
// active, while inactive rules are not looked at and so may repeat an active one.
bool activeRuleExists(db::Database& database, const HistoryRule& rule) {
    Statement find(database, {QStringLiteral("select count(*) n"),
                              QStringLiteral("  from orvex_fin.historico_conciliacao_extrato"),
                              QStringLiteral(" where codigo_banco = :banco"),
                              QStringLiteral("   and historico_correspondente = ") + TextParam,
                              QStringLiteral("   and forma_busca_hist_bancario = :forma"),
                              QStringLiteral("   and coalesce(atualiza_extrato, 1) = 1")});
    find.query.setParam(QStringLiteral("banco"), rule.banco);
    find.query.setParam(QStringLiteral("texto"), rule.texto.trimmed());
    find.query.setParam(QStringLiteral("forma"), formValue(rule.forma));
    find.query.open();
    return find.query.fieldByName(QStringLiteral("n")).asInteger() > 0;
}

// Asks the database for the stored form of a text, blanks trimmed and letters folded, so that a
// comparison in C++ matches what a comparison in SQL would find.
QString upperOf(db::Database& database, const QString& text) {
    Statement upper(database, {QStringLiteral("select ") + TextParam + QStringLiteral(" texto")});
    upper.query.setParam(QStringLiteral("texto"), text.trimmed());
    upper.query.open();
    return upper.query.fieldByName(QStringLiteral("texto")).asString();
}

QString duplicateMessage(db::Database& database, const HistoryRule& rule) {
    return Texto::tr("Já existe uma regra ativa (%1) para o histórico \"%2\" do banco %3.")
        .arg(formText(rule.forma), upperOf(database, rule.texto))
        .arg(rule.banco);
}

// Writes of one bank's rules take turns from their checks to their commit,
// so that a check sees what a write that went first left.
void takeTurn(db::Database& database, qint64 banco) {
    db::lockRow(database, QStringLiteral("orvex_fin.banco"), QStringLiteral("codigo_banco"), banco);
}

// The refusals shared by adding and changing; `checkDuplicate` when the
// rule would newly stand beside the bank's active ones.
void refuseInvalid(db::Database& database, const HistoryRule& rule, bool checkDuplicate) {
    // The two tests that need no query come first. One code is enough for a rule, the other may
    // stay null.
    if (rule.texto.trimmed().isEmpty())
        throw RuleRefused(Texto::tr("Informe o histórico do extrato."));
    if (rule.credito.isNull() && rule.debito.isNull())
        throw RuleRefused(Texto::tr("Informe o histórico bancário de crédito ou o de débito."));
    for (const QVariant& code : {rule.credito, rule.debito}) {
        if (!code.isNull() && !historyExists(database, code))
            throw RuleRefused(
                Texto::tr("Histórico bancário %1 não cadastrado.").arg(code.toLongLong()));
    }
    // An inactive rule is let through beside an active one with the same key, since it decides
    // nothing.
    if (checkDuplicate && rule.ativa && activeRuleExists(database, rule))
        throw RuleRefused(duplicateMessage(database, rule));
}

// Writes the rule; another connection that wrote the same active rule
// since the check above made the database refuse it, which is that
// refusal again, in the clerk's words.
void writeRule(db::Database& database, db::Query& write, const HistoryRule& rule) {
    try {
        write.execSQL();
    } catch (const db::DatabaseError&) {
        // The error alone does not tell its cause, so the rule is looked for again. Only when an
        // equal active one is now there does the error become a refusal; otherwise it goes on
        // unchanged to the caller.
        if (rule.ativa && activeRuleExists(database, rule))
            throw RuleRefused(duplicateMessage(database, rule));
        throw;
    }
}

// Fills the six parameters that the insert, the update and the delete of a rule have in common. A
// statement that uses this must keep these names; the update adds its own, ending in _era, for the
// row as it was.
void bindRule(db::Query& query, const HistoryRule& rule) {
    query.setParam(QStringLiteral("banco"), rule.banco);
    query.setParam(QStringLiteral("texto"), rule.texto.trimmed());
    query.setParam(QStringLiteral("forma"), formValue(rule.forma));
    query.setParam(QStringLiteral("credito"), history(rule.credito));
    query.setParam(QStringLiteral("debito"), history(rule.debito));
    query.setParam(QStringLiteral("ativa"), qint64(rule.ativa ? 1 : 0));
}

// The texts asked, as rows of `h`: k_banco carries the question's place,
// which only tells the choices apart, so that two questions whose texts
// fold to one still get a row each.
QStringList questionsCte(int from, int count) {
    // Parameters are numbered by the question's place in the whole list, not in the batch: a batch
    // from 200 has :t200 and :h200 first, and its k_banco starts at 200.
    QStringList lines{QStringLiteral("with h as (")};
    for (int i = from; i < from + count; ++i) {
        const QString t = QStringLiteral("cast(:t%1 as varchar(1))").arg(i);
        const QString h = QStringLiteral("upper(cast(:h%1 as varchar(200)))").arg(i);
        lines << (i == from ? QStringLiteral("  select ") : QStringLiteral("  union all select ")) +
                     QStringLiteral("%1 k_banco, %2 k_tipo, coalesce(%3, '') k_historico,")
                         .arg(QString::number(i), t, h);
        lines << QStringLiteral("         cast(:banco as integer) banco, %1 tipo, %2 historico")
                     .arg(t, h);
    }
    // The comma is left open on purpose: the parts that ruleChoiceCtes adds continue the same
    // "with" clause.
    lines << QStringLiteral("),");
    return lines;
}

// SQLite takes at most 500 terms in one compound select.
constexpr int QuestionsPerStatement = 200;

// The macro only marks the words for the translators and returns them unchanged. So formName can
// give the fixed Portuguese word and formText the translated one from the same source.
const char* formWord(HistoryRule::Form form) {
    return form == HistoryRule::Form::Prefix ? QT_TRANSLATE_NOOP("importcore", "prefixo")
                                             : QT_TRANSLATE_NOOP("importcore", "exato");
}

} // namespace

QString formName(HistoryRule::Form form) {
    return QString::fromUtf8(formWord(form));
}

QString formText(HistoryRule::Form form) {
    return Texto::tr(formWord(form));
}

QList<HistoryRule> historyRules(db::Database& database, qint64 banco) {
    // The history table is joined twice, once for the credit code and once for the debit code.
    // Both are left joins, because a rule may have only one of the codes, and an inner join would
    // drop it from the list.
    Statement list(
        database,
        {QStringLiteral("select hc.historico_correspondente, hc.forma_busca_hist_bancario,"),
         QStringLiteral("       hc.codigo_historico_bancario, hc.codigo_historico_bancario_deb,"),
         QStringLiteral("       hbc.descricao descricao_credito, hbd.descricao descricao_debito,"),
         QStringLiteral("       case when coalesce(hc.atualiza_extrato, 1) = 1 then 1 else 0 end "
                        "ativa"),
         QStringLiteral("  from orvex_fin.historico_conciliacao_extrato hc"),
         QStringLiteral("  left join orvex_fin.historico_bancario hbc"),
         QStringLiteral("    on hbc.codigo_historico_bancario = hc.codigo_historico_bancario"),
         QStringLiteral("  left join orvex_fin.historico_bancario hbd"),
         QStringLiteral("    on hbd.codigo_historico_bancario = hc.codigo_historico_bancario_deb"),
         QStringLiteral(" where hc.codigo_banco = :banco"),
         QStringLiteral(" order by hc.historico_correspondente, hc.forma_busca_hist_bancario")});
    db::Query& q = list.query;
    q.setParam(QStringLiteral("banco"), banco);
    q.open();
    QList<HistoryRule> rules;
    for (q.first(); !q.eof(); q.next()) {
        HistoryRule rule;
        rule.banco = banco;
        rule.texto = q.fieldByName(QStringLiteral("historico_correspondente")).asString();
        rule.forma = q.fieldByName(QStringLiteral("forma_busca_hist_bancario")).asInteger() == 1
                         ? HistoryRule::Form::Prefix
                         : HistoryRule::Form::Exact;
        // A null column gives a null QVariant rather than 0, which refuseInvalid and bindRule rely
        // on to tell a missing code from a real one.
        const auto code = [&q](const QString& name) {
            const db::Field& field = q.fieldByName(name);
            return field.isNull() ? QVariant() : QVariant(field.asInteger());
        };
        rule.credito = code(QStringLiteral("codigo_historico_bancario"));
        rule.debito = code(QStringLiteral("codigo_historico_bancario_deb"));
        rule.descricaoCredito = q.fieldByName(QStringLiteral("descricao_credito")).asString();
        rule.descricaoDebito = q.fieldByName(QStringLiteral("descricao_debito")).asString();
        rule.ativa = q.fieldByName(QStringLiteral("ativa")).asInteger() == 1;
        rules.append(rule);
    }
    return rules;
}

void addHistoryRule(db::Database& database, const HistoryRule& rule) {
    db::Transaction transaction(database);
    takeTurn(database, rule.banco);
    // A refusal is thrown out of here before the commit, so nothing of the rule is written.
    refuseInvalid(database, rule, true);
    Statement insert(
        database,
        {QStringLiteral("insert into orvex_fin.historico_conciliacao_extrato"),
         QStringLiteral("  (codigo_banco, historico_correspondente, forma_busca_hist_bancario,"),
         QStringLiteral("   codigo_historico_bancario, codigo_historico_bancario_deb,"),
         QStringLiteral("   atualiza_extrato)"),
         QStringLiteral("values (:banco, ") + TextParam +
             QStringLiteral(", :forma, :credito, :debito, :ativa)")});
    bindRule(insert.query, rule);
    writeRule(database, insert.query, rule);
    transaction.commit();
}

void changeHistoryRule(db::Database& database, const HistoryRule& was, const HistoryRule& now) {
    db::Transaction transaction(database);
    takeTurn(database, was.banco);
    if (now.banco != was.banco)
        takeTurn(database, now.banco);
    // The active row being edited would be found as its own duplicate, so the check is skipped
    // while its key stays. Changing only the codes, or "pix" to "PIX", keeps the key. A rule that
    // was inactive is checked even with the same key, because switching it on sets it beside the
    // active ones.
    const bool sameKey = upperOf(database, was.texto) == upperOf(database, now.texto) &&
                         was.forma == now.forma && was.banco == now.banco;
    refuseInvalid(database, now, !sameKey || !was.ativa);
    Statement update(
        database,
        {QStringLiteral("update orvex_fin.historico_conciliacao_extrato"),
         QStringLiteral("   set codigo_banco = :banco,"),
         QStringLiteral("       historico_correspondente = ") + TextParam + QLatin1Char(','),
         QStringLiteral("       forma_busca_hist_bancario = :forma,"),
         QStringLiteral("       codigo_historico_bancario = :credito,"),
         QStringLiteral("       codigo_historico_bancario_deb = :debito,"),
         QStringLiteral("       atualiza_extrato = :ativa"),
         QStringLiteral(" where codigo_banco = :banco_era"),
         QStringLiteral("   and historico_correspondente = :texto_era"),
         QStringLiteral("   and forma_busca_hist_bancario = :forma_era"),
         QStringLiteral("   and case when coalesce(atualiza_extrato, 1) = 1 then 1 else 0 end"),
         QStringLiteral("       = :ativa_era")});
    bindRule(update.query, now);
    // These name the row to change. The old text is compared as it stands, without trimming or
    // folding, so `was` has to hold the text as historyRules read it. The active flag belongs to
    // the condition because an inactive rule may share bank, text and form with an active one.
    update.query.setParam(QStringLiteral("banco_era"), was.banco);
    update.query.setParam(QStringLiteral("texto_era"), was.texto);
    update.query.setParam(QStringLiteral("forma_era"), formValue(was.forma));
    update.query.setParam(QStringLiteral("ativa_era"), qint64(was.ativa ? 1 : 0));
    writeRule(database, update.query, now);
    transaction.commit();
}

QList<RuleChoice> ruleChoices(db::Database& database, qint64 banco,
                              const QList<RuleQuestion>& questions, const HistoryRule* extra) {
    // With `extra` the rule under trial is joined to the stored ones as one more active row, and
    // the same choice runs over both without writing anything. The casts give the parameters a
    // type, since a bare parameter in a select list has none of its own.
    const QString rules =
        extra ? QStringLiteral("(select codigo_banco, historico_correspondente,"
                               " forma_busca_hist_bancario, codigo_historico_bancario,"
                               " codigo_historico_bancario_deb, atualiza_extrato from ") +
                    RulesTable +
                    QStringLiteral(" union all select cast(:x_banco as integer), "
                                   "upper(cast(:x_texto as varchar(200))),"
                                   " cast(:x_forma as integer), cast(:x_credito as integer),"
                                   " cast(:x_debito as integer), 1)")
              : RulesTable;
    // Repeated questions are asked once, so there may be fewer answers than questions: three
    // questions of which two are equal bring two choices. The comparison is exact, so texts that
    // differ only in case remain two questions. A caller that pairs answers by position must pass
    // distinct ones.
    QList<RuleQuestion> distinct;
    for (const RuleQuestion& question : questions) {
        const auto same = [&question](const RuleQuestion& q) {
            return q.tipo == question.tipo && q.historico == question.historico;
        };
        if (std::none_of(distinct.cbegin(), distinct.cend(), same))
            distinct.append(question);
    }
    QList<RuleChoice> choices;
    for (int from = 0; from < distinct.size(); from += QuestionsPerStatement) {
        // The last batch takes what remains: 450 questions go as 200, 200 and 50.
        const int count = int(qMin<qsizetype>(QuestionsPerStatement, distinct.size() - from));
        Statement choose(database,
                         questionsCte(from, count) + ruleChoiceCtes(QString(), rules) +
                             QStringList{QStringLiteral("select k_banco pergunta, historico,"
                                                        " forma, texto, codigo_historico"),
                                         QStringLiteral("  from escolha order by k_banco")});
        db::Query& q = choose.query;
        q.setParam(QStringLiteral("banco"), banco);
        if (extra) {
            q.setParam(QStringLiteral("x_banco"), extra->banco);
            q.setParam(QStringLiteral("x_texto"), extra->texto.trimmed());
            q.setParam(QStringLiteral("x_forma"), formValue(extra->forma));
            q.setParam(QStringLiteral("x_credito"), history(extra->credito));
            q.setParam(QStringLiteral("x_debito"), history(extra->debito));
        }
        for (int i = from; i < from + count; ++i) {
            q.setParam(QStringLiteral("t%1").arg(i), distinct.at(i).tipo);
            q.setParam(QStringLiteral("h%1").arg(i), distinct.at(i).historico);
        }
        q.open();
        for (q.first(); !q.eof(); q.next()) {
            RuleChoice choice;
            // "pergunta" is the k_banco of the question, already a place in the whole list, so no
            // batch offset is added. The kind is taken from the question itself; the text comes
            // back from the database, folded.
            choice.tipo =
                distinct.at(int(q.fieldByName(QStringLiteral("pergunta")).asInteger())).tipo;
            choice.historico = q.fieldByName(QStringLiteral("historico")).asString();
            // A null form marks a question that no rule answered; its text, form and code are then
            // left at their defaults.
            choice.matched = !q.fieldByName(QStringLiteral("forma")).isNull();
            if (choice.matched) {
                choice.texto = q.fieldByName(QStringLiteral("texto")).asString();
                choice.forma = q.fieldByName(QStringLiteral("forma")).asInteger() == 1
                                   ? HistoryRule::Form::Prefix
                                   : HistoryRule::Form::Exact;
                // A rule can match and still have no code for this kind of entry. The choice then
                // stays matched with a null code, which offerRule turns down.
                const db::Field& code = q.fieldByName(QStringLiteral("codigo_historico"));
                if (!code.isNull())
                    choice.codigoHistorico = code.asInteger();
            }
            choices.append(choice);
        }
    }
    return choices;
}

// Measures a rule before it is saved, by asking for the choices twice, without and with it, and
// comparing them. Staged lines are grouped by kind and text first, so each distinct pair is asked
// once and weighs as many lines as its group has.
RuleImpact stagedImpact(db::Database& database, const HistoryRule& rule) {
    Statement staged(database, {QStringLiteral("select tipo, historico, count(*) n"),
                                QStringLiteral("  from ") + stagedLinesTable(database.dialect()),
                                QStringLiteral(" where banco = :banco"),
                                QStringLiteral(" group by tipo, historico")});
    staged.query.setParam(QStringLiteral("banco"), rule.banco);
    staged.query.open();
    QList<RuleQuestion> questions;
    QList<int> counts;
    for (staged.query.first(); !staged.query.eof(); staged.query.next()) {
        questions.append({staged.query.fieldByName(QStringLiteral("tipo")).asString(),
                          staged.query.fieldByName(QStringLiteral("historico")).asString()});
        counts.append(int(staged.query.fieldByName(QStringLiteral("n")).asInteger()));
    }
    // Grouped rows are distinct questions: the choices come back one each,
    // in that order.
    const QList<RuleChoice> now = ruleChoices(database, rule.banco, questions);
    const QList<RuleChoice> then = ruleChoices(database, rule.banco, questions, &rule);
    const QString text = upperOf(database, rule.texto);
    RuleImpact impact;
    for (int i = 0; i < then.size(); ++i) {
        // The winner is recognised by its text and form, as a choice carries no rule identifier.
        // The rule's text is folded beforehand because the choices carry stored, folded texts.
        if (!then.at(i).matched || then.at(i).texto != text || then.at(i).forma != rule.forma)
            continue;
        impact.lines += counts.at(i);
        // Lines another choice already covered count in both figures. If the rule wins a group of
        // 3 lines that had no rule and one of 2 that had, lines is 5 and taken is 2.
        if (now.at(i).matched) {
            impact.taken += counts.at(i);
            const QString from =
                QStringLiteral("%1 (%2)").arg(now.at(i).texto, formText(now.at(i).forma));
            if (!impact.takenFrom.contains(from))
                impact.takenFrom.append(from);
        }
    }
    return impact;
}

std::optional<RuleOffer> offerRule(db::Database& database, qint64 banco, const QString& tipo,
                                   const QString& original, const QString& corrected) {
    if (original.trimmed().isEmpty())
        return std::nullopt;
    // Asks about the original text first and the corrected one second; the places 0 and 1 below
    // depend on that order.
    const QList<RuleChoice> choices =
        ruleChoices(database, banco, {{tipo, original.trimmed()}, {tipo, corrected.trimmed()}});
    // An offer makes sense only when the original text finds no rule and the corrected one finds a
    // rule with a code. Equal texts are merged into one question, so a size other than 2 also ends
    // here.
    if (choices.size() != 2 || choices.at(0).matched || !choices.at(1).matched ||
        choices.at(1).codigoHistorico.isNull())
        return std::nullopt;
    const RuleChoice& taken = choices.at(1);
    // A choice carries just the code for one kind of entry. The whole rule is looked up so that
    // the offer takes over both its credit and its debit code.
    for (const HistoryRule& rule : historyRules(database, banco)) {
        if (!rule.ativa || rule.texto != taken.texto || rule.forma != taken.forma)
            continue;
        RuleOffer offer;
        offer.exact = rule;
        offer.exact.texto = choices.at(0).historico;
        offer.exact.forma = HistoryRule::Form::Exact;
        offer.exact.ativa = true;
        offer.prefix = offer.exact;
        // The proposal may be empty, for instance when the text starts with a number;
        // refuseInvalid would refuse such a rule if it were added as it is.
        offer.prefix.texto = proposedPrefix(original);
        offer.prefix.forma = HistoryRule::Form::Prefix;
        return offer;
    }
    return std::nullopt;
}

// The codes are part of the condition, so a rule whose codes were changed in the meantime is left
// in place. Null never equals null in SQL, hence both sides turn a missing code into -1 before
// they are compared.
void forgetHistoryRule(db::Database& database, const HistoryRule& rule) {
    Statement remove(database,
                     {QStringLiteral("delete from orvex_fin.historico_conciliacao_extrato"),
                      QStringLiteral(" where codigo_banco = :banco"),
                      QStringLiteral("   and historico_correspondente = ") + TextParam,
                      QStringLiteral("   and forma_busca_hist_bancario = :forma"),
                      QStringLiteral("   and coalesce(codigo_historico_bancario, -1) = "
                                     "coalesce(cast(:credito as integer), -1)"),
                      QStringLiteral("   and coalesce(codigo_historico_bancario_deb, -1) = "
                                     "coalesce(cast(:debito as integer), -1)"),
                      QStringLiteral("   and atualiza_extrato = :ativa")});
    bindRule(remove.query, rule);
    remove.query.execSQL();
}

// Keeps the leading words that are likely to repeat from one entry to the next. "Tarifa cobranca
// 12/05" gives "TARIFA COBRANCA", as the word with digits ends it; "Pagto: fornecedor" gives
// "PAGTO", as the punctuation does. A text that starts with a number or a lone dash gives an empty
// prefix.
QString proposedPrefix(const QString& text) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    // The Unicode option makes accented letters count as word characters. Without it "MANHÃ" would
    // lose its last letter and be taken for a word that ends in punctuation.
    static const QRegularExpression trailing(QStringLiteral("[^\\w]+$"),
                                             QRegularExpression::UseUnicodePropertiesOption);
    QStringList kept;
    for (const QString& word : text.trimmed().toUpper().split(blanks, Qt::SkipEmptyParts)) {
        const bool hasDigit =
            std::any_of(word.cbegin(), word.cend(), [](QChar c) { return c.isDigit(); });
        const bool hasLetter =
            std::any_of(word.cbegin(), word.cend(), [](QChar c) { return c.isLetter(); });
        if (hasDigit || !hasLetter)
            break;
        QString cut = word;
        cut.remove(trailing);
        // A shorter word means punctuation was cut from its end; the word itself is still kept,
        // and the prefix stops after it.
        const bool separator = cut.size() != word.size();
        kept << cut;
        if (separator)
            break;
    }
    return kept.join(QLatin1Char(' '));
}

} // namespace importcore
