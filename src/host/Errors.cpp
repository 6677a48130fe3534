/*
 * Picks the text of a caught exception by its dynamic type, falling back to what() read as UTF-8.
 */
#include "host/Errors.h"

#include "db/Database.h"

namespace host {

QString messageOf(const std::exception& e) {
    if (const auto* error = dynamic_cast<const Error*>(&e))
        return error->message();
    if (const auto* error = dynamic_cast<const db::DatabaseError*>(&e))
        return error->message();
    return QString::fromUtf8(e.what());
}

QString wordingOf(const std::exception& e) {
    // Only database errors have a separate wording.
    if (const auto* error = dynamic_cast<const db::DatabaseError*>(&e))
        return error->wording();
    return messageOf(e);
}

} // namespace host
