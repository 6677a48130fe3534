/*
 * Lists one year's holidays and lets the company's own be added and removed. carrega joins the
 * computed national holidays with the company's stored ones in m_feriados and fills the grid in
 * the same order, so a grid row is also an index into that list; habilita and the removal rely on
 * this. Changes are written to the database at once, and the list is then read again instead of
 * being patched in place.
 */
#include "overview/U_Feriados.h"

#include "framework/controls/DateEdit.h"
#include "host/Guard.h"
#include "host/Services.h"
#include "overview/DataBase.h"
#include "overview/Valores.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace overview {

namespace {

QPushButton* botao(QWidget* parent, const QString& name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    // Push buttons in a QDialog are auto-default, so Enter in the name field would otherwise click
    // one of them.
    button->setAutoDefault(false);
    return button;
}

} // namespace

TF_Feriados::TF_Feriados(int empresa, int ano, const db::Direitos& direitos, QWidget* parent)
    : QDialog(parent), m_empresa(empresa), m_direitos(direitos) {
    setObjectName(QStringLiteral("F_Feriados"));
    setWindowTitle(tr("Feriados"));
    auto* layout = new QVBoxLayout(this);
    auto* linhaAno = new QHBoxLayout;
    sp_Ano = new QSpinBox(this);
    sp_Ano->setObjectName(QStringLiteral("sp_Ano"));
    // The range comes before the value, since a spin box starts with 0 to 99 and would cut the
    // year down to 99.
    sp_Ano->setRange(1900, 2999);
    sp_Ano->setValue(ano);
    linhaAno->addWidget(new QLabel(tr("Ano:"), this));
    linhaAno->addWidget(sp_Ano);
    linhaAno->addStretch();
    layout->addLayout(linhaAno);

    grd_Feriados = new QTableWidget(0, 3, this);
    grd_Feriados->setObjectName(QStringLiteral("grd_Feriados"));
    grd_Feriados->setHorizontalHeaderLabels({tr("Data"), tr("Feriado"), tr("Origem")});
    grd_Feriados->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grd_Feriados->setSelectionBehavior(QAbstractItemView::SelectRows);
    grd_Feriados->setSelectionMode(QAbstractItemView::SingleSelection);
    grd_Feriados->verticalHeader()->hide();
    grd_Feriados->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(grd_Feriados, 1);

    auto* form = new QFormLayout;
    edt_Data = new framework::DateEdit(this);
    edt_Data->setObjectName(QStringLiteral("edt_Data"));
    edt_Data->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    edt_Data->setCalendarPopup(true);
    edt_Data->setDate(QDate(ano, 1, 1));
    form->addRow(tr("Data:"), edt_Data);
    edt_Nome = new QLineEdit(this);
    edt_Nome->setObjectName(QStringLiteral("edt_Nome"));
    edt_Nome->setMaxLength(60);
    form->addRow(tr("Nome:"), edt_Nome);
    layout->addLayout(form);

    auto* botoes = new QHBoxLayout;
    B_Incluir = botao(this, QStringLiteral("B_Incluir"), tr("&Incluir"));
    B_Excluir = botao(this, QStringLiteral("B_Excluir"), tr("&Excluir"));
    B_Fechar = botao(this, QStringLiteral("B_Fechar"), tr("&Fechar"));
    botoes->addWidget(B_Incluir);
    botoes->addWidget(B_Excluir);
    botoes->addStretch();
    botoes->addWidget(B_Fechar);
    layout->addLayout(botoes);

    // Connected after the initial year is set, so that setting it reads nothing; the first reading
    // is the explicit one below, guarded like the slots.
    connect(sp_Ano, &QSpinBox::valueChanged, this, host::guarded(this, [this](int) { carrega(); }));
    connect(grd_Feriados, &QTableWidget::currentCellChanged, this,
            host::guarded(this, [this](int, int, int, int) { habilita(); }));
    connect(B_Incluir, &QPushButton::clicked, this,
            host::guarded(this, [this](bool) { B_IncluirClick(); }));
    connect(B_Excluir, &QPushButton::clicked, this,
            host::guarded(this, [this](bool) { B_ExcluirClick(); }));
    connect(B_Fechar, &QPushButton::clicked, this, &QDialog::accept);
    host::runGuarded(this, [this] { carrega(); });
    resize(520, 560);
}

void TF_Feriados::carrega() {
    const int ano = sp_Ano->value();
    const QList<Feriado> nacionais = feriadosNacionais(ano);
    const QList<Feriado> daEmpresa =
        feriadosEmpresa(dataBase(), m_empresa, QDate(ano, 1, 1), QDate(ano, 12, 31));
    // The national holidays go first and the sort is stable, so on a shared date the national one
    // stays above the company's.
    m_feriados = nacionais + daEmpresa;
    std::stable_sort(m_feriados.begin(), m_feriados.end(),
                     [](const Feriado& a, const Feriado& b) { return a.dia < b.dia; });
    // Keeps the refill from calling habilita through currentCellChanged; it is called by hand once
    // list and grid agree.
    const QSignalBlocker bloqueio(grd_Feriados);
    grd_Feriados->clearContents();
    grd_Feriados->setRowCount(int(m_feriados.size()));
    for (int row = 0; row < m_feriados.size(); ++row) {
        const Feriado& f = m_feriados.at(row);
        grd_Feriados->setItem(row, 0, new QTableWidgetItem(textoData(f.dia)));
        grd_Feriados->setItem(row, 1, new QTableWidgetItem(f.nome));
        grd_Feriados->setItem(row, 2,
                              new QTableWidgetItem(f.daEmpresa ? tr("Empresa") : tr("Nacional")));
    }
    grd_Feriados->resizeColumnsToContents();
    // No row stays current after a reading, so B_Excluir is disabled until the clerk picks one.
    grd_Feriados->setCurrentCell(-1, -1);
    habilita();
}

void TF_Feriados::habilita() {
    const int row = grd_Feriados->currentRow();
    B_Incluir->setEnabled(!m_direitos.NO_Insert);
    // Only a company row can be removed; national ones are computed and have no record here to
    // delete. The bounds test also covers the -1 of no current row.
    B_Excluir->setEnabled(!m_direitos.NO_Delete && row >= 0 && row < m_feriados.size() &&
                          m_feriados.at(row).daEmpresa);
}

void TF_Feriados::B_IncluirClick() {
    // If this throws, the lines below are skipped and the typed name stays for another try.
    gravaFeriadoEmpresa(dataBase(), m_empresa, edt_Data->date(), edt_Nome->text());
    edt_Nome->clear();
    // A new year reaches carrega through valueChanged: with 2024 shown, adding a day of 2025 moves
    // the list to 2025. An unchanged value emits no signal, hence the direct call in the other
    // branch.
    if (edt_Data->date().year() != sp_Ano->value())
        sp_Ano->setValue(edt_Data->date().year()); // reads the list
    else
        carrega();
}

void TF_Feriados::B_ExcluirClick() {
    const int row = grd_Feriados->currentRow();
    if (row < 0 || row >= m_feriados.size() || !m_feriados.at(row).daEmpresa)
        return;
    // A copy, not a reference, so the holiday named in the question is the one removed even if
    // m_feriados is rebuilt meanwhile.
    const Feriado f = m_feriados.at(row);
    if (host::services().messages().confirm(
            tr("Excluir o feriado %1 (%2)?").arg(textoData(f.dia), f.nome)) != host::Button::Yes)
        return;
    // The company and the day alone identify the record; the name is not passed.
    removeFeriadoEmpresa(dataBase(), m_empresa, f.dia);
    carrega();
}

} // namespace overview
