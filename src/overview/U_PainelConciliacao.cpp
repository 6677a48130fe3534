/*
 * Shows the current company's accounts for a period in a grid, and the chosen account's days in a
 * chart below it. atualiza is the single path for data: it refreshes the date, the company, the
 * calendar and the lines, then redraws both halves, and showing the window, F5, leaving a period
 * field, the holidays dialog and the batch reconciliation all lead to it. m_contaGrafico links the
 * halves; it holds an account, not a row, so the choice survives a reading that reorders the
 * lines. mostraLinhas settles that account and therefore runs before mostraGrafico.
 */
#include "overview/U_PainelConciliacao.h"

#include "framework/controls/DateEdit.h"
#include "framework/windows/FocusExit.h"
#include "framework/windows/ToolBarFrame.h"
#include "framework/windows/WaitCursor.h"
#include "host/Guard.h"
#include "host/Services.h"
#include "host/U_Funcoes.h"
#include "overview/AbreConciliacao.h"
#include "overview/DataBase.h"
#include "overview/GraficoConta.h"
#include "overview/U_Feriados.h"
#include "overview/Valores.h"
#include "overview/core/DiasEmAberto.h"
#include "reconciliation/SituacaoExtrato.h"
#include "reconciliation/core/Conciliacao.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QShowEvent>
#include <QSplitter>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace overview {

namespace {

QTableWidgetItem* celula(const QString& texto, Qt::Alignment alinhamento = Qt::AlignLeft) {
    auto* item = new QTableWidgetItem(texto);
    // setTextAlignment replaces the whole alignment, so the vertical part has to be given along
    // with the horizontal one.
    item->setTextAlignment(alinhamento | Qt::AlignVCenter);
    return item;
}

// Each column as wide as its widest text: measured here, as the grid's own
// fitting asks the style for every cell and costs more than the rows.
void ajustaColunas(QTableWidget& grid) {
    const QFontMetrics metrics(grid.font());
    const QFontMetrics header(grid.horizontalHeader()->font());
    for (int c = 0; c < grid.columnCount(); ++c) {
        // Captions hold line breaks, so the header counts by its widest line. A caption line of 60
        // pixels asks for 84 and a cell text of 75 for 89, so the column gets 89. Every cell must
        // already have its item, as mostraLinhas provides.
        int width = 0;
        for (const QString& line : grid.horizontalHeaderItem(c)->text().split(QLatin1Char('\n')))
            width = std::max(width, header.horizontalAdvance(line) + 24);
        for (int row = 0; row < grid.rowCount(); ++row)
            width = std::max(width, metrics.horizontalAdvance(grid.item(row, c)->text()) + 14);
        grid.setColumnWidth(c, width);
    }
}

QString resumoDaConta(const LinhaPainel& linha, const ResultadoDiasEmAberto& r) {
    // %n takes the count of days and %1 the account number. A valid parouEm adds where the run
    // stopped, with the message as the reason when there is one and the day's situation otherwise.
    QString texto = TF_PainelConciliacao::tr("%1: %n dia(s) conciliado(s)", nullptr, r.conciliados)
                        .arg(linha.numero);
    if (r.parouEm.isValid()) {
        const QString situacao = reconciliation::textoSituacao(r.situacao);
        texto +=
            QLatin1String("; ") +
            (r.mensagem.isEmpty()
                 ? TF_PainelConciliacao::tr("parou em %1 (%2)").arg(textoData(r.parouEm), situacao)
                 : TF_PainelConciliacao::tr("parou em %1: %2")
                       .arg(textoData(r.parouEm), r.mensagem));
    }
    return texto;
}

} // namespace

TF_PainelConciliacao::TF_PainelConciliacao(QWidget* parent) : TF_Single_Form5(parent) {
    setObjectName(QStringLiteral("F_PainelConciliacao"));
    setWindowTitle(tr("Painel de Conciliação"));
    // The controls must exist before wireEvents connects them. No data is read here; that waits
    // for showEvent.
    buildControls();
    wireEvents();
    resize(1240, 760);
}

