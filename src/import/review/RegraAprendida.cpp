/*
 * Asks the clerk whether a corrected history should become a rule, and writes the rule if so.
 * ofereceRegra gets an offer from importcore, shows the dialog for it and stores the choice in the
 * caller's database. Inside the dialog, a change of the choice or of the prefix text leads to
 * mostraEfeito, which takes the rule from regra, counts the staged lines it would touch and
 * enables OK accordingly. The same regra gives the final choice after OK, so what is stored is
 * what was last previewed.
 */
#include "import/review/RegraAprendida.h"

#include "host/Services.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace importreview {

namespace {

using importcore::HistoryRule;

// A side without a code shows as "-"; code 12 with the description TARIFA gives "12 TARIFA". Both
// values go into one arg call, so a %1 inside a description is not taken for a placeholder.
QString historyText(const QVariant& code, const QString& description) {
    return code.isNull() ? QStringLiteral("-")
                         : QStringLiteral("%1 %2").arg(code.toString(), description);
}

} // namespace

TF_RegraAprendida::TF_RegraAprendida(db::Database& database, const importcore::RuleOffer& offer,
                                     QWidget* parent)
    : QDialog(parent), m_database(database), m_offer(offer) {
    setObjectName(QStringLiteral("TF_RegraAprendida"));
    setWindowTitle(tr("Regra de Histórico"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        tr("Guardar uma regra para o histórico do banco \"%1\"?").arg(offer.exact.texto), this));
    Lbl_Historicos =
        new QLabel(tr("Crédito: %1   Débito: %2")
                       .arg(historyText(offer.exact.credito, offer.exact.descricaoCredito),
                            historyText(offer.exact.debito, offer.exact.descricaoDebito)),
                   this);
    Lbl_Historicos->setObjectName(QStringLiteral("Lbl_Historicos"));
    layout->addWidget(Lbl_Historicos);
    RB_Exato = new QRadioButton(tr("Exato: ") + offer.exact.texto, this);
    RB_Exato->setObjectName(QStringLiteral("RB_Exato"));
    layout->addWidget(RB_Exato);
    RB_Prefixo = new QRadioButton(tr("Começa com:"), this);
    RB_Prefixo->setObjectName(QStringLiteral("RB_Prefixo"));
    layout->addWidget(RB_Prefixo);
    Ed_Prefixo = new QLineEdit(offer.prefix.texto, this);
    Ed_Prefixo->setObjectName(QStringLiteral("Ed_Prefixo"));
    layout->addWidget(Ed_Prefixo);
    Lbl_Linhas = new QLabel(this);
    Lbl_Linhas->setObjectName(QStringLiteral("Lbl_Linhas"));
    layout->addWidget(Lbl_Linhas);
    Lbl_Conflito = new QLabel(this);
    Lbl_Conflito->setObjectName(QStringLiteral("Lbl_Conflito"));
    Lbl_Conflito->setWordWrap(true);
    Lbl_Conflito->setStyleSheet(QStringLiteral("color: red"));
    layout->addWidget(Lbl_Conflito);
    // The rule is written with the import's lines and undone with them.
    Lbl_Gravacao = new QLabel(
        tr("A regra fica guardada quando o extrato for gravado; saindo sem gravar, ela é "
           "descartada."),
        this);
    Lbl_Gravacao->setObjectName(QStringLiteral("Lbl_Gravacao"));
    Lbl_Gravacao->setWordWrap(true);
    layout->addWidget(Lbl_Gravacao);
    auto* buttons = new QDialogButtonBox(this);
    B_OK = buttons->addButton(tr("&OK"), QDialogButtonBox::AcceptRole);
    B_OK->setObjectName(QStringLiteral("B_OK"));
    B_Cancela = buttons->addButton(tr("&Cancela"), QDialogButtonBox::RejectRole);
    B_Cancela->setObjectName(QStringLiteral("B_Cancela"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // The prefix is offered first when there is one: it spares tomorrow's
    // correction of the same text with another date or name.
    const bool prefixo = !offer.prefix.texto.isEmpty();
    RB_Prefixo->setEnabled(prefixo);
    Ed_Prefixo->setEnabled(prefixo);
    (prefixo ? RB_Prefixo : RB_Exato)->setChecked(true);
    // Radio buttons of one parent exclude each other, so this one signal fires both when the exact
    // rule is chosen and when it is left. The signals are connected after the first choice is set;
    // the call at the end shows its effect.
    connect(RB_Exato, &QRadioButton::toggled, this, [this] { mostraEfeito(); });
    connect(Ed_Prefixo, &QLineEdit::textChanged, this, [this] {
        // Typing means the prefix is wanted, even if the exact rule was chosen.
        RB_Prefixo->setChecked(true);
        mostraEfeito();
    });
    mostraEfeito();
}

HistoryRule TF_RegraAprendida::regra() const {
    if (RB_Exato->isChecked())
        return m_offer.exact;
    // The histories and the rest come from the offered prefix rule; the text alone is the clerk's,
    // without outer spaces.
    HistoryRule rule = m_offer.prefix;
    rule.texto = Ed_Prefixo->text().trimmed();
    return rule;
}

void TF_RegraAprendida::mostraEfeito() {
    const HistoryRule rule = regra();
    // An emptied prefix would fit any history, so it is neither counted nor accepted.
    if (rule.texto.isEmpty()) {
        Lbl_Linhas->setText(tr("Informe o início do histórico."));
        Lbl_Conflito->clear();
        B_OK->setEnabled(false);
        return;
    }
    const importcore::RuleImpact impact = importcore::stagedImpact(m_database, rule);
    Lbl_Linhas->setText(tr("Linhas deste arquivo com a regra: %1").arg(impact.lines));
    // With 3 lines taken from rules A and B the text ends "3 linha(s) deixam a regra A, B"; with
    // none the label is emptied.
    Lbl_Conflito->setText(impact.taken == 0
                              ? QString()
                              : tr("Atenção: %1 linha(s) deixam a regra %2.")
                                    .arg(impact.taken)
                                    .arg(impact.takenFrom.join(QStringLiteral(", "))));
    // A rule that fits no staged line cannot be confirmed.
    B_OK->setEnabled(impact.lines > 0);
}

std::optional<HistoryRule> ofereceRegra(db::Database& database, qint64 banco, const QString& tipo,
                                        const QString& original, const QString& corrigido,
                                        QWidget* parent) {
    const std::optional<importcore::RuleOffer> offer =
        importcore::offerRule(database, banco, tipo, original, corrigido);
    if (!offer)
        return std::nullopt;
    TF_RegraAprendida dialog(database, *offer, parent);
    if (host::services().modal().exec(dialog) != QDialog::Accepted)
        return std::nullopt;
    const HistoryRule rule = dialog.regra();
    try {
        importcore::addHistoryRule(database, rule);
    } catch (const importcore::RuleRefused& refused) {
        // A refused rule is reported and counts as none chosen, so the caller goes on with the
        // correction; other errors pass through.
        host::services().messages().warning(refused.message());
        return std::nullopt;
    }
    return rule;
}

} // namespace importreview
