#pragma once

class QWidget;

namespace report {
class Report;
}

namespace framework {

// Prints a report without a preview, on the printer the user picks in the
// preview's printer dialog (setPrinterChooser of PageViewer.h replaces it).
// False when the user cancelled or the report has no page.
bool printReport(const report::Report& report, QWidget* parent);

} // namespace framework
