#pragma once

#include "import/core/ImportChecks.h"

#include <QByteArray>
#include <QString>

class QWidget;

namespace db {
class Database;
}

namespace importreview {

// What the import dialog hands the review of a staged and checked import.
struct ReviewRequest {
    db::Database* database = nullptr; // the import's connection, transaction open
    QByteArray arquivo;               // the file's bytes as read, stored with the statements
    // The reader's checks (bank code, account): every re-check runs them
    // all again, so that a correction cannot hide another error.
    importcore::CheckOptions checks;
    // Header labels: Lbl_Conta, Lbl_Banco, Lbl_Agencia.
    QString conta;
    QString banco;
    QString agencia;
};

// Tela_ImportacaoExtrato: shows the review window modally and frees it.
// True when the import was written (the import dialog then closes too).
bool Tela_ImportacaoExtrato(QWidget* parent, const ReviewRequest& request);

} // namespace importreview
