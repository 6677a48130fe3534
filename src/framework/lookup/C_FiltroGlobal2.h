#pragma once

#include "framework/lookup/FilterCriteria.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;
class QToolButton;

namespace db {
class DataSource;
class Query;
} // namespace db

namespace framework {

class ToolBarFrame;

// The filter builder: criteria of connector, field, operator and values
// over a list window's main query. The new statement is tried first, with
// no row fetched; only a valid one replaces the main query's and is opened,
// with the main query's own parameter values kept.
class TF_FiltroGlobal2 : public QDialog {
    Q_OBJECT
public:
    explicit TF_FiltroGlobal2(QWidget* parent = nullptr);

    ToolBarFrame* Panel_ToolBar = nullptr;
    QToolButton* B_OK = nullptr;
    QToolButton* B_Cancela = nullptr;
    db::Query* Q_Criterio = nullptr;
    db::DataSource* DS_Criterio = nullptr;
    QTableView* DBCtrlGrid1 = nullptr;
    QComboBox* DBComboBox3 = nullptr;      // CONECTOR
    QComboBox* DBComboBox1 = nullptr;      // CAMPO
    QComboBox* DBComboBox2 = nullptr;      // OPERADOR
    QLineEdit* DBEdit1 = nullptr;          // VALOR1
    QLineEdit* DBEdit2 = nullptr;          // VALOR2
    QToolButton* InsereCriterio = nullptr; // the navigator's insert
    QToolButton* ExcluiCriterio = nullptr; // the navigator's delete

    QString CampoDefault; // the main query's first field
    bool OK = false;      // the last run changed the main query

    // Runs the dialog over the main query. The caller fills Q_Criterio
    // before (after opening it) and reads OK and the rows after. An invalid
    // date shows its message and ends silently; invalid criteria show
    // "Erro no Critério de Seleção!" and leave the main query as it was.
    void Filtro(db::Query& MTable);

    // New criterion: "E", "IGUAL", CampoDefault as field.
    void Q_CriterioAfterInsert();

private:
    void loadEditors();
    void writeField(const char* field, const QString& value);
    void operatorChanged(const QString& op);
    void applyEditability();
    void apply(db::Query& main);

    bool m_loading = false;
};

} // namespace framework
