/*
 * Builds a modal dialog over one query and runs single-row lookups with it: the caller's statement
 * is loaded and opened, the dialog is run, and one field of the current row is read before the
 * query closes. A word search rewrites that same query in place: applyWordSearch closes it, swaps
 * the search line and binds the value, and openSearch opens it again. The caller's values and the
 * last search value stay in members, so bindParameters can supply them after each change of
 * statement and before the next open. The word-search methods need buildWordSearch to have run
 * first.
 */
#include "framework/lookup/LookupDialog.h"

#include "db/DataSource.h"
#include "db/Query.h"
#include "framework/controls/CurrentRowLink.h"
#include "framework/controls/TranslatedChoices.h"
#include "framework/lookup/LookupTitles.h"
#include "framework/windows/TitleOrdering.h"
#include "framework/windows/ToolBarFrame.h"
#include "host/Guard.h"
#include "host/Services.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace framework {

namespace {

// Returns the object it was given, so a control can be created, named and assigned in one
// expression.
template <class T> T* named(T* object, const char* name) {
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

} // namespace

// Captions stay empty here: searchCaption is pure virtual and cannot be reached from this
// constructor, so retranslate fills them once the derived dialog is built.
LookupDialog::LookupDialog(const QString& searchName, bool searchInPanel, QWidget* parent)
    : QDialog(parent), m_searchInPanel(searchInPanel) {
    resize(540, 438);
    Panel_ToolBar = new ToolBarFrame(QSize(60, 40), this);
    B_OK = Panel_ToolBar->addButton(QStringLiteral("B_OK"), QString(), QString());
    B_Cancela = Panel_ToolBar->addButton(QStringLiteral("B_Cancela"), QString(), QString());
    QWidget* client = layOutUnderToolBar(*this, *Panel_ToolBar);
    auto* column = new QVBoxLayout(client);

    Panel1 = named(new QWidget(client), "Panel1");
    new QHBoxLayout(Panel1);
    column->addWidget(Panel1);
    if (searchInPanel) {
        auto* button = new QPushButton(Panel1);
        // An auto-default button would take Enter for itself while focused; without that, the key
        // can reach keyPressEvent and accept the dialog.
        button->setAutoDefault(false);
        m_searchButton = button;
        Panel1->layout()->addWidget(button);
    } else {
        m_searchButton = Panel_ToolBar->addButton(searchName, QString(), QString());
    }
    m_searchButton->setObjectName(searchName);

    Query = named(new db::Query(this), "Query");
    // Before the grid's model hears of the opening: its titles are set then.
    connect(Query, &db::Query::opened, this, [this] {
        for (int column = 0; column < Query->fieldCount(); ++column) {
            db::Field& field = Query->field(column);
            // Only the label changes. The field name stays as the statement wrote it, and the
            // search builds its condition from that name.
            field.setDisplayLabel(lookupTitle(field.fieldName()));
        }
    });
    DataSource1 = named(new db::DataSource(this), "DataSource1");
    DataSource1->setDataSet(Query);
    DBGrid1 = named(new QTableView(client), "DBGrid1");
    DBGrid1->setModel(DataSource1);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    (new CurrentRowLink(*DBGrid1))->setSource(DataSource1);
    column->addWidget(DBGrid1, 1);

    PopupMenu1 = named(new QMenu(this), "PopupMenu1");
    Pesquisar1 = named(PopupMenu1->addAction(QString()), "Pesquisar1");
    Pesquisar1->setShortcut(Qt::Key_F3);
    OK1 = named(PopupMenu1->addAction(QString()), "OK1");
    Cancela1 = named(PopupMenu1->addAction(QString()), "Cancela1");
    // A shortcut works only through a widget that is in use, and the popup menu is normally
    // hidden, so the dialog itself must hold the action for F3 to fire.
    addAction(Pesquisar1);
    PopupMenu2 = named(new QMenu(this), "PopupMenu2");
    Localizar1 = named(PopupMenu2->addAction(QString()), "Localizar1");

    connect(B_OK, &QToolButton::clicked, this, &QDialog::accept);
    connect(B_Cancela, &QToolButton::clicked, this, &QDialog::reject);
    connect(OK1, &QAction::triggered, this, &QDialog::accept);
    connect(Cancela1, &QAction::triggered, this, &QDialog::reject);
    connect(m_searchButton, &QAbstractButton::clicked, this,
            host::guarded(this, [this](auto&&...) { runSearch(); }));
    connect(Pesquisar1, &QAction::triggered, this,
            host::guarded(this, [this](auto&&...) { runSearch(); }));
    // After a search from the box the focus moves to the grid, so a second Enter accepts the row
    // instead of searching again.
    connect(Localizar1, &QAction::triggered, this, host::guarded(this, [this](auto&&...) {
                runSearch();
                DBGrid1->setFocus();
            }));
    connect(DBGrid1, &QTableView::doubleClicked, this, &QDialog::accept);
}

// Field titles are not renewed here: they are translated when the query opens and when
// fillSearchLists runs.
void LookupDialog::retranslate() {
    setWindowTitle(tr("Pesquisa "));
    B_OK->setText(tr("&OK"));
    B_Cancela->setText(tr("&Cancela"));
    const QString search = searchCaption();
    m_searchButton->setText(search);
    Pesquisar1->setText(search);
    if (!m_searchInPanel) {
        m_searchButton->setToolTip(tr("Localiza um registro"));
        m_searchButton->setStatusTip(tr("Localiza um registro"));
    }
    OK1->setText(tr("OK"));
    Cancela1->setText(tr("Cancela"));
    Localizar1->setText(tr("Localizar"));
    // These controls are null in a dialog that never called buildWordSearch.
    if (RadioMaiuscula) {
        retranslateChoices(*ComboBox2, "framework::WordSearch");
        RadioMaiuscula->setText(tr("&Maiúsculas"));
        RadioMinuscula->setText(tr("Mi&núsculas"));
        RadioIdentico->setText(tr("&Idêntico"));
    }
}

void LookupDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void LookupDialog::addToPanel(QWidget* control) {
    auto* row = static_cast<QHBoxLayout*>(Panel1->layout());
    // The search button is the last item when it sits in the panel. With only the button there,
    // count is 1 and the first control goes to index 0; the next goes to index 1, so controls keep
    // the order of the calls.
    if (m_searchInPanel)
        row->insertWidget(row->count() - 1, control);
    else
        row->addWidget(control);
}

void LookupDialog::buildWordSearch(const QStringList& operators) {
    ComboBox1 = named(new QComboBox(Panel1), "ComboBox1");
    ComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    ComboBox2 = named(new QComboBox(Panel1), "ComboBox2");
    addTranslatedChoices(*ComboBox2, operators, "framework::WordSearch");
    Word_Search = named(new QLineEdit(Panel1), "Word_Search");
    // Lets eventFilter see Enter before the line edit does.
    Word_Search->installEventFilter(this);
    RadioMaiuscula = named(new QRadioButton(Panel1), "RadioMaiuscula");
    RadioMinuscula = named(new QRadioButton(Panel1), "RadioMinuscula");
    RadioIdentico = named(new QRadioButton(Panel1), "RadioIdentico");
    RadioMaiuscula->setChecked(true);
    for (QWidget* control :
         {static_cast<QWidget*>(ComboBox1), static_cast<QWidget*>(ComboBox2),
          static_cast<QWidget*>(Word_Search), static_cast<QWidget*>(RadioMaiuscula),
          static_cast<QWidget*>(RadioMinuscula), static_cast<QWidget*>(RadioIdentico)})
        addToPanel(control);
    // The toolbar button follows the text and starts disabled, as the box starts empty. F3 and
    // Enter do not depend on it: runSearch looks at Pesquisar1 alone.
    if (!m_searchInPanel) {
        m_searchButton->setEnabled(false);
        connect(Word_Search, &QLineEdit::textChanged, this,
                [this](const QString& text) { m_searchButton->setEnabled(!text.isEmpty()); });
    }
}

// A button inside Panel1 is hidden along with it, so only the toolbar button needs its own call.
// Disabling Pesquisar1 turns off F3 and also makes runSearch do nothing.
void LookupDialog::setWordSearchStyle(bool on) {
    Panel1->setVisible(on);
    if (!m_searchInPanel)
        m_searchButton->setVisible(on);
    Pesquisar1->setEnabled(on);
}

// The entries show translated titles and carry the real field names as item data, which
// applyWordSearch and the ROWID test in prepareLookup read.
void LookupDialog::fillSearchLists(int defaultField, int defaultOperator) {
    ComboBox1->clear();
    for (const QString& name : Query->fieldNames())
        ComboBox1->addItem(lookupTitle(name), name);
    // One dialog serves every lookup: its field list is never narrower than
    // this one's titles, in any language (the box's own minimum stays that
    // of its first filling).
    ComboBox1->setMinimumWidth(ComboBox1->sizeHint().width());
    // Positions count from 1, so 1 selects entry 0. A 0 becomes -1, which selects nothing;
    // applyWordSearch then falls back to the first field.
    ComboBox1->setCurrentIndex(defaultField - 1);
    ComboBox2->setCurrentIndex(defaultOperator - 1);
}

SearchCase LookupDialog::searchCase() const {
    if (RadioMinuscula->isChecked())
        return SearchCase::Lower;
    if (RadioIdentico->isChecked())
        return SearchCase::Identical;
    return SearchCase::Upper;
}

// Leaves the query closed, with its new statement set and its values bound, ready for openSearch.
void LookupDialog::applyWordSearch() {
    // The field list holds only the query's own names.
    if (ComboBox1->currentIndex() < 0)
        ComboBox1->setCurrentIndex(0);
    const SearchCondition condition =
        searchCondition(ComboBox1->currentData().toString(), currentKey(*ComboBox2), searchCase(),
                        Word_Search->text(), Query->database().dialect().likeIgnoresCase());
    Query->close();
    Query->setSql(withSearchLine(Query->sql(), condition.line));
    m_searchValue = condition.value;
    m_hasSearchValue = true;
    bindParameters();
}

// Returns true only when it accepted by itself. No rows, several rows, or one row without
// autoAccept all return false and leave the choice to the user.
bool LookupDialog::openSearch(bool autoAccept) {
    Query->open();
    if (Query->recordCount() == 1 && autoAccept) {
        // Goes through the button's clicked signal, so whatever is connected there runs as it
        // would for a user's click.
        B_OK->click();
        return true;
    }
    if (Query->recordCount() > 1)
        Query->first();
    return false;
}

// Call it once per dialog, as each call adds another connection. Every column is set on every
// open, so one hidden for an earlier statement is shown again when its position now holds another
// field.
void LookupDialog::hideRowIdColumns() {
    connect(Query, &db::Query::opened, this, [this] {
        for (int column = 0; column < Query->fieldCount(); ++column) {
            DBGrid1->setColumnHidden(column, Query->field(column).fieldName().toUpper() ==
                                                 QLatin1String("ROWID"));
        }
    });
}

void LookupDialog::orderByTitleClick() {
    bindTitleClick(*DBGrid1, [this](int column) {
        orderByTitle(*DBGrid1, column, WhereMarkerRule::WithoutWhereMarker);
    });
}

// The order matters: values are bound between setSql and open, and the search lists are filled
// after the open because they come from the query's fields. The sort indicator is cleared since it
// belonged to the previous statement.
void LookupDialog::prepareLookup(const QStringList& statement, const ParameterValues& values,
                                 const Choice& choice) {
    Query->close();
    Query->setSql(statement);
    clearSortIndicator(*DBGrid1);
    setParameterValues(values);
    bindParameters();
    Query->open();
    const bool wordSearch = choice.style == pgWordSearch;
    setWordSearchStyle(wordSearch);
    // A plain pick list stops here, before the combo boxes are touched, so it works in a dialog
    // that has none.
    if (!wordSearch)
        return;
    fillSearchLists(choice.defaultField, choice.defaultOperator);
    // The entry is dropped after the default is selected, so defaultField counts ROWID too. With
    // fields ROWID and NOME and defaultField 2, NOME is selected at entry 1 and stays selected
    // when it moves to entry 0.
    for (int entry = ComboBox1->count() - 1; choice.dropRowId && entry >= 0; --entry) {
        if (ComboBox1->itemData(entry).toString().toUpper() == QLatin1String("ROWID")) {
            ComboBox1->removeItem(entry);
            break;
        }
    }
}

QVariant LookupDialog::runLookup(const QStringList& statement, const ParameterValues& values,
                                 const Choice& choice) {
    // The guard runs after the return value has been made, so the field is read while the query is
    // still open. It also closes the query if something below throws.
    const auto closeQuery = qScopeGuard([this] { Query->close(); });
    prepareLookup(statement, values, choice);
    // Accepting an empty grid, or a resultField outside 1 to fieldCount, gives the same null
    // result as cancelling.
    if (!runModal() || Query->isEmpty() || choice.resultField < 1 ||
        choice.resultField > Query->fieldCount())
        return {};
    return Query->field(choice.resultField - 1).value();
}

void LookupDialog::bindParameters() {
    for (const auto& [name, value] : std::as_const(m_parameterValues))
        Query->setParam(name, value);
    if (!m_hasSearchValue)
        return;
    // Sets nothing when the statement has no such parameter, as can happen when a new lookup
    // starts while the value of an earlier search is still held.
    for (db::Param& param : Query->params()) {
        if (param.name.compare(SearchParam, Qt::CaseInsensitive) == 0)
            param.setValue(m_searchValue);
    }
}

bool LookupDialog::runModal() {
    return host::services().modal().exec(*this) == QDialog::Accepted;
}

// A hidden panel means pick-list style, so the grid gets the focus. Otherwise the last search text
// is selected, and typing replaces it.
void LookupDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (Word_Search && Panel1->isVisible()) {
        Word_Search->setFocus();
        Word_Search->selectAll();
    } else {
        DBGrid1->setFocus();
    }
}

// Enter and Esc trigger the menu's actions, so keys and menu share one path. Enter in the search
// box does not arrive here, because eventFilter consumes it.
void LookupDialog::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        OK1->trigger();
        return;
    case Qt::Key_Escape:
        Cancela1->trigger();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

bool LookupDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Word_Search && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Localizar1->trigger();
            // Without this the line edit would pass Enter on to the dialog, which would accept
            // while the user only meant to search.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The common gate for the button, F3 and Enter in the box. Localizar1 is not disabled in pick-list
// style, so the test has to be made here.
void LookupDialog::runSearch() {
    if (Pesquisar1->isEnabled())
        search();
}

} // namespace framework
