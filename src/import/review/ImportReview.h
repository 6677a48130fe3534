#pragma once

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
    QString bankText;                 // the account's bank code, for the re-check's messages
    double account = 0;               // Sequencial_Conta_Corrente of the dialog
    // Header labels: Lbl_Conta, Lbl_Banco, Lbl_Agencia.
    QString conta;
    QString banco;
    QString agencia;
};

// Tela_ImportacaoExtrato: shows the review window modally and frees it.
// True when the import was written (the import dialog then closes too).
bool Tela_ImportacaoExtrato(QWidget* parent, const ReviewRequest& request);

} // namespace importreview
