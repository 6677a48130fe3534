/*
 * Shifts a command in place; any alternative added to Command needs a line or rect member to
 * compile here.
 */
#include "report/Page.h"

namespace report {

void translate(Command& command, double dx, double dy) {
    std::visit(
        [dx, dy](auto& c) {
            if constexpr (std::is_same_v<std::decay_t<decltype(c)>, LineCommand>)
                c.line.translate(dx, dy);
            else
                c.rect.translate(dx, dy);
        },
        command);
}

} // namespace report
