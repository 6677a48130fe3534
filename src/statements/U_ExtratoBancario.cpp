/*
 * Lists the bank statements of one account over a period and starts what can be done with them:
 * create, change, view, delete, import, undo and print. The chosen account comes from
 * entradaConta, which reports it through signals; listaExtratos puts it and the two dates into
 * MainTable's parameters and opens the list again. The current row's status and origin then
 * decide, through acoesDoExtrato, which buttons are enabled and what they are called. The
 * statement editor is a separate window that works on this window's MainTable, so both share one
 * current row.
 */
#include "statements/U_ExtratoBancario.h"

#include "accounts/EntradaConta.h"
#include "accounts/PainelConta.h"
#include "db/DataSource.h"
#include "db/Query.h"
#include "db/Transaction.h"
#include "db/UpdateSQL.h"
#include "framework/controls/DBGrid.h"
#include "framework/controls/DateEdit.h"
#include "framework/controls/KeyLookupComboBox.h"
#include "framework/windows/FocusExit.h"
#include "framework/windows/TitleOrdering.h"
#include "framework/windows/ToolBarFrame.h"
#include "host/Guard.h"
#include "host/Services.h"
#include "host/U_Funcoes.h"
#include "import/dialog/U_ExtratoBancarioImportar.h"
#include "reconciliation/core/MovimentoTaxa.h"
#include "rules/U_RegrasHistorico.h"
#include "statements/U_ExtratoBancarioDetalhe.h"
#include "statements/U_ExtratoBancarioRelatorio.h"
#include "statements/core/ExtratoSql.h"

#include <QAction>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace statements {

namespace {

const QColor navy(0x00, 0x00, 0x80);

// The query is a child of the owner and is destroyed with it, so callers keep a plain pointer. The
// data sources below work the same way.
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

QLabel* boldLabel(QWidget* parent, const QString& name, const QString& text,
                  const QColor& color = QColor()) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    // Without a colour argument the QColor is invalid and the label keeps the palette of its
    // parent.
    if (color.isValid()) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, color);
        label->setPalette(palette);
    }
    return label;
}

QDateEdit* dateEdit(QWidget* parent, const QString& name) {
    auto* edit = new framework::DateEdit(parent);
    edit->setObjectName(name);
    edit->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    edit->setCalendarPopup(true);
    edit->setFixedWidth(110);
    return edit;
}

// Switches a button and its menu item together, so that a menu cannot offer what the button
// refuses. The item may be null.
void enable(QToolButton* button, QAction* item, bool on) {
    button->setEnabled(on);
    if (item)
        item->setEnabled(on);
}

} // namespace

TF_ExtratoBancario::TF_ExtratoBancario(QWidget* parent) : TF_EntryGrid5(parent) {
    setObjectName(QStringLiteral("F_ExtratoBancario"));
    setWindowTitle(tr("Lançamento de Extrato Bancário"));
    MainTable->setSql(listaSql());
    UPD_MainTable->setInsertSQL(insereCabecalhoSql());
    UPD_MainTable->setModifySQL(alteraCabecalhoSql());
    UPD_MainTable->setDeleteSQL(excluiCabecalhoSql());
    // Until an account is chosen the list opens on nulls and shows nothing.
    for (const char* param : {"DATA_INICIAL", "DATA_FINAL", "SEQUENCIAL_CONTA_CORRENTE"})
        MainTable->setParam(QLatin1String(param), QVariant());
    MainTable->afterInsert = [this](db::Query&) { MainTableAfterInsert(); };
    MainTable->afterScroll = [this](db::Query&) { MainTableAfterScroll(); };
    Q_Empresa = newQuery(this, QStringLiteral("Q_Empresa"), empresaSql());
    Q_Conta = newQuery(this, QStringLiteral("Q_Conta"), contaSql());
    Q_ExtratoBancario = newQuery(this, QStringLiteral("Q_ExtratoBancario"), itensSql());
    // The key is read when the query is opened, so it follows the list's current row at that
    // moment. With a closed or empty list the parameter is null.
    Q_ExtratoBancario->beforeOpen = [this](db::Query& query) {
        query.setParam(QStringLiteral("id_extrato_bancario"),
                       MainTable->isActive() && !MainTable->isEmpty()
                           ? MainTable->fieldByName(QStringLiteral("ID_EXTRATO_BANCARIO")).value()
                           : QVariant());
    };
    DS_Empresa = newSource(this, QStringLiteral("DS_Empresa"), Q_Empresa);
    DS_Conta = newSource(this, QStringLiteral("DS_Conta"), Q_Conta);
    DS_ExtratoBancario = newSource(this, QStringLiteral("DS_ExtratoBancario"), Q_ExtratoBancario);
    buildControls();
    wireEvents();
    // Created after the controls and events, because the editor holds a reference to this window
    // and uses its tables and company field.
    F_ExtratoBancarioDetalhe = new TF_ExtratoBancarioDetalhe(*this);
    resize(1120, 600);
}

