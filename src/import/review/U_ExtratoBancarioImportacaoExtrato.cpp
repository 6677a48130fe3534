/*
 * Lets the clerk look through a staged import day by day, correct histories and then write or drop
 * it. The first showing reads totals and warnings and calls HabilitaBotao, which sets the buttons
 * from the stored inconsistencies and has MontaAbas rebuild the day tabs and load a day.
 * Confirming a line applies it, may learn a rule, runs the checks again and returns to
 * HabilitaBotao. Writing goes through gravaExtratos; leaving without it rolls back and forgets the
 * learned rules. The queries work on the request's connection, so the request must carry a
 * database.
 */
#include "import/review/U_ExtratoBancarioImportacaoExtrato.h"

#include "db/Direitos.h"

#include "import/review/RegraAprendida.h"

#include "db/DataSource.h"
#include "db/Database.h"
#include "db/Query.h"
#include "db/Transaction.h"
#include "db/UpdateSQL.h"
#include "framework/controls/DBEdit.h"
#include "framework/controls/DBGrid.h"
#include "framework/controls/Labels.h"
#include "framework/printing/C_Preview.h"
#include "framework/windows/ToolBarFrame.h"
#include "host/Errors.h"
#include "host/Guard.h"
#include "host/Services.h"
#include "host/U_Funcoes.h"
#include "import/core/ImportChecks.h"
#include "import/core/ImportCommit.h"
#include "import/core/ImportSql.h"
#include "import/review/RB_Inconsistencias.h"
#include "import/review/ReviewSql.h"
#include "report/Report.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace importreview {

using framework::caption;
using framework::newLabel;
using framework::setTextColor;

namespace {

const QString AmountFormat = QStringLiteral("###,###,##0.00");
// Also used to read a tab's text back into its date, so it has to keep day, month and full year.
const QString DateFormat = QStringLiteral("dd/MM/yyyy");
const QColor CellColor(255, 255, 128);
const QColor Green(12, 192, 52);
const QColor WarningColor(192, 96, 0);
constexpr int LinhasPorLeitura = 500;

// The columns that tell a shown line from the others of its day.
constexpr const char* ColunasDaLinha[] = {
    "banco", "conta", "digito_conta", "tipo", "numero_documento", "historico", "valor"};

} // namespace

// Queries and data sources are created before the controls, because the grid and the total fields
// are bound to them while being built. Nothing is opened here; that waits for the first showing.
TF_ExtratoBancarioImportacaoExtrato::TF_ExtratoBancarioImportacaoExtrato(
    const ReviewRequest& request, QWidget* parent)
    : TF_Single_Form5(parent), m_request(request) {
    setObjectName(QStringLiteral("F_ExtratoBancarioImportacaoExtrato"));
    setWindowTitle(tr("Importação de Extrato"));

    Q_Data_Inconsistencias =
        newQuery(QStringLiteral("Q_Data_Inconsistencias"), dataInconsistenciasSql());
    Q_MovimentoExtrato = newQuery(QStringLiteral("Q_MovimentoExtrato"), movimentoExtratoSql());
    // A posted line stays in memory until applyUpdates. That leaves room to offer a rule before
    // the database changes, and lets a change of day drop the edit with cancelUpdates.
    Q_MovimentoExtrato->setCachedUpdates(true);
    // A day of a bank's file may have 100,000 lines: the first screens show
    // at once, the rest are read as the clerk scrolls down to them.
    Q_MovimentoExtrato->setPacketRecords(LinhasPorLeitura);
    UPD_MovimentoExtrato = new db::UpdateSQL(this);
    UPD_MovimentoExtrato->setObjectName(QStringLiteral("UPD_MovimentoExtrato"));
    UPD_MovimentoExtrato->setModifySQL(updMovimentoExtratoSql());
    Q_MovimentoExtrato->setUpdateObject(UPD_MovimentoExtrato);
    DS_MovimentoExtrato = new db::DataSource(this);
    DS_MovimentoExtrato->setObjectName(QStringLiteral("DS_MovimentoExtrato"));
    DS_MovimentoExtrato->setDataSet(Q_MovimentoExtrato);

    Q_Total = newQuery(QStringLiteral("Q_Total"), totalSql());
    // Names have to match the column aliases in totalSql; the format is in place before the query
    // is first opened.
    Q_Total->defineField(QStringLiteral("TOTAL_DEBITO")).setDisplayFormat(AmountFormat);
    Q_Total->defineField(QStringLiteral("TOTAL_CREDITO")).setDisplayFormat(AmountFormat);
    DS_Total = new db::DataSource(this);
    DS_Total->setObjectName(QStringLiteral("DS_Total"));
    DS_Total->setDataSet(Q_Total);
    Q_Inconsistencias =
        newQuery(QStringLiteral("Q_Inconsistencias"), importcore::inconsistenciasSql());

    buildControls();
    resize(760, 520);
}

