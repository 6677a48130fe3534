/*
 * Draws lines, boxes and pictures as fixed commands of a band, independent of the current row.
 * Only pictures need a computed place: Image::target turns the mode, the frame and the picture's
 * resolution into a rectangle in millimetres.
 */
#include "report/GraphicElements.h"

#include <algorithm>

namespace report {
namespace {

constexpr double kMmPerMeter = 1000;

// 96 dots per inch, with the inch as 0.0254 m; at this density a picture 96 pixels wide measures
// 25.4 mm.
constexpr double kScreenDotsPerMeter = 96 / 0.0254;

// Millimetres per pixel of a picture; pictures without a resolution are
// taken at screen resolution.
double mmPerPixel(int dotsPerMeter) {
    return kMmPerMeter / (dotsPerMeter > 0 ? dotsPerMeter : kScreenDotsPerMeter);
}

// Normalized because a line drawn upwards or leftwards would give a negative size. The direction
// is lost here, so Line keeps the original end points for drawing.
QRectF boundsOf(const QLineF& line) {
    return QRectF(line.p1(), line.p2()).normalized();
}

} // namespace

Line::Line(const QLineF& line, double width, const QColor& color)
    : Element(boundsOf(line)), m_line(line), m_width(width), m_color(color) {}

void Line::place(const BandContext&, BandInstance& band) const {
    band.fixed.push_back(LineCommand{m_line, m_width, m_color});
}

void Shape::place(const BandContext&, BandInstance& band) const {
    band.fixed.push_back(RectCommand{rect(), m_fill, m_border, m_borderWidth});
}

void Image::place(const BandContext&, BandInstance& band) const {
    if (!m_picture.isNull())
        band.fixed.push_back(ImageCommand{target(), m_picture});
}

QRectF Image::target() const {
    const QRectF frame = rect();
    if (m_mode == ImageMode::Stretch)
        return frame;
    // For Fit, the pixel size serves only for its proportions, as it is always scaled below.
    QSizeF size = m_mode == ImageMode::Fit
                      ? QSizeF(m_picture.size())
                      : QSizeF(m_picture.width() * mmPerPixel(m_picture.dotsPerMeterX()),
                               m_picture.height() * mmPerPixel(m_picture.dotsPerMeterY()));
    // Fit enlarges or shrinks to the frame, while the natural size is only reduced, when either
    // side exceeds the frame. The proportions are kept, and the result is centred.
    if (m_mode == ImageMode::Fit || size.width() > frame.width() || size.height() > frame.height())
        size.scale(frame.size(), Qt::KeepAspectRatio);
    QRectF placed(QPointF(), size);
    placed.moveCenter(frame.center());
    return placed;
}

} // namespace report
