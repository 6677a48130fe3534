#pragma once

#include "report/Page.h"

#include <QDateTime>
#include <QSizeF>

#include <vector>

class QImage;
class QPagedPaintDevice;

namespace report {

class Report;

// A report laid out whole, for the preview: page N can be shown at once
// and the page count is known.
struct Document {
    QSizeF pageSize; // millimetres
    std::vector<Page> pages;
    int pageCount() const { return int(pages.size()); }
};

Document layoutDocument(const Report& report);
int countPages(const Report& report);

// Page `index` (from 0) as a white image at the given resolution.
QImage pageImage(const Document& document, int index, double dpi);

// Prints on a printer or PDF writer, laying out the report twice (once to
// count the pages) so that only one page is held at a time. Throws a
// ReportError when the device cannot be opened.
void print(const Report& report, QPagedPaintDevice& device);
// A laid-out document from page firstPage to lastPage (from 1; 0 for the
// last page), numbered as in the whole document.
void print(const Document& document, QPagedPaintDevice& device, int firstPage = 1,
           int lastPage = 0);

// Writes the report to a PDF file with its fonts embedded.
void exportPdf(const Report& report, const QString& fileName);

} // namespace report
