/*
 * Runs a lookup that can mark several rows and filter on an active flag, and returns texts instead
 * of a value. Open prepares the base dialog, finds the flag column, sets up the panels and makes a
 * first search; if that search accepts a row, the modal loop is skipped. Each search starts again
 * from reportSql(), so conditions do not pile up. Marks live in the SEL field of the query's
 * cache, where markAll writes them and selection reads them before Open closes the query and
 * resets parametrosPesquisa.
 */
#include "framework/lookup/C_PesquisaGlobal5Report.h"

#include "db/Query.h"
#include "framework/windows/WaitCursor.h"
#include "host/Errors.h"
#include "host/Guard.h"
#include "host/Services.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLayout>
#include <QScopeGuard>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>

namespace framework {

namespace {

const QString SelField = QStringLiteral("SEL");

// The parent must already have its layout, since the button is added to it here.
QToolButton* smallButton(QWidget* parent, const char* name, const QString& text) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    parent->layout()->addWidget(button);
    return button;
}

} // namespace

// The selected row in white on dark blue; inactive rows in red while the
// active filter is shown.
class ActiveRowDelegate : public QStyledItemDelegate {
public:
    // The view does not own its delegate, so the dialog is made the Qt parent and deletes it.
    explicit ActiveRowDelegate(TF_PesquisaGlobal5Report& dialog)
        : QStyledItemDelegate(&dialog), m_dialog(dialog) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const QColor darkBlue(0x0A, 0x25, 0x6A); // the colour value 6956042
        option->palette.setColor(QPalette::Highlight, darkBlue);
        option->palette.setColor(QPalette::HighlightedText, Qt::white);
        const bool inactive = !m_dialog.pnlAtivo->isHidden() && !m_dialog.isActiveRow(index.row());
        option->palette.setColor(QPalette::Text, inactive ? Qt::red : Qt::black);
    }

private:
    TF_PesquisaGlobal5Report& m_dialog;
};

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget* parent)
    : LookupDialog(QStringLiteral("B_Localiza"), false, parent) {
    B_Localiza = searchButton();
    buildWordSearch(searchOperators());
    // Keeps edits of SEL in the query's cache, so marking a row does not write to the database.
    Query->setCachedUpdates(true);

    pnlAtivo = new QWidget(Panel1);
    pnlAtivo->setObjectName(QStringLiteral("pnlAtivo"));
    new QHBoxLayout(pnlAtivo);
    chkAtivos = new QCheckBox(pnlAtivo);
    chkAtivos->setObjectName(QStringLiteral("chkAtivos"));
    chkInativos = new QCheckBox(pnlAtivo);
    chkInativos->setObjectName(QStringLiteral("chkInativos"));
    pnlAtivo->layout()->addWidget(chkAtivos);
    pnlAtivo->layout()->addWidget(chkInativos);
    addToPanel(pnlAtivo);

    pnlMultiplasSelecao = new QWidget(this);
    pnlMultiplasSelecao->setObjectName(QStringLiteral("pnlMultiplasSelecao"));
    new QHBoxLayout(pnlMultiplasSelecao);
    btnSelecionarTodos =
        smallButton(pnlMultiplasSelecao, "btnSelecionarTodos", QStringLiteral("+"));
    btnDesmarcarTodos = smallButton(pnlMultiplasSelecao, "btnDesmarcarTodos", QStringLiteral("-"));
    btnInverterSelecao =
        smallButton(pnlMultiplasSelecao, "btnInverterSelecao", QStringLiteral("~"));
    DBGrid1->parentWidget()->layout()->addWidget(pnlMultiplasSelecao);
    DBGrid1->setItemDelegate(new ActiveRowDelegate(*this));

    connect(btnSelecionarTodos, &QToolButton::clicked, this,
            host::guarded(this, [this](auto&&...) { SelecionarTodos(); }));
    connect(btnDesmarcarTodos, &QToolButton::clicked, this,
            host::guarded(this, [this](auto&&...) { DesmarcarTodos(); }));
    connect(btnInverterSelecao, &QToolButton::clicked, this,
            host::guarded(this, [this](auto&&...) { InverterSelecao(); }));
    // The signal is clicked and not toggled, so the setChecked calls in Open do not start a
    // search.
    for (QCheckBox* box : {chkAtivos, chkInativos})
        connect(box, &QCheckBox::clicked, this,
                host::guarded(this, [this](auto&&...) { B_LocalizaClick(); }));
    // A double click marks the row before the base accepts it.
    disconnect(DBGrid1, &QTableView::doubleClicked, this, &QDialog::accept);
    connect(DBGrid1, &QTableView::doubleClicked, this, host::guarded(this, [this](auto&&...) {
                // With multiple selection, several rows are answered from the marks alone, so the
                // row has to be marked before accept() or it would be missing from the result.
                if (parametrosPesquisa.utilizaMultiplasSelecao && !Query->isEmpty()) {
                    Query->edit();
                    Query->setFieldValue(SelField, 1);
                    Query->post();
                }
                accept();
            }));
    retranslate();
}

