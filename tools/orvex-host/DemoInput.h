#pragma once

#include <QString>

namespace orvexhost {

// Types into the module's window once it shows, as a person would: the
// first period day of the statement list, then the account number, leaving
// the field so that the window resolves it. For demonstrations and
// screenshots.
void typeWhenShown(const QString& account, int sinceDays);

} // namespace orvexhost
