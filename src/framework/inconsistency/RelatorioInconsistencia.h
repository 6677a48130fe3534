#pragma once

#include "report/QueryRowSource.h"
#include "report/Report.h"

namespace db {
class Query;
}

namespace report {
class Label;
}

namespace framework {

// "Relação Inconsistências Contabilização": the accounting inconsistencies
// of a query, one block per row with the whole error description.
class RelatorioInconsistencia {
public:
    explicit RelatorioInconsistencia(db::Query& inconsistencias);

    report::Report& report() { return m_report; }

    report::Label* pplbEmpresa = nullptr;
    report::Label* pplbPeriodo = nullptr;

private:
    void addHeader();
    void addDetail();

    report::Report m_report;
    report::QueryRowSource m_rows;
};

} // namespace framework
