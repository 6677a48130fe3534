#pragma once

#include "framework/lookup/LookupDialog.h"

#include <QVariant>
#include <QVariantList>

namespace framework {

// The oldest lookup: the caller puts into Query a statement with a text
// parameter named WordSearch and sets ResultField and WordSearch; the
// dialog runs it, puts the typed text into the parameter and toggles the
// ordering on title clicks.
class TF_PesquisaGlobal : public LookupDialog {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget* parent = nullptr);

    QAbstractButton* B_Pesquisa = nullptr;
    QRadioButton* RadioConteudo = nullptr;
    QRadioButton* RadioIniciado = nullptr;
    QRadioButton* RadioFinalizado = nullptr;

    int ResultField = 1;     // 1-based
    bool WordSearch = false; // show the search panel and search at once

    // The value of field ResultField of the accepted row; null when
    // cancelled. The query is closed afterwards.
    QVariant Open();
    // Field index (1-based) of the row last accepted.
    QVariant GetResults(int index) const;

    void B_PesquisaClick();
    void DBGrid1TitleClick(int column);

protected:
    void search() override { B_PesquisaClick(); }
    QString searchCaption() const override;
    void retranslate() override;

private:
    QVariantList m_results;
};

} // namespace framework
