/*
 * Runs the window in which a user edits a bank's history rules and tries them on a statement file.
 * The chosen bank drives it: carrega() reads the bank's rules into m_regras, fills the grid in the
 * same order and ends in mostraRegra(), which sets m_atual, fills the editor and calls habilita().
 * m_atual is an index into m_regras, so list, grid and index have to change together. Saving and
 * deactivating write inside a transaction and then reload, while the trial only shows which rule
 * each text takes.
 */
#include "rules/U_RegrasHistorico.h"

#include "db/Query.h"
#include "db/Transaction.h"
#include "framework/controls/KeyLookupComboBox.h"
#include "framework/lookup/C_PesquisaGlobal5.h"
#include "framework/lookup/LookupGlobals.h"
#include "framework/lookup/LookupTitles.h"
#include "framework/windows/ToolBarFrame.h"
#include "host/Guard.h"
#include "host/Services.h"
#include "host/U_Funcoes.h"
#include "import/core/FebrabanProfiles.h"
#include "import/core/RuleTrial.h"
#include "import/core/StatementSource.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace rules {

namespace {

using importcore::HistoryRule;

// The column titles in buildControls() and the cells in carrega() follow this order by position,
// so a column added or moved here has to change there too.
enum Coluna { ColTexto, ColForma, ColCredito, ColDescCredito, ColDebito, ColDescDebito, ColEmUso };

QTableWidget* newGrid(QWidget* parent, const QString& name, const QStringList& titles) {
    auto* grid = new QTableWidget(0, int(titles.size()), parent);
    grid->setObjectName(name);
    grid->setHorizontalHeaderLabels(titles);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->resizeColumnsToContents(); // the titles whole while it is empty
    return grid;
}

// The row must already exist, since setItem() does not add rows. The table owns the items and
// deletes one that is replaced.
void setRow(QTableWidget& grid, int row, const QStringList& cells) {
    for (int c = 0; c < cells.size(); ++c)
        grid.setItem(row, c, new QTableWidgetItem(cells.at(c)));
}

// Bank texts are long: every column as wide as what it shows.
void fit(QTableWidget& grid) {
    // Columns come first, because the height a wrapped text needs depends on the width of its
    // column.
    grid.resizeColumnsToContents();
    grid.resizeRowsToContents();
}

// A null code shows as an empty field rather than 0, and codeOf() turns the empty field back into
// a null.
QString codeText(const QVariant& code) {
    return code.isNull() ? QString() : code.toString();
}

// A history code as typed: empty is none; anything but a whole number is
// refused with the field's name.
QVariant codeOf(const QLineEdit& edit, const QString& campo) {
    // " 120 " gives 120 and blanks alone give a null code; "12a", or a number too large for 64
    // bits, is refused.
    const QString text = edit.text().trimmed();
    if (text.isEmpty())
        return {};
    bool ok = false;
    const qint64 code = text.toLongLong(&ok);
    if (!ok)
        throw importcore::RuleRefused(
            TF_RegrasHistorico::tr("Histórico %1 inválido: \"%2\".").arg(campo, text));
    return code;
}

QToolButton* lookupButton(QWidget* parent, const QString& name) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(QStringLiteral("..."));
    button->setToolTip(TF_RegrasHistorico::tr("Pesquisar histórico"));
    return button;
}

} // namespace

TF_RegrasHistorico::TF_RegrasHistorico(QWidget* parent) : TF_Single_Form5(parent) {
    setObjectName(QStringLiteral("F_RegrasHistorico"));
    setWindowTitle(tr("Regras de Histórico do Extrato"));
    buildControls();
    resize(900, 680);
}

// Needs Q_Banco, so it can be called only after buildControls() has created the query.
db::Database& TF_RegrasHistorico::dataBase() const {
    return Q_Banco->database();
}

