/*
 * Walks the fields of the query's current row and stops at the first one that counts as changed
 * for the query's state.
 */
#include "host/DadosAlterados.h"

#include "db/DisplayFormat.h"
#include "db/Query.h"

namespace host {

bool DadosAlterados(const db::Query* query) {
    if (!query || !query->isActive() || query->isEmpty())
        return false;
    const db::DataSetState state = query->state();
    for (int i = 0; i < query->fieldCount(); ++i) {
        const db::Field& field = query->field(i);
        // A blob is judged by its modified flag alone; its contents are never compared as text.
        if (field.isBlob()) {
            if (field.isModified())
                return true;
            continue;
        }
        if (state == db::DataSetState::Edit &&
            db::plainText(field.value()) != db::plainText(field.oldValue()))
            return true;
        if (state == db::DataSetState::Insert && !field.isNull())
            return true;
    }
    return false;
}

} // namespace host
