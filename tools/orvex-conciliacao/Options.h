#pragma once

#include "import/core/HistoryRules.h"
#include "import/core/ReadOptions.h"
#include "import/core/StatementFile.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace orvexcli {

enum class Command { Import, Conciliar, Check, Regras, Taxas };

struct Options {
    Command command = Command::Check;
    QString database; // connection text of --db, as orvex-host takes it
    QString usuario;  // --usuario: the ERP user; empty: the connection's
    int empresa = 0;
    QString conta;                            // account number as typed
    std::optional<importcore::Layout> layout; // guessed per file when absent
    importcore::Period period;                // --de/--ate; the whole file by default
    QDate data;                               // conciliar --data
    QStringList files;                        // regras: the files of --testa
    qint64 banco = 0;                         // regras --banco
    struct NewRule {
        QString texto; // --adiciona; null when not adding
        importcore::HistoryRule::Form forma = importcore::HistoryRule::Form::Exact;
        QVariant credito, debito;
    } regra;
    // taxas: --exclui's rule, or the rule of --adiciona (texto null when
    // listing).
    qint64 excluiTaxa = 0;
    struct NewFee {
        QString adquirente;
        double percentual = 0;
        std::optional<double> valorMaximo;
        qint64 historico = 0;
    } taxa;
    bool json = false;
    bool verbose = false;            // --verbose: the driver's own text of a database error
    bool aceitaAgrupamentos = false; // conciliar --aceita-agrupamentos
    bool aceitaSaldo = false;        // import, check --aceita-saldo
    bool help = false;               // --help: print usage() and stop
};

QString usage();

// "dd/mm/yyyy" (the module's form) or "yyyy-mm-dd"; invalid otherwise.
QDate parseDate(const QString& text);

// Parses the command line (arguments[0] is the program). Throws CliError
// with the user's message; --help prints the usage and exits with 0.
Options parseOptions(const QStringList& arguments);

} // namespace orvexcli
