/*
 * Builds the bank-reconciliation window and connects its controls to the handlers that look up a
 * status, load balances and run a day. The constructor makes the queries and sources first, then
 * the controls bound to them, then the connections; each step uses objects the one before created.
 * Showing the window reopens the company list and puts the entry fields back to their defaults.
 * From there, signals from the account entry and the focus exits of the account and date fields
 * drive the status, balances and divergence list. Amounts get their format from the afterOpen
 * hooks.
 */
#include "reconciliation/U_ConciliacaoBancaria.h"

#include "accounts/EntradaConta.h"
#include "accounts/PainelConta.h"
#include "db/DataSource.h"
#include "db/Query.h"
#include "fees/U_TaxasCartao.h"
#include "framework/controls/BandedGridView.h"
#include "framework/controls/DBEdit.h"
#include "framework/controls/DateEdit.h"
#include "framework/controls/KeyLookupComboBox.h"
#include "framework/controls/Labels.h"
#include "framework/windows/FocusExit.h"
#include "framework/windows/ToolBarFrame.h"
#include "host/Guard.h"
#include "host/U_Funcoes.h"
#include "reconciliation/PainelAgrupamentos.h"
#include "reconciliation/SaldoQuery.h"
#include "reconciliation/core/ConciliacaoSql.h"

#include <QAction>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace reconciliation {

using framework::caption;
using framework::newLabel;
using framework::setTextColor;

namespace {

const QColor navy(0x00, 0x00, 0x80);

// The window's destructor deletes none of these queries and sources, so their lifetime rests on
// the owner passed here.
db::Query* newQuery(QObject* owner, const QString& name, const QStringList& sql) {
    auto* query = new db::Query(owner);
    query->setObjectName(name);
    query->setSql(sql);
    return query;
}

db::DataSource* newSource(QObject* owner, const QString& name, db::Query* query) {
    auto* source = new db::DataSource(owner);
    source->setObjectName(name);
    source->setDataSet(query);
    return source;
}

} // namespace

TF_ConciliacaoBancaria::TF_ConciliacaoBancaria(QWidget* parent) : TF_Single_Form5(parent) {
    setObjectName(QStringLiteral("F_ConciliacaoBancaria"));
    setWindowTitle(tr("Conciliação Bancária"));

    Q_Empresa = newQuery(this, QStringLiteral("Q_Empresa"), empresaSql());
    Q_Conta = newQuery(this, QStringLiteral("Q_Conta"), contaSql());
    // Starts without SQL because the text depends on the database's dialect; CarregaSaldos sets it
    // on the first load.
    Q_Saldo = newQuery(this, QStringLiteral("Q_Saldo"), {});
    Q_Conciliacao = newQuery(this, QStringLiteral("Q_Conciliacao"), conciliacaoSql());
    Q_LogConciliacao = newQuery(this, QStringLiteral("Q_LogConciliacao"), logConciliacaoSql());
    DS_Empresa = newSource(this, QStringLiteral("DS_Empresa"), Q_Empresa);
    DS_Saldo = newSource(this, QStringLiteral("DS_Saldo"), Q_Saldo);
    DS_LogConciliacao = newSource(this, QStringLiteral("DS_LogConciliacao"), Q_LogConciliacao);
    // Hooks rather than calls after open(), so that the formats and the report button follow every
    // open: b_conciliarClick and b_divergenciaClick can both open the log.
    Q_Saldo->afterOpen = [this](db::Query&) { Q_SaldoAfterOpen(); };
    Q_LogConciliacao->afterOpen = [this](db::Query&) { Q_LogConciliacaoAfterOpen(); };

    // wireEvents connects to entradaConta, the buttons and the grid, which exist only once
    // buildControls has run.
    buildControls();
    wireEvents();
    resize(800, 600);
}

// The key is set from code, so the close-up handler is called by hand to pass the company to the
// account entry before the account is chosen. The date must be in its field before the last two
// calls, because both take the day from there.
void TF_ConciliacaoBancaria::abreDia(const QVariant& empresa, double conta, const QDate& dia) {
    DBLookupComboBox1->setKeyValue(empresa);
    DBLookupComboBox1CloseUp();
    entradaConta->escolhe(conta);
    AdrockDateTimeEdit1->setDate(dia);
    PesquisaSituacao();
    CarregaSaldos();
}

// Runs before the base class deletes the child widgets, so the grid still exists when its data set
// closes.
TF_ConciliacaoBancaria::~TF_ConciliacaoBancaria() {
    Q_LogConciliacao->close();
}

