#pragma once

#include "framework/windows/C_Form5.h"

class QAbstractItemView;
class QFrame;

namespace framework {

// Base of read-only query windows: search, details and printing on the
// toolbar, and ordering of a grid by a click on a column title.
class TF_Consult_Form5 : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Consult_Form5(QWidget* parent = nullptr);

    QFrame* ToolButton1 = nullptr;
    QToolButton* B_Localiza = nullptr;
    QToolButton* b_detalhe = nullptr; // bound by the derived window
    QToolButton* b_imprime = nullptr; // bound by the derived window
    QToolButton* b_grafico = nullptr; // hidden; bound by the derived window

    // Orders the grid's query by the clicked column's field and opens it
    // again. The derived window routes its grid's title clicks here
    // (bindTitleClick of TitleOrdering.h).
    virtual void CliqueTitulo(QAbstractItemView& grid, int column);

protected:
    // Takes the focus away so that the focused field's exit handling runs;
    // a derived window calls it first and then searches.
    virtual void B_LocalizaClick();
};

} // namespace framework
