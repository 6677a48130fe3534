#include "statements/U_ExtratoBancarioDetalhe.h"

#include "db/DataSource.h"
#include "db/Query.h"
#include "db/UpdateSQL.h"
#include "framework/controls/DBChoice.h"
#include "framework/controls/DBEdit.h"
#include "framework/controls/DBGrid.h"
#include "framework/controls/KeyLookupComboBox.h"
#include "framework/lookup/C_PesquisaGlobal5.h"
#include "framework/lookup/LookupGlobals.h"
#include "framework/windows/HabilitaControles.h"
#include "host/DadosAlterados.h"
#include "host/Errors.h"
#include "host/Guard.h"
#include "host/Services.h"
#include "host/U_Funcoes.h"
#include "statements/ExtratoSql.h"
#include "statements/ItemChecks.h"
#include "statements/ItemLookups.h"
#include "statements/ItemSql.h"
#include "statements/ItemValidacao.h"
#include "statements/U_ExtratoBancario.h"

#include <QAbstractItemDelegate>
#include <QAction>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace statements {

namespace {

const char* const contaContabil =
    QT_TRANSLATE_NOOP("statements::TF_ExtratoBancarioDetalhe", "Conta Contábil");
const char* const empenho = QT_TRANSLATE_NOOP("statements::TF_ExtratoBancarioDetalhe", "Empenho");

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
    setWindowFlag(Qt::Window);
    buildHeader();
    buildGrid();
    wireEntries();
    FirstTabField = AdrockDBDateTimeEdit1;
    // The entries are written one by one; nothing else goes with the header.
    OnCommit = [](bool) {};
    resize(947, 500);
}

void TF_ExtratoBancarioDetalhe::buildHeader() {
    Panel1 = new QFrame(clientArea());
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* grid = new QGridLayout(Panel1);
    db::DataSource* header = m_lista.DS_MainTable;
    const auto text = [&](const char* name, const char* field, bool right) {
        auto* shown = new framework::DBText(Panel1);
        shown->setObjectName(QLatin1String(name));
        shown->bind(header, QLatin1String(field));
        if (right)
            shown->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return shown;
    };
    const auto row = [&](int at, const char* caption, QWidget* code, QWidget* name) {
        grid->addWidget(new QLabel(tr(caption), Panel1), at, 0);
        grid->addWidget(code, at, 1);
        if (name)
            grid->addWidget(name, at, 2);
    };
    DBText1 = text("DBText1", "NUMERO_CONTA", true);
    DBText2 = text("DBText2", "NOME_CONTA", false);
    DBText3 = text("DBText3", "CODIGO_BANCO", true);
    DBText4 = text("DBText4", "NOME_BANCO", false);
    DBText5 = text("DBText5", "CODIGO_AGENCIA", true);
    DBText6 = text("DBText6", "NOME_AGENCIA", false);
    row(0, QT_TRANSLATE_NOOP("statements::TF_ExtratoBancarioDetalhe", "Conta Corrente"), DBText1,
        DBText2);
    row(1, QT_TRANSLATE_NOOP("statements::TF_ExtratoBancarioDetalhe", "Banco"), DBText3, DBText4);
    row(2, QT_TRANSLATE_NOOP("statements::TF_ExtratoBancarioDetalhe", "Agência"), DBText5, DBText6);
    AdrockDBDateTimeEdit1 = new framework::DBDateEdit(Panel1);
    AdrockDBDateTimeEdit1->setObjectName(QStringLiteral("AdrockDBDateTimeEdit1"));
    AdrockDBDateTimeEdit1->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    AdrockDBDateTimeEdit1->bind(header, QStringLiteral("DATA_MOVIMENTO"));
    row(3, QT_TRANSLATE_NOOP("statements::TF_ExtratoBancarioDetalhe", "Data"),
        AdrockDBDateTimeEdit1, nullptr);
    AdrockDBRadioGroup1 = new framework::DBRadioGroup(Panel1);
    AdrockDBRadioGroup1->setObjectName(QStringLiteral("AdrockDBRadioGroup1"));
    AdrockDBRadioGroup1->setTitle(tr("Situação"));
    AdrockDBRadioGroup1->setItems({tr("Aberto"), tr("Conciliado"), tr("Divergente")},
                                  {QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("D")});
    AdrockDBRadioGroup1->bind(header, QStringLiteral("SITUACAO"));
    AdrockDBRadioGroup1->setEnabled(false);
    grid->addWidget(AdrockDBRadioGroup1, 0, 3, 4, 1);
    grid->setColumnStretch(2, 1);
}

