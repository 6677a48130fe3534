/*
 * Builds a list window around its own main query and keeps the buttons in step with the user's
 * rights and the rows present. At each show FormShow reads the rights and opens MainTable, whose
 * open, post and delete hooks all lead to Ativa_Desativa_Botoes. Toolbar buttons call virtual
 * handlers, and the menu items work by clicking those buttons. The filter dialog edits a copy of
 * the criteria, which returns to Q_Criterio_Filtro2 only when Filtro reports success.
 */
#include "framework/windows/C_EntryGrid5.h"

#include "db/DataSource.h"
#include "db/Direitos.h"
#include "db/Query.h"
#include "db/UpdateSQL.h"
#include "framework/controls/DBGrid.h"
#include "framework/controls/GridModel.h"
#include "framework/printing/C_Listagem5.h"
#include "framework/windows/EnterAsTab.h"
#include "framework/windows/FocusExit.h"
#include "framework/windows/ListFilter.h"
#include "framework/windows/TitleOrdering.h"
#include "framework/windows/ToolBarFrame.h"
#include "host/Guard.h"

#include <QAction>
#include <QCloseEvent>
#include <QHeaderView>
#include <QMenu>
#include <QToolButton>

namespace framework {

namespace {

// The criteria row; the statement never returns a row.
const QStringList criteriaSql{
    QStringLiteral("select  cast(' ' as varchar(2)) conector, "),
    QStringLiteral("cast(' ' as varchar(30)) campo,"),
    QStringLiteral("cast(' ' as varchar(15)) operador,"),
    QStringLiteral("cast(' ' as varchar(40)) valor1,"),
    QStringLiteral("cast(' ' as varchar(40)) valor2"),
    QStringLiteral("from dual"),
    QStringLiteral("where 1 = 0"),
};

// Replaces the rows of target by those of source, field by field in order.
void copyRows(db::Query& source, db::Query& target) {
    // Reopening is how the old rows are cleared: the criteria statement returns nothing and its
    // rows live only in the cache. An empty source therefore leaves an empty target.
    target.close();
    target.open();
    // Fields are paired by position and written under the target's name. With the criteria
    // columns, source field 3 goes into the target's field 3, valor1. The smaller count keeps the
    // index valid in both queries.
    const int fields = std::min(source.fieldCount(), target.fieldCount());
    for (source.first(); !source.eof(); source.next()) {
        target.append();
        for (int i = 0; i < fields; ++i)
            target.setFieldValue(target.field(i).fieldName(), source.field(i).value());
        target.post();
    }
}

void followButton(QAction* item, const QToolButton* button) {
    // WA_Disabled is also set when a parent widget is disabled, so the item follows the button's
    // effective state and not just its own setting.
    item->setEnabled(!button->testAttribute(Qt::WA_Disabled));
}

} // namespace

TF_EntryGrid5::TF_EntryGrid5(QWidget* parent) : TF_Global_Form5(parent) {
    setObjectName(QStringLiteral("F_EntryGrid5"));
    setWindowTitle(QStringLiteral("EntryGrid5"));
    Panel_ToolBar->setObjectName(QStringLiteral("Template_Panel1"));

    MainTable = new db::Query(this);
    MainTable->setObjectName(QStringLiteral("MainTable"));
    UPD_MainTable = new db::UpdateSQL(this);
    UPD_MainTable->setObjectName(QStringLiteral("UPD_MainTable"));
    MainTable->setCachedUpdates(true);
    MainTable->setUpdateObject(UPD_MainTable);
    // The hooks call virtual methods, so a derived window changes the reaction by overriding them
    // and need not replace these functions.
    MainTable->afterOpen = [this](db::Query&) { MainTableAfterOpen(); };
    MainTable->afterPost = [this](db::Query&) { MainTableAfterPost(); };
    MainTable->afterDelete = [this](db::Query&) { MainTableAfterDelete(); };
    DS_MainTable = new db::DataSource(this);
    DS_MainTable->setObjectName(QStringLiteral("DS_MainTable"));
    DS_MainTable->setDataSet(MainTable);

    Q_Criterio_Filtro2 = new db::Query(this);
    Q_Criterio_Filtro2->setObjectName(QStringLiteral("Q_Criterio_Filtro2"));
    Q_Criterio_Filtro2->setSql(criteriaSql);
    Upd_Criterio = new db::UpdateSQL(this);
    Upd_Criterio->setObjectName(QStringLiteral("Upd_Criterio"));
    // The criteria rows are kept in the cache and belong to no table. The three update statements
    // are bare SQL comments, so they change no data; they are present so that rows can be
    // inserted, altered and deleted.
    Upd_Criterio->setInsertSQL({QStringLiteral("/* inserido para permitir inserir */")});
    Upd_Criterio->setModifySQL({QStringLiteral("/* inserido para permitir alterar */")});
    Upd_Criterio->setDeleteSQL({QStringLiteral("/* inserido para permitir excluir */")});
    Q_Criterio_Filtro2->setCachedUpdates(true);
    Q_Criterio_Filtro2->setUpdateObject(Upd_Criterio);

    ToolBarFrame& bar = *Panel_ToolBar;
    Template_Separator1 = bar.addDivider(QStringLiteral("Template_Separator1"));
    B_Novo = bar.addButton(QStringLiteral("B_Novo"), tr("&Novo"), tr("Cria um novo registro"));
    B_Altera =
        bar.addButton(QStringLiteral("B_Altera"), tr("&Altera"), tr("Altera o registro corrente"));
    B_Exclui =
        bar.addButton(QStringLiteral("B_Exclui"), tr("&Exclui"), tr("Exclui o registro corrente"));
    Template_Separator2 = bar.addDivider(QStringLiteral("Template_Separator2"));
    B_Localiza =
        bar.addButton(QStringLiteral("B_Localiza"), tr("&Localiza"), tr("Localiza um registro"));
    B_Pesquisa_Principal = bar.addButton(QStringLiteral("B_Pesquisa_Principal"), tr("&Pesquisa"),
                                         tr("Localiza um registro"));
    B_Pesquisa_Principal->hide();
    B_Filtro = bar.addButton(QStringLiteral("B_Filtro"), tr("&Filtro"), tr("Filtra os dados"));
    B_Print = bar.addButton(QStringLiteral("B_Print"), tr("&Imprime"),
                            tr("Imprime relatório de conferência"));
    Template_Separator3 = bar.addDivider(QStringLiteral("Template_Separator3"));
    B_Sair = bar.addButton(QStringLiteral("B_Sair"), tr("&Sair"), tr("Fechar a janela"));

    // Novo, Altera and Exclui have empty base handlers, so their buttons do nothing until a
    // derived window overrides them. Exceptions from any of the handlers stop at the guard.
    const auto bind = [this](QToolButton* button, void (TF_EntryGrid5::*handler)()) {
        connect(button, &QToolButton::clicked, this, [this, handler] {
            host::runGuarded(this, [this, handler] { (this->*handler)(); });
        });
    };
    bind(B_Novo, &TF_EntryGrid5::B_NovoClick);
    bind(B_Altera, &TF_EntryGrid5::B_AlteraClick);
    bind(B_Exclui, &TF_EntryGrid5::B_ExcluiClick);
    bind(B_Localiza, &TF_EntryGrid5::B_LocalizaClick);
    bind(B_Filtro, &TF_EntryGrid5::B_FiltroClick);
    bind(B_Print, &TF_EntryGrid5::B_PrintClick);
    connect(B_Sair, &QToolButton::clicked, this, &QWidget::close);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    const auto item = [this](const QString& name, const QString& caption,
                             const QKeySequence& shortcut, QToolButton* button) {
        QAction* action = PopupMenu1->addAction(caption);
        action->setObjectName(name);
        action->setShortcut(shortcut);
        // The shortcuts work anywhere in the window.
        addAction(action);
        // Going through the button keeps one path for mouse, menu and shortcut, and a disabled
        // button blocks all three.
        connect(action, &QAction::triggered, button, &QToolButton::click);
        return action;
    };
    Novo1 = item(QStringLiteral("Novo1"), tr("&Novo"), Qt::Key_Insert, B_Novo);
    Altera1 = item(QStringLiteral("Altera1"), tr("&Altera"), QKeySequence(Qt::ALT | Qt::Key_Return),
                   B_Altera);
    Exclui1 = item(QStringLiteral("Exclui1"), tr("&Exclui"),
                   QKeySequence(Qt::CTRL | Qt::Key_Delete), B_Exclui);
    Filtro1 = item(QStringLiteral("Filtro1"), tr("&Filtro"), QKeySequence(Qt::CTRL | Qt::Key_F),
                   B_Filtro);
    Imprime1 = item(QStringLiteral("Imprime1"), tr("&Imprime"), QKeySequence(Qt::CTRL | Qt::Key_P),
                    B_Print);
    Sair1 = item(QStringLiteral("Sair1"), tr("&Sair"), QKeySequence(Qt::ALT | Qt::Key_F4), B_Sair);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(mapToGlobal(at)); });

    new EnterAsTab(*this, EntryGridEnter);
}

