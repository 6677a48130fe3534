/*
 * Connects the entry query, the grid and the three entry buttons, and carries out adding, changing
 * and deleting an entry. A button first saves the header through gravaCabecalho and then acts on
 * Q_Item, whose events fill in new records, validate them before posting and write them to the
 * database afterwards. m_permiteInserir is shared by these steps: beforeInsert refuses a new entry
 * while it is false, so the paths that may lead to an insert set it first. Refusals travel as
 * host::Abort, which stops the action under way.
 */
#include "statements/U_ExtratoBancarioDetalhe.h"

#include "db/Query.h"
#include "framework/controls/DBChoice.h"
#include "framework/controls/DBEdit.h"
#include "framework/controls/DBGrid.h"
#include "framework/windows/CellEditors.h"
#include "host/Errors.h"
#include "host/Guard.h"
#include "host/Services.h"
#include "host/U_Funcoes.h"
#include "statements/core/ItemValidacao.h"

#include <QAbstractItemDelegate>
#include <QAction>
#include <QToolButton>

// What the entries do as the clerk works: the entry query's events, the
// grid's moves and the entry buttons.

namespace statements {

void TF_ExtratoBancarioDetalhe::wireEntries() {
    // Gives a button and its menu action one path: the action clicks the button, so the guard lies
    // around a single call and the action does nothing while the button is disabled.
    const auto handler = [this](QAbstractButton* b, void (TF_ExtratoBancarioDetalhe::*run)(),
                                QAction* item) {
        connect(b, &QAbstractButton::clicked, this,
                [this, run] { host::runGuarded(this, [this, run] { (this->*run)(); }); });
        connect(item, &QAction::triggered, this, [this, b] {
            if (b->isEnabled())
                b->click();
        });
    };
    handler(b_Adiciona, &TF_ExtratoBancarioDetalhe::b_AdicionaClick, Adiciona1);
    handler(b_Modifica, &TF_ExtratoBancarioDetalhe::b_ModificaClick, Modifica1);
    handler(b_Exclui, &TF_ExtratoBancarioDetalhe::b_ExcluiClick, Exclui1);

    Q_Item->afterOpen = [](db::Query& q) {
        q.fieldByName(QStringLiteral("VALOR")).setDisplayFormat(QStringLiteral("###,###,##0.00"));
    };
    // The editable columns depend on the entry's origin and history code, so they are worked out
    // again when another entry becomes current.
    Q_Item->afterScroll = [this](db::Query&) { ConfiguraColunas(); };
    Q_Item->beforeInsert = [this](db::Query&) {
        if (!m_permiteInserir || somenteLeitura())
            throw host::Abort();
    };
    // Whatever reaches an entry (a cell, a lookup, "&Modifica"), a reconciled
    // statement's amounts stay those it was reconciled with.
    Q_Item->beforeEdit = [this](db::Query&) {
        if (somenteLeitura())
            throw host::Abort();
    };
    // A new entry takes its key from the sequence and its parent key from the header's current
    // row, and is marked manual ("M"). The amount column is opened because the entry that was
    // current before may have left it locked.
    Q_Item->onNewRecord = [this](db::Query& q) {
        q.setFieldValue(
            QStringLiteral("ID_EXTRATO_BANCARIO_ITEM"),
            host::ProximoSequencial(QStringLiteral("ORVEX_FIN.SQ_EXTRATO_BANCARIO_ITEM")));
        q.setFieldValue(QStringLiteral("ID_EXTRATO_BANCARIO"),
                        MainTable->fieldByName(QStringLiteral("ID_EXTRATO_BANCARIO")).value());
        q.setFieldValue(QStringLiteral("ORIGEM"), QStringLiteral("M"));
        q.setFieldValue(QStringLiteral("DESC_ORIGEM"), QStringLiteral("Manual"));
        m_permiteInserir = true;
        grd_Item->setColumnReadOnly(ColValor, false);
    };
    Q_Item->afterInsert = [this](db::Query&) {
        if (!grd_Item->hasFocus())
            grd_Item->setFocus(Qt::OtherFocusReason);
        focaColuna(ColHistorico);
    };
    Q_Item->beforePost = [this](db::Query& q) {
        if (const Verificacao r = validaItem(q, contexto())) {
            // recusa ends by throwing host::Abort, so the lines below run only for a failure on
            // the amount.
            if (r->foco != ColunaItem::Valor)
                recusa(*r);
            // With the target column cleared, recusa shows the message and leaves the focus alone.
            // The handler then puts the entry back in edit through b_ModificaClick, which focuses
            // the history cell, and afterwards moves to the amount. The rethrow is what stops the
            // post.
            FalhaItem semFoco = *r;
            semFoco.foco = ColunaItem::Nenhuma;
            try {
                recusa(semFoco);
            } catch (const host::Abort&) {
                b_ModificaClick();
                grd_Item->setFocus(Qt::OtherFocusReason);
                focaColuna(ColValor);
                throw;
            }
        }
        m_permiteInserir = true;
    };
    // Every accepted entry is permanent at once, outside the header's save.
    Q_Item->afterPost = [this](db::Query& q) {
        q.applyUpdates();
        q.commitUpdates();
        // Once an entry has been written under this statement, its date can no longer be changed
        // here.
        AdrockDBDateTimeEdit1->setReadOnly(true);
    };
    connect(grd_Item, &framework::DBGrid::focusedColumnChanged, this,
            host::guarded(this, [this](int anterior, int atual) {
                // The text the left cell had on entry is kept before m_valorAoEntrar is
                // overwritten for the new cell, because saidaDeColuna compares against it.
                // ConfiguraColunas has to come before that check, which skips columns that are not
                // editable. Skipping the description follows the direction of travel: coming from
                // a column on its right lands on the history, otherwise on the document.
                const QString deixado = m_valorAoEntrar;
                m_valorAoEntrar =
                    atual >= 0 && Q_Item->isActive() && !Q_Item->isEmpty()
                        ? Q_Item->fieldByName(grd_Item->column(atual).field).asString()
                        : QString();
                if (editandoItem()) {
                    ConfiguraColunas();
                    if (atual == ColCliente)
                        m_permiteInserir = true;
                    saidaDeColuna(anterior, deixado);
                }
                // The description is never focused: the cell moves on past it.
                if (atual == ColDescricao)
                    focaColuna(anterior > ColDescricao ? ColHistorico : ColDocumento);
            }));
    // Enter ends a cell's edit (the delegate's hint for that key) and, as
    // on a cell without an editor, moves on to the next cell.
    connect(grd_Item->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
                if (hint == QAbstractItemDelegate::SubmitModelCache)
                    focaColuna(grd_Item->focusedColumn() + 1);
            });
    connect(grd_Item, &framework::DBGrid::lookupRequested, this,
            host::guarded(this, [this](int coluna) {
                // A lookup writes into the entry, so a request is ignored unless the entry is
                // being edited.
                if (editandoItem())
                    abrePesquisa(coluna);
            }));
}

