// The result lists of the repeated slip-surface searches in the Word
// reports: one row per trial slip surface with the minimum safety factor and
// the maximum required force marked "※", and the section figure with the
// contour lines of the results after each list (stage 1 before
// reinforcement, stage 4 during construction).
#include <climits>
#include <memory>

#include "core/case/case.h"
#include "core/section/suberi_work.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_point.h"
#include "core/stages/stg4_dan_info.h"
#include "core/stages/stg4_engine.h"
#include "platform/core/no_value.h"
#include "platform/core/word_module.h"
#include "stage/construction/step_results.h"
#include "stage/word/stage_print_word.h"

namespace {
constexpr int kSearchListPageLines = 46;
constexpr int kSearchListOnlyA = 6;  // the construction method that marks arc A alone
}  // namespace

void CStagePrintWord::WordRepeatList() {
  // A cancelled search says so in the list's title: its least Fs is not the search's.
  CRepEngine* engine = m_pCase ? m_pCase->GetStg1RepEng() : nullptr;
  const CString mark = engine ? engine->GetInterruptMoji() : CString();
  auto mode = [&](const char* text) { HanField("Ｍｏｄｅ", mark.IsEmpty() ? CString(text) : CString(text) + " " + mark); };
  switch (m_nModel) {
    case 0:
      mode("常時");
      WordRepeatListSub(0);
      break;
    case 1:
      mode("地震時");
      WordRepeatListSub(1);
      break;
    case 2:
      mode("常時");
      WordRepeatListSub(0);
      PageReturn();
      mode("地震時");
      WordRepeatListSub(1);
      break;
    case 3:
      mode("仮設");
      WordRepeatListSub(2);
      break;
    default: break;
  }
}

void CStagePrintWord::WordRepeatListSub(int model) {
  if (!m_pCase) return;
  const bool circle = m_pCase->IsRepeatEnkoCase();
  const char* head = circle ? "ＺＰ＿ＲＥＰＥＡＴ＿ＬＩＳＴ＿ＨＥＡＤ" : "ＺＰ＿ＲＥＰＥＡＴ＿ＬＩＳＴ＿ＨＥＡＤ＿ＬＩＮＥ";
  HanBlock(circle ? "ＺＰ＿ＲＥＰＥＡＴ＿ＬＩＳＴ＿ＴＩＴＬＥ" : "ＺＰ＿ＲＥＰＥＡＴ＿ＬＩＳＴ＿ＴＩＴＬＥ＿ＬＩＮＥ", 2);
  HanBlock(head, 3);
  const int e = model == 1 ? 1 : 0;
  CRepEngine* engine = m_pCase->GetStg1RepEng();
  if (engine) {
    const double minFs = engine->GetMinVal(7, e);
    const double maxPr = engine->GetMaxVal(8, e);
    const bool onlyA = m_pCase->GetKohoType() == kSearchListOnlyA;
    for (int i = 0; i < engine->GetSerialSize(); ++i) {
      CRepPoint* p = engine->GetSerialAt(i);
      if (!p) continue;
      if (kSearchListPageLines - m_nLine <= 1) {
        HanBlock("ＺＰ＿ＲＥＰＥＡＴ＿ＬＩＳＴ＿ＦＯＯＴ", 1);
        PageReturn();
        HanBlock(head, 3);
      }
      HanField("Ｎｏ", Format("%d", i + 1));
      const int reg = p->GetABC();
      CString mark;
      if (onlyA) {
        if (reg == 0) mark = "○";
      } else if (reg >= 0 && reg <= 2) {
        mark = CString(reg == 0 ? "A" : reg == 1 ? "B" : "C");
      }
      HanField("Ｒｅｇ", mark);
      HanField("Ｘ", SetWordDbl(p->GetPoint().x, 33));
      HanField("Ｙ", SetWordDbl(p->GetPoint().y, 34));
      HanField("ｒ", SetWordDbl(p->GetRadius(), circle ? 33 : 64));
      HanField("ｄ", SetWordDbl(p->GetDepth(), 34));
      HanField("Ｓ", SetWordDbl(p->GetS(e), 28));
      HanField("Ｔ", SetWordDbl(p->GetT(e), 29));
      // A circle whose mass does not slide has neither: "－", as printed.
      HanField("Ｆｓ", p->GetFs(e) == NO_VALUE ? CString("－") : SetWordDbl(p->GetFs(e), 13));
      HanField("Ｐｒ", p->GetPr(e) == NO_VALUE ? CString("－") : SetWordDbl(p->GetPr(e), 25));
      // The marks of the least Fs and the greatest Pr, on the rows that have
      // the value: without any Pr (a search run before its planned safety
      // factor was set) the greatest is the no-value mark itself.
      HanField("ＦｓＭ", p->GetFs(e) == minFs && minFs != NO_VALUE ? "※" : "");
      HanField("ＰｒＭ", p->GetPr(e) == maxPr && maxPr != NO_VALUE ? "※" : "");
      HanBlock("ＺＰ＿ＲＥＰＥＡＴ＿ＬＩＳＴ＿ＤＡＴＡ", 1);
    }
  }
  HanBlock("ＺＰ＿ＲＥＰＥＡＴ＿ＬＩＳＴ＿ＦＯＯＴ", 1);
  WordRepeatIsoline(model);
}

