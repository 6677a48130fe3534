/*
 * Builds the printable list of inconsistencies as a banded report held in memory. The helpers add
 * the page header, group header, detail, summary and footer, and the entry point at the end calls
 * them in that order, then attaches the rows as the data source. The bands reach the data through
 * the column names TIPO, ERRO and SOLUCAO, which have to read the same in the helpers and in the
 * source. Header and detail get the same column width, so titles and texts line up.
 */
#include "import/review/RB_Inconsistencias.h"

#include "report/GraphicElements.h"
#include "report/Memo.h"
#include "report/MemoryRowSource.h"
#include "report/Report.h"
#include "report/StandardFooter.h"
#include "report/TextElements.h"

#include <QCoreApplication>

namespace importreview {

namespace {

using report::Band;

// Gives these free functions a tr() of their own. Texts are looked up under the context
// importreview::RB_Inconsistencias, so renaming it would lose their existing translations.
struct Texto {
    Q_DECLARE_TR_FUNCTIONS(importreview::RB_Inconsistencias)
};
using report::reportFont;

// Millimetres.
constexpr double kMargin = 6.35;
constexpr double kLine = 4;
constexpr double kGap = 2; // between the error and its solution

// Returns the label, so that a caller can replace the left alignment set here, as the centred
// title does.
report::Label& addLabel(Band& band, const QRectF& rect, const QString& text, const QString& name,
                        const QFont& font) {
    auto& label = band.add<report::Label>(rect, text);
    label.setName(name);
    label.setFont(font);
    label.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

void addHeader(report::Report& report, double half) {
    const double width = report.contentWidth();
    Band& band = report.addBand(report::BandKind::PageHeader, 16);
    addLabel(band, QRectF(0, 0, width, 7), Texto::tr("Relatório de Inconsistências"),
             QStringLiteral("ppTitulo"), reportFont(12, true))
        .setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    addLabel(band, QRectF(0, 9, half, kLine), Texto::tr("Erro"), QStringLiteral("ppErro"),
             reportFont(8, true));
    addLabel(band, QRectF(half + kGap, 9, half, kLine), Texto::tr("Solução"),
             QStringLiteral("ppSolucao"), reportFont(8, true));
    band.add<report::Line>(QLineF(0, 14.5, width, 14.5)).setName(QStringLiteral("ppLinha"));
}

void addGroup(report::Report& report) {
    Band& band = report.addBand(report::BandKind::GroupHeader, 5);
    band.setGroupField(QStringLiteral("TIPO"));
    band.setColor(QColor(212, 212, 212));
    addLabel(band, QRectF(1, 0.5, 10, kLine), Texto::tr("Tipo:"), QStringLiteral("ppTipo"),
             reportFont(8, true));
    auto& tipo = band.add<report::DataText>(QRectF(12, 0.5, 100, kLine), QStringLiteral("TIPO"));
    tipo.setName(QStringLiteral("ppDBTipo"));
    tipo.setFont(reportFont(8, true));
    tipo.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void addDetail(report::Report& report, double half) {
    Band& band = report.addBand(report::BandKind::Detail, 3.5);
    // Both memos start 0.5 mm down and are 3 mm high, which fills the 3.5 mm of the band exactly.
    const auto memo = [&](double left, const char* field) {
        auto& text = band.add<report::Memo>(QRectF(left, 0.5, half, 3), QLatin1String(field));
        text.setName(QStringLiteral("ppDB") + QLatin1String(field));
        text.setFont(reportFont(6));
        text.setAlignment(Qt::AlignJustify | Qt::AlignTop);
    };
    memo(0, "ERRO");
    memo(half + kGap, "SOLUCAO");
}

void addSummary(report::Report& report, int count) {
    Band& band = report.addBand(report::BandKind::Summary, 7);
    band.add<report::Line>(QLineF(0, 1, report.contentWidth(), 1));
    addLabel(band, QRectF(0, 2, report.contentWidth(), kLine),
             Texto::tr("Número de inconsistências encontradas: %1").arg(count),
             QStringLiteral("ppContagem"), reportFont(8, true));
}

void addFooter(report::Report& report, const QString& usuario) {
    Band& band = report::addStandardFooter(report, Texto::tr("Pag.:"), 8);
    const QFont font = reportFont(8);
    addLabel(band, QRectF(38, 2, 13, 5), Texto::tr("Usuário:"), QStringLiteral("ppUsuario"), font)
        .setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    addLabel(band, QRectF(52, 2, 48, 5), usuario, QStringLiteral("ppUsuarioNome"), font);
}

} // namespace

std::unique_ptr<report::Report>
criaRelatorioInconsistencias(const QList<importcore::InconsistencyListRow>& rows,
                             const QString& usuario) {
    auto report = std::make_unique<report::Report>();
    report->setTitle(Texto::tr("Relatório de Inconsistências"));
    report->setMargins(QMarginsF(kMargin, kMargin, kMargin, kMargin));
    // Two columns and the gap fill the width: with 190 mm of content, half is 94, the solution
    // starts at 96 and ends at 190. The margins are set before this, since the width is read from
    // the report.
    const double half = (report->contentWidth() - kGap) / 2;
    addHeader(*report, half);
    addGroup(*report);
    addDetail(*report, half);
    addSummary(*report, int(rows.size()));
    addFooter(*report, usuario);

    auto source = std::make_unique<report::MemoryRowSource>(
        QStringList{QStringLiteral("TIPO"), QStringLiteral("ERRO"), QStringLiteral("SOLUCAO")});
    // The values of a row follow the order of the column names above.
    for (const importcore::InconsistencyListRow& row : rows)
        source->addRow({row.tipo, row.erro, row.solucao});
    // The report takes ownership of the source, so it can be printed after this function has
    // ended.
    report->adoptDataSource(std::move(source));
    return report;
}

} // namespace importreview
