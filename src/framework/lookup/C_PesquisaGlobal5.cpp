/*
 * Offers a single-row lookup that adds an ordering field and hidden row-id columns to what
 * LookupDialog provides. Open runs the whole dialog through runLookup, and each search applies the
 * typed words before opening the query.
 */
#include "framework/lookup/C_PesquisaGlobal5.h"

#include "db/Query.h"
#include "framework/windows/WaitCursor.h"

namespace framework {

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* parent)
    : LookupDialog(QStringLiteral("B_Localiza"), false, parent) {
    B_Localiza = searchButton();
    buildWordSearch(searchOperators());
    hideRowIdColumns();
    orderByTitleClick();
    retranslate();
}

QString TF_PesquisaGlobal5::searchCaption() const {
    return tr("&Localizar");
}

QVariant TF_PesquisaGlobal5::Open(const QString& sql, int resultField, int defaultField,
                                  int defaultOperator, pgStyle style, const QString& orderField,
                                  const ParameterValues& values) {
    // Set before runLookup, so that tag() already answers for this run while the dialog is open.
    m_tag = style == pgWordSearch ? 1 : 0;
    return runLookup(lookupSql(sql, orderField), values,
                     {resultField, defaultField, defaultOperator, style, true});
}

void TF_PesquisaGlobal5::B_LocalizaClick() {
    const WaitCursor wait;
    applyWordSearch();
    openSearch(true);
}

} // namespace framework
