/*
 * Chooses the filter builder for a list window: whatever the host services create, or else an
 * adapter around TF_FiltroGlobal2 behind the host's interface.
 */
#include "framework/windows/ListFilter.h"

#include "framework/lookup/C_FiltroGlobal2.h"

namespace framework {

namespace {

// TF_FiltroGlobal2 owned by the list window, released with the adapter.
class FiltroGlobal2 : public host::FilterDialog {
public:
    explicit FiltroGlobal2(QWidget& owner) : m_dialog(new TF_FiltroGlobal2(&owner)) {}
    // The adapter deletes the dialog itself instead of leaving it to the owner, so each dialog
    // goes with its adapter.
    ~FiltroGlobal2() override { delete m_dialog; }
    FiltroGlobal2(const FiltroGlobal2&) = delete;
    FiltroGlobal2& operator=(const FiltroGlobal2&) = delete;

    db::Query& criteria() override { return *m_dialog->Q_Criterio; }
    bool Filtro(db::Query& mainTable) override {
        m_dialog->Filtro(mainTable);
        return m_dialog->OK;
    }

private:
    TF_FiltroGlobal2* m_dialog;
};

} // namespace

std::unique_ptr<host::FilterDialog> createFilterDialog(QWidget& owner) {
    // The services are asked on each call, and a null result selects the default below.
    if (std::unique_ptr<host::FilterDialog> replaced = host::services().filters().create(owner))
        return replaced;
    return std::make_unique<FiltroGlobal2>(owner);
}

} // namespace framework
