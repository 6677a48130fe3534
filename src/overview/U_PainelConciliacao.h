#pragma once

#include "db/Direitos.h"
#include "framework/windows/C_Form5.h"
#include "overview/core/PainelDados.h"

#include <QDate>
#include <QList>

class QDateEdit;
class QLabel;
class QTableWidget;
class QToolButton;

namespace overview {

class GraficoConta;

// "Painel de Conciliação": every active account of the session's company at
// a glance (last days imported and reconciled, open, divergent and missing
// days, the bank's balance beside the books'), the chosen account's days
// drawn, a day of the chart opened in the reconciliation window, and the
// open days of the chosen accounts reconciled in one go.
class TF_PainelConciliacao : public framework::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_PainelConciliacao(QWidget* parent = nullptr);

    enum Coluna {
        ColConta,
        ColNome,
        ColBanco,
        ColAgencia,
        ColUltimoExtrato,
        ColUltimoConciliado,
        ColAbertos,
        ColDivergentes,
        ColSemExtrato,
        ColSaldoBanco,
        ColSaldoLivros,
        ColDiferenca,
        Colunas
    };

    QToolButton* B_Atualizar = nullptr;
    QToolButton* B_ConciliarAbertos = nullptr;
    QToolButton* B_Feriados = nullptr;
    QDateEdit* AdrockDateTimeEdit1 = nullptr; // the period's first day
    QDateEdit* AdrockDateTimeEdit2 = nullptr; // and its last
    QTableWidget* grd_Contas = nullptr;
    QLabel* lbl_Resumo = nullptr;
    GraficoConta* Grafico = nullptr;
    QLabel* lbl_Dia = nullptr; // the figures of the day the pointer is over

    const QList<LinhaPainel>& linhas() const { return m_linhas; }
    // The rows and the chart read again, the chosen account kept.
    void atualiza();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void wireEvents();
    void mostraLinhas();
    void mostraGrafico();
    QList<double> contasEscolhidas() const;
    Periodo periodo() const;
    void B_ConciliarAbertosClick();
    void B_FeriadosClick();
    void abreDia(const QDate& dia);

    db::Direitos m_direitos;
    QList<LinhaPainel> m_linhas;
    Calendario m_calendario; // the period's and the days looked back to
    QDate m_ontem;           // by the server's clock, at the last reading
    int m_empresa = 0;       // the session's company, at the last reading
    double m_contaGrafico = -1;
};

} // namespace overview
