#pragma once

#include "framework/lookup/LookupStyle.h"
#include "framework/lookup/WordSearch.h"

#include <QDialog>

class QAbstractButton;
class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QRadioButton;
class QTableView;
class QToolButton;

namespace db {
class DataSource;
class Query;
} // namespace db

namespace framework {

class ToolBarFrame;

// What the lookup dialogs share: the toolbar with "&OK" and "&Cancela", a
// search panel above a read-only grid over Query, and the keys (Enter
// accepts, Esc cancels, F3 searches, Enter in the search box searches, a
// double click accepts). Accepting is the dialog's Accepted result; every
// other way out is Rejected, which the callers see as a null result.
class LookupDialog : public QDialog {
    Q_OBJECT
public:
    ToolBarFrame* Panel_ToolBar = nullptr;
    QToolButton* B_OK = nullptr;
    QToolButton* B_Cancela = nullptr;
    QWidget* Panel1 = nullptr;
    QTableView* DBGrid1 = nullptr;
    db::Query* Query = nullptr;
    db::DataSource* DataSource1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Pesquisar1 = nullptr;
    QAction* OK1 = nullptr;
    QAction* Cancela1 = nullptr;
    QMenu* PopupMenu2 = nullptr;
    QAction* Localizar1 = nullptr;

    // The word-search controls; the dialogs with a column search build them.
    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QLineEdit* Word_Search = nullptr;
    QRadioButton* RadioMaiuscula = nullptr;
    QRadioButton* RadioMinuscula = nullptr;
    QRadioButton* RadioIdentico = nullptr;

    // The button that runs the search (B_Localiza or B_Pesquisa).
    QAbstractButton* searchButton() const { return m_searchButton; }

protected:
    // The search button is named searchName; it sits on the toolbar, or at
    // the end of Panel1 when searchInPanel.
    LookupDialog(const QString& searchName, bool searchInPanel, QWidget* parent);

    // The captions in the session's language; a dialog with controls of its
    // own adds theirs, and each dialog calls it once built. The dialogs are
    // made before the session's language is known and live on through it.
    virtual void retranslate();
    // The search button's caption.
    virtual QString searchCaption() const = 0;

    // The search of the dialog, run by its button, F3 and Enter in the box.
    virtual void search() = 0;

    // Builds ComboBox1 (the query's fields), ComboBox2 (operators), the
    // search box and the case options in Panel1.
    void buildWordSearch(const QStringList& operators);
    // Panel1's row of controls; the search button, when it sits in the
    // panel, stays last.
    void addToPanel(QWidget* control);

    // Shows or hides the search panel and its button, enabling F3 with it.
    void setWordSearchStyle(bool on);
    // ComboBox1 filled with the query's field names, entry defaultField - 1
    // selected; ComboBox2 entry defaultOperator - 1 selected.
    void fillSearchLists(int defaultField, int defaultOperator);
    SearchCase searchCase() const;
    // The query's statement with the search line of the current choices,
    // and the search value bound.
    void applyWordSearch();

    // Opens the query after applyWordSearch: one row accepts at once when
    // autoAccept (and true is returned), several put the cursor on the
    // first, none leaves the empty grid.
    bool openSearch(bool autoAccept);
    // Hides the grid columns of fields named ROWID after every open.
    void hideRowIdColumns();
    // Title clicks order the rows by the clicked field, ascending; a search
    // condition stays, as it lies before the ORDER BY marker.
    void orderByTitleClick();

    // What Open runs for the single-row lookups: statement (already built)
    // opened with the caller's values, the search lists set up in
    // word-search style (without a ROWID entry when dropRowId), the dialog
    // run, and the value of column resultField (1-based) of the accepted row
    // returned; null when cancelled. The query is closed on every way out.
    struct Choice {
        int resultField = 1;
        int defaultField = 1;
        int defaultOperator = 1;
        pgStyle style = pgWordSearch;
        bool dropRowId = false;
    };
    QVariant runLookup(const QStringList& statement, const ParameterValues& values,
                       const Choice& choice);
    // Sets the query up and the search lists: the common start of Open.
    void prepareLookup(const QStringList& statement, const ParameterValues& values,
                       const Choice& choice);

    // Binds the caller's values (kept for every reopen) and the search value.
    void setParameterValues(const ParameterValues& values) { m_parameterValues = values; }
    void bindParameters();

    // Runs the dialog modally through the module's services.
    bool runModal();

    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void runSearch();

    QAbstractButton* m_searchButton = nullptr;
    bool m_searchInPanel = false;
    ParameterValues m_parameterValues;
    QString m_searchValue;
    bool m_hasSearchValue = false;
};

} // namespace framework
