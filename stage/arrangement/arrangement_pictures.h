// The pictures of the stage-2 arrangement and length dialogs, chosen by
// construction method (the program draws them as titled stand-ins).
#pragma once

namespace arrange {
// The picture of the arrangement dialog 11231 by method type; 0 for none.
int HaitiBitmap(int kohoType);
// The two figures of the length dialog 11049 by method type (frames 11780
// and 11781); false when the method has none.
bool LenBitmaps(int kohoType, int* first, int* second);
}  // namespace arrange
