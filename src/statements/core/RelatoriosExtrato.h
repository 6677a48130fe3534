#pragma once

#include <QImage>
#include <QString>

#include <memory>

namespace db {
class Query;
}
namespace report {
class Report;
}

namespace statements {

// The statements listing (ppReport1): one line per row of the list, under
// the account of Q_Conta; usuario is the database user.
std::unique_ptr<report::Report> criaListagem(db::Query& lista, db::Query& conta,
                                             const QString& usuario);

// What the conference sheet's header shows of the statement.
struct CabecalhoConferencia {
    QImage logotipo;
    QString empresa;
    QString data;
    QString contaCorrente;
    QString banco;
    QString agencia;
    QString situacao;
    QString saldoBanco; // the bank's declared closing; empty when none
    QString usuario;
};

// The conference sheet (ppReportConferencia): the entries of one statement.
std::unique_ptr<report::Report> criaConferencia(db::Query& itens,
                                                const CabecalhoConferencia& cabecalho);

} // namespace statements
