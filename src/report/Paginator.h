#pragma once

#include "report/BandInstance.h"
#include "report/Page.h"
#include "report/TextMeasure.h"

#include <QDateTime>

#include <optional>
#include <vector>

namespace report {

class Band;
class Report;

// Receives each page as soon as it is laid out, so that output devices
// need not keep the whole report.
class PageSink {
public:
    virtual ~PageSink() = default;
    virtual void addPage(Page&& page) = 0;
};

// Lays out a report into pages: headers and footers on every page, one
// detail per row, group headers on a change of their field, and bands that
// stretch without overlapping; a band that does not fit moves to the next
// page, and one taller than a page carries its lines over.
class Paginator {
public:
    Paginator(const Report& report, const QDateTime& printed);

    int run(PageSink& sink); // gives the page count

private:
    void startPage();
    void finishPage();
    // Places a band below the previous one; extra is room the next band
    // needs on the same page (a group header keeps with its first row).
    void place(const Band* band, double extra = 0);
    void place(BandInstance band, double extra);
    void put(BandInstance& band, double top);
    void printRows();
    BandInstance fill(const Band& band) const;
    bool pageIsFresh() const { return m_y <= m_freshY; }

    const Report& m_report;
    PageSink* m_sink = nullptr;
    TextMeasure m_measure;
    BandContext m_context;
    std::optional<Page> m_page;
    int m_pageCount = 0;
    double m_y = 0;
    double m_freshY = 0;
    double m_footerTop = 0;
    bool m_titleDone = false;
};

} // namespace report
