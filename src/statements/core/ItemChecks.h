#pragma once

#include <QString>
#include <QVariant>

namespace statements {

// What a bank history implies for a statement entry; the flags of a
// history that does not exist read as 0.
struct ConfiguracaoHistorico {
    bool existe = false;
    int gerarMovimento = 0;
    int geraCreditoIndefinido = 0;
    int permiteAlterarEspecie = 0;
    QVariant codigoEspecie;
    int permiteAlterarEmpenho = 0;
    QVariant codigoEmpenho;
    int permiteAlterarObjetoCusto = 0;
    QVariant codigoObjetoCusto;
    QString descricao;
};

ConfiguracaoHistorico leHistorico(const QVariant& codigo);

// Whether the species of the history differs from the entry's; a history
// that does not exist differs from every species.
bool EspecieDiferente(const QVariant& codigoHistorico, const QString& especieItem);

// The entry's account text as an integer; text that is not one gives 0.
qint64 contaComoInteiro(const QString& text);

} // namespace statements