TF_ExtratoBancarioImportacaoExtrato::~TF_ExtratoBancarioImportacaoExtrato() {
    // The grid's model lets go of the query before the query goes.
    DS_MovimentoExtrato->setDataSet(nullptr);
    DS_Total->setDataSet(nullptr);
}

// The query belongs to the window and is tied by name to the import's connection, whose open
// transaction holds the staged lines.
db::Query* TF_ExtratoBancarioImportacaoExtrato::newQuery(const QString& name,
                                                         const QStringList& sql) {
    auto* query = new db::Query(this);
    query->setObjectName(name);
    query->setDatabaseName(m_request.database->databaseName());
    query->setSql(sql);
    return query;
}

void TF_ExtratoBancarioImportacaoExtrato::buildControls() {
    B_Grava =
        Panel_ToolBar->addButton(QStringLiteral("B_Grava"), tr("&Grava"), tr("Gravar"), B_Sair);
    B_Grava->setEnabled(false);
    B_Inconsistencia =
        Panel_ToolBar->addButton(QStringLiteral("B_Inconsistencia"), tr("&Inconsistências"),
                                 tr("Relatório de Inconsistências"), B_Sair);
    framework::widenToCaption(*B_Inconsistencia, 115);
    // The handlers can throw: btnAlterarClick passes errors on and RevalidaImportacao raises
    // host::Abort. They therefore run through runGuarded and not directly as slots.
    connect(B_Grava, &QToolButton::clicked, this,
            [this] { host::runGuarded(this, [this] { B_GravaClick(); }); });
    connect(B_Inconsistencia, &QToolButton::clicked, this,
            [this] { host::runGuarded(this, [this] { B_InconsistenciaClick(); }); });

    auto* layout = new QVBoxLayout(clientArea());
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(buildHeader());
    layout->addWidget(buildGrid(), 1);
    layout->addWidget(buildFooter());
}

// The three value labels get no text here; Tela_ImportacaoExtrato fills them between construction
// and showing.
QWidget* TF_ExtratoBancarioImportacaoExtrato::buildHeader() {
    auto* panel = new QWidget(clientArea());
    panel->setObjectName(QStringLiteral("Pn_Cabecalho"));
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    Lbl_Conta = newLabel(panel, QStringLiteral("Lbl_Conta"));
    Lbl_Banco = newLabel(panel, QStringLiteral("Lbl_Banco"));
    Lbl_Agencia = newLabel(panel, QStringLiteral("Lbl_Agencia"));
    row->addWidget(caption(panel, tr("Conta Corrente")));
    row->addWidget(Lbl_Conta);
    row->addSpacing(16);
    row->addWidget(caption(panel, tr("Banco")));
    row->addWidget(Lbl_Banco);
    row->addSpacing(16);
    row->addWidget(caption(panel, tr("Agência")));
    row->addWidget(Lbl_Agencia);
    row->addStretch(1);
    return panel;
}

