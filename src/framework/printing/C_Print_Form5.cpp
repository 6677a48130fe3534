/*
 * Gives report-options windows a common tool bar and runs their report handlers one at a time. A
 * derived window assigns EventoVisualizaFilho and EventoImprimeFilho; a click on either button
 * goes through reportButtonClick, which holds BotaoClicado while the handler works. Handlers can
 * call Preview or one of the export methods, which pass the report or query on to the preview, the
 * export dialog or the free export functions.
 */
#include "framework/printing/C_Print_Form5.h"

#include "framework/printing/C_Preview.h"
#include "framework/printing/C_RelatorioExportar.h"
#include "framework/printing/ReportExport.h"
#include "framework/windows/EnterAsTab.h"
#include "framework/windows/FocusExit.h"
#include "framework/windows/ToolBarFrame.h"
#include "host/Guard.h"
#include "host/Services.h"

#include <QEvent>
#include <QLayout>
#include <QToolButton>

namespace framework {

TF_Print_Form5::TF_Print_Form5(QWidget* parent) : TF_Global_Form5(parent) {
    setObjectName(QStringLiteral("F_Print_Form5"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // Ties the window to its layout's size hint, so it resizes itself when texts change or a
    // hidden button is shown.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    ToolBarFrame& bar = *Panel_ToolBar;
    // Buttons start without texts; retranslate fills them in below and again at a language change,
    // so captions are kept in one place.
    B_Visualiza = bar.addButton(QStringLiteral("B_Visualiza"), QString(), QString());
    B_Imprime = bar.addButton(QStringLiteral("B_Imprime"), QString(), QString());
    B_Exportar = bar.addButton(QStringLiteral("B_Exportar"), QString(), QString());
    // Hidden and not connected to any handler here; a derived window that shows this button or
    // B_Envia has to connect it as well.
    B_Exportar->hide();
    B_Envia = bar.addButton(QStringLiteral("B_Envia"), QString(), QString());
    B_Envia->hide();
    B_Sair = bar.addButton(QStringLiteral("B_Sair"), QString(), QString());
    retranslate();

    connect(B_Visualiza, &QToolButton::clicked, this,
            [this] { reportButtonClick(B_Visualiza, EventoVisualizaFilho); });
    // The handler member is read at the moment of the click, so a derived window can assign it
    // after this constructor has run.
    connect(B_Imprime, &QToolButton::clicked, this,
            [this] { reportButtonClick(B_Imprime, EventoImprimeFilho); });
    connect(B_Sair, &QToolButton::clicked, this,
            [this] { host::runGuarded(this, [this] { B_SairClick(); }); });

    new EnterAsTab(*this, PrintFormEnter);
}

// A click while the previous one is still producing its report (a nested
// event loop of a preview or a printer dialog) is ignored.
void TF_Print_Form5::reportButtonClick(QToolButton* button,
                                       const std::function<void(QObject*)>& handler) {
    host::runGuarded(this, [&] {
        // Comes before the busy test, so the focus is moved even by a click that is then ignored.
        takeFocusAway(*this);
        if (BotaoClicado)
            return;
        BotaoClicado = true;
        // The destructor clears the flag even when the handler throws; otherwise both report
        // buttons would stay dead for the rest of the window's life.
        struct Clear {
            bool& flag;
            ~Clear() { flag = false; }
        } clear{BotaoClicado};
        // Calling an empty std::function throws, so a window that assigned no handler gets a click
        // without effect.
        if (handler)
            handler(button);
    });
}

void TF_Print_Form5::retranslate() {
    setWindowTitle(tr("Relatorio"));
    const auto caption = [](QToolButton* button, const QString& text, const QString& hint) {
        button->setText(text);
        button->setToolTip(hint);
        button->setStatusTip(hint);
    };
    caption(B_Visualiza, tr("&Visualiza"), tr("Exibir o relatório em vídeo"));
    caption(B_Imprime, tr("&Imprime"), tr("Imprimir o relatório"));
    caption(B_Exportar, tr("E&xportar"), tr("Exportar"));
    caption(B_Envia, tr("&Envia"), tr("Enviar E-mail"));
    caption(B_Sair, tr("&Sair"), tr("Fechar a janela"));
}

void TF_Print_Form5::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    TF_Global_Form5::changeEvent(event);
}

void TF_Print_Form5::B_SairClick() {
    close();
}

void TF_Print_Form5::Preview(QObject*, report::Report& report) {
    previewReport(report, this);
}

void TF_Print_Form5::exportar_relatorio(db::Query* Q_Registro, report::Report* ppRelatorio,
                                        int NumeroTotalColunas) {
    // The dialog lives for this call alone and holds bare pointers, so the query and the report
    // must exist until it closes. Either may be null as long as the user does not choose the
    // format that needs it.
    TF_RelatorioExportar dialog(this);
    dialog.Q_Registro = Q_Registro;
    dialog.ppRelatorio = ppRelatorio;
    dialog.NumeroTotalColunas = NumeroTotalColunas;
    host::services().modal().exec(dialog);
}

void TF_Print_Form5::exportar_excel2(db::Query& Q_Registro, const QString& caminho) {
    // The namespace is required: the member hides the free function of the same name, and an
    // unqualified call would recurse without end. The two methods below rely on the same
    // qualification.
    framework::exportar_excel2(Q_Registro, caminho);
}

void TF_Print_Form5::exportar_pdf(report::Report& ppRelatorio, const QString& caminho) {
    framework::exportar_pdf(ppRelatorio, caminho);
}

void TF_Print_Form5::exportar_excel(db::Query& Q_Registro, const QString& caminho,
                                    int NumeroTotalColunas) {
    framework::exportar_excel(Q_Registro, caminho, NumeroTotalColunas);
}

} // namespace framework
