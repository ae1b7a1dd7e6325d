/*
 * Goes through the two search engines of each case and builds one text for the user, a line per
 * interrupted search between a heading and a closing remark.
 */
#include "app/project/cancelled_search_note.h"

#include "core/case/case.h"
#include "core/case/case_array.h"
#include "core/stability/rep_engine.h"

namespace project {

CString CancelledSearchNote(CCaseArray& cases) {
  CString lines;
  for (int i = 0; i < cases.GetSize(); ++i) {
    CCase* c = cases.GetCase(i);
    if (!c) continue;
    const struct {
      CRepEngine* engine;
      const char* stage;
    } searches[] = {{c->GetStg1RepEng(), "第１ステージ"}, {c->GetStg3RepEng(), "第３ステージ"}};
    // An interrupted search that holds no results gets no line.
    for (const auto& s : searches)
      if (s.engine && s.engine->GetTotalSize() > 0 && s.engine->IsInterrupted())
        lines += CString("・") + c->GetName() + " " + s.stage + "\n";
  }
  if (lines.IsEmpty()) return lines;
  return CString("途中で中断した繰り返し計算の結果を保存しました。\n") + lines +
         "このファイルを開き直すと、中断の表示はなくなり、最後まで計算した結果として読み込まれます。";
}

}  // namespace project
