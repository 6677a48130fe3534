/*
 * Offers a single-row lookup on top of the word search and title ordering of LookupDialog. Open
 * passes the caller's statement and starting choices to runLookup and returns its value.
 */
#include "framework/lookup/C_PesquisaGlobal2.h"

#include "framework/windows/WaitCursor.h"

#include <QAction>

namespace framework {

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* parent)
    : LookupDialog(QStringLiteral("B_Pesquisa"), true, parent) {
    B_Pesquisa = searchButton();
    buildWordSearch(containsFirstOperators());
    orderByTitleClick();
    retranslate();
}

QString TF_PesquisaGlobal2::searchCaption() const {
    return tr("&Pesquisar");
}

QVariant TF_PesquisaGlobal2::Open(const QString& sql, int resultField, int defaultField,
                                  int defaultOperator, pgStyle style,
                                  const ParameterValues& values) {
    return runLookup(lookupSql(sql, QString()), values,
                     {resultField, defaultField, defaultOperator, style, false});
}

void TF_PesquisaGlobal2::B_PesquisaClick() {
    const WaitCursor wait;
    // The typed condition has to be in the query before openSearch runs it.
    applyWordSearch();
    openSearch(false);
}

} // namespace framework
