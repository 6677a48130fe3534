#pragma once

namespace db {
class Database;
}

namespace overview {

// Data_Base, the library's connection the overview's windows read.
db::Database& dataBase();

} // namespace overview
