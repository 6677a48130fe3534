/*
 * Draws one account's days as a chart and translates between days, points of the view and texts.
 * mostra stores the day list, fills the three series and sets both axes; the shading, the hover
 * and the clicks then work from that stored list, so a day outside it does not exist for them.
 * Positions go through the chart's mapping with m_livros, which serves for the whole chart because
 * the series share the same two axes. The mouse handlers only find the day and emit signals,
 * leaving the reaction to the owner.
 */
#include "overview/GraficoConta.h"

#include "overview/Valores.h"
#include "reconciliation/core/Conciliacao.h"
#include "reconciliation/core/SaldoInformado.h"

#include <QChart>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QMouseEvent>
#include <QScatterSeries>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>

namespace overview {

namespace {

// Half a day in milliseconds, 43,200,000: taken from and added to a day's noon, it gives the two
// edges of that day's shaded band.
constexpr qint64 meioDia = 12LL * 60 * 60 * 1000;

// The fourth value is the alpha, 144 of 255, so the band stays translucent over the white
// background.
const QColor corSemExtrato(0xFF, 0xD8, 0x80, 0x90);

} // namespace

// The chart given at construction: a view made without one makes its own,
// which a later setChart would leave behind unfreed.
GraficoConta::GraficoConta(QWidget* parent) : QChartView(new QChart, parent) {
    setObjectName(QStringLiteral("ChartView_Conta"));
    setRenderHint(QPainter::Antialiasing);
    // Without tracking, Qt sends move events only while a button is held, and hovering would show
    // nothing.
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    setMinimumHeight(220);
    QChart* grafico = chart();
    // The chart's own background would cover the shading the view paints
    // under it.
    grafico->setBackgroundVisible(false);
    setBackgroundBrush(Qt::white);
    grafico->legend()->setAlignment(Qt::AlignBottom);
    grafico->setMargins(QMargins(4, 4, 4, 4));

    m_livros = new QLineSeries(grafico);
    m_livros->setObjectName(QStringLiteral("SerieLivros"));
    m_livros->setName(tr("Saldo dos livros"));
    m_livros->setColor(QColor(0x00, 0x00, 0x80));
    m_livros->setPointsVisible(true);
    m_banco = new QLineSeries(grafico);
    m_banco->setObjectName(QStringLiteral("SerieBanco"));
    m_banco->setName(tr("Saldo informado pelo banco"));
    m_banco->setColor(QColor(Qt::blue).lighter(130));
    m_banco->setPointsVisible(true);
    // pen() hands out a copy, so the dashes take effect only once it is set back. It is taken
    // after setColor and so keeps the blue.
    QPen tracejado = m_banco->pen();
    tracejado.setStyle(Qt::DashLine);
    tracejado.setWidth(2);
    m_banco->setPen(tracejado);
    m_divergentes = new QScatterSeries(grafico);
    m_divergentes->setObjectName(QStringLiteral("SerieDivergentes"));
    m_divergentes->setName(tr("Dia divergente"));
    m_divergentes->setColor(QColor(Qt::red));
    m_divergentes->setMarkerSize(11);
    for (QAbstractSeries* serie :
         {static_cast<QAbstractSeries*>(m_livros), static_cast<QAbstractSeries*>(m_banco),
          static_cast<QAbstractSeries*>(m_divergentes)})
        grafico->addSeries(serie);

    auto* eixoX = new QDateTimeAxis(grafico);
    eixoX->setFormat(QStringLiteral("dd/MM"));
    auto* eixoY = new QValueAxis(grafico);
    eixoY->setLabelFormat(QStringLiteral("%.2f"));
    grafico->addAxis(eixoX, Qt::AlignBottom);
    grafico->addAxis(eixoY, Qt::AlignLeft);
    // Series and axes must already belong to the chart when they are attached; unattached series
    // would not follow the ranges mostra sets.
    for (QAbstractSeries* serie : grafico->series()) {
        serie->attachAxis(eixoX);
        serie->attachAxis(eixoY);
    }
    limpa();
}

// A day is drawn at its noon, so that it fills the span from its midnight
// to the next and the ticks fall on midnights.
qreal GraficoConta::xDoDia(const QDate& dia) const {
    return qreal(QDateTime(dia, QTime(12, 0)).toMSecsSinceEpoch());
}

void GraficoConta::limpa() {
    m_dias.clear();
    // Forgetting the last text makes the next hover count as a change, even over the same day.
    m_textoAtual.clear();
    m_livros->clear();
    m_banco->clear();
    m_divergentes->clear();
    chart()->setTitle(QString());
    viewport()->update();
}

// Expects the days in ascending order, as the first and last set the horizontal range. An empty
// list leaves only the title, with the axes as they were.
void GraficoConta::mostra(const QString& titulo, const QList<DiaConta>& dias) {
    limpa();
    m_dias = dias;
    chart()->setTitle(titulo);
    if (dias.isEmpty())
        return;
    double minimo = dias.first().saldoLivros;
    double maximo = minimo;
    QList<QPointF> livros;
    QList<QPointF> banco;
    QList<QPointF> divergentes;
    for (const DiaConta& d : dias) {
        const qreal x = xDoDia(d.dia);
        livros.append({x, d.saldoLivros});
        minimo = std::min(minimo, d.saldoLivros);
        maximo = std::max(maximo, d.saldoLivros);
        if (d.saldoBanco) {
            banco.append({x, *d.saldoBanco});
            minimo = std::min(minimo, *d.saldoBanco);
            maximo = std::max(maximo, *d.saldoBanco);
        }
        // The mark sits on the bank's balance, or on the books' when the bank declared none.
        if (d.situacao == QLatin1String("D"))
            divergentes.append({x, d.saldoBanco.value_or(d.saldoLivros)});
    }
    m_livros->replace(livros);
    m_banco->replace(banco);
    m_divergentes->replace(divergentes);
    // A tenth of the spread is left free above and below, and at least 1.0 so that equal balances
    // still give a range: 100 to 300 is drawn from 80 to 320, and a constant 500 from 499 to 501.
    const double folga = std::max((maximo - minimo) * 0.1, 1.0);
    auto* eixoX = qobject_cast<QDateTimeAxis*>(chart()->axes(Qt::Horizontal).value(0));
    auto* eixoY = qobject_cast<QValueAxis*>(chart()->axes(Qt::Vertical).value(0));
    eixoX->setRange(QDateTime(dias.first().dia, QTime(0, 0)),
                    QDateTime(dias.last().dia.addDays(1), QTime(0, 0)));
    // Ticks on midnights where the days divide evenly into 4 to 9 spans.
    const int n = int(dias.size());
    // The largest divisor wins: 30 days fail at 9, 8 and 7 and take 6 spans of five days, hence 7
    // ticks. Fewer than 4 days get one span each; 31 has no such divisor and keeps 8, whose inner
    // ticks miss the midnights.
    int vaos = n < 4 ? n : 8;
    for (int k = std::min(n, 9); k >= 4; --k) {
        if (n % k == 0) {
            vaos = k;
            break;
        }
    }
    eixoX->setTickCount(vaos + 1);
    eixoY->setRange(minimo - folga, maximo + folga);
    viewport()->update();
}

const DiaConta* GraficoConta::diaConta(const QDate& dia) const {
    const auto found = std::find_if(m_dias.cbegin(), m_dias.cend(),
                                    [&dia](const DiaConta& d) { return d.dia == dia; });
    return found == m_dias.cend() ? nullptr : &*found;
}

QPoint GraficoConta::pontoDoDia(const QDate& dia) const {
    const DiaConta* d = diaConta(dia);
    if (d == nullptr)
        return {};
    // mapToPosition answers in the chart's coordinates, which go through the scene to reach the
    // view's; diaEm walks the same way back.
    const QPointF naCena =
        chart()->mapToScene(chart()->mapToPosition(QPointF(xDoDia(dia), d->saldoLivros), m_livros));
    return mapFromScene(naCena);
}

QDate GraficoConta::diaEm(const QPoint& ponto) const {
    if (m_dias.isEmpty())
        return {};
    // plotArea is in the chart's coordinates, so the point is converted before the test.
    const QPointF noGrafico = chart()->mapFromScene(mapToScene(ponto));
    if (!chart()->plotArea().contains(noGrafico))
        return {};
    const qreal x = chart()->mapToValue(noGrafico, m_livros).x();
    // With days centred on noon, an x anywhere between two midnights falls on the right date; a
    // date missing from the list gives a null one.
    const QDate dia = QDateTime::fromMSecsSinceEpoch(qint64(x)).date();
    return diaConta(dia) != nullptr ? dia : QDate();
}

QString GraficoConta::textoDoDia(const QDate& dia) const {
    const DiaConta* d = diaConta(dia);
    if (d == nullptr)
        return {};
    QStringList linhas{textoData(dia)};
    if (!d->feriado.isEmpty())
        linhas << d->feriado;
    const QString situacao = reconciliation::textoSituacao(d->situacao);
    // An empty situation means no statement, and semExtrato then tells a business day from the
    // others.
    linhas << (d->situacao.isEmpty()
                   ? (d->semExtrato ? tr("Dia útil sem extrato") : tr("Sem extrato"))
                   : tr("Extrato: %1").arg(situacao));
    linhas << tr("Saldo dos livros: %1").arg(textoValor(d->saldoLivros));
    if (d->saldoBanco) {
        linhas << tr("Saldo informado pelo banco: %1").arg(textoValor(d->saldoBanco));
        const auto diferenca = reconciliation::diferencaSaldo(d->saldoBanco, d->saldoLivros);
        linhas << tr("Diferença: %1").arg(textoValor(diferenca));
    }
    return linhas.join(QLatin1Char('\n'));
}

void GraficoConta::drawBackground(QPainter* painter, const QRectF& rect) {
    // The base paints first, or its white brush would cover the bands.
    QChartView::drawBackground(painter, rect);
    if (m_dias.isEmpty())
        return;
    const QRectF area = chart()->plotArea();
    painter->save();
    for (const DiaConta& d : std::as_const(m_dias)) {
        if (!d.semExtrato)
            continue;
        // Only the x of the result is used, so the 0 given as balance has no effect.
        const qreal x0 = chart()->mapToPosition(QPointF(xDoDia(d.dia) - meioDia, 0), m_livros).x();
        const qreal x1 = chart()->mapToPosition(QPointF(xDoDia(d.dia) + meioDia, 0), m_livros).x();
        const QRectF faixa(QPointF(std::max(x0, area.left()), area.top()),
                           QPointF(std::min(x1, area.right()), area.bottom()));
        painter->fillRect(chart()->mapRectToScene(faixa), corSemExtrato);
    }
    painter->restore();
}

void GraficoConta::mouseMoveEvent(QMouseEvent* event) {
    QChartView::mouseMoveEvent(event);
    const QDate dia = diaEm(event->position().toPoint());
    const QString texto = textoDoDia(dia);
    // The signal goes out only when the text changes, not at each pixel, and with its line breaks
    // replaced to fit one line.
    if (texto != m_textoAtual) {
        m_textoAtual = texto;
        emit diaApontado(QString(texto).replace(QLatin1Char('\n'), QStringLiteral(" · ")));
    }
    if (m_textoAtual.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(event->globalPosition().toPoint(), m_textoAtual, this);
}

void GraficoConta::leaveEvent(QEvent* event) {
    m_textoAtual.clear();
    emit diaApontado(QString());
    QChartView::leaveEvent(event);
}

void GraficoConta::mouseReleaseEvent(QMouseEvent* event) {
    QChartView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    // A click outside the plot, or on a date not in the list, yields a null date and emits
    // nothing.
    const QDate dia = diaEm(event->position().toPoint());
    if (dia.isValid())
        emit diaEscolhido(dia);
}

} // namespace overview