TF_EntryGrid5::~TF_EntryGrid5() {
    // The handlers reach into the window; none may run while it goes.
    MainTable->afterOpen = nullptr;
    MainTable->afterPost = nullptr;
    MainTable->afterDelete = nullptr;
    // The query is a child of the window and is deleted only later, by Qt's base class destructor.
    // Closing it here happens while the data source and update object still exist.
    MainTable->close();
}

void TF_EntryGrid5::Ativa_Desativa_Botoes() {
    // isHidden is true for a button hidden on purpose, whereas isVisible would be false for all of
    // them while the window is not yet shown. Hidden buttons keep the enabled state they have.
    const auto set = [](QToolButton* button, bool enabled) {
        if (!button->isHidden())
            button->setEnabled(enabled);
    };
    set(B_Novo, !NO_Insert);
    // A closed query counts as having no row. With three rows and NO_Delete set, Altera and
    // Imprime are enabled and Exclui is not; with no rows all three are off. NO_Update plays no
    // part, since an editor run through AlteraRegistro turns read-only by itself.
    const bool hasRow = MainTable->isActive() && !MainTable->isEmpty();
    set(B_Altera, hasRow);
    set(B_Print, hasRow);
    set(B_Exclui, hasRow && !NO_Delete);
    followButton(Novo1, B_Novo);
    followButton(Altera1, B_Altera);
    followButton(Exclui1, B_Exclui);
    followButton(Imprime1, B_Print);
}

