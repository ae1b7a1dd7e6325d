// The fields of a straight slip line's bend and head point, shared by every
// report section that shows a line search result.
#include "core/section/suberi.h"
#include "stage/word/stage_print_word.h"

void CStagePrintWord::WordLineBendHead(const CSuberiLineInfo& li,
                                       const std::function<void(const char*, const CString&)>& field) {
  auto set = [&](const char* name, const CString& text) {
    if (field)
      field(name, text);
    else
      HanField(name, text);
  };
  const CDPoint& bend = li.BendPoint();
  if (bend.IsValidPoint()) {
    set("ＸＭ", SetWordDbl(bend.x, 33));
    set("ＹＭ", SetWordDbl(bend.y, 34));
  }
  const CDPoint& head = li.HeadPoint();
  if (head.IsValidPoint()) {
    set("ＸＨ", SetWordDbl(head.x, 33));
    set("ＹＨ", SetWordDbl(head.y, 34));
  }
}