void TF_PainelConciliacao::buildControls() {
    B_Atualizar = Panel_ToolBar->addButton(QStringLiteral("B_Atualizar"), tr("&Atualizar"),
                                           tr("Ler as contas novamente (F5)"), B_Sair);
    B_ConciliarAbertos = Panel_ToolBar->addButton(
        QStringLiteral("B_ConciliarAbertos"), tr("Conciliar dias em &aberto"),
        tr("Conciliar os dias em aberto das contas selecionadas, do mais antigo ao mais novo"),
        B_Sair);
    B_Feriados = Panel_ToolBar->addButton(QStringLiteral("B_Feriados"), tr("&Feriados"),
                                          tr("Feriados nacionais e da empresa"), B_Sair);
    framework::widenToCaption(*B_Atualizar, B_Atualizar->width());
    framework::widenToCaption(*B_ConciliarAbertos, 150);
    framework::widenToCaption(*B_Feriados, B_Feriados->width());

    auto* layout = new QVBoxLayout(clientArea());
    layout->setContentsMargins(10, 10, 10, 10);
    auto* linhaPeriodo = new QHBoxLayout;
    const auto data = [this](const QString& name) {
        auto* edit = new framework::DateEdit(clientArea());
        edit->setObjectName(name);
        edit->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        edit->setCalendarPopup(true);
        edit->setFixedWidth(110);
        return edit;
    };
    AdrockDateTimeEdit1 = data(QStringLiteral("AdrockDateTimeEdit1"));
    AdrockDateTimeEdit2 = data(QStringLiteral("AdrockDateTimeEdit2"));
    linhaPeriodo->addWidget(new QLabel(tr("Período:"), clientArea()));
    linhaPeriodo->addWidget(AdrockDateTimeEdit1);
    linhaPeriodo->addWidget(new QLabel(tr("a"), clientArea()));
    linhaPeriodo->addWidget(AdrockDateTimeEdit2);
    linhaPeriodo->addSpacing(20);
    lbl_Resumo = new QLabel(clientArea());
    lbl_Resumo->setObjectName(QStringLiteral("lbl_Resumo"));
    linhaPeriodo->addWidget(lbl_Resumo, 1);
    layout->addLayout(linhaPeriodo);

    grd_Contas = new QTableWidget(0, Colunas, clientArea());
    grd_Contas->setObjectName(QStringLiteral("grd_Contas"));
    // The order of the captions must match the cells built in mostraLinhas and the Col constants
    // used there as indexes.
    grd_Contas->setHorizontalHeaderLabels(
        {tr("Conta"), tr("Nome"), tr("Banco"), tr("Agência"), tr("Último\nextrato"),
         tr("Último\nconciliado"), tr("Em\naberto"), tr("Diver-\ngentes"), tr("Dias sem\nextrato"),
         tr("Saldo do\nbanco"), tr("Saldo dos\nlivros"), tr("Diferença")});
    grd_Contas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grd_Contas->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several accounts can be selected for the batch reconciliation, while the current row alone
    // decides the chart.
    grd_Contas->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grd_Contas->verticalHeader()->hide();
    grd_Contas->horizontalHeader()->setStretchLastSection(true);
    grd_Contas->resizeColumnsToContents();

    // Made without a parent; adding it to the layout below gives it to painelGrafico, which then
    // owns it.
    Grafico = new GraficoConta;
    auto* divisao = new QSplitter(Qt::Vertical, clientArea());
    divisao->setObjectName(QStringLiteral("Splitter_Painel"));
    divisao->addWidget(grd_Contas);
    auto* painelGrafico = new QWidget(divisao);
    auto* colunaGrafico = new QVBoxLayout(painelGrafico);
    colunaGrafico->setContentsMargins(0, 0, 0, 0);
    colunaGrafico->addWidget(Grafico, 1);
    lbl_Dia = new QLabel(painelGrafico);
    lbl_Dia->setObjectName(QStringLiteral("lbl_Dia"));
    colunaGrafico->addWidget(lbl_Dia);
    divisao->addWidget(painelGrafico);
    // Height gained by resizing is shared 2 to 3 between grid and chart, from starting sizes of
    // 250 and 400.
    divisao->setStretchFactor(0, 2);
    divisao->setStretchFactor(1, 3);
    divisao->setSizes({250, 400});
    layout->addWidget(divisao, 1);
    setTabOrder(AdrockDateTimeEdit1, AdrockDateTimeEdit2);
    setTabOrder(AdrockDateTimeEdit2, grd_Contas);

    auto* f5 = new QAction(this);
    f5->setObjectName(QStringLiteral("Atualizar1"));
    f5->setShortcut(QKeySequence(Qt::Key_F5));
    // The key works whichever control of the window has the focus.
    f5->setShortcutContext(Qt::WindowShortcut);
    addAction(f5);
    connect(f5, &QAction::triggered, this, host::guarded(this, [this](bool) { atualiza(); }));
}

