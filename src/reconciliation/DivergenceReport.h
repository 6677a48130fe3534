#pragma once

#include <QString>
#include <QStringList>

#include <memory>

namespace db {
class Query;
}

namespace report {
class Report;
}

namespace reconciliation {

// The heading of the divergence report, as the window shows it when the
// report is asked for.
struct DivergenceHeading {
    QString data, empresa, banco, agencia, contaCorrente;

    // "237 - BANCO X": a code label followed by its description label.
    static QString codeAndName(const QString& code, const QString& name);
};

// ppReport1: one line per row of the open log query (Q_LogConciliacao), in
// its order, under the heading and the logo of the session's current
// company; an empty log prints "Nenhuma divergência encontrada.", and the
// day's accepted groups follow, one line each. The query must outlive the
// report.
std::unique_ptr<report::Report> createDivergenceReport(db::Query& log,
                                                       const DivergenceHeading& heading,
                                                       const QStringList& agrupamentos = {});

} // namespace reconciliation
