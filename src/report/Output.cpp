/*
 * Drives the paginator towards different sinks: one stores pages for a preview, one only counts
 * them and one paints them on a paged device. Printing a report runs the layout twice, because the
 * page count must be known before the first page is painted. Printing a stored document needs no
 * layout and feeds its pages straight to the device sink.
 */
#include "report/Output.h"

#include "report/PagePainter.h"
#include "report/Paginator.h"
#include "report/Report.h"
#include "report/ReportError.h"

#include <QCoreApplication>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <memory>

namespace report {
namespace {

constexpr double kMmPerInch = 25.4;
constexpr int kPdfResolution = 1200;

/* TRANSLATOR report::Output */
QString tr(const char* text) {
    return QCoreApplication::translate("report::Output", text);
}

// Called once per output and the result passed on, so every page of it shows the same moment.
QDateTime printMoment(const Report& report) {
    return report.printDateTime().isValid() ? report.printDateTime() : QDateTime::currentDateTime();
}

// Only the orientation is taken from the size; the sheet itself is A4. Margins are zero because
// the commands already include the report's own.
QPageLayout pageLayout(QSizeF pageSize) {
    const bool landscape = pageSize.width() > pageSize.height();
    QPageLayout layout(QPageSize(QPageSize::A4),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
    // A printer's origin is then the paper's corner, as a PDF's is.
    layout.setMode(QPageLayout::FullPageMode);
    return layout;
}

class DocumentSink : public PageSink {
public:
    explicit DocumentSink(Document& document) : m_document(document) {}
    void addPage(Page&& page) override { m_document.pages.push_back(std::move(page)); }

private:
    Document& m_document;
};

class CountingSink : public PageSink {
public:
    void addPage(Page&&) override {}
};

// Paints pages on a paged device as they come.
class DeviceSink : public PageSink {
public:
    // pagesBefore: pages of the document left out before the first one
    // painted, so that page numbers stay those of the whole document.
    DeviceSink(QPagedPaintDevice& device, QSizeF pageSize, int pageCount, const QString& failure,
               int pagesBefore = 0)
        : m_device(device), m_pageCount(pageCount), m_pageNumber(pagesBefore) {
        // The layout has to be set before the painter begins, since that opens the first page with
        // it.
        device.setPageLayout(pageLayout(pageSize));
        if (!m_painter.begin(&device))
            throw ReportError(failure);
    }
    // Ending the painter completes the output while the device, which the caller owns, still
    // exists.
    ~DeviceSink() override { m_painter.end(); }

    void addPage(Page&& page) override {
        // The painter's begin already opened page one, so a new page is asked for only from the
        // second on.
        if (m_painted++ > 0)
            m_device.newPage();
        ++m_pageNumber;
        paintPage(m_painter, page, m_pageNumber, m_pageCount);
    }

private:
    QPagedPaintDevice& m_device;
    QPainter m_painter;
    int m_pageCount;
    int m_pageNumber;
    int m_painted = 0;
};

// Lays out twice, both times printing the same moment: once to count the
// pages, then painting each page as it comes. Layout errors surface in the
// first pass, before the device is opened.
void printOn(const Report& report, QPagedPaintDevice& device, const QString& failure) {
    const QDateTime moment = printMoment(report);
    CountingSink counter;
    const int pageCount = Paginator(report, moment).run(counter);
    DeviceSink sink(device, report.pageSize(), pageCount, failure);
    // A new paginator walks the rows again from the first; the count printed is right only if both
    // passes see the same data.
    Paginator(report, moment).run(sink);
}

QString printerFailure() {
    return tr("Não foi possível iniciar a impressão do relatório.");
}

} // namespace

Document layoutDocument(const Report& report) {
    Document document;
    document.pageSize = report.pageSize();
    DocumentSink sink(document);
    Paginator(report, printMoment(report)).run(sink);
    return document;
}

int countPages(const Report& report) {
    CountingSink sink;
    return Paginator(report, printMoment(report)).run(sink);
}

QImage pageImage(const Document& document, int index, double dpi) {
    // An A4 portrait page at 96 dpi becomes 794 by 1123 pixels.
    const QSize size(qRound(document.pageSize.width() * dpi / kMmPerInch),
                     qRound(document.pageSize.height() * dpi / kMmPerInch));
    QImage image(size, QImage::Format_RGB32);
    const int dotsPerMeter = qRound(dpi / kMmPerInch * 1000);
    // The painter scales by the image's logical resolution, which comes from these values, so they
    // must be set before painting starts. At 96 dpi they are 3780.
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    // A new QImage has undefined pixels, so the paper is filled first.
    image.fill(Qt::white);
    QPainter painter(&image);
    // The index counts from 0 and the printed number from 1; at() throws for an index outside the
    // document.
    paintPage(painter, document.pages.at(size_t(index)), index + 1, document.pageCount());
    return image;
}

void print(const Report& report, QPagedPaintDevice& device) {
    printOn(report, device, printerFailure());
}

void print(const Document& document, QPagedPaintDevice& device, int firstPage, int lastPage) {
    const int first = std::max(firstPage, 1);
    const int last =
        lastPage <= 0 ? document.pageCount() : std::min(lastPage, document.pageCount());
    // For pages 3 to 5 of 12 the sink starts with 2 pages before, so the first one painted is
    // numbered 3 of 12.
    DeviceSink sink(device, document.pageSize, document.pageCount(), printerFailure(), first - 1);
    // The sink takes an rvalue, so it gets a copy and the document can be printed or shown again.
    for (int number = first; number <= last; ++number)
        sink.addPage(Page(document.pages[size_t(number - 1)]));
}

void exportPdf(const Report& report, const QString& fileName) {
    QPdfWriter writer(fileName);
    writer.setResolution(kPdfResolution);
    writer.setTitle(report.title());
    writer.setCreator(QStringLiteral("QUINTARA SOFTWARE"));
    printOn(report, writer, tr("Não foi possível gravar o arquivo \"%1\".").arg(fileName));
}

} // namespace report
