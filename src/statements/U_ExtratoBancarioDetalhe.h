#pragma once

#include "framework/windows/C_DetailGrid5.h"
#include "statements/core/ColunasEntrada.h"
#include "statements/core/ItemValidacao.h"

class QFrame;
class QToolButton;

namespace db {
class DataSource;
class Query;
class UpdateSQL;
} // namespace db

namespace framework {
class DBDateEdit;
class DBGrid;
class DBRadioGroup;
class DBText;
} // namespace framework

namespace statements {

class TF_ExtratoBancario;

// The statement editor ("Detalhes Lançamento de Extrato Bancário"): the
// header of one statement of the list window's MainTable and its entries,
// each entry written the moment it is accepted. In reconciliation mode (the
// list's telaConciliacao()) only existing entries are changed.
class TF_ExtratoBancarioDetalhe : public framework::TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_ExtratoBancarioDetalhe(TF_ExtratoBancario& lista);

    // Changes the list's statement showing only the entries of one bank
    // history, as the correction of a divergence does.
    void corrigeHistorico(qint64 codigoHistorico);

    // Entry grid columns, left to right.
    using Coluna = ColunaEntrada;
    using enum ColunaEntrada;

    int plano_contas_unificado = 0;

    QFrame* Panel1 = nullptr;
    framework::DBText* DBText1 = nullptr;
    framework::DBText* DBText2 = nullptr;
    framework::DBText* DBText3 = nullptr;
    framework::DBText* DBText4 = nullptr;
    framework::DBText* DBText5 = nullptr;
    framework::DBText* DBText6 = nullptr;
    framework::DBDateEdit* AdrockDBDateTimeEdit1 = nullptr;
    framework::DBRadioGroup* AdrockDBRadioGroup1 = nullptr;
    QFrame* Panel2 = nullptr;
    QToolButton* b_Adiciona = nullptr;
    QToolButton* b_Modifica = nullptr;
    QToolButton* b_Exclui = nullptr;
    framework::DBGrid* grd_Item = nullptr;
    db::Query* Q_Item = nullptr;
    db::DataSource* DS_Item = nullptr;
    db::UpdateSQL* Upd_Item = nullptr;

    // The allow-insert flag: a new entry row starts only while it is on.
    bool permiteInserir() const { return m_permiteInserir; }

    void b_AdicionaClick();
    void b_ModificaClick();
    void b_ExcluiClick();
    void ConfiguraColunas();
    void BloqueiaImportado();
    // The lookup of a grid column, as its button or F3 opens it.
    void abrePesquisa(int coluna);
    // Copies the defaults of the entry's history into the entry.
    void PreencheHistorico();

protected:
    void FormShow(QObject* sender) override;
    void B_NovoClick() override;
    void B_GravaClick() override;
    bool FormClose() override;
    bool detalheAlterado() const override;
    void gravaDetalhe() override;
    void descartaDetalhe() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildHeader();
    void buildGrid();
    void wireEntries();
    QString situacao() const;
    QString origemAtual() const;
    bool editandoItem() const;
    bool conciliacao() const;
    // A reconciled statement, or one opened for looking: no entry changes.
    bool somenteLeitura() const;
    SomenteLeitura colunasAtuais() const;
    void aplicaColunas(const SomenteLeitura& colunas);
    void colunasPorOrigem(bool automatico);
    void restauraAoFechar();
    void focaColuna(int coluna);
    void gravaCabecalho();
    ContextoItem contexto() const;
    static int colunaDe(ColunaItem c);
    [[noreturn]] void recusa(const FalhaItem& falha);
    // The exit check of the column left while an entry is edited.
    void saidaDeColuna(int coluna, const QString& valorAoEntrar);

    TF_ExtratoBancario& m_lista;
    bool m_permiteInserir = false;
    bool m_bloqueado = false;
    QString m_valorAoEntrar; // of the focused cell when it was entered
};

} // namespace statements
