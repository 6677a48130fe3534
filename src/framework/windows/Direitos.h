#pragma once

namespace framework {

// The current user's rights in the current program, from the host's
// routines; a null right counts as allowed.
struct Direitos {
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};

// Reads them with a short-lived query on Data_Base; failures propagate.
Direitos LeDireitos();

} // namespace framework
