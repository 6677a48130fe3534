/*
 * Fills the report's bands row by row and stacks them down the page, handing each finished page to
 * the sink. run() opens the first page, prints the rows and the summary, then closes the last
 * page; place() closes and opens pages in between as room runs out. The cursor m_y moves from the
 * top margin to m_footerTop, and m_freshY marks where it stood after the page's own headers, which
 * tells a page still without content.
 */
#include "report/Paginator.h"

#include "report/Report.h"
#include "report/ReportError.h"
#include "report/RowSource.h"

#include <QCoreApplication>

namespace report {
namespace {

// Millimetre sums pick up rounding errors; without this slack a band that exactly fills the page
// could be pushed to the next.
constexpr double kEpsilon = 1e-6;

/* TRANSLATOR report::Paginator */
QString tr(const char* text) {
    return QCoreApplication::translate("report::Paginator", text);
}

} // namespace

Paginator::Paginator(const Report& report, const QDateTime& printed) : m_report(report) {
    m_context.row = report.dataSource();
    m_context.printed = printed;
    // Points into this very object, so a copied paginator would still measure through the first
    // one.
    m_context.measure = &m_measure;
}

int Paginator::run(PageSink& sink) {
    m_sink = &sink;
    m_pageCount = 0;
    m_titleDone = false;
    const Band* footer = m_report.band(BandKind::PageFooter);
    const double footerHeight = footer && footer->isVisible() ? footer->height() : 0;
    // On a 297 mm sheet with a 10 mm bottom margin and a 15 mm footer, content ends at 272 mm. A
    // hidden footer reserves nothing.
    m_footerTop = m_report.pageSize().height() - m_report.margins().bottom() - footerHeight;
    RowSource* source = m_report.dataSource();
    if (source)
        source->first();
    try {
        startPage();
        printRows();
        place(m_report.band(BandKind::Summary));
        finishPage();
    } catch (...) {
        // The source is finished on failure too, so that it can restore its own position before
        // the error travels on.
        if (source)
            source->finish();
        m_sink = nullptr;
        throw;
    }
    if (source)
        source->finish();
    m_sink = nullptr;
    return m_pageCount;
}

void Paginator::printRows() {
    const Band* detail = m_report.band(BandKind::Detail);
    RowSource* source = m_report.dataSource();
    const std::vector<const Band*> groups = m_report.groupHeaders();
    // A group header keeps with the inner headers and the row that follow it.
    std::vector<double> following(groups.size() + 1);
    // Headers of 8 and 6 mm over a 5 mm detail give 19, 11 and 5; the outer header is then placed
    // with 11 mm extra and the inner one with 5.
    following.back() = detail && detail->isVisible() ? detail->height() : 0;
    for (size_t i = groups.size(); i-- > 0;)
        following[i] = following[i + 1] + groups[i]->height();
    if (!source) { // one row without data
        for (size_t i = 0; i < groups.size(); ++i)
            place(groups[i], following[i + 1]);
        place(detail);
        return;
    }
    if (source->eof()) {
        place(m_report.band(BandKind::NoData));
        return;
    }
    std::vector<QVariant> current(groups.size());
    for (bool firstRow = true; !source->eof(); source->next(), firstRow = false) {
        // A change in an outer group breaks all inner ones: going from (A, 1) to (B, 1) prints
        // both headers again although the second value is the same.
        bool broken = firstRow;
        for (size_t i = 0; i < groups.size(); ++i) {
            const QVariant value = source->value(groups[i]->groupField());
            broken = broken || value != current[i];
            current[i] = value;
            if (broken)
                place(groups[i], following[i + 1]);
        }
        place(detail);
    }
}

void Paginator::startPage() {
    m_page.emplace();
    ++m_pageCount;
    m_y = m_report.margins().top();
    m_freshY = m_y;
    // The page's own bands must fit whole; nothing else could follow them.
    const auto placeFixed = [this](const Band* band) {
        if (!band || !band->isVisible())
            return;
        BandInstance filled = fill(*band);
        if (m_y + filled.height > m_footerTop + kEpsilon)
            throw ReportError(tr("As faixas de cabeçalho e rodapé não cabem na página."));
        put(filled, m_y);
        m_y += filled.height;
    };
    placeFixed(m_report.band(BandKind::PageHeader));
    if (!m_titleDone) {
        m_titleDone = true;
        placeFixed(m_report.band(BandKind::Title));
    }
    placeFixed(m_report.band(BandKind::ColumnHeader));
    m_freshY = m_y;
}

void Paginator::finishPage() {
    // The footer goes to its fixed place however full the page is.
    const Band* footer = m_report.band(BandKind::PageFooter);
    if (footer && footer->isVisible()) {
        BandInstance filled = fill(*footer);
        put(filled, m_footerTop);
    }
    m_sink->addPage(std::move(*m_page));
    m_page.reset();
}

void Paginator::place(const Band* band, double extra) {
    if (band && band->isVisible())
        place(fill(*band), extra);
}

// Tries the band whole, room for the next included, then on a fresh page, and splits it only when
// even that is too short. With 20 mm left and 250 on a fresh page, a 30 mm band moves over, while
// one of 300 mm starts here if its fixed part and first line fit.
void Paginator::place(BandInstance band, double extra) {
    for (;;) {
        const double available = m_footerTop - m_y;
        // The extra is only tested for, never added to the cursor.
        if (band.height + extra <= available + kEpsilon) {
            put(band, m_y);
            m_y += band.height;
            return;
        }
        const bool fitsFreshPage = band.height + extra <= m_footerTop - m_freshY + kEpsilon;
        const bool canStartHere =
            band.fixedBottom() <= available + kEpsilon && band.firstLineFits(available);
        if (!pageIsFresh()) {
            if (fitsFreshPage || !canStartHere) {
                finishPage();
                startPage();
                // The new page is fresh, so this branch cannot be taken twice in a row.
                continue;
            }
        } else if (fitsFreshPage) { // only the room for the next band is missing
            put(band, m_y);
            m_y += band.height;
            return;
        } else if (!canStartHere) {
            throw ReportError(tr("Uma faixa do relatório não cabe na página."));
        }
        // The piece takes what fits and the band keeps the rest for the following pages.
        BandInstance piece = band.takeFitting(available);
        put(piece, m_y);
        if (!band.hasFlowLines()) {
            m_y += piece.height;
            return;
        }
        finishPage();
        startPage();
    }
}

// Shifts commands from band to sheet coordinates and moves them out, so an instance can be put
// only once; its height stays usable. The background goes first to lie beneath the rest.
void Paginator::put(BandInstance& band, double top) {
    const double left = m_report.margins().left();
    if (band.background.isValid())
        m_page->commands.push_back(
            RectCommand{QRectF(left, top, band.width, band.height), band.background, {}, 0});
    const auto add = [&](Command& c) {
        translate(c, left, top);
        m_page->commands.push_back(std::move(c));
    };
    for (Command& c : band.fixed)
        add(c);
    for (auto& flow : band.flows) {
        for (FlowLine& line : flow) {
            for (Command& c : line.commands)
                add(c);
        }
    }
}

BandInstance Paginator::fill(const Band& band) const {
    return band.fill(m_context, m_report.contentWidth());
}

} // namespace report