QWidget* TF_ExtratoBancarioImportacaoExtrato::buildGrid() {
    auto* area = new QWidget(clientArea());
    auto* layout = new QHBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);

    Pn_Data = new QWidget(area);
    Pn_Data->setObjectName(QStringLiteral("Pn_Data"));
    auto* column = new QVBoxLayout(Pn_Data);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    TabControl_Data = new QTabBar(Pn_Data);
    TabControl_Data->setObjectName(QStringLiteral("TabControl_Data"));
    TabControl_Data->setDocumentMode(true);
    TabControl_Data->setExpanding(false);
    // QTabBar also emits this signal while tabs are removed and inserted. m_montando holds it back
    // during the rebuild, which would otherwise load a day for each step.
    connect(TabControl_Data, &QTabBar::currentChanged, this, host::guarded(this, [this](int) {
                if (!m_montando)
                    TabControl_DataChange();
            }));
    column->addWidget(TabControl_Data);

    View_Inconsistencia = new framework::DBGrid(Pn_Data);
    View_Inconsistencia->setObjectName(QStringLiteral("View_Inconsistencia"));
    // The titles are marked with QT_TR_NOOP where they are written and translated here at run
    // time. Columns start read-only; the history is the one opened for editing below.
    const auto col = [](const char* name, const char* field, const char* caption, int width) {
        framework::GridViewColumn c =
            framework::viewColumn(QLatin1String(name), QLatin1String(field), tr(caption), width);
        c.background = CellColor;
        c.readOnly = true;
        return c;
    };
    framework::GridViewColumn historico =
        col("View_InconsistenciaHISTORICO", "historico", QT_TR_NOOP("Histórico"), 300);
    historico.readOnly = false;
    framework::GridViewColumn valor =
        col("View_InconsistenciaVALOR", "valor", QT_TR_NOOP("Valor"), 110);
    valor.displayFormat = AmountFormat;
    valor.headerAlignment = Qt::AlignRight | Qt::AlignVCenter;
    // HabilitaBotao locks and unlocks the history by the index ColHistorico, so that constant has
    // to follow if the columns are reordered.
    View_Inconsistencia->setColumns(
        {historico,
         col("View_InconsistenciaNUMERO_DOCUMENTO", "numero_documento", QT_TR_NOOP("Documento"),
             120),
         col("View_InconsistenciaDESC_TIPO", "desc_tipo", QT_TR_NOOP("Espécie"), 80), valor});
    View_Inconsistencia->setDataSource(DS_MovimentoExtrato);
    // The column is ignored, so a faulty line is red across its whole width.
    View_Inconsistencia->setDrawCell(
        [this](int row, const framework::GridViewColumn&, framework::CellStyle& style) {
            if (linhaInconsistente(row))
                style.text = Qt::red;
        });
    column->addWidget(View_Inconsistencia, 1);
    layout->addWidget(Pn_Data, 1);

    Pn_Alterar = new QWidget(area);
    Pn_Alterar->setObjectName(QStringLiteral("Pn_Alterar"));
    auto* side = new QVBoxLayout(Pn_Alterar);
    side->setContentsMargins(0, 0, 0, 0);
    btnAlterar = new QToolButton(Pn_Alterar);
    btnAlterar->setObjectName(QStringLiteral("btnAlterar"));
    btnAlterar->setText(tr("Alterar"));
    btnAlterar->setToolTip(tr("Alterar"));
    connect(btnAlterar, &QToolButton::clicked, this,
            [this] { host::runGuarded(this, [this] { btnAlterarClick(); }); });
    side->addWidget(btnAlterar);
    side->addStretch(1);
    layout->addWidget(Pn_Alterar);
    return area;
}

