// The library's C interface for the host. Everything here forwards to
// library::Library; only these names leave the shared object.

#include "fees/U_TaxasCartao.h"
#include "module/Library.h"
#include "overview/U_PainelConciliacao.h"
#include "reconciliation/U_ConciliacaoBancaria.h"
#include "rules/U_RegrasHistorico.h"
#include "statements/U_ExtratoBancario.h"

#include <QApplication>

#include <cstdio>
#include <exception>

#define ORVEX_EXPORT __attribute__((visibility("default")))

namespace {

QWidget* createConciliacao() {
    return new reconciliation::TF_ConciliacaoBancaria;
}

QWidget* createExtrato() {
    return new statements::TF_ExtratoBancario;
}

void load() {
    library::load();
}

// The globals are widgets, so start-up needs the host's QApplication; a host
// that loads the library before creating one gets the start-up at DBSync.
void startUp() {
    if (QApplication::instance() == nullptr)
        return;
    try {
        load();
    } catch (const std::exception& error) {
        // An exception must not escape the loader.
        std::fprintf(stderr, "libconciliacao: %s\n", error.what());
    }
}

__attribute__((constructor)) void onLoad() {
    startUp();
}

// Widgets cannot be freed once the application object is gone; the process
// is then ending anyway.
__attribute__((destructor)) void onUnload() {
    if (QApplication::instance() != nullptr)
        library::unload();
}

} // namespace

extern "C" {

// Errors propagate to the host, as the host's calling convention expects.
ORVEX_EXPORT void DBSync(void* ignored1, void* handle, void* ignored2) {
    load();
    library::dbSync(ignored1, handle, ignored2);
}

// modal: one byte, any nonzero value meaning true.
ORVEX_EXPORT void Ex_F_ConciliacaoBancaria(void* /*ignored*/, unsigned char modal) {
    library::showConciliacao(modal != 0, createConciliacao);
}

// The statement list window, shaped as the reconciliation window's entry.
ORVEX_EXPORT void Ex_F_ExtratoBancario(void* /*ignored*/, unsigned char modal) {
    library::showExtrato(modal != 0, createExtrato);
}

// The history rules window, shaped as the other entries.
ORVEX_EXPORT void Ex_F_RegrasHistorico(void* /*ignored*/, unsigned char modal) {
    library::showRegras(modal != 0, [] { return new rules::TF_RegrasHistorico; });
}

// The reconciliation overview, shaped as the other entries.
ORVEX_EXPORT void Ex_F_PainelConciliacao(void* /*ignored*/, unsigned char modal) {
    library::showPainel(modal != 0, [] { return new overview::TF_PainelConciliacao; });
}

// The card fee rules window, shaped as the other entries.
ORVEX_EXPORT void Ex_F_TaxasCartao(void* /*ignored*/, unsigned char modal) {
    library::showTaxas(modal != 0, [] { return new fees::TF_TaxasCartao; });
}

ORVEX_EXPORT void LibExit() {
    library::libExit();
}

} // extern "C"
