#pragma once

#include "overview/core/PainelDados.h"

#include <QChartView>
#include <QDate>
#include <QList>

class QLineSeries;
class QScatterSeries;

namespace overview {

// One account's days drawn: the books' balance and the bank's declared
// closing as two lines, divergent days marked, business days without a
// statement shaded. Hovering a day tells its figures; clicking it asks for
// that day.
class GraficoConta : public QChartView {
    Q_OBJECT
public:
    explicit GraficoConta(QWidget* parent = nullptr);

    void mostra(const QString& titulo, const QList<DiaConta>& dias);
    void limpa();

    const QList<DiaConta>& dias() const { return m_dias; }
    // Where the day is drawn, in the view's coordinates; null when it is
    // not in the chart.
    QPoint pontoDoDia(const QDate& dia) const;
    // The day drawn nearest to a point of the view; null outside the plot.
    QDate diaEm(const QPoint& ponto) const;
    // The figures of a day as the hover shows them.
    QString textoDoDia(const QDate& dia) const;
    // The text of the day the pointer is over; empty when none.
    QString textoAtual() const { return m_textoAtual; }

Q_SIGNALS:
    void diaEscolhido(const QDate& dia);
    // The pointer moved to another day (empty text: off the days).
    void diaApontado(const QString& texto);

protected:
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    qreal xDoDia(const QDate& dia) const;
    const DiaConta* diaConta(const QDate& dia) const;

    QList<DiaConta> m_dias;
    QLineSeries* m_livros = nullptr;
    QLineSeries* m_banco = nullptr;
    QScatterSeries* m_divergentes = nullptr;
    QString m_textoAtual;
};

} // namespace overview
