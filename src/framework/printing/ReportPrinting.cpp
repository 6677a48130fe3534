#include "framework/printing/ReportPrinting.h"

#include "report/Output.h"

#include <QPrintDialog>
#include <QPrinter>

#include <utility>

namespace framework {

namespace {

PrinterChooser& printerChooser() {
    static PrinterChooser chooser;
    return chooser;
}

} // namespace

void setPrinterChooser(PrinterChooser chooser) {
    printerChooser() = std::move(chooser);
}

bool choosePrinter(QPrinter& printer, int pageCount, QWidget* parent) {
    if (const PrinterChooser& chooser = printerChooser())
        return chooser(printer, pageCount, parent);
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    dialog.setMinMax(1, pageCount);
    return dialog.exec() == QDialog::Accepted;
}

void printChosenPages(const report::Document& document, QPrinter& printer) {
    if (printer.printRange() == QPrinter::PageRange)
        report::print(document, printer, printer.fromPage(), printer.toPage());
    else
        report::print(document, printer);
}

bool printReport(const report::Report& report, QWidget* parent) {
    const report::Document document = report::layoutDocument(report);
    if (document.pageCount() == 0)
        return false;
    QPrinter printer(QPrinter::HighResolution);
    if (!choosePrinter(printer, document.pageCount(), parent))
        return false;
    printChosenPages(document, printer);
    return true;
}

} // namespace framework
