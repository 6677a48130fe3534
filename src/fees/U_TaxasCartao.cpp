/*
 * Lists and edits the card fee rules of one bank account. carrega reads them into m_taxas and
 * fills the grid in the same order, so a grid row is also an index into m_taxas; m_atual holds
 * that index for the rule in the editor, or -1 for a new one. Choosing a row copies its rule into
 * the fields, while saving and deleting go through the reconciliation functions and then load the
 * list again. The lookup queries open when the window is first shown, so an account set earlier is
 * loaded only then.
 */
#include "fees/U_TaxasCartao.h"

#include "db/Query.h"
#include "framework/controls/KeyLookupComboBox.h"
#include "framework/windows/ToolBarFrame.h"
#include "host/Guard.h"
#include "host/Services.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QShowEvent>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace fees {

namespace {

using reconciliation::RegraTaxa;

// The Brazilian format holds whatever the system's locale is: 1234.5 becomes "1.234,50".
QString dinheiro(double valor) {
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(valor, 'f', 2);
}

QDoubleSpinBox* numero(QWidget* parent, const QString& name, double maximo) {
    auto* edit = new QDoubleSpinBox(parent);
    edit->setObjectName(name);
    edit->setDecimals(2);
    edit->setRange(0, maximo);
    edit->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    return edit;
}

} // namespace

TF_TaxasCartao::TF_TaxasCartao(QWidget* parent) : TF_Single_Form5(parent) {
    setObjectName(QStringLiteral("F_TaxasCartao"));
    setWindowTitle(tr("Taxas de Cartão"));
    buildControls();
    resize(860, 560);
}

// The rules are read and written through the accounts query's database, so Q_Contas has to exist
// before this is called.
db::Database& TF_TaxasCartao::dataBase() const {
    return Q_Contas->database();
}

