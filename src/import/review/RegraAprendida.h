#pragma once

#include "import/core/HistoryRules.h"

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace importreview {

// "Regra de Histórico": after a corrected history, offers to keep a rule
// for the line's original text, exact or as a prefix, and shows what it
// would do to the staged lines before anything is written.
class TF_RegraAprendida : public QDialog {
    Q_OBJECT
public:
    TF_RegraAprendida(db::Database& database, const importcore::RuleOffer& offer,
                      QWidget* parent = nullptr);

    // The rule the clerk chose.
    importcore::HistoryRule regra() const;

    QRadioButton* RB_Exato = nullptr;
    QRadioButton* RB_Prefixo = nullptr;
    QLineEdit* Ed_Prefixo = nullptr;
    QLabel* Lbl_Historicos = nullptr;
    QLabel* Lbl_Linhas = nullptr;
    QLabel* Lbl_Conflito = nullptr;
    QLabel* Lbl_Gravacao = nullptr; // the rule goes with the import
    QPushButton* B_OK = nullptr;
    QPushButton* B_Cancela = nullptr;

private:
    void mostraEfeito();

    db::Database& m_database;
    importcore::RuleOffer m_offer;
};

// Offers the rule and writes the one chosen; what was written, if any.
std::optional<importcore::HistoryRule> ofereceRegra(db::Database& database, qint64 banco,
                                                    const QString& tipo, const QString& original,
                                                    const QString& corrigido, QWidget* parent);

} // namespace importreview
