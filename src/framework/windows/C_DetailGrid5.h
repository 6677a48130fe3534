#pragma once

#include "framework/windows/C_Form5.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class QAbstractItemView;
class QAction;
class QFrame;
class QMenu;
class QToolButton;

namespace db {
class Query;
}

namespace framework {

// The window's show handler, run at every show and after "&Novo"; sender is
// the window or the button.
using ShowHandler = std::function<void(QObject* sender)>;

// A control state kept while the editor is read-only.
struct TSavedObject {
    QPointer<QObject> SavedObject;
    QString SavedClass; // "TSpeedButton", "TMenuItem" or "TDBGrid"
    bool Enabled = false;
    bool ReadOnly = false;
    ShowHandler OnShow; // entry 0 only
};
using TSavedObjects = std::array<TSavedObject, 513>;

// Base of the modal editors of one row of a list window's main query. The
// list hands its query to an entry operation; the editor works on that
// query's current row through cached updates and writes it inside a
// transaction. Without the alter right the editor turns read-only.
class TF_DetailGrid5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_DetailGrid5(QWidget* parent = nullptr);

    QFrame* Template_Separator1 = nullptr;
    QToolButton* B_Novo = nullptr;
    QToolButton* B_Grava = nullptr;
    QFrame* Template_Separator2 = nullptr;
    QToolButton* B_Sair = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Novo1 = nullptr;
    QAction* Grava1 = nullptr;
    QAction* Sair1 = nullptr;
    // For a derived window's detail grid; no behaviour in the base.
    QMenu* PopupMenu2 = nullptr;
    QAction* Adiciona1 = nullptr;
    QAction* Modifica1 = nullptr;
    QAction* Exclui1 = nullptr;

    db::Query* MainTable = nullptr; // borrowed from the list window
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    QWidget* FirstTabField = nullptr;
    // Inside the transaction after the changes are written: false after a
    // save, true after a delete.
    std::function<void(bool deleting)> OnCommit;
    ShowHandler OnShow;
    TSavedObjects SavedObjects;
    int SavedObjectsCount = 0;
    bool SaveObjectsNow = false;

    // Entry operations, each a modal run but ExcluiRegistro.
    void NovoRegistro(db::Query& MTable);
    void AlteraRegistro(db::Query& MTable);
    void ConsultaRegistro(db::Query& MTable);
    // Retorno is the answer used when not asking; 6 is yes.
    void ExcluiRegistro(db::Query& MTable, bool Pergunta, int Retorno = 6);

    void Novo();
    void Altera();
    void Grava();
    void Cancela();
    // The focused control's exit handling: its typed value reaches the row
    // and its validation runs; an error propagates with the focus back on it.
    void ExecutaOnExit();

    virtual void CliqueTitulo(QAbstractItemView& grid, int column);

    // Insert adds a detail row (Adiciona1) wherever the focus is, in
    // place of "&Novo", which keeps its button and Alt+N.
    void insertAdicionaDetalhe();

    // Whether the window runs for looking only (ConsultaRegistro).
    bool consultando() const { return m_consultando; }

protected:
    virtual void B_NovoClick();
    virtual void B_GravaClick();
    virtual void B_SairClick();
    // The base show handler: the focus to FirstTabField. A derived window's
    // own calls it first.
    virtual void FormShow(QObject* sender);
    virtual void FormActivate();
    // Whether the window may close; asks about unsaved changes.
    virtual bool FormClose();
    // What a derived window holds unsaved beside MainTable's row (the detail
    // row being typed): closing asks about it too, writes it on Yes after
    // the row and drops it on No.
    virtual bool detalheAlterado() const { return false; }
    virtual void gravaDetalhe() {}
    virtual void descartaDetalhe() {}
    // Before an action leaves the detail row: the open cell editor goes
    // into it, then a changed row is offered for saving as on closing.
    // False when the clerk cancels or a typed value was refused.
    bool deixaDetalhe();
    // The question before deleting MTable's current row; a derived window
    // names the row it acts on.
    virtual QString perguntaExclusao(db::Query& MTable) const;

    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void readRights();
    void runModal();
    void cancelEditing();
    void saveControlStates();
    void restoreControlStates();

    // Whether the new row holds more than the defaults it started with.
    bool novoAlterado() const;

    bool m_consultando = false;
    QStringList m_novoInicial; // the new row's values as it started
};

} // namespace framework
