#pragma once

namespace library {

// The shared lookup dialogs (framework::F_PesquisaGlobal and its kin): created
// at load, freed by LibExit, all but the report lookup, which lives until
// unload. Each step is safe to repeat.
void createLookupDialogs();
void releaseLookupDialogs();
void releaseReportLookup();

} // namespace library