void CStagePrintWord::WordRepeatIsoline(int model) {
  CheckPageReturn(21, 1);
  static const char* const kMode[3] = {"常時)", "地震時)", "仮設)"};
  static const char* const kFigure[3] = {"DANMEN_ISOLINE_N", "DANMEN_ISOLINE_Q", "DANMEN_ISOLINE_K"};
  static const char* const kBlock[3] = {"ＺＰ＿ＲＥＰＥＡＴ＿ＩＳＯＬＩＮＥ＿Ｎ", "ＺＰ＿ＲＥＰＥＡＴ＿ＩＳＯＬＩＮＥ＿Ｑ",
                                        "ＺＰ＿ＲＥＰＥＡＴ＿ＩＳＯＬＩＮＥ＿Ｋ"};
  if (model < 0 || model > 2) return;
  HanField("Ｉｓｏｌｉｎｅ", CString("解析断面図(") + kMode[model]);
  CreateBitmapWord(kFigure[model], CRect(0, 0, 960, 680));
  HanBlock(kBlock[model], 24);
}

void CStagePrintWord::WordRepeatIsolineWorking() {
  CheckPageReturn(21, 1);
  HanField("Ｉｓｏｌｉｎｅ", "解析断面図(最小安全率)");
  CreateBitmapWord("DANMEN_ISOLINE_N", CRect(0, 0, 960, 680));
  HanBlock("ＺＰ＿ＲＥＰＥＡＴ＿ＩＳＯＬＩＮＥ＿Ｎ", 24);
}

void CStagePrintWord::WordRepeatListWorking() {
  if (!m_pCase) return;
  const bool circle = m_pCase->IsRepeatEnkoCase();
  const char* head = circle ? "ＺＰ＿ＷＯＲＫＩＮＧ＿ＬＩＳＴ＿ＨＥＡＤ" : "ＺＰ＿ＷＯＲＫＩＮＧ＿ＬＩＳＴ＿ＨＥＡＤ＿ＬＩＮＥ";
  HanBlock(circle ? "ＺＰ＿ＷＯＲＫＩＮＧ＿ＬＩＳＴ＿ＴＩＴＬＥ" : "ＺＰ＿ＷＯＲＫＩＮＧ＿ＬＩＳＴ＿ＴＩＴＬＥ＿ＬＩＮＥ", 2);
  CStg4Engine* e4 = m_pCase->GetStg4EnginePtr();
  CStg4DanInfo* step = e4 ? e4->GetSelDanInfoPtr() : nullptr;
  CRepEngine* engine = m_pCase->GetStg4RepEng();
  if (!step || !step->ResultMesh) return;
  CRepPoint* minRow = nullptr;
  int n = 0;
  {
    // The step's meshes are lent to a search engine with the case's stage-4
    // key for the time of the list; letting go of them deletes nothing.
    stage4::StepRepEngine scratch(step, engine ? engine->GetRepKey() : nullptr);
    CPtrArray rows;
    scratch.Get().SerialResult(&rows, nullptr);
    n = rows.GetSize();
    if (n > 0) HanBlock(head, 3);
    for (int i = 0; i < n; ++i) {
      if (kSearchListPageLines - m_nLine <= 1) {
        HanBlock("ＺＰ＿ＷＯＲＫＩＮＧ＿ＬＩＳＴ＿ＦＯＯＴ", 1);
        PageReturn();
        HanBlock(head, 3);
      }
      auto* p = static_cast<CRepPoint*>(rows.GetAt(i));
      if (!p) continue;
      auto* after = dynamic_cast<CRepPointHokyo*>(p);
      const double fsA = after ? after->GetFsAfter(0) : NO_VALUE;
      HanField("Ｎｏ", Format("%d", i + 1));
      HanField("Ｘ", SetWordDbl(p->GetPoint().x, 33));
      HanField("Ｙ", SetWordDbl(p->GetPoint().y, 34));
      HanField("ｒ", SetWordDbl(p->GetRadius(), circle ? 34 : 64));
      HanField("ｄ", SetWordDbl(p->GetDepth(), 34));
      HanField("Ｓ", SetWordDbl(p->GetS(0), 28));
      HanField("Ｔ", SetWordDbl(p->GetT(0), 29));
      HanField("Ｓｒ", SetWordDbl(after ? after->GetSr(0) : NO_VALUE, 56));
      HanField("Ｆｓ", fsA == NO_VALUE ? CString("－") : SetWordDbl(fsA, 13));
      const bool least = step->MinFs == fsA && fsA != NO_VALUE;
      if (least) minRow = p;
      HanField("ＦｓＭ", least ? "※" : "");
      HanBlock("ＺＰ＿ＷＯＲＫＩＮＧ＿ＬＩＳＴ＿ＤＡＴＡ", 1);
    }
    if (n > 0) HanBlock("ＺＰ＿ＷＯＲＫＩＮＧ＿ＬＩＳＴ＿ＦＯＯＴ", 1);
  }
  WordRepeatIsolineWorking();
  if (circle || n == 0 || !minRow) return;
  if (kSearchListPageLines - m_nLine <= 10)
    PageReturn();
  else
    InpBlank("ＳｐａｃｅＬｉｎｅ２", 1);
  for (const char* f : {"ＸＭ", "ＹＭ", "ＸＨ", "ＹＨ", "ｒＡＨ"}) HanField(f, "-");
  const CSuberiLineInfo& li = minRow->m_lineInfo;
  HanField("Ｘ", SetWordDbl(li.m_pt1.x, 33));
  HanField("Ｙ", SetWordDbl(li.m_pt1.y, 34));
  HanField("ｒＡ", SetWordDbl(li.m_angle1, 64));
  WordLineBendHead(li);
  if (li.m_angle2 != NO_VALUE) HanField("ｒＡＨ", SetWordDbl(li.m_angle2, 64));
  HanBlock("ＺＰ＿ＷＯＲＫＩＮＧ＿ＭＩＮＦＳ＿ＬＩＮＥ", 10);
}