void TF_ExtratoBancarioDetalhe::buildGrid() {
    Q_Item = new db::Query(this);
    Q_Item->setObjectName(QStringLiteral("Q_Item"));
    Q_Item->setSql(itemSelectSql());
    Q_Item->setCachedUpdates(true);
    Upd_Item = new db::UpdateSQL(this);
    Upd_Item->setObjectName(QStringLiteral("Upd_Item"));
    Upd_Item->setInsertSQL(itemInsertSql());
    Upd_Item->setModifySQL(itemModifySql());
    Upd_Item->setDeleteSQL(itemDeleteSql());
    Q_Item->setUpdateObject(Upd_Item);
    DS_Item = new db::DataSource(this);
    DS_Item->setObjectName(QStringLiteral("DS_Item"));
    DS_Item->setDataSet(Q_Item);

    grd_Item = new framework::DBGrid(clientArea());
    grd_Item->setObjectName(QStringLiteral("grd_Item"));
    const auto col = [this](const char* name, const char* field, const char* caption, int width,
                            bool lookup = false) {
        const QString title = tr(caption);
        // A title in a longer language widens its column rather than being cut.
        if (width > 0)
            width = std::max(width, grd_Item->fontMetrics().horizontalAdvance(title) + 16);
        framework::GridViewColumn c =
            framework::viewColumn(QLatin1String(name), QLatin1String(field), title, width);
        c.lookupButton = lookup;
        return c;
    };
    framework::GridViewColumn valor =
        col("view_ItemVALOR", "VALOR",
            QT_TRANSLATE_NOOP("statements::TF_ExtratoBancarioDetalhe", "Valor"), 108);
    valor.displayFormat = QStringLiteral(",0.00;-,0.00");
    framework::GridViewColumn descricao =
        col("view_ItemDESCRICAO", "DESCRICAO",
            QT_TRANSLATE_NOOP("statements::TF_ExtratoBancarioDetalhe", "Descrição"), 242);
    descricao.readOnly = true;
    framework::GridViewColumn origem =
        col("view_ItemDESC_ORIGEM", "DESC_ORIGEM",
            QT_TRANSLATE_NOOP("statements::TF_ExtratoBancarioDetalhe", "Origem"), 80);
    origem.valueContext = palavrasDoExtrato;
    grd_Item->setColumns({
        origem,
        col("view_ItemCODIGO_HISTORICO_BANCARIO", "CODIGO_HISTORICO_BANCARIO",
            QT_TRANSLATE_NOOP("statements::TF_ExtratoBancarioDetalhe", "Histórico"), 63, true),
        descricao,
        col("view_ItemDOCUMENTO", "DOCUMENTO",
            QT_TRANSLATE_NOOP("statements::TF_ExtratoBancarioDetalhe", "Documento"), 99),
        col("view_ItemCODIGO_ESPECIE_MOVIMENTO", "CODIGO_ESPECIE_MOVIMENTO",
            QT_TRANSLATE_NOOP("statements::TF_ExtratoBancarioDetalhe", "Espécie"), 78, true),
        valor,
        col("view_ItemCODIGO_EMPENHO", "CODIGO_EMPENHO",
            QT_TRANSLATE_NOOP("statements::TF_ExtratoBancarioDetalhe", "Conta Contábil"), 93, true),
        col("view_ItemCODIGO_OBJETO_CUSTO", "CODIGO_OBJETO_CUSTO",
            QT_TRANSLATE_NOOP("statements::TF_ExtratoBancarioDetalhe", "Obj. Custo"), 67, true),
        col("view_ItemCODIGO_CLIENTE", "CODIGO_CLIENTE",
            QT_TRANSLATE_NOOP("statements::TF_ExtratoBancarioDetalhe", "Cliente"), -1, true),
    });
    grd_Item->setColumnReadOnly(ColOrigem, true);
    grd_Item->setAlternateRowColor(QColor(0xF4, 0xF4, 0xF4));
    grd_Item->setDataSource(DS_Item);
    grd_Item->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grd_Item, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu2->popup(grd_Item->mapToGlobal(at)); });

    Panel2 = new QFrame(clientArea());
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFixedWidth(33);
    auto* buttons = new QVBoxLayout(Panel2);
    buttons->setContentsMargins(2, 2, 2, 2);
    const auto button = [&](const char* name, const char* text, const char* hint) {
        auto* b = new QToolButton(Panel2);
        b->setObjectName(QLatin1String(name));
        b->setText(QLatin1String(text));
        b->setToolTip(tr(hint));
        buttons->addWidget(b);
        return b;
    };
    b_Adiciona = button(
        "b_Adiciona", "+",
        QT_TRANSLATE_NOOP("statements::TF_ExtratoBancarioDetalhe", "Inclui itens de Critério"));
    b_Modifica = button(
        "b_Modifica", "*",
        QT_TRANSLATE_NOOP("statements::TF_ExtratoBancarioDetalhe", "Altera item de Critério"));
    b_Exclui = button(
        "b_Exclui", "-",
        QT_TRANSLATE_NOOP("statements::TF_ExtratoBancarioDetalhe", "Exclui item de Critério"));
    buttons->addStretch();
    Modifica1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    // Ctrl+M and Ctrl+Del work anywhere in the window; Insert adds an entry
    // in the grid and is the toolbar's "&Novo" elsewhere (eventFilter).
    addActions({Modifica1, Exclui1});
    for (QAction* item : {Modifica1, Exclui1})
        item->setShortcutContext(Qt::WindowShortcut);
    grd_Item->installEventFilter(this);

    auto* body = new QHBoxLayout;
    body->addWidget(grd_Item, 1);
    body->addWidget(Panel2);
    auto* all = new QVBoxLayout(clientArea());
    all->setContentsMargins(4, 4, 4, 4);
    all->addWidget(Panel1);
    all->addLayout(body, 1);
}

