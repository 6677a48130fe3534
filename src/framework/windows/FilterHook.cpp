/*
 * Keeps two replaceable hooks for the whole process, one that creates filter dialogs and one that
 * prints listings. With no factory installed, callers get an adapter that presents
 * TF_FiltroGlobal2 through the FilterDialog interface.
 */
#include "framework/windows/FilterHook.h"

#include "framework/lookup/C_FiltroGlobal2.h"

namespace framework {

namespace {

// TF_FiltroGlobal2 owned by the list window, released with the adapter.
class FiltroGlobal2 : public FilterDialog {
public:
    explicit FiltroGlobal2(QWidget& owner) : m_dialog(new TF_FiltroGlobal2(&owner)) {}
    ~FiltroGlobal2() override { delete m_dialog; }
    // A copy would delete the same dialog a second time.
    FiltroGlobal2(const FiltroGlobal2&) = delete;
    FiltroGlobal2& operator=(const FiltroGlobal2&) = delete;

    db::Query& criteria() override { return *m_dialog->Q_Criterio; }
    // OK is read only after the run, since it tells how that run ended.
    bool Filtro(db::Query& mainTable) override {
        m_dialog->Filtro(mainTable);
        return m_dialog->OK;
    }

private:
    TF_FiltroGlobal2* m_dialog;
};

// A function-local static is built on first use, so a hook can be installed even during static
// initialisation elsewhere.
FilterDialogFactory& factory() {
    static FilterDialogFactory installed;
    return installed;
}

ListingPrinter& printer() {
    static ListingPrinter installed;
    return installed;
}

} // namespace

void setFilterDialogFactory(FilterDialogFactory f) {
    factory() = std::move(f);
}

std::unique_ptr<FilterDialog> createFilterDialog(QWidget& owner) {
    // An installed factory's result is returned as it is; a null from it does not bring the
    // default back.
    if (factory())
        return factory()(owner);
    return std::make_unique<FiltroGlobal2>(owner);
}

void setListingPrinter(ListingPrinter p) {
    printer() = std::move(p);
}

const ListingPrinter& listingPrinter() {
    return printer();
}

} // namespace framework
