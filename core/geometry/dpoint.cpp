#include "core/geometry/dpoint.h"