QWidget* TF_ExtratoBancarioImportacaoExtrato::buildFooter() {
    auto* panel = new QWidget(clientArea());
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);

    Totais = new QGroupBox(tr("Totais"), panel);
    Totais->setObjectName(QStringLiteral("Totais"));
    auto* grid = new QGridLayout(Totais);
    // A total takes two grid columns, title and value: position 0 uses columns 0 and 1, position 2
    // uses columns 4 and 5. The field name has to be an alias of totalSql.
    const auto total = [&](int at, const char* name, const char* text, const char* field) {
        grid->addWidget(new QLabel(tr(text), Totais), 0, at * 2);
        auto* shown = new framework::DBText(Totais);
        shown->setObjectName(QLatin1String(name));
        shown->bind(DS_Total, QLatin1String(field));
        shown->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        shown->setMinimumWidth(90);
        grid->addWidget(shown, 0, at * 2 + 1);
        return shown;
    };
    Lbl_QtdeLancamento =
        total(0, "Lbl_QtdeLancamento", QT_TR_NOOP("Lançamentos"), "QTDE_LANCAMENTO");
    Lbl_TotalCredito = total(1, "Lbl_TotalCredito", QT_TR_NOOP("Crédito"), "TOTAL_CREDITO");
    Lbl_TotalDebito = total(2, "Lbl_TotalDebito", QT_TR_NOOP("Débito"), "TOTAL_DEBITO");
    row->addWidget(Totais);

    Lbl_Inconsistencia = newLabel(panel, QStringLiteral("Lbl_Inconsistencia"));
    QFont font = Lbl_Inconsistencia->font();
    font.setBold(true);
    Lbl_Inconsistencia->setFont(font);
    Lbl_Inconsistencia->setWordWrap(true);
    row->addWidget(Lbl_Inconsistencia, 1);

    Lbl_Saldo = newLabel(panel, QStringLiteral("Lbl_Saldo"));
    Lbl_Saldo->setWordWrap(true);
    setTextColor(*Lbl_Saldo, WarningColor);
    // Hidden until FormShow finds a balance warning; the label for reconciled days below works the
    // same way.
    Lbl_Saldo->hide();
    row->addWidget(Lbl_Saldo, 1);

    Lbl_Conciliados = newLabel(panel, QStringLiteral("Lbl_Conciliados"));
    Lbl_Conciliados->setWordWrap(true);
    setTextColor(*Lbl_Conciliados, WarningColor);
    Lbl_Conciliados->hide();
    row->addWidget(Lbl_Conciliados, 1);
    return panel;
}

void TF_ExtratoBancarioImportacaoExtrato::showEvent(QShowEvent* event) {
    TF_Single_Form5::showEvent(event);
    // A window gets further show events, for instance when it is restored after being minimised.
    // The flag is set before FormShow runs, so an error in there does not make it run again.
    if (m_mostrada)
        return;
    m_mostrada = true;
    host::runGuarded(this, [this] { FormShow(); });
}

void TF_ExtratoBancarioImportacaoExtrato::FormShow() {
    // The totals are read here and not in HabilitaBotao, since correcting a history changes
    // neither amounts nor the number of lines.
    Q_Total->close();
    Q_Total->open();
    // Corrected histories change no amount: the balances are checked once.
    m_avisosSaldo = importcore::ImportChecks(*m_request.database).balanceWarnings(m_request.checks);
    QStringList avisos;
    for (const importcore::Inconsistency& aviso : m_avisosSaldo)
        avisos << aviso.erro + QLatin1Char(' ') + aviso.solucao.trimmed();
    // One warning per line. B_GravaClick puts this same text in front of its question, so the
    // label is storage as well as display.
    Lbl_Saldo->setText(avisos.join(QLatin1Char('\n')));
    Lbl_Saldo->setVisible(!avisos.isEmpty());
    m_linhasConciliadas = importcore::newLinesOfReconciledDays(*m_request.database);
    Lbl_Conciliados->setText(tr("Lançamentos novos de dias conciliados:") + QLatin1Char('\n') +
                             m_linhasConciliadas);
    Lbl_Conciliados->setVisible(!m_linhasConciliadas.isEmpty());
    HabilitaBotao();
}

// Called after anything that may change the staged lines or their errors. Closing and reopening
// makes both queries read again. With inconsistencies the report, btnAlterar and the history
// column are enabled and writing is not; without them it is the other way round, provided
// something is staged. The faulty lines are computed here if no re-check has supplied them yet,
// and before MontaAbas, since the grid needs them for its colours.
void TF_ExtratoBancarioImportacaoExtrato::HabilitaBotao() {
    Q_Data_Inconsistencias->close();
    Q_Data_Inconsistencias->open();
    Q_Inconsistencias->close();
    Q_Inconsistencias->open();
    const bool inconsistente = !Q_Inconsistencias->isEmpty();
    if (!inconsistente)
        m_linhasInconsistentes = importcore::FaultyLines();
    else if (!m_linhasInconsistentes)
        m_linhasInconsistentes =
            importcore::ImportChecks(*m_request.database).faultyLines(m_request.checks);
    // Nothing staged (a failed write rolled the staging back): nothing to write.
    B_Grava->setEnabled(!inconsistente && !Q_Data_Inconsistencias->isEmpty());
    B_Inconsistencia->setEnabled(inconsistente);
    btnAlterar->setEnabled(inconsistente);
    View_Inconsistencia->setColumnReadOnly(ColHistorico, !inconsistente);
    if (inconsistente) {
        Lbl_Inconsistencia->setText(
            tr("Extrato Importado com Inconsistências! Por favor verifique!"));
        setTextColor(*Lbl_Inconsistencia, Qt::red);
    } else {
        Lbl_Inconsistencia->setText(tr("Extrato Importado com Sucesso!"));
        setTextColor(*Lbl_Inconsistencia, Green);
    }
    MontaAbas();
}