// Called once, from the constructor. The queries get their SQL here but stay closed until
// showEvent; the signals are connected last, when every control they reach exists.
void TF_TaxasCartao::buildControls() {
    B_Novo = Panel_ToolBar->addButton(QStringLiteral("B_Novo"), tr("&Novo"),
                                      tr("Nova taxa de cartão"), B_Sair);
    B_Grava = Panel_ToolBar->addButton(QStringLiteral("B_Grava"), tr("&Gravar"),
                                       tr("Gravar a taxa de cartão"), B_Sair);
    B_Exclui = Panel_ToolBar->addButton(QStringLiteral("B_Exclui"), tr("&Excluir"),
                                        tr("Excluir a taxa de cartão"), B_Sair);
    for (QToolButton* button : {B_Novo, B_Grava, B_Exclui})
        framework::widenToCaption(*button, button->width());

    // The accounts of the session's company, as the reconciliation's.
    Q_Contas = new db::Query(this);
    Q_Contas->setObjectName(QStringLiteral("Q_Contas"));
    // Number 1234 with digit 5 and name Matriz is listed as "1234-5 Matriz".
    Q_Contas->setSql(
        QStringLiteral("select sequencial_conta_corrente,\n"
                       "       numero_conta || '-' || digito || ' ' || nome nome_conta\n"
                       "  from orvex_fin.conta_corrente\n"
                       " where codigo_empresa = get_empresa() and ativa = 'S'\n"
                       " order by numero_conta, digito"));
    // A fee is a debit: the histories whose species is one.
    Q_Historicos = new db::Query(this);
    Q_Historicos->setObjectName(QStringLiteral("Q_Historicos"));
    Q_Historicos->setSql(
        QStringLiteral("select h.codigo_historico_bancario,\n"
                       "       h.codigo_historico_bancario || ' - ' || h.descricao descricao\n"
                       "  from orvex_fin.historico_bancario h\n"
                       "  join orvex_fin.especie_movimento e\n"
                       "    on e.codigo_especie_movimento = h.codigo_especie_movimento\n"
                       " where e.tipo = 'D'\n"
                       " order by h.codigo_historico_bancario"));

    auto* layout = new QVBoxLayout(clientArea());
    auto* linhaConta = new QHBoxLayout;
    linhaConta->addWidget(new QLabel(tr("Conta:"), clientArea()));
    cb_Conta = new framework::KeyLookupComboBox(clientArea());
    cb_Conta->setObjectName(QStringLiteral("cb_Conta"));
    cb_Conta->setMinimumWidth(320);
    cb_Conta->setListQuery(Q_Contas, QStringLiteral("sequencial_conta_corrente"),
                           QStringLiteral("nome_conta"));
    linhaConta->addWidget(cb_Conta);
    linhaConta->addStretch();
    layout->addLayout(linhaConta);

    grd_Taxas = new QTableWidget(0, 6, clientArea());
    grd_Taxas->setObjectName(QStringLiteral("grd_Taxas"));
    grd_Taxas->setHorizontalHeaderLabels({tr("Adquirente"), tr("Histórico do extrato"), tr("Forma"),
                                          tr("Taxa máxima (%)"), tr("Valor máximo"),
                                          tr("Histórico da taxa")});
    grd_Taxas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grd_Taxas->setSelectionBehavior(QAbstractItemView::SelectRows);
    grd_Taxas->setSelectionMode(QAbstractItemView::SingleSelection);
    grd_Taxas->verticalHeader()->hide();
    grd_Taxas->horizontalHeader()->setStretchLastSection(true);
    grd_Taxas->resizeColumnsToContents();
    layout->addWidget(grd_Taxas, 1);

    auto* form = new QFormLayout;
    edt_Adquirente = new QLineEdit(clientArea());
    edt_Adquirente->setObjectName(QStringLiteral("edt_Adquirente"));
    edt_Adquirente->setMaxLength(60);
    form->addRow(tr("Adquirente:"), edt_Adquirente);
    edt_Texto = new QLineEdit(clientArea());
    edt_Texto->setObjectName(QStringLiteral("edt_Texto"));
    edt_Texto->setMaxLength(100);
    form->addRow(tr("Histórico dos lançamentos:"), edt_Texto);
    cb_Forma = new QComboBox(clientArea());
    cb_Forma->setObjectName(QStringLiteral("cb_Forma"));
    // The order counts: mostraTaxa and B_GravaClick take index 0 as exact and 1 as prefix.
    cb_Forma->addItems({tr("Exato"), tr("Prefixo")});
    form->addRow(tr("Forma:"), cb_Forma);
    edt_Percentual = numero(clientArea(), QStringLiteral("edt_Percentual"), 99.99);
    edt_Percentual->setSuffix(QStringLiteral(" %"));
    form->addRow(tr("Taxa máxima do bruto:"), edt_Percentual);
    edt_ValorMaximo = numero(clientArea(), QStringLiteral("edt_ValorMaximo"), 9999999.99);
    // Qt shows this text at the minimum, which is 0, the value B_GravaClick saves as no amount.
    edt_ValorMaximo->setSpecialValueText(tr("sem limite"));
    form->addRow(tr("Valor máximo da taxa:"), edt_ValorMaximo);
    cb_Historico = new framework::KeyLookupComboBox(clientArea());
    cb_Historico->setObjectName(QStringLiteral("cb_Historico"));
    cb_Historico->setListQuery(Q_Historicos, QStringLiteral("codigo_historico_bancario"),
                               QStringLiteral("descricao"));
    form->addRow(tr("Histórico da taxa:"), cb_Historico);
    layout->addLayout(form);

    // activated is Qt's signal for a choice made by the user; code that sets the key loads the
    // rules itself, as setConta does.
    connect(cb_Conta, &QComboBox::activated, this, host::guarded(this, [this](int) { carrega(); }));
    // This also fires when code moves or clears the current cell, so mostraTaxa has to cope with
    // row -1.
    connect(grd_Taxas, &QTableWidget::currentCellChanged, this,
            host::guarded(this, [this](int row, int, int, int) { mostraTaxa(row); }));
    connect(B_Novo, &QToolButton::clicked, this,
            host::guarded(this, [this](bool) { B_NovoClick(); }));
    connect(B_Grava, &QToolButton::clicked, this,
            host::guarded(this, [this](bool) { B_GravaClick(); }));
    connect(B_Exclui, &QToolButton::clicked, this,
            host::guarded(this, [this](bool) { B_ExcluiClick(); }));
}

void TF_TaxasCartao::showEvent(QShowEvent* event) {
    TF_Single_Form5::showEvent(event);
    // A spontaneous show comes from the window system, such as after minimizing; loading then
    // would empty the editor under the user's hands.
    if (event->spontaneous())
        return;
    // Read before carrega, which ends in habilita and needs the rights there.
    m_direitos = db::LeDireitos();
    for (auto [query, box] :
         {std::pair{Q_Contas, cb_Conta}, std::pair{Q_Historicos, cb_Historico}}) {
        if (query->isActive())
            continue;
        // The key may have been set while the list was still closed, as mostraTaxas does, so it is
        // kept across the opening and set again once the rows are there.
        const QVariant chosen = box->keyValue();
        query->open();
        box->setKeyValue(chosen);
    }
    carrega();
}

// Before the first show this only sets the key, and showEvent loads the rules; once the accounts
// are open it loads them at once.
void TF_TaxasCartao::setConta(const QVariant& conta) {
    cb_Conta->setKeyValue(conta);
    if (Q_Contas->isActive())
        carrega();
}

