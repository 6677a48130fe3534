#include "report/Element.h"

namespace report {

QFont reportFont(double pointSize, bool bold, bool italic) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

void TextElement::place(const BandContext& context, BandInstance& band) const {
    // Fixed-size boxes: a text wider than its box is cut at the box's sides.
    band.fixed.push_back(
        TextCommand{rect(), text(context), m_font, m_color, m_alignment, slot(), true});
}

} // namespace report
