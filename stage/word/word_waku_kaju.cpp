// The frame-load calculation sheet (枠荷重計算書, report type 6): the load a
// slope frame puts on the slope, from the frame's section, spacings and unit
// weights, for the load being edited.
#include <cmath>

#include "core/case/case.h"
#include "core/geometry/unit_filter.h"
#include "core/section/frame_load_input.h"
#include "core/section/load.h"
#include "platform/core/no_value.h"
#include "platform/core/word_module.h"
#include "stage/word/stage_print_word.h"

namespace {
bool WakuKajuSet(double v) { return v != NO_VALUE && v != -NO_VALUE; }
}  // namespace

void CStagePrintWord::WordStage1WakuKaju() {
  if (!m_pWord) return;
  m_pWord->OpenTemplate((m_strPath + "TAL_ANTEI.docx").c_str(), TRUE);
  if (!m_pWord->HasDocument()) return;
  auto* load = m_pCase ? dynamic_cast<CSpKaju*>(m_pCase->GetActiveShape(5)) : nullptr;
  // A copy of the record lives for the call; a case without the load being
  // edited gives the sheet with its fields empty.
  sWakuInpKaju waku;
  CString name;
  double x1 = NO_VALUE, x2 = NO_VALUE;
  if (load) {
    waku = load->m_waku;
    name = load->GetName();
    x1 = load->m_x1;
    x2 = load->m_x2;
  }
  const double wd = WakuKajuSet(x1) && WakuKajuSet(x2) ? std::fabs(x2 - x1) : NO_VALUE;
  const double tw = CUnitFilter::RoundUnit(waku.CalcWakuOneSpan(), 63);
  const double q1 = CUnitFilter::RoundUnit(waku.GetQperLength(), 63);
  const double le = waku.work;
  // Spread over le instead of the load's width; unset without q1, le or a width.
  double q2 = NO_VALUE;
  if (WakuKajuSet(q1) && WakuKajuSet(le) && WakuKajuSet(wd) && wd != 0) q2 = q1 * le / wd;

  HanField("Ｎａｍｅ", SetWordStr(name));
  HanField("Ｘ１", SetWordDbl(x1, 33));
  HanField("Ｘ２", SetWordDbl(x2, 33));
  HanField("ｗｄ", SetWordDbl(wd, 33));
  HanField("ｌｅ", SetWordDbl(le, 33));
  HanField("ｂ", SetWordDbl(waku.meterB(), 33));
  HanField("ｈ", SetWordDbl(waku.meterH(), 34));
  HanField("ｂｍｍ", SetWordDbl(waku.B, 61));
  HanField("ｈｍｍ", SetWordDbl(waku.H, 61));
  HanField("ｔｗ", SetWordDbl(tw, 63));
  HanField("ｌｘ", SetWordDbl(waku.spanX, 33));
  HanField("ｌｙ", SetWordDbl(waku.spanY, 33));
  HanField("γｃ", SetWordDbl(waku.gamma, 62));
  const bool second = waku.bInfill == 1;
  if (second) {
    HanField("ｈｅ", SetWordDbl(waku.meterHe(), 34));
    HanField("ｈｅｍｍ", SetWordDbl(waku.He, 61));
    HanField("γｅ", SetWordDbl(waku.gammaE, 62));
  } else {
    HanField("ｈｅｍｍ", SetWordStr("-"));
    HanField("γｅ", SetWordStr("-"));
  }
  HanField("ＵｎｉｔＱ１", SetWordDbl(q1, 63));
  HanField("ＵｎｉｔＱ２", SetWordDbl(q2, 64));
  HanBlock("ＺＰ＿ＬＯＡＤ＿ＷＡＫＵＩＮＰＵＴ＿ＭＡＩＮ", 19);
  if (second)
    HanBlock("ＺＰ＿ＬＯＡＤ＿ＷＡＫＵＩＮＰＵＴ＿ＱＳ１", 4);
  else
    HanBlock("ＺＰ＿ＬＯＡＤ＿ＷＡＫＵＩＮＰＵＴ＿ＱＳ２", 3);
  HanBlock("ＺＰ＿ＬＯＡＤ＿ＷＡＫＵＩＮＰＵＴ＿ＲＥＳＵＬＴ", 8);
  m_pWord->InsertBlock("Ｅｎｄ");
}
