/*
 * Turns a string into flow lines of one shared height, which the paginator can later split between
 * pages. The string comes from text(), is wrapped to the box's width by the context's measure, and
 * each resulting line becomes commands through lineCommands(): one command for a plain line, one
 * per word for a spread one.
 */
#include "report/Memo.h"

#include "report/RowSource.h"
#include "report/TextMeasure.h"

#include <QStringList>

#include <algorithm>

namespace report {

QString Memo::text(const BandContext& context) const {
    if (m_fieldName.isEmpty())
        return m_lines;
    return context.row ? context.row->displayText(m_fieldName, {}) : QString();
}

void Memo::place(const BandContext& context, BandInstance& band) const {
    // The measure is dereferenced unchecked, so a context must carry one before a memo is placed.
    const TextMeasure& measure = *context.measure;
    const double lineHeight = measure.lineHeight(font());
    const bool justify = (alignment() & Qt::AlignHorizontal_Mask) == Qt::AlignJustify;
    std::vector<FlowLine> flow;
    double top = rect().top();
    for (const TextLine& line : measure.wrap(text(context), font(), rect().width())) {
        flow.push_back(
            {top, lineHeight,
             lineCommands(line.text, top, line.width, justify && !line.endsParagraph, measure)});
        top += lineHeight;
    }
    // Stretch is the text's overrun below the box: with the bottom at 7 mm, three 4 mm lines from
    // 2 mm end at 14 and ask for 7. Taking the maximum keeps a larger stretch set by another
    // element, and shorter text changes nothing.
    band.stretch = std::max(band.stretch, top - rect().bottom());
    band.flows.push_back(std::move(flow));
}

std::vector<Command> Memo::lineCommands(const QString& line, double top, double naturalWidth,
                                        bool justify, const TextMeasure& measure) const {
    const double lineHeight = measure.lineHeight(font());
    const Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // A lone word has no gap to widen, and this test also keeps the division by words.size() - 1
    // below away from zero.
    if (!justify || words.size() < 2 || naturalWidth >= rect().width()) {
        const Qt::Alignment a = horizontal == Qt::AlignJustify ? Qt::AlignLeft : horizontal;
        return {TextCommand{QRectF(rect().left(), top, rect().width(), lineHeight), line, font(),
                            color(), a | Qt::AlignTop, PageSlot::None}};
    }
    std::vector<double> widths;
    double wordsWidth = 0;
    for (const QString& word : words) {
        widths.push_back(measure.width(word, font()));
        wordsWidth += widths.back();
    }
    // In a 100 mm box, three words measuring 80 mm together leave two gaps of 10 mm.
    const double gap = (rect().width() - wordsWidth) / double(words.size() - 1);
    std::vector<Command> commands;
    double x = rect().left();
    for (qsizetype i = 0; i < words.size(); ++i) {
        // The last word is set flush right so the edge is exact on any device.
        const bool last = i == words.size() - 1;
        const QRectF box = last ? QRectF(x, top, rect().right() - x, lineHeight)
                                : QRectF(x, top, widths[size_t(i)], lineHeight);
        commands.push_back(TextCommand{box, words[i], font(), color(),
                                       (last ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop,
                                       PageSlot::None});
        x += widths[size_t(i)] + gap;
    }
    return commands;
}

} // namespace report
