#pragma once

namespace reconciliation {
class TF_ConciliacaoBancaria;
}

namespace statements {

// The reconciliation window's drill-down: the statement editor, in
// reconciliation mode, on the account and day on screen, showing only the
// entries of the clicked divergence's statement-side history code. The
// statement list window carries the editor's header and is never shown.
void corrigeDivergencia(reconciliation::TF_ConciliacaoBancaria& janela);

} // namespace statements