TF_ExtratoBancario::~TF_ExtratoBancario() {
    // These handlers capture this window, while the base class's table outlives this destructor's
    // body. Clearing them first keeps a late scroll or open from calling into members that are
    // already gone. The editor is deleted here for the same reason: it refers to this window.
    MainTable->afterInsert = nullptr;
    MainTable->afterScroll = nullptr;
    Q_ExtratoBancario->beforeOpen = nullptr;
    delete F_ExtratoBancarioDetalhe;
}

void TF_ExtratoBancario::buildControls() {
    ToolButton1 = Panel_ToolBar->addDivider(QStringLiteral("ToolButton1"));
    B_Importar = Panel_ToolBar->addButton(QStringLiteral("B_Importar"), tr(importarCaption),
                                          tr("Importar Extrato Bancário"));
    B_DesfazerConciliacao = Panel_ToolBar->addButton(QStringLiteral("B_DesfazerConciliacao"),
                                                     tr("&Desfazer Conciliação"), QString());
    B_Regras = Panel_ToolBar->addButton(QStringLiteral("B_Regras"), tr("&Regras"),
                                        tr("Regras de Histórico do Extrato"));
    // At least 129 pixels, or the caption's width plus 12 if that is more, so a longer translation
    // is not cut. The caption is measured without the shortcut mark.
    B_DesfazerConciliacao->setFixedWidth(std::max(
        129,
        B_DesfazerConciliacao->fontMetrics().horizontalAdvance(tr("Desfazer Conciliação")) + 12));
    for (QToolButton* button : {B_Importar, B_DesfazerConciliacao}) {
        QFont font = button->font();
        font.setBold(true);
        button->setFont(font);
        QPalette palette = button->palette();
        // The colour is set for the active and inactive groups only, so a disabled button keeps
        // its usual grey text.
        palette.setColor(QPalette::Active, QPalette::ButtonText, navy);
        palette.setColor(QPalette::Inactive, QPalette::ButtonText, navy);
        button->setPalette(palette);
    }
    B_Pesquisa_Principal->setEnabled(false);

    auto* layout = new QVBoxLayout(clientArea());
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(10);
    layout->addWidget(buildAccountPanel());
    buildGrid();
    layout->addWidget(DBGrid1, 1);
    // Works on the controls that buildAccountPanel has just put into m_controlesConta, so it
    // cannot be created earlier.
    entradaConta =
        new accounts::EntradaConta(m_controlesConta, accounts::EntradaConta::Janela::Extrato, this);
    // Qt links the widgets pair by pair, so the calls must form a chain: company, account, start
    // date, end date, list.
    setTabOrder(DBLookupComboBox1, Edit_Conta);
    setTabOrder(Edit_Conta, AdrockDateTimeEdit1);
    setTabOrder(AdrockDateTimeEdit1, AdrockDateTimeEdit2);
    setTabOrder(AdrockDateTimeEdit2, DBGrid1);
    HabilitaImportar(false);
}

