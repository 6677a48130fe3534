#pragma once

#include "report/Page.h"

#include <QColor>
#include <QDateTime>

#include <vector>

namespace report {

class RowSource;
class TextMeasure;

// What elements read while a band is filled for the current row.
struct BandContext {
    const RowSource* row = nullptr;
    QDateTime printed;
    const TextMeasure* measure = nullptr;
};

// One line of a stretching text; it may move on to the next page.
struct FlowLine {
    double top = 0; // from the top of the band
    double height = 0;
    std::vector<Command> commands; // relative to the band
};

// A band filled for one row, in coordinates relative to the band. Fixed
// commands print with the band's first piece; flow lines may be carried to
// the following pages when the band does not fit.
struct BandInstance {
    double height = 0;
    double stretch = 0; // how much stretching elements need beyond the design height
    double width = 0;
    QColor background;
    std::vector<Command> fixed;
    std::vector<std::vector<FlowLine>> flows;

    double fixedBottom() const;
    bool hasFlowLines() const;
    // Whether the first line of some stretching text fits in that height.
    bool firstLineFits(double available) const;

    // Splits off what fits in the given height: this keeps the rest, moved
    // up to start at zero. The returned piece is as high as it needs.
    BandInstance takeFitting(double available);
};

} // namespace report
