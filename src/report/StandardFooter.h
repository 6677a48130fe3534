#pragma once

#include <QCoreApplication>
#include <QString>

namespace report {

class Band;
class Report;

// The product's caption printed at the foot of every report.
QString productCaption();

// The footer the module's reports share: a rule, the product's caption, the
// print date after "Emissão:" and the page number after pageCaption, in
// the given font size.
Band& addStandardFooter(
    Report& report,
    const QString& pageCaption = QCoreApplication::translate("report::StandardFooter", "Pag.:"),
    int pointSize = 9);

} // namespace report