// After a confirmed history or a failed write the clerk stays on the day
// and line he was on; the first time, the first day is shown.
void TF_ExtratoBancarioImportacaoExtrato::MontaAbas() {
    // Day, line and record number are taken first, because removing the tabs and reloading the
    // query would lose them.
    const int atual = TabControl_Data->currentIndex();
    const QString dia = atual >= 0 ? TabControl_Data->tabText(atual) : QString();
    const QVariantList linha = linhaAtual();
    const int recNo = Q_MovimentoExtrato->isActive() ? Q_MovimentoExtrato->recNo() : 1;

    m_montando = true;
    while (TabControl_Data->count() > 0)
        TabControl_Data->removeTab(0);
    View_Inconsistencia->setVisible(true);
    Pn_Data->setVisible(true);
    Pn_Alterar->setVisible(true);
    db::Query& datas = *Q_Data_Inconsistencias;
    // TabIndex counts from 1 and tabs from 0, so the first day, with TabIndex 1, becomes tab 0.
    for (datas.first(); !datas.eof(); datas.next())
        AdicionaAba(datas.fieldByName(QStringLiteral("data")).asDate(),
                    int(datas.fieldByName(QStringLiteral("TabIndex")).asInteger()) - 1);
    // If the remembered day is no longer staged, or none was shown yet, the first tab is used. The
    // query gives a day once, so at most one tab matches.
    int indice = 0;
    for (int i = 0; i < TabControl_Data->count(); ++i)
        if (TabControl_Data->tabText(i) == dia)
            indice = i;
    m_montando = false;
    if (TabControl_Data->count() > 0) {
        TabControl_Data->setCurrentIndex(indice);
        // setCurrentIndex emits nothing when the tab is already current, and AdicionaAba leaves
        // the last one current. With three days and the third remembered, index 2 stays 2 and no
        // signal would load it, hence this explicit call.
        CarregaMovimento(QDate::fromString(TabControl_Data->tabText(indice), DateFormat));
        if (TabControl_Data->tabText(indice) == dia)
            voltaParaLinha(linha, recNo);
    } else {
        // With no day staged the query is closed, so that the grid does not keep showing old
        // lines.
        Q_MovimentoExtrato->close();
    }
}

// The shown line's values that find it again after a reload.
QVariantList TF_ExtratoBancarioImportacaoExtrato::linhaAtual() const {
    // An empty list means there is no line to return to. The values are the current ones, so a
    // history just confirmed is searched for in its new text.
    db::Query& q = *Q_MovimentoExtrato;
    if (!q.isActive() || q.isEmpty())
        return {};
    QVariantList valores;
    for (const char* nome : ColunasDaLinha)
        valores << q.fieldByName(QLatin1String(nome)).value();
    return valores;
}

// The line with those values, else the one at the same place.
void TF_ExtratoBancarioImportacaoExtrato::voltaParaLinha(const QVariantList& linha, int recNo) {
    db::Query& q = *Q_MovimentoExtrato;
    if (q.isEmpty())
        return;
    QList<int> colunas;
    for (const char* nome : ColunasDaLinha)
        colunas << q.fieldIndex(QLatin1String(nome));
    // The end is not known in advance, as lines arrive in packets. With 500 lines read, row 500
    // asks for more; if the count does not grow, the day is over and the loop stops. A line that
    // is gone therefore costs reading the whole day.
    for (int row = 0; !linha.isEmpty(); ++row) {
        if (row >= q.recordCount())
            q.fetchMore();
        if (row >= q.recordCount())
            break;
        bool igual = true;
        for (int c = 0; c < colunas.size() && igual; ++c)
            igual = q.value(row, colunas.at(c)) == linha.at(c);
        if (igual) {
            // Rows count from 0 and record numbers from 1.
            q.setRecNo(row + 1);
            return;
        }
    }
    // The same place may no longer exist: with record 12 remembered and 10 lines left, the last
    // one, 10, is taken.
    q.setRecNo(recNo);
    if (q.recNo() != recNo)
        q.setRecNo(std::min(recNo, q.recordCount()));
}

