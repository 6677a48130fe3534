/*
 * Builds the printable list of a day's divergences from bands laid out in millimetres.
 * createDivergenceReport adds the page header, the detail line, the band for an empty log and the
 * accepted groups, then hands the log over as the row source. kColumns drives both the captions in
 * the header and the fields in the detail line, through columnBoxes and columnAlignment, so a
 * caption stays above its field. Heading values and groups are fixed text set while building; the
 * detail fields are bound by column name.
 */
#include "reconciliation/DivergenceReport.h"

#include "host/U_Funcoes.h"
#include "report/GraphicElements.h"
#include "report/Memo.h"
#include "report/QueryRowSource.h"
#include "report/Report.h"
#include "report/StandardFooter.h"
#include "report/TextElements.h"

#include <QCoreApplication>

#include <array>

namespace reconciliation {
namespace {

// Gives the free functions below a tr(). Its context must stay equal to the one in kColumns'
// QT_TRANSLATE_NOOP entries, or Texto::tr finds no translation for those captions.
struct Texto {
    Q_DECLARE_TR_FUNCTIONS(reconciliation::DivergenceReport)
};

using report::Band;
using report::reportFont;

// Millimetres. Arial of the original is not on the system: the engine's
// DejaVu Sans, a little wider, sets the column widths.
constexpr double kHeaderHeight = 51.5;
// Five heading rows of 5 mm from 18 end at 43, between the rules at 16.5 and 44. Column captions
// start at 45, and the rule under them, at 45 + 4.5 + 1 = 50.5, just fits the 51.5 header.
// Changing one of these figures means checking the others.
constexpr double kCaptionTop = 18;
constexpr double kCaptionRow = 5;
constexpr double kCaptionWidth = 38;
constexpr double kColumnTop = 45;
constexpr double kLineHeight = 4.5;
constexpr double kDescriptionIndent = 1.5; // keeps a description off the code before it

struct Column {
    const char* caption;
    const char* field;
    double width; // the last column takes what is left
    bool amount;
    bool description; // read from the left and wrapped; codes and numbers from the right
};

// The order here is the print order. The first seven widths add up to 169 mm, so the page's
// content must be wider than that for Valor Movimento, whose 0 is not read as a width, to have
// room.
constexpr std::array<Column, 8> kColumns{{
    {QT_TRANSLATE_NOOP("reconciliation::DivergenceReport", "Hist. Extrato"),
     "CODIGO_HISTORICO_EXTRATO", 21.5, false, false},
    {QT_TRANSLATE_NOOP("reconciliation::DivergenceReport", "Descrição"),
     "DESCRICAO_HISTORICO_EXTRATO", 24, false, true},
    {QT_TRANSLATE_NOOP("reconciliation::DivergenceReport", "Doc. Extrato"), "DOCUMENTO_EXTRATO", 22,
     false, false},
    {QT_TRANSLATE_NOOP("reconciliation::DivergenceReport", "Valor Extrato"), "VALOR_EXTRATO", 22.5,
     true, false},
    {QT_TRANSLATE_NOOP("reconciliation::DivergenceReport", "Hist. Movimento"),
     "CODIGO_HISTORICO_MOVIMENTO", 28, false, false},
    {QT_TRANSLATE_NOOP("reconciliation::DivergenceReport", "Descrição"),
     "DESCRICAO_HISTORICO_MOVIMENTO", 24, false, true},
    {QT_TRANSLATE_NOOP("reconciliation::DivergenceReport", "Doc. Movimento"), "DOCUMENTO_MOVIMENTO",
     27, false, false},
    {QT_TRANSLATE_NOOP("reconciliation::DivergenceReport", "Valor Movimento"), "VALOR_MOVIMENTO", 0,
     true, false},
}};

// The text boxes of each column across the page's content width.
std::array<QRectF, kColumns.size()> columnBoxes(double contentWidth, double top) {
    // Both callers pass the same content width, which is what lines the fields up with their
    // captions; only top differs.
    std::array<QRectF, kColumns.size()> boxes;
    double x = 0;
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
        const Column& c = kColumns[i];
        // x is the left edge of the column here, so for the last one contentWidth - x reaches the
        // right margin.
        const double width = i + 1 == kColumns.size() ? contentWidth - x : c.width;
        const double indent = c.description ? kDescriptionIndent : 0;
        // The indent moves the left edge and narrows the box by as much, so the right edge stays
        // put: the second column starts at 21.5 and is 24 wide, giving a box from 23 to 45.5.
        boxes[i] = QRectF(x + indent, top, width - indent, kLineHeight);
        x += width;
    }
    return boxes;
}

Qt::Alignment columnAlignment(const Column& column) {
    return column.description ? Qt::AlignLeft : Qt::AlignRight;
}

void addRule(Band& band, double width, double y, const QString& name) {
    band.add<report::Line>(QLineF(0, y, width, y)).setName(name);
}

void addHeadingRow(Band& band, double width, int row, const QString& caption, const QString& name,
                   const QString& value) {
    const double top = kCaptionTop + row * kCaptionRow;
    auto& label = band.add<report::Label>(QRectF(0, top, kCaptionWidth, kCaptionRow), caption);
    label.setName(QStringLiteral("Label") + name);
    label.setFont(reportFont(10, true));
    label.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto& text = band.add<report::Label>(
        QRectF(kCaptionWidth + 1, top, width - kCaptionWidth - 1, kCaptionRow), value);
    text.setName(name);
    text.setFont(reportFont(10));
    text.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void addHeader(report::Report& report, const DivergenceHeading& heading) {
    const double width = report.contentWidth();
    Band& band = report.addBand(report::BandKind::PageHeader, kHeaderHeight);

    auto& logo = band.add<report::Image>(QRectF(0, 0, 45, 15), report::ImageMode::Stretch);
    logo.setName(QStringLiteral("Logotipo"));
    logo.setPicture(host::LogotipoEmpresa());

    // Right-aligned in the last 110 mm; it clears the 45 mm logo as long as the content is at
    // least 155 mm wide.
    auto& title =
        band.add<report::Label>(QRectF(width - 110, 0, 110, 8), Texto::tr("Divergências"));
    title.setName(QStringLiteral("Titulo"));
    title.setFont(reportFont(14, true));
    title.setAlignment(Qt::AlignRight | Qt::AlignTop);

    addRule(band, width, 16.5, QStringLiteral("LinhaTitulo"));
    addHeadingRow(band, width, 0, Texto::tr("Data"), QStringLiteral("Data"), heading.data);
    addHeadingRow(band, width, 1, Texto::tr("Empresa"), QStringLiteral("Empresa"), heading.empresa);
    addHeadingRow(band, width, 2, Texto::tr("Banco"), QStringLiteral("Banco"), heading.banco);
    addHeadingRow(band, width, 3, Texto::tr("Agência"), QStringLiteral("Agencia"), heading.agencia);
    addHeadingRow(band, width, 4, Texto::tr("Conta Corrente"), QStringLiteral("ContaCorrente"),
                  heading.contaCorrente);
    addRule(band, width, kColumnTop - 1, QStringLiteral("LinhaCabecalho"));

    const auto boxes = columnBoxes(width, kColumnTop);
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
        auto& caption = band.add<report::Label>(boxes[i], Texto::tr(kColumns[i].caption));
        // Named after the field, since two columns share the caption Descrição.
        caption.setName(QStringLiteral("Titulo_") + QLatin1String(kColumns[i].field));
        caption.setFont(reportFont(8, true));
        caption.setAlignment(columnAlignment(kColumns[i]) | Qt::AlignVCenter);
    }
    addRule(band, width, kColumnTop + kLineHeight + 1, QStringLiteral("LinhaColunas"));
}

// A long history description wraps within its column and the line grows,
// rather than being cut.
report::TextElement& addField(Band& band, const Column& column, const QRectF& box) {
    const QString field = QLatin1String(column.field);
    if (column.description)
        return band.add<report::Memo>(box, field);
    // Amounts get two decimals and a leading minus when negative; codes and document numbers get
    // an empty format.
    return band.add<report::DataText>(box, field,
                                      column.amount ? QStringLiteral("#,0.00;-#,0.00") : QString());
}

void addDetail(report::Report& report) {
    Band& band = report.addBand(report::BandKind::Detail, kLineHeight);
    const auto boxes = columnBoxes(report.contentWidth(), 0);
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
        report::TextElement& text = addField(band, kColumns[i], boxes[i]);
        text.setName(QLatin1String(kColumns[i].field));
        text.setFont(reportFont(8));
        // Top alignment keeps codes and amounts level with the first line of a description that
        // wraps.
        text.setAlignment(columnAlignment(kColumns[i]) | Qt::AlignTop);
    }
}

