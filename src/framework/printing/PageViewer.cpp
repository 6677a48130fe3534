/*
 * Shows one page of a laid-out document inside a scroll area and prints the document on request.
 * Changes of page, zoom, document or widget size lead to relayout(), which derives the scroll
 * ranges from scale() and drops the cached image when its size no longer matches; the next paint
 * renders it again. The page is held as an index from 0, with -1 for none, while callers and
 * signals use numbers from 1.
 */
#include "framework/printing/PageViewer.h"

#include "host/Services.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>

#include <cmath>
#include <utility>

namespace framework {

namespace {

constexpr double kMmPerInch = 25.4;
constexpr int kScrollStep = 20;

} // namespace

PageViewer::PageViewer(QWidget* parent) : QAbstractScrollArea(parent) {
    setObjectName(QStringLiteral("ppViewer1"));
    setFocusPolicy(Qt::NoFocus);
    // A desk darker than the sheet, so that a whole page stands out from
    // it whatever the desktop's colours.
    viewport()->setAutoFillBackground(true);
    QPalette desk = viewport()->palette();
    desk.setColor(viewport()->backgroundRole(), palette().color(QPalette::Dark));
    viewport()->setPalette(desk);
    verticalScrollBar()->setSingleStep(kScrollStep);
    horizontalScrollBar()->setSingleStep(kScrollStep);
}

void PageViewer::setDocument(report::Document document) {
    m_document = std::move(document);
    // Without this reset gotoPage(1) would return early when the previous document also stood on
    // its first page. For an empty document gotoPage() does nothing, so the layout and status are
    // brought up to date below.
    m_page = -1;
    gotoPage(1);
    if (m_document.pageCount() == 0) {
        relayout();
        setStatus(tr("Nenhuma página"));
    }
}

void PageViewer::gotoPage(int pageNo) {
    if (m_document.pageCount() == 0)
        return;
    // The bounds are valid only because an empty document has already returned. With 5 pages, 9
    // gives index 4 and 0 gives index 0.
    const int page = std::clamp(pageNo, 1, m_document.pageCount()) - 1;
    if (page == m_page)
        return;
    m_page = page;
    // Two pages usually have the same size, so the size test in relayout() would keep the old
    // page's picture.
    m_image = QImage();
    relayout();
    scrollToTop();
    Q_EMIT pageChanged(absolutePageNo());
    setStatus(pageStatus());
}

void PageViewer::setZoomSetting(ZoomSetting setting) {
    m_zoom = setting;
    relayout();
}

void PageViewer::setZoomPercentage(int percentage) {
    m_percentage = std::max(percentage, 1);
    setZoomSetting(ZoomSetting::Percentage);
}

// The dead space is taken off both sides first: a viewport 900 pixels wide with 30 on each side
// leaves 840, which is 4 pixels per millimetre on a 210 mm page. The lower bound of 1 keeps the
// scale positive in a tiny window.
double PageViewer::scale() const {
    const QSizeF page = m_document.pageSize.isEmpty() ? QSizeF(210, 297) : m_document.pageSize;
    const QSize room = viewport()->size() - QSize(2 * m_deadSpace, 2 * m_deadSpace);
    const double byWidth = std::max(room.width(), 1) / page.width();
    switch (m_zoom) {
    case ZoomSetting::PageWidth:
        return byWidth;
    case ZoomSetting::WholePage:
        return std::min(byWidth, std::max(room.height(), 1) / page.height());
    case ZoomSetting::Percentage:
        break;
    }
    // At 100 percent and 96 dots per inch this gives about 3.78 pixels per millimetre.
    return m_percentage / 100.0 * logicalDpiX() / kMmPerInch;
}

QSize PageViewer::pageSizeOnShow() const {
    if (m_page < 0)
        return {};
    const double s = scale();
    return {int(std::lround(m_document.pageSize.width() * s)),
            int(std::lround(m_document.pageSize.height() * s))};
}

void PageViewer::relayout() {
    const QSize page = pageSizeOnShow();
    const QSize room = viewport()->size();
    const QSize whole = page.isEmpty() ? QSize() : page + QSize(2 * m_deadSpace, 2 * m_deadSpace);
    // A page of 840 pixels plus 60 of dead space in a room of 700 scrolls from 0 to 200; a page
    // that fits gets an empty range.
    horizontalScrollBar()->setRange(0, std::max(0, whole.width() - room.width()));
    verticalScrollBar()->setRange(0, std::max(0, whole.height() - room.height()));
    horizontalScrollBar()->setPageStep(room.width());
    verticalScrollBar()->setPageStep(room.height());
    if (m_image.size() != page)
        m_image = QImage();
    viewport()->update();
}

void PageViewer::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    relayout();
}

void PageViewer::paintEvent(QPaintEvent*) {
    if (m_page < 0)
        return;
    // Rendering waits until painting, so several layout changes in a row cost one image. Pixels
    // per millimetre times 25.4 gives the resolution in dots per inch.
    if (m_image.isNull())
        m_image = report::pageImage(m_document, m_page, scale() * kMmPerInch);
    QPainter painter(viewport());
    const QSize room = viewport()->size();
    // A page narrower than the viewer sits in the middle.
    int x = m_deadSpace - horizontalScrollBar()->value();
    // A 600 pixel page in a 900 pixel room starts at 150.
    if (m_image.width() + 2 * m_deadSpace < room.width())
        x = (room.width() - m_image.width()) / 2;
    const QPoint at(x, m_deadSpace - verticalScrollBar()->value());
    const QRect sheet(at, m_image.size());
    painter.fillRect(sheet.translated(3, 3), palette().color(QPalette::Shadow));
    painter.drawImage(at, m_image);
    painter.setPen(palette().color(QPalette::Shadow));
    // A one-pixel pen paints one pixel beyond the rectangle's right and bottom, so only the left
    // and top need moving out.
    painter.drawRect(sheet.adjusted(-1, -1, 0, 0)); // the sheet's edge, just outside it
}

void PageViewer::scrollVertically(int steps) {
    QScrollBar* bar = verticalScrollBar();
    bar->setValue(bar->value() + steps * bar->singleStep());
}

void PageViewer::scrollHorizontally(int steps) {
    QScrollBar* bar = horizontalScrollBar();
    bar->setValue(bar->value() + steps * bar->singleStep());
}

void PageViewer::scrollToTop() {
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
}

void PageViewer::scrollToBottom() {
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

// True together with atBottom() when the whole page fits, as the range is then empty.
bool PageViewer::atTop() const {
    return verticalScrollBar()->value() == verticalScrollBar()->minimum();
}

bool PageViewer::atBottom() const {
    return verticalScrollBar()->value() == verticalScrollBar()->maximum();
}

bool PageViewer::print() {
    if (m_document.pageCount() == 0)
        return false;
    QPrinter printer(QPrinter::HighResolution);
    if (!host::services().printers().choose(printer, m_document.pageCount(), this))
        return false;
    setStatus(tr("Imprimindo..."));
    // The page status must come back even when printing throws; the exception still reaches the
    // caller.
    try {
        printChosenPages(m_document, printer);
    } catch (...) {
        setStatus(pageStatus());
        throw;
    }
    setStatus(pageStatus());
    return true;
}

QString PageViewer::pageStatus() const {
    return tr("Página %1 de %2").arg(absolutePageNo()).arg(m_document.pageCount());
}

void PageViewer::setStatus(const QString& status) {
    if (status == m_status)
        return;
    m_status = status;
    Q_EMIT statusChanged(m_status);
}

} // namespace framework
