#pragma once

namespace db {
class Query;
}

namespace host {

// Whether the row being edited or inserted carries changes. A field changed
// and changed back counts as unchanged, since old and new text are compared;
// in a new row any field with a value counts; a large object counts once it
// has been written to. No query, a closed one or one without a row: false.
bool DadosAlterados(const db::Query* query);

} // namespace host