void TF_ExtratoBancarioDetalhe::gravaCabecalho() {
    // The entry buttons take no focus: a date typed into a new statement
    // and not yet left goes with the header all the same.
    AdrockDBDateTimeEdit1->updateRecord();
    // The header is saved before the entry is touched, so the entry belongs to a statement that
    // has been written. It then returns to edit mode, as the editor is still open on it.
    Grava();
    MainTable->edit();
}

void TF_ExtratoBancarioDetalhe::b_AdicionaClick() {
    // Set before append, since beforeInsert aborts the insert while the flag is false.
    m_permiteInserir = true;
    if (!b_Adiciona->isEnabled() || !framework::commitCellEditors(*this))
        return;
    gravaCabecalho();
    Q_Item->append();
}

void TF_ExtratoBancarioDetalhe::b_ModificaClick() {
    m_permiteInserir = true;
    if (Q_Item->isEmpty() || !framework::commitCellEditors(*this))
        return;
    // An automatic entry whose history code and movement kind disagree by EspecieDiferente is
    // refused before the header is saved or the entry opened.
    if (origemAtual() == QLatin1String("A") &&
        EspecieDiferente(
            Q_Item->fieldByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO")).value(),
            Q_Item->fieldByName(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO")).asString())) {
        host::services().messages().error(tr(
            "Quando a Origem foi Automático, Só é pemitido alterar o Histórico para o mesmo tipo "
            "de Espécie do Histórico anterior. Verifique!"));
        throw host::Abort();
    }
    gravaCabecalho();
    Q_Item->edit();
    grd_Item->setFocus(Qt::OtherFocusReason);
    focaColuna(ColHistorico);
    m_permiteInserir = true;
}

void TF_ExtratoBancarioDetalhe::b_ExcluiClick() {
    if (!Q_Item->isActive() || Q_Item->isEmpty()) {
        host::Message aviso;
        aviso.icon = host::Icon::Warning;
        aviso.caption = tr(".:: Advertência ::.");
        aviso.text = tr("Não existe nenhum registro para ser excluído!");
        host::services().messages().show(aviso);
        return;
    }
    m_permiteInserir = true;
    gravaCabecalho();
    // The deletion is cached by the query like other changes, so it is applied and committed here
    // at once, independently of the header's later save.
    Q_Item->deleteRecord();
    Q_Item->applyUpdates();
    Q_Item->commitUpdates();
    m_permiteInserir = true;
}

} // namespace statements
