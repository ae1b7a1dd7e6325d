// The estimate's own string table: the message of cost error n (1-169) is
// string n, that of construction-day error n (1-49) string 500 + n.
#pragma once

#include "platform/core/cstring.h"

// The message with this id; an id without a message answers its number as text.
CString GetGaisanMessage(int id);
