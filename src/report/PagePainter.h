#pragma once

#include "report/Page.h"

class QPainter;

namespace report {

// Paints a laid-out page on any device (PDF writer, printer, image), texts
// keeping the widths they were laid out with at every resolution; the
// painter's origin must be the sheet's top-left corner.
void paintPage(QPainter& painter, const Page& page, int pageNumber, int pageCount);

// The text of a page-number slot: "3", "12" or "Página 3 de 12".
QString slotText(PageSlot slot, int pageNumber, int pageCount);

} // namespace report