void TF_RegrasHistorico::buildControls() {
    B_Novo =
        Panel_ToolBar->addButton(QStringLiteral("B_Novo"), tr("&Novo"), tr("Nova regra"), B_Sair);
    B_Grava = Panel_ToolBar->addButton(QStringLiteral("B_Grava"), tr("&Gravar"),
                                       tr("Gravar a regra"), B_Sair);
    B_Desativa = Panel_ToolBar->addButton(QStringLiteral("B_Desativa"), tr("&Desativar"),
                                          tr("Desativar a regra"), B_Sair);
    B_Testar =
        Panel_ToolBar->addButton(QStringLiteral("B_Testar"), tr("&Testar"),
                                 tr("Testar as regras com um arquivo, sem importar"), B_Sair);
    // Captions longer in other languages than the buttons' width.
    for (QToolButton* button : {B_Novo, B_Grava, B_Desativa, B_Testar})
        framework::widenToCaption(*button, button->width());

    // The query gets its text here but is opened in showEvent(), so a bank may be chosen before
    // the list has rows.
    Q_Banco = new db::Query(this);
    Q_Banco->setObjectName(QStringLiteral("Q_Banco"));
    Q_Banco->setSql(QStringLiteral("select codigo_banco, codigo_banco || ' - ' || nome nome_banco\n"
                                   "  from orvex_fin.banco\n"
                                   " order by codigo_banco"));

    auto* layout = new QVBoxLayout(clientArea());
    auto* linhaBanco = new QHBoxLayout;
    linhaBanco->addWidget(new QLabel(tr("Banco:"), clientArea()));
    cb_Banco = new framework::KeyLookupComboBox(clientArea());
    cb_Banco->setObjectName(QStringLiteral("cb_Banco"));
    cb_Banco->setMinimumWidth(280);
    // These names have to match the columns of the select above, including its alias nome_banco.
    cb_Banco->setListQuery(Q_Banco, QStringLiteral("codigo_banco"), QStringLiteral("nome_banco"));
    linhaBanco->addWidget(cb_Banco);
    linhaBanco->addStretch();
    layout->addLayout(linhaBanco);
    lbl_Perfil = new QLabel(clientArea());
    lbl_Perfil->setObjectName(QStringLiteral("lbl_Perfil"));
    lbl_Perfil->setWordWrap(true);
    lbl_Perfil->hide();
    layout->addWidget(lbl_Perfil);

    grd_Regras = newGrid(clientArea(), QStringLiteral("grd_Regras"),
                         {tr("Texto"), tr("Forma"), tr("Crédito"), tr("Descrição"), tr("Débito"),
                          tr("Descrição"), tr("Em uso")});
    layout->addWidget(grd_Regras, 3);

    auto* form = new QFormLayout;
    edt_Texto = new QLineEdit(clientArea());
    edt_Texto->setObjectName(QStringLiteral("edt_Texto"));
    edt_Texto->setMaxLength(200);
    form->addRow(tr("Texto do banco:"), edt_Texto);
    cb_Forma = new QComboBox(clientArea());
    cb_Forma->setObjectName(QStringLiteral("cb_Forma"));
    // The order matters: mostraRegra() and regraDigitada() take index 1 for a prefix, and
    // B_GravaClick() compares the index with the number of the rule's form.
    cb_Forma->addItems({tr("Exato"), tr("Prefixo")});
    form->addRow(tr("Forma:"), cb_Forma);
    // Builds one code row and stores its widgets through references to the member pointers. The
    // handlers capture copies of the pointers, not the references, so they stay valid after this
    // call returns.
    const auto historico = [this, form](QLineEdit*& edit, QToolButton*& button, QLabel*& label,
                                        const QString& suffix, const QString& caption) {
        auto* line = new QHBoxLayout;
        edit = new QLineEdit(clientArea());
        edit->setObjectName(QStringLiteral("edt_Historico") + suffix);
        edit->setMaximumWidth(90);
        button = lookupButton(clientArea(), QStringLiteral("b_Pesquisa") + suffix);
        label = new QLabel(clientArea());
        label->setObjectName(QStringLiteral("lbl_Descricao") + suffix);
        line->addWidget(edit);
        line->addWidget(button);
        line->addWidget(label, 1);
        form->addRow(caption, line);
        // editingFinished comes on Enter or when the field loses focus, so the description is
        // looked up after an edit and not at each key. Setting the text from code does not emit
        // it.
        connect(edit, &QLineEdit::editingFinished, this,
                host::guarded(this, [this, edit, label] { descreve(*edit, *label); }));
        connect(button, &QToolButton::clicked, this,
                host::guarded(this, [this, edit](bool) { pesquisaHistorico(*edit); }));
    };
    historico(edt_HistoricoCredito, b_PesquisaCredito, lbl_DescricaoCredito,
              QStringLiteral("Credito"), tr("Histórico p/ crédito:"));
    historico(edt_HistoricoDebito, b_PesquisaDebito, lbl_DescricaoDebito, QStringLiteral("Debito"),
              tr("Histórico p/ débito:"));
    chk_EmUso = new QCheckBox(tr("Em uso"), clientArea());
    chk_EmUso->setObjectName(QStringLiteral("chk_EmUso"));
    chk_EmUso->setChecked(true);
    form->addRow(QString(), chk_EmUso);
    layout->addLayout(form);

    lbl_Teste = new QLabel(clientArea());
    lbl_Teste->setObjectName(QStringLiteral("lbl_Teste"));
    layout->addWidget(lbl_Teste);
    grd_Teste = newGrid(clientArea(), QStringLiteral("grd_Teste"),
                        {tr("Tipo"), tr("Histórico do extrato"), tr("Regra"), tr("Histórico")});
    layout->addWidget(grd_Teste, 2);

    // After the box's own handler has taken the key chosen.
    connect(cb_Banco, &QComboBox::activated, this, host::guarded(this, [this](int) { carrega(); }));
    // This signal also comes when code moves the current cell, not just for clicks and keys. Code
    // that rebuilds or clears the grid therefore blocks it and calls mostraRegra() itself.
    connect(grd_Regras, &QTableWidget::currentCellChanged, this,
            host::guarded(this, [this](int row, int, int, int) { mostraRegra(row); }));
    connect(B_Novo, &QToolButton::clicked, this,
            host::guarded(this, [this](bool) { B_NovoClick(); }));
    connect(B_Grava, &QToolButton::clicked, this,
            host::guarded(this, [this](bool) { B_GravaClick(); }));
    connect(B_Desativa, &QToolButton::clicked, this,
            host::guarded(this, [this](bool) { B_DesativaClick(); }));
    connect(B_Testar, &QToolButton::clicked, this,
            host::guarded(this, [this](bool) { B_TestarClick(); }));
}

