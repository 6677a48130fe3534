/*
 * Lets the user choose a format and a path, then writes the query's rows to a spreadsheet or the
 * report to a PDF file. It reuses the consult window's search button as the save button, so saving
 * runs through B_LocalizaClick. The caller sets Q_Registro or ppRelatorio before the dialog opens,
 * and the one matching the format is checked when saving.
 */
#include "framework/printing/C_RelatorioExportar.h"

#include "framework/printing/ReportExport.h"
#include "host/Errors.h"
#include "host/Guard.h"
#include "host/Services.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QToolButton>

namespace framework {

namespace {

// These serve both as list entries and as the values compared when browsing and saving. They are
// not translated, so the comparisons hold in any language.
const QString kExcel = QStringLiteral("Excel");
const QString kPdf = QStringLiteral("PDF");

} // namespace

TF_RelatorioExportar::TF_RelatorioExportar(QWidget* parent) : TF_Consult_Form5(parent) {
    setObjectName(QStringLiteral("F_RelatorioExportar"));
    setWindowTitle(tr("Exportar"));
    B_Localiza->setText(tr("&Salvar"));
    B_Localiza->setToolTip(tr("Salvar"));
    B_Localiza->setStatusTip(B_Localiza->toolTip());
    b_detalhe->hide();
    b_imprime->hide();

    cxComboFormaExportar = new QComboBox(clientArea());
    cxComboFormaExportar->setObjectName(QStringLiteral("cxComboFormaExportar"));
    cxComboFormaExportar->addItems({kExcel, kPdf});
    caminho = new QLineEdit(clientArea());
    caminho->setObjectName(QStringLiteral("caminho"));
    caminho->setMinimumWidth(320);
    b_arquivo = new QToolButton(clientArea());
    b_arquivo->setObjectName(QStringLiteral("b_arquivo"));
    b_arquivo->setText(QStringLiteral("..."));
    b_arquivo->setFocusPolicy(Qt::NoFocus);

    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(caminho, 1);
    pathRow->addWidget(b_arquivo);
    auto* form = new QFormLayout(clientArea());
    form->addRow(tr("Formato"), cxComboFormaExportar);
    form->addRow(tr("Caminho"), pathRow);

    connect(b_arquivo, &QToolButton::clicked, this,
            [this] { host::runGuarded(this, [this] { b_arquivoClick(); }); });
}

void TF_RelatorioExportar::showEvent(QShowEvent* event) {
    TF_Consult_Form5::showEvent(event);
    // Each new showing starts with Excel, while restoring a minimised window keeps the user's
    // choice. The path is left alone.
    if (!event->spontaneous())
        cxComboFormaExportar->setCurrentText(kExcel);
}

void TF_RelatorioExportar::b_arquivoClick() {
    const bool pdf = cxComboFormaExportar->currentText() == kPdf;
    QString chosen = host::services().files().saveFileName(
        this, tr("Salvar como"), caminho->text(),
        pdf ? tr("Arquivos PDF (*.pdf)") : tr("Planilhas (*.xlsx);;Todos os arquivos (*)"));
    // An empty name means the user cancelled, and the path entered earlier stays.
    if (chosen.isEmpty())
        return;
    // The PDF export appends its own extension to whatever is chosen.
    if (!pdf && QFileInfo(chosen).suffix().isEmpty())
        chosen += QStringLiteral(".xlsx");
    caminho->setText(chosen);
}

void TF_RelatorioExportar::B_LocalizaClick() {
    TF_Consult_Form5::B_LocalizaClick();
    // The dialog stays open with the focus on the path, so the user can fill it in and save again.
    if (caminho->text().isEmpty()) {
        host::services().messages().information(
            tr("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!"));
        caminho->setFocus();
        return;
    }
    if (cxComboFormaExportar->currentText() == kPdf) {
        // Tested here rather than at opening, because which pointer is needed depends on the
        // format chosen.
        if (!ppRelatorio)
            throw host::Error(QStringLiteral("TF_RelatorioExportar: no report to export"));
        exportar_pdf(*ppRelatorio, caminho->text() + QStringLiteral(".pdf"));
    } else {
        if (!Q_Registro)
            throw host::Error(QStringLiteral("TF_RelatorioExportar: no rows to export"));
        // The path is used as it stands in the box; the .xlsx suffix is added when a name is
        // picked with b_arquivo, not to one typed by hand.
        exportar_excel2(*Q_Registro, caminho->text());
    }
}

} // namespace framework
