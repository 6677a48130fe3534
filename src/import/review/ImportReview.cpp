#include "import/review/ImportReview.h"

#include "host/Services.h"
#include "import/review/U_ExtratoBancarioImportacaoExtrato.h"

#include <QLabel>

#include <memory>

namespace importreview {

bool Tela_ImportacaoExtrato(QWidget* parent, const ReviewRequest& request) {
    // Freed when it closes, also when an error leaves it.
    auto window = std::make_unique<TF_ExtratoBancarioImportacaoExtrato>(request, parent);
    window->Lbl_Conta->setText(request.conta);
    window->Lbl_Banco->setText(request.banco);
    window->Lbl_Agencia->setText(request.agencia);
    host::services().modal().exec(*window);
    return window->gravou();
}

} // namespace importreview