void TF_RegrasHistorico::showEvent(QShowEvent* event) {
    TF_Single_Form5::showEvent(event);
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored. Reloading then would discard what is being typed.
    if (event->spontaneous())
        return;
    // The rights are read before carrega(), which ends in habilita() and sets the buttons by them.
    m_direitos = db::LeDireitos();
    if (!Q_Banco->isActive()) {
        // The key may have been set by setBanco() while the list was still closed, so it is kept
        // aside and set again once the rows are there.
        const QVariant chosen = cb_Banco->keyValue();
        Q_Banco->open();
        cb_Banco->setKeyValue(chosen);
    }
    carrega();
}

void TF_RegrasHistorico::setBanco(const QVariant& banco) {
    cb_Banco->setKeyValue(banco);
    // Before the first show the query is closed and showEvent() does the loading. Once it is open,
    // a change of bank reloads the rules here.
    if (Q_Banco->isActive())
        carrega();
}

// A null key becomes 0 here, so callers test keyValue() for null before they use the number.
qint64 TF_RegrasHistorico::banco() const {
    return cb_Banco->keyValue().toLongLong();
}

void TF_RegrasHistorico::carrega() {
    m_regras = cb_Banco->keyValue().isNull() ? QList<HistoryRule>()
                                             : importcore::historyRules(dataBase(), banco());
    // Rules match the texts as the import reads them from the bank's files.
    const QString perfil = cb_Banco->keyValue().isNull()
                               ? QString()
                               : importcore::historyColumnsNotice(dataBase(), banco());
    lbl_Perfil->setText(perfil);
    lbl_Perfil->setVisible(!perfil.isEmpty());
    // Resizing the grid and moving its current cell could emit currentCellChanged and run
    // mostraRegra() on a half-filled grid. The blocker lasts to the end of the method, where one
    // direct call does that work.
    QSignalBlocker quiet(grd_Regras);
    grd_Regras->clearContents();
    grd_Regras->setRowCount(int(m_regras.size()));
    for (int row = 0; row < m_regras.size(); ++row) {
        const HistoryRule& r = m_regras.at(row);
        setRow(*grd_Regras, row,
               {r.texto, importcore::formText(r.forma), codeText(r.credito), r.descricaoCredito,
                codeText(r.debito), r.descricaoDebito, r.ativa ? tr("Sim") : tr("Não")});
    }
    fit(*grd_Regras);
    // With no current cell, a later click on any row counts as a change, the first row included.
    grd_Regras->setCurrentCell(-1, -1);
    mostraRegra(-1);
}

// The chosen rule in the fields; none empties them for a new one.
void TF_RegrasHistorico::mostraRegra(int row) {
    // A row outside the list counts as a new rule: with three rules, rows 0 to 2 are kept, while
    // -1 and 3 both become -1.
    m_atual = row >= 0 && row < m_regras.size() ? row : -1;
    // For a new rule a default-built HistoryRule fills the editor, so its initial values are what
    // the fields and the check box show.
    const HistoryRule shown = m_atual >= 0 ? m_regras.at(m_atual) : HistoryRule();
    edt_Texto->setText(shown.texto);
    cb_Forma->setCurrentIndex(shown.forma == HistoryRule::Form::Prefix ? 1 : 0);
    edt_HistoricoCredito->setText(codeText(shown.credito));
    lbl_DescricaoCredito->setText(shown.descricaoCredito);
    edt_HistoricoDebito->setText(codeText(shown.debito));
    lbl_DescricaoDebito->setText(shown.descricaoDebito);
    chk_EmUso->setChecked(shown.ativa);
    habilita();
}

