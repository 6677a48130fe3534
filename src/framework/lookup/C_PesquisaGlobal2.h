#pragma once

#include "framework/lookup/LookupDialog.h"

#include <QVariant>

namespace framework {

// The older single-row lookup: the word search of TF_PesquisaGlobal5 with
// "Contendo" first and its button in the search panel, no auto-accept, no
// ordering field and no ROWID handling.
class TF_PesquisaGlobal2 : public LookupDialog {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget* parent = nullptr);

    QAbstractButton* B_Pesquisa = nullptr;

    // As TF_PesquisaGlobal5::Open without ordering field.
    QVariant Open(const QString& sql, int resultField, int defaultField, int defaultOperator,
                  pgStyle style, const ParameterValues& values = {});

    void B_PesquisaClick();

protected:
    void search() override { B_PesquisaClick(); }
    QString searchCaption() const override;
};

} // namespace framework
