#pragma once

#include "report/Report.h"

#include <QString>

namespace report {
class Band;
class Image;
class Label;
class Line;
class SystemField;
} // namespace report

namespace framework {

// Grid columns are measured in screen pixels; the listing lays them out at
// 96 pixels per inch.
double pixelsToMm(int pixels);

// The frame of the generic listing: the company logo and the title on top,
// the product's caption, print date and page number at the foot; A4
// portrait with 10 mm margins until turned to landscape.
class TF_Relatorio_Default5 {
public:
    TF_Relatorio_Default5();
    virtual ~TF_Relatorio_Default5();
    TF_Relatorio_Default5(const TF_Relatorio_Default5&) = delete;
    TF_Relatorio_Default5& operator=(const TF_Relatorio_Default5&) = delete;

    report::Report& report() { return m_report; }
    const report::Report& report() const { return m_report; }

    report::Band* QRBand2 = nullptr; // page header
    report::Image* QRImage1 = nullptr;
    report::Label* QRLabel1 = nullptr; // the title
    report::Line* QRShape2 = nullptr;
    report::Band* QRBand4 = nullptr; // page footer
    report::Line* ShapeRodape = nullptr;
    report::Label* QRLabel4 = nullptr; // the product's caption
    report::Label* QRLabel5 = nullptr;
    report::SystemField* QRSysData1 = nullptr;
    report::Label* QRLabel6 = nullptr;
    report::SystemField* QRSysData2 = nullptr;

    void setTitulo(const QString& title);

    // Loads the current company's logo the first time it is asked for while
    // the image is enabled; a missing or unreadable logo leaves it empty.
    void CarregaLogotipo();
    bool logotipoCarregado() const { return m_logotipoCarregado; }

    // Turns the page to landscape: the title and the rules take the wider
    // page, the date and page number move to its right-hand side.
    void Paisagem();

private:
    void widenRule(report::Band& band, report::Line*& rule, double y, double width);

    report::Report m_report;
    bool m_logotipoCarregado = false;
};

} // namespace framework
