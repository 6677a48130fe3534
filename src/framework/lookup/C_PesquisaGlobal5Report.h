#pragma once

#include "framework/lookup/LookupDialog.h"

#include <QStringList>

#include <optional>

class QCheckBox;

namespace framework {

// What the caller of TF_PesquisaGlobal5Report sets before Open.
struct TParametrosPesquisa {
    QString Sql;             // the caller's SELECT
    int ResultField = 1;     // returned column, 1-based among the caller's columns
    int DefaultField = 2;    // search column at start, 1-based
    int DefaultOperator = 3; // operator at start, 1-based ("Contendo")
    QString nomeCampoAtivo;  // the active-flag column (1 = active), expected last
    pgStyle Style = pgWordSearch;
    bool utilizaMultiplasSelecao = false; // the caller's first column is then SEL ("1"/"0")
};

// The lookup with multiple selection and an active/inactive filter. It
// rebuilds its statement from parametrosPesquisa on every search and
// accepts a single match at once.
class TF_PesquisaGlobal5Report : public LookupDialog {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(QWidget* parent = nullptr);

    QAbstractButton* B_Localiza = nullptr;
    QWidget* pnlMultiplasSelecao = nullptr;
    QAbstractButton* btnSelecionarTodos = nullptr;
    QAbstractButton* btnDesmarcarTodos = nullptr;
    QAbstractButton* btnInverterSelecao = nullptr;
    QWidget* pnlAtivo = nullptr;
    QCheckBox* chkAtivos = nullptr;
    QCheckBox* chkInativos = nullptr;

    TParametrosPesquisa parametrosPesquisa;

    // The texts of the accepted row's fields; with multiple selection and
    // several rows, the texts of ResultField of the rows marked. Nothing
    // when cancelled. parametrosPesquisa is back to its defaults afterwards.
    std::optional<QStringList> Open();

    void B_LocalizaClick();
    // Sets SEL of every row to 1, to 0, or to its opposite, in the query's
    // cache only, and returns to the row that was current.
    void SelecionarTodos();
    void DesmarcarTodos();
    void InverterSelecao();

protected:
    void search() override { B_LocalizaClick(); }
    QString searchCaption() const override;
    void retranslate() override;

private:
    QStringList reportSql() const;
    bool isActiveRow(int row) const;
    void markAll(const std::function<QVariant(const QVariant&)>& mark);
    QStringList rowTexts() const;
    QStringList selection() const;

    QString m_activeField;
    friend class ActiveRowDelegate;
};

} // namespace framework
