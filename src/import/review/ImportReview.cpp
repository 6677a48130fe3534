#include "import/review/ImportReview.h"

namespace importreview {

// Replaced by the review window.
bool Tela_ImportacaoExtrato(QWidget*, const ReviewRequest&) {
    return false;
}

} // namespace importreview