void TF_PainelConciliacao::wireEvents() {
    connect(B_Atualizar, &QToolButton::clicked, this,
            host::guarded(this, [this](bool) { atualiza(); }));
    connect(B_ConciliarAbertos, &QToolButton::clicked, this,
            host::guarded(this, [this](bool) { B_ConciliarAbertosClick(); }));
    connect(B_Feriados, &QToolButton::clicked, this,
            host::guarded(this, [this](bool) { B_FeriadosClick(); }));
    // Leaving either end of the period reads it again.
    framework::setOnExit(*AdrockDateTimeEdit1, [this] { atualiza(); });
    framework::setOnExit(*AdrockDateTimeEdit2, [this] { atualiza(); });
    connect(grd_Contas, &QTableWidget::currentCellChanged, this,
            host::guarded(this, [this](int row, int, int, int) {
                // The signal also fires when the current cell moves sideways within a row;
                // comparing the account avoids reading the same days again. Row -1 means no
                // current cell.
                if (row < 0 || row >= m_linhas.size() || m_linhas.at(row).conta == m_contaGrafico)
                    return;
                m_contaGrafico = m_linhas.at(row).conta;
                mostraGrafico();
            }));
    // The empty text sent when the pointer leaves the days clears the label as well.
    connect(Grafico, &GraficoConta::diaApontado, lbl_Dia, &QLabel::setText);
    connect(Grafico, &GraficoConta::diaEscolhido, this,
            host::guarded(this, [this](const QDate& dia) { abreDia(dia); }));
}

void TF_PainelConciliacao::showEvent(QShowEvent* event) {
    TF_Single_Form5::showEvent(event);
    // A spontaneous show comes from the window system, as when a minimised window is restored;
    // returning here keeps the period the clerk had chosen. Other shows start again from the month
    // of the server's date.
    if (event->spontaneous())
        return;
    host::runGuarded(this, [this] {
        // The rights are read at each such show; they are also kept for the holidays dialog, which
        // applies them to its own buttons.
        m_direitos = db::LeDireitos();
        B_ConciliarAbertos->setEnabled(!m_direitos.NO_Update);
        const Periodo mes = mesDe(host::DataServidor().date());
        // Both ends are set before atualiza, which takes the period from these fields.
        AdrockDateTimeEdit1->setDate(mes.inicio);
        AdrockDateTimeEdit2->setDate(mes.fim);
        atualiza();
        grd_Contas->setFocus();
    });
}

Periodo TF_PainelConciliacao::periodo() const {
    return {AdrockDateTimeEdit1->date(), AdrockDateTimeEdit2->date()};
}

