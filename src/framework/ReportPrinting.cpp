#include "framework/ReportPrinting.h"

#include "report/Output.h"

#include <QPrintDialog>
#include <QPrinter>

namespace framework {

namespace {

ReportPrinting& installed() {
    static ReportPrinting printing;
    return printing;
}

} // namespace

void setReportPrinting(ReportPrinting printing) {
    installed() = std::move(printing);
}

void printReport(const report::Report& report, QWidget* parent) {
    if (installed()) {
        installed()(report, parent);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() == QDialog::Accepted)
        report::print(report, printer);
}

} // namespace framework
