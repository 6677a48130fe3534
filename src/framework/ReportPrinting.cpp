#include "framework/ReportPrinting.h"

#include "framework/PageViewer.h"
#include "report/Output.h"

namespace framework {

// The viewer holds the one way of asking for a printer and printing pages;
// it is never shown here.
bool printReport(const report::Report& report, QWidget* parent) {
    PageViewer viewer(parent);
    viewer.setDocument(report::layoutDocument(report));
    return viewer.print();
}

} // namespace framework
