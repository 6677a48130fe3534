/*
 * Holds the lifetime of four dialogs kept in framework globals: one call creates them all, and
 * release is split in two so that the fourth can outlive the rest.
 */
#include "module/LookupDialogs.h"

#include "framework/lookup/C_PesquisaGlobal.h"
#include "framework/lookup/C_PesquisaGlobal2.h"
#include "framework/lookup/C_PesquisaGlobal5.h"
#include "framework/lookup/C_PesquisaGlobal5Report.h"
#include "framework/lookup/LookupGlobals.h"

namespace library {

namespace {

template <class T> void create(T*& global, const char* name) {
    if (global)
        return;
    global = new T;
    global->setObjectName(QString::fromLatin1(name));
}

template <class T> void release(T*& global) {
    // The global is cleared before the delete, so code run by the destructor finds null, and a
    // repeated release deletes null, which does nothing.
    T* object = global;
    global = nullptr;
    delete object;
}

} // namespace

void createLookupDialogs() {
    create(framework::F_PesquisaGlobal, "F_PesquisaGlobal");
    create(framework::F_PesquisaGlobal2, "F_PesquisaGlobal2");
    create(framework::F_PesquisaGlobal5, "F_PesquisaGlobal5");
    create(framework::F_PesquisaGlobal5Report, "F_PesquisaGlobal5Report");
}

void releaseLookupDialogs() {
    release(framework::F_PesquisaGlobal);
    release(framework::F_PesquisaGlobal2);
    release(framework::F_PesquisaGlobal5);
}

void releaseReportLookup() {
    release(framework::F_PesquisaGlobal5Report);
}

} // namespace library