QWidget* TF_ExtratoBancario::buildAccountPanel() {
    auto* panel = new QWidget(clientArea());
    panel->setObjectName(QStringLiteral("Panel_Conta"));
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);

    // The shared panel code fills the grid's upper rows; the period is added below them in row 4.
    // publicaControles then hands the controls to this window, and the tab order and event wiring
    // rely on that.
    m_controlesConta = accounts::criaPainelConta(*panel, *grid, *Q_Empresa, *Q_Conta, navy);
    accounts::publicaControles(*this, m_controlesConta);

    AdrockDateTimeEdit1 = dateEdit(panel, QStringLiteral("AdrockDateTimeEdit1"));
    AdrockDateTimeEdit2 = dateEdit(panel, QStringLiteral("AdrockDateTimeEdit2"));
    auto* period = new QHBoxLayout;
    period->addWidget(AdrockDateTimeEdit1);
    // The second argument tells the translator which "a" is meant, the word between the two dates.
    period->addWidget(new QLabel(tr("a", "entre as datas do período"), panel));
    period->addWidget(AdrockDateTimeEdit2);
    period->addStretch();
    grid->addWidget(boldLabel(panel, QString(), tr("Período")), 4, 0);
    grid->addLayout(period, 4, 1, 1, 3);
    grid->setColumnStretch(3, 1);
    return panel;
}

void TF_ExtratoBancario::buildGrid() {
    DBGrid1 = new framework::DBGrid(clientArea());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    // The widest text each column shows, beside its title.
    struct Column {
        // The caption and the widest sample are kept as source texts and translated when the
        // widths are computed. The design width is in pixels of the original 8-point layout.
        const char* caption;
        const char* field;
        int width;
        const char* widest;
    };
    const Column columns[] = {
        {QT_TRANSLATE_NOOP("statements::TF_ExtratoBancario", "Origem"), "DESC_ORIGEM", 60,
         QT_TRANSLATE_NOOP("statements::PalavrasDoExtrato", "Automático")},
        {QT_TRANSLATE_NOOP("statements::TF_ExtratoBancario", "Data"), "DATA_MOVIMENTO", 70,
         "00/00/0000"},
        {QT_TRANSLATE_NOOP("statements::TF_ExtratoBancario", "Lançamentos"), "LANCAMENTO", 71,
         "0000"},
        {QT_TRANSLATE_NOOP("statements::TF_ExtratoBancario", "Total Débito"), "VALOR_DEBITO", 86,
         "000.000,00"},
        {QT_TRANSLATE_NOOP("statements::TF_ExtratoBancario", "Total Crédito"), "VALOR_CREDITO", 90,
         "000.000,00"},
        // The closing balance the bank's file declared, when it did.
        {QT_TRANSLATE_NOOP("statements::TF_ExtratoBancario", "Saldo Banco"), "SALDO_FINAL_BANCO",
         90, "0.000.000,00"},
        {QT_TRANSLATE_NOOP("statements::TF_ExtratoBancario", "Situação"), "DESCRICAO_SITUACAO", 80,
         QT_TRANSLATE_NOOP("statements::PalavrasDoExtrato", "Divergente")},
        {QT_TRANSLATE_NOOP("statements::TF_ExtratoBancario", "Data Criação"), "DATA_CRIACAO", 114,
         "00/00/0000 00:00:00"},
        {QT_TRANSLATE_NOOP("statements::TF_ExtratoBancario", "Usuário Criação"), "USUARIO_CRIACAO",
         89, ""},
        {QT_TRANSLATE_NOOP("statements::TF_ExtratoBancario", "Dt Conciliação"), "DATA_CONCILIACAO",
         81, "00/00/0000 00:00:00"},
        {QT_TRANSLATE_NOOP("statements::TF_ExtratoBancario", "Usuário Conciliação"),
         "USUARIO_CONCILIACAO", 103, ""},
    };
    // The widths were designed for an 8-point font with characters 5 pixels
    // wide on average; ours is wider, and a value or a title must not be cut.
    const double scale = std::max(1.0, DBGrid1->fontMetrics().averageCharWidth() / 5.0);
    QFont titleFont = DBGrid1->horizontalHeader()->font();
    // Titles are measured in bold and cells in the grid's own font, since the same text needs more
    // room in bold.
    titleFont.setBold(true);
    const QFontMetrics titleMetrics(titleFont);
    const QFontMetrics cellMetrics(DBGrid1->font());
    QList<framework::GridViewColumn> shown;
    for (const Column& c : columns) {
        const QString field = QLatin1String(c.field);
        const QString caption = tr(c.caption);
        // The widest of three needs wins. With an average character of 7 pixels the scale is 1.4,
        // so the date column's 70 becomes 98, unless its title or the sample date plus 16 pixels
        // is wider still. The scale does not go below 1, so a narrow font does not shrink the
        // design.
        const int width =
            std::max({int(qRound(c.width * scale)), titleMetrics.horizontalAdvance(caption) + 16,
                      cellMetrics.horizontalAdvance(
                          QCoreApplication::translate(palavrasDoExtrato, c.widest)) +
                          16});
        framework::GridViewColumn column =
            framework::viewColumn(QStringLiteral("DBGrid1") + field, field, caption, width);
        column.readOnly = true;
        column.headerAlignment = Qt::AlignCenter;
        // These two fields hold words, not data, so their values are translated in the context
        // that also holds the sample words above.
        if (field == QLatin1String("DESC_ORIGEM") || field == QLatin1String("DESCRICAO_SITUACAO"))
            column.valueContext = palavrasDoExtrato;
        shown.append(column);
    }
    DBGrid1->setColumns(shown);
    DBGrid1->setReadOnly(true);
    DBGrid1->setDataSource(DS_MainTable);
    Grid = DBGrid1;
    // Every cell in the colour of its row's status; a selected cell of the
    // focused grid keeps the white text of the selection.
    DBGrid1->setDrawCell(
        [this](int row, const framework::GridViewColumn&, framework::CellStyle& style) {
            const int field = MainTable->fieldIndex(QStringLiteral("SITUACAO"));
            // The grid may paint while the list is closed or being reloaded, so a status field
            // that is not there or a row outside the records leaves the default style. The same
            // goes for a status other than A, D or C.
            if (field < 0 || row < 0 || row >= MainTable->recordCount())
                return;
            const QString situacao = MainTable->value(row, field).toString();
            if (situacao == QLatin1String("A"))
                style.text = QColor(Qt::blue);
            else if (situacao == QLatin1String("D"))
                style.text = QColor(Qt::red);
            else if (situacao == QLatin1String("C"))
                style.text = QColor(0x00, 0x80, 0x00);
        });
}

