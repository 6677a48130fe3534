#pragma once

#include "report/BandInstance.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

namespace report {

// The engine's font: DejaVu Sans ships with Debian and is embedded in PDF
// files.
QFont reportFont(double pointSize = 9, bool bold = false, bool italic = false);

// Something placed on a band; positions and sizes in millimetres from the
// band's top-left corner.
class Element {
public:
    explicit Element(const QRectF& rect) : m_rect(rect) {}
    virtual ~Element() = default;
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    QString name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    QRectF rect() const { return m_rect; }
    void setRect(const QRectF& rect) { m_rect = rect; }
    bool isVisible() const { return m_visible; }
    void setVisible(bool on) { m_visible = on; }

    // Adds the element's drawing for the current row to the band.
    virtual void place(const BandContext& context, BandInstance& band) const = 0;

private:
    QString m_name;
    QRectF m_rect;
    bool m_visible = true;
};

// Text in a box: font, colour and alignment (top-left unless told).
class TextElement : public Element {
public:
    explicit TextElement(const QRectF& rect) : Element(rect) {}

    QFont font() const { return m_font; }
    void setFont(const QFont& font) { m_font = font; }
    QColor color() const { return m_color; }
    void setColor(const QColor& color) { m_color = color; }
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment) { m_alignment = alignment; }

    void place(const BandContext& context, BandInstance& band) const override;

protected:
    virtual QString text(const BandContext& context) const = 0;
    virtual PageSlot slot() const { return PageSlot::None; }

private:
    QFont m_font = reportFont();
    QColor m_color = Qt::black;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignTop;
};

} // namespace report
