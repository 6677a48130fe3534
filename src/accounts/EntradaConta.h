#pragma once

#include <QObject>
#include <QVariant>

class QLabel;
class QWidget;
class QLineEdit;
class QToolButton;

namespace db {
class Query;
}

namespace framework {
class KeyLookupComboBox;
}

namespace accounts {

// The controls of an account entry; they belong to the window.
struct ControlesConta {
    framework::KeyLookupComboBox* empresa = nullptr; // list over the window's Q_Empresa
    QLineEdit* Edit_Conta = nullptr;
    QToolButton* b_Conta = nullptr;
    QLabel* L_ContaCorrente = nullptr;
    QLabel* L_Banco = nullptr;
    QLabel* L_BancoDescricao = nullptr;
    QLabel* L_Agencia = nullptr;
    QLabel* L_AgenciaDescricao = nullptr;
    db::Query* Q_Conta = nullptr; // :sequencial_conta_corrente; the labels read it
};

// The account entry of the reconciliation and statement windows: the typed
// number resolved in the selected company (count, key, restricted lookup for
// a number several accounts carry), F3 and the lookup button, and the five
// labels. The windows differ only in what they do around it (the signals)
// and in the statement window's stricter handling of a number not found.
class EntradaConta : public QObject {
    Q_OBJECT
public:
    enum class Janela { Conciliacao, Extrato };

    // Typing in the field, the lookup button and F3 in the field are wired
    // here, their handlers guarded on the window; leaving the field and the
    // company's close-up are the window's.
    EntradaConta(const ControlesConta& controles, Janela janela, QWidget* window);

    // The chosen account's key; null until one is chosen.
    QVariant Sequencial_Conta_Corrente;
    // The field (or the company) changed since the account was last
    // resolved: the next exit resolves it again.
    bool PesquisarConta = false;
    // The typed number matched several accounts: the next lookup lists only
    // those.
    bool v_conta_duplicada = false;

    // The labels show a chosen account (not "-").
    bool contaExibida() const { return m_exibida; }
    // The number of the account on screen, as resolved (never text typed
    // since); empty when none is shown.
    QString numeroConta() const { return m_exibida ? m_numero : QString(); }
    // The chosen account's key; stops with "Informe a conta corrente!" when
    // none is chosen.
    double contaEscolhida() const;

    void empresaEscolhida();
    void textoAlterado();
    // The lookup (button, F3); true when a row was picked.
    bool pesquisa();
    // Chooses the account of that key, as a pick in the lookup does.
    void escolhe(const QVariant& chave);
    // Leaving the field; true when an account was resolved on this exit.
    // A database failure clears the account and goes on to the error window.
    bool sai();
    // The labels back to "-", the account kept.
    void limpaRotulos();

Q_SIGNALS:
    // The labels now show the account chosen.
    void contaResolvida();
    // The labels read "-": no account on screen.
    void contaLimpa();
    // Statement window: the typed number belongs to no account of the company.
    void contaNaoEncontrada();

private:
    void abreConta(const QVariant& chave);
    bool resolve();
    void voltaAoCampo();

    ControlesConta m_c;
    Janela m_janela;
    bool m_exibida = false;
    QString m_numero;
};

} // namespace accounts
