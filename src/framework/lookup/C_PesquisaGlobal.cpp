/*
 * Runs the caller's statement in Query as a modal pick list and returns one field of the accepted
 * row. Open either searches at once through B_PesquisaClick or opens the statement as it stands,
 * then copies the row into m_results, because the query is closed on the way out; GetResults
 * answers from that copy. A search only binds a new pattern, while a title click rewrites the
 * statement's text through toggledOrdering and puts the old text back if it fails to open.
 */
#include "framework/lookup/C_PesquisaGlobal.h"

#include "db/Query.h"
#include "framework/windows/TitleOrdering.h"
#include "framework/windows/WaitCursor.h"
#include "host/Errors.h"
#include "host/Services.h"

#include <QAction>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTableView>

namespace framework {

namespace {

const QString WordSearchParam = QStringLiteral("WordSearch");

// The toggled ordering of a caller's statement. Keywords are found without
// regard to case, but the text itself keeps its case, so quoted names and
// literals are not changed.
QString toggledOrdering(const QString& sql, const QString& field) {
    const QString quoted = quotedName(field);
    const int where = sql.indexOf(QLatin1String("where"), 0, Qt::CaseInsensitive);
    const int order = sql.indexOf(QLatin1String("order by"), 0, Qt::CaseInsensitive);
    // The head stops before the condition, or before the ordering when there is no condition; with
    // neither keyword the whole text is the head.
    const int headEnd = where >= 0 ? where : (order >= 0 ? order : int(sql.size()));
    QString result = sql.left(headEnd);
    if (where >= 0) {
        // Skips the five letters of "where" and the one separator after it.
        const int start = where + 6;
        const int end = order > where ? order : int(sql.size());
        const QString condition = sql.mid(start, end - start).trimmed();
        if (!condition.isEmpty())
            result += QLatin1String(" where ") + condition;
    }
    QString oldOrdering;
    if (order >= 0) {
        oldOrdering = sql.mid(order + 9);
        // A trailing newline would make the comparison below fail.
        if (oldOrdering.endsWith(QLatin1Char('\n')))
            oldOrdering.chop(1);
    }
    // An ordering that is just the quoted name is dropped. Otherwise the direction toggles: the
    // ASC form written below becomes DESC, while DESC or another field's ordering becomes ASC.
    if (oldOrdering.compare(quoted, Qt::CaseInsensitive) != 0) {
        const QString ascending = QLatin1String(" ASC /* ORDER ASC */");
        const bool wasAscending =
            sql.contains(QLatin1String(" order by ") + quoted + ascending, Qt::CaseInsensitive);
        result += QLatin1String(" order by ") + quoted +
                  (wasAscending ? QStringLiteral(" DESC /* ORDER DESC */") : ascending);
    }
    return result;
}

} // namespace

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget* parent)
    : LookupDialog(QStringLiteral("B_Pesquisa"), true, parent) {
    B_Pesquisa = searchButton();
    Word_Search = new QLineEdit(QStringLiteral("%"), Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    Word_Search->installEventFilter(this);
    RadioConteudo = new QRadioButton(Panel1);
    RadioConteudo->setObjectName(QStringLiteral("RadioConteudo"));
    RadioIniciado = new QRadioButton(Panel1);
    RadioIniciado->setObjectName(QStringLiteral("RadioIniciado"));
    RadioFinalizado = new QRadioButton(Panel1);
    RadioFinalizado->setObjectName(QStringLiteral("RadioFinalizado"));
    RadioConteudo->setChecked(true);
    for (QWidget* control :
         {static_cast<QWidget*>(Word_Search), static_cast<QWidget*>(RadioConteudo),
          static_cast<QWidget*>(RadioIniciado), static_cast<QWidget*>(RadioFinalizado)})
        addToPanel(control);
    bindTitleClick(*DBGrid1, [this](int column) { DBGrid1TitleClick(column); });
    // Comes last because retranslate() writes to the three radio buttons, which must exist by
    // then.
    retranslate();
}

QString TF_PesquisaGlobal::searchCaption() const {
    return tr("&Pesquisar");
}

void TF_PesquisaGlobal::retranslate() {
    LookupDialog::retranslate();
    RadioConteudo->setText(tr("Conteúdo"));
    RadioIniciado->setText(tr("Iniciado por"));
    RadioFinalizado->setText(tr("Finalizado por"));
}

QVariant TF_PesquisaGlobal::Open() {
    const auto closeQuery = qScopeGuard([this] { Query->close(); });
    // Emptied first, so that GetResults gives null after a cancel instead of the row of an earlier
    // run.
    m_results.clear();
    Pesquisar1->setEnabled(WordSearch);
    Word_Search->clear();
    Panel1->setVisible(WordSearch);
    if (WordSearch) {
        B_PesquisaClick();
    } else {
        Query->close();
        Query->open();
    }
    if (!runModal() || Query->isEmpty())
        return {};
    for (int field = 0; field < Query->fieldCount(); ++field)
        m_results.append(Query->field(field).value());
    return GetResults(ResultField);
}

QVariant TF_PesquisaGlobal::GetResults(int index) const {
    // Index 1 reads the first field; 0 or an index past the last field gives a null value.
    return index >= 1 && index <= m_results.size() ? m_results.at(index - 1) : QVariant();
}

void TF_PesquisaGlobal::B_PesquisaClick() {
    const WaitCursor wait;
    // Typed " silva " becomes "%SILVA%", "SILVA%" or "%SILVA", depending on the radio button.
    const QString text = Word_Search->text().trimmed().toUpper();
    const QString percent = QStringLiteral("%");
    QString pattern = percent + text + percent;
    if (RadioIniciado->isChecked())
        pattern = text + percent;
    else if (RadioFinalizado->isChecked())
        pattern = percent + text;
    Query->close();
    Query->setParam(WordSearchParam, pattern);
    Query->open();
}

void TF_PesquisaGlobal::DBGrid1TitleClick(int column) {
    const GridColumn clicked = gridColumn(*DBGrid1, column);
    if (!clicked.query)
        return;
    const WaitCursor wait;
    const QString previous = Query->sqlText();
    // Copied before the text changes, so that rewrite can bind the values again for the new
    // statement and for the restored one.
    const QList<db::Param> values = Query->params();
    const auto rewrite = [this, &values](const QString& sql) {
        Query->close();
        Query->setSql(sql);
        for (const db::Param& param : values) {
            if (param.bound)
                Query->setParam(param.name, param.value);
        }
    };
    rewrite(toggledOrdering(Query->sqlText(), clicked.field));
    try {
        Query->open();
    } catch (const std::exception&) {
        host::services().messages().error(tr("Erro no filtro!"));
        // The former statement is open again before Abort leaves the handler, so the grid is not
        // left on a closed query.
        rewrite(previous);
        Query->open();
        throw host::Abort();
    }
}

} // namespace framework