void TF_ExtratoBancario::wireEvents() {
    connect(entradaConta, &accounts::EntradaConta::contaResolvida, this,
            [this] { contaResolvida(); });
    connect(entradaConta, &accounts::EntradaConta::contaLimpa, this, [this] { semConta(); });
    // An account that was not found blocks new statements; the list already on screen is left as
    // it is.
    connect(entradaConta, &accounts::EntradaConta::contaNaoEncontrada, this,
            [this] { enable(B_Novo, Novo1, false); });
    connect(DBLookupComboBox1, &framework::KeyLookupComboBox::closedUp, this,
            host::guarded(this, [this] { DBLookupComboBox1CloseUp(); }));
    // Exit handlers run when the focus leaves a field. Leaving the account resolves it and may
    // search; leaving a date lists the period again.
    framework::setOnExit(*Edit_Conta, [this] { Edit_ContaExit(); });
    framework::setOnExit(*AdrockDateTimeEdit1, [this] { AdrockDateTimeEdit1Exit(); });
    framework::setOnExit(*AdrockDateTimeEdit2, [this] { AdrockDateTimeEdit2Exit(); });
    connect(B_Importar, &QToolButton::clicked, this,
            host::guarded(this, [this](bool) { B_ImportarClick(); }));
    connect(B_DesfazerConciliacao, &QToolButton::clicked, this,
            host::guarded(this, [this](bool) { B_DesfazerConciliacaoClick(); }));
    // The rules of the account's bank.
    connect(B_Regras, &QToolButton::clicked, this,
            host::guarded(this, [this](bool) { rules::mostraRegras(m_codigoBanco.trimmed()); }));
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this,
            host::guarded(this, [this](const QModelIndex&) { DBGrid1DblClick(); }));
    framework::bindTitleClick(*DBGrid1, [this](int column) { CliqueTitulo(*DBGrid1, column); });
}

