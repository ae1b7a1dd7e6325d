// The back-analysis search chapters of the stage-1 Word report: the search
// input (title, range through the shared writers with the back-analysis
// blocks, calculation and output conditions) and the list of the trial
// surfaces with the strength each needs for the assumed safety factor.
#include <climits>

#include "core/case/case.h"
#include "core/geometry/unit_filter.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_key.h"
#include "core/stability/rep_point.h"
#include "core/stages/stg1_engine.h"
#include "platform/core/no_value.h"
#include "stage/word/stage_print_word.h"

namespace {
// A row is still written with 45 lines used and the next one breaks the page. After the 3 lines of
// the repeated head, 43 rows fit on a page.
constexpr int kRepRevPageLines = 46;
}  // namespace

// Without a case this takes the title for lines. The chapter counter goes back to 1 here, so the
// title has to come before the chapters of the search input.
void CStagePrintWord::WordRepRevInpTitle() {
  const bool circle = m_pCase && m_pCase->IsRepeatEnkoCase();
  HanBlock(circle ? "ＺＰ＿ＲＥＰＲＥＶ＿ＩＮＰ＿ＴＩＴＬＥ" : "ＺＰ＿ＲＥＰＲＥＶ＿ＩＮＰ＿ＴＩＴＬＥ＿ＬＩＮＥ", 2);
  m_nRepChap = 1;
}

void CStagePrintWord::WordRepRevInpArcSet(CRepEngine* engine) { InpArcSet(engine, true); }

void CStagePrintWord::WordRepRevInpCalc() {
  if (!m_pCase) return;
  InpChap();
  CStg1Engine* e = m_pCase->GetStg1EnginePtr();
  HanField("Ｍｅｔｈｏｄ", m_pCase->GetSikiName(1));
  HanField("Ｆｓ０", SetWordDbl(e->GyakuRepFs, 14));
  // Setting 6 prints the one C and φ held for the search, each rounded and formatted in its own
  // unit. Other settings print that the values of the soil layers are used.
  if (m_pCase->GetRepKyoudo() == 6) {
    const Ccf* cf = m_pCase->GetRepCF();
    HanField("Ｓｔｒｅｎｇｔｈ", CString("C = ") + CUnitFilter::ValidValStr(CUnitFilter::RoundUnit(cf->C, 3), 3) + "、φ = " +
                                     CUnitFilter::ValidValStr(CUnitFilter::RoundUnit(cf->Fai, 10), 10));
  } else {
    HanField("Ｓｔｒｅｎｇｔｈ", "地層値");
  }
  // Normal and temporary works share one block of 5 lines and differ in "Ｍｏｄｅ"; the earthquake
  // block has 6 lines and needs "Ｋｈ". Another value writes no block.
  switch (e->GyakuRepNQK) {
    case 0:
      HanField("Ｍｏｄｅ", "常時");
      HanBlock("ＺＰ＿ＲＥＰＲＥＶ＿ＩＮＰ＿ＣＡＬＣ＿Ｎ", 5);
      break;
    case 1:
      HanField("Ｋｈ", SetWordDbl(m_pCase->GetKh(), 21));
      HanBlock("ＺＰ＿ＲＥＰＲＥＶ＿ＩＮＰ＿ＣＡＬＣ＿Ｑ", 6);
      break;
    case 2:
      HanField("Ｍｏｄｅ", "仮設");
      HanBlock("ＺＰ＿ＲＥＰＲＥＶ＿ＩＮＰ＿ＣＡＬＣ＿Ｎ", 5);
      break;
    default: break;
  }
}

void CStagePrintWord::WordRepRevInpOutput(CRepEngine* engine) {
  InpChap();
  // The cast gives null for a key that is not of the back-analysis kind, and the output block is
  // then left out, though InpChap has already run.
  auto* key = engine ? dynamic_cast<CRepKeyGyaku*>(engine->GetRepKey()) : nullptr;
  if (!key || !m_pCase) return;
  const bool line = !m_pCase->IsRepeatEnkoCase();
  HanField("ＯｕｔｐｕｔＣ０", key->GetPrintMoji_C0());
  HanField("Ｏｕｔｐｕｔφ０", key->GetPrintMoji_Fai0());
  HanField("ＯｕｔｐｕｔＤ", line ? key->GetPrintMoji_AveH() : key->GetPrintMoji_Depth());
  HanBlock(line ? "ＺＰ＿ＲＥＰＲＥＶ＿ＩＮＰ＿ＯＵＴＰＵＴ＿ＬＩＮＥ" : "ＺＰ＿ＲＥＰＲＥＶ＿ＩＮＰ＿ＯＵＴＰＵＴ", 6);
}

void CStagePrintWord::WordRepRevList() {
  if (!m_pCase) return;
  CStg1Engine* e1 = m_pCase->GetStg1EnginePtr();
  // Temporary works (2) read the Fs of index 0, as the normal case does.
  const int e = e1->GyakuRepNQK == 1 ? 1 : 0;
  const bool circle = m_pCase->IsRepeatEnkoCase();
  const char* head = circle ? "ＺＰ＿ＲＥＰＲＥＶ＿ＬＩＳＴ＿ＨＥＡＤ" : "ＺＰ＿ＲＥＰＲＥＶ＿ＬＩＳＴ＿ＨＥＡＤ＿ＬＩＮＥ";
  HanBlock(circle ? "ＺＰ＿ＲＥＰＲＥＶ＿ＬＩＳＴ＿ＴＩＴＬＥ" : "ＺＰ＿ＲＥＰＲＥＶ＿ＬＩＳＴ＿ＴＩＴＬＥ＿ＬＩＮＥ", 2);
  HanBlock(head, 3);
  CRepEngine* engine = m_pCase->GetStg1RepGyakuEng();
  // The title and the head are already written here, so a case without a search engine shows an
  // empty list.
  if (!engine) return;
  for (int i = 0; i < engine->GetSerialSize(); ++i) {
    auto* p = dynamic_cast<CRepPointGyaku*>(engine->GetSerialAt(i));
    if (!p) continue;
    // No foot block: a full page only breaks and repeats the head.
    if (kRepRevPageLines - m_nLine <= 0) {
      PageReturn();
      HanBlock(head, 3);
    }
    // The number is the place in the engine's list, so a point skipped above leaves a gap in the
    // numbering.
    HanField("Ｎｏ", SetWordInt(i + 1, INT_MIN));
    HanField("Ｘ", SetWordDbl(p->GetPoint().x, 33));
    HanField("Ｙ", SetWordDbl(p->GetPoint().y, 34));
    HanField("ｒ", SetWordDbl(p->GetRadius(), circle ? 33 : 64));
    HanField("ｄ", SetWordDbl(p->GetDepth(), 34));
    HanField("Ｃ０", SetWordDbl(p->GetC0(), 63));
    HanField("φ０", SetWordDbl(p->GetFai0(), 63));
    HanField("ｔａｎφ０", SetWordDbl(p->GetTanfai0(), 12));
    HanField("Ｃ", SetWordDbl(p->GetC(), 3));
    HanField("φ", SetWordDbl(p->GetFai(), 10));
    HanField("Ｆｓ", SetWordDbl(p->GetFs(e), 14));
    HanBlock("ＺＰ＿ＲＥＰＲＥＶ＿ＬＩＳＴ＿ＤＡＴＡ", 1);
  }
}
