/*
 * Adds a page footer band to a report and fills it with a rule near the top and one row of text
 * below it. The product's caption is anchored to the left edge and the other four texts to the
 * right edge, so the gap between them takes up any change in content width.
 */
#include "report/StandardFooter.h"

#include "report/GraphicElements.h"
#include "report/Report.h"
#include "report/TextElements.h"

#include <QCoreApplication>

namespace report {

QString productCaption() {
    return QStringLiteral("QUINTARA SOFTWARE");
}

Band& addStandardFooter(Report& report, const QString& pageCaption, int pointSize) {
    constexpr double height = 8;
    constexpr double textTop = 2;
    constexpr double textHeight = 5;
    Band& band = report.addBand(BandKind::PageFooter, height);
    const double width = report.contentWidth();
    const QFont font = reportFont(pointSize);

    band.add<Line>(QLineF(0, 0.5, width, 0.5)).setName(QStringLiteral("ShapeRodape"));
    auto text = [&](auto& element, const QString& name, Qt::Alignment alignment) {
        element.setName(name);
        element.setFont(font);
        element.setAlignment(alignment | Qt::AlignVCenter);
    };
    text(band.add<Label>(QRectF(0, textTop, 80, textHeight), productCaption()),
         QStringLiteral("LabelProduto"), Qt::AlignLeft);
    // At a width of 190 this label runs from 95 to 113, the date from 114 to 150, the page caption
    // from 152 to 166 and the number from 167 to 190. Below 175 the label would run into the
    // product's caption, which ends at 80.
    text(band.add<Label>(QRectF(width - 95, textTop, 18, textHeight),
                         QCoreApplication::translate("report::StandardFooter", "Emissão:")),
         QStringLiteral("LabelEmissao"), Qt::AlignRight);
    text(band.add<SystemField>(QRectF(width - 76, textTop, 36, textHeight),
                               SystemValue::PrintDateTime, QStringLiteral("DD/MM/YYYY HH:MM")),
         QStringLiteral("SysDataEmissao"), Qt::AlignLeft);
    text(band.add<Label>(QRectF(width - 38, textTop, 14, textHeight), pageCaption),
         QStringLiteral("LabelPagina"), Qt::AlignRight);
    text(
        band.add<SystemField>(QRectF(width - 23, textTop, 23, textHeight), SystemValue::PageNumber),
        QStringLiteral("SysDataPagina"), Qt::AlignRight);
    return band;
}

} // namespace report
