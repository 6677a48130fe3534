#include "framework/lookup/LookupGlobals.h"

#include "framework/lookup/C_PesquisaGlobal.h"
#include "framework/lookup/C_PesquisaGlobal2.h"
#include "framework/lookup/C_PesquisaGlobal5.h"
#include "framework/lookup/C_PesquisaGlobal5Report.h"

namespace framework {

TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;
TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;
TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;
TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report = nullptr;

namespace {

template <class T> void create(T*& global, const char* name) {
    if (global)
        return;
    global = new T;
    global->setObjectName(QString::fromLatin1(name));
}

template <class T> void release(T*& global) {
    T* object = global;
    global = nullptr;
    delete object;
}

} // namespace

host::LookupDialogs lookupDialogs() {
    return {[] {
                create(F_PesquisaGlobal, "F_PesquisaGlobal");
                create(F_PesquisaGlobal2, "F_PesquisaGlobal2");
                create(F_PesquisaGlobal5, "F_PesquisaGlobal5");
                create(F_PesquisaGlobal5Report, "F_PesquisaGlobal5Report");
            },
            [] {
                release(F_PesquisaGlobal);
                release(F_PesquisaGlobal2);
                release(F_PesquisaGlobal5);
            },
            [] { release(F_PesquisaGlobal5Report); }};
}

} // namespace framework
