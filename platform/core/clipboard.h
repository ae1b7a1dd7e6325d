// Plain text on the clipboard. The text is UTF-8 in the program and CP932
// on the clipboard, the form other Japanese programs exchange; a character
// CP932 cannot hold arrives as "？".
#pragma once

#include "platform/core/cstring.h"

namespace plat {
void PutClipboardText(const CString& text);
CString ClipboardText();
}  // namespace plat
