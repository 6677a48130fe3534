#pragma once

#include <functional>

class QPrinter;
class QWidget;

namespace report {
class Report;
struct Document;
} // namespace report

namespace framework {

// Asks the user for a printer and the pages to print; false when
// cancelled. Replaced by tests, so that no printer dialog ever waits.
using PrinterChooser = std::function<bool(QPrinter& printer, int pageCount, QWidget* parent)>;
// An empty chooser puts the printer dialog back.
void setPrinterChooser(PrinterChooser chooser);

// Asks for the printer through the chooser, or the printer dialog with its
// page range; false when the user cancelled.
bool choosePrinter(QPrinter& printer, int pageCount, QWidget* parent);
// Prints the pages of the range chosen on the printer, or all of them.
void printChosenPages(const report::Document& document, QPrinter& printer);

// Prints a report without a preview, on the printer the user picks. False
// when the user cancelled or the report has no page.
bool printReport(const report::Report& report, QWidget* parent);

} // namespace framework