// Runs while cells are drawn, so it returns early when nothing is faulty. The key is built from
// the key_ columns of the query through importcore::keyText, giving the text form that FaultyLines
// is asked with. The document is passed apart, as its raw value, and the day comes from m_dia
// because the shown lines share it.
bool TF_ExtratoBancarioImportacaoExtrato::linhaInconsistente(int row) const {
    if (!m_linhasInconsistentes || m_linhasInconsistentes->isEmpty())
        return false;
    const db::Query& q = *Q_MovimentoExtrato;
    const auto valor = [&](const char* nome) {
        return q.value(row, q.fieldIndex(QLatin1String(nome)));
    };
    const auto texto = [&](const char* nome) { return importcore::keyText(valor(nome)); };
    const importcore::LineKey chave{texto("key_banco"), texto("key_tipo"), texto("key_historico"),
                                    texto("key_agencia"), texto("key_conta")};
    return m_linhasInconsistentes->contains(chave, valor("numero_documento"), m_dia);
}

// Leaves the new tab current. The signals this causes are ignored as long as MontaAbas holds
// m_montando.
void TF_ExtratoBancarioImportacaoExtrato::AdicionaAba(const QDate& data, int indice) {
    TabControl_Data->insertTab(indice, data.toString(DateFormat));
    TabControl_Data->setCurrentIndex(indice);
}

void TF_ExtratoBancarioImportacaoExtrato::TabControl_DataChange() {
    const int indice = TabControl_Data->currentIndex();
    // The index is -1 when the bar has no tabs.
    if (indice < 0)
        return;
    CarregaMovimento(QDate::fromString(TabControl_Data->tabText(indice), DateFormat));
}

void TF_ExtratoBancarioImportacaoExtrato::CarregaMovimento(const QDate& data) {
    // An edit not confirmed with btnAlterar is dropped.
    if (Q_MovimentoExtrato->isActive())
        Q_MovimentoExtrato->cancelUpdates();
    Q_MovimentoExtrato->close();
    // Has to stay equal to the day in the query, since linhaInconsistente looks lines up with it.
    m_dia = data;
    Q_MovimentoExtrato->setParam(QStringLiteral("data_movimento"), data);
    Q_MovimentoExtrato->open();
}

// An edit can wait in two places: still being typed, which is the Edit state, or posted to the
// cache but not yet applied.
bool TF_ExtratoBancarioImportacaoExtrato::edicaoPendente() const {
    return Q_MovimentoExtrato->isActive() &&
           (Q_MovimentoExtrato->state() == db::DataSetState::Edit ||
            Q_MovimentoExtrato->updatesPending());
}

// Confirms the current line, in this order: post, offer a rule, apply, commit, clear the cache.
// After that the whole import is checked again, because the correction or the rule may have
// settled other errors too.
void TF_ExtratoBancarioImportacaoExtrato::btnAlterarClick() {
    // The confirmed line is committed with what the import left open.
    db::Transaction transaction(*m_request.database, db::Transaction::Start::TakeOver);
    db::Query& q = *Q_MovimentoExtrato;
    if (q.isActive() && !q.isEmpty()) {
        try {
            // Gives post an edit to finish even when the clerk changed nothing.
            if (q.state() != db::DataSetState::Edit)
                q.edit();
            q.post();
            // Offered while the line still has its text, so that it counts
            // among the lines the rule would take.
            if (const std::optional<Correcao> correcao = correcaoAtual())
                aprendeRegra(*correcao);
            q.applyUpdates();
            transaction.commit();
            // The cache is cleared after the commit has succeeded; before that, a failure would
            // lose the clerk's edit.
            q.commitUpdates();
        } catch (...) {
            // After a failure the line goes back into editing and the error is passed on, which
            // also skips the re-check below.
            transaction.rollback();
            q.edit();
            throw;
        }
    } else {
        transaction.commit();
    }
    // Comes before HabilitaBotao, which reads the errors and faulty lines that this call renews.
    RevalidaImportacao();
    HabilitaBotao();
}

