#pragma once

#include "report/BandInstance.h"
#include "report/Element.h"

#include <QColor>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

namespace report {

// Title: once, at the top of the first page, below the page header.
// PageHeader, ColumnHeader, PageFooter: on every page. GroupHeader: before
// the first row and whenever its field changes. Detail: once per row.
// NoData: once, in place of the details, when the source has no rows.
// Summary: once, after the last row.
enum class BandKind {
    Title,
    PageHeader,
    ColumnHeader,
    GroupHeader,
    Detail,
    NoData,
    Summary,
    PageFooter
};

class Band {
public:
    Band(BandKind kind, double height) : m_kind(kind), m_height(height) {}
    Band(const Band&) = delete;
    Band& operator=(const Band&) = delete;

    BandKind kind() const { return m_kind; }
    double height() const { return m_height; }
    void setHeight(double height) { m_height = height; }
    bool isVisible() const { return m_visible; }
    void setVisible(bool on) { m_visible = on; }
    QColor color() const { return m_color; } // invalid: no background
    void setColor(const QColor& color) { m_color = color; }
    QString groupField() const { return m_groupField; }
    void setGroupField(const QString& fieldName) { m_groupField = fieldName; }

    template <class T, class... Args> T& add(Args&&... args) {
        auto element = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *element;
        m_elements.push_back(std::move(element));
        return added;
    }
    void remove(const Element* element);
    const std::vector<std::unique_ptr<Element>>& elements() const { return m_elements; }
    Element* find(const QString& name) const;

    // The band filled for the current row, as wide as the page's content.
    BandInstance fill(const BandContext& context, double width) const;

private:
    BandKind m_kind;
    double m_height;
    bool m_visible = true;
    QColor m_color;
    QString m_groupField;
    std::vector<std::unique_ptr<Element>> m_elements;
};

} // namespace report
