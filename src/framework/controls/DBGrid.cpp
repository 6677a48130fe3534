/*
 * Shows the records of a data source in a table whose cells can be styled, edited and looked up.
 * GridModel supplies the columns and values, a CurrentRowLink keeps the selected row with the
 * source, and the Delegate paints cells and remembers the open editor. A cell's style starts in
 * cellStyle, passes through the drawing hook and is turned into paint options by the delegate.
 * Typed text reaches the model in the delegate's setModelData, both when the view ends the edit
 * and when commitEditor or requestLookup forces it.
 */
#include "framework/controls/DBGrid.h"

#include "db/DataSource.h"
#include "framework/controls/CurrentRowLink.h"

#include <QAction>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPainter>
#include <QPointer>
#include <QStyledItemDelegate>

namespace framework {

// Applies the grid's cell style and the link look of hyperlink columns;
// cells of lookup columns edit in a box with a lookup button.
class DBGrid::Delegate : public QStyledItemDelegate {
public:
    explicit Delegate(DBGrid& grid) : QStyledItemDelegate(&grid), m_grid(grid) {}

    QWidget* openEditor() const { return m_editor; }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        // Qt chooses the editor by the type of the value; the cast gives null for one that is no
        // line edit, which then gets no button.
        auto* box = qobject_cast<QLineEdit*>(editor);
        if (box && m_grid.column(index.column()).lookupButton) {
            QAction* lookup =
                box->addAction(m_grid.style()->standardIcon(QStyle::SP_FileDialogContentsView),
                               QLineEdit::TrailingPosition);
            lookup->setObjectName(QStringLiteral("lookupAction"));
            // The lambda runs long after this call, so it takes the column number by value and not
            // the index.
            const int column = index.column();
            QObject::connect(lookup, &QAction::triggered, &m_grid,
                             [grid = &m_grid, column] { grid->requestLookup(column); });
        }
        m_editor = editor;
        return editor;
    }

    // Writes and closes the open editor; true when there is none. commitData leads the view to
    // call setModelData before it returns, which replaces the initial true with the model's
    // answer. The editor closes even when the value was refused. m_editor is cleared first, so a
    // nested call finds nothing left to commit.
    bool closeOpenEditor() {
        QWidget* editor = m_editor;
        if (!editor)
            return true;
        m_editor = nullptr;
        m_written = true;
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
        return m_written;
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        // The user property is the one Qt marks as an editor's value, such as the text of a line
        // edit, so this works for each kind of editor that has one.
        const char* property = editor->metaObject()->userProperty().name();
        m_written = model->setData(index, editor->property(property), Qt::EditRole);
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const CellStyle style = m_grid.cellStyle(index.row(), index.column());
        if (style.text.isValid()) {
            option->palette.setColor(QPalette::Text, style.text);
            // Only the focused grid draws its selected cells in the
            // selection's own text colour.
            if (!m_grid.hasFocus())
                option->palette.setColor(QPalette::HighlightedText, style.text);
        }
        if (style.background.isValid())
            option->backgroundBrush = style.background;
        if (style.bold)
            option->font.setBold(true);
        // The underline is drawn in any case, but the link colour gives way to a text colour set
        // by the style.
        if (m_grid.column(index.column()).hyperlink) {
            option->font.setUnderline(true);
            if (!style.text.isValid())
                option->palette.setColor(QPalette::Text, option->palette.color(QPalette::Link));
        }
    }

private:
    DBGrid& m_grid;
    // createEditor and setModelData are const in the base class, so what they record must be
    // mutable. The QPointer turns null by itself when the view deletes the editor.
    mutable QPointer<QWidget> m_editor;
    mutable bool m_written = true;
};