// The confirmed line's history as it was staged and as corrected.
std::optional<TF_ExtratoBancarioImportacaoExtrato::Correcao>
TF_ExtratoBancarioImportacaoExtrato::correcaoAtual() const {
    // oldValue is still the staged text here, because the posted change has not been applied.
    db::Query& q = *Q_MovimentoExtrato;
    const db::Field& historico = q.fieldByName(QStringLiteral("historico"));
    const QString original = historico.oldValue().toString();
    const QString corrigido = historico.value().toString();
    // No rule is worth offering for a line that had no text, or when just case or outer spaces
    // differ: "TARIFA " to "tarifa" gives nothing, "TARIFA A" to "TARIFA" gives a correction.
    if (original.trimmed().isEmpty() ||
        original.trimmed().compare(corrigido.trimmed(), Qt::CaseInsensitive) == 0)
        return std::nullopt;
    return Correcao{q.fieldByName(QStringLiteral("banco")).asInteger(),
                    q.fieldByName(QStringLiteral("tipo")).asString(), original, corrigido};
}

// A rule for the original text, if the clerk keeps one: written in the
// import's transaction with the correction and taken back if the import
// is dropped, so that the re-check that follows already uses it.
void TF_ExtratoBancarioImportacaoExtrato::aprendeRegra(const Correcao& correcao) {
    db::Database& database = *m_request.database;
    // Rules that were really written are remembered, so that DesfazTransacao can take them back.
    if (const std::optional<importcore::HistoryRule> regra = ofereceRegra(
            database, correcao.banco, correcao.tipo, correcao.original, correcao.corrigido, this))
        m_regrasAprendidas.append(*regra);
}

// Empties the error table first, so that errors already corrected do not outlive the new run, then
// repeats the checks of the request.
void TF_ExtratoBancarioImportacaoExtrato::RevalidaImportacao() {
    db::Query limpa;
    limpa.setDatabaseName(m_request.database->databaseName());
    limpa.setSql(QStringList{QStringLiteral(" DELETE FROM orvex_fin.temp_erro_extrato_bancario ")});
    limpa.execSQLAndCommit();

    // A copy, so the request's own options stay as the import dialog gave them.
    importcore::CheckOptions options = m_request.checks;
    options.bankText = m_request.banco;
    // New lines of reconciled days wait for the write, which asks.
    const importcore::CheckOutcome outcome =
        importcore::ImportChecks(*m_request.database).validaImportacao(options);
    // Kept even if the run was cancelled, so the grid colours follow the latest check.
    m_linhasInconsistentes = outcome.lines;
    if (outcome.cancelled) {
        host::services().messages().warning(
            importcore::reconciledDatesWarning(outcome.reconciledDates));
        // The clerk has already been told why; the exception stops the caller before it refreshes
        // the buttons and tabs.
        throw host::Abort();
    }
}

void TF_ExtratoBancarioImportacaoExtrato::B_InconsistenciaClick() {
    // A correction still waiting is confirmed first, so the report does not list an error the
    // clerk has just removed. The list can be empty afterwards.
    if (edicaoPendente())
        btnAlterarClick();
    const QList<importcore::InconsistencyListRow> rows =
        importcore::listaInconsistencias(*m_request.database);
    if (rows.isEmpty()) {
        host::services().messages().information(tr("Não existe Inconsistências"));
        return;
    }
    const std::unique_ptr<report::Report> report =
        criaRelatorioInconsistencias(rows, host::UsuarioAtual());
    framework::previewReport(*report, this);
}

