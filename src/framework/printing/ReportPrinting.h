#pragma once

class QPrinter;
class QWidget;

namespace report {
class Report;
struct Document;
} // namespace report

namespace framework {

// Prints the pages of the range chosen on the printer, or all of them.
void printChosenPages(const report::Document& document, QPrinter& printer);

// Prints a report without a preview, on the printer the user picks through
// the services' printer chooser. False
// when the user cancelled or the report has no page.
bool printReport(const report::Report& report, QWidget* parent);

} // namespace framework
