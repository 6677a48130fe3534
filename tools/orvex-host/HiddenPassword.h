#pragma once

namespace orvexhost {

// Overwrites the password of the --db connection text in the process's own
// arguments, as database clients do, so that the process list shows
// "user:xxxx@" or "password=xxxx" to other local users. Call it once the
// options are read; the password itself should come from PGPASSWORD or the
// password file instead.
void hidePasswordArgument(int argc, char** argv);

// The same for one connection text, in place (exposed for its test).
void blankPassword(char* text);

} // namespace orvexhost