void TF_ExtratoBancario::FormShow() {
    // Reopened on each show, so that changes to the companies since the last time are seen,
    // including the flag that blocks imported statements.
    Q_Empresa->close();
    Q_Empresa->open();
    DBLookupComboBox1->setKeyValue(host::EmpresaAtual());
    TF_EntryGrid5::FormShow();
    // Set after the base class's FormShow, so these states hold whatever it did to the buttons: no
    // account has been chosen yet, so nothing can be created, undone or imported.
    enable(B_Novo, Novo1, false);
    B_DesfazerConciliacao->setEnabled(false);
    const QDate today = host::DataServidor().date();
    // The period starts as yesterday and today by the server's date, so a wrong clock on the
    // workstation does not shift it.
    AdrockDateTimeEdit1->setDate(today.addDays(-1));
    AdrockDateTimeEdit2->setDate(today);
    HabilitaImportar(false);
    entradaConta->PesquisarConta = false;
    DBLookupComboBox1->setFocus();
}

// Opens the list on one account and one day without showing this window or going through
// entradaConta. Both ends of the period get the same day. The editor then finds its header as the
// current row of MainTable.
void TF_ExtratoBancario::abreParaConciliacao(const QVariant& empresa, const QVariant& conta,
                                             const QDate& dia) {
    db::Query& cabecalho = *MainTable;
    cabecalho.close();
    cabecalho.setParam(QStringLiteral("DATA_INICIAL"), dia);
    cabecalho.setParam(QStringLiteral("DATA_FINAL"), dia);
    // A null account must stay null: converted, it would become account 0.
    cabecalho.setParam(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"),
                       conta.isNull() ? QVariant() : QVariant(conta.toDouble()));
    // The company goes into the hidden combo box because empresaEscolhida and
    // bloqueiaAlteracaoImportado read it from there.
    DBLookupComboBox1->setKeyValue(empresa);
    cabecalho.open();
    m_telaConciliacao = true;
}

int TF_ExtratoBancario::empresaEscolhida() const {
    // With no company chosen the key is null and the result is 0.
    return int(DBLookupComboBox1->keyValue().toDouble());
}

bool TF_ExtratoBancario::bloqueiaAlteracaoImportado() {
    db::Query& empresa = *Q_Empresa;
    // The query may still be closed when the editor was reached through abreParaConciliacao, which
    // does not run FormShow.
    if (!empresa.isActive())
        empresa.open();
    // A company that is not found counts as not blocking. The search moves Q_Empresa's current row
    // to the chosen company, so callers must not count on that row staying where it was.
    return empresa.locate(QStringLiteral("CODIGO_EMPRESA"), DBLookupComboBox1->keyValue()) &&
           empresa.fieldByName(QStringLiteral("BLOQUEAR_ALTERACAO_EXTRATO_IMP")).asInteger() == 1;
}

void TF_ExtratoBancario::HabilitaImportar(bool enabled) {
    B_Importar->setEnabled(enabled);
    // The width depends on the mode and on the caption, so both must be set before this is called.
    B_Importar->setFixedWidth(larguraImportar());
}

// 110 for "Desfazer I&mportar", 57 for "I&mportar", or what the caption
// needs in a wider font.
int TF_ExtratoBancario::larguraImportar() const {
    // The shortcut mark is not drawn and is removed before measuring. In import mode a caption 50
    // pixels wide needs 62 and beats the design's 57; one of 40 needs 52 and the button stays at
    // 57.
    const int design = m_modoImportacao == ModoImportacao::DesfazImportacao ? 110 : 57;
    return std::max(design, B_Importar->fontMetrics().horizontalAdvance(
                                B_Importar->text().remove(QLatin1Char('&'))) +
                                12);
}

void TF_ExtratoBancario::DBLookupComboBox1CloseUp() {
    entradaConta->empresaEscolhida();
}

void TF_ExtratoBancario::escolheConta(double sequencial) {
    entradaConta->escolhe(sequencial);
}

void TF_ExtratoBancario::Edit_ContaExit() {
    // Searches only if leaving the field was accepted and gave an account; an empty or unknown one
    // starts no search.
    if (entradaConta->sai() && !entradaConta->Sequencial_Conta_Corrente.isNull())
        B_LocalizaClick();
}

// Leaving either end of the period lists it again. The focus is on its
// way to another control already: the search must not take it from there.
void TF_ExtratoBancario::AdrockDateTimeEdit1Exit() {
    listaExtratos();
}

