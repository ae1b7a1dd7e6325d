// The construction-stage chapter of the complete Word report: the
// conditions of the stability check during construction, the excavation of
// the simple and basic checks, and the table of the excavation steps with
// the critical surface, safety factor and judgement of each.
#include <climits>

#include "core/case/case.h"
#include "core/stages/judgement.h"
#include "core/stages/stg4_dan_info.h"
#include "core/stages/stg4_engine.h"
#include "platform/core/format.h"
#include "platform/core/word_module.h"
#include "stage/word/stage_print_word.h"

namespace {
// Page capacity in lines for the step table. A row is written while at least two lines are left:
// at m_nLine 44 it still fits (46 - 44 = 2), at 45 the page turns first.
constexpr int kWorkingPageLines = 46;
}  // namespace

// The helpers below fetch the case and the engine again without testing them, so they rely on the
// guards made here and must be entered through this method.
void CStagePrintWord::WordStage0Working() {
  if (!m_pCase || !IsEnable(4, 0)) return;
  CStg4Engine* e = m_pCase->GetStg4EnginePtr();
  if (!e) return;
  const bool arcs = m_pCase->IsRepeatEnkoCase();
  // Modes 0 and 1 print the excavation that was entered, 2 and 3 only a heading block, and 3 alone
  // takes the free list. Another mode prints nothing, not even the conditions.
  switch (const int mode = e->GetCurSyousa()) {
    case 0:
    case 1:
      WordStage0WorkingInp();
      WordStage0WorkingCut(mode);
      PageReturn();
      WordStage0WorkingListManual(mode);
      break;
    case 2:
      WordStage0WorkingInp();
      HanBlock(arcs ? "ＺＰ＿ＷＯＲＫＩＮＧ＿ＭＡＮＵＡＬ" : "ＺＰ＿ＷＯＲＫＩＮＧ＿ＭＡＮＵＡＬ＿ＬＩＮＥ", 16);
      PageReturn();
      WordStage0WorkingListManual(2);
      break;
    case 3:
      WordStage0WorkingInp();
      HanBlock(arcs ? "ＺＰ＿ＷＯＲＫＩＮＧ＿ＡＵＴＯ" : "ＺＰ＿ＷＯＲＫＩＮＧ＿ＡＵＴＯ＿ＬＩＮＥ", 16);
      PageReturn();
      WordStage0WorkingListFree(3);
      break;
    default: break;
  }
}

void CStagePrintWord::WordStage0WorkingInp() {
  CStg4Engine* e = m_pCase->GetStg4EnginePtr();
  // Only condition 2 reads the temporary values. Every other condition, 1 included, uses model 0
  // and is labelled 常時.
  const int model = m_pCase->GetKentouNQK(4) == 2 ? 2 : 0;
  HanField("Ｍｏｄｅ", model == 2 ? "仮設" : "常時");
  HanField("Ｆｓｐ", SetWordDbl(e->GetPfs(), 14));
  HanField("σｃｋ", SetWordDbl(e->GetKyodo(), 61));
  HanField("τｃ", SetWordDbl(e->GetFutyaku(model), 42));
  HanField("Ｆｓａ", SetWordDbl(e->GetFsa(model), 59));
  HanField("μ", SetWordDbl(e->GetMyu(false), 43));
  HanField("λ", SetWordDbl(e->GetRamda(), 44));
  PageReturn();
  HanBlock("ＺＰ＿ＷＯＲＫＩＮＧ", 14);
}

void CStagePrintWord::WordStage0WorkingCut(int mode) {
  CStg4Engine* e = m_pCase->GetStg4EnginePtr();
  // One flag selects the label, the value and the block ending (＿Ｈ or ＿Ｌ), so the three cannot
  // disagree.
  const bool byHeight = e->GetTypeKussaku(mode) == 0;
  HanField("Ｐｏｓ", byHeight ? "比高" : "斜長");
  HanField("Ｌｅｎ", SetWordDbl(byHeight ? e->GetHikou(mode) : e->GetSyanaga(mode), 64));
  const bool arcs = m_pCase->IsRepeatEnkoCase();
  HanField("ＲｅｐＫｉｎｄ", arcs ? "繰り返し円弧計算" : "繰り返し直線計算");
  if (mode != 0 && mode != 1) return;
  const CString kind = mode == 0 ? "ＥＡＳＹ" : "ＢＡＳＩＣ";
  const CString head = "ＺＰ＿ＷＯＲＫＩＮＧ＿" + kind;
  HanBlock(head.c_str(), 3);
  // Mode 0 with straight slips and a given height yields ＺＰ＿ＷＯＲＫＩＮＧ＿ＥＡＳＹ＿ＬＩＮＥ＿Ｈ; with arcs the
  // ＿ＬＩＮＥ part drops out.
  const CString body = head + (arcs ? "" : "＿ＬＩＮＥ") + (byHeight ? "＿Ｈ" : "＿Ｌ");
  HanBlock(body.c_str(), 14);
}