DBGrid::DBGrid(QWidget* parent) : QTableView(parent) {
    m_model = new GridModel(this);
    // The model must be set before the row link and the connections below, which use the selection
    // model that comes with it.
    setModel(m_model);
    m_delegate = new Delegate(*this);
    setItemDelegate(m_delegate);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // With fixed sections a column's index is also its order on screen, and the columns of a band
    // stay side by side.
    horizontalHeader()->setSectionsMovable(false);
    connect(m_model, &QAbstractItemModel::modelReset, this, &DBGrid::applyWidths);
    m_rowLink = new CurrentRowLink(*this);
    // This signal also reports moves between rows, which are filtered out: from row 2 to row 3 in
    // column 1 nothing is emitted, while the first focus on column 0 emits -1 and 0.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex& previous) {
                const int from = previous.isValid() ? previous.column() : -1;
                const int to = current.isValid() ? current.column() : -1;
                if (from != to)
                    emit focusedColumnChanged(from, to);
            });
    // The press has already made the cell current, and the row link has moved the source, before
    // clicked arrives on release.
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (index.isValid() && column(index.column()).hyperlink)
            emit hyperlinkClicked(index.row(), column(index.column()).field);
    });
}

void DBGrid::setDataSource(db::DataSource* source) {
    // The model comes first: the row link checks the source's row against the model's row count.
    m_model->setDataSource(source);
    m_rowLink->setSource(source);
}

void DBGrid::setColumns(const QList<GridViewColumn>& columns) {
    m_model->setColumns(columns);
}

// Ignores case; of several columns on one field the first is returned, and -1 when there is none.
int DBGrid::columnOfField(const QString& field) const {
    const QList<GridViewColumn> all = m_model->columns();
    for (int i = 0; i < all.size(); ++i)
        if (all.at(i).field.compare(field, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void DBGrid::setReadOnly(bool on) {
    m_model->setReadOnly(on);
}

void DBGrid::setAlternateRowColor(const QColor& color) {
    setAlternatingRowColors(color.isValid());
    if (!color.isValid())
        return;
    QPalette shades = palette();
    shades.setColor(QPalette::AlternateBase, color);
    setPalette(shades);
}

int DBGrid::focusedColumn() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.column() : -1;
}

// Stays on the current row, or takes row 0 when there is none. An empty grid or a column out of
// range changes nothing.
void DBGrid::focusColumn(int column) {
    if (column < 0 || column >= m_model->columnCount())
        return;
    const QModelIndex current = currentIndex();
    const int row = current.isValid() ? current.row() : 0;
    if (row < m_model->rowCount())
        setCurrentIndex(m_model->index(row, column));
}

bool DBGrid::commitEditor() {
    return m_delegate->closeOpenEditor();
}

void DBGrid::requestLookup(int column) {
    // The typed text goes into the row before the signal, so a handler can read it there, and the
    // editor cannot later write over the value the handler sets.
    m_delegate->closeOpenEditor();
    if (column >= 0 && this->column(column).lookupButton && m_model->columnEditable(column))
        emit lookupRequested(column);
}

void DBGrid::keyPressEvent(QKeyEvent* event) {
    // Only a lookup column takes F3; elsewhere it goes on to the window.
    const int column = focusedColumn();
    // The modifiers must be exactly none, so Shift+F3 goes on to the base class.
    if (event->key() == Qt::Key_F3 && event->modifiers() == Qt::NoModifier && column >= 0 &&
        this->column(column).lookupButton) {
        requestLookup(column);
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void DBGrid::keyboardSearch(const QString& search) {
    // In a grid that takes typing, a key on a cell that refuses it must not
    // jump to another record, which the next keys would then change.
    if (isReadOnly())
        QTableView::keyboardSearch(search);
}

// The hook starts from the column's background, an invalid text colour and no bold; what it leaves
// alone stays so.
CellStyle DBGrid::cellStyle(int row, int column) const {
    const GridViewColumn shown = m_model->column(column);
    CellStyle style;
    style.background = shown.background;
    if (m_drawCell)
        m_drawCell(row, shown, style);
    return style;
}

// Runs on each model reset, so a width the user dragged gives way to the column's own. A column
// with width 0 or less keeps the size the header gives it.
void DBGrid::applyWidths() {
    const QList<GridViewColumn> all = m_model->columns();
    for (int i = 0; i < all.size(); ++i)
        if (all.at(i).width > 0)
            horizontalHeader()->resizeSection(i, all.at(i).width);
}

} // namespace framework
