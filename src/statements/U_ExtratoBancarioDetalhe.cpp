/*
 * Edits one bank statement and its entries, on the header row that the list window's table holds
 * in at least the correction path. Each showing reloads the entries for the current header and
 * then works out what may be changed from the statement's status, the consultation mode and the
 * list's reconciliation mode. Saving writes the header first, settles the entry still being
 * edited, and closes. Closing resets the controls, because the next showing starts from them.
 */
#include "statements/U_ExtratoBancarioDetalhe.h"

#include "db/Query.h"
#include "framework/controls/DBChoice.h"
#include "framework/controls/DBEdit.h"
#include "framework/controls/DBGrid.h"
#include "framework/windows/HabilitaControles.h"
#include "host/DadosAlterados.h"
#include "host/Guard.h"
#include "host/U_Funcoes.h"
#include "statements/U_ExtratoBancario.h"

#include <QAction>
#include <QToolButton>

// The editor's life: opened on a statement, saved, closed.

namespace statements {

namespace {

// Both states hold a row that still has to end in a post or a cancel.
bool editando(const db::Query& q) {
    return q.state() == db::DataSetState::Edit || q.state() == db::DataSetState::Insert;
}

// What a new entry starts with before the clerk types anything.
const QStringList camposDeNovoItem{QStringLiteral("ID_EXTRATO_BANCARIO_ITEM"),
                                   QStringLiteral("ID_EXTRATO_BANCARIO"), QStringLiteral("ORIGEM"),
                                   QStringLiteral("DESC_ORIGEM")};

} // namespace

TF_ExtratoBancarioDetalhe::TF_ExtratoBancarioDetalhe(TF_ExtratoBancario& lista)
    : TF_DetailGrid5(&lista), m_lista(lista) {
    setObjectName(QStringLiteral("F_ExtratoBancarioDetalhe"));
    setWindowTitle(tr("Detalhes Lançamento de Extrato Bancário"));
    // Keeps the editor a window of its own although the list is passed as its parent.
    setWindowFlag(Qt::Window);
    buildHeader();
    buildGrid();
    wireEntries();
    FirstTabField = AdrockDBDateTimeEdit1;
    // The entries are written one by one; nothing else goes with the header.
    OnCommit = [](bool) {};
    resize(947, 500);
}

// Empty when there is no open header table, so comparisons with "C" are then false.
QString TF_ExtratoBancarioDetalhe::situacao() const {
    return MainTable && MainTable->isActive()
               ? MainTable->fieldByName(QStringLiteral("SITUACAO")).asString()
               : QString();
}

QString TF_ExtratoBancarioDetalhe::origemAtual() const {
    if (!Q_Item->isActive() || Q_Item->isEmpty())
        return QString();
    return Q_Item->fieldByName(QStringLiteral("ORIGEM")).asString();
}

bool TF_ExtratoBancarioDetalhe::editandoItem() const {
    return editando(*Q_Item);
}

// Works directly on the list's own dataset, not on a copy. The filter goes into the entries' SQL
// before AlteraRegistro, so that FormShow's reopening of Q_Item brings only entries with this
// code.
void TF_ExtratoBancarioDetalhe::corrigeHistorico(qint64 codigoHistorico) {
    db::Query& cabecalho = *m_lista.MainTable;
    MainTable = &cabecalho;
    host::SubstituiNoSQL(*Q_Item, QStringLiteral("/*FILTRO*/"),
                         QStringLiteral("AND I.CODIGO_HISTORICO_BANCARIO = ") +
                             QString::number(codigoHistorico));
    AlteraRegistro(cabecalho);
}

bool TF_ExtratoBancarioDetalhe::conciliacao() const {
    return m_lista.telaConciliacao();
}

// Either reason is enough: an open statement in consultation and one with status "C" in change
// mode are both read-only.
bool TF_ExtratoBancarioDetalhe::somenteLeitura() const {
    return consultando() || situacao() == QLatin1String("C");
}

void TF_ExtratoBancarioDetalhe::focaColuna(int coluna) {
    grd_Item->focusColumn(coluna);
}

void TF_ExtratoBancarioDetalhe::FormShow(QObject* sender) {
    TF_DetailGrid5::FormShow(sender);
    m_bloqueado = false;
    plano_contas_unificado =
        host::ValorConfiguracao(QStringLiteral("plano_contas_unificado")).toInt();
    Q_Item->close();
    Q_Item->setParam(QStringLiteral("ID_EXTRATO_BANCARIO"),
                     MainTable->fieldByName(QStringLiteral("ID_EXTRATO_BANCARIO")).value());
    Q_Item->open();
    // Needs Q_Item already open. The date can be changed only on a header being inserted with no
    // entries; a single entry locks it.
    AdrockDBDateTimeEdit1->setReadOnly(MainTable->state() != db::DataSetState::Insert ||
                                       !Q_Item->isEmpty());
    // The toolbar keeps what the base's mode set (a consultation has no
    // "&Grava" or "&Novo"); only the window's own controls are enabled.
    framework::HabilitaControles(*clientArea(), true);
    // The settings from here on must follow the general enabling above, which would otherwise undo
    // them.
    grd_Item->setReadOnly(somenteLeitura());
    const bool conciliado = situacao() == QLatin1String("C");
    b_Adiciona->setEnabled(!conciliado);
    b_Modifica->setEnabled(!conciliado);
    b_Exclui->setEnabled(!conciliado);
    AdrockDBRadioGroup1->setEnabled(false);
    Grava1->setEnabled(B_Grava->isEnabled());
    colunasPorOrigem(origemAtual() == QLatin1String("A"));
    // Entries can be neither added nor deleted here. With status "C" all three buttons are off;
    // with another status only b_Modifica stays on.
    if (conciliacao()) {
        b_Adiciona->setEnabled(false);
        b_Exclui->setEnabled(false);
        b_Modifica->setEnabled(!conciliado);
    }
    ConfiguraColunas();
    // The actions copy the buttons, so this comes after the last change to them.
    Adiciona1->setEnabled(b_Adiciona->isEnabled());
    Modifica1->setEnabled(b_Modifica->isEnabled());
    Exclui1->setEnabled(b_Exclui->isEnabled());
}

void TF_ExtratoBancarioDetalhe::B_GravaClick() {
    ExecutaOnExit();
    Grava();
    // A current entry without CODIGO_HISTORICO_BANCARIO is cancelled instead of posted; if it is
    // not being edited, nothing happens to it.
    if (Q_Item->isActive() && !Q_Item->isEmpty() &&
        Q_Item->fieldByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO")).isNull()) {
        if (Q_Item->state() == db::DataSetState::Insert)
            Q_Item->cancel();
        else if (Q_Item->state() == db::DataSetState::Edit)
            Q_Item->cancel();
    } else if (editandoItem()) {
        try {
            Q_Item->post();
        } catch (...) {
            // Not written; the window closes all the same.
            host::handleCurrentException(this);
            // Ends the failed edit, so detalheAlterado no longer reports a pending change when the
            // window closes.
            descartaDetalhe();
        }
    }
    close();
}

bool TF_ExtratoBancarioDetalhe::detalheAlterado() const {
    if (Q_Item->state() == db::DataSetState::Edit)
        return host::DadosAlterados(Q_Item);
    if (Q_Item->state() != db::DataSetState::Insert)
        return false;
    // A new entry counts as changed once a field outside the starting ones has a value: ORIGEM
    // alone gives false, ORIGEM with CODIGO_HISTORICO_BANCARIO gives true.
    for (int i = 0; i < Q_Item->fieldCount(); ++i) {
        const db::Field& campo = Q_Item->field(i);
        if (!campo.isNull() && !camposDeNovoItem.contains(campo.fieldName(), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// Posting runs the entry's checks; one that fails keeps the window open.
void TF_ExtratoBancarioDetalhe::gravaDetalhe() {
    if (editandoItem())
        Q_Item->post();
}

void TF_ExtratoBancarioDetalhe::descartaDetalhe() {
    if (editandoItem())
        Q_Item->cancel();
}

bool TF_ExtratoBancarioDetalhe::FormClose() {
    // A refused close returns before the reset, leaving the pending entry and the controls as they
    // were.
    if (!TF_DetailGrid5::FormClose())
        return false;
    restauraAoFechar();
    return true;
}

// Cancels a pending entry, so whatever must be kept has to be posted before this runs.
void TF_ExtratoBancarioDetalhe::restauraAoFechar() {
    if (editandoItem())
        Q_Item->cancel();
    framework::HabilitaControles(*clientArea(), true);
    AdrockDBRadioGroup1->setEnabled(false);
    for (QAction* item : {Adiciona1, Modifica1, Exclui1})
        item->setEnabled(true);
    for (int c : {ColHistorico, ColDocumento, ColValor})
        grd_Item->setColumnReadOnly(c, true);
}

void TF_ExtratoBancarioDetalhe::B_NovoClick() {
    // Runs first, so the pending entry is cancelled and the controls are reset when the base
    // handler takes over.
    restauraAoFechar();
    TF_DetailGrid5::B_NovoClick();
}

} // namespace statements