void TF_ExtratoBancario::AdrockDateTimeEdit2Exit() {
    listaExtratos();
}

// The bank code as the labels show it: the account's, or none.
void TF_ExtratoBancario::contaResolvida() {
    m_codigoBanco = Q_Conta->isEmpty()
                        ? QString()
                        : Q_Conta->fieldByName(QStringLiteral("CODIGO_BANCO")).asString();
    // A resolved account is what makes a new statement possible, still subject to the user's right
    // to insert.
    enable(B_Novo, Novo1, !NO_Insert);
}

void TF_ExtratoBancario::semConta() {
    // The bank code is cleared along with the buttons, because the import and the bank rules are
    // given it and must not get that of the previous account.
    m_codigoBanco.clear();
    enable(B_Novo, Novo1, false);
    HabilitaImportar(false);
}

void TF_ExtratoBancario::B_LocalizaClick() {
    TF_EntryGrid5::B_LocalizaClick();
    listaExtratos();
}

void TF_ExtratoBancario::listaExtratos() {
    // Without an account the list on screen is kept rather than emptied.
    if (entradaConta->Sequencial_Conta_Corrente.isNull())
        return;
    // The table is closed before its parameters change and opened afterwards, so the three new
    // values take effect together in a single query.
    MainTable->close();
    MainTable->setParam(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"),
                        entradaConta->Sequencial_Conta_Corrente.toDouble());
    MainTable->setParam(QStringLiteral("DATA_INICIAL"), AdrockDateTimeEdit1->date());
    MainTable->setParam(QStringLiteral("DATA_FINAL"), AdrockDateTimeEdit2->date());
    MainTable->open();
}

void TF_ExtratoBancario::MainTableAfterOpen() {
    TF_EntryGrid5::MainTableAfterOpen();
    for (const char* field : {"VALOR_DEBITO", "VALOR_CREDITO", "SALDO_FINAL_BANCO"})
        if (db::Field* shown = MainTable->findField(QLatin1String(field)))
            shown->setDisplayFormat(QStringLiteral("###,###,##0.00"));
    // Called directly so that the buttons are also brought up to date when the list opens empty.
    MainTableAfterScroll();
}

void TF_ExtratoBancario::MainTableAfterDelete() {
    TF_EntryGrid5::MainTableAfterDelete();
    // Deleting the last statement leaves no row to scroll to, so the buttons are refreshed here as
    // well.
    MainTableAfterScroll();
}

QString TF_ExtratoBancario::situacaoAtual() const {
    return MainTable->fieldByName(QStringLiteral("SITUACAO")).asString();
}

// The buttons follow the current row alone, whatever made it current: a
// search, a click, keys, an ordering, a statement written or deleted.
void TF_ExtratoBancario::MainTableAfterScroll() {
    // Gathers what the decision depends on: the list, the row, the user's rights and the bank.
    // Without a row the status and origin stay at their defaults, and acoesDoExtrato is told so
    // through temLinha.
    LinhaExtrato linha;
    linha.listaAberta = MainTable->isActive();
    linha.temLinha = linha.listaAberta && !MainTable->isEmpty();
    if (linha.temLinha) {
        linha.situacao = situacaoAtual();
        linha.origem = MainTable->fieldByName(QStringLiteral("ORIGEM")).asString();
    }
    linha.podeIncluir = !NO_Insert;
    linha.podeAlterar = !NO_Update;
    linha.podeExcluir = !NO_Delete;
    // Blanks alone do not count as a bank code.
    linha.temBanco = !m_codigoBanco.trimmed().isEmpty();
    mostraAcoes(acoesDoExtrato(linha));
}

void TF_ExtratoBancario::mostraAcoes(const AcoesExtrato& acoes) {
    // The delete decision is optional: with no value the button keeps its present state, which
    // differs from switching it off.
    if (acoes.exclui)
        enable(B_Exclui, Exclui1, *acoes.exclui);
    // Remembered because B_AlteraClick chooses by it between viewing and changing, so the caption
    // and the action cannot disagree.
    m_modoRegistro = acoes.registro;
    const QString altera =
        m_modoRegistro == ModoRegistro::Detalhes ? tr("Det&alhes") : tr("&Altera");
    B_Altera->setText(altera);
    Altera1->setText(altera);
    B_DesfazerConciliacao->setEnabled(acoes.desfazConciliacao);
    // The mode and caption change before HabilitaImportar, which computes the button's width from
    // both. B_ImportarClick later reads the same mode to choose between importing and undoing.
    m_modoImportacao = acoes.importacao;
    B_Importar->setText(tr(m_modoImportacao == ModoImportacao::DesfazImportacao
                               ? desfazerImportarCaption
                               : importarCaption));
    HabilitaImportar(acoes.importar);
}