void TF_EntryGrid5::CliqueTitulo(QAbstractItemView& grid, int column) {
    orderByTitle(grid, column, WhereMarkerRule::WithoutWhereMarker);
}

void TF_EntryGrid5::CliqueTituloCxGrid(DBGrid& view, int column) {
    orderByTitle(view, column, WhereMarkerRule::WithoutWhereMarker, DirectionSpelling::Explicit);
}

// The rights must be read before MainTable opens, because its afterOpen hook already sets the
// buttons from them. The closing call sets the buttons again, so their state does not depend on
// that hook having run.
void TF_EntryGrid5::FormShow() {
    Q_Criterio_Filtro2->open();
    const db::Direitos rights = db::LeDireitos();
    NO_Insert = rights.NO_Insert;
    NO_Update = rights.NO_Update;
    NO_Delete = rights.NO_Delete;
    MainTable->open();
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::FormClose() {
    // Closing drops the cached criteria, and the next show opens an empty set. MainTable stays
    // open until the destructor.
    Q_Criterio_Filtro2->close();
}

void TF_EntryGrid5::B_LocalizaClick() {
    takeFocusAway(*this);
}

void TF_EntryGrid5::B_FiltroClick() {
    // Released on every way out, failures included.
    const std::unique_ptr<host::FilterDialog> dialog = createFilterDialog(*this);
    if (!Q_Criterio_Filtro2->isActive())
        Q_Criterio_Filtro2->open();
    // The dialog works on its own copy. If two criteria are kept and the user adds a third but
    // Filtro returns false, the next opening shows the two again.
    copyRows(*Q_Criterio_Filtro2, dialog->criteria());
    if (dialog->Filtro(*MainTable))
        copyRows(dialog->criteria(), *Q_Criterio_Filtro2);
}

void TF_EntryGrid5::B_PrintClick() {
    // Some windows set none of the three grids, and then there is nothing to list. This test also
    // lets the last branch below use cxGridBandTV without checking it.
    if (!(Grid || cxGridTV || cxGridBandTV))
        return;
    ListingSource source;
    if (Grid)
        source.grid = Grid;
    else if (cxGridTV)
        source.tableView = cxGridTV;
    else
        source.bandedView = cxGridBandTV;
    // A window titled "EntryGrid5" gives "Listagem EntryGrid5" when the text is not translated.
    source.title = tr("Listagem ") + windowTitle();
    imprimeListagem(source);
}

void TF_EntryGrid5::MainTableAfterOpen() {
    Ativa_Desativa_Botoes();
}

// The first row posted into an empty list enables Altera and Imprime here, and Exclui if the right
// is there.
void TF_EntryGrid5::MainTableAfterPost() {
    Ativa_Desativa_Botoes();
}

// Deleting the only row disables those buttons again.
void TF_EntryGrid5::MainTableAfterDelete() {
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::showEvent(QShowEvent* event) {
    TF_Global_Form5::showEvent(event);
    // A window restored from the task bar is no new show.
    if (!event->spontaneous())
        host::runGuarded(this, [this] { FormShow(); });
}

// FormClose returns nothing and so cannot veto the closing as the record editor's can; accepting
// the event is left to the base class.
void TF_EntryGrid5::closeEvent(QCloseEvent* event) {
    host::runGuarded(this, [this] { FormClose(); });
    TF_Global_Form5::closeEvent(event);
}

} // namespace framework