void TF_PainelConciliacao::atualiza() {
    framework::WaitCursor wait;
    // Date and company are asked for again at each reading, so a window left open past midnight
    // moves on to the new day. The chart and the windows opened from it use these stored values,
    // in step with the lines shown.
    m_ontem = host::DataServidor().date().addDays(-1);
    m_empresa = host::EmpresaAtual();
    const QDate ontem = m_ontem;
    db::Database& database = dataBase();
    const Periodo p = periodo();
    // The calendar has to cover the search as well as the period. For a period of 1 to 31 March, a
    // search from 20 February and a yesterday of 14 March, it spans 20 February to 31 March; with
    // a yesterday of 10 April, it would end there.
    const QDate inicio = std::min(inicioDaBusca(database, p), p.inicio);
    m_calendario = Calendario::daEmpresa(database, m_empresa, inicio, std::max(ontem, p.fim));
    // Comes after the calendar, which it takes as input and which mostraGrafico uses again for the
    // days.
    m_linhas = linhasPainel(database, m_empresa, p, ontem, m_calendario);
    mostraLinhas();
    mostraGrafico();
}

void TF_PainelConciliacao::mostraLinhas() {
    // Filling the grid and setting the current cell would otherwise fire currentCellChanged and
    // draw the chart midway; atualiza draws it once afterwards.
    const QSignalBlocker bloqueio(grd_Contas);
    grd_Contas->clearContents();
    grd_Contas->setRowCount(int(m_linhas.size()));
    // atual begins at the first row, the fallback when the remembered account is no longer listed,
    // and at -1 when there are no lines.
    int abertos = 0, divergentes = 0, semExtrato = 0, atual = m_linhas.isEmpty() ? -1 : 0;
    for (int row = 0; row < m_linhas.size(); ++row) {
        const LinhaPainel& l = m_linhas.at(row);
        abertos += l.abertos;
        divergentes += l.divergentes;
        semExtrato += int(l.diasSemExtrato.size());
        if (l.conta == m_contaGrafico)
            atual = row;
        const Qt::Alignment direita = Qt::AlignRight;
        QList<QTableWidgetItem*> cells{
            celula(l.numero),
            celula(l.nome),
            celula(l.nomeBanco),
            celula(l.agencia + QStringLiteral(" - ") + l.nomeAgencia),
            celula(textoData(l.ultimoExtrato), Qt::AlignCenter),
            celula(textoData(l.ultimoConciliado), Qt::AlignCenter),
            celula(QString::number(l.abertos), direita),
            celula(QString::number(l.divergentes), direita),
            celula(QString::number(l.diasSemExtrato.size()), direita),
            celula(textoValor(l.saldoBanco), direita),
            celula(textoValor(l.saldoLivros), direita),
            celula(textoValor(l.diferenca), direita),
        };
        const QColor cor = reconciliation::situacaoExibida(l.situacao())->cor;
        for (int c = 0; c < cells.size(); ++c) {
            cells.at(c)->setForeground(cor);
            grd_Contas->setItem(row, c, cells.at(c));
        }
        QStringList dias;
        for (const QDate& d : l.diasSemExtrato)
            dias << textoData(d);
        // The cell shows only the count; the tooltip lists the days behind it, one to a line.
        cells.at(ColSemExtrato)->setToolTip(dias.join(QLatin1Char('\n')));
        cells.at(ColBanco)->setToolTip(l.banco);
        if (l.saldoBanco)
            cells.at(ColSaldoBanco)->setToolTip(tr("Saldo de %1").arg(textoData(l.diaSaldoBanco)));
        // Comes after the row's colour, which it replaces in this cell. A difference of zero, or
        // none at all, keeps the row's colour.
        if (l.diferenca && *l.diferenca != 0)
            cells.at(ColDiferenca)->setForeground(QColor(Qt::red));
    }
    // Runs once all items are set, since it measures the text of each cell.
    ajustaColunas(*grd_Contas);
    lbl_Resumo->setText(
        tr("%1 conta(s): %2 dia(s) em aberto, %3 divergente(s), %4 dia(s) útil(eis) "
           "sem extrato")
            .arg(m_linhas.size())
            .arg(abertos)
            .arg(divergentes)
            .arg(semExtrato));
    if (atual >= 0) {
        grd_Contas->setCurrentCell(atual, ColConta);
        // The handler that normally records the account is blocked here, so it is recorded by
        // hand.
        m_contaGrafico = m_linhas.at(atual).conta;
    } else {
        // -1 stands for no account: mostraGrafico then finds no line and clears the chart, and
        // abreDia does nothing.
        m_contaGrafico = -1;
    }
}