void TF_ExtratoBancarioDetalhe::wireEntries() {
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
            if (r->foco != ColunaItem::Valor)
                recusa(*r);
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
        AdrockDBDateTimeEdit1->setReadOnly(true);
    };
    connect(grd_Item, &framework::DBGrid::focusedColumnChanged, this,
            host::guarded(this, [this](int anterior, int atual) {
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
                if (editandoItem())
                    abrePesquisa(coluna);
            }));
}

bool TF_ExtratoBancarioDetalhe::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grd_Item &&
        (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Insert && key->modifiers() == Qt::NoModifier) {
            event->accept();
            if (event->type() == QEvent::KeyPress)
                Adiciona1->trigger();
            return true;
        }
    }
    return TF_DetailGrid5::eventFilter(watched, event);
}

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

bool TF_ExtratoBancarioDetalhe::conciliacao() const {
    return m_lista.tela_conciliacao;
}

bool TF_ExtratoBancarioDetalhe::somenteLeitura() const {
    return consultando() || situacao() == QLatin1String("C");
}

void TF_ExtratoBancarioDetalhe::focaColuna(int coluna) {
    grd_Item->focusColumn(coluna);
}

void TF_ExtratoBancarioDetalhe::colunasPorOrigem(bool automatico) {
    grd_Item->setColumnReadOnly(ColHistorico, false);
    for (int c : {ColDocumento, ColEspecie, ColValor, ColEmpenho, ColObjetoCusto})
        grd_Item->setColumnReadOnly(c, automatico);
    grd_Item->setColumnReadOnly(ColDescricao, true);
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
    AdrockDBDateTimeEdit1->setReadOnly(MainTable->state() != db::DataSetState::Insert ||
                                       !Q_Item->isEmpty());
    // The toolbar keeps what the base's mode set (a consultation has no
    // "&Grava" or "&Novo"); only the window's own controls are enabled.
    framework::HabilitaControles(*clientArea(), true);
    grd_Item->setReadOnly(somenteLeitura());
    const bool conciliado = situacao() == QLatin1String("C");
    b_Adiciona->setEnabled(!conciliado);
    b_Modifica->setEnabled(!conciliado);
    b_Exclui->setEnabled(!conciliado);
    AdrockDBRadioGroup1->setEnabled(false);
    Grava1->setEnabled(B_Grava->isEnabled());
    colunasPorOrigem(origemAtual() == QLatin1String("A"));
    if (conciliacao()) {
        b_Adiciona->setEnabled(false);
        b_Exclui->setEnabled(false);
        b_Modifica->setEnabled(!conciliado);
    }
    ConfiguraColunas();
    Adiciona1->setEnabled(b_Adiciona->isEnabled());
    Modifica1->setEnabled(b_Modifica->isEnabled());
    Exclui1->setEnabled(b_Exclui->isEnabled());
}

