#pragma once

#include "framework/printing/ReportPrinting.h"
#include "report/Output.h"

#include <QAbstractScrollArea>
#include <QImage>

namespace framework {

// How the page is scaled to the viewer.
enum class ZoomSetting { PageWidth, WholePage, Percentage };

// The page viewer of the preview: one page of a laid-out report at a time,
// on a coloured desk with a margin ("dead space") around the sheet. Only the
// page on show is kept as an image, whatever the report's length.
class PageViewer : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit PageViewer(QWidget* parent = nullptr);

    void setDocument(report::Document document);
    const report::Document& document() const { return m_document; }
    int pageCount() const { return m_document.pageCount(); }
    int absolutePageNo() const { return m_page + 1; } // 0 while empty

    // Page numbers from 1; out-of-range numbers go to the nearest page.
    void gotoPage(int pageNo);
    void firstPage() { gotoPage(1); }
    void priorPage() { gotoPage(absolutePageNo() - 1); }
    void nextPage() { gotoPage(absolutePageNo() + 1); }
    void lastPage() { gotoPage(pageCount()); }

    ZoomSetting zoomSetting() const { return m_zoom; }
    int zoomPercentage() const { return m_percentage; }
    void setZoomSetting(ZoomSetting setting);
    void setZoomPercentage(int percentage); // also sets the Percentage setting
    double scale() const;                   // pixels per millimetre on show

    int deadSpace() const { return m_deadSpace; }
    QString status() const { return m_status; }

    // Scrolling in steps of the scroll bars' single step.
    void scrollVertically(int steps);
    void scrollHorizontally(int steps);
    void scrollToTop();
    void scrollToBottom();
    bool atTop() const;
    bool atBottom() const;

    // Asks for the printer (and the pages), then prints; false when the
    // user cancelled.
    bool print();

Q_SIGNALS:
    void pageChanged(int absolutePageNo);
    void statusChanged(const QString& status);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QSize pageSizeOnShow() const;
    void relayout(); // scroll ranges and the cached page image
    QString pageStatus() const;
    void setStatus(const QString& status);

    report::Document m_document;
    int m_page = -1;
    ZoomSetting m_zoom = ZoomSetting::PageWidth;
    int m_percentage = 100;
    int m_deadSpace = 30;
    QString m_status;
    QImage m_image; // the page on show at the current scale
};

} // namespace framework