QString TF_PesquisaGlobal5Report::searchCaption() const {
    return tr("&Localizar");
}

void TF_PesquisaGlobal5Report::retranslate() {
    LookupDialog::retranslate();
    chkAtivos->setText(tr("Ativos"));
    chkInativos->setText(tr("Inativos"));
    btnSelecionarTodos->setToolTip(tr("Selecionar Todos"));
    btnDesmarcarTodos->setToolTip(tr("Desmarcar Todos"));
    btnInverterSelecao->setToolTip(tr("Inverter Seleção"));
}

std::optional<QStringList> TF_PesquisaGlobal5Report::Open() {
    // Runs on every exit, exceptions included, and after the return value is built. The caller
    // therefore has to fill parametrosPesquisa again before each Open.
    const auto reset = qScopeGuard([this] {
        Query->close();
        parametrosPesquisa = TParametrosPesquisa();
    });
    TParametrosPesquisa& p = parametrosPesquisa;
    const bool multiple = p.utilizaMultiplasSelecao;
    // A loose test: a longer name such as INATIVO also passes it, but the field lookup below then
    // leaves m_activeField empty unless a field ATIVO exists.
    if (p.nomeCampoAtivo.isEmpty() && p.Sql.toUpper().contains(QLatin1String("ATIVO")))
        p.nomeCampoAtivo = QStringLiteral("ATIVO");
    pnlMultiplasSelecao->setVisible(multiple);
    prepareLookup(reportSql(), {}, {p.ResultField, 1, p.DefaultOperator, p.Style, false});
    // The flag's name goes into the statement only as one of the query's
    // own fields.
    m_activeField.clear();
    if (!p.nomeCampoAtivo.isEmpty()) {
        const int index = Query->fieldIndex(p.nomeCampoAtivo);
        if (index >= 0)
            m_activeField = Query->field(index).fieldName();
    }
    pnlAtivo->setVisible(!m_activeField.isEmpty());
    if (p.Style == pgWordSearch) {
        // When no entry matches, findData gives -1 and removeItem ignores it.
        if (!m_activeField.isEmpty())
            ComboBox1->removeItem(ComboBox1->findData(m_activeField));
        if (multiple)
            ComboBox1->removeItem(
                ComboBox1->findData(SelField, Qt::UserRole, Qt::MatchFixedString));
        // Set only after the removals, so DefaultField counts the entries left: with SEL, CODIGO
        // and NOME in the list, SEL goes and 2 selects NOME.
        ComboBox1->setCurrentIndex(p.DefaultField - 1);
    }
    // Goes over all columns, so that one hidden by an earlier run is shown again.
    for (int column = 0; column < Query->fieldCount(); ++column) {
        const QString name = Query->field(column).fieldName();
        DBGrid1->setColumnHidden(column, name == m_activeField);
    }
    DBGrid1->horizontalHeader()->setSectionResizeMode(
        ComboBox1->count() > 3 ? QHeaderView::ResizeToContents : QHeaderView::Stretch);
    chkAtivos->setChecked(true);
    chkInativos->setChecked(false);
    // An Accepted left from an earlier run would otherwise be taken for a match accepted by the
    // first search.
    setResult(QDialog::Rejected);
    B_LocalizaClick();
    const bool accepted = result() == QDialog::Accepted || runModal();
    if (!accepted)
        return std::nullopt;
    // The two lists differ in shape: rowTexts() gives every field of one row, selection() one text
    // per marked row. Accepting several rows with none marked gives an empty list, not nullopt.
    return multiple && Query->recordCount() > 1 ? selection() : rowTexts();
}

