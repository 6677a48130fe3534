/*
 * Holds the bands and the row source that the paginator reads, and derives the page measures from
 * orientation and margins. Lookups go through the bands in the order they were added, so the first
 * match wins.
 */
#include "report/Report.h"

#include "report/RowSource.h"

namespace report {
namespace {

constexpr double kA4Width = 210;
constexpr double kA4Height = 297;

} // namespace

Report::Report() = default;
// Defined here, where RowSource is a complete type, because the owning pointer has to delete it.
Report::~Report() = default;

QSizeF Report::pageSize() const {
    return m_orientation == QPageLayout::Portrait ? QSizeF(kA4Width, kA4Height)
                                                  : QSizeF(kA4Height, kA4Width);
}

double Report::contentWidth() const {
    // An A4 portrait page with 10 mm margins leaves 190 mm.
    return pageSize().width() - m_margins.left() - m_margins.right();
}

Band& Report::addBand(BandKind kind, double height) {
    // Each band is allocated on its own, so returned references survive later additions.
    m_bands.push_back(std::make_unique<Band>(kind, height));
    return *m_bands.back();
}

Band* Report::band(BandKind kind) const {
    for (const auto& b : m_bands) {
        if (b->kind() == kind)
            return b.get();
    }
    return nullptr;
}

std::vector<const Band*> Report::groupHeaders() const {
    std::vector<const Band*> groups;
    for (const auto& b : m_bands) {
        if (b->kind() == BandKind::GroupHeader && b->isVisible())
            groups.push_back(b.get());
    }
    return groups;
}

void Report::adoptDataSource(std::unique_ptr<RowSource> source) {
    // Any source adopted earlier is destroyed here.
    m_ownedSource = std::move(source);
    m_source = m_ownedSource.get();
}

Element* Report::findElement(const QString& name) const {
    for (const auto& b : m_bands) {
        if (Element* e = b->find(name))
            return e;
    }
    return nullptr;
}

} // namespace report
