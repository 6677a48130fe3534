#pragma once

#include "framework/windows/C_Filter5.h"
#include "import/core/ReadOptions.h"
#include "import/dialog/ImportContext.h"

class QDateEdit;
class QLineEdit;
class QToolButton;

namespace db {
class Query;
}

namespace importdialog {

class RadioGroup;

// The import dialog ("Informe o arquivo do extrato a ser importado..."):
// the clerk names a statement file, its layout and the period to import
// for an account; OK reads it with the layout's reader and hands the
// staged import to the review.
class TF_ExtratoBancarioImportar : public framework::TFilter5 {
    Q_OBJECT
public:
    explicit TF_ExtratoBancarioImportar(ImportContext context, QWidget* parent = nullptr);

    // The context's account, taken on each OK.
    double Sequencial_Conta_Corrente = 0;
    // The context's agency, taken on show.
    double sequencial_agencia = 0;

    QLineEdit* edArquivo = nullptr;
    QToolButton* b_arquivo = nullptr;
    RadioGroup* RadioGroup1 = nullptr;         // "Padrão Febraban", "OFX", "TXT", camt, MT940
    RadioGroup* rdgOpcoesImportacao = nullptr; // whole file or a period
    QDateEdit* edtDataInicial = nullptr;
    QDateEdit* edtDataFinal = nullptr;
    QToolButton* B_LayoutTXT = nullptr;
    db::Query* Q_Database = nullptr;

    static constexpr int TodoArquivo = 0;
    static constexpr int SomentePeriodo = 1;

    // The period the readers get.
    importcore::Period periodo() const;

    // Handlers, public so that tests run them as the controls do.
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

    ImportContext m_contexto;
};

// "I&mportar" of the statement list: the dialog for the context, run
// modally and freed.
void importaExtrato(const ImportContext& context, QWidget* parent);

} // namespace importdialog
