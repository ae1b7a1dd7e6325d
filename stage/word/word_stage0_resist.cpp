// The resistance of the reinforcing members in the complete Word report: for
// one representative member row per slip surface and load case, how its
// allowable tensile force is found (the least of T1pa, T2pa and Tsa) and how
// it turns into the restraining forces Sh and Ss.
#include <vector>

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/format.h"
#include "platform/core/no_value.h"
#include "platform/core/word_module.h"
#include "stage/controller/stage_manage.h"
#include "stage/word/stage_print_word.h"

namespace {
constexpr int kResistSerac = 3;

struct ResistPart {
  int condition;
  const char* suffix;
  const char* mode;
};
// The parts of the examined conditions; another selector writes none.
std::vector<ResistPart> ResistParts(int selector) {
  switch (selector) {
    case 0: return {{0, "－常時)", "常時"}};
    case 1: return {{0, "－常時)", "常時"}, {1, "－地震時)", "地震時"}};
    case 2: return {{2, "－仮設)", "仮設"}};
    default: return {};
  }
}
}  // namespace

void CStagePrintWord::WordStage0Resist() {
  CCase* c = m_pCase;
  const int selector = c ? c->GetKentouNQK(2) : -1;
  PageReturn();
  HanBlock("ＺＰ＿ＲＥＳＩＳＴ", 4);
  if (!c) return;
  if (c->GetKohoType() == kResistSerac) {
    WordStage0ResistSvl();
    return;
  }
  const bool repeat = c->IsRepeatCase() != 0;
  const std::vector<int> slips = repeat ? ReportedArcs() : std::vector<int>{0};
  int p = 1;
  for (int slip : slips) {
    if (m_nLine > 5) PageReturn();
    const CString name = repeat ? slideName0(slip) : CString("指定すべり");
    HanField("Ｓｌｉｄｅ", SetWordStr(name));
    const std::vector<ResistPart> parts = ResistParts(selector);
    for (size_t k = 0; k < parts.size(); ++k) {
      if (k > 0) PageReturn();
      HanField("Ｓｕｂｓｅｃｔｉｏｎ", Format("(%d) 補強材による抵抗力の算出", p++) + "(" + name + parts[k].suffix);
      HanField("Ｍｏｄｅ", parts[k].mode);
      WordStage0ResistSub(parts[k].condition, slip);
    }
  }
}

void CStagePrintWord::WordStage0ResistSvl() {
  CCase* c = m_pCase;
  const bool repeat = c->IsRepeatCase() != 0;
  const std::vector<ResistPart> parts = ResistParts(c->GetKentouNQK(2));
  int p = 1;
  for (size_t k = 0; k < parts.size(); ++k) {
    if (k > 0) PageReturn();
    const int slip = repeat && parts[k].condition == 1 ? 1 : 0;
    const CString name = repeat ? slideName0(slip) : CString("指定すべり");
    HanField("Ｓｕｂｓｅｃｔｉｏｎ", Format("(%d) 補強材による抵抗力の算出", p++) + "(" + name + parts[k].suffix);
    HanField("Ｓｌｉｄｅ", SetWordStr(name));
    HanField("Ｍｏｄｅ", parts[k].mode);
    WordStage0ResistSub(parts[k].condition, slip);
  }
}

void CStagePrintWord::WordStage0ResistSub(int condition, int slip) {
  CCase* c = m_pCase;
  CHokyoPattern* pattern = c->GetHkPattern(m_bStage2Hk ? 2 : 3);
  if (!pattern) return;
  int row = CStageManage::GetPrnSiteiZai(2) ? CStageManage::GetPrnZai(2) : pattern->GetFirstValidHkId(slip);
  if (row < 0 || row >= pattern->GetSize()) row = 0;
  HanField("Ｎｏ", Format("%d", row + 1));
  HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ", 5);
  WordStage0ResistSubTpa(condition, slip, pattern, row);
  WordStage0ResistSubSr(condition, slip, pattern, row);
}

