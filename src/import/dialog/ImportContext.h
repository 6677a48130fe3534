#pragma once

#include <QDate>
#include <QString>

#include <functional>

namespace importdialog {

// What the import dialog needs of the window it imports for: the account
// with its agency and bank, the period that window shows, and how that
// window shows what the import wrote.
struct ImportContext {
    double account = 0; // Sequencial_Conta_Corrente
    double agency = 0;  // the account's sequencial_agencia
    QString bankCode;   // the account's bank, as the readers check the file's
    // The account as the review's header shows it.
    QString accountNumber; // with its check digit
    QString agencyCode;
    // Where "Somente período" starts; invalid dates stand for today.
    QDate first;
    QDate last;
    // Run when the dialog closes, written or not.
    std::function<void()> refresh;
};

} // namespace importdialog
