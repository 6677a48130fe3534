/*
 * Shows the recorded inconsistencies in a read-only grid with a footer and prints the same rows as
 * a report. One query feeds both: the grid through a data source, the report directly. The
 * constructor builds and connects everything, fixes the company and period texts, and opens the
 * query last. Printing copies those two texts into the report's labels and then hands the report
 * over.
 */
#include "framework/inconsistency/U_ProcessarContabilizacaoInconsistencia.h"

#include "db/DataSource.h"
#include "db/Query.h"
#include "framework/controls/DBGrid.h"
#include "framework/controls/GridFooter.h"
#include "framework/inconsistency/RelatorioInconsistencia.h"
#include "framework/printing/ReportPrinting.h"
#include "framework/windows/ToolBarFrame.h"
#include "host/Guard.h"
#include "host/U_Funcoes.h"
#include "report/TextElements.h"

#include <QCoreApplication>
#include <QToolButton>
#include <QVBoxLayout>

namespace framework {

namespace {

struct Column {
    const char* caption;
    const char* field;
    int width;
};

// The grid reads DESCRICAO, the shortened text made by the select, while the report prints the
// full DESCRICAO_ERRO.
const Column Columns[] = {
    {QT_TRANSLATE_NOOP("framework::TF_ProcessarContabilizacaoInconsistencia", "Empresa"),
     "CODIGO_EMPRESA", 60},
    {QT_TRANSLATE_NOOP("framework::TF_ProcessarContabilizacaoInconsistencia", "Data"), "DATA", 80},
    {QT_TRANSLATE_NOOP("framework::TF_ProcessarContabilizacaoInconsistencia", "Chave"), "CHAVE",
     110},
    {QT_TRANSLATE_NOOP("framework::TF_ProcessarContabilizacaoInconsistencia", "Espécie"), "ESPECIE",
     80},
    {QT_TRANSLATE_NOOP("framework::TF_ProcessarContabilizacaoInconsistencia", "Documento"),
     "DOCUMENTO", 100},
    {QT_TRANSLATE_NOOP("framework::TF_ProcessarContabilizacaoInconsistencia", "Descrição"),
     "DESCRICAO", 400}};

// The table holds only marked source texts, so the captions are translated here, when the window
// is built. Each column is named after its field: DATA becomes GridDATA.
QList<GridViewColumn> gridColumns() {
    QList<GridViewColumn> columns;
    for (const Column& column : Columns) {
        const QString field = QString::fromLatin1(column.field);
        GridViewColumn view =
            viewColumn(QStringLiteral("Grid") + field, field,
                       TF_ProcessarContabilizacaoInconsistencia::tr(column.caption), column.width);
        view.headerAlignment = Qt::AlignCenter;
        columns.append(view);
    }
    return columns;
}

QString diaServidor() {
    return host::DataServidor().toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* parent)
    : TF_Single_Form5(parent) {
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    setWindowTitle(tr("Inconsistências Contábeis"));
    // Added to the present flags, since setWindowFlags replaces the whole set.
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    resize(885, 560);

    B_Imprime = Panel_ToolBar->addButton(QStringLiteral("B_Imprime"), tr("&Imprime"),
                                         tr("Imprimir o relatório"));
    connect(B_Imprime, &QToolButton::clicked, this,
            [this] { host::runGuarded(this, [this] { B_ImprimeClick(); }); });

    Q_Inconsistencia = new db::Query(this);
    Q_Inconsistencia->setObjectName(QStringLiteral("Q_Inconsistencia"));
    // i.* brings the full descricao_erro for the report; the alias descricao holds its first 250
    // characters for the grid.
    Q_Inconsistencia->setSql(QStringList{
        QStringLiteral("select i.*,"), QStringLiteral("substr(i.descricao_erro, 1, 250) descricao"),
        QStringLiteral("from orvex_fis.inconsistencia_contabilizacao i"),
        QStringLiteral("order by i.data,"), QStringLiteral("i.especie")});
    DS_Inconsistencia = new db::DataSource(this);
    DS_Inconsistencia->setObjectName(QStringLiteral("DS_Inconsistencia"));
    DS_Inconsistencia->setDataSet(Q_Inconsistencia);

    Grid = new DBGrid(clientArea());
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setReadOnly(true);
    Grid->setColumns(gridColumns());
    Grid->setDataSource(DS_Inconsistencia);
    GridFooter1 = new GridFooter(*Grid, clientArea());
    GridFooter1->setCount(0, tr("Total:,0"));
    auto* layout = new QVBoxLayout(clientArea());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Grid);
    layout->addWidget(GridFooter1);

    // The report reads from the query, which is a child of this window. As a member it is
    // destroyed before the base class deletes the children, so the query outlives it.
    m_relatorio = std::make_unique<RelatorioInconsistencia>(*Q_Inconsistencia);

    sEmpresaContabil = host::NomeEmpresa(host::EmpresaAtual()).toUpper();
    // Two reads of the server's day, as the period has always been printed.
    const QString inicio = diaServidor();
    // Both ends are the current day, so the text names the same day twice unless midnight falls
    // between the two reads.
    sPeriodoContabil = inicio + QStringLiteral(" a ") + diaServidor();
    Q_Inconsistencia->open();
}

// Defined here because unique_ptr needs the complete RelatorioInconsistencia to delete it, and the
// header only declares that class.
TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() = default;

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick() {
    RelatorioBeforePrint();
    printReport(m_relatorio->report(), this);
}

// Has to run before each print: the labels are created empty, and the two strings are public, so a
// change made to them meanwhile is picked up here.
void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint() {
    m_relatorio->pplbEmpresa->setCaption(sEmpresaContabil);
    m_relatorio->pplbPeriodo->setCaption(sPeriodoContabil);
}

} // namespace framework