void TF_ConciliacaoBancaria::buildControls() {
    Panel_ToolBar->addDivider(QStringLiteral("ToolButton1"));
    b_conciliar = Panel_ToolBar->addButton(QStringLiteral("b_conciliar"), tr("&Conciliar"),
                                           tr("Conciliar o extrato bancário"));
    // Wider than the base's buttons: without glyphs the captions would run
    // into each other. A longer translation widens them further.
    framework::widenToCaption(*b_conciliar, 80);
    b_conciliar->setEnabled(false);
    b_divergencia = Panel_ToolBar->addButton(QStringLiteral("b_divergencia"), tr("&Divergências"),
                                             tr("Imprimir as divergências da conciliação"));
    framework::widenToCaption(*b_divergencia, 100);
    b_divergencia->setEnabled(false);
    b_taxas = Panel_ToolBar->addButton(QStringLiteral("b_taxas"), tr("&Taxas de Cartão"),
                                       tr("Taxas de cartão da conta"));
    framework::widenToCaption(*b_taxas, 110);

    // The account side takes the spare width; the balances keep the width they need.
    auto* top = new QHBoxLayout;
    top->setSpacing(16);
    top->addWidget(buildAccountPanel(), 1);
    top->addWidget(buildBalancePanel());

    auto* layout = new QVBoxLayout(clientArea());
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(10);
    layout->addLayout(top);
    layout->addWidget(buildDivergenceGrid(), 1);
    Painel_Agrupamentos = new PainelAgrupamentos(clientArea());
    layout->addWidget(Painel_Agrupamentos);
    // An accepted group counts at once: the day runs again.
    connect(Painel_Agrupamentos, &PainelAgrupamentos::aceitos, this,
            host::guarded(this, [this] { b_conciliarClick(); }));

    // buildAccountPanel fills m_controlesConta, so the entry can be made only after the panels are
    // built.
    entradaConta = new accounts::EntradaConta(m_controlesConta,
                                              accounts::EntradaConta::Janela::Conciliacao, this);
    // Company, account, date: the account is resolved within the company, and the lookups need
    // both the account and the day.
    setTabOrder(DBLookupComboBox1, Edit_Conta);
    setTabOrder(Edit_Conta, AdrockDateTimeEdit1);
}

QWidget* TF_ConciliacaoBancaria::buildAccountPanel() {
    auto* panel = new QFrame(clientArea());
    panel->setObjectName(QStringLiteral("Panel_Conta"));
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);

    m_controlesConta = accounts::criaPainelConta(*panel, *grid, *Q_Empresa, *Q_Conta);
    // The window's own account fields, such as Edit_Conta, are assigned nowhere else in this
    // class, so this must come before the tab order and wireEvents use them.
    accounts::publicaControles(*this, m_controlesConta);

    AdrockDateTimeEdit1 = new framework::DateEdit(panel);
    AdrockDateTimeEdit1->setObjectName(QStringLiteral("AdrockDateTimeEdit1"));
    AdrockDateTimeEdit1->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    AdrockDateTimeEdit1->setCalendarPopup(true);
    AdrockDateTimeEdit1->setFixedWidth(110);
    // Rows 0 to 3 are left to the account controls; the date and the status share row 4.
    grid->addWidget(caption(panel, tr("Data")), 4, 0);
    grid->addWidget(AdrockDateTimeEdit1, 4, 1);

    Label6 = newLabel(panel, QStringLiteral("Label6"), tr("Situação"));
    // Scaled from the label's own font, so the status keeps its proportion to the other labels: 10
    // points become 18.
    QFont big = Label6->font();
    big.setPointSizeF(big.pointSizeF() * 1.8);
    big.setBold(true);
    Label6->setFont(big);
    grid->addWidget(Label6, 4, 2, 1, 2, Qt::AlignLeft | Qt::AlignVCenter);

    // Column 3 and the empty row 5 take the spare space, which keeps the fields packed at the top
    // left.
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(5, 1);
    return panel;
}

