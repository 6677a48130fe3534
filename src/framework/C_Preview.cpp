/*
 * Shows a report in a modal dialog that previewReport creates for the one call and destroys on
 * return.
 */
#include "framework/C_Preview.h"

#include "host/Services.h"
#include "report/Report.h"

#include <memory>

namespace framework {

TF_Preview::TF_Preview(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_Preview"));
}

TF_Preview::~TF_Preview() = default;

void TF_Preview::Execute(report::Report& report) {
    // Only the address is kept, so the report has to outlive the dialog's use.
    m_report = &report;
    host::services().modal().exec(*this);
}

void previewReport(report::Report& report, QWidget* parent) {
    auto preview = std::make_unique<TF_Preview>(parent);
    preview->Execute(report);
}

} // namespace framework