// Asks before it writes: first about balance warnings, then about new lines of reconciled days.
// Going back at either question leaves everything as it was. The outcome then decides whether the
// window closes.
void TF_ExtratoBancarioImportacaoExtrato::B_GravaClick() {
    using Stop = importcore::CommitOutcome::Stop;
    host::MessageService& messages = host::services().messages();
    if (!m_avisosSaldo.isEmpty() &&
        messages.confirm(Lbl_Saldo->text() + QStringLiteral("\n\n") +
                         tr("Deseja gravar o extrato assim mesmo?")) != host::Button::Yes)
        return;
    const std::optional<importcore::OnReconciled> onReconciled = escolheConciliados();
    if (!onReconciled)
        return;
    const importcore::CommitOutcome outcome = importcore::gravaExtratos(
        *m_request.database, m_request.arquivo, {},
        importcore::dayBalances(m_request.checks.statements), *onReconciled);
    DataConciliada = outcome.datasReabertas;
    switch (outcome.stop) {
    case Stop::None:
        // These rules now belong to the written import and must no longer be taken back.
        m_regrasAprendidas.clear();
        messages.information(outcome.message);
        // Tela_ImportacaoExtrato returns this to the import dialog after the window has closed.
        m_gravou = true;
        fecha();
        return;
    case Stop::AlreadyImported:
        // Another import wrote every line meanwhile: nothing is left to do.
        messages.information(outcome.message);
        // Closes without setting m_gravou, since this window wrote nothing.
        fecha();
        return;
    case Stop::ReconciledDates:
    case Stop::StatementExists:
        messages.warning(outcome.message);
        return;
    case Stop::Inconsistencies:
        return;
    case Stop::Failed:
        messages.error(outcome.message);
        // The rollback may have taken the staged lines with it.
        HabilitaBotao();
        return;
    }
}

// What becomes of the new lines of reconciled days: a clerk who may undo
// reconciliations may reopen those days and write them; any clerk may
// write the rest without them. Nothing when the clerk goes back.
std::optional<importcore::OnReconciled> TF_ExtratoBancarioImportacaoExtrato::escolheConciliados() {
    using importcore::OnReconciled;
    // There is nothing to ask if the first showing found no such lines. Refuse is passed on rather
    // than an answer the clerk never gave.
    if (m_linhasConciliadas.isEmpty())
        return OnReconciled::Refuse;
    host::MessageService& messages = host::services().messages();
    const QString lista = Lbl_Conciliados->text() + QStringLiteral("\n\n");
    if (!db::LeDireitos().NO_Update) {
        // Yes reopens the days, No leaves their lines out, and Cancel, the preselected button,
        // goes back without writing.
        switch (messages.confirm(lista + tr("Desfazer a conciliação desses dias e gravar também "
                                            "esses lançamentos?\nNão: gravar os demais sem eles."),
                                 host::Button::Yes | host::Button::No | host::Button::Cancel,
                                 host::Button::Cancel)) {
        case host::Button::Yes:
            return OnReconciled::Reopen;
        case host::Button::No:
            return OnReconciled::LeaveOut;
        default:
            return std::nullopt;
        }
    }
    // Without the right to undo reconciliations, No means going back, not leaving the lines out.
    if (messages.confirm(lista + tr("Gravar os demais lançamentos sem eles?")) == host::Button::Yes)
        return OnReconciled::LeaveOut;
    return std::nullopt;
}

void TF_ExtratoBancarioImportacaoExtrato::B_SairClick() {
    // The question is for an import that could be written now. One with inconsistencies, or with
    // nothing staged, is left without asking.
    if (B_Grava->isEnabled() &&
        host::services().messages().confirm(
            tr("Deseja realmente sair sem gravar o extrato importado?")) != host::Button::Yes)
        return;
    DesfazTransacao();
    fecha();
}

void TF_ExtratoBancarioImportacaoExtrato::DesfazTransacao() {
    m_request.database->rollback();
    // The re-checks commit as they go: the rules learned here are taken
    // back one by one.
    for (const importcore::HistoryRule& regra : std::as_const(m_regrasAprendidas))
        importcore::forgetHistoryRule(*m_request.database, regra);
    // Emptied, so that a second call does not take the same rules back again.
    m_regrasAprendidas.clear();
}

void TF_ExtratoBancarioImportacaoExtrato::fecha() {
    // Set before the base class closes the window, so that closeEvent lets this close through.
    m_fechando = true;
    TF_Single_Form5::B_SairClick();
}

// The window's own close button leaves as "&Sair" does.
void TF_ExtratoBancarioImportacaoExtrato::closeEvent(QCloseEvent* event) {
    if (m_fechando) {
        TF_Single_Form5::closeEvent(event);
        return;
    }
    // The close is refused and turned into a click on B_Sair, which asks and rolls back. If the
    // clerk agrees, fecha closes again with m_fechando set; if not, the window stays open.
    event->ignore();
    B_Sair->click();
}

} // namespace importreview
