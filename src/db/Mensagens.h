#pragma once

#include <QCoreApplication>
#include <QString>

namespace db {

// The layer's messages in the system's own wording. They reach the clerk
// through the error window, so they go through the translations.
class Mensagens {
    Q_DECLARE_TR_FUNCTIONS(db::Mensagens)
public:
    static QString valorNumericoInvalido(const QString& texto);
    static QString valorInteiroInvalido(const QString& texto);
    static QString dataInvalida(const QString& texto);
    static QString registroNaoEditado();
    static QString semRegistro();
    static QString consultaFechada();
    static QString campoSomenteLeitura(const QString& campo);
    static QString semConexao();
    // The connection is there but not to this kind of database.
    static QString semConexaoCom(const QString& banco);
    static QString semTransacao();
    static QString parametroSemValor(const QString& parametro);
    // What the server's lost connection took with it.
    static QString conexaoPerdida();
    // Lost outside a transaction: nothing was under way.
    static QString conexaoInterrompida();
    // A lost session opened again failed to open.
    static QString semReconexao();
    // The system's wording of the kinds of failure a driver reports.
    static QString bancoOcupado();
    static QString bancoSomenteLeitura();
    static QString discoCheio();
    static QString falhaLeituraGravacao();
    static QString bancoCorrompido();
    static QString valorForaDoLimite();
    static QString textoLongoDemais();
    static QString valorRecusado();
    static QString integridadeViolada();
    static QString semPermissao();
    static QString operacaoCancelada();
    static QString faltaRecursos();
    static QString erroInterno();
    static QString caractereNulo();
};

} // namespace db
