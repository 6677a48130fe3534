#pragma once

#include <functional>

namespace reconciliation {

class TF_ConciliacaoBancaria;

// What a click on a divergence's statement-side history code opens: the
// statement editor on that divergence. The window calls it only while its
// status reads "Divergente", with the clicked row current in
// Q_LogConciliacao; until one is installed the click does nothing.
using DivergenceDrillDown = std::function<void(TF_ConciliacaoBancaria& window)>;

// An empty hook uninstalls.
void setDivergenceDrillDown(DivergenceDrillDown hook);
const DivergenceDrillDown& divergenceDrillDown();

} // namespace reconciliation
