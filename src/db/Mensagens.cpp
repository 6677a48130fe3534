/*
 * Builds the database layer's user-facing messages, each as a translated sentence, some with one
 * value inserted. The functions keep no state and call tr() every time, so a message follows the
 * translation installed at that moment. The Portuguese text is also the lookup key: changing it
 * here detaches the existing translations until the catalogues are updated.
 */
#include "db/Mensagens.h"

namespace db {

// A single arg call fills the placeholder, so a "%1" inside the given text is shown as it is and
// not expanded again.
QString Mensagens::valorNumericoInvalido(const QString& texto) {
    return tr("'%1' não é um valor numérico válido!").arg(texto);
}

QString Mensagens::valorInteiroInvalido(const QString& texto) {
    return tr("'%1' não é um número inteiro válido!").arg(texto);
}

QString Mensagens::dataInvalida(const QString& texto) {
    return tr("'%1' não é uma data válida!").arg(texto);
}

QString Mensagens::registroNaoEditado() {
    return tr("O registro não está em alteração nem em inclusão!");
}

QString Mensagens::semRegistro() {
    return tr("Não existe nenhum registro para esta operação!");
}

// Query::checkActive throws this when the query is not open.
QString Mensagens::consultaFechada() {
    return tr("Não é possível realizar esta operação com a consulta fechada!");
}

QString Mensagens::campoSomenteLeitura(const QString& campo) {
    return tr("O campo '%1' não pode ser alterado!").arg(campo);
}

QString Mensagens::semConexao() {
    return tr("Não foi possível conectar ao banco de dados!");
}

QString Mensagens::semConexaoCom(const QString& banco) {
    return tr("Não há conexão com o banco de dados %1!").arg(banco);
}

QString Mensagens::semTransacao() {
    return tr("Não há nenhuma transação em andamento!");
}

// Query::execute throws this for the first unbound parameter, before anything is sent to the
// database.
QString Mensagens::parametroSemValor(const QString& parametro) {
    return tr("O parâmetro '%1' está sem valor!").arg(parametro);
}

QString Mensagens::conexaoPerdida() {
    // The whole transaction is gone, so its earlier steps must be repeated too, unlike in
    // conexaoInterrompida, which asks for just the one operation.
    return tr("Conexão com o banco de dados perdida; a transação em andamento foi desfeita.");
}

QString Mensagens::conexaoInterrompida() {
    return tr("Conexão com o banco de dados perdida; repita a operação.");
}

QString Mensagens::semReconexao() {
    // Adjacent literals form one source string for the translation, so the space that ends the
    // first piece is part of the text.
    return tr("Conexão com o banco de dados perdida, e não foi possível restabelecê-la. Verifique "
              "se o servidor está no ar e repita a operação.");
}

QString Mensagens::bancoOcupado() {
    return tr("O banco de dados está em uso por outro processo; tente novamente.");
}

QString Mensagens::bancoSomenteLeitura() {
    return tr("O banco de dados está aberto somente para leitura; não é possível gravar.");
}

QString Mensagens::discoCheio() {
    return tr("O disco do banco de dados está cheio; libere espaço e repita a operação.");
}

QString Mensagens::falhaLeituraGravacao() {
    return tr("Erro de leitura ou gravação nos arquivos do banco de dados.");
}

QString Mensagens::bancoCorrompido() {
    return tr("O banco de dados está corrompido; avise o administrador.");
}

QString Mensagens::valorForaDoLimite() {
    return tr("Um valor numérico está fora do limite aceito pelo banco de dados.");
}

QString Mensagens::textoLongoDemais() {
    return tr("Um texto é maior do que o campo do banco de dados aceita.");
}

QString Mensagens::valorRecusado() {
    return tr("O banco de dados recusou um dos valores informados.");
}

QString Mensagens::integridadeViolada() {
    return tr("A operação fere uma regra de integridade do banco de dados.");
}

QString Mensagens::semPermissao() {
    return tr("Sem permissão no banco de dados para esta operação.");
}

QString Mensagens::operacaoCancelada() {
    return tr("A operação foi cancelada pelo banco de dados.");
}

QString Mensagens::faltaRecursos() {
    return tr("O servidor do banco de dados está sem recursos (memória ou conexões); tente "
              "novamente mais tarde.");
}

QString Mensagens::erroInterno() {
    return tr("Erro interno do banco de dados; avise o administrador.");
}

QString Mensagens::caractereNulo() {
    // Query::execute refuses such text itself, so the wording does not depend on a driver's error
    // code.
    return tr("O texto informado contém um caractere nulo (código 0), que não pode ser gravado "
              "nem pesquisado. Apague-o e digite o texto de novo.");
}

} // namespace db
