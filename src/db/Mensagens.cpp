#include "db/Mensagens.h"

namespace db {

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

QString Mensagens::parametroSemValor(const QString& parametro) {
    return tr("O parâmetro '%1' está sem valor!").arg(parametro);
}

QString Mensagens::conexaoPerdida() {
    return tr("Conexão com o banco de dados perdida; a transação em andamento foi desfeita.");
}

QString Mensagens::caractereNulo() {
    return tr("O texto informado contém um caractere nulo (código 0), que não pode ser gravado "
              "nem pesquisado. Apague-o e digite o texto de novo.");
}

} // namespace db