// A run that matched everything leaves the log empty; the report says so
// rather than showing bare column captions.
void addNoDivergence(report::Report& report) {
    Band& band = report.addBand(report::BandKind::NoData, 2 * kLineHeight);
    auto& text =
        band.add<report::Label>(QRectF(0, kLineHeight / 2, report.contentWidth(), kLineHeight),
                                Texto::tr("Nenhuma divergência encontrada."));
    text.setName(QStringLiteral("NenhumaDivergencia"));
    text.setFont(reportFont(8));
    text.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

// The groups the clerk accepted for the day, under their own caption.
void addGroups(report::Report& report, const QStringList& agrupamentos) {
    // Without groups there is no Summary band, so the caption is not printed over nothing.
    if (agrupamentos.isEmpty())
        return;
    // Half a line of space, the caption, then one line per group: with two groups the band is 3.5
    // * 4.5 = 15.75 mm, and the second line, from 11.25, ends exactly there. The 1.5 must agree
    // with the offset used in the loop.
    Band& band =
        report.addBand(report::BandKind::Summary, (agrupamentos.size() + 1.5) * kLineHeight);
    const double width = report.contentWidth();
    auto& caption = band.add<report::Label>(QRectF(0, kLineHeight / 2, width, kLineHeight),
                                            Texto::tr("Agrupamentos aceitos"));
    caption.setName(QStringLiteral("TituloAgrupamentos"));
    caption.setFont(reportFont(8, true));
    caption.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (int i = 0; i < agrupamentos.size(); ++i) {
        auto& line = band.add<report::Label>(QRectF(0, (i + 1.5) * kLineHeight, width, kLineHeight),
                                             agrupamentos[i]);
        line.setName(QStringLiteral("Agrupamento%1").arg(i + 1));
        line.setFont(reportFont(8));
        line.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
}

} // namespace

QString DivergenceHeading::codeAndName(const QString& code, const QString& name) {
    return code + QStringLiteral(" - ") + name;
}

std::unique_ptr<report::Report> createDivergenceReport(db::Query& log,
                                                       const DivergenceHeading& heading,
                                                       const QStringList& agrupamentos) {
    auto report = std::make_unique<report::Report>();
    report->setTitle(Texto::tr("Divergências"));
    // Left, top, right, bottom. Set before the bands are added, because these read contentWidth()
    // while placing their elements.
    report->setMargins(QMarginsF(6.35, 6.35, 6.35, 19.05));
    addHeader(*report, heading);
    addDetail(*report);
    addNoDivergence(*report);
    addGroups(*report, agrupamentos);
    report::addStandardFooter(*report);
    report->adoptDataSource(std::make_unique<report::QueryRowSource>(log));
    return report;
}

} // namespace reconciliation
