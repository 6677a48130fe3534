#pragma once

#include "framework/lookup/LookupDialog.h"

#include <QVariant>

namespace framework {

// The module's lookup: a pick list over a caller's SELECT with a word
// search on any column, title-click ordering and auto-accept of a single
// match. One shared instance, F_PesquisaGlobal5.
class TF_PesquisaGlobal5 : public LookupDialog {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget* parent = nullptr);

    QAbstractButton* B_Localiza = nullptr;

    // The value (with its database type) of column resultField (1-based) of
    // the row accepted; null when the user cancels or closes the dialog.
    // The statement's column aliases are the titles and search fields;
    // anything the user typed that the statement depends on goes in values
    // as a named parameter, never into sql. Database errors while opening
    // sql propagate and the dialog is not shown.
    QVariant Open(const QString& sql, int resultField, int defaultField, int defaultOperator,
                  pgStyle style, const QString& orderField = QString(),
                  const ParameterValues& values = {});

    // 1 while the dialog runs in word-search style, else 0.
    int tag() const { return m_tag; }

    void B_LocalizaClick();

protected:
    void search() override { B_LocalizaClick(); }
    QString searchCaption() const override;

private:
    int m_tag = 0;
};

} // namespace framework
