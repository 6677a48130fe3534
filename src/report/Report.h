#pragma once

#include "report/Band.h"

#include <QDateTime>
#include <QMarginsF>
#include <QPageLayout>
#include <QSizeF>

#include <memory>
#include <vector>

namespace report {

class RowSource;

// A banded report on an A4 sheet: orientation, margins in millimetres,
// bands in the order they were added, and the rows it prints.
class Report {
public:
    Report();
    ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    QString title() const { return m_title; } // the PDF document's title
    void setTitle(const QString& title) { m_title = title; }

    QPageLayout::Orientation orientation() const { return m_orientation; }
    void setOrientation(QPageLayout::Orientation orientation) { m_orientation = orientation; }
    QMarginsF margins() const { return m_margins; } // left, top, right, bottom
    void setMargins(const QMarginsF& margins) { m_margins = margins; }
    QSizeF pageSize() const; // millimetres, after orientation
    double contentWidth() const;

    Band& addBand(BandKind kind, double height);
    const std::vector<std::unique_ptr<Band>>& bands() const { return m_bands; }
    Band* band(BandKind kind) const; // the first of that kind
    std::vector<const Band*> groupHeaders() const;

    template <class T> T* findElement(const QString& name) const {
        return dynamic_cast<T*>(findElement(name));
    }
    Element* findElement(const QString& name) const;

    // Without a source the group headers and the detail print once.
    RowSource* dataSource() const { return m_source; }
    void setDataSource(RowSource* source) { m_source = source; }
    // The same, the report keeping the source as long as it lives: for a
    // report handed over to its caller.
    void adoptDataSource(std::unique_ptr<RowSource> source);

    // The moment printed by the date and time fields; when unset, the
    // moment the output starts.
    QDateTime printDateTime() const { return m_printDateTime; }
    void setPrintDateTime(const QDateTime& moment) { m_printDateTime = moment; }

private:
    QString m_title;
    QPageLayout::Orientation m_orientation = QPageLayout::Portrait;
    QMarginsF m_margins{10, 10, 10, 10};
    std::vector<std::unique_ptr<Band>> m_bands;
    RowSource* m_source = nullptr;
    std::unique_ptr<RowSource> m_ownedSource;
    QDateTime m_printDateTime;
};

} // namespace report