// Fills a new header from the account fields on screen, so that the editor can show account, bank
// and agency before anything is saved. The statement starts open ("A") and manual ("M"), dated
// yesterday by the server's date; the clerk may change the date in the editor.
void TF_ExtratoBancario::MainTableAfterInsert() {
    const auto set = [this](const char* field, const QVariant& value) {
        MainTable->setFieldValue(QLatin1String(field), value);
    };
    set("ID_EXTRATO_BANCARIO",
        host::ProximoSequencial(QStringLiteral("ORVEX_FIN.SQ_EXTRATO_BANCARIO")));
    set("SEQUENCIAL_CONTA_CORRENTE", entradaConta->Sequencial_Conta_Corrente);
    set("NUMERO_CONTA", Edit_Conta->text());
    set("NOME_CONTA", L_ContaCorrente->text());
    set("CODIGO_BANCO", L_Banco->text());
    set("NOME_BANCO", L_BancoDescricao->text());
    set("CODIGO_AGENCIA", L_Agencia->text());
    set("NOME_AGENCIA", L_AgenciaDescricao->text());
    set("SITUACAO", QStringLiteral("A"));
    set("ORIGEM", QStringLiteral("M"));
    set("DATA_MOVIMENTO", host::DataServidor().date().addDays(-1));
}

void TF_ExtratoBancario::B_NovoClick() {
    if (!Edit_Conta->text().isEmpty()) {
        // The account text is resolved again before the editor opens, in case it was typed without
        // leaving the field. The text is tested a second time below because resolving may have
        // emptied it.
        entradaConta->PesquisarConta = true;
        Edit_ContaExit();
    }
    if (!Edit_Conta->text().isEmpty())
        F_ExtratoBancarioDetalhe->NovoRegistro(*MainTable);
    // Runs also when no editor was opened, so the list matches the account now in the field.
    listaMantendoExtrato();
}

void TF_ExtratoBancario::B_AlteraClick() {
    if (!MainTable->isActive() || MainTable->isEmpty())
        return;
    // A statement in details mode is opened for viewing; the others are opened for changing.
    if (m_modoRegistro == ModoRegistro::Detalhes)
        F_ExtratoBancarioDetalhe->ConsultaRegistro(*MainTable);
    else
        F_ExtratoBancarioDetalhe->AlteraRegistro(*MainTable);
    listaMantendoExtrato();
}

// The list is searched again after the editor, and the statement the
// clerk just wrote or looked at stays the current row, so that the next
// button acts on the statement he sees selected.
void TF_ExtratoBancario::listaMantendoExtrato() {
    // The key is copied before the search, because B_LocalizaClick closes and reopens the table
    // and the current row is lost. With no row before, or no open list after, there is nothing to
    // return to.
    const QVariant extrato =
        MainTable->isActive() && !MainTable->isEmpty()
            ? MainTable->fieldByName(QStringLiteral("ID_EXTRATO_BANCARIO")).value()
            : QVariant();
    B_LocalizaClick();
    if (!extrato.isNull() && MainTable->isActive())
        MainTable->locate(QStringLiteral("ID_EXTRATO_BANCARIO"), extrato);
}

void TF_ExtratoBancario::DBGrid1DblClick() {
    // A double click on an empty list has no statement to open.
    if (MainTable->isActive() && !MainTable->isEmpty())
        B_AlteraClick();
}

void TF_ExtratoBancario::B_ExcluiClick() {
    F_ExtratoBancarioDetalhe->ExcluiRegistro(*MainTable, true);
}

