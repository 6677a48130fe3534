#include "report/PagePainter.h"

#include "report/TextMeasure.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

#include <optional>

namespace report {
namespace {

constexpr double kMmPerInch = 25.4;

// Paints in units of the resolution that texts are measured at; the painter
// scales them to the device. Glyph advances are then those of the layout at
// any size, where a font set for a coarse device rounds them to its pixels
// and a text outgrows its box.
class CommandPainter {
public:
    CommandPainter(QPainter& painter, int pageNumber, int pageCount)
        : m_painter(painter), m_pageNumber(pageNumber), m_pageCount(pageCount),
          m_fontScale(TextMeasure::kDpi / painter.device()->logicalDpiY()) {
        const QPaintDevice& device = *painter.device();
        m_painter.scale(device.logicalDpiX() / TextMeasure::kDpi,
                        device.logicalDpiY() / TextMeasure::kDpi);
    }

    void operator()(const TextCommand& c) {
        if (!m_font || c.font != *m_font) {
            m_font = c.font;
            // The device's resolution sizes the font; this size gives the
            // font the layout's size in the painter's units.
            QFont font = unhinted(c.font);
            font.setPointSizeF(font.pointSizeF() * m_fontScale);
            m_painter.setFont(font);
            m_metrics.emplace(m_painter.font(), m_painter.device());
        }
        m_painter.setPen(c.color);
        const QString text =
            c.slot == PageSlot::None ? c.text : slotText(c.slot, m_pageNumber, m_pageCount);
        const QRectF box = units(c.rect);
        const int flags = int(c.alignment) | Qt::TextSingleLine | Qt::TextDontClip;
        if (c.clip && wider(text, box.width())) {
            m_painter.save();
            m_painter.setClipRect(box.adjusted(0, -m_metrics->height(), 0, m_metrics->height()),
                                  Qt::IntersectClip);
            m_painter.drawText(box, flags, text);
            m_painter.restore();
        } else {
            m_painter.drawText(box, flags, text);
        }
    }
    void operator()(const LineCommand& c) {
        QPen pen(c.color, c.width * kScale);
        pen.setCapStyle(Qt::FlatCap);
        m_painter.setPen(pen);
        m_painter.drawLine(QLineF(units(c.line.p1()), units(c.line.p2())));
    }
    void operator()(const RectCommand& c) {
        if (c.border.isValid())
            m_painter.setPen(QPen(c.border, c.borderWidth * kScale));
        else
            m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(c.fill);
        m_painter.drawRect(units(c.rect));
        m_painter.setBrush(Qt::NoBrush);
    }
    void operator()(const ImageCommand& c) { m_painter.drawImage(units(c.rect), c.image); }

private:
    // Shaping is costly; most texts are short enough to fit by a bound.
    bool wider(const QString& text, double width) const {
        return text.size() * m_metrics->maxWidth() > width &&
               m_metrics->horizontalAdvance(text) > width;
    }
    static constexpr double kScale = TextMeasure::kDpi / kMmPerInch; // units per millimetre

    static QPointF units(const QPointF& p) { return p * kScale; }
    static QRectF units(const QRectF& r) { return {units(r.topLeft()), r.size() * kScale}; }

    QPainter& m_painter;
    int m_pageNumber;
    int m_pageCount;
    double m_fontScale;
    std::optional<QFont> m_font;
    std::optional<QFontMetricsF> m_metrics;
};

} // namespace

QString slotText(PageSlot slot, int pageNumber, int pageCount) {
    switch (slot) {
    case PageSlot::PageNumber:
        return QString::number(pageNumber);
    case PageSlot::PageCount:
        return QString::number(pageCount);
    case PageSlot::PageOfPages:
        return QCoreApplication::translate("report::PagePainter", "Página %1 de %2")
            .arg(pageNumber)
            .arg(pageCount);
    case PageSlot::None:
        break;
    }
    return {};
}

void paintPage(QPainter& painter, const Page& page, int pageNumber, int pageCount) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    CommandPainter paint(painter, pageNumber, pageCount);
    for (const Command& command : page.commands)
        std::visit(paint, command);
    painter.restore();
}

} // namespace report
