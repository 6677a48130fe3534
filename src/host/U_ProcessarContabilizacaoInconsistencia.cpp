/*
 * Lists the rows of inconsistencia_contabilizacao in a read-only grid. The constructor builds the
 * grid and opens the query, so a database failure already surfaces on creation. The grid is filled
 * only when the window is shown, from what the query holds at that moment. This lets the error
 * window find the query by its object name and reopen it in between.
 */
#include "host/U_ProcessarContabilizacaoInconsistencia.h"

#include "db/Query.h"
#include "host/U_Funcoes.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace host {

namespace {

struct Column {
    const char* caption;
    const char* field;
};

// The order here sets the grid's columns, for captions and values alike. Each field must come back
// from the select; DESCRICAO is the alias for the first 250 characters of descricao_erro.
const Column Columns[] = {
    {"Empresa", "CODIGO_EMPRESA"}, {"Data", "DATA"},           {"Chave", "CHAVE"},
    {"Espécie", "ESPECIE"},        {"Documento", "DOCUMENTO"}, {"Descrição", "DESCRICAO"}};

} // namespace

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    setWindowTitle(QStringLiteral("Inconsistências Contábeis"));
    resize(885, 560);

    Grid = new QTableWidget(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setColumnCount(int(std::size(Columns)));
    QStringList captions;
    for (const Column& column : Columns)
        captions.append(QString::fromUtf8(column.caption));
    Grid->setHorizontalHeaderLabels(captions);
    Grid->horizontalHeader()->setStretchLastSection(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Grid);

    Q_Inconsistencia = new db::Query(this);
    Q_Inconsistencia->setObjectName(QStringLiteral("Q_Inconsistencia"));
    Q_Inconsistencia->setSql(QStringList{
        QStringLiteral("select i.*,"), QStringLiteral("substr(i.descricao_erro, 1, 250) descricao"),
        QStringLiteral("from orvex_fis.inconsistencia_contabilizacao i"),
        QStringLiteral("order by i.data,"), QStringLiteral("i.especie")});

    sEmpresaContabil = NomeEmpresa(EmpresaAtual());
    const QString format = QStringLiteral("dd/MM/yyyy");
    sPeriodoContabil =
        DataServidor().toString(format) + QStringLiteral(" a ") + DataServidor().toString(format);
    Q_Inconsistencia->open();
}

void TF_ProcessarContabilizacaoInconsistencia::showEvent(QShowEvent* event) {
    // Runs on each show, before the base class handles the event, and starts again from the first
    // record.
    fillGrid();
    QDialog::showEvent(event);
}

void TF_ProcessarContabilizacaoInconsistencia::fillGrid() {
    // The rows must exist before the loop, because setItem has no effect on a cell outside the
    // table.
    Grid->setRowCount(Q_Inconsistencia->recordCount());
    int row = 0;
    for (Q_Inconsistencia->first(); !Q_Inconsistencia->eof(); Q_Inconsistencia->next(), ++row) {
        for (int column = 0; column < int(std::size(Columns)); ++column) {
            const QString field = QString::fromLatin1(Columns[column].field);
            Grid->setItem(row, column,
                          new QTableWidgetItem(Q_Inconsistencia->fieldByName(field).displayText()));
        }
    }
}

} // namespace host