void TF_ExtratoBancario::B_ImportarClick() {
    // The button has two jobs, chosen by the current row when it was last shown. An import
    // refreshes the list through the context's refresh function, so nothing more is done here.
    if (m_modoImportacao == ModoImportacao::Importa) {
        importdialog::importaExtrato(contextoImportacao(), this);
        return;
    }
    if (!MainTable->isActive() || MainTable->isEmpty())
        return;
    const QString dia = MainTable->fieldByName(QStringLiteral("DATA_MOVIMENTO")).asString();
    // Any answer other than Yes leaves before something is deleted.
    if (host::services().messages().confirm(
            tr("Deseja desfazer a importação do arquivo de extrato bancário do dia : ") + dia +
            QStringLiteral(" ?")) != host::Button::Yes)
        return;
    // The fee movements booked for its groups go with it.
    const reconciliation::Desfeito desfeito = reconciliation::excluiExtrato(
        MainTable->database(),
        MainTable->fieldByName(QStringLiteral("ID_EXTRATO_BANCARIO")).asInteger());
    // What could not be undone is told first, and the closing message follows. The search after it
    // drops the deleted statement from the list and sets the buttons for the row that is now
    // current.
    for (const QString& aviso : desfeito.avisos)
        host::services().messages().warning(aviso);
    host::services().messages().information(tr("Exclusão do extrato bancário concluído! "));
    B_LocalizaClick();
}

void TF_ExtratoBancario::B_DesfazerConciliacaoClick() {
    if (!MainTable->isActive() || MainTable->isEmpty())
        return;
    // As with the import, only an explicit Yes goes on.
    if (host::services().messages().confirm(tr("Deseja desfazer a conciliação?")) !=
        host::Button::Yes)
        return;
    // The fee movements the reconciliation booked go with it; those the ERP
    // has changed since stay, and the clerk is told.
    const reconciliation::Desfeito desfeito = reconciliation::desfazConciliacao(
        MainTable->database(),
        MainTable->fieldByName(QStringLiteral("ID_EXTRATO_BANCARIO")).asInteger());
    for (const QString& aviso : desfeito.avisos)
        host::services().messages().warning(aviso);
    // Read again because the status has changed in the database, outside MainTable; the row colour
    // and the buttons depend on it.
    B_LocalizaClick();
}

importdialog::ImportContext TF_ExtratoBancario::contextoImportacao() {
    // With no account record the texts are empty and the agency is 0, so the fields can be read
    // without testing the query each time.
    const bool temConta = Q_Conta->isActive() && !Q_Conta->isEmpty();
    const auto conta = [&](const char* field) {
        return temConta ? Q_Conta->fieldByName(QLatin1String(field)).asString() : QString();
    };
    importdialog::ImportContext contexto;
    contexto.account = entradaConta->Sequencial_Conta_Corrente.toDouble();
    contexto.agency =
        temConta ? Q_Conta->fieldByName(QStringLiteral("sequencial_agencia")).asFloat() : 0;
    contexto.bankCode = m_codigoBanco;
    contexto.accountNumber = conta("CONTADIGITO");
    contexto.agencyCode = conta("CODIGO_AGENCIA");
    contexto.first = AdrockDateTimeEdit1->date();
    contexto.last = AdrockDateTimeEdit2->date();
    // Reopens the list with the parameters it already has, without a new search. The function
    // captures this window, so the context must not be kept longer than the window lives.
    contexto.refresh = [this] {
        MainTable->close();
        MainTable->open();
    };
    return contexto;
}

QImage TF_ExtratoBancario::logotipoConferencia() {
    if (!m_logotipoLido) {
        // Marked as read before the attempt, so a failure is remembered too: a logo that cannot be
        // loaded gives a null image from then on and is not tried again at each call.
        m_logotipoLido = true;
        try {
            m_logotipo = host::LogotipoEmpresa();
        } catch (const std::exception&) {
            m_logotipo = QImage();
        }
    }
    return m_logotipo;
}

void TF_ExtratoBancario::B_PrintClick() {
    // The dialog lives on the stack for the length of the modal call. The account is handed over
    // before it is shown and may be null if none has been chosen.
    TF_ExtratoBancarioRelatorio dialog(*this);
    dialog.SequencialContaCorrente = entradaConta->Sequencial_Conta_Corrente;
    host::services().modal().exec(dialog);
}

} // namespace statements