void TF_PainelConciliacao::mostraGrafico() {
    const auto linha =
        std::find_if(m_linhas.cbegin(), m_linhas.cend(),
                     [this](const LinhaPainel& l) { return l.conta == m_contaGrafico; });
    if (linha == m_linhas.cend()) {
        Grafico->limpa();
        return;
    }
    // The days are read from the database at each call, but with the m_ontem and m_calendario left
    // by atualiza, so that must have run first.
    Grafico->mostra(linha->numero + QStringLiteral(" - ") + linha->nome,
                    diasConta(dataBase(), linha->conta, periodo(), m_ontem, m_calendario));
}

QList<double> TF_PainelConciliacao::contasEscolhidas() const {
    QList<double> contas;
    for (const QModelIndex& index : grd_Contas->selectionModel()->selectedRows())
        if (index.row() < m_linhas.size())
            contas.append(m_linhas.at(index.row()).conta);
    // selectedRows need not follow the grid's order; sorting makes the run's order independent of
    // how the rows were picked: 30 then 10 is handed on as 10, 30.
    std::sort(contas.begin(), contas.end());
    return contas;
}

void TF_PainelConciliacao::B_ConciliarAbertosClick() {
    const QList<double> contas = contasEscolhidas();
    if (contas.isEmpty()) {
        host::services().messages().warning(tr("Selecione as contas a conciliar!"));
        return;
    }
    std::unique_ptr<host::Progress> andamento;
    bool cancelado = false;
    const QList<ResultadoDiasEmAberto> resultados =
        conciliaDiasEmAberto(dataBase(), contas, [&](int feitos, int total) {
            // The progress is started at the first callback, when the total becomes known; if no
            // callback comes, none is shown.
            if (!andamento)
                andamento = host::services().progress().start(
                    this, tr("Conciliando os dias em aberto..."), total);
            // advance returns false once the clerk cancels; the callback passes that on as its own
            // result, and cancelado keeps it for the summary.
            cancelado = !andamento->advance(feitos);
            return !cancelado;
        });
    // Ends the progress before the reading and the message that follow.
    andamento.reset();
    QStringList linhas;
    // The results carry only the account, so its number comes from m_linhas; the texts are
    // therefore built before atualiza replaces those lines. A result without a line is left out.
    for (const ResultadoDiasEmAberto& r : resultados)
        for (const LinhaPainel& l : std::as_const(m_linhas))
            if (l.conta == r.conta)
                linhas << resumoDaConta(l, r);
    if (cancelado)
        linhas << tr("Interrompido pelo usuário.");
    // Reads again even after a cancel, as some days may already be reconciled, and before the
    // message, so that the grid behind it is current.
    atualiza();
    host::services().messages().information(linhas.join(QLatin1Char('\n')));
}

void TF_PainelConciliacao::B_FeriadosClick() {
    // Opens on the year in which the period starts, whatever year it ends in.
    TF_Feriados feriados(m_empresa, periodo().inicio.year(), m_direitos, this);
    host::services().modal().exec(feriados);
    // Holidays decide which days count as business days, so calendar, lines and chart are all
    // rebuilt when the dialog closes.
    atualiza();
}

void TF_PainelConciliacao::abreDia(const QDate& dia) {
    if (m_contaGrafico < 0)
        return;
    // The window is this one's child and so is the watcher holding the callback, so the captured
    // this does not outlive its object.
    abreConciliacao(m_empresa, m_contaGrafico, dia, this, [this] { atualiza(); });
}

} // namespace overview
