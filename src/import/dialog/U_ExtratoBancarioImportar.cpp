/*
 * Asks the clerk for a statement file, its layout and an optional period, and drives the import
 * from there. Showing the dialog sets the options back to their start; the two radio groups then
 * decide which controls are visible or enabled. SpeedButton2Click validates the input, reads the
 * file once, has the reader stage it, hands over to the review and discards the staging. Closing
 * goes through done(), which refreshes the calling window before the base class ends the dialog.
 */
#include "import/dialog/U_ExtratoBancarioImportar.h"

#include "import/dialog/LayoutTxtDocument.h"
#include "import/dialog/LeitorExtrato.h"
#include "import/dialog/RadioGroup.h"

#include "accounts/EntradaConta.h"
#include "db/Database.h"
#include "db/Query.h"
#include "framework/controls/DateEdit.h"
#include "framework/windows/ToolBarFrame.h"
#include "host/Guard.h"
#include "host/Services.h"
#include "import/core/Staging.h"
#include "import/core/StatementFile.h"
#include "import/core/StatementSource.h"
#include "import/review/ImportReview.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QToolButton>

namespace importdialog {

namespace {

// A review step supplied by the services takes the place of the built-in window. Either way the
// result tells the caller whether the import was written.
bool review(QWidget* parent, const importreview::ReviewRequest& request) {
    if (host::ReviewStep* step = host::services().reviewStep())
        return step->review(parent, request);
    return importreview::Tela_ImportacaoExtrato(parent, request);
}

// The file dialog's entries, in the order of the original filter; "*"
// stands for "*.*", which here would miss names without a dot.
const char* const fileFilterTexts[] = {
    QT_TRANSLATE_NOOP("importdialog::TF_ExtratoBancarioImportar", "Arquivos Texto (*.ret)"),
    QT_TRANSLATE_NOOP("importdialog::TF_ExtratoBancarioImportar", "Arquivos Texto (*.txt)"),
    QT_TRANSLATE_NOOP("importdialog::TF_ExtratoBancarioImportar", "Arquivos OFX (*.ofx)"),
    QT_TRANSLATE_NOOP("importdialog::TF_ExtratoBancarioImportar", "Todos (*)"),
};

// Translated at each call, since the table holds only the marked source texts. The order must stay
// that of the table, because FileChoice::filter is an index into this list.
QStringList fileFilters() {
    QStringList filters;
    for (const char* text : fileFilterTexts)
        filters << TF_ExtratoBancarioImportar::tr(text);
    return filters;
}

struct FileChoice {
    const char* suffix;
    int filter; // index into fileFilters()
};

// Gives the default suffix and the filter selected at first: OFX gives "ofx" and index 2, the
// "*.ofx" entry. The other filters are still offered in the file dialog.
FileChoice fileChoiceFor(int layout) {
    switch (Layout(layout)) {
    case Layout::Ofx:
        return {"ofx", 2};
    case Layout::Txt:
        return {"txt", 1};
    // Banks name these files in their own ways: every file is offered.
    case Layout::Camt:
        return {"xml", 3};
    case Layout::Mt940:
        return {"sta", 3};
    case Layout::Febraban:
        break;
    }
    // Also the answer when no layout is checked and the index is -1.
    return {"ret", 0};
}

void mostra(host::Icon icon, const QString& text) {
    host::MessageService& messages = host::services().messages();
    switch (icon) {
    case host::Icon::Error:
        messages.error(text);
        return;
    case host::Icon::Warning:
        messages.warning(text);
        return;
    case host::Icon::Information:
    // A question has no display of its own here and is shown as information.
    case host::Icon::Question:
        break;
    }
    messages.information(text);
}

QDateEdit* newDate(QWidget* parent, const QString& name) {
    auto* edit = new framework::DateEdit(parent);
    edit->setObjectName(name);
    edit->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    edit->setCalendarPopup(true);
    // Starts disabled; rdgOpcoesImportacaoClick enables the dates when the period option is
    // chosen.
    edit->setEnabled(false);
    return edit;
}

} // namespace

TF_ExtratoBancarioImportar::TF_ExtratoBancarioImportar(ImportContext context, QWidget* parent)
    : TFilter5(parent), m_contexto(std::move(context)) {
    setObjectName(QStringLiteral("F_ExtratoBancarioImportar"));
    setWindowTitle(tr("Informe o arquivo do extrato a ser importado..."));
    // Besides its own statement, this query gives SpeedButton2Click the Database that the import
    // runs on.
    Q_Database = new db::Query(this);
    Q_Database->setObjectName(QStringLiteral("Q_Database"));
    Q_Database->setSql(QStringLiteral("select /*PRG# 8738*/  1 from dual"));
    // The controls must exist before wireEvents connects their signals.
    buildControls();
    wireEvents();
}

void TF_ExtratoBancarioImportar::buildControls() {
    B_LayoutTXT = Panel_ToolBar->addButton(QStringLiteral("B_LayoutTXT"), tr("&Layout TXT"), {});
    framework::widenToCaption(*B_LayoutTXT, 90);
    B_LayoutTXT->setVisible(false);

    QWidget* client = clientArea();
    auto* grid = new QGridLayout(client);
    auto* arquivo = new QLabel(tr("Arquivo "), client);
    edArquivo = new QLineEdit(client);
    edArquivo->setObjectName(QStringLiteral("edArquivo"));
    edArquivo->setMinimumWidth(360);
    arquivo->setBuddy(edArquivo);
    b_arquivo = new QToolButton(client);
    b_arquivo->setObjectName(QStringLiteral("b_arquivo"));
    b_arquivo->setText(QStringLiteral("..."));
    b_arquivo->setToolTip(tr("Pesquisa Número das Contas"));
    grid->addWidget(arquivo, 0, 0);
    grid->addWidget(edArquivo, 0, 1, 1, 2);
    grid->addWidget(b_arquivo, 0, 3);

    // The captions must stand in the order of the Layout enum, because the checked index is cast
    // straight to it. A new layout needs its place in both.
    RadioGroup1 = new RadioGroup(QStringLiteral("RadioGroup1"), tr("Layout do Arquivo"),
                                 {tr("Padrão Febraban"), tr("OFX"), tr("TXT"),
                                  tr("camt.053 (ISO 20022)"), tr("MT940 (SWIFT)")},
                                 client);
    RadioGroup1->setItemIndex(int(Layout::Febraban));
    grid->addWidget(RadioGroup1, 1, 0, 1, 2);

    rdgOpcoesImportacao =
        new RadioGroup(QStringLiteral("rdgOpcoesImportacao"), tr("Opções de Importação"),
                       {tr("Toda movimentação do Arquivo"), tr("Somente período")}, client);
    rdgOpcoesImportacao->setItemIndex(TodoArquivo);
    auto* datas = new QHBoxLayout;
    edtDataInicial = newDate(rdgOpcoesImportacao, QStringLiteral("edtDataInicial"));
    edtDataFinal = newDate(rdgOpcoesImportacao, QStringLiteral("edtDataFinal"));
    datas->addWidget(edtDataInicial);
    datas->addWidget(new QLabel(tr("a", "entre as datas do período"), rdgOpcoesImportacao));
    datas->addWidget(edtDataFinal);
    datas->addStretch();
    // RadioGroup lays out its two buttons at 0 and 1 with a stretch after them, so position 2 puts
    // the dates right under "Somente período". Another option in the group would shift this
    // position.
    qobject_cast<QBoxLayout*>(rdgOpcoesImportacao->layout())->insertLayout(2, datas);
    grid->addWidget(rdgOpcoesImportacao, 1, 2, 1, 2);
    grid->setRowStretch(2, 1);
}

void TF_ExtratoBancarioImportar::wireEvents() {
    connect(RadioGroup1, &RadioGroup::clicked, this,
            host::guarded(this, [this](int) { RadioGroup1Click(); }));
    connect(rdgOpcoesImportacao, &RadioGroup::clicked, this,
            host::guarded(this, [this](int) { rdgOpcoesImportacaoClick(); }));
    connect(b_arquivo, &QToolButton::clicked, this,
            host::guarded(this, [this](bool) { b_arquivoClick(); }));
    connect(B_LayoutTXT, &QToolButton::clicked, this,
            host::guarded(this, [this](bool) { B_LayoutTXTClick(); }));
}

void TF_ExtratoBancarioImportar::showEvent(QShowEvent* event) {
    TFilter5::showEvent(event);
    // A spontaneous show comes from the window system, as when a minimized window is restored.
    // Skipping it keeps the clerk's choices from being reset.
    if (!event->spontaneous())
        host::runGuarded(this, [this] { FormShow(); });
}

void TF_ExtratoBancarioImportar::FormShow() {
    sequencial_agencia = m_contexto.agency;
    // setItemIndex sends no click, so the handlers are called directly to bring the button and the
    // dates in line with the checked items. The layout choice itself is kept, while the import
    // option goes back to the whole file.
    RadioGroup1Click();
    rdgOpcoesImportacao->setItemIndex(TodoArquivo);
    rdgOpcoesImportacaoClick();
}

// The clerk imports the days the list shows empty; today when it hands
// over no period.
void TF_ExtratoBancarioImportar::periodoDaLista() {
    const QDate today = host::services().clock().now().date();
    // Each end falls back on its own: a valid first day with an invalid last day gives a period
    // from that day to today.
    edtDataInicial->setDate(m_contexto.first.isValid() ? m_contexto.first : today);
    edtDataFinal->setDate(m_contexto.last.isValid() ? m_contexto.last : today);
}

void TF_ExtratoBancarioImportar::rdgOpcoesImportacaoClick() {
    edtDataInicial->setEnabled(false);
    edtDataFinal->setEnabled(false);
    // Runs at each click on the group, so dates typed by hand give way to the list's period when
    // an option is clicked again.
    periodoDaLista();
    if (rdgOpcoesImportacao->itemIndex() == SomentePeriodo) {
        edtDataInicial->setEnabled(true);
        edtDataFinal->setEnabled(true);
    }
}

void TF_ExtratoBancarioImportar::RadioGroup1Click() {
    B_LayoutTXT->setVisible(RadioGroup1->itemIndex() == int(Layout::Txt));
}

void TF_ExtratoBancarioImportar::b_arquivoClick() {
    const FileChoice choice = fileChoiceFor(RadioGroup1->itemIndex());
    host::OpenFileRequest request;
    request.caption = tr("Selecione o arquivo a ser importado");
    const QStringList filters = fileFilters();
    request.filter = filters.join(QStringLiteral(";;"));
    // Taken from the same list that was joined above, so that it matches one of the offered
    // filters exactly.
    request.selectedFilter = filters.at(choice.filter);
    request.defaultSuffix = QLatin1String(choice.suffix);
    const QString chosen = host::services().files().openFile(this, request);
    // An empty answer means nothing was chosen, and the path already in the field stays.
    if (!chosen.isEmpty())
        edArquivo->setText(QDir::toNativeSeparators(chosen));
}

void TF_ExtratoBancarioImportar::B_LayoutTXTClick() {
    const QString path = layoutTxtPath();
    // Checked apart from the opening, so the clerk can tell a missing document from one that could
    // not be opened.
    if (!QFileInfo::exists(path)) {
        host::services().messages().error(
            tr("O documento do layout TXT não foi encontrado: %1").arg(path));
        return;
    }
    if (!abreDocumento(path))
        host::services().messages().error(
            tr("Não foi possível abrir o documento do layout TXT: %1").arg(path));
}

importcore::Period TF_ExtratoBancarioImportar::periodo() const {
    importcore::Period period;
    // For the whole file the Period goes back as it was built; the dates visible in the disabled
    // fields are not used.
    if (rdgOpcoesImportacao->itemIndex() == SomentePeriodo) {
        period.first = edtDataInicial->date();
        period.last = edtDataFinal->date();
    }
    return period;
}

// The checks go from the cheapest on: dates, path, existence, then the reading itself. Each
// failure shows its message and returns with the dialog still open, and nothing is staged until
// importa is called.
void TF_ExtratoBancarioImportar::SpeedButton2Click() {
    // The dialog can stay open after a stop and run this again, so the query is closed before it
    // is opened.
    Q_Database->close();
    Q_Database->open();
    Sequencial_Conta_Corrente = m_contexto.account;
    host::MessageService& messages = host::services().messages();
    // The whole file reads no dates: the list's period it shows may be
    // upside down.
    if (rdgOpcoesImportacao->itemIndex() == SomentePeriodo &&
        edtDataFinal->date() < edtDataInicial->date()) {
        messages.error(tr("ATENÇÃO! A Data Inicial deve ser menor ou igual a Data "
                          "Final. Por favor verifique."));
        edtDataInicial->setFocus();
        return;
    }
    const QString path = edArquivo->text();
    if (path.trimmed().isEmpty()) {
        messages.error(tr("É necessário informar um arquivo para ser importado !"));
        return;
    }
    if (!QFileInfo::exists(path)) {
        messages.error(tr("Arquivo Inexistente !"));
        return;
    }

    // Read once: the reader stages these bytes and the review stores them.
    QByteArray bytes;
    try {
        bytes = importcore::readStatementFile(path);
    } catch (const importcore::ReadError& error) {
        messages.error(error.text());
        return;
    }
    importcore::ImportRequest request;
    // Item index to dialog layout to the core's layout; the two enums are matched by name in
    // readerLayout and not by number.
    request.layout = readerLayout(Layout(RadioGroup1->itemIndex()));
    request.bankCode = m_contexto.bankCode;
    request.period = periodo();
    request.account = Sequencial_Conta_Corrente;
    request.agency = sequencial_agencia;
    // One Database object serves the staging, the review and the discard, so the three work on the
    // same staged lines.
    db::Database& database = Q_Database->database();
    const ReaderOutcome outcome = importa(database, bytes, request);
    // Stay and Close both show the message; Close then ends the dialog as cancelled. In neither
    // case does the review open.
    if (outcome.next != ReaderOutcome::Next::Review) {
        mostra(outcome.icon, outcome.message);
        if (outcome.next == ReaderOutcome::Next::Close)
            done(mrCancel);
        return;
    }

    importreview::ReviewRequest handOver;
    // The request holds a pointer, so the Database must outlive the review. It does, as the review
    // returns before this method goes on.
    handOver.database = &database;
    handOver.arquivo = bytes;
    handOver.checks = outcome.checks;
    handOver.conta = m_contexto.accountNumber;
    handOver.banco = m_contexto.bankCode;
    handOver.agencia = m_contexto.agencyCode;
    const bool gravou = review(this, handOver);
    // Written or left, the review ends the import: nothing stays staged.
    importcore::descartaImportacao(database);
    // When nothing was written the dialog stays open, and the clerk can try again with the same or
    // another file.
    if (gravou)
        done(mrOk);
}

void TF_ExtratoBancarioImportar::done(int result) {
    // Comes before the base class call, so the refresh runs while the dialog has not yet ended,
    // with mrOk and mrCancel alike.
    host::runGuarded(this, [this] { FormClose(); });
    TFilter5::done(result);
}

// Statements the import created show up in the list.
void TF_ExtratoBancarioImportar::FormClose() {
    // The callback is optional, and calling an empty std::function would throw.
    if (m_contexto.refresh)
        m_contexto.refresh();
}

void importaExtrato(const ImportContext& context, QWidget* parent) {
    // The dialog keeps its own copy of the context and lives on the stack until exec returns. The
    // result of exec is not needed, as the caller learns of the closing through `refresh`.
    TF_ExtratoBancarioImportar dialog(context, parent);
    host::services().modal().exec(dialog);
}

} // namespace importdialog
