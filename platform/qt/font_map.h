// The faces the program asks for, mapped to the Japanese faces installed on
// the desktop (Debian's IPA fonts): one table for every drawing surface.
#pragma once

#include <QFont>
#include <QString>

#include "platform/core/gdi.h"

namespace plat::qt {
// The installed face for a requested one: the table's face for the faces the
// program names, the face itself when it is installed, else the Japanese
// face of its kind (明朝 or ゴシック), so Japanese text never shows as boxes.
QString MappedFace(const CString& face);
// A font of the logical font at a pixel height on the device (the width and
// weight of the logical font applied; escapement is the caller's).
QFont MakeFont(const LOGFONT& lf, double pixelHeight, double pixelWidth);
}  // namespace plat::qt
