/*
 * Measures a filled band and splits it when the page has too little room. takeFitting moves the
 * fixed commands and the fitting flow lines into a new piece, and this instance keeps the
 * remaining lines, ready for another call. hasFlowLines tells whether text is left to carry over,
 * and firstLineFits whether a split would place any of it.
 */
#include "report/BandInstance.h"

#include <algorithm>

namespace report {
namespace {

// Tolerance for sums of fractional heights, so a line that exactly fills the space is not pushed
// out by rounding.
constexpr double kEpsilon = 1e-6;

double bottomOf(const Command& command) {
    return std::visit(
        [](const auto& c) {
            // A line command has end points instead of a rectangle, and either end may be the
            // lower one.
            if constexpr (std::is_same_v<std::decay_t<decltype(c)>, LineCommand>)
                return std::max(c.line.y1(), c.line.y2());
            else
                return c.rect.bottom();
        },
        command);
}

} // namespace

double BandInstance::fixedBottom() const {
    double bottom = 0;
    for (const Command& c : fixed)
        bottom = std::max(bottom, bottomOf(c));
    return bottom;
}

bool BandInstance::hasFlowLines() const {
    return std::any_of(flows.begin(), flows.end(), [](const auto& f) { return !f.empty(); });
}

bool BandInstance::firstLineFits(double available) const {
    return std::any_of(flows.begin(), flows.end(), [available](const auto& f) {
        return !f.empty() && f.front().top + f.front().height <= available + kEpsilon;
    });
}

BandInstance BandInstance::takeFitting(double available) {
    BandInstance piece;
    piece.width = width;
    piece.background = background;
    piece.fixed = std::move(fixed);
    // A moved-from vector has unspecified contents; clearing it ensures the fixed commands print
    // only with the first piece.
    fixed.clear();
    double pieceHeight = piece.fixedBottom();
    double restHeight = 0;
    for (auto& flow : flows) {
        // Stops at the first line that does not fit, which relies on each flow being ordered from
        // top to bottom. With 5 high lines at 0, 5 and 10 and 12 available, the first two go and
        // the third stays.
        auto split = std::find_if(flow.begin(), flow.end(), [available](const FlowLine& line) {
            return line.top + line.height > available + kEpsilon;
        });
        std::vector<FlowLine> fitting(std::make_move_iterator(flow.begin()),
                                      std::make_move_iterator(split));
        flow.erase(flow.begin(), split);
        if (!fitting.empty())
            pieceHeight = std::max(pieceHeight, fitting.back().top + fitting.back().height);
        if (!flow.empty()) {
            // Each flow moves up by its own first top, and its commands by the same amount since
            // they are relative to the band. The line left at 10 moves to 0, making the rest 5
            // high.
            const double shift = flow.front().top;
            for (FlowLine& line : flow) {
                line.top -= shift;
                for (Command& c : line.commands)
                    translate(c, 0, -shift);
            }
            restHeight = std::max(restHeight, flow.back().top + flow.back().height);
        }
        // Added even when empty, so the piece has as many flows as this band, in the same order.
        piece.flows.push_back(std::move(fitting));
    }
    height = restHeight;
    // Fixed commands may reach below the available height, so the piece is capped to it.
    piece.height = std::min(std::max(pieceHeight, 0.0), available);
    return piece;
}

} // namespace report
