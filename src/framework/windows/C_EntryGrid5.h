#pragma once

#include "framework/windows/C_Form5.h"

class QAbstractItemView;
class QAction;
class QFrame;
class QMenu;
class QToolButton;

namespace db {
class DataSource;
class Query;
class UpdateSQL;
} // namespace db

namespace framework {

class BandedGridView;
class DBGrid;

// Base of the windows that list the rows of one main query and hand them to
// a record editor: rights read at show, buttons and menu items enabled by
// the rights and by whether the list has a row, title-click ordering, the
// filter builder with criteria kept for the window's life, and a listing of
// the grid.
class TF_EntryGrid5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_EntryGrid5(QWidget* parent = nullptr);
    ~TF_EntryGrid5() override;

    db::Query* MainTable = nullptr;
    db::DataSource* DS_MainTable = nullptr;
    db::UpdateSQL* UPD_MainTable = nullptr;
    db::Query* Q_Criterio_Filtro2 = nullptr;
    db::UpdateSQL* Upd_Criterio = nullptr;

    QFrame* Template_Separator1 = nullptr;
    QToolButton* B_Novo = nullptr;
    QToolButton* B_Altera = nullptr;
    QToolButton* B_Exclui = nullptr;
    QFrame* Template_Separator2 = nullptr;
    QToolButton* B_Localiza = nullptr;
    QToolButton* B_Pesquisa_Principal = nullptr;
    QToolButton* B_Filtro = nullptr;
    QToolButton* B_Print = nullptr;
    QFrame* Template_Separator3 = nullptr;
    QToolButton* B_Sair = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Novo1 = nullptr;
    QAction* Altera1 = nullptr;
    QAction* Exclui1 = nullptr;
    QAction* Filtro1 = nullptr;
    QAction* Imprime1 = nullptr;
    QAction* Sair1 = nullptr;

    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    // The listing's source, the first that is set; set by the derived window.
    DBGrid* Grid = nullptr;
    DBGrid* cxGridTV = nullptr;
    BandedGridView* cxGridBandTV = nullptr;

    // Re-applies the enabling rule; call after changing the list.
    void Ativa_Desativa_Botoes();
    // Title-click ordering of a grid over MainTable.
    virtual void CliqueTitulo(QAbstractItemView& grid, int column);
    // The same for a view that shows its sort order: each click turns it.
    virtual void CliqueTituloCxGrid(DBGrid& view, int column);

protected:
    // Handlers a derived window replaces; it calls the base ones first.
    virtual void FormShow();
    virtual void FormClose();
    virtual void B_NovoClick() {}
    virtual void B_AlteraClick() {}
    virtual void B_ExcluiClick() {}
    virtual void B_LocalizaClick();
    virtual void B_FiltroClick();
    virtual void B_PrintClick();
    virtual void MainTableAfterOpen();
    virtual void MainTableAfterPost();
    virtual void MainTableAfterDelete();

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

} // namespace framework
