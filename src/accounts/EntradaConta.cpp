/*
 * Turns what the user types or picks into an account key, and shows that account in the labels.
 * Edits only mark the entry as changed; the work happens in sai(), which the window calls when the
 * field is left. From there resolve() counts the matches and either opens the single account,
 * hands several to the lookup in pesquisa(), or reports that none was found. Typed and picked
 * accounts both end in abreConta(), which fills the labels and emits contaResolvida. Since
 * rewriting the field also fires textChanged, PesquisarConta is reset after each such rewrite.
 */
#include "accounts/EntradaConta.h"

#include "accounts/ContaCorrente.h"
#include "db/Query.h"
#include "framework/controls/KeyLookupComboBox.h"
#include "framework/lookup/C_PesquisaGlobal5.h"
#include "framework/lookup/LookupGlobals.h"
#include "host/Errors.h"
#include "host/Guard.h"
#include "host/Services.h"
#include "reconciliation/core/ConciliacaoSql.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

namespace accounts {

EntradaConta::EntradaConta(const ControlesConta& controles, Janela janela, QWidget* window)
    : QObject(window), m_c(controles), m_janela(janela) {
    connect(m_c.Edit_Conta, &QLineEdit::textChanged, this,
            host::guarded(window, [this](const QString&) { textoAlterado(); }));
    connect(m_c.b_Conta, &QToolButton::clicked, this,
            host::guarded(window, [this](bool) { pesquisa(); }));
    auto* f3 = new QAction(m_c.Edit_Conta);
    f3->setObjectName(QStringLiteral("Edit_ContaF3"));
    f3->setShortcut(Qt::Key_F3);
    // F3 fires only while the field itself has the focus, which also requires the action to be
    // added to that widget.
    f3->setShortcutContext(Qt::WidgetShortcut);
    m_c.Edit_Conta->addAction(f3);
    connect(f3, &QAction::triggered, this, host::guarded(window, [this](bool) { pesquisa(); }));
}

double EntradaConta::contaEscolhida() const {
    if (Sequencial_Conta_Corrente.isNull())
        throw host::Error(tr("Informe a conta corrente!"));
    return Sequencial_Conta_Corrente.toDouble();
}

// The same number may belong to a different account in another company, so the number is resolved
// again on the next exit. Key and labels stay as they are until then.
void EntradaConta::empresaEscolhida() {
    PesquisarConta = true;
}

void EntradaConta::textoAlterado() {
    PesquisarConta = true;
    // The mark belonged to the former text; kept, it would restrict the next lookup to a number
    // nobody has checked.
    v_conta_duplicada = false;
}

void EntradaConta::limpaRotulos() {
    for (QLabel* label : {m_c.L_ContaCorrente, m_c.L_Banco, m_c.L_BancoDescricao, m_c.L_Agencia,
                          m_c.L_AgenciaDescricao})
        label->setText(QStringLiteral("-"));
    // Cleared before the signal, so a slot asking numeroConta() already gets an empty text
    // although m_numero keeps its old value.
    m_exibida = false;
    emit contaLimpa();
}

bool EntradaConta::pesquisa() {
    // The company's code comes from the company list, never from typed text.
    const int empresa = int(m_c.empresa->keyValue().toDouble());
    framework::ParameterValues values;
    // The same flag selects the restricted SQL below, so the parameter is supplied just when that
    // form is asked for.
    if (v_conta_duplicada)
        values.append(
            {QLatin1String(reconciliation::pesquisaContaParametro), m_c.Edit_Conta->text()});
    if (!framework::F_PesquisaGlobal5)
        throw host::Error(tr("Pesquisa de contas indisponível!"));
    const QVariant chave = framework::F_PesquisaGlobal5->Open(
        reconciliation::pesquisaContaSql(empresa, v_conta_duplicada), 4, 1, 1,
        framework::pgWordSearch, QString(), values);
    if (chave.isNull()) {
        // Nothing chosen: nothing on screen, no blank the next typing would
        // start after.
        m_c.Edit_Conta->clear();
        // Must follow clear(), whose textChanged runs textoAlterado() and sets the flag again.
        PesquisarConta = false;
        if (m_janela == Janela::Extrato)
            Sequencial_Conta_Corrente.clear();
        limpaRotulos();
        return false;
    }
    escolhe(chave);
    return true;
}

void EntradaConta::escolhe(const QVariant& chave) {
    // The key is stored before abreConta() emits contaResolvida, so that slots already find the
    // new account.
    Sequencial_Conta_Corrente = chave;
    v_conta_duplicada = false;
    abreConta(chave);
    if (!m_c.Q_Conta->isEmpty())
        m_c.Edit_Conta->setText(
            m_c.Q_Conta->fieldByName(QStringLiteral("NUMERO_CONTA")).asString());
    // After the field was rewritten, so that the rewrite asks for nothing.
    PesquisarConta = false;
}

// An inactive account has no row in Q_Conta, so its labels come out empty.
void EntradaConta::abreConta(const QVariant& chave) {
    m_c.Q_Conta->close();
    m_c.Q_Conta->setParam(QStringLiteral("sequencial_conta_corrente"), chave.toDouble());
    m_c.Q_Conta->open();
    const auto text = [this](const char* field) {
        return m_c.Q_Conta->isEmpty() ? QString()
                                      : m_c.Q_Conta->fieldByName(QLatin1String(field)).asString();
    };
    m_c.L_ContaCorrente->setText(text("NOME_CONTA"));
    m_c.L_Banco->setText(text("CODIGO_BANCO"));
    m_c.L_BancoDescricao->setText(text("NOME_BANCO"));
    m_c.L_Agencia->setText(text("CODIGO_AGENCIA"));
    m_c.L_AgenciaDescricao->setText(text("NOME_AGENCIA"));
    // An inactive account keeps the number it was found by.
    m_numero = m_c.Q_Conta->isEmpty() ? m_c.Edit_Conta->text().trimmed() : text("NUMERO_CONTA");
    m_exibida = true;
    emit contaResolvida();
}

// The zero timer runs once control is back in the event loop. With the field as its context
// object, the call is dropped if the field is destroyed first.
void EntradaConta::voltaAoCampo() {
    // Not from inside the focus change under way.
    QTimer::singleShot(0, m_c.Edit_Conta, [edit = m_c.Edit_Conta] { edit->setFocus(); });
}

bool EntradaConta::sai() {
    if (!PesquisarConta)
        return false;
    // Switched off before resolving, so another exit with nothing changed returns at once.
    PesquisarConta = false;
    if (m_c.Edit_Conta->text().isEmpty()) {
        if (m_janela == Janela::Extrato)
            Sequencial_Conta_Corrente.clear();
        limpaRotulos();
        return false;
    }
    try {
        return resolve();
    } catch (const host::Abort&) {
        // Caught ahead of the general handler, so an Abort goes on without the key and the field
        // being cleared.
        throw;
    } catch (const std::exception&) {
        // No account is left chosen; the failure itself goes on to the
        // error window instead of leaving the user with a misleading
        // "Informe a conta corrente!" later.
        Sequencial_Conta_Corrente.clear();
        m_c.Edit_Conta->clear();
        PesquisarConta = false;
        limpaRotulos();
        throw;
    }
}

bool EntradaConta::resolve() {
    const QString numero = m_c.Edit_Conta->text();
    const QVariant empresa = m_c.empresa->keyValue();
    // Counting comes first because a key lookup alone could not reveal a duplicate. With a count
    // of 3, the flag is set and pesquisa() lists those accounts; with 1, the key is fetched
    // directly; with 0, the message depends on the window.
    const int quantidade = quantidadeContas(numero, empresa);
    if (quantidade >= 2) {
        v_conta_duplicada = true;
        return pesquisa();
    }
    if (quantidade == 1) {
        const QVariant chave = chaveConta(numero, empresa);
        // The count and the key come from separate queries, so a missing key is handled even after
        // a count of 1.
        if (!chave.isNull()) {
            Sequencial_Conta_Corrente = chave;
            abreConta(chave);
            return true;
        }
        if (m_janela == Janela::Extrato) {
            host::services().messages().error(tr("Conta não encontrada! Por favor, verifique!"));
            voltaAoCampo();
        }
        return false;
    }
    if (m_janela == Janela::Extrato) {
        host::services().messages().error(
            tr("Conta não encontrada ou não pertence a esta empresa! Por favor, verifique!"));
        m_c.Edit_Conta->clear();
        PesquisarConta = false;
        emit contaNaoEncontrada();
        voltaAoCampo();
    } else {
        host::services().messages().error(tr("Conta não encontrada! Por favor, verifique!"));
        voltaAoCampo();
    }
    return false;
}

} // namespace accounts