// Inserting, changing and deactivating follow the user's rights.
void TF_RegrasHistorico::habilita() {
    const bool temBanco = !cb_Banco->keyValue().isNull();
    const bool nova = m_atual < 0;
    B_Novo->setEnabled(temBanco && !m_direitos.NO_Insert);
    // Saving needs the insert right for a new rule and the update right for an existing one, so
    // the button can change state as the user moves between the two.
    B_Grava->setEnabled(temBanco && (nova ? !m_direitos.NO_Insert : !m_direitos.NO_Update));
    // nova is tested first, which keeps m_regras from being indexed with -1.
    B_Desativa->setEnabled(!nova && m_regras.at(m_atual).ativa && !m_direitos.NO_Delete);
    B_Testar->setEnabled(temBanco);
    // The fields follow the save button: a user who cannot save the rule shown cannot type in it
    // either.
    const bool editavel = B_Grava->isEnabled();
    for (QWidget* w :
         std::initializer_list<QWidget*>{edt_Texto, cb_Forma, edt_HistoricoCredito,
                                         edt_HistoricoDebito, b_PesquisaCredito, b_PesquisaDebito})
        w->setEnabled(editavel);
    // A new rule starts in use whatever the box says, as regraDigitada() sets it, so the box opens
    // only for an existing rule.
    chk_EmUso->setEnabled(editavel && !nova);
}

void TF_RegrasHistorico::B_NovoClick() {
    // If no row was chosen, clearing the current cell emits nothing, so the editor is emptied by
    // the direct call below. Blocking the signal avoids a second run when a row was chosen.
    QSignalBlocker quiet(grd_Regras);
    grd_Regras->setCurrentCell(-1, -1);
    mostraRegra(-1);
    edt_Texto->setFocus();
}

HistoryRule TF_RegrasHistorico::regraDigitada() const {
    HistoryRule rule;
    rule.banco = banco();
    rule.texto = edt_Texto->text().trimmed();
    rule.forma =
        cb_Forma->currentIndex() == 1 ? HistoryRule::Form::Prefix : HistoryRule::Form::Exact;
    rule.credito = codeOf(*edt_HistoricoCredito, tr("p/ crédito"));
    rule.debito = codeOf(*edt_HistoricoDebito, tr("p/ débito"));
    // The check box counts only for an existing rule.
    rule.ativa = m_atual < 0 || chk_EmUso->isChecked();
    return rule;
}

void TF_RegrasHistorico::B_GravaClick() {
    if (cb_Banco->keyValue().isNull())
        return;
    const int was = m_atual;
    // Only RuleRefused is handled here, whether it comes from reading the fields or from the
    // transaction. Other exceptions leave the method and reach the host::guarded() wrapper around
    // the click.
    try {
        // The fields are read before the transaction starts, so a malformed code is refused
        // without opening one.
        const HistoryRule typed = regraDigitada();
        db::runInTransaction(dataBase(), [&] {
            if (was < 0)
                importcore::addHistoryRule(dataBase(), typed);
            else
                importcore::changeHistoryRule(dataBase(), m_regras.at(was), typed);
        });
    } catch (const importcore::RuleRefused& refused) {
        // The typing stays for the clerk to mend.
        host::services().messages().error(refused.message());
        return;
    }
    // Text and form are taken now because carrega() empties the editor. The text is compared
    // trimmed and in upper case: " taxa " is looked for as "TAXA".
    const QString texto = edt_Texto->text().trimmed().toUpper();
    const int forma = cb_Forma->currentIndex();
    carrega();
    for (int row = 0; row < m_regras.size(); ++row) {
        const HistoryRule& r = m_regras.at(row);
        // Signals are no longer blocked, so choosing the row runs mostraRegra() and brings the
        // saved rule back into the editor. If no row matches, the editor stays empty for a new
        // rule.
        if (r.texto == texto && int(r.forma) == forma)
            grd_Regras->setCurrentCell(row, ColTexto);
    }
}

