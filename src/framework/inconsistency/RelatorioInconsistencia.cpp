/*
 * Lays out a printed list of inconsistency rows: a page header with title, company, period and
 * captions, then one detail band per row. A single column table drives both bands, so a caption
 * and its values share the same left edge and width. The constructor ties the report to the
 * caller's query through a row source and then adds header, detail and footer. The company and
 * period labels start empty and are reachable from outside, to be filled before printing.
 */
#include "framework/inconsistency/RelatorioInconsistencia.h"

#include "report/GraphicElements.h"
#include "report/Memo.h"
#include "report/StandardFooter.h"
#include "report/TextElements.h"

#include <QCoreApplication>

namespace framework {

namespace {

// One printed column. The left edges must leave room for the width before them: Data runs from 17
// to 37 and Chave starts at 39.
struct Column {
    const char* caption;
    const char* field;
    double left;
    double width; // 0: up to the right margin
    // Right-aligns the caption and the value; the memo column uses it for its caption only.
    bool right;
};

// The last one is the description, a memo that takes the rest of the line.
const Column Columns[] = {
    {QT_TRANSLATE_NOOP("framework::RelatorioInconsistencia", "Empresa"), "CODIGO_EMPRESA", 0, 14,
     true},
    {QT_TRANSLATE_NOOP("framework::RelatorioInconsistencia", "Data"), "DATA", 17, 20, false},
    {QT_TRANSLATE_NOOP("framework::RelatorioInconsistencia", "Chave"), "CHAVE", 39, 24, true},
    {QT_TRANSLATE_NOOP("framework::RelatorioInconsistencia", "Espécie"), "ESPECIE", 66, 18, false},
    {QT_TRANSLATE_NOOP("framework::RelatorioInconsistencia", "Documento"), "DOCUMENTO", 86, 26,
     false},
    {QT_TRANSLATE_NOOP("framework::RelatorioInconsistencia", "Descrição"), "DESCRICAO_ERRO", 115, 0,
     false}};

// Shared by the detail band and the caption row: captions start at 17 and end at 21.5, just above
// the line drawn at 22.5.
constexpr double kLineHeight = 4.5;

} // namespace

// The query is not opened here; whoever creates the report opens it before printing.
RelatorioInconsistencia::RelatorioInconsistencia(db::Query& inconsistencias)
    : m_rows(inconsistencias) {
    m_report.setTitle(QCoreApplication::translate("framework::RelatorioInconsistencia",
                                                  "Relação Inconsistências Contabilização"));
    // Set before the bands are added, because both bands take their widths from contentWidth()
    // while they are built.
    m_report.setMargins(QMarginsF(6.35, 6.35, 6.35, 19.05));
    m_report.setDataSource(&m_rows);
    addHeader();
    addDetail();
    report::addStandardFooter(m_report);
}

void RelatorioInconsistencia::addHeader() {
    const double width = m_report.contentWidth();
    report::Band& header = m_report.addBand(report::BandKind::PageHeader, 25);
    auto& title = header.add<report::Label>(
        QRectF(0, 0, width, 8),
        QCoreApplication::translate("framework::RelatorioInconsistencia",
                                    "Relação Inconsistências Contabilização"));
    title.setName(QStringLiteral("ppTitulo"));
    title.setFont(report::reportFont(12, true));
    title.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    header.add<report::Line>(QLineF(0, 9, width, 9));

    const QFont italic = report::reportFont(9, false, true);
    // Returns the label itself, so that the two labels with variable text can be kept as pointers
    // and filled later.
    const auto text = [&](const QRectF& rect, const QString& caption) -> report::Label& {
        auto& label = header.add<report::Label>(rect, caption);
        label.setFont(italic);
        label.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        return label;
    };
    text(QRectF(0, 10, 17, 5),
         QCoreApplication::translate("framework::RelatorioInconsistencia", "Empresa:"));
    pplbEmpresa = &text(QRectF(17, 10, 110, 5), QString());
    pplbEmpresa->setName(QStringLiteral("pplbEmpresa"));
    text(QRectF(130, 10, 17, 5),
         QCoreApplication::translate("framework::RelatorioInconsistencia", "Período:"));
    pplbPeriodo = &text(QRectF(147, 10, width - 147, 5), QString());
    pplbPeriodo->setName(QStringLiteral("pplbPeriodo"));
    header.add<report::Line>(QLineF(0, 16, width, 16));

    for (const Column& column : Columns) {
        // A width of 0 becomes the rest of the line: the description starts at 115 and gets width
        // - 115.
        const double columnWidth = column.width > 0 ? column.width : width - column.left;
        auto& caption = header.add<report::Label>(
            QRectF(column.left, 17, columnWidth, kLineHeight),
            QCoreApplication::translate("framework::RelatorioInconsistencia", column.caption));
        caption.setFont(report::reportFont(8));
        caption.setAlignment((column.right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    header.add<report::Line>(QLineF(0, 22.5, width, 22.5));
}

void RelatorioInconsistencia::addDetail() {
    const double width = m_report.contentWidth();
    report::Band& detail = m_report.addBand(report::BandKind::Detail, kLineHeight);
    for (const Column& column : Columns) {
        const QString field = QString::fromLatin1(column.field);
        const Qt::Alignment alignment = column.right ? Qt::AlignRight : Qt::AlignLeft;
        if (column.width > 0) {
            auto& text = detail.add<report::DataText>(
                QRectF(column.left, 0, column.width, kLineHeight), field);
            text.setFont(report::reportFont(8));
            // Aligned to the top, so that the short values stay level with the first line of a
            // description that wraps.
            text.setAlignment(alignment | Qt::AlignTop);
        } else {
            auto& memo = detail.add<report::Memo>(
                QRectF(column.left, 0, width - column.left, kLineHeight), field);
            memo.setFont(report::reportFont(8));
        }
    }
}

} // namespace framework
