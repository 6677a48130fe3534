/*
 * Builds the frame that reports share: a page header with logo, title and rule, and a standard
 * footer whose elements are renamed and kept in members. Positions are in millimetres and depend
 * on the content width, so Paisagem moves or stretches what hangs on the right edge. Both the
 * constructor and Paisagem draw rules through widenRule, which replaces the line and updates the
 * member pointing to it.
 */
#include "framework/printing/C_Relatorio_Default5.h"

#include "host/U_Funcoes.h"
#include "report/GraphicElements.h"
#include "report/StandardFooter.h"
#include "report/TextElements.h"

#include <QCoreApplication>

namespace framework {

namespace {

constexpr double kHeaderHeight = 16;
constexpr double kLogoWidth = 40;
constexpr double kLogoHeight = 13;
// Lies between the bottom of the logo at 13 and the end of the header at 16.
constexpr double kRuleY = 14.5;

} // namespace

double pixelsToMm(int pixels) {
    // 96 pixels make one inch of 25.4 mm.
    return pixels * 25.4 / 96;
}

TF_Relatorio_Default5::TF_Relatorio_Default5() {
    m_report.setTitle(QCoreApplication::translate("framework::Relatorio_Default5", "Visualização"));
    m_report.setMargins(QMarginsF(10, 10, 10, 10));
    // Read after the margins are set, since the title and the rule are sized from it.
    const double width = m_report.contentWidth();

    QRBand2 = &m_report.addBand(report::BandKind::PageHeader, kHeaderHeight);
    QRImage1 = &QRBand2->add<report::Image>(QRectF(0, 0, kLogoWidth, kLogoHeight),
                                            report::ImageMode::Stretch);
    QRImage1->setName(QStringLiteral("QRImage1"));
    QRLabel1 = &QRBand2->add<report::Label>(
        QRectF(kLogoWidth, 0, width - kLogoWidth, kLogoHeight),
        QCoreApplication::translate("framework::Relatorio_Default5", "Título do Relatório"));
    QRLabel1->setName(QStringLiteral("QRLabel1"));
    QRLabel1->setFont(report::reportFont(12, true));
    QRLabel1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    widenRule(*QRBand2, QRShape2, kRuleY, width);

    QRBand4 = &report::addStandardFooter(
        m_report, QCoreApplication::translate("framework::Relatorio_Default5", "Página:"));
    // The element found is used without a null test, so the footer must contain each name passed
    // here. Renaming one in the standard footer means changing it here too.
    const auto rename = [this](const char* from, const char* to) {
        report::Element* element = QRBand4->find(QString::fromLatin1(from));
        element->setName(QString::fromLatin1(to));
        return element;
    };
    ShapeRodape = dynamic_cast<report::Line*>(QRBand4->find(QStringLiteral("ShapeRodape")));
    QRLabel4 = dynamic_cast<report::Label*>(rename("LabelProduto", "QRLabel4"));
    QRLabel5 = dynamic_cast<report::Label*>(rename("LabelEmissao", "QRLabel5"));
    QRSysData1 = dynamic_cast<report::SystemField*>(rename("SysDataEmissao", "QRSysData1"));
    QRLabel6 = dynamic_cast<report::Label*>(rename("LabelPagina", "QRLabel6"));
    QRSysData2 = dynamic_cast<report::SystemField*>(rename("SysDataPagina", "QRSysData2"));
}

TF_Relatorio_Default5::~TF_Relatorio_Default5() = default;

void TF_Relatorio_Default5::setTitulo(const QString& title) {
    QRLabel1->setCaption(title);
}

void TF_Relatorio_Default5::CarregaLogotipo() {
    // A hidden logo returns without setting the flag, so a later call can still load it once it is
    // visible.
    if (!QRImage1->isVisible() || m_logotipoCarregado)
        return;
    // Set before loading, so a logo that cannot be read is not tried again.
    m_logotipoCarregado = true;
    QRImage1->setPicture(host::LogotipoEmpresa()); // null when it cannot be read
}

void TF_Relatorio_Default5::Paisagem() {
    const double before = m_report.contentWidth();
    m_report.setOrientation(QPageLayout::Landscape);
    const double width = m_report.contentWidth();
    // If the content grows from 190 to 277 mm, the shift is 87. When the page is already landscape
    // it is 0 and the elements stay in place.
    const double shift = width - before;

    QRectF title = QRLabel1->rect();
    // The left edge stays and the box grows; the right-aligned text moves with the right edge.
    title.setRight(title.right() + shift);
    QRLabel1->setRect(title);
    // These keep their distance from the right edge. QRLabel4 is not in the list and keeps its
    // position.
    for (report::Element* element :
         std::initializer_list<report::Element*>{QRLabel5, QRSysData1, QRLabel6, QRSysData2})
        element->setRect(element->rect().translated(shift, 0));
    widenRule(*QRBand2, QRShape2, kRuleY, width);
    widenRule(*QRBand4, ShapeRodape, ShapeRodape->rect().top(), width);
}

// A line's ends are fixed when it is made, so a wider rule is a new line
// with the old one's name and visibility.
void TF_Relatorio_Default5::widenRule(report::Band& band, report::Line*& rule, double y,
                                      double width) {
    QString name = QStringLiteral("QRShape2");
    bool visible = true;
    if (rule) {
        // Name and visibility are read before the old line is removed from the band. With no old
        // line, the defaults give a visible rule named QRShape2.
        name = rule->name();
        visible = rule->isVisible();
        band.remove(rule);
    }
    // rule is a reference to the caller's pointer, so QRShape2 or ShapeRodape now points to the
    // new line; a copy of the old pointer held elsewhere would not follow.
    rule = &band.add<report::Line>(QLineF(0, y, width, y));
    rule->setName(name);
    rule->setVisible(visible);
}

} // namespace framework
