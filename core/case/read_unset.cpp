#include "core/case/read_unset.h"

#include <algorithm>
#include <cstring>
#include <deque>

#include "core/case/case.h"
#include "core/stability/rep_engine.h"
#include "core/stages/stg2_engine.h"
#include "core/stages/stg4_engine.h"
#include "platform/core/no_value.h"

namespace read_unset {

namespace {

bool Same(const cond_limits::Unset& a, const cond_limits::Unset& b) {
  return std::strcmp(a.dialog, b.dialog) == 0 && std::strcmp(a.name, b.name) == 0;
}

bool OfConstruction(const cond_limits::Unset& u) {
  return std::strcmp(u.dialog, cond_limits::kConstructionDialog) == 0;
}

// The load case the construction stage's check works: normal or temporary.
int ConstructionLoadCase(CCase& c) { return c.GetStg4EnginePtr()->GetKasetu() != 0 ? 2 : 0; }

// Whether c works results of loadCase (-1: of every one): in the temporary
// state the temporary case, else the normal one and, with the earthquake
// check, the earthquake one; the construction stage its own load case.
bool Examined(CCase& c, const cond_limits::Unset& u) {
  if (u.loadCase < 0) return true;
  if (OfConstruction(u)) return u.loadCase == ConstructionLoadCase(c);
  if (c.IsKasetu()) return u.loadCase == 2;
  return u.loadCase == 0 || (u.loadCase == 1 && c.IsQuake());
}

// Whether c holds results of stage from or a later one.
bool HasResultsFrom(CCase& c, int from) {
  bool had = from <= 2 && c.GetHkPattern(3) != nullptr;
  for (int stage = from; stage <= 4; ++stage) had = had || c.IsEmptyResult(stage) == 0;
  return had;
}

// The conditions by the dialog that sets them, in the order given.
CString ByDialog(const std::vector<cond_limits::Unset>& named) {
  std::vector<const char*> dialogs;
  for (const cond_limits::Unset& u : named)
    if (std::none_of(dialogs.begin(), dialogs.end(), [&](const char* d) { return std::strcmp(d, u.dialog) == 0; }))
      dialogs.push_back(u.dialog);
  CString text;
  for (const char* dialog : dialogs) {
    CString names;
    for (const cond_limits::Unset& u : named) {
      if (std::strcmp(u.dialog, dialog) != 0) continue;
      if (!names.IsEmpty()) names += "、";
      names += u.name;
    }
    text += CString("\n　[") + dialog + "] " + names;
  }
  return text;
}

}  // namespace

std::vector<cond_limits::Unset> Used(CCase& c, const std::vector<cond_limits::Unset>& unset) {
  std::vector<cond_limits::Unset> used;
  for (const cond_limits::Unset& u : unset) {
    if (OfConstruction(u)) {
      if (u.loadCase >= 0 && u.loadCase != ConstructionLoadCase(c)) continue;
      if (Same(u, cond_limits::kConstructionMyuUnset) && c.GetStg4EnginePtr()->GetHikinukiType() != 0) continue;
    }
    used.push_back(u);
  }
  return used;
}

std::vector<cond_limits::Unset> StoredBlanks(CCase& c, const std::vector<cond_limits::Unset>& unset) {
  std::vector<cond_limits::Unset> candidates;
  if (c.GetKh() == NO_VALUE) candidates.push_back(cond_limits::kKhUnset);
  // Every arrangement is worked with a drill diameter, whatever the members'
  // own: without it the stage-2 pages print "D = mm".
  if (c.GetStg2EnginePtr()->GetSakukouVal() == NO_VALUE) candidates.push_back(cond_limits::kMembersDrillUnset);
  for (int i = 0; i < 3; ++i) {
    if (c.GetPFs(i) != NO_VALUE) continue;
    cond_limits::Unset fsp = cond_limits::PlannedFs(i);
    // A search may run without the planned safety factors (its Pr are then
    // blank); every method's arrangements need them.
    fsp.stage = 2;
    candidates.push_back(fsp);
  }
  std::vector<cond_limits::Unset> blank;
  for (const cond_limits::Unset& u : candidates) {
    if (!Examined(c, u) || !HasResultsFrom(c, u.stage)) continue;
    if (std::any_of(unset.begin(), unset.end(), [&](const cond_limits::Unset& v) { return Same(u, v); })) continue;
    blank.push_back(u);
  }
  return blank;
}

bool ClearResting(CCase& c, const std::vector<cond_limits::Unset>& unset) {
  bool had = false;
  // The repeated search's back-analysis results (C0 and φ0 of every arc)
  // were worked from its assumed safety factor; nothing else rests on them.
  if (std::any_of(unset.begin(), unset.end(), [](const cond_limits::Unset& u) {
        return Same(u, cond_limits::kGyakuRepFsUnset);
      })) {
    CRepEngine* back = c.GetStg1RepGyakuEng();
    if (back->GetSerialSize() > 0 || back->GetResultMesh() != nullptr) {
      back->DeleteResultAll();
      had = true;
    }
  }
  int from = 0;
  for (const cond_limits::Unset& u : unset) {
    if (u.stage <= 0 || !Examined(c, u)) continue;
    from = from == 0 ? u.stage : std::min(from, u.stage);
  }
  if (from == 0) return had;
  had = HasResultsFrom(c, from) || had;
  c.EmptyAllResult(from);
  return had;
}

CString Message(const std::vector<CaseUnset>& cases) {
  bool anyUnset = false, anyBlank = false, anyCleared = false;
  for (const CaseUnset& one : cases) {
    anyUnset = anyUnset || !one.unset.empty();
    anyBlank = anyBlank || !one.blank.empty();
  }
  // Where both kinds are told, those stored blank are marked.
  const bool mark = anyUnset && anyBlank;
  // Holds the marked names the entries point into while the text is made.
  std::deque<CString> marked;
  CString text;
  for (const CaseUnset& one : cases) {
    if (one.unset.empty() && one.blank.empty()) continue;
    anyCleared = anyCleared || one.cleared;
    std::vector<cond_limits::Unset> named = one.unset;
    for (cond_limits::Unset u : one.blank) {
      if (mark) {
        marked.push_back(CString(u.name) + "※");
        u.name = marked.back().GetString();
      }
      named.push_back(u);
    }
    // A line apart between the cases.
    if (!text.IsEmpty()) text += "\n";
    text += "\n" + one.caseName + ByDialog(named);
    if (one.cleared) text += "\n　これらの値で計算された結果はクリアしました。";
  }
  if (text.IsEmpty()) return text;
  const char* head = "次の条件は範囲外の値のため未設定にしたか、未設定のまま計算結果が保存されていました（※）。";
  if (!anyBlank) head = "次の条件は範囲外の値のため未設定にしました。";
  else if (!anyUnset) head = "次の条件は未設定のまま計算結果が保存されていました。";
  return CString(head) + "\n" + text + "\n\n" +
         (anyCleared ? "条件を設定して再計算してください。" : "条件を設定してから計算してください。");
}

}  // namespace read_unset
