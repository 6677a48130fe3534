/*
 * Shows the groupings suggested for one account and day and lets the user accept them or undo
 * accepted ones. mostra loads the day into m_dia and fills both lists; a suggestion row carries
 * the indices that lead back to its proposal and alternative, an accepted row its group's id. The
 * button handlers act through m_database on the selected row, or on the whole of m_dia for the
 * single ones, and then emit aceitos. habilita derives the buttons' state from the selections,
 * m_dia and the right to book fees. limpa returns the panel to its hidden, empty state, with no
 * database.
 */
#include "reconciliation/PainelAgrupamentos.h"

#include "host/Guard.h"
#include "host/Services.h"
#include "reconciliation/core/MovimentoTaxa.h"
#include "reconciliation/core/TaxasCartao.h"

#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QStringList>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace reconciliation {

namespace {

// Column indices of Lista_Agrupamentos. Their order must match the header labels set in the
// constructor, and Situacao must stay last because mostra sizes only the columns before it.
enum Coluna { Item, Membros, Valor, Taxa, Situacao };
// Where a row's proposal and alternative are kept.
constexpr int papelProposta = Qt::UserRole;
// Both are stored on the Item column: the first indexes m_dia.propostas, the second that
// proposal's alternativas. Lista_Aceitos reuses papelProposta for the id of an accepted group.
constexpr int papelAlternativa = Qt::UserRole + 1;

QString lado(bool extrato) {
    return extrato ? PainelAgrupamentos::tr("Extrato") : PainelAgrupamentos::tr("Movimento");
}

QString chaves(const QList<qint64>& ids) {
    QStringList texto;
    for (qint64 id : ids)
        texto << QString::number(id);
    return texto.join(QStringLiteral(" + "));
}

QToolButton* botao(QWidget* parent, const char* nome, const QString& texto) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(nome));
    button->setText(texto);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

} // namespace

