#pragma once

#include <functional>

class QWidget;

namespace report {
class Report;
}

namespace framework {

// Prints a report straight to a printer the user picks in the printer
// dialog, without a preview. Tests install their own printing.
using ReportPrinting = std::function<void(const report::Report& report, QWidget* parent)>;
// An empty function puts the printer dialog back.
void setReportPrinting(ReportPrinting printing);
void printReport(const report::Report& report, QWidget* parent);

} // namespace framework
