/*
 * Runs a modal editor on one row of a query borrowed from a list window. An entry operation stores
 * that query in MainTable, starts an insert or edit where needed, runs the window and then cancels
 * what was left unsaved. Saving goes through ExecutaOnExit and then Grava, because the focused
 * control must hand over its value before the row is posted. Without the alter right,
 * SaveObjectsNow makes the next FormActivate disable the controls, and their old states wait in
 * SavedObjects for a later NovoRegistro. Closing passes through FormClose, which may refuse.
 */
#include "framework/windows/C_DetailGrid5.h"

#include "db/Direitos.h"
#include "db/Query.h"
#include "db/Transaction.h"
#include "framework/controls/DBGrid.h"
#include "framework/controls/FieldLink.h"
#include "framework/windows/EnterAsTab.h"
#include "framework/windows/FocusExit.h"
#include "framework/windows/TitleOrdering.h"
#include "framework/windows/ToolBarFrame.h"
#include "host/DadosAlterados.h"
#include "host/Guard.h"
#include "host/Services.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QToolButton>

namespace framework {

namespace {

bool editing(const db::Query& query) {
    return query.state() == db::DataSetState::Edit || query.state() == db::DataSetState::Insert;
}

QAction* menuItem(QMenu& menu, const QString& name, const QString& caption,
                  const QKeySequence& shortcut) {
    // The menu becomes the item's parent. saveControlStates relies on this to tell menu items from
    // other actions.
    QAction* item = menu.addAction(caption);
    item->setObjectName(name);
    item->setShortcut(shortcut);
    return item;
}

// The control whose value a save needs: the data control that holds the
// focused widget (a date box focuses its inner editor), else that widget.
QWidget* exitControl(QWidget& focused, const QWidget& window) {
    // Climbs from the focused widget towards the window and stops at the first data control. The
    // window itself is not tested, and a plain widget with no data control above it is returned
    // unchanged.
    for (QWidget* w = &focused; w && w != &window; w = w->parentWidget())
        if (dynamic_cast<DataControl*>(w))
            return w;
    return &focused;
}

} // namespace

TF_DetailGrid5::TF_DetailGrid5(QWidget* parent) : TF_Global_Form5(parent) {
    setObjectName(QStringLiteral("F_DetailGrid5"));
    setWindowTitle(QStringLiteral("F_DetailGrid5"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    ToolBarFrame& bar = *Panel_ToolBar;
    Template_Separator1 = bar.addDivider(QStringLiteral("Template_Separator1"));
    B_Novo =
        bar.addButton(QStringLiteral("B_Novo"), tr("&Novo"), tr("Gravar e inserir um registro"));
    B_Grava = bar.addButton(QStringLiteral("B_Grava"), tr("&Grava"), tr("Gravar e fechar a tela"));
    Template_Separator2 = bar.addDivider(QStringLiteral("Template_Separator2"));
    B_Sair = bar.addButton(QStringLiteral("B_Sair"), tr("&Sair"), tr("Fechar a janela"));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Novo1 = menuItem(*PopupMenu1, QStringLiteral("Novo1"), tr("&Novo"), Qt::Key_Insert);
    Grava1 = menuItem(*PopupMenu1, QStringLiteral("Grava1"), tr("&Grava"),
                      QKeySequence(Qt::CTRL | Qt::Key_S));
    Sair1 = menuItem(*PopupMenu1, QStringLiteral("Sair1"), tr("&Sair"), Qt::Key_Escape);
    // On the window too, so that the shortcuts work anywhere in it.
    addActions({Novo1, Grava1, Sair1});
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(mapToGlobal(at)); });

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    // Insert is also the shortcut of Novo1. These items are not added to the window as the first
    // menu's are, since Qt triggers neither of two active actions that share a key.
    Adiciona1 = menuItem(*PopupMenu2, QStringLiteral("Adiciona1"), tr("&Adiciona"), Qt::Key_Insert);
    Modifica1 = menuItem(*PopupMenu2, QStringLiteral("Modifica1"), tr("&Modifica"), Qt::Key_Return);
    Exclui1 = menuItem(*PopupMenu2, QStringLiteral("Exclui1"), tr("&Exclui"),
                       QKeySequence(Qt::CTRL | Qt::Key_Delete));

    const auto bind = [this](QToolButton* button, void (TF_DetailGrid5::*handler)()) {
        connect(button, &QToolButton::clicked, this, [this, handler] {
            host::runGuarded(this, [this, handler] { (this->*handler)(); });
        });
    };
    bind(B_Novo, &TF_DetailGrid5::B_NovoClick);
    bind(B_Grava, &TF_DetailGrid5::B_GravaClick);
    bind(B_Sair, &TF_DetailGrid5::B_SairClick);
    // The items click the buttons instead of calling the handlers. Qt ignores click() on a
    // disabled button, so disabling the button also stops its shortcut.
    connect(Novo1, &QAction::triggered, B_Novo, &QToolButton::click);
    connect(Grava1, &QAction::triggered, B_Grava, &QToolButton::click);
    connect(Sair1, &QAction::triggered, B_Sair, &QToolButton::click);

    new EnterAsTab(*this, DetailGridEnter);

    // An empty std::function throws when called, and Grava and ExcluiRegistro call OnCommit
    // without testing it, so it starts as a function that does nothing.
    OnCommit = [](bool) {};
    OnShow = [this](QObject* sender) { FormShow(sender); };
}

void TF_DetailGrid5::readRights() {
    const db::Direitos rights = db::LeDireitos();
    NO_Insert = rights.NO_Insert;
    NO_Update = rights.NO_Update;
    NO_Delete = rights.NO_Delete;
}

void TF_DetailGrid5::runModal() {
    host::services().modal().exec(*this);
}

// The query belongs to the list and outlives the modal run, so it must not stay in edit or insert
// state. An unposted row is cancelled first; updates already posted to the cache are a separate
// matter and are dropped only without the alter right.
void TF_DetailGrid5::cancelEditing() {
    if (!MainTable || !MainTable->isActive())
        return;
    if (editing(*MainTable))
        MainTable->cancel();
    // A user without the alter right is never asked: what he typed goes.
    if (NO_Update && MainTable->cachedUpdates() && MainTable->updatesPending())
        MainTable->cancelUpdates();
}

void TF_DetailGrid5::NovoRegistro(db::Query& MTable) {
    MainTable = &MTable;
    readRights();
    // An earlier run without the alter right may have left the controls disabled and OnShow empty.
    // Both must be back before the window is shown for a new row.
    restoreControlStates();
    Novo();
    runModal();
    cancelEditing();
}

void TF_DetailGrid5::AlteraRegistro(db::Query& MTable) {
    MainTable = &MTable;
    readRights();
    // saveControlStates moves OnShow into entry 0 during a read-only run. It is fetched back here
    // so that the handler runs at this show too.
    if (!OnShow && SavedObjectsCount > 0)
        OnShow = SavedObjects[0].OnShow;
    // Needs the rights just read. The flag only asks for the read-only state; showEvent runs
    // OnShow first and then FormActivate, which acts on it.
    SaveObjectsNow = NO_Update;
    Altera();
    runModal();
    cancelEditing();
}

void TF_DetailGrid5::ConsultaRegistro(db::Query& MTable) {
    MainTable = &MTable;
    const bool canSave = Grava1->isEnabled();
    const bool canInsert = Novo1->isEnabled();
    for (QToolButton* button : {B_Grava, B_Novo})
        button->setEnabled(false);
    for (QAction* item : {Grava1, Novo1})
        item->setEnabled(false);
    m_consultando = true;
    // Runs on both ways out, so an exception from the modal run does not leave the editor unable
    // to save or insert next time. Button and menu item share one saved value, taken from the menu
    // item.
    const auto restore = [&] {
        m_consultando = false;
        B_Grava->setEnabled(canSave);
        Grava1->setEnabled(canSave);
        B_Novo->setEnabled(canInsert);
        Novo1->setEnabled(canInsert);
    };
    try {
        runModal();
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

void TF_DetailGrid5::ExcluiRegistro(db::Query& MTable, bool Pergunta, int Retorno) {
    // The values are 6 for yes and 7 for no. With Pergunta false and the default Retorno the
    // delete goes ahead unasked; with Pergunta false and Retorno 7 nothing happens. When asking,
    // the answer replaces Retorno.
    int answer = Retorno;
    if (Pergunta)
        answer =
            host::services().messages().confirm(tr("Deseja excluir registro?")) == host::Button::Yes
                ? 6
                : 7;
    if (answer != 6)
        return;
    MainTable = &MTable;
    db::runInTransaction(
        MTable.database(),
        [&] {
            MTable.deleteRecord();
            MTable.applyUpdates();
            OnCommit(true);
        },
        [&] { MTable.cancelUpdates(); });
    // Comes after the transaction call, so the cached delete is still there for cancelUpdates
    // while the work inside can fail.
    MTable.commitUpdates();
}

void TF_DetailGrid5::Novo() {
    MainTable->insert();
}

void TF_DetailGrid5::Altera() {
    MainTable->edit();
}

void TF_DetailGrid5::Grava() {
    db::Query& table = *MainTable;
    db::runInTransaction(
        table.database(),
        [&] {
            // The order matters: post moves the typed row into the cache, applyUpdates sends the
            // cache to the database, and OnCommit then finds the row written while still inside
            // the same transaction.
            table.post();
            table.applyUpdates();
            OnCommit(false);
        },
        [&] {
            // Puts the row back into edit state so that the user can go on correcting it. A closed
            // or empty query has no row to edit.
            if (table.isActive() && !table.isEmpty())
                table.edit();
        });
    table.commitUpdates();
}

void TF_DetailGrid5::Cancela() {
    MainTable->cancelUpdates();
}

void TF_DetailGrid5::ExecutaOnExit() {
    QWidget* focused = focusWidget();
    if (!focused)
        return;
    QWidget* control = exitControl(*focused, *this);
    // Validation may run code that destroys the control. QPointer turns null in that case, and
    // giveBack then does nothing.
    QPointer<QWidget> back(control);
    const auto giveBack = [&back] {
        if (back && back->isEnabled() && back->isVisible())
            back->setFocus(Qt::OtherFocusReason);
    };
    try {
        if (auto* data = dynamic_cast<DataControl*>(control))
            data->updateRecord();
        leaveControl(*control, [focused] { focused->clearFocus(); });
    } catch (...) {
        giveBack();
        throw;
    }
    giveBack();
}

void TF_DetailGrid5::CliqueTitulo(QAbstractItemView& grid, int column) {
    orderByTitle(grid, column, WhereMarkerRule::WithoutOrderByMarker);
}

// An exception in one step skips the rest, so a refused value is never followed by a new row.
// OnShow runs again because the window stays open and the new row needs the same start as a fresh
// show.
void TF_DetailGrid5::B_NovoClick() {
    ExecutaOnExit();
    Grava();
    Novo();
    if (OnShow)
        OnShow(B_Novo);
}

void TF_DetailGrid5::B_GravaClick() {
    ExecutaOnExit();
    // close() still passes through FormClose, so with the alter right a changed detail row brings
    // up the question even after the main row was written.
    Grava();
    close();
}

void TF_DetailGrid5::B_SairClick() {
    close();
}

void TF_DetailGrid5::FormShow(QObject*) {
    if (FirstTabField && FirstTabField->isEnabled() && FirstTabField->isVisible() &&
        FirstTabField->focusPolicy() != Qt::NoFocus)
        FirstTabField->setFocus(Qt::OtherFocusReason);
}

void TF_DetailGrid5::showEvent(QShowEvent* event) {
    TF_Global_Form5::showEvent(event);
    // A window restored from the task bar is no new show.
    if (event->spontaneous())
        return;
    host::runGuarded(this, [this] {
        if (OnShow)
            OnShow(this);
        FormActivate();
    });
}

void TF_DetailGrid5::changeEvent(QEvent* event) {
    TF_Global_Form5::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        host::runGuarded(this, [this] { FormActivate(); });
}

// Reached from every show and every activation. The first call with the flag set does the work and
// clears it; without that, a second pass would record the already disabled controls as their
// original state.
void TF_DetailGrid5::FormActivate() {
    if (!SaveObjectsNow)
        return;
    raise();
    saveControlStates();
    SaveObjectsNow = false;
}

void TF_DetailGrid5::saveControlStates() {
    SavedObjects[0] = TSavedObject();
    SavedObjects[0].OnShow = OnShow;
    OnShow = nullptr;
    SavedObjectsCount = 1;
    const auto keep = [this](QObject* object, const QString& kind, bool enabled, bool readOnly) {
        // Entry 0 holds OnShow, which leaves 512 of the 513 entries for controls. When they are
        // used up, keep returns false and the caller leaves the control alone, so nothing is
        // disabled whose old state is not recorded.
        if (SavedObjectsCount >= int(SavedObjects.size()))
            return false;
        TSavedObject& entry = SavedObjects[size_t(SavedObjectsCount++)];
        entry = TSavedObject();
        entry.SavedObject = object;
        entry.SavedClass = kind;
        entry.Enabled = enabled;
        entry.ReadOnly = readOnly;
        return true;
    };
    for (QObject* object : findChildren<QObject*>()) {
        if (auto* button = qobject_cast<QToolButton*>(object)) {
            // Only the window's own buttons, not those inside pop-ups.
            if (button == B_Sair || button->window() != this)
                continue;
            if (keep(button, QStringLiteral("TSpeedButton"), button->isEnabled(), false))
                button->setEnabled(false);
        } else if (auto* item = qobject_cast<QAction*>(object)) {
            if (item == Sair1 || item->isSeparator() || !qobject_cast<QMenu*>(item->parent()))
                continue;
            if (keep(item, QStringLiteral("TMenuItem"), item->isEnabled(), false))
                item->setEnabled(false);
        } else if (auto* grid = qobject_cast<DBGrid*>(object)) {
            // Grids are made read-only but not disabled, so their rows can still be browsed.
            if (keep(grid, QStringLiteral("TDBGrid"), grid->isEnabled(), grid->isReadOnly()))
                grid->setReadOnly(true);
        }
    }
}

// Undoes saveControlStates entry by entry and skips objects destroyed since. Resetting the count
// makes a second call harmless: the loop then has no entries and leaves OnShow as it is.
void TF_DetailGrid5::restoreControlStates() {
    for (int i = 0; i < SavedObjectsCount; ++i) {
        const TSavedObject& entry = SavedObjects[size_t(i)];
        if (i == 0) {
            OnShow = entry.OnShow;
            continue;
        }
        if (!entry.SavedObject)
            continue;
        if (entry.SavedClass == QLatin1String("TDBGrid")) {
            if (auto* grid = qobject_cast<DBGrid*>(entry.SavedObject))
                grid->setReadOnly(entry.ReadOnly);
        } else if (auto* button = qobject_cast<QToolButton*>(entry.SavedObject)) {
            button->setEnabled(entry.Enabled);
        } else if (auto* item = qobject_cast<QAction*>(entry.SavedObject)) {
            item->setEnabled(entry.Enabled);
        }
    }
    SavedObjectsCount = 0;
    SaveObjectsNow = false;
}

bool TF_DetailGrid5::FormClose() {
    if (!MainTable || NO_Update || !MainTable->isActive())
        return true;
    // The field being typed in has not reached the row yet, so the checks below would miss its
    // value. If validation throws, no question is asked.
    if (editing(*MainTable))
        ExecutaOnExit();
    const bool detalhe = detalheAlterado();
    // A new row nobody typed into is no change; dropping it loses nothing.
    if (MainTable->state() == db::DataSetState::Insert && !host::DadosAlterados(MainTable) &&
        !detalhe)
        MainTable->cancel();
    const bool registro = MainTable->cachedUpdates() &&
                          (MainTable->updatesPending() || host::DadosAlterados(MainTable));
    if (!registro && !detalhe)
        return true;
    switch (host::services().messages().confirm(
        tr("Dados alterados. Deseja gravar o registro?"),
        host::Button::Yes | host::Button::No | host::Button::Cancel, host::Button::Yes)) {
    case host::Button::Yes:
        // The main row is written before the detail row. On No the order is reversed: the detail
        // goes first, then the main row's cached updates.
        Grava();
        gravaDetalhe();
        return true;
    case host::Button::No:
        descartaDetalhe();
        Cancela();
        return true;
    default:
        return false;
    }
}

void TF_DetailGrid5::closeEvent(QCloseEvent* event) {
    // Starts as false, so if FormClose throws and the guard contains the exception, the window
    // stays open with its data.
    bool closing = false;
    host::runGuarded(this, [&] { closing = FormClose(); });
    if (closing)
        event->accept();
    else
        event->ignore();
}

} // namespace framework
