#pragma once

#include "host/Services.h"

#include <memory>

class QWidget;

namespace framework {

// The filter builder of a list window: the services' replacement when one
// is installed, TF_FiltroGlobal2 otherwise.
std::unique_ptr<host::FilterDialog> createFilterDialog(QWidget& owner);

} // namespace framework