void TF_RegrasHistorico::B_DesativaClick() {
    if (m_atual < 0)
        return;
    const HistoryRule was = m_regras.at(m_atual);
    if (host::services().messages().confirm(
            tr("Desativar a regra \"%1\" (%2)? Ela deixa de valer nas importações.")
                .arg(was.texto, importcore::formText(was.forma))) != host::Button::Yes)
        return;
    // Starts from the rule as loaded, not from the fields: only ativa changes, and edits typed but
    // not saved are lost in the reload.
    HistoryRule now = was;
    now.ativa = false;
    db::runInTransaction(dataBase(), [&] { importcore::changeHistoryRule(dataBase(), was, now); });
    carrega();
}

// Which rule each distinct text of a file takes, without importing it.
void TF_RegrasHistorico::B_TestarClick() {
    if (cb_Banco->keyValue().isNull())
        return;
    host::OpenFileRequest request;
    request.caption = tr("Selecione o arquivo para testar as regras");
    request.filter = tr("Arquivos de extrato (*.ret *.txt *.ofx);;Todos (*)");
    const QString path = host::services().files().openFile(this, request);
    if (path.isEmpty())
        return;
    QList<importcore::RuleChoice> choices;
    try {
        // The call gets the database, the bank and the lines of the file, so a rule still being
        // typed in the editor takes no part in the trial.
        choices = importcore::fileRuleChoices(
            dataBase(), banco(),
            importcore::readStatementLines(importcore::readStatementFile(path)));
    } catch (const importcore::ReadError& error) {
        // Leaving here keeps the caption and the rows of the previous trial on screen.
        host::services().messages().error(error.message());
        return;
    }
    lbl_Teste->setText(tr("Teste com %1:").arg(path));
    grd_Teste->clearContents();
    grd_Teste->setRowCount(int(choices.size()));
    for (int row = 0; row < choices.size(); ++row) {
        const importcore::RuleChoice& c = choices.at(row);
        // There are three outcomes: no match shows "sem regra" and an empty last cell, a match
        // without a code says it is not configured for that tipo, and a match with a code shows
        // the code.
        setRow(*grd_Teste, row,
               {c.tipo, c.historico,
                c.matched ? QStringLiteral("%1 (%2)").arg(c.texto, importcore::formText(c.forma))
                          : tr("sem regra"),
                !c.matched                   ? QString()
                : c.codigoHistorico.isNull() ? tr("não configurado para %1").arg(c.tipo)
                                             : c.codigoHistorico.toString()});
    }
    fit(*grd_Teste);
}

void mostraRegras(const QVariant& banco) {
    bool ok = false;
    // Going through text accepts both numbers and strings: " 33 " gives 33, while an empty or
    // non-numeric value opens the window with no bank chosen.
    const qint64 code = banco.toString().trimmed().toLongLong(&ok);
    TF_RegrasHistorico window;
    // The bank is set before the window is shown, so the rules are loaded by the first
    // showEvent().
    window.setBanco(ok ? QVariant(code) : QVariant());
    host::services().modal().exec(window);
}

void TF_RegrasHistorico::pesquisaHistorico(QLineEdit& edit) {
    if (!framework::F_PesquisaGlobal5) {
        host::services().messages().information(tr("Pesquisa indisponível!"));
        return;
    }
    // The lookup shows the titles translated.
    const QVariant chosen = framework::F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT Codigo_Historico_Bancario AS %1,\n"
                       "       Descricao AS %2\n"
                       "  FROM ORVEX_FIN.HISTORICO_BANCARIO")
            .arg(framework::titleAlias(QT_TRANSLATE_NOOP("framework::LookupTitle", "Código")),
                 framework::titleAlias(QT_TRANSLATE_NOOP("framework::LookupTitle", "Descrição"))),
        1, 2, 3, framework::pgWordSearch);
    // A null result leaves the code and its description as they were.
    if (chosen.isNull())
        return;
    edit.setText(QString::number(chosen.toLongLong()));
    // setText() does not emit this signal, so it is sent by hand to make descreve() refresh the
    // description beside the field.
    emit edit.editingFinished();
}

// Text that is no number just clears the description here; the refusal with a message waits until
// saving, in codeOf().
void TF_RegrasHistorico::descreve(QLineEdit& edit, QLabel& label) {
    bool ok = false;
    const qint64 code = edit.text().trimmed().toLongLong(&ok);
    label.setText(ok ? host::BuscaValor(QStringLiteral("ORVEX_FIN.HISTORICO_BANCARIO"),
                                        QStringLiteral("DESCRICAO"),
                                        QStringLiteral("CODIGO_HISTORICO_BANCARIO"), QString(),
                                        code)
                           .toString()
                     : QString());
}

} // namespace rules