QWidget* TF_ConciliacaoBancaria::buildBalancePanel() {
    auto* panel = new QFrame(clientArea());
    panel->setObjectName(QStringLiteral("Panel_Saldo"));
    panel->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(10, 8, 10, 8);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(4);

    // The captions are only marked for translation in the table; tr() translates them when the
    // label is made. Each field is a column of Q_Saldo and also appears in Q_SaldoAfterOpen, which
    // formats it, so a new balance needs an entry in both places.
    struct Balance {
        const char* caption;
        const char* field;
        QColor color;
    };
    const Balance balances[] = {
        {QT_TR_NOOP("Saldo Anterior"), "SALDO_ANTERIOR", navy},
        {QT_TR_NOOP("Débito"), "VALOR_DEBITO", navy},
        {QT_TR_NOOP("Crédito"), "VALOR_CREDITO", navy},
        {QT_TR_NOOP("Saldo Atual"), "SALDO_ATUAL", navy},
        {QT_TR_NOOP("Saldo sem Cheques Pré (Pagar)"), "SALDO_SEM_CHEQUE_PRE", navy},
        {QT_TR_NOOP("Saldo Extrato Banco"), "SALDO_BANCO", QColor(Qt::blue)},
    };
    int row = 0;
    for (const Balance& balance : balances) {
        // Separates the first four balances from the rest. The line takes row 4 itself and moves
        // row on to 5, so the test can't be true twice; the last two balances land on rows 5 and
        // 6.
        if (row == 4) {
            auto* line = new QFrame(panel);
            line->setFrameShape(QFrame::HLine);
            line->setFrameShadow(QFrame::Sunken);
            grid->addWidget(line, row++, 0, 1, 2);
        }
        const QString field = QLatin1String(balance.field);
        auto* text = new framework::DBText(panel);
        text->setObjectName(QStringLiteral("DBText_") + field);
        text->bind(DS_Saldo, field);
        text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        text->setMinimumWidth(120);
        QFont bold = text->font();
        bold.setBold(true);
        text->setFont(bold);
        setTextColor(*text, balance.color);
        grid->addWidget(caption(panel, tr(balance.caption)), row, 0);
        grid->addWidget(text, row++, 1);
    }

    // What the bank's file declared, beside what the books hold.
    const auto declared = [&](QLabel*& label, const char* name, const QString& text) {
        // Sets the window's field through the reference and goes on at the row the loop left, so
        // the two labels land on rows 7 and 8. They aren't bound to DS_Saldo: mostraSaldoInformado
        // writes their text.
        label = new QLabel(panel);
        label->setObjectName(QLatin1String(name));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setMinimumWidth(120);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        grid->addWidget(caption(panel, text), row, 0);
        grid->addWidget(label, row++, 1);
    };
    declared(L_SaldoInformado, "L_SaldoInformado", tr("Saldo informado pelo banco"));
    setTextColor(*L_SaldoInformado, QColor(Qt::blue));
    declared(L_DiferencaSaldo, "L_DiferencaSaldo", tr("Diferença para o Saldo Atual"));
    setTextColor(*L_DiferencaSaldo, QColor(Qt::red));
    return panel;
}

QWidget* TF_ConciliacaoBancaria::buildDivergenceGrid() {
    GroupBox_Divergencias = new QGroupBox(tr("Divergências"), clientArea());
    GroupBox_Divergencias->setObjectName(QStringLiteral("GroupBox_Divergencias"));
    auto* layout = new QVBoxLayout(GroupBox_Divergencias);
    layout->setContentsMargins(6, 6, 6, 6);

    cxGrid1DBBandedTableView1 = new framework::BandedGridView(GroupBox_Divergencias);
    cxGrid1DBBandedTableView1->setObjectName(QStringLiteral("cxGrid1DBBandedTableView1"));
    cxGrid1DBBandedTableView1->setBands(
        {{tr("Extrato Bancário"), QColor(0xFA, 0xFD, 0xBB), QColor(0xFD, 0xFF, 0xE6)},
         {tr("Movimento Bancário"), QColor(Qt::white), QColor()}});

    // band is an index into the bands set above: 0 for the statement, 1 for the movements. The
    // captions repeat in both bands, so the field name is what tells two columns apart.
    struct Column {
        const char* field;
        const char* caption;
        int width;
        int band;
    };
    const Column columns[] = {
        {"CODIGO_HISTORICO_EXTRATO", QT_TR_NOOP("Histórico"), 95, 0},
        {"VALOR_EXTRATO", QT_TR_NOOP("Valor"), 120, 0},
        {"DOCUMENTO_EXTRATO", QT_TR_NOOP("Documento"), 130, 0},
        {"CODIGO_HISTORICO_MOVIMENTO", QT_TR_NOOP("Histórico"), 95, 1},
        {"DOCUMENTO_MOVIMENTO", QT_TR_NOOP("Documento"), 130, 1},
        {"VALOR_MOVIMENTO", QT_TR_NOOP("Valor"), 120, 1},
    };
    QList<framework::GridViewColumn> viewColumns;
    for (const Column& c : columns) {
        const QString field = QLatin1String(c.field);
        framework::GridViewColumn column = framework::viewColumn(
            QStringLiteral("cxGrid1DBBandedTableView1") + field, field, tr(c.caption), c.width);
        column.band = c.band;
        column.readOnly = true;
        column.headerAlignment = Qt::AlignCenter;
        // Only this column is a link; wireEvents tests for the same field name, so the two must
        // change together.
        column.hyperlink = field == QLatin1String("CODIGO_HISTORICO_EXTRATO");
        viewColumns.append(column);
    }
    cxGrid1DBBandedTableView1->setColumns(viewColumns);
    framework::DBGrid& grid = cxGrid1DBBandedTableView1->grid();
    grid.setReadOnly(true);
    // With movable sections a column could be dragged out from under its band's heading.
    grid.horizontalHeader()->setSectionsMovable(false);
    grid.setDataSource(DS_LogConciliacao);
    layout->addWidget(cxGrid1DBBandedTableView1);
    return GroupBox_Divergencias;
}