void CStagePrintWord::WordStage0WorkingListManual(int mode) { WordStage0WorkingList(mode, false); }
void CStagePrintWord::WordStage0WorkingListFree(int mode) { WordStage0WorkingList(mode, true); }

void CStagePrintWord::WordStage0WorkingList(int mode, bool free) {
  CStg4Engine* e = m_pCase->GetStg4EnginePtr();
  const bool arcs = m_pCase->IsRepeatEnkoCase();
  const char* head = arcs ? "ＺＰ＿ＷＯＲＫＩＮＧ＿ＭＡＮＵＡＬ＿ＨＥＡＤ" : "ＺＰ＿ＷＯＲＫＩＮＧ＿ＭＡＮＵＡＬ＿ＨＥＡＤ＿ＬＩＮＥ";
  HanBlock("ＺＰ＿ＷＯＲＫＩＮＧ＿ＲＥＳ", 4);
  HanBlock(head, 4);
  const double pfs = e->GetPfs();
  const int n = e->GetDanSize(mode);
  for (int i = 0; i < n; ++i) {
    const CStg4DanInfo* dan = e->GetDanInfo(i, mode);
    // A step without data is skipped but keeps its number, since Ｓｔｅｐ is printed from i + 1.
    if (!dan) continue;
    if (kWorkingPageLines - m_nLine <= 1) {
      PageReturn();
      HanBlock(head, 4);
    }
    int first = -1;
    int last = -1;
    int count = 0;
    dan->GetHokyozaiID(first, last, count);
    // Without a visible result the surface, Fs and judgement become "-", while the level and the
    // excavation stage are still printed.
    const bool found = dan->IsKekka() && dan->Hide == 0;
    HanField("Ｓｔｅｐ", SetWordInt(i + 1, INT_MIN));
    HanField("Ｈ", SetWordDbl(dan->Hyoukou, 34));
    HanField("Ｄｉｇ", Format("%2d段目掘削", dan->DigStage));
    HanField("Ｄａｎ", count == 0 ? CString("－") : SetWordInt(count, INT_MIN));
    HanField("Ｘ", found ? SetWordDbl(dan->CenterX, 33) : CString("-"));
    HanField("Ｙ", found ? SetWordDbl(dan->CenterY, 34) : CString("-"));
    HanField("ｒ", found ? SetWordDbl(dan->Radius, arcs ? 33 : 64) : CString("-"));
    HanField("Ｆｓ", found ? SetWordDbl(dan->MinFs, 13) : CString("-"));
    // The ids count from 0 and are printed from 1: first 0 and last 2 give "1 ～ 3".
    HanField("ｎ１", count > 0 ? Format("%d ～ %d", first + 1, last + 1) : CString("－"));
    HanField("Ｊｕｄｇｅ", found ? judge::FsVerdict(dan->MinFs, pfs, "-") : "-");
    // ※ marks a step at exactly the same level as the step before it. The first step has no
    // predecessor and leaves the field unset.
    if (free && mode == 3 && i > 0) {
      const CStg4DanInfo* before = e->GetDanInfo(i - 1, mode);
      HanField("ＨＭ", before && before->Hyoukou == dan->Hyoukou ? "※" : "");
    }
    HanBlock("ＺＰ＿ＷＯＲＫＩＮＧ＿ＭＡＮＵＡＬ＿ＤＡＴＡ", 1);
  }
  if (free && mode == 3) HanBlock("ＺＰ＿ＷＯＲＫＩＮＧ＿ＦＲＥＥ＿ＦＯＯＴ", 1);
}