PainelAgrupamentos::PainelAgrupamentos(QWidget* parent)
    : QGroupBox(PainelAgrupamentos::tr("Agrupamentos sugeridos"), parent) {
    setObjectName(QStringLiteral("GroupBox_Agrupamentos"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);

    Lista_Agrupamentos = new QTreeWidget(this);
    Lista_Agrupamentos->setObjectName(QStringLiteral("Lista_Agrupamentos"));
    Lista_Agrupamentos->setRootIsDecorated(false);
    Lista_Agrupamentos->setSelectionMode(QAbstractItemView::SingleSelection);
    Lista_Agrupamentos->setHeaderLabels(
        {PainelAgrupamentos::tr("Item"), PainelAgrupamentos::tr("Membros"),
         PainelAgrupamentos::tr("Soma"), PainelAgrupamentos::tr("Taxa"),
         PainelAgrupamentos::tr("Situação")});
    Lista_Agrupamentos->header()->setStretchLastSection(true);
    // A few proposals at a time: the divergences above keep the room.
    Lista_Agrupamentos->setMaximumHeight(Lista_Agrupamentos->fontMetrics().height() * 10);
    layout->addWidget(Lista_Agrupamentos);

    auto* botoes = new QHBoxLayout;
    b_aceitaAgrupamento = botao(this, "b_aceitaAgrupamento", PainelAgrupamentos::tr("&Aceitar"));
    b_aceitaUnicos = botao(this, "b_aceitaUnicos", PainelAgrupamentos::tr("Aceitar os ú&nicos"));
    botoes->addWidget(b_aceitaAgrupamento);
    botoes->addWidget(b_aceitaUnicos);
    l_porqueDesligado = new QLabel(this);
    l_porqueDesligado->setObjectName(QStringLiteral("l_porqueDesligado"));
    l_porqueDesligado->setWordWrap(true);
    botoes->addWidget(l_porqueDesligado, 1);
    layout->addLayout(botoes);

    Lista_Aceitos = new QTreeWidget(this);
    Lista_Aceitos->setObjectName(QStringLiteral("Lista_Aceitos"));
    Lista_Aceitos->setRootIsDecorated(false);
    Lista_Aceitos->setSelectionMode(QAbstractItemView::SingleSelection);
    Lista_Aceitos->setHeaderLabels({PainelAgrupamentos::tr("Agrupamentos aceitos")});
    Lista_Aceitos->setMaximumHeight(Lista_Aceitos->fontMetrics().height() * 6);
    layout->addWidget(Lista_Aceitos);
    b_desfazAgrupamento =
        botao(this, "b_desfazAgrupamento", PainelAgrupamentos::tr("&Desfazer agrupamento"));
    auto* linhaDesfaz = new QHBoxLayout;
    linhaDesfaz->addWidget(b_desfazAgrupamento);
    linhaDesfaz->addStretch(1);
    layout->addLayout(linhaDesfaz);

    // A refused write is reported as any handler's failure.
    connect(b_aceitaAgrupamento, &QToolButton::clicked, this,
            host::guarded(this, [this](bool) { aceitaSelecionado(); }));
    connect(b_aceitaUnicos, &QToolButton::clicked, this,
            host::guarded(this, [this](bool) { aceitaUnicos(); }));
    connect(Lista_Agrupamentos, &QTreeWidget::itemSelectionChanged, this,
            &PainelAgrupamentos::habilita);
    connect(b_desfazAgrupamento, &QToolButton::clicked, this,
            host::guarded(this, [this](bool) { desfazSelecionado(); }));
    connect(Lista_Aceitos, &QTreeWidget::itemSelectionChanged, this, &PainelAgrupamentos::habilita);
    // Comes last, since limpa and the habilita it calls touch widgets created above; the panel
    // starts hidden.
    limpa();
}

void PainelAgrupamentos::mostra(db::Database& database, double conta, const QDate& dia) {
    // Comes first: it drops the rows that index the old m_dia and sets m_database to null, so the
    // pointer can be stored only after it. The database is not owned and must stay alive while the
    // handlers can use it.
    limpa();
    m_database = &database;
    m_dia = agrupamentosSugeridos(database, conta, dia);
    // Asked once per load; habilita reuses the answer at each selection change, so a right granted
    // later counts from the next mostra.
    m_podeLancarTaxa = podeIncluirMovimento(database);
    const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    const auto dinheiro = [&brasil](qint64 centavos) {
        // 1234567 centavos read "12.345,67"; sums stay in whole centavos up to this point and
        // become a double for display only.
        return brasil.toString(double(centavos) / 100, 'f', 2);
    };
    for (int p = 0; p < m_dia.propostas.size(); ++p) {
        const Agrupamento& proposta = m_dia.propostas[p];
        // Único when the proposal can be accepted by itself, else the count when there are several
        // alternatives, else Disputado: one alternative, yet not acceptable alone. The text
        // belongs to the proposal, so one with three alternatives makes three rows, each reading
        // "3 alternativas".
        const QString situacao =
            proposta.aceitavelSozinho() ? PainelAgrupamentos::tr("Único")
            : proposta.alternativas.size() > 1
                ? PainelAgrupamentos::tr("%1 alternativas").arg(proposta.alternativas.size())
                : PainelAgrupamentos::tr("Disputado");
        for (int a = 0; a < proposta.alternativas.size(); ++a) {
            auto* row = new QTreeWidgetItem(Lista_Agrupamentos);
            // The single item and its members stand on opposite sides: with the single item on the
            // statement, the members are movements and their details come from m_dia.movimentos;
            // otherwise they come from m_dia.lancamentos.
            row->setText(Item, lado(proposta.unicoNoExtrato) + QLatin1Char(' ') +
                                   QString::number(proposta.unico));
            row->setText(Membros, lado(!proposta.unicoNoExtrato) + QLatin1Char(' ') +
                                      chaves(proposta.alternativas[a]));
            // Each member by its document, day and value.
            const QHash<qint64, ItemDoDia>& itens =
                proposta.unicoNoExtrato ? m_dia.movimentos : m_dia.lancamentos;
            QStringList descritos;
            for (qint64 membro : proposta.alternativas[a]) {
                const ItemDoDia item = itens.value(membro);
                // Document, day and value go in through one arg() call, so a document that itself
                // contains "%4" is not taken for a placeholder.
                descritos << PainelAgrupamentos::tr("%1 %2: %3 de %4, %5")
                                 .arg(lado(!proposta.unicoNoExtrato))
                                 .arg(membro)
                                 .arg(item.documento.isEmpty()
                                          ? PainelAgrupamentos::tr("sem documento")
                                          : item.documento,
                                      item.data.toString(QStringLiteral("dd/MM/yyyy")),
                                      dinheiro(item.centavos));
            }
            row->setToolTip(Membros, descritos.join(QLatin1Char('\n')));
            row->setText(Valor, dinheiro(proposta.centavos));
            row->setTextAlignment(Valor, Qt::AlignRight | Qt::AlignVCenter);
            if (proposta.comTaxa()) {
                // The acquirer's gross less its fee is what the bank shows.
                const qint64 bruto = proposta.bruto(a);
                // The percentage is the fee over the gross: a fee of 250 on a gross of 10000
                // centavos shows as 2,50%. The net is the proposal's own sum.
                row->setText(
                    Taxa,
                    PainelAgrupamentos::tr("%1: bruto %2, taxa %3 (%4%), "
                                           "líquido %5")
                        .arg(proposta.adquirente, dinheiro(bruto), dinheiro(proposta.taxas[a]),
                             brasil.toString(100.0 * double(proposta.taxas[a]) / double(bruto), 'f',
                                             2),
                             dinheiro(proposta.centavos)));
            }
            row->setText(Situacao, situacao);
            row->setData(Item, papelProposta, p);
            row->setData(Item, papelAlternativa, a);
        }
    }
    // Every member's key readable, however many.
    for (int coluna = Item; coluna < Situacao; ++coluna)
        Lista_Agrupamentos->resizeColumnToContents(coluna);
    for (const AgrupamentoAceito& grupo : gruposAceitos(database, conta, dia)) {
        auto* row = new QTreeWidgetItem(Lista_Aceitos, {grupo.texto});
        row->setData(0, papelProposta, grupo.id);
    }
    Lista_Aceitos->setVisible(Lista_Aceitos->topLevelItemCount() > 0);
    b_desfazAgrupamento->setVisible(Lista_Aceitos->topLevelItemCount() > 0);
    // A day with nothing left to suggest still shows the panel when it has accepted groups, so
    // that they can be undone.
    setVisible(!m_dia.propostas.isEmpty() || Lista_Aceitos->topLevelItemCount() > 0);
    habilita();
}

void PainelAgrupamentos::limpa() {
    // The rows go before m_dia, so no selected row is left with an index into an emptied list.
    Lista_Agrupamentos->clear();
    Lista_Aceitos->clear();
    m_dia = {};
    m_database = nullptr;
    setVisible(false);
    habilita();
}

void PainelAgrupamentos::habilita() {
    const QList<QTreeWidgetItem*> selecionados = Lista_Agrupamentos->selectedItems();
    // A fee the clerk may not book: shown, not accepted, and said why.
    const auto semDireito = [this](const Agrupamento& proposta) {
        return proposta.comTaxa() && !m_podeLancarTaxa;
    };
    // With nothing selected this is false and the explanation label goes blank. value() gives a
    // default proposal for an index outside the list.
    const bool bloqueado =
        !selecionados.isEmpty() &&
        semDireito(m_dia.propostas.value(selecionados.first()->data(Item, papelProposta).toInt()));
    b_aceitaAgrupamento->setEnabled(!selecionados.isEmpty() && !bloqueado);
    l_porqueDesligado->setText(bloqueado ? mensagemSemDireitoMovimento() : QString());
    bool unicos = false;
    for (const Agrupamento& proposta : std::as_const(m_dia.propostas))
        unicos = unicos || (proposta.aceitavelSozinho() && !semDireito(proposta));
    b_aceitaUnicos->setEnabled(unicos);
    b_desfazAgrupamento->setEnabled(!Lista_Aceitos->selectedItems().isEmpty());
}

void PainelAgrupamentos::aceitaSelecionado() {
    const QList<QTreeWidgetItem*> selecionados = Lista_Agrupamentos->selectedItems();
    // m_database is null after limpa, so a call then does nothing.
    if (selecionados.isEmpty() || !m_database)
        return;
    const Agrupamento& proposta =
        m_dia.propostas[selecionados.first()->data(Item, papelProposta).toInt()];
    const int alternativa = selecionados.first()->data(Item, papelAlternativa).toInt();
    // An empty answer counts as accepted. The chosen alternative is passed explicitly, since the
    // proposal may have several.
    const QString recusa =
        aceitaAgrupamento(*m_database, m_dia.extrato, proposta, proposta.alternativas[alternativa]);
    // Refused, the day runs again all the same: the list shows what is left.
    if (!recusa.isEmpty())
        host::services().messages().warning(recusa);
    // Must stay last: a slot that calls mostra or limpa replaces m_dia, which proposta refers to,
    // and deletes the selected row. If the write throws, this is not reached.
    emit aceitos();
}

void PainelAgrupamentos::aceitaUnicos() {
    if (!m_database)
        return;
    aceitaAgrupamentosUnicos(*m_database, m_dia);
    emit aceitos();
}

void PainelAgrupamentos::desfazSelecionado() {
    const QList<QTreeWidgetItem*> selecionados = Lista_Aceitos->selectedItems();
    if (selecionados.isEmpty() || !m_database)
        return;
    const Desfeito desfeito = desfazAgrupamento(
        *m_database, m_dia.extrato, selecionados.first()->data(0, papelProposta).toLongLong());
    // The refusal and each warning get their own message; aceitos follows either way, so the
    // listener can reload even after a refusal.
    if (!desfeito.recusa.isEmpty())
        host::services().messages().warning(desfeito.recusa);
    for (const QString& aviso : desfeito.avisos)
        host::services().messages().warning(aviso);
    emit aceitos();
}

} // namespace reconciliation
