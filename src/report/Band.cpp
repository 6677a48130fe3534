/*
 * Owns a band's elements and fills a BandInstance by letting each visible one place its drawing,
 * in the order they were added.
 */
#include "report/Band.h"

#include <algorithm>

namespace report {

// Matches by address and destroys the element, so pointers and references to it dangle afterwards.
void Band::remove(const Element* element) {
    std::erase_if(m_elements, [element](const auto& e) { return e.get() == element; });
}

Element* Band::find(const QString& name) const {
    for (const auto& e : m_elements) {
        if (e->name() == name)
            return e.get();
    }
    return nullptr;
}

BandInstance Band::fill(const BandContext& context, double width) const {
    BandInstance band;
    band.width = width;
    band.background = m_color;
    for (const auto& e : m_elements) {
        if (e->isVisible())
            e->place(context, band);
    }
    // Stretching only adds to the design height; a negative stretch counts as zero.
    band.height = m_height + std::max(0.0, band.stretch);
    return band;
}

} // namespace report
