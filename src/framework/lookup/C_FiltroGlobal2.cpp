/*
 * Lets the user edit filter criteria and rewrites a query's SQL to fetch only the matching rows.
 * The criteria are rows of Q_Criterio; the editors show its current row and write each change back
 * at once, while m_loading keeps changes made by the program from being written. Filtro() fills
 * the field list, runs the dialog and, when it is accepted, calls apply(). That builds the SQL,
 * tries it on a scratch query and only then reopens the main one, going back to the earlier
 * statement if this fails. OK becomes true only after a successful reopening.
 */
#include "framework/lookup/C_FiltroGlobal2.h"

#include "db/DataSource.h"
#include "db/DatabaseError.h"
#include "db/DisplayFormat.h"
#include "db/Query.h"
#include "framework/controls/CurrentRowLink.h"
#include "framework/controls/TranslatedChoices.h"
#include "framework/windows/ToolBarFrame.h"
#include "host/Errors.h"
#include "host/Guard.h"
#include "host/Services.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace framework {

namespace {

// Returns the object with its own type, so that creating, naming and assigning fit in one
// expression.
template <class T> T* named(T* object, const char* name) {
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

// Gives the filter builder the kind of value a field takes. The result is empty when the query has
// no such field; booleans count as numbers, and a type without a case of its own is treated as
// text.
std::optional<ValueKind> kindOfField(db::Query& query, const QString& name) {
    const db::Field* field = query.findField(name);
    if (!field)
        return std::nullopt;
    switch (field->dataType()) {
    case db::FieldType::Date:
        return ValueKind::Date;
    case db::FieldType::DateTime:
        return ValueKind::DateTime;
    case db::FieldType::Float:
    case db::FieldType::Integer:
    case db::FieldType::Boolean:
        return ValueKind::Number;
    default:
        return ValueKind::Text;
    }
}

// The criteria grid's titles: the criteria query's names, shown translated.
const char* const criteriaTitles[] = {QT_TRANSLATE_NOOP("framework::FilterCriteria", "CONECTOR"),
                                      QT_TRANSLATE_NOOP("framework::FilterCriteria", "CAMPO"),
                                      QT_TRANSLATE_NOOP("framework::FilterCriteria", "OPERADOR"),
                                      QT_TRANSLATE_NOOP("framework::FilterCriteria", "VALOR1"),
                                      QT_TRANSLATE_NOOP("framework::FilterCriteria", "VALOR2")};

// The main query's own values, kept across the rewrite, and the criteria's.
void bindAll(db::Query& query, const QList<db::Param>& saved, const ParameterValues& values) {
    // Works on the parameters of the statement now set, so it must follow setSql(). A saved value
    // is carried over only if it was bound and its name matches, ignoring case.
    for (db::Param& param : query.params()) {
        for (const db::Param& old : saved) {
            if (old.bound && old.name.compare(param.name, Qt::CaseInsensitive) == 0)
                param.setValue(old.value);
        }
    }
    // Set last, so that a criterion's value wins over a saved one of the same name, such as one
    // left by a filter applied earlier.
    for (const auto& [name, value] : values)
        query.setParam(name, value);
}

} // namespace

TF_FiltroGlobal2::TF_FiltroGlobal2(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Filtro"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    Panel_ToolBar = new ToolBarFrame(QSize(60, 40), this);
    B_OK = Panel_ToolBar->addButton(QStringLiteral("B_OK"), tr("&OK"), QString());
    B_Cancela = Panel_ToolBar->addButton(QStringLiteral("B_Cancela"), tr("&Cancela"), QString());
    QWidget* client = layOutUnderToolBar(*this, *Panel_ToolBar);

    Q_Criterio = named(new db::Query(this), "Q_Criterio");
    setUpCriteriaQuery(*Q_Criterio);
    Q_Criterio->afterInsert = [this](db::Query&) { Q_CriterioAfterInsert(); };
    // Before the grid's model hears of the opening: its titles are set then.
    connect(Q_Criterio, &db::Query::opened, this, [this] {
        for (const char* title : criteriaTitles) {
            if (db::Field* field = Q_Criterio->findField(QLatin1String(title)))
                field->setDisplayLabel(
                    db::shownWord(QLatin1String(title), "framework::FilterCriteria"));
        }
    });
    DS_Criterio = named(new db::DataSource(this), "DS_Criterio");
    DS_Criterio->setDataSet(Q_Criterio);
    // The criteria keep the words as written; the grid shows them translated.
    for (const char* field : {"CONECTOR", "OPERADOR"})
        DS_Criterio->setValueContext(QLatin1String(field), "framework::FilterCriteria");

    auto* column = new QVBoxLayout(client);
    auto* title = named(new QLabel(tr("Critério de Seleção"), client), "Label5");
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    column->addWidget(title);
    auto* editors = new QGridLayout;
    column->addLayout(editors);
    editors->addWidget(named(new QLabel(tr("Campo"), client), "Label1"), 0, 1);
    editors->addWidget(named(new QLabel(tr("Operador"), client), "Label2"), 0, 2);
    editors->addWidget(named(new QLabel(tr("Valor"), client), "Label3"), 0, 3);
    DBComboBox3 = named(new QComboBox(client), "DBComboBox3");
    addTranslatedChoices(*DBComboBox3,
                         {QString::fromUtf8(QT_TRANSLATE_NOOP("framework::FilterCriteria", "E")),
                          QString::fromUtf8(QT_TRANSLATE_NOOP("framework::FilterCriteria", "OU"))},
                         "framework::FilterCriteria");
    // Left empty here: its choices are the fields of the query given to Filtro().
    DBComboBox1 = named(new QComboBox(client), "DBComboBox1");
    DBComboBox2 = named(new QComboBox(client), "DBComboBox2");
    addTranslatedChoices(*DBComboBox2, filterOperators(), "framework::FilterCriteria");
    DBEdit1 = named(new QLineEdit(client), "DBEdit1");
    DBEdit2 = named(new QLineEdit(client), "DBEdit2");
    editors->addWidget(DBComboBox3, 1, 0);
    editors->addWidget(DBComboBox1, 1, 1);
    editors->addWidget(DBComboBox2, 1, 2);
    editors->addWidget(DBEdit1, 1, 3);
    editors->addWidget(DBEdit2, 1, 4);
    auto* navigator = named(new QWidget(client), "DBNavigator1");
    auto* buttons = new QHBoxLayout(navigator);
    InsereCriterio = named(new QToolButton(navigator), "InsereCriterio");
    InsereCriterio->setText(QStringLiteral("+"));
    ExcluiCriterio = named(new QToolButton(navigator), "ExcluiCriterio");
    ExcluiCriterio->setText(QStringLiteral("-"));
    buttons->addWidget(InsereCriterio);
    buttons->addWidget(ExcluiCriterio);
    buttons->addStretch();
    column->addWidget(navigator);
    DBCtrlGrid1 = named(new QTableView(client), "DBCtrlGrid1");
    DBCtrlGrid1->setModel(DS_Criterio);
    DBCtrlGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBCtrlGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBCtrlGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    (new CurrentRowLink(*DBCtrlGrid1))->setSource(DS_Criterio);
    column->addWidget(DBCtrlGrid1, 1);

    connect(B_OK, &QToolButton::clicked, this, &QDialog::accept);
    connect(B_Cancela, &QToolButton::clicked, this, &QDialog::reject);
    // The new row is posted at once; the afterInsert hook supplies its connector, operator and
    // field, so the user edits a row that already exists.
    connect(InsereCriterio, &QToolButton::clicked, this, host::guarded(this, [this](auto&&...) {
                if (!Q_Criterio->isActive())
                    Q_Criterio->open();
                Q_Criterio->append();
                Q_Criterio->post();
            }));
    connect(ExcluiCriterio, &QToolButton::clicked, this, host::guarded(this, [this](auto&&...) {
                if (Q_Criterio->isActive() && !Q_Criterio->isEmpty())
                    Q_Criterio->deleteRecord();
            }));
    // Moving to another row, resetting the rows and changing a row all refresh the editors from
    // the query.
    connect(Q_Criterio, &db::Query::scrolled, this, [this] { loadEditors(); });
    connect(Q_Criterio, &db::Query::rowsReset, this, [this] { loadEditors(); });
    connect(Q_Criterio, &db::Query::rowChanged, this, [this] { loadEditors(); });
    // Connected only after the choices were added, because the first item added to an empty combo
    // box already changes its current index.
    connect(DBComboBox3, &QComboBox::currentIndexChanged, this,
            [this] { writeField("CONECTOR", currentKey(*DBComboBox3)); });
    // Field names are not translated, so the shown text is itself the stored value, unlike in the
    // other two combo boxes.
    connect(DBComboBox1, &QComboBox::currentTextChanged, this,
            [this](const QString& text) { writeField("CAMPO", text); });
    connect(DBComboBox2, &QComboBox::currentIndexChanged, this,
            [this] { operatorChanged(currentKey(*DBComboBox2)); });
    // textEdited fires for typing only, not for setText() or clear(). Loading the editors
    // therefore writes nothing, and operatorChanged() has to write the emptied values itself.
    connect(DBEdit1, &QLineEdit::textEdited, this,
            [this](const QString& text) { writeField("VALOR1", text); });
    connect(DBEdit2, &QLineEdit::textEdited, this,
            [this](const QString& text) { writeField("VALOR2", text); });
}

// A new criterion starts as "E" with "IGUAL". The first field of the filtered query is put in only
// while CAMPO is null, so a field already there is kept.
void TF_FiltroGlobal2::Q_CriterioAfterInsert() {
    Q_Criterio->setFieldValue(QStringLiteral("CONECTOR"), QStringLiteral("E"));
    Q_Criterio->setFieldValue(QStringLiteral("OPERADOR"), QStringLiteral("IGUAL"));
    if (Q_Criterio->fieldByName(QStringLiteral("CAMPO")).isNull())
        Q_Criterio->setFieldValue(QStringLiteral("CAMPO"), CampoDefault);
}

// Copies the current criterion into the editors. Without a row, they are emptied and disabled.
void TF_FiltroGlobal2::loadEditors() {
    const bool row = Q_Criterio->isActive() && !Q_Criterio->isEmpty();
    const auto text = [&](const char* name) {
        return row ? Q_Criterio->fieldByName(QLatin1String(name)).value().toString() : QString();
    };
    // The combo boxes signal changes made by code as well; the flag makes writeField() and
    // operatorChanged() ignore them.
    m_loading = true;
    setCurrentKey(*DBComboBox3, text("CONECTOR"));
    // findText() gives -1 for a field that the present query lacks, which leaves the box without a
    // choice and the stored criterion as it was.
    DBComboBox1->setCurrentIndex(DBComboBox1->findText(text("CAMPO")));
    setCurrentKey(*DBComboBox2, text("OPERADOR"));
    DBEdit1->setText(text("VALOR1"));
    DBEdit2->setText(text("VALOR2"));
    m_loading = false;
    for (QWidget* editor : {static_cast<QWidget*>(DBComboBox3), static_cast<QWidget*>(DBComboBox1),
                            static_cast<QWidget*>(DBComboBox2), static_cast<QWidget*>(DBEdit1),
                            static_cast<QWidget*>(DBEdit2)})
        editor->setEnabled(row);
    applyEditability();
}

// Stores one editor's value in the current criterion and posts it immediately, so accepting the
// dialog needs no separate save. It does nothing during a load or without a row.
void TF_FiltroGlobal2::writeField(const char* field, const QString& value) {
    if (m_loading || !Q_Criterio->isActive() || Q_Criterio->isEmpty())
        return;
    const QString name = QLatin1String(field);
    // An equal value causes no edit and no post.
    if (Q_Criterio->fieldByName(name).value().toString() == value)
        return;
    Q_Criterio->edit();
    // Empty text is stored as null. Null reads back as an empty string, so the comparison above
    // treats the two as equal.
    Q_Criterio->setFieldValue(name, value.isEmpty() ? QVariant() : QVariant(value));
    Q_Criterio->post();
}

// Stores the operator and drops the values it does not use: going from ENTRE to IGUAL clears
// VALOR2 and keeps VALOR1, going to NULO clears both.
void TF_FiltroGlobal2::operatorChanged(const QString& op) {
    // writeField() has the same guard, but it protects only the row; returning here also keeps a
    // load from clearing the editors.
    if (m_loading)
        return;
    writeField("OPERADOR", op);
    if (op == QLatin1String("NULO")) {
        DBEdit1->clear();
        writeField("VALOR1", QString());
    }
    if (op != QLatin1String("ENTRE")) {
        DBEdit2->clear();
        writeField("VALOR2", QString());
    }
    applyEditability();
}

// NULO takes no value, ENTRE takes two and the other operators take one. Read-only is separate
// from the enabled state, which loadEditors() sets by whether there is a row.
void TF_FiltroGlobal2::applyEditability() {
    const QString op = currentKey(*DBComboBox2);
    const bool first = op != QLatin1String("NULO");
    const bool second = op == QLatin1String("ENTRE");
    DBEdit1->setReadOnly(!first);
    DBEdit1->setCursor(first ? Qt::IBeamCursor : Qt::ForbiddenCursor);
    DBEdit2->setReadOnly(!second);
    DBEdit2->setCursor(second ? Qt::IBeamCursor : Qt::ForbiddenCursor);
}

// Runs the dialog for one query. The criteria stay in Q_Criterio between calls, while the field
// list and the default field are taken anew from the query passed in.
void TF_FiltroGlobal2::Filtro(db::Query& MTable) {
    const QStringList fields = MTable.fieldNames();
    m_loading = true; // filling the list is no edit of the current criterion
    DBComboBox1->clear();
    DBComboBox1->addItems(fields);
    m_loading = false;
    CampoDefault = fields.value(0);
    if (!Q_Criterio->isActive())
        Q_Criterio->open();
    Q_Criterio->first();
    // Called directly because refilling the field list lost its selection, even when first() does
    // not move to another row.
    loadEditors();
    // Cleared before the dialog, so that cancelling, a refused criterion and an exception all
    // leave it false.
    OK = false;
    if (host::services().modal().exec(*this) != QDialog::Accepted)
        return;
    apply(MTable);
}

// Leaves the main query untouched until the test has passed. An invalid date shows its message and
// throws host::Abort; a bad criterion shows a message and returns.
void TF_FiltroGlobal2::apply(db::Query& main) {
    // A copy, taken before the statement changes, so that the values are still there for the test,
    // the new statement and a return to the old one.
    const QList<db::Param> saved = main.params(); // ParametersValues
    const FilterSql filter = buildFilter(
        criteriaOf(*Q_Criterio), [&main](const QString& name) { return kindOfField(main, name); },
        main.database().dialect().likeIgnoresCase());
    if (filter.status == FilterSql::Status::InvalidDate) {
        host::services().messages().error(tr("Data Inválida!\n\rFormato válido : DD/MM/AAAA"));
        throw host::Abort();
    }
    const FilterSplit split = splitForFilter(main.sql());
    // A status other than Ok skips the test and ends in the general message below.
    bool valid = filter.status == FilterSql::Status::Ok;
    if (valid) {
        // The criteria in parentheses, so that a last "OU" cannot let the
        // test fetch rows.
        QStringList test = split.head;
        if (filter.lines.isEmpty()) {
            test.append(QStringLiteral("WHERE 1 = 0"));
        } else {
            // The first two lines stay in front of the parenthesis and the rest go inside it. AND
            // binds tighter than OR: "a OR b AND 1 = 0" still returns the rows where a holds,
            // while "(a OR b) AND 1 = 0" returns none.
            test.append(filter.lines.mid(0, 2));
            test.append(QStringLiteral("("));
            test.append(filter.lines.mid(2));
            test.append(QStringLiteral(")"));
            test.append(QStringLiteral("AND 1 = 0"));
        }
        // Uses the main query's database, so that the statement is checked where it will run. The
        // ordering is left out of the test.
        db::Query QryTeste;
        QryTeste.setDatabaseName(main.databaseName());
        QryTeste.setSql(test);
        try {
            bindAll(QryTeste, saved, filter.values);
            QryTeste.open();
            QryTeste.close();
        } catch (const std::exception&) {
            valid = false;
        }
    }
    if (!valid) {
        host::services().messages().error(tr("Erro no Critério de Seleção!"));
        return;
    }
    // Kept for the way back, together with whether the query was open.
    const QStringList before = main.sql();
    const bool wasOpen = main.isActive();
    main.close();
    // The ordering is put back after the criteria, since SQL wants ORDER BY behind the WHERE
    // clause.
    main.setSql(split.head + filter.lines + split.ordering);
    bindAll(main, saved, filter.values);
    try {
        main.open();
    } catch (const std::exception&) {
        // Some failures come only with rows, which the test never fetched:
        // the list goes back to its earlier statement and rows.
        main.close();
        main.setSql(before);
        // No criteria values this time: the earlier statement needs only the saved ones, which
        // include those of a filter already in it.
        bindAll(main, saved, {});
        // A query that was closed before stays closed. This opening is outside the try block, so
        // an exception from it reaches the caller.
        if (wasOpen)
            main.open();
        host::services().messages().error(tr("Erro no Critério de Seleção!"));
        return;
    }
    OK = true;
}

} // namespace framework
