// The arrangement and resistance of the members in the complete Word report:
// the figure of the decided arrangement, the table of its member specs, the
// table of its member rows (head, spacings, angle, lengths, facing area),
// and per slip surface and load case the allowable tensile forces of every
// row with the sums of the restraining forces.
#include <vector>

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/stages/hokyo_area.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/format.h"
#include "platform/core/no_value.h"
#include "platform/core/word_module.h"
#include "stage/controller/stage_base.h"
#include "stage/word/stage_print_word.h"

namespace {
constexpr int kArrResSerac = 3;
constexpr int kArrResPage = 46;

// The methods whose vertical spacing counts every other row (HD net, spider
// net, power net).
bool ArrResDoubleSpacing(int type) { return type == 1 || type == 5 || type == 9; }

const char* ArrResMode(int i) {
  if (i == 1) return "地震時";
  if (i == 2) return "仮設";
  return "常時";
}
}  // namespace

void CStagePrintWord::WordStage0ArrangeResistance() {
  CCase* c = m_pCase;
  PageReturn();
  CreateBitmapWord("DANMEN_ARRANGE", CRect(0, 0, 960, 600));
  HanBlock("ＺＰ＿ＡＲＲＡＮＧＥ＿ＲＥＳＩＳＴＡＮＣＥ", 24);
  if (!c) return;
  CHokyoPattern* pattern = c->GetHkPattern(3);
  // Without a decided arrangement there are no spec and member tables; the
  // allowable-force tables below write nothing either.
  if (pattern) {
    HanBlock("ＺＰ＿ＡＲＲＡＮＧＥ＿ＳＴＤ＿ＨＥＡＤ", 3);
    for (int i = 0; KikakuPac* pac = pattern->GetKikakuPacPtr(i); ++i) {
      if (kArrResPage - m_nLine <= 0) {
        PageReturn();
        HanBlock("ＺＰ＿ＡＲＲＡＮＧＥ＿ＳＴＤ＿ＨＥＡＤ", 3);
      }
      HanField("ＳｔｄＮｏ", Format("材-%d", i + 1));
      HanField("ＢａｒＭ", SetWordStr(pac->Zai.m_strName));
      HanField("ＢａｒＤ", SetWordStr(pac->Kei.m_strName));
      HanField("Ｗ", SetWordDbl(pac->Kei.m_dW, 64));
      const int corroded = pac->Zai.m_nUseFushoku ? 1 : 0;
      HanField("ｄ", SetWordDbl(pac->Kei.Getd(corroded), 62));
      HanField("Ａｓ", SetWordDbl(pac->Kei.GetAs(corroded), 63));
      HanField("Ｃｏｒ", corroded ? "考慮する" : "考慮しない");
      HanBlock("ＺＰ＿ＡＲＲＡＮＧＥ＿ＳＴＤ＿ＤＡＴＡ", 1);
    }
    if (51 - m_nLine > 0)
      HanBlock("ＳｐａｃｅＬｉｎｅ２", 1);
    else
      PageReturn();

    HanField("Ａｒｒａｎｇｅ", c->GetKohoHaitiText(1));
    HanBlock("ＺＰ＿ＡＲＲＡＮＧＥ＿ＲＥＳ＿ＨＥＡＤ", 3);
    CStg2Engine* e = c->GetStg2EnginePtr();
    const bool twice = ArrResDoubleSpacing(c->GetKohoType());
    const bool rightUpper = c->IsRightUpper();
    int previousArea = -1;
    double previousDistance = 0.0;
    for (int r = 0; r < pattern->GetSize(); ++r) {
      CHokyozai* row = pattern->GetHokyozaiPtr(r);
      if (!row) continue;
      if (kArrResPage - m_nLine <= 0) {
        PageReturn();
        HanBlock("ＺＰ＿ＡＲＲＡＮＧＥ＿ＲＥＳ＿ＨＥＡＤ", 3);
      }
      HanField("Ｎｏ", Format("[%d]", r + 1));
      HanField("ＳｔｄＮｏ", Format("材-%d", row->GetKikakuPacIndex() + 1));
      HanField("Ｄ", SetWordDbl(row->GetSakkou(), 62));
      HanField("Ｘ", SetWordDbl(row->GetTopPoint().x, 33));
      HanField("Ｙ", SetWordDbl(row->GetTopPoint().y, 34));
      HanField("ＳＨ", SetWordDbl(row->GetSuiheiKankaku(), 64));
      double distance = 0.0;
      const int area = e->GetHanAreaID(c, pattern, r, &distance, nullptr);
      if (area == -1 || area != previousArea)
        HanField("ＳＶ", "-");
      else
        HanField("ＳＶ", SetWordDbl((distance - previousDistance) * (twice ? 2.0 : 1.0), 64));
      HanField("α", SetWordDbl(rightUpper ? -row->GetAngleDeg() : row->GetAngleDeg() + 180.0, 39));
      HanField("Ｌ", SetWordDbl(row->GetTotalLength(), 57));
      HanField("ＬＢ", SetWordDbl(row->GetLength(), 57));
      CHokyoArea* named = area == -1 ? nullptr : e->GetAreaPtrFromID(area);
      HanField("Ｒａｎｇｅ", named ? SetWordStr(named->Name) : CString("-"));
      previousDistance = distance;
      previousArea = area;
      HanBlock("ＺＰ＿ＡＲＲＡＮＧＥ＿ＲＥＳ＿ＤＡＴＡ", 1);
    }
  }

  const int selector = c->GetKentouNQK(2);
  if (c->GetKohoType() == kArrResSerac) {
    const bool repeat = c->IsRepeatCase() != 0;
    const int arcB = repeat ? 1 : 0;
    const CString nameA = repeat ? slideName0(0) : CString("指定すべり");
    const CString nameB = repeat ? slideName0(1) : CString("指定すべり");
    auto table = [&](const CString& name, int i, int arc) {
      HanField("Ｓｌｉｄｅ", SetWordStr(name));
      HanField("Ｍｏｄｅ", ArrResMode(i));
      WordStage0ArrangeResistanceSub(i, arc);
    };
    if (selector == 0) {
      table(nameA, 0, 0);
    } else if (selector == 1) {
      table(nameA, 0, 0);
      table(nameB, 1, arcB);
    } else if (selector == 2) {
      table(nameA, 2, 0);
    }
    return;
  }
  const std::vector<int> arcs = c->IsRepeatCase() ? ReportedArcs() : std::vector<int>{0};
  for (int arc : arcs) {
    HanField("Ｓｌｉｄｅ", c->IsRepeatCase() ? SetWordStr(slideName0(arc)) : CString("指定すべり"));
    auto table = [&](int i) {
      HanField("Ｍｏｄｅ", ArrResMode(i));
      WordStage0ArrangeResistanceSub(i, arc);
    };
    if (selector == 0) {
      table(0);
    } else if (selector == 1) {
      table(0);
      table(1);
    } else if (selector == 2) {
      table(2);
    }
  }
}

