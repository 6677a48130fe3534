#pragma once

#include "framework/windows/C_Filter5.h"
#include "import/core/ReadOptions.h"

#include <QDate>

#include <functional>

class QDateEdit;
class QLineEdit;
class QToolButton;

namespace db {
class Query;
}

namespace importreview {
struct ReviewRequest;
}

namespace statements {
class TF_ExtratoBancario;
}

namespace importdialog {

class RadioGroup;

// The import dialog ("Informe o arquivo do extrato a ser importado..."):
// the clerk names a statement file, its layout and the period to import
// for the statement list's account; OK reads it with the layout's reader
// and hands the staged import to the review.
class TF_ExtratoBancarioImportar : public framework::TFilter5 {
    Q_OBJECT
public:
    // `first` and `last`: the list's period, where "Somente período" starts.
    TF_ExtratoBancarioImportar(statements::TF_ExtratoBancario& lista, const QDate& first,
                               const QDate& last, QWidget* parent = nullptr);

    // Copied from the statement list on each OK.
    double Sequencial_Conta_Corrente = 0;
    // The account's agency, read from the list's Q_Conta on show.
    double sequencial_agencia = 0;

    QLineEdit* edArquivo = nullptr;
    QToolButton* b_arquivo = nullptr;
    RadioGroup* RadioGroup1 = nullptr;         // "Padrão Febraban", "OFX", "TXT"
    RadioGroup* rdgOpcoesImportacao = nullptr; // whole file or a period
    QDateEdit* edtDataInicial = nullptr;
    QDateEdit* edtDataFinal = nullptr;
    QToolButton* B_LayoutTXT = nullptr;
    db::Query* Q_Database = nullptr;

    static constexpr int TodoArquivo = 0;
    static constexpr int SomentePeriodo = 1;

    // The period the readers get.
    importcore::Period periodo() const;

    // Handlers, public so that tests and the list run them as the controls do.
    void FormShow();
    void RadioGroup1Click();
    void rdgOpcoesImportacaoClick();
    void b_arquivoClick();
    void B_LayoutTXTClick();

    void done(int result) override;

protected:
    void SpeedButton2Click() override;
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void wireEvents();
    void FormClose();
    void periodoDaLista();

    statements::TF_ExtratoBancario& m_lista;
    QDate m_inicio; // the list's period
    QDate m_fim;
};

// The review of a staged import: importreview::Tela_ImportacaoExtrato
// unless replaced (tests). True when the import was written.
using ReviewStep = std::function<bool(QWidget* parent, const importreview::ReviewRequest&)>;
// An empty step puts the review window back.
void setReviewStep(ReviewStep step);

// "I&mportar" of the statement list: the dialog for the list's account and
// period, run modally and freed.
void importaExtrato(statements::TF_ExtratoBancario& lista, const QDate& first, const QDate& last);

} // namespace importdialog
