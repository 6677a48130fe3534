// Rendering a long listing to PDF: pages per second and peak memory. The
// rows are generated on the fly, so that memory measures the engine only.

#include "report/GraphicElements.h"
#include "report/Output.h"
#include "report/Report.h"
#include "report/RowSource.h"
#include "report/TextElements.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <ctime>
#include <fstream>
#include <string>

namespace {

// Ties rows to pages: a run over 100 pages generates 5000 rows, and the detail band's height is
// worked out from the same figure.
constexpr int kRowsPerPage = 50;

// A cursor that stores no rows, only the count and the current position. Each value is computed
// from m_row, so going back to first() and reading again gives the same listing at no cost in
// memory.
class GeneratedRows : public report::RowSource {
public:
    explicit GeneratedRows(int count) : m_count(count) {}
    void first() override { m_row = 0; }
    void next() override { ++m_row; }
    bool eof() const override { return m_row >= m_count; }
    QVariant value(const QString& field) const override {
        // Dates repeat after 365 rows: row 0 and row 365 both give 1 January 2026.
        if (field == QLatin1String("DATA"))
            return QDate(2026, 1, 1).addDays(m_row % 365);
        if (field == QLatin1String("HISTORICO"))
            return QStringLiteral("Pagamento de fornecedor %1").arg(m_row % 97);
        if (field == QLatin1String("DOCUMENTO"))
            return QString::number(100000 + m_row);
        // One row in seven is negative, so both halves of the column's number mask get used: row 1
        // gives 13.37, row 7 gives -93.59.
        if (field == QLatin1String("VALOR"))
            return (m_row % 7 == 0 ? -1 : 1) * (m_row * 13.37);
        // Any other field, which in this listing is CODIGO, gets the row number counted from one.
        return m_row + 1;
    }

private:
    int m_count;
    int m_row = 0;
};

// Kilobytes of a "VmXXX:" line of /proc/self/status.
double statusKb(const char* key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The key must include its colon. std::stod skips the blanks before the number and stops
        // at the unit after it.
        if (line.rfind(key, 0) == 0)
            return std::stod(line.substr(std::string(key).size()));
    }
    // No line matched, or the file could not be opened, as on a system without /proc.
    return 0;
}

void resetPeak() {
    // On Linux, writing 5 here sets VmHWM back to the current resident size. Without it, a run
    // would report the peak of a larger run before it in the same process.
    std::ofstream("/proc/self/clear_refs") << "5";
}

// A landscape listing like the statement listing: header, captions,
// detail lines 4.5 mm high, footer with date and page count.
void buildListing(report::Report& r) {
    using namespace report;
    r.setOrientation(QPageLayout::Landscape);
    r.setMargins(QMarginsF(6.35, 6.35, 6.35, 6.35));
    const double width = r.contentWidth();
    Band& header = r.addBand(BandKind::PageHeader, 12);
    auto& title = header.add<Label>(QRectF(0, 1.3, width, 7), QStringLiteral("Listagem"));
    title.setFont(reportFont(14, true));
    title.setAlignment(Qt::AlignRight);
    header.add<Line>(QLineF(0, 10, width, 10));
    Band& columns = r.addBand(BandKind::ColumnHeader, 5.6);
    columns.setColor(QColor(192, 192, 192));
    // captions, fields and at run in parallel: index i takes one column from each, and index 4 is
    // the amount, which alone gets a mask and right alignment.
    const QStringList captions{"Código", "Data", "Histórico", "Documento", "Valor"};
    const QStringList fields{"CODIGO", "DATA", "HISTORICO", "DOCUMENTO", "VALOR"};
    const double at[] = {3.4, 22.2, 46, 130, 170};
    // What is left of a 210 mm page height after both margins (2 * 6.35) and the other three
    // bands: 174.9 mm, or 3.498 mm for each of 50 rows.
    Band& detail = r.addBand(BandKind::Detail, (210 - 12.7 - 12 - 5.6 - 4.8) / kRowsPerPage);
    for (qsizetype i = 0; i < fields.size(); ++i) {
        columns.add<Label>(QRectF(at[i], 0.5, 40, 4.5), captions[i]).setFont(reportFont(9, true));
        auto& text = detail.add<DataText>(QRectF(at[i], 0.2, i == 4 ? 30 : 40, 3.5), fields[i],
                                          i == 4 ? QStringLiteral("#,0.00;-#,0.00") : QString());
        text.setFont(reportFont(8));
        if (i == 4)
            text.setAlignment(Qt::AlignRight);
    }
    Band& footer = r.addBand(BandKind::PageFooter, 4.8);
    footer.add<Line>(QLineF(0, 0.3, width, 0.3));
    footer.add<Label>(QRectF(0.8, 0.8, 60, 4), QStringLiteral("QUINTARA SOFTWARE"));
    footer.add<SystemField>(QRectF(213, 0.8, 40, 4), SystemValue::PrintDateTime,
                            QStringLiteral("DD/MM/YYYY HH:MM"));
    footer.add<SystemField>(QRectF(width - 30, 0.8, 30, 4), SystemValue::PageOfPages)
        .setAlignment(Qt::AlignRight);
}

void ListingToPdf(benchmark::State& state) {
    const int pages = int(state.range(0));
    GeneratedRows rows(pages * kRowsPerPage);
    report::Report r;
    buildListing(r);
    r.setDataSource(&rows);
    const QString file = QDir::temp().filePath(QStringLiteral("orvex-bench-listing.pdf"));
    // The reset comes before the baseline is read and after the report is built, so the growth
    // figure leaves out the cost of building it.
    resetPeak();
    const double before = statusKb("VmRSS:");
    int printed = 0;
    const std::clock_t cpuStart = std::clock();
    for (auto _ : state) {
        report::exportPdf(r, file);
        printed += pages;
    }
    // Taken before countPages() below, so that its work is not charged to the export.
    const double cpuSeconds = double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    state.counters["pages"] = report::countPages(r);
    // With UseRealTime the library divides by wall-clock time.
    state.counters["pages_per_s"] = benchmark::Counter(printed, benchmark::Counter::kIsRate);
    // The machine is shared; the processor's rate is the steadier figure.
    state.counters["pages_per_cpu_s"] = printed / cpuSeconds;
    state.counters["peak_MB"] = statusKb("VmHWM:") / 1024;
    state.counters["peak_growth_MB"] = (statusKb("VmHWM:") - before) / 1024;
    QFile::remove(file);
}
// One iteration per size, so each figure comes from a single export of 5000 or 50000 rows.
BENCHMARK(ListingToPdf)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime();

// The preview keeps every page laid out; for comparison.
void ListingForPreview(benchmark::State& state) {
    const int pages = int(state.range(0));
    GeneratedRows rows(pages * kRowsPerPage);
    report::Report r;
    buildListing(r);
    r.setDataSource(&rows);
    resetPeak();
    const double before = statusKb("VmRSS:");
    // The layout is freed at the end of each pass, but VmHWM still remembers the peak it caused.
    for (auto _ : state)
        benchmark::DoNotOptimize(report::layoutDocument(r));
    state.counters["peak_growth_MB"] = (statusKb("VmHWM:") - before) / 1024;
}
BENCHMARK(ListingForPreview)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    // Lets the benchmark run without a display, while a platform chosen by the caller is kept. It
    // must be set before QGuiApplication is constructed, which loads the platform plugin.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