void CStagePrintWord::WordStage0ResistSubTpa(int condition, int slip, CHokyoPattern* pattern, int row) {
  CCase* c = m_pCase;
  CHokyozai* member = pattern->GetHokyozaiPtr(row);
  if (!member || !member->FindSlideCrossPoint(slip).IsValidPoint()) {
    HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＮＯＴ", 2);
    return;
  }
  HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＴＰＡ", 2);
  CStg2Engine* e = c->GetStg2EnginePtr();
  const int pullOut = e->GetHikinukiType();
  const double myu = e->GetMyu(false);
  if (pullOut == 1)
    HanField("Ｔ１ｐａＮｏｔ", "ここで、T1paは考慮しないものとする。");
  else if (myu == 1.0)
    HanField("Ｔ１ｐａＮｏｔ", "ここで、μ=1.00 より T1paは計算しない。");
  else
    HanField("Ｔ１ｐａＮｏｔ", "");
  const double l1tpa = member->Calc_Sigma_L1_tpa(slip, condition);
  const double l1tca = member->Calc_Sigma_L1_tca(slip, condition, c);
  const double t1pa = pattern->Calc_T1pa(row, condition, slip, c);
  const double t2pa = pattern->Calc_T2pa(row, condition, slip, c);
  const double tsa = member->Calc_Tsa(condition, c);
  KikakuPac* pac = member->GetKikakuPacPtr();
  HanField("Ｔ２ｐａ", SetWordDbl(t2pa, 52));
  HanField("σｓａ", SetWordDbl(pac ? pac->Zai.GetSigmaSa(condition) : NO_VALUE, 40));
  HanField("Ａｓ", SetWordDbl(pac ? pac->Kei.GetAs(pac->UseFushoku ? 1 : 0) : NO_VALUE, 63));
  HanField("Ｔｓａ", SetWordDbl(tsa, 53));
  if (pullOut != 0 || t1pa == NO_VALUE) {
    HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿Ｔ１ＰＡ＿ＮＯＴ", 4);
    HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿Ｔ２ＰＡ", 10);
    const bool t2First = t2pa < tsa;
    HanField("Ｔｐａ１", t2First ? "T2pa" : "Tsa");
    HanField("Ｔｐａ２", t2First ? "Tsa" : "T2pa");
    HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＴＰＡ＿ＲＥＳ＿Ｔ２Ｓ", 2);
    return;
  }
  HanField("μ", SetWordDbl(myu, 43));
  HanField("Ｌ１ｔ", SetWordDbl(l1tpa < l1tca ? l1tpa : l1tca, 51));
  HanField("Ｔ１ｐａ", SetWordDbl(t1pa, 51));
  HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿Ｔ１ＰＡ", 4);
  HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿Ｔ２ＰＡ", 10);
  const char* order[3] = {"Tsa", "T2pa", "T1pa"};
  auto set = [&order](const char* a, const char* b, const char* d) {
    order[0] = a;
    order[1] = b;
    order[2] = d;
  };
  if (t1pa < t2pa && t2pa < tsa)
    set("T1pa", "T2pa", "Tsa");
  else if (t1pa < tsa && tsa < t2pa)
    set("T1pa", "Tsa", "T2pa");
  else if (t2pa < t1pa && t1pa < tsa)
    set("T2pa", "T1pa", "Tsa");
  else if (t2pa < tsa && tsa < t1pa)
    set("T2pa", "Tsa", "T1pa");
  else if (tsa < t1pa && t1pa < t2pa)
    set("Tsa", "T1pa", "T2pa");
  HanField("Ｔｐａ１", order[0]);
  HanField("Ｔｐａ２", order[1]);
  HanField("Ｔｐａ３", order[2]);
  HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＴＰＡ＿ＲＥＳ＿Ｔ１２Ｓ", 2);
}

void CStagePrintWord::WordStage0ResistSubSr(int condition, int slip, CHokyoPattern* pattern, int row) {
  CCase* c = m_pCase;
  CHokyozai* member = pattern->GetHokyozaiPtr(row);
  if (!member || !member->FindSlideCrossPoint(slip).IsValidPoint()) return;
  CStg2Engine* e = c->GetStg2EnginePtr();
  HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＦＯＲＣＥ", 2);
  if (e->GetHikitomeType() != 0) HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＦＯＲＣＥ＿ＭＩＮＵＳ", 1);
  pattern->PresetAlpha(c);
  HanField("λ", SetWordDbl(member->GetRamda(), 44));
  HanField("Ｔｐａ", SetWordDbl(pattern->Calc_Tpa(row, condition, slip, c), 49));
  HanField("Ｔｄ", SetWordDbl(pattern->Calc_Td(row, condition, slip, c), 47));
  HanField("ＳＨ", SetWordDbl(member->GetSuiheiKankaku(), 38));
  HanField("Ｔｍ", SetWordDbl(pattern->Calc_Tm(row, condition, slip, c), 46));
  HanField("β", SetWordDbl(pattern->Calc_Beta(row, slip, c), 48));
  HanField("Ｓｈ", SetWordDbl(pattern->Calc_Sh(row, condition, slip, c), 54));
  HanField("ｔａｎφ", SetWordDbl(member->GetTanFaiCross(slip, c), 11));
  HanField("Ｓｓ", SetWordDbl(pattern->Calc_Ss(row, condition, slip, c), 55));
  HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＦＯＲＣＥ＿ＲＥＳ", 16);
  const int teiko = e->GetTeikoType();
  if (teiko == 1) HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＦＯＲＣＥ＿ＳＨ＿ＯＮＬＹ", 2);
  if (teiko == 2) HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＦＯＲＣＥ＿ＳＳ＿ＯＮＬＹ", 2);
}