void TF_ExtratoBancarioDetalhe::ConfiguraColunas() {
    grd_Item->setColumnCaption(ColEmpenho,
                               tr(plano_contas_unificado != 0 ? contaContabil : empenho));
    if (Q_Item->isActive() && !Q_Item->isEmpty() &&
        !Q_Item->fieldByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO")).isNull()) {
        const bool automatico = origemAtual() == QLatin1String("A");
        try {
            const ConfiguracaoHistorico h = leHistorico(
                Q_Item->fieldByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO")).value());
            const bool movimento = h.gerarMovimento == 1 || h.geraCreditoIndefinido == 1;
            grd_Item->setColumnReadOnly(ColEspecie, !(h.existe && h.permiteAlterarEspecie == 1));
            grd_Item->setColumnReadOnly(ColEmpenho,
                                        !(h.existe && movimento && h.permiteAlterarEmpenho == 1));
            grd_Item->setColumnReadOnly(
                ColObjetoCusto, !(h.existe && movimento && h.permiteAlterarObjetoCusto == 1));
            grd_Item->setColumnReadOnly(ColCliente, !(h.existe && h.geraCreditoIndefinido == 1));
            grd_Item->setColumnReadOnly(ColHistorico, false);
            for (int c : {ColDocumento, ColEspecie, ColValor})
                grd_Item->setColumnReadOnly(c, automatico);
        } catch (const std::exception&) {
            // The lock is the answer; the failure is not the clerk's concern.
            for (int c : {ColEspecie, ColEmpenho, ColObjetoCusto, ColCliente})
                grd_Item->setColumnReadOnly(c, true);
        }
        if (conciliacao()) {
            const bool conciliado = situacao() == QLatin1String("C");
            grd_Item->setColumnReadOnly(ColHistorico, conciliado);
            for (int c : {ColDocumento, ColEspecie, ColValor, ColEmpenho, ColObjetoCusto})
                grd_Item->setColumnReadOnly(c, conciliado || automatico);
        }
    }
    BloqueiaImportado();
}

void TF_ExtratoBancarioDetalhe::BloqueiaImportado() {
    if (origemAtual() != QLatin1String("A"))
        return;
    db::Query& empresa = *m_lista.Q_Empresa;
    if (!empresa.isActive())
        empresa.open();
    if (!empresa.locate(QStringLiteral("CODIGO_EMPRESA"), m_lista.DBLookupComboBox1->keyValue()))
        return;
    if (empresa.fieldByName(QStringLiteral("BLOQUEAR_ALTERACAO_EXTRATO_IMP")).asInteger() != 1)
        return;
    grd_Item->setColumnReadOnly(ColHistorico, true);
    grd_Item->setColumnReadOnly(ColDescricao, true);
    m_bloqueado = true;
    b_Adiciona->setEnabled(false);
    b_Exclui->setEnabled(false);
    Adiciona1->setEnabled(false);
    Exclui1->setEnabled(false);
}

void TF_ExtratoBancarioDetalhe::gravaCabecalho() {
    // The entry buttons take no focus: a date typed into a new statement
    // and not yet left goes with the header all the same.
    AdrockDBDateTimeEdit1->updateRecord();
    Grava();
    MainTable->edit();
}

void TF_ExtratoBancarioDetalhe::b_AdicionaClick() {
    m_permiteInserir = true;
    if (!b_Adiciona->isEnabled())
        return;
    gravaCabecalho();
    Q_Item->append();
}

void TF_ExtratoBancarioDetalhe::b_ModificaClick() {
    m_permiteInserir = true;
    if (Q_Item->isEmpty())
        return;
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
    Q_Item->deleteRecord();
    Q_Item->applyUpdates();
    Q_Item->commitUpdates();
    m_permiteInserir = true;
}

void TF_ExtratoBancarioDetalhe::B_GravaClick() {
    ExecutaOnExit();
    Grava();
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
    if (!TF_DetailGrid5::FormClose())
        return false;
    restauraAoFechar();
    return true;
}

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
    restauraAoFechar();
    TF_DetailGrid5::B_NovoClick();
}

