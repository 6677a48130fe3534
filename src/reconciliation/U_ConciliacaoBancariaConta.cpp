// The account entry of the reconciliation window: the typed number, its
// resolution in the selected company, the lookup and the account labels.
#include "reconciliation/U_ConciliacaoBancaria.h"

#include "db/Query.h"
#include "framework/controls/KeyLookupComboBox.h"
#include "framework/lookup/C_PesquisaGlobal5.h"
#include "framework/lookup/LookupGlobals.h"
#include "host/Errors.h"
#include "host/Services.h"
#include "reconciliation/ConciliacaoSql.h"
#include "reconciliation/ContaCorrente.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace reconciliation {

void TF_ConciliacaoBancaria::DBLookupComboBox1CloseUp() {
    PesquisarConta = true;
}

void TF_ConciliacaoBancaria::Edit_ContaChange() {
    PesquisarConta = true;
    v_conta_duplicada = false;
}

void TF_ConciliacaoBancaria::b_ContaClick() {
    PesquisaConta();
}

void TF_ConciliacaoBancaria::PesquisaConta() {
    const int empresa = int(Q_Empresa->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asInteger());
    framework::ParameterValues values;
    if (v_conta_duplicada)
        values.append({QLatin1String(pesquisaContaParametro), Edit_Conta->text()});
    if (!framework::F_PesquisaGlobal5)
        throw host::Error(QStringLiteral("Pesquisa de contas indisponível!"));
    const QVariant chave =
        framework::F_PesquisaGlobal5->Open(pesquisaContaSql(empresa, v_conta_duplicada), 4, 1, 1,
                                           framework::pgWordSearch, QString(), values);
    if (chave.isNull()) {
        Edit_Conta->setText(QStringLiteral(" "));
        limpaRotulos();
        return;
    }
    Sequencial_Conta_Corrente = chave;
    v_conta_duplicada = false;
    abreConta(chave);
    Edit_Conta->setText(Q_Conta->fieldByName(QStringLiteral("NUMERO_CONTA")).asString());
    PesquisarConta = false;
}

// An inactive account has no row here, so its labels come out empty.
void TF_ConciliacaoBancaria::abreConta(const QVariant& chave) {
    Q_Conta->close();
    Q_Conta->setParam(QStringLiteral("sequencial_conta_corrente"), chave.toDouble());
    Q_Conta->open();
    const auto text = [this](const char* field) {
        return Q_Conta->isEmpty() ? QString()
                                  : Q_Conta->fieldByName(QLatin1String(field)).asString();
    };
    L_ContaCorrente->setText(text("NOME_CONTA"));
    L_Banco->setText(text("CODIGO_BANCO"));
    L_BancoDescricao->setText(text("NOME_BANCO"));
    L_Agencia->setText(text("CODIGO_AGENCIA"));
    L_AgenciaDescricao->setText(text("NOME_AGENCIA"));
}

void TF_ConciliacaoBancaria::Edit_ContaExit() {
    if (PesquisarConta) {
        PesquisarConta = false;
        if (Edit_Conta->text().isEmpty()) {
            limpaRotulos();
        } else {
            try {
                const QString numero = Edit_Conta->text();
                const QVariant empresa = DBLookupComboBox1->keyValue();
                const int quantidade = quantidadeContas(numero, empresa);
                if (quantidade >= 2) {
                    v_conta_duplicada = true;
                    PesquisaConta();
                } else if (quantidade == 1) {
                    const QVariant chave = chaveConta(numero, empresa);
                    if (!chave.isNull()) {
                        Sequencial_Conta_Corrente = chave;
                        abreConta(chave);
                    }
                } else {
                    host::services().messages().error(
                        QStringLiteral("Conta não encontrada! Por favor, verifique!"));
                    // Not from inside the focus change under way.
                    QTimer::singleShot(0, Edit_Conta, [this] { Edit_Conta->setFocus(); });
                }
            } catch (const host::Abort&) {
                throw;
            } catch (const std::exception&) {
                // Resolving fails silently: no account is left chosen.
                Sequencial_Conta_Corrente.clear();
                Edit_Conta->clear();
                limpaRotulos();
            }
        }
    }
    if (!Edit_Conta->text().isEmpty())
        PesquisaSituacao();
    if (!Sequencial_Conta_Corrente.isNull())
        CarregaSaldos();
}

double TF_ConciliacaoBancaria::contaEscolhida() const {
    if (Sequencial_Conta_Corrente.isNull())
        throw host::Error(QStringLiteral("Informe a conta corrente!"));
    return Sequencial_Conta_Corrente.toDouble();
}

} // namespace reconciliation
