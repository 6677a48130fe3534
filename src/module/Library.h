#pragma once

#include "db/Database.h"

#include <QWidget>

#include <functional>

namespace library {

// The library's life as the host drives it. The exported C functions are thin
// calls of these. Everything runs on the host's user-interface thread while
// the host's QApplication is alive.

// Creates a top-level window without a parent; the library takes it over.
using WindowFactory = std::function<QWidget*()>;

// Once, when the library is loaded: creates the global lookup dialogs, the
// error window and the data module (Data_Base, unbound), sets the short date
// format. No database access. A second call does nothing.
void load();

// DBSync: binds Data_Base to the host's connection (a pointer to the
// NUL-terminated Qt connection name), takes over and deletes the host's rows
// of orvex.orvex_session, sets the interface language from LANGUAGE and routes
// exceptions that leave event handlers to the error window. The first and
// third arguments are ignored. Errors propagate to the caller.
void dbSync(void* ignored1, db::HostHandle handle, void* ignored2);

// Ex_F_ConciliacaoBancaria: modeless shows the window and returns at once;
// modal checks the server clock against the local one first, runs the window
// modally (through the services' modal runner) and frees it afterwards.
void showConciliacao(bool modal, const WindowFactory& factory);

// F_ConciliacaoBancaria: the newest reconciliation window; null after a modal
// one has been freed.
QWidget* conciliacaoWindow();

// Ex_F_ExtratoBancario: the statement list window, shown and owned as the
// reconciliation window is.
void showExtrato(bool modal, const WindowFactory& factory);
QWidget* extratoWindow();

// Ex_F_RegrasHistorico: the history rules window, shown and owned alike.
void showRegras(bool modal, const WindowFactory& factory);
QWidget* regrasWindow();

// Ex_F_PainelConciliacao: the reconciliation overview, shown and owned alike.
void showPainel(bool modal, const WindowFactory& factory);
QWidget* painelWindow();

// Ex_F_TaxasCartao: the card fee rules window, shown and owned alike.
void showTaxas(bool modal, const WindowFactory& factory);

// Gives a top-level window to the library; it lives until unload().
void adopt(QWidget* window);

// LibExit: frees the lookup dialogs (all but the report lookup), the error
// window and the data module.
void libExit();

// When the library is unloaded: frees what it still owns (the report lookup,
// modeless windows). Safe to call without load() and more than once.
void unload();

} // namespace library
