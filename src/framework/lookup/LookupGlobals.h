#pragma once

#include "host/Library.h"

namespace framework {

class TF_PesquisaGlobal;
class TF_PesquisaGlobal2;
class TF_PesquisaGlobal5;
class TF_PesquisaGlobal5Report;

// The library's shared lookup dialogs: created at load, freed by LibExit
// (all but the report lookup, which lives until unload). Only one lookup
// runs at a time, and each keeps the user's last search text.
extern TF_PesquisaGlobal* F_PesquisaGlobal;
extern TF_PesquisaGlobal2* F_PesquisaGlobal2;
extern TF_PesquisaGlobal5* F_PesquisaGlobal5;
extern TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report;

// The creation and release steps the library's start-up runs; the module
// installs them with host::setLookupDialogs before host::load.
host::LookupDialogs lookupDialogs();

} // namespace framework