void TF_ConciliacaoBancaria::wireEvents() {
    // A resolved account records its company and drops another account's divergences; a cleared
    // one empties everything that belonged to it.
    connect(entradaConta, &accounts::EntradaConta::contaResolvida, this, [this] { mostraConta(); });
    connect(entradaConta, &accounts::EntradaConta::contaLimpa, this, [this] { semConta(); });
    connect(DBLookupComboBox1, &framework::KeyLookupComboBox::closedUp, this,
            host::guarded(this, [this] { DBLookupComboBox1CloseUp(); }));
    // The lookups wait until the field is left, so a half-typed account or date is not queried.
    framework::setOnExit(*Edit_Conta, [this] { Edit_ContaExit(); });
    framework::setOnExit(*AdrockDateTimeEdit1, [this] { AdrockDateTimeEdit1Exit(); });
    connect(b_conciliar, &QToolButton::clicked, this,
            host::guarded(this, [this](bool) { b_conciliarClick(); }));
    connect(b_divergencia, &QToolButton::clicked, this,
            host::guarded(this, [this](bool) { b_divergenciaClick(); }));
    // On the account typed, or none yet.
    connect(b_taxas, &QToolButton::clicked, this, host::guarded(this, [this](bool) {
                // A number of zero or below means no account and is passed on as a null value.
                const double conta = entradaConta->contaEscolhida();
                fees::mostraTaxas(conta > 0 ? QVariant(conta) : QVariant());
            }));
    connect(&cxGrid1DBBandedTableView1->grid(), &framework::DBGrid::hyperlinkClicked, this,
            host::guarded(this, [this](int, const QString& field) {
                if (field == QLatin1String("CODIGO_HISTORICO_EXTRATO"))
                    HistoricoExtratoClick();
            }));
}

void TF_ConciliacaoBancaria::showEvent(QShowEvent* event) {
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Running FormShow on those would throw away the account, date and status being
    // worked on.
    if (!event->spontaneous())
        host::runGuarded(this, [this] { FormShow(); });
    TF_Single_Form5::showEvent(event);
}

void TF_ConciliacaoBancaria::FormShow() {
    // Closed first so that the companies are read again at each show.
    Q_Empresa->close();
    Q_Empresa->open();
    DBLookupComboBox1->setKeyValue(host::EmpresaAtual());
    // Starts on the day before the one DataServidor gives: on the 10th the field shows the 9th.
    // Taking it from there keeps the default independent of the local clock.
    AdrockDateTimeEdit1->setDate(host::DataServidor().date().addDays(-1));
    m_direitos = db::LeDireitos();
    limpaSituacao();
    b_divergencia->setEnabled(false);
    entradaConta->PesquisarConta = false;
    DBLookupComboBox1->setFocus();
}

// The zeros in the pattern keep one digit before the decimal mark and two after it, so a zero
// balance still shows figures. Each name must exist in the result of the saldoQueryText query.
void TF_ConciliacaoBancaria::Q_SaldoAfterOpen() {
    for (const char* field : {"SALDO_ANTERIOR", "VALOR_DEBITO", "VALOR_CREDITO", "SALDO_ATUAL",
                              "SALDO_SEM_CHEQUE_PRE", "SALDO_BANCO"})
        Q_Saldo->fieldByName(QLatin1String(field))
            .setDisplayFormat(QStringLiteral("###,###,###,##0.00"));
}

void TF_ConciliacaoBancaria::Q_LogConciliacaoAfterOpen() {
    for (const char* field : {"VALOR_EXTRATO", "VALOR_MOVIMENTO"})
        Q_LogConciliacao->fieldByName(QLatin1String(field))
            .setDisplayFormat(QStringLiteral("##,###,##0.00"));
    // Depends on the company query, not on the number of divergences: a log that opens without
    // rows still enables the report.
    b_divergencia->setEnabled(Q_Empresa->isActive() && !Q_Empresa->isEmpty());
}

} // namespace reconciliation
