/*
 * Reads three denial flags for the current user in a single one-row query.
 */
#include "framework/windows/Direitos.h"

#include "db/Query.h"

namespace framework {

Direitos LeDireitos() {
    db::Query query;
    query.setSql(QStringLiteral("SELECT COALESCE(get_no_insert(),0) NO_INSERT, "
                                "COALESCE(get_no_update(),0) NO_UPDATE, "
                                "COALESCE(get_no_delete(),0) NO_DELETE from DUAL"));
    query.open();
    // Only exactly 1 denies. A null becomes 0 through COALESCE and so gives false, meaning
    // allowed.
    const auto flag = [&query](const char* name) {
        return query.fieldByName(QLatin1String(name)).asFloat() == 1;
    };
    return {flag("NO_INSERT"), flag("NO_UPDATE"), flag("NO_DELETE")};
}

} // namespace framework
