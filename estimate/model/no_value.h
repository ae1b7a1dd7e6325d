// The no-value double as the estimate library names it (the platform's mark).
#pragma once

#include "platform/core/no_value.h"

namespace talcost {
using ::NO_VALUE;
}  // namespace talcost
