#pragma once

#include "framework/printing/C_Print_Form5.h"

#include <QVariant>

class QRadioButton;

namespace statements {

class TF_ExtratoBancario;

// The print dialog of the statement list ("Imprime Extrato Bancário"): the
// listing of the statements shown, or the conference sheet of the current
// one, previewed or printed.
class TF_ExtratoBancarioRelatorio : public framework::TF_Print_Form5 {
    Q_OBJECT
public:
    explicit TF_ExtratoBancarioRelatorio(TF_ExtratoBancario& lista);

    QRadioButton* RB_Listagem = nullptr;
    QRadioButton* RB_Conferencia = nullptr;
    QVariant SequencialContaCorrente;

    void B_VisualizaClick(QObject* sender);

private:
    TF_ExtratoBancario& m_lista;
};

} // namespace statements
