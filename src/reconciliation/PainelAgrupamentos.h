#pragma once

#include "reconciliation/core/Agrupamentos.h"

#include <QGroupBox>

class QLabel;
class QToolButton;
class QTreeWidget;

namespace db {
class Database;
} // namespace db

namespace reconciliation {

// "Agrupamentos sugeridos": under the divergences of a divergent day, each
// group the search proposes (the single item, its members, the sum, and
// for a net settlement its acquirer, gross, fee and net), one row per
// alternative. The clerk accepts the row he clicked, or every
// proposal without alternatives, or takes an accepted group back; the
// window then runs the day again.
class PainelAgrupamentos : public QGroupBox {
    Q_OBJECT
public:
    explicit PainelAgrupamentos(QWidget* parent = nullptr);

    // The proposals of the account and day, as the last run left it.
    void mostra(db::Database& database, double conta, const QDate& dia);
    void limpa();

    QTreeWidget* Lista_Agrupamentos = nullptr;
    QToolButton* b_aceitaAgrupamento = nullptr;
    QToolButton* b_aceitaUnicos = nullptr;
    // Why "Aceitar" is off for the selected proposal, when it is.
    QLabel* l_porqueDesligado = nullptr;
    // The day's accepted groups, one to take back (its fee movement too).
    QTreeWidget* Lista_Aceitos = nullptr;
    QToolButton* b_desfazAgrupamento = nullptr;

signals:
    // The day's groups changed: one accepted or taken back.
    void aceitos();

private:
    void aceitaSelecionado();
    void aceitaUnicos();
    void desfazSelecionado();
    void habilita();

    db::Database* m_database = nullptr;
    AgrupamentosDoDia m_dia;
    bool m_podeLancarTaxa = true;
};

} // namespace reconciliation
