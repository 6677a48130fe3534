/*
 * Runs the library's life between load and unload: the global dialogs, error window and data
 * module, the binding to the host's connection, and the windows opened on request. Each show
 * function passes its own slot of one shared state to a common routine, which checks the company,
 * builds the window and either hands it over for keeping or runs it modally. The data module must
 * exist before the connection is bound, so loading comes before syncing.
 */
#include "module/Library.h"

#include "db/Direitos.h"
#include "framework/inconsistency/U_ProcessarContabilizacaoInconsistencia.h"
#include "host/ClockCheck.h"
#include "host/Errors.h"
#include "host/Guard.h"
#include "host/Services.h"
#include "host/U_Datamodule_Library.h"
#include "host/U_Erro.h"
#include "host/U_Funcoes.h"
#include "module/LookupDialogs.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>

namespace library {

using host::DataModule_Library;
using host::F_Erro;
using host::services;

namespace {

// What the library owns until it is unloaded.
struct Owned {
    // Guarded pointers: a window destroyed elsewhere turns null here, so unload() does not delete
    // it twice.
    QList<QPointer<QWidget>> windows;
    // This and the slots below only track the latest window of their kind; ownership of modeless
    // ones lies in the list above.
    QPointer<QWidget> conciliacao; // F_ConciliacaoBancaria
    QPointer<QWidget> extrato;     // F_ExtratoBancario
    QPointer<QWidget> regras;      // F_RegrasHistorico
    QPointer<QWidget> painel;      // F_PainelConciliacao
    QPointer<QWidget> taxas;       // F_TaxasCartao
    bool loaded = false;
};

// Built on first use, so unload() works even if load() never ran.
Owned& owned() {
    static Owned state;
    return state;
}

// Clears the global before deleting, so code reached from the destructor finds null, and a
// repeated call deletes nothing.
template <class T> void release(T*& global) {
    T* object = global;
    global = nullptr;
    delete object;
}

} // namespace

void load() {
    if (owned().loaded)
        return;
    owned().loaded = true;
    createLookupDialogs();
    F_Erro = new host::TF_Erro(
        [] { return std::make_unique<framework::TF_ProcessarContabilizacaoInconsistencia>(); });
    DataModule_Library = new host::TDataModule_Library;
    // Dates become text as "dd/mm/yyyy" in the database layer itself.
}

void dbSync(void*, db::HostHandle handle, void*) {
    if (!DataModule_Library)
        throw host::Error(QStringLiteral("Library not loaded"));
    // F_Erro is read when an exception arrives, not now; once libExit() has cleared it, errors go
    // to the plain message service.
    host::setExceptionHandler([](QObject* sender, const std::exception& e) {
        if (F_Erro)
            F_Erro->Translate(sender, e);
        else
            services().messages().error(host::wordingOf(e));
    });
    db::Database& database = *DataModule_Library->Database1;
    database.close();
    database.bindHandle(handle);
    // The parameters are read over the connection itself, hence the first bind; the database is
    // then closed, given them and bound again.
    const QString lines = host::LeParametrosSessao();
    database.close();
    database.setParams(lines.split(QLatin1Char('\n'), Qt::SkipEmptyParts));
    database.bindHandle(handle);
    bool ok = false;
    const int language = database.paramValue(QStringLiteral("LANGUAGE")).trimmed().toInt(&ok);
    // A missing or non-numeric LANGUAGE gives 1; " 2 " gives 2, and "0" stays 0.
    DataModule_Library->siLangDispatcher_Main->setActiveLanguage(ok ? language : 1);
}

namespace {

// The host names the session's company; a user it is not permitted to
// gets no window at all, so that nothing of that company is reached.
bool empresaPermitida() {
    // An empty result means permitted; otherwise it holds the refused company's number, used in
    // the message.
    const std::optional<qint64> empresa = db::EmpresaNaoPermitida();
    if (!empresa)
        return true;
    services().messages().error(
        QCoreApplication::translate("library::Library",
                                    "A empresa %1 não existe ou não é permitida ao usuário %2.")
            .arg(*empresa)
            .arg(host::UsuarioAtual()));
    return false;
}

// A modeless window is adopted and shown; a modal one runs once the clocks
// agree and is freed afterwards.
void showWindow(bool modal, const WindowFactory& factory, QPointer<QWidget>& current) {
    if (!empresaPermitida())
        return;
    QWidget* window = factory();
    // Replaces the previous window in the slot; an earlier modeless one stays open and owned.
    current = window;
    if (!modal) {
        adopt(window);
        window->show();
        return;
    }
    // Frees the window on every way out, including an exception from exec or a clock mismatch,
    // where it is never run.
    std::unique_ptr<QWidget> modalWindow(window);
    if (host::clockDiffers(host::DataServidor(), services().clock().now()))
        services().messages().warning(QCoreApplication::translate(
            "library::Library", "Data/hora do servidor é muito diferente do computador local."));
    else
        services().modal().exec(*window);
    modalWindow.reset();
    current = nullptr;
}

} // namespace

void showConciliacao(bool modal, const WindowFactory& factory) {
    showWindow(modal, factory, owned().conciliacao);
}

void showExtrato(bool modal, const WindowFactory& factory) {
    showWindow(modal, factory, owned().extrato);
}

QWidget* extratoWindow() {
    return owned().extrato;
}

void showRegras(bool modal, const WindowFactory& factory) {
    showWindow(modal, factory, owned().regras);
}

void showTaxas(bool modal, const WindowFactory& factory) {
    showWindow(modal, factory, owned().taxas);
}

QWidget* regrasWindow() {
    return owned().regras;
}

void showPainel(bool modal, const WindowFactory& factory) {
    showWindow(modal, factory, owned().painel);
}

QWidget* painelWindow() {
    return owned().painel;
}

QWidget* conciliacaoWindow() {
    return owned().conciliacao;
}

void adopt(QWidget* window) {
    owned().windows.append(window);
}

void libExit() {
    releaseLookupDialogs();
    release(F_Erro);
    release(DataModule_Library);
}

void unload() {
    libExit();
    releaseReportLookup();
    for (const QPointer<QWidget>& window : std::as_const(owned().windows))
        delete window.data();
    // Also resets the loaded flag, so a later load() creates everything anew.
    owned() = Owned();
}

} // namespace library