void TF_ExtratoBancarioDetalhe::abrePesquisa(int coluna) {
    if (!editandoItem() || !grd_Item->gridModel().columnEditable(coluna))
        return;
    if (!framework::F_PesquisaGlobal5)
        throw host::Error(tr("Pesquisa indisponível!"));
    framework::TF_PesquisaGlobal5& pesquisa = *framework::F_PesquisaGlobal5;
    db::Query& q = *Q_Item;
    const auto abre = [&pesquisa](const QString& sql, int resultado, int padrao, int operador) {
        return pesquisa.Open(sql, resultado, padrao, operador, framework::pgWordSearch);
    };
    const auto campo = [&q](const char* name) -> db::Field& {
        return q.fieldByName(QLatin1String(name));
    };
    QVariant valor;
    int proxima = -1;
    switch (coluna) {
    case ColHistorico: {
        const QString s = situacao();
        if (s != QLatin1String("A") && s != QLatin1String("D"))
            return;
        valor = abre(pesquisaHistoricoSql(), 1, 2, 3);
        if (valor.isNull())
            return;
        q.setFieldValue(QStringLiteral("CODIGO_HISTORICO_BANCARIO"), valor.toDouble());
        q.setFieldValue(QStringLiteral("DESCRICAO"),
                        host::BuscaValor(QStringLiteral("ORVEX_FIN.HISTORICO_BANCARIO"),
                                         QStringLiteral("DESCRICAO"),
                                         QStringLiteral("CODIGO_HISTORICO_BANCARIO"), QString(),
                                         valor));
        PreencheHistorico();
        proxima = ColDocumento;
        break;
    }
    case ColEspecie: {
        const ConfiguracaoHistorico h = leHistorico(campo("CODIGO_HISTORICO_BANCARIO").value());
        if (!h.existe || h.permiteAlterarEspecie != 1) {
            grd_Item->setColumnReadOnly(ColEspecie, true);
            return;
        }
        if (origemAtual() == QLatin1String("A"))
            return;
        valor = abre(pesquisaEspecieSql(), 1, 1, 1);
        if (valor.isNull())
            return;
        q.setFieldValue(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO"), valor.toString());
        proxima = ColValor;
        break;
    }
    case ColEmpenho: {
        const int empresa = int(m_lista.DBLookupComboBox1->keyValue().toDouble());
        valor = abre(pesquisaEmpenhoSql(plano_contas_unificado == 1, empresa), 1, 1, 1);
        if (valor.isNull())
            return;
        q.setFieldValue(QStringLiteral("CODIGO_EMPENHO"), valor);
        proxima = ColObjetoCusto;
        break;
    }
    case ColObjetoCusto: {
        const bool temConta = !campo("CODIGO_EMPENHO").isNull();
        const qint64 conta = contaComoInteiro(campo("CODIGO_EMPENHO").asString());
        qint64 tabelaDeRateio = 0;
        if (temConta) {
            const DadosConta dados = leConta(conta, contexto().empresa);
            if (plano_contas_unificado == 1 && dados.possuiObjetoCusto > 1)
                tabelaDeRateio = dados.codigoContaContabil;
        }
        valor =
            abre(pesquisaObjetoCustoSql(temConta, plano_contas_unificado, conta, tabelaDeRateio), 1,
                 1, 1);
        if (valor.isNull())
            return;
        q.setFieldValue(QStringLiteral("CODIGO_OBJETO_CUSTO"), valor);
        proxima = ColCliente;
        break;
    }
    case ColCliente:
        valor = abre(pesquisaClienteSql(), 2, 1, 1);
        if (valor.isNull())
            return;
        q.setFieldValue(QStringLiteral("CODIGO_CLIENTE"), valor);
        m_permiteInserir = true;
        return;
    default:
        return;
    }
    grd_Item->setFocus(Qt::OtherFocusReason);
    focaColuna(proxima);
}

void TF_ExtratoBancarioDetalhe::PreencheHistorico() {
    preencheHistorico(*Q_Item);
}

ContextoItem TF_ExtratoBancarioDetalhe::contexto() const {
    return ContextoItem{plano_contas_unificado,
                        int(m_lista.DBLookupComboBox1->keyValue().toDouble()), situacao()};
}

int TF_ExtratoBancarioDetalhe::colunaDe(ColunaItem c) {
    switch (c) {
    case ColunaItem::Historico:
        return ColHistorico;
    case ColunaItem::Empenho:
        return ColEmpenho;
    case ColunaItem::ObjetoCusto:
        return ColObjetoCusto;
    case ColunaItem::Cliente:
        return ColCliente;
    case ColunaItem::Valor:
        return ColValor;
    case ColunaItem::Nenhuma:
        break;
    }
    return -1;
}

// A failed check: its message, the focus back where it says, and the
// action stops without further message.
void TF_ExtratoBancarioDetalhe::recusa(const FalhaItem& falha) {
    if (!falha.texto.isEmpty()) {
        host::Message m;
        m.icon = falha.icone;
        m.text = falha.texto;
        host::services().messages().show(m);
    }
    if (const int coluna = colunaDe(falha.foco); coluna >= 0) {
        grd_Item->setFocus(Qt::OtherFocusReason);
        focaColuna(coluna);
    }
    throw host::Abort();
}

void TF_ExtratoBancarioDetalhe::saidaDeColuna(int coluna, const QString& valorAoEntrar) {
    if (coluna < 0 || !grd_Item->gridModel().columnEditable(coluna))
        return;
    // The account and cost-object checks run only on a cell that was typed
    // into; moving across it costs the clerk nothing.
    const bool alterado =
        Q_Item->fieldByName(grd_Item->column(coluna).field).asString() != valorAoEntrar;
    Verificacao r;
    switch (coluna) {
    case ColHistorico:
        r = saidaHistorico(*Q_Item, contexto());
        break;
    case ColEmpenho:
        if (alterado)
            r = saidaEmpenho(*Q_Item);
        break;
    case ColObjetoCusto:
        if (alterado)
            r = saidaObjetoCusto(*Q_Item, contexto());
        break;
    case ColCliente:
        r = saidaCliente(*Q_Item);
        if (!r)
            m_permiteInserir = true;
        break;
    default:
        break;
    }
    if (r)
        recusa(*r);
}

} // namespace statements