void TF_PesquisaGlobal5Report::B_LocalizaClick() {
    // isHidden() tells whether the panel itself was hidden; isVisible() would be false during the
    // first search, which runs before the dialog is shown. The check comes before the query is
    // closed, so the rows on screen stay.
    if (!pnlAtivo->isHidden() && !chkAtivos->isChecked() && !chkInativos->isChecked()) {
        host::services().messages().information(
            tr("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"));
        throw host::Abort();
    }
    const WaitCursor wait;
    const TParametrosPesquisa& p = parametrosPesquisa;
    Query->close();
    Query->setSql(reportSql());
    if (p.Style == pgWordSearch)
        applyWordSearch();
    else
        Query->setSql(withSearchLine(Query->sql(), QStringLiteral("WHERE 1 = 1")));
    if (!pnlAtivo->isHidden()) {
        QString line;
        // With both boxes ticked the line stays empty and all rows pass. With one ticked, rows
        // whose flag is null are left out, as null equals neither 1 nor 0.
        if (chkAtivos->isChecked() != chkInativos->isChecked())
            line = QLatin1String(" AND ") + quotedName(m_activeField) +
                   (chkAtivos->isChecked() ? QLatin1String(" = 1 ") : QLatin1String(" = 0 "));
        Query->addSql(line);
    }
    openSearch(true);
}

QStringList TF_PesquisaGlobal5Report::reportSql() const {
    // The caller's SELECT becomes the derived table T, so the added conditions can name its output
    // columns.
    return lookupSql(parametrosPesquisa.Sql, QString(), QStringLiteral("SELECT T.*  FROM ("),
                     QStringLiteral(") T "));
}

bool TF_PesquisaGlobal5Report::isActiveRow(int row) const {
    const int column = m_activeField.isEmpty() ? -1 : Query->fieldIndex(m_activeField);
    // Without a flag column each row counts as active; a null flag reads as 0 and counts as
    // inactive.
    return column < 0 || Query->value(row, column).toDouble() == 1;
}

void TF_PesquisaGlobal5Report::markAll(const std::function<QVariant(const QVariant&)>& mark) {
    if (!Query->isActive() || Query->isEmpty())
        return;
    const int current = Query->recNo();
    for (Query->first(); !Query->eof(); Query->next()) {
        Query->edit();
        // The old value is passed in so that InverterSelecao can derive the new one from it.
        Query->setFieldValue(SelField, mark(Query->fieldByName(SelField).value()));
        Query->post();
    }
    Query->setRecNo(current);
}

void TF_PesquisaGlobal5Report::SelecionarTodos() {
    markAll([](const QVariant&) { return QVariant(1); });
}

void TF_PesquisaGlobal5Report::DesmarcarTodos() {
    markAll([](const QVariant&) { return QVariant(0); });
}

void TF_PesquisaGlobal5Report::InverterSelecao() {
    // Whatever is not 1, null included, becomes 1.
    markAll([](const QVariant& sel) { return QVariant(sel.toInt() == 1 ? 0 : 1); });
}

QStringList TF_PesquisaGlobal5Report::rowTexts() const {
    QStringList texts;
    for (int field = 0; field < Query->fieldCount(); ++field)
        texts.append(Query->field(field).asString());
    return texts;
}

QStringList TF_PesquisaGlobal5Report::selection() const {
    QStringList texts;
    const int sel = Query->fieldIndex(SelField);
    // Used unchanged as a zero-based index: with SEL at 0, a ResultField of 1 reads the column
    // right after it.
    const int result = parametrosPesquisa.ResultField;
    for (int row = 0; row < Query->recordCount(); ++row) {
        if (Query->value(row, sel).toInt() == 1)
            texts.append(Query->value(row, result).toString());
    }
    return texts;
}

} // namespace framework