void CStagePrintWord::WordStage0ArrangeResistanceSub(int i, int arc) {
  CCase* c = m_pCase;
  CHokyoPattern* pattern = c->GetHkPattern(m_bStage2Hk ? 2 : 3);
  if (!pattern) return;
  c->SetCurABC(arc);
  pattern->PresetAlpha(c);
  if (kArrResPage - m_nLine > 7)
    HanBlock("ＳｐａｃｅＬｉｎｅ２", 1);
  else
    PageReturn();
  HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＨＥＡＤ", 3);
  CStg2Engine* e = c->GetStg2EnginePtr();
  const int teiko = e->GetTeikoType();
  const int hikinuki = e->GetHikinukiType();
  // A value that does not exist reads "－", as on the printed table.
  const CString dash("－");
  std::vector<int> uncrossed;
  for (int r = 0; r < pattern->GetSize(); ++r) {
    if (kArrResPage - m_nLine <= 3) {
      HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＦＯＯＴ", 1);
      PageReturn();
      HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＨＥＡＤ", 3);
    }
    HanField("Ｎｏ", Format("[%d]", r + 1));
    const double beta = pattern->Calc_Beta(r, arc, c);
    const double t1pa = pattern->Calc_T1pa(r, i, arc, c);
    const double t2pa = pattern->Calc_T2pa(r, i, arc, c);
    const double tsa = pattern->Calc_Tsa(r, i, c);
    const double tpa = pattern->Calc_Tpa(r, i, arc, c);
    const bool betaSet = beta != NO_VALUE;
    // Only a member with a length on both sides of the slip carries a force.
    CHokyozai* h = pattern->GetHokyozaiPtr(r);
    if (h && !(h->GetMoveLength(arc) > 0 && h->GetBaseLength(arc) > 0)) uncrossed.push_back(r);
    HanField("β", WordDblOrDash(beta, 48));
    const bool t1Shown = (t1pa != NO_VALUE && t1pa > 0 && hikinuki != 1) || (t1pa == 0 && betaSet);
    HanField("Ｔ１ｐａ", t1Shown ? WordDblOrDash(t1pa, 51) : dash);
    WordMemberForceColumns(pattern, r, i, arc, teiko);
    // The block names the allowable force that governs; Tsa wins a tie.
    const char* block = "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＤＡＴＡ";
    if ((tpa != NO_VALUE && tpa > 0) || (tpa == 0 && betaSet)) {
      if (tpa == tsa)
        block = "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＤＡＴＡ＿ＴＳＡ";
      else if (tpa == t2pa)
        block = "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＤＡＴＡ＿Ｔ２ＰＡ";
      else if (tpa == t1pa)
        block = "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＤＡＴＡ＿Ｔ１ＰＡ";
    }
    HanBlock(block, 1);
  }
  HanField("Ｓｈ", teiko == 2 ? dash : SetWordDbl(pattern->Calc_SigmaSh(i, c), 54));
  HanField("Ｓｓ", teiko == 1 ? dash : SetWordDbl(pattern->Calc_SigmaSs(i, c), 55));
  HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＤＡＴＡ＿ＴＯＴＡＬ", 1);
  HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＦＯＯＴ", 1);
  // Why a row stops after Tsa: the members that do not cross the slip.
  if (!uncrossed.empty()) {
    HanField("Ｕｎｃｒｏｓｓｅｄ", CStageBase::UncrossedMembersNote(uncrossed));
    HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＵＮＣＲＯＳＳＥＤ", 1);
  }
}
