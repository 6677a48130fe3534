#pragma once

#include <QFont>
#include <QImage>
#include <QString>

#include <vector>

namespace report {

// One line of wrapped text and its natural width in millimetres.
struct TextLine {
    QString text;
    double width = 0;
    bool endsParagraph = false;
};

// Measures text in millimetres, the same on every output device: fonts are
// measured unhinted on a fixed high-resolution device.
class TextMeasure {
public:
    static constexpr double kDpi = 1200; // the measuring device's resolution

    TextMeasure();

    double width(const QString& text, const QFont& font) const;
    double lineHeight(const QFont& font) const;

    // Wraps at word boundaries (inside a word only when it alone is wider
    // than the box); line breaks in the text start new paragraphs.
    std::vector<TextLine> wrap(const QString& text, const QFont& font, double width) const;

private:
    QImage m_device;
};

// The font as the engine uses it: unhinted, so that widths scale with the
// resolution of the device.
QFont unhinted(QFont font);

} // namespace report
