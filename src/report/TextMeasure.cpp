/*
 * Measures and wraps text by laying it out on a one-pixel image set to 1200 dpi and converting the
 * pixels to millimetres. Width, line height and wrapping share that device and the same unhinted,
 * unkerned font, so their results can be compared with each other.
 */
#include "report/TextMeasure.h"

#include <QFontMetricsF>
#include <QStringList>
#include <QTextLayout>

namespace report {
namespace {

constexpr double kDpi = TextMeasure::kDpi;
constexpr double kMmPerInch = 25.4;

double toMm(double px) {
    return px * kMmPerInch / kDpi;
}

double toPx(double mm) {
    return mm * kDpi / kMmPerInch;
}

QString withoutTrailingBlanks(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace())
        --end;
    return text.left(end);
}

} // namespace

QFont unhinted(QFont font) {
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

TextMeasure::TextMeasure() : m_device(1, 1, QImage::Format_Mono) {
    // 1200 / 25.4 * 1000 is about 47244.09; adding 0.5 before the cut to int rounds it to 47244
    // dots per metre.
    const int dotsPerMeter = int(kDpi / kMmPerInch * 1000 + 0.5);
    m_device.setDotsPerMeterX(dotsPerMeter);
    m_device.setDotsPerMeterY(dotsPerMeter);
}

double TextMeasure::width(const QString& text, const QFont& font) const {
    return toMm(QFontMetricsF(unhinted(font), &m_device).horizontalAdvance(text));
}

double TextMeasure::lineHeight(const QFont& font) const {
    return toMm(QFontMetricsF(unhinted(font), &m_device).lineSpacing());
}

std::vector<TextLine> TextMeasure::wrap(const QString& text, const QFont& font,
                                        double width) const {
    std::vector<TextLine> lines;
    QString normalized = text;
    // The pair goes first: replacing single returns before it would turn one "\r\n" into two line
    // breaks.
    normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalized.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QFont f = unhinted(font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (const QString& paragraph : normalized.split(QLatin1Char('\n'))) {
        if (paragraph.isEmpty()) {
            // A blank line keeps its place in the result: "a\n\nb" gives three lines, and an empty
            // text gives one.
            lines.push_back({QString(), 0, true});
            continue;
        }
        QTextLayout layout(paragraph, f, &m_device);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width decides where the line ends, so it is set before the line's range is read.
            line.setLineWidth(toPx(width));
            const QString part = paragraph.mid(line.textStart(), line.textLength());
            lines.push_back({withoutTrailingBlanks(part), toMm(line.naturalTextWidth()), false});
        }
        layout.endLayout();
        if (!lines.empty())
            lines.back().endsParagraph = true;
    }
    return lines;
}

} // namespace report
