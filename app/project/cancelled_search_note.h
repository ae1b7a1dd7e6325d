// What a save tells of a search that was cancelled part way: the project
// file keeps its results but not the mark "※計算中断：途中までの結果", so the
// project, once opened again, shows them as a whole search's.
#pragma once

#include "platform/core/cstring.h"

class CCaseArray;

namespace project {
// "途中で中断した繰り返し計算の結果を保存しました。" with a line for each
// cancelled search of stage 1 or 3 ("・<case> 第１ステージ") and what the
// reopened file shows; empty when no search held is a cancelled one.
CString CancelledSearchNote(CCaseArray& cases);
}  // namespace project
