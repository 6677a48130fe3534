#pragma once

#include "framework/windows/C_Form5.h"
#include "import/core/HistoryRules.h"
#include "import/core/ImportCommit.h"
#include "import/review/ImportReview.h"

#include <QDate>
#include <QVariantList>

#include <optional>

class QGroupBox;
class QLabel;
class QTabBar;
class QToolButton;

namespace db {
class DataSource;
class Query;
class UpdateSQL;
} // namespace db

namespace framework {
class DBGrid;
class DBText;
} // namespace framework

namespace importreview {

// "Importação de Extrato": the staged lines of an import, one tab per day,
// the lines that failed the checks in red; the clerk corrects their
// histories and checks again until none is left, then writes the
// statements (importcore::gravaExtratos) on the import's connection.
class TF_ExtratoBancarioImportacaoExtrato : public framework::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ExtratoBancarioImportacaoExtrato(const ReviewRequest& request,
                                                 QWidget* parent = nullptr);
    ~TF_ExtratoBancarioImportacaoExtrato() override;

    // Grid columns, left to right.
    enum Coluna { ColHistorico, ColDocumento, ColEspecie, ColValor };

    // The import was written.
    bool gravou() const { return m_gravou; }

    double Sequencial_Conta_Corrente = 0;
    QString DataConciliada;

    QToolButton* B_Grava = nullptr;
    QToolButton* B_Inconsistencia = nullptr;
    QLabel* Lbl_Conta = nullptr;
    QLabel* Lbl_Banco = nullptr;
    QLabel* Lbl_Agencia = nullptr;
    QWidget* Pn_Data = nullptr;
    QTabBar* TabControl_Data = nullptr;
    framework::DBGrid* View_Inconsistencia = nullptr;
    QWidget* Pn_Alterar = nullptr;
    QToolButton* btnAlterar = nullptr;
    QGroupBox* Totais = nullptr;
    framework::DBText* Lbl_QtdeLancamento = nullptr;
    framework::DBText* Lbl_TotalCredito = nullptr;
    framework::DBText* Lbl_TotalDebito = nullptr;
    QLabel* Lbl_Inconsistencia = nullptr;
    // The file's opening differs from the closing before it: shown, and
    // the clerk confirms before writing.
    QLabel* Lbl_Saldo = nullptr;
    QLabel* Lbl_Conciliados = nullptr; // new lines of reconciled days

    db::Query* Q_Data_Inconsistencias = nullptr;
    db::Query* Q_MovimentoExtrato = nullptr;
    db::UpdateSQL* UPD_MovimentoExtrato = nullptr;
    db::DataSource* DS_MovimentoExtrato = nullptr;
    db::Query* Q_Total = nullptr;
    db::DataSource* DS_Total = nullptr;
    db::Query* Q_Inconsistencias = nullptr;

    void HabilitaBotao();
    void MontaAbas();
    void AdicionaAba(const QDate& data, int indice);
    void CarregaMovimento(const QDate& data);
    void RevalidaImportacao();
    void DesfazTransacao();
    void TabControl_DataChange();
    void btnAlterarClick();
    void B_InconsistenciaClick();
    void B_GravaClick();
    std::optional<importcore::OnReconciled> escolheConciliados();

protected:
    void B_SairClick() override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    db::Query* newQuery(const QString& name, const QStringList& sql);
    void buildControls();
    QWidget* buildHeader();
    QWidget* buildGrid();
    QWidget* buildFooter();
    void FormShow();
    bool edicaoPendente() const;
    void fecha();
    bool linhaInconsistente(int row) const;
    QVariantList linhaAtual() const;
    void voltaParaLinha(const QVariantList& linha, int recNo);
    struct Correcao {
        qint64 banco = 0;
        QString tipo, original, corrigido;
    };
    std::optional<Correcao> correcaoAtual() const;
    void aprendeRegra(const Correcao& correcao);
    QList<importcore::HistoryRule> m_regrasAprendidas;

    ReviewRequest m_request;
    QList<importcore::Inconsistency> m_avisosSaldo;
    QString m_linhasConciliadas; // as Lbl_Conciliados lists them
    // The lines the last check found wrong; read when first needed.
    std::optional<importcore::FaultyLines> m_linhasInconsistentes;
    QDate m_dia; // the day whose lines are shown
    bool m_mostrada = false;
    bool m_montando = false; // tabs being rebuilt: no loading per tab
    bool m_fechando = false; // leaving through B_Sair or after writing
    bool m_gravou = false;
};

} // namespace importreview
