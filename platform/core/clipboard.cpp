/*
 * Converts program text to CP932 bytes for the desktop's clipboard, and those bytes back to UTF-8
 * when reading.
 */
#include "platform/core/clipboard.h"

#include "platform/core/controls.h"
#include "platform/core/cp932.h"
#include "platform/core/ui.h"

namespace plat {
void PutClipboardText(const CString& text) { Ui().SetClipboardBytes(Utf8ToCp932(KeepCp932(text).str())); }

CString ClipboardText() { return CString(Cp932ToUtf8(Ui().ClipboardBytes())); }
}  // namespace plat
