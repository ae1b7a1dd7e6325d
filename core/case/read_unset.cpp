#include "core/case/read_unset.h"

#include <algorithm>
#include <cstring>

#include "core/case/case.h"

namespace read_unset {

namespace {

// Whether c works results of loadCase (-1: of every one): in the temporary
// state the temporary case, else the normal one and, with the earthquake
// check, the earthquake one.
bool Examined(CCase& c, int loadCase) {
  if (loadCase < 0) return true;
  if (c.IsKasetu()) return loadCase == 2;
  return loadCase == 0 || (loadCase == 1 && c.IsQuake());
}

}  // namespace

bool ClearResting(CCase& c, const std::vector<cond_limits::Unset>& unset) {
  int from = 0;
  for (const cond_limits::Unset& u : unset) {
    if (u.stage <= 0 || !Examined(c, u.loadCase)) continue;
    from = from == 0 ? u.stage : std::min(from, u.stage);
  }
  if (from == 0) return false;
  bool had = from <= 2 && c.GetHkPattern(3) != nullptr;
  for (int stage = from; stage <= 4; ++stage) had = had || c.IsEmptyResult(stage) == 0;
  c.EmptyAllResult(from);
  return had;
}

CString Message(const std::vector<CaseUnset>& cases, bool cleared) {
  CString text;
  for (const CaseUnset& one : cases) {
    if (one.unset.empty()) continue;
    text += "\n" + one.caseName;
    // The conditions by the dialog that sets them, in the order read.
    std::vector<const char*> dialogs;
    for (const cond_limits::Unset& u : one.unset)
      if (std::none_of(dialogs.begin(), dialogs.end(), [&](const char* d) { return std::strcmp(d, u.dialog) == 0; }))
        dialogs.push_back(u.dialog);
    for (const char* dialog : dialogs) {
      CString names;
      for (const cond_limits::Unset& u : one.unset) {
        if (std::strcmp(u.dialog, dialog) != 0) continue;
        if (!names.IsEmpty()) names += "、";
        names += u.name;
      }
      text += CString("\n　[") + dialog + "] " + names;
    }
  }
  if (text.IsEmpty()) return text;
  return CString("次の条件は範囲外の値のため未設定にしました。\n") + text + "\n\n" +
         (cleared ? "これらの値で計算された結果はクリアしました。\n条件を設定して再計算してください。"
                  : "条件を設定してから計算してください。");
}

}  // namespace read_unset
