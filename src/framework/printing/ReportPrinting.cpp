/*
 * Sends a document to a printer, whole or in the chosen page range. printReport() lays the report
 * out before asking for a printer, because the chooser needs the page count and a document without
 * pages ends before any question.
 */
#include "framework/printing/ReportPrinting.h"

#include "host/Services.h"
#include "report/Output.h"

#include <QPrinter>

namespace framework {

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
    if (!host::services().printers().choose(printer, document.pageCount(), parent))
        return false;
    printChosenPages(document, printer);
    return true;
}

} // namespace framework