void TF_TaxasCartao::carrega() {
    // Without an account the database isn't asked and the list is empty. m_taxas is replaced
    // before the grid is touched, because removing rows can move the current cell and call
    // mostraTaxa, which must then index the new list.
    m_taxas = cb_Conta->keyValue().isNull()
                  ? QList<RegraTaxa>()
                  : reconciliation::regrasTaxa(dataBase(), cb_Conta->keyValue().toDouble());
    grd_Taxas->setRowCount(int(m_taxas.size()));
    for (int row = 0; row < m_taxas.size(); ++row) {
        const RegraTaxa& taxa = m_taxas.at(row);
        const QStringList cells{taxa.adquirente,
                                taxa.texto,
                                taxa.prefixo ? tr("Prefixo") : tr("Exato"),
                                dinheiro(taxa.percentualMaximo),
                                taxa.valorMaximo ? dinheiro(*taxa.valorMaximo) : QString(),
                                QString::number(taxa.historico)};
        // The grid owns its items and deletes the one a new item replaces.
        for (int c = 0; c < cells.size(); ++c)
            grd_Taxas->setItem(row, c, new QTableWidgetItem(cells.at(c)));
    }
    grd_Taxas->resizeColumnsToContents();
    // Leaves the window ready for a new rule and clears whatever a moving current cell put into
    // the fields.
    B_NovoClick();
}

void TF_TaxasCartao::mostraTaxa(int row) {
    if (row < 0 || row >= m_taxas.size())
        return;
    const RegraTaxa& taxa = m_taxas.at(row);
    m_atual = row;
    edt_Adquirente->setText(taxa.adquirente);
    edt_Texto->setText(taxa.texto);
    cb_Forma->setCurrentIndex(taxa.prefixo ? 1 : 0);
    edt_Percentual->setValue(taxa.percentualMaximo);
    // A rule without an amount goes in as 0, the way B_GravaClick reads it back.
    edt_ValorMaximo->setValue(taxa.valorMaximo.value_or(0));
    cb_Historico->setKeyValue(taxa.historico);
    habilita();
}

void TF_TaxasCartao::habilita() {
    // The user's rights, as in the other lists.
    const bool conta = !cb_Conta->keyValue().isNull();
    B_Novo->setEnabled(conta && !m_direitos.NO_Insert);
    // Saving is an update with a rule in the editor and an insert without one: under NO_Insert
    // alone, an existing rule can still be saved but a new one can't.
    B_Grava->setEnabled(conta && !(m_atual >= 0 ? m_direitos.NO_Update : m_direitos.NO_Insert));
    B_Exclui->setEnabled(conta && m_atual >= 0 && !m_direitos.NO_Delete);
}

void TF_TaxasCartao::B_NovoClick() {
    m_atual = -1;
    // Without a current cell, a click on the row shown before counts as a change again and fills
    // the editor. The signal sent here carries row -1, so m_atual stays -1.
    grd_Taxas->setCurrentCell(-1, -1);
    edt_Adquirente->clear();
    edt_Texto->clear();
    cb_Forma->setCurrentIndex(0);
    edt_Percentual->setValue(0);
    edt_ValorMaximo->setValue(0);
    cb_Historico->setKeyValue(QVariant());
    habilita();
}

void TF_TaxasCartao::B_GravaClick() {
    // Works on a copy of the loaded rule, which keeps its id for the update and leaves m_taxas as
    // it was if the save is refused.
    RegraTaxa taxa = m_atual >= 0 ? m_taxas.at(m_atual) : RegraTaxa();
    taxa.conta = cb_Conta->keyValue().toDouble();
    taxa.adquirente = edt_Adquirente->text();
    taxa.texto = edt_Texto->text();
    taxa.prefixo = cb_Forma->currentIndex() == 1;
    taxa.percentualMaximo = edt_Percentual->value();
    taxa.valorMaximo = edt_ValorMaximo->value() > 0
                           ? std::optional<double>(edt_ValorMaximo->value())
                           : std::nullopt;
    taxa.historico = cb_Historico->keyValue().toLongLong();
    const QString recusa = reconciliation::gravaRegraTaxa(dataBase(), taxa);
    // A refusal comes back as text, an empty one meaning success. After a refusal the fields stay
    // as typed, so the user can correct them.
    if (!recusa.isEmpty()) {
        host::services().messages().warning(recusa);
        return;
    }
    carrega();
}

void TF_TaxasCartao::B_ExcluiClick() {
    if (m_atual < 0)
        return;
    // A reference into m_taxas: it must not be used after carrega, which replaces the list.
    const RegraTaxa& taxa = m_taxas.at(m_atual);
    if (host::services().messages().confirm(
            tr("Deseja excluir a taxa de cartão de %1?").arg(taxa.adquirente)) != host::Button::Yes)
        return;
    const QString recusa = reconciliation::excluiRegraTaxa(dataBase(), taxa.id);
    if (!recusa.isEmpty())
        host::services().messages().warning(recusa);
    // Loads even after a refusal, unlike saving, so the grid shows the rules as they are now
    // stored.
    carrega();
}

void mostraTaxas(const QVariant& conta) {
    TF_TaxasCartao window;
    // Set before exec, so that showEvent finds the account and loads its rules.
    window.setConta(conta);
    host::services().modal().exec(window);
}

} // namespace fees
