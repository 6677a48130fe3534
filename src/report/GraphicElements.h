#pragma once

#include "report/Element.h"

#include <QImage>
#include <QLineF>

namespace report {

// A straight line from one point to another; the width in millimetres.
class Line : public Element {
public:
    explicit Line(const QLineF& line, double width = 0.2, const QColor& color = Qt::black);

    void place(const BandContext& context, BandInstance& band) const override;

private:
    QLineF m_line;
    double m_width;
    QColor m_color;
};

// A filled rectangle, with an optional border.
class Shape : public Element {
public:
    Shape(const QRectF& rect, const QColor& fill, const QColor& border = QColor(),
          double borderWidth = 0.2)
        : Element(rect), m_fill(fill), m_border(border), m_borderWidth(borderWidth) {}

    void place(const BandContext& context, BandInstance& band) const override;

private:
    QColor m_fill;
    QColor m_border;
    double m_borderWidth;
};

// Stretch fills the frame; Centre keeps the picture's own size (shrunk to
// the frame when larger); Fit scales it to the frame keeping its shape. The
// last two centre it in the frame.
enum class ImageMode { Stretch, Centre, Fit };

class Image : public Element {
public:
    Image(const QRectF& rect, ImageMode mode = ImageMode::Stretch) : Element(rect), m_mode(mode) {}

    QImage picture() const { return m_picture; }
    void setPicture(const QImage& picture) { m_picture = picture; }

    void place(const BandContext& context, BandInstance& band) const override;

private:
    QRectF target() const;

    QImage m_picture;
    ImageMode m_mode;
};

} // namespace report
