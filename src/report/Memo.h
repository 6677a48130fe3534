#pragma once

#include "report/Element.h"

namespace report {

class TextMeasure;

// Multi-line text, fixed or from a field, wrapped to the box's width. Its
// band grows with the text, and the text carries on over the next pages
// when it is longer than the room left. Qt::AlignJustify spreads every line
// but the last of a paragraph over the whole width.
class Memo : public TextElement {
public:
    Memo(const QRectF& rect, const QString& fieldName = {})
        : TextElement(rect), m_fieldName(fieldName) {}

    QString fieldName() const { return m_fieldName; }
    QString lines() const { return m_lines; }
    void setLines(const QString& text) { m_lines = text; } // used without a field

    void place(const BandContext& context, BandInstance& band) const override;

protected:
    QString text(const BandContext& context) const override;

private:
    std::vector<Command> lineCommands(const QString& line, double top, double naturalWidth,
                                      bool justify, const TextMeasure& measure) const;

    QString m_fieldName;
    QString m_lines;
};

} // namespace report
