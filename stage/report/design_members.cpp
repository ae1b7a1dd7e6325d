// Chapter 4 of the design-method report, the members: their specification
// and arrangement with the resisting force of every member (PlanAccount12,
// rows of ST2_ItiranKobetu), the insertion lengths per layer of the SERAC
// method (PlanAccount12_2) and the resisting force of one member worked
// through (PlanAccount13), one section per registered surface and pass.
#include <vector>

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/format.h"
#include "platform/core/no_value.h"
#include "platform/core/numfix.h"
#include "platform/core/print_job.h"
#include "stage/controller/stage_base.h"
#include "stage/controller/stage_manage.h"
#include "stage/report/design_passes.h"
#include "stage/report/design_surfaces.h"

namespace {
constexpr const char* kHaitiForm = "PlanAccount12.gfm";
constexpr const char* kSounyuuForm = "PlanAccount12_2.gfm";
constexpr const char* kTeikouForm = "PlanAccount13.gfm";
const char* const kMemberModelLabel[3] = {"常時", "地震時", "仮設"};
}  // namespace

// A print started from the dialog shows pattern 2, any other print pattern 3. The result is null
// without a case, and callers test it before they use the case themselves.
CHokyoPattern* CStageBase::DesignMemberPattern() const {
  if (!m_pCase) return nullptr;
  return m_pCase->GetHkPattern(CStageManage::IsPrintFromDlg() ? 2 : 3);
}

// Lists the surface and pass combinations to print, grouped by surface with the passes inside.
// PrintSekkeiTeikou relies on this grouping to notice when a new surface begins. The case must
// exist, as it is used here without a test.
std::vector<CStageBase::MemberSection> CStageBase::DesignMemberSections() const {
  std::vector<MemberSection> out;
  CCase* c = m_pCase;
  const DesignPasses passes = DesignPassesQ(c);
  const DesignSurfaces sf = DesignRegisteredSurfaces(this, c);
  const bool repeat = c->IsRepeatCase() != 0;
  const bool S = c->GetKohoType() == 3;
  for (int k = 0; k < sf.count; ++k) {
    const int s = sf.id[k];
    // For method 3 after a repeated search, two surfaces and two passes give two sections instead
    // of four: surface 0 with pass 0 and surface 1 with pass 1.
    for (int p = 0; p < passes.count; ++p) {
      // SERAC after a repeated search: A serves the normal pass, B the earthquake one.
      if (S && repeat && ((s == 0 && p != 0) || (s == 1 && p != 1))) continue;
      MemberSection sec;
      sec.slip = s;
      sec.pass = p;
      // The pass is the position in the calculation and the model is the load condition it stands
      // for, which also picks the label; both are kept because callers index by one or the other.
      sec.model = passes.model[p];
      const CString label = kMemberModelLabel[sec.model];
      sec.label = repeat ? "(" + sf.name[s] + "－" + label + ")" : "(指定すべり－" + label + ")";
      out.push_back(sec);
    }
  }
  return out;
}

void CStageBase::PrintSekkeiHaiti() {
  CHokyoPattern* P = DesignMemberPattern();
  if (!m_pInsAll || !P) return;
  m_pInsAll->SetReturn();
  m_pInsAll->SetPage(kHaitiForm, 1, "0");
  m_pInsAll->SetPage(kHaitiForm, 1, "2");
  const int t = m_pCase->GetKohoType();
  static const ArrangementLayout kDesign = {kHaitiForm, 1260, "3", "4", "2", 2340, "5", "6", "7", 1260};
  PrintSpecAndMemberTables(P, 8, t == 1 || t == 5 || t == 9, kDesign);
  for (const MemberSection& s : DesignMemberSections()) {
    PrintGyokan(2);
    // The room is tested before the section title is set, so that a title and its first rows are
    // not split across pages.
    if (CheckPrintBottomOver(2360)) {
      m_pInsAll->SetReturn();
      PrintGyokan(5);
    }
    SetPrintStr(0, "各補強材による抵抗力一覧表" + s.label);
    m_pInsAll->SetPage(kHaitiForm, 1, "11");
    PrintMemberForceRows(P, s.slip, s.model, true, kHaitiForm, 1260, "14", "11");
    m_pInsAll->SetPage(kHaitiForm, 1, "13");
  }
}

void CStageBase::PrintSekkeiSounyuu() {
  CHokyoPattern* P = DesignMemberPattern();
  // The case is read last: a pattern that is not null already shows that it exists.
  if (!m_pInsAll || !P || m_pCase->GetKohoType() != 3) return;
  m_pInsAll->SetReturn();
  PrintInsertionLengths(P, DesignMemberSections(), kSounyuuForm, 2500);
}

void CStageBase::PrintSekkeiTeikou() {
  CHokyoPattern* P = m_pCase ? m_pCase->GetHkPattern(3) : nullptr;
  if (!m_pInsAll || !P) return;
  CCase* c = m_pCase;
  CStg2Engine* e = c->GetStg2EnginePtr();
  m_pInsAll->SetReturn();
  const double myu = e->GetMyu(false);
  SetPrintValue(323, myu, 4, 43);
  const int teiko = e->GetTeikoType();
  SetPrintStr(338, teiko == 1   ? "ただし、ここでは引止め力 Sh のみ考慮する。"
                   : teiko == 2 ? "ただし、ここでは締め付け力 Ss のみ考慮する。"
                                : "");
  // Each branch writes slot 330, the last one with an empty text, so no earlier remark is left
  // standing. The no-T1pa remark for μ applies when it is exactly 1.0.
  if (e->GetHikinukiType() == 1)
    SetPrintStr(330, "ここで、T1paは考慮しないものとする。");
  else if (myu == 1.0)
    SetPrintStr(330, "ここで、μ=1.00 より T1paは計算しない。");
  else
    SetPrintStr(330, "");
  int number = 1;
  // No surface has the index -1, so the first section also asks for room.
  int lastSlip = -1;
  // Carries the need for a new page from one section to the next. It is set after a section has
  // started printing and is replaced by a fresh room check when the surface changes.
  bool b = false;
  for (const MemberSection& s : DesignMemberSections()) {
    // Every surface asks for room for its first section; later sections of
    // a surface start on a new page.
    if (s.slip != lastSlip) b = CheckPrintBottomOver(13300) != 0;
    lastSlip = s.slip;
    const int a = s.slip, m = s.model;
    // A member picked by the user takes precedence over the first one valid for this surface. An
    // index outside the pattern falls back to 0: with 12 members, both -1 and 12 show No.1.
    int J = CStageManage::GetPrnSiteiZai(2) ? CStageManage::GetPrnZai(2) : P->GetFirstValidHkId(a);
    if (J < 0 || J >= P->GetSize()) J = 0;
    if (b) {
      m_pInsAll->SetReturn();
      PrintGyokan(5);
      b = false;
    }
    SetPrintStr(321, ::Format("(%d) 補強材による抵抗力の算出", number) + s.label);
    SetPrintStr(322, ::Format("補強材 No.%d", J + 1));
    // The introductory block goes with the first section. The counter moves on before the member
    // is fetched, so a section without a member still uses up its number.
    if (number == 1) m_pInsAll->SetPage(kTeikouForm, 1, "0");
    ++number;
    m_pInsAll->SetPage(kTeikouForm, 1, "2");
    b = true;
    CHokyozai* h = P->GetHokyozaiPtr(J);
    if (!h) continue;
    const KikakuPac* pac = P->GetKikakuPacPtr(h->GetKikakuPacIndex());
    const double s1 = h->Calc_Sigma_L1_tpa(a, m), s2 = h->Calc_Sigma_L1_tca(a, m, c);
    const double t1 = P->Calc_T1pa(J, m, a, c);
    const double t2 = P->Calc_T2pa(J, m, a, c);
    const double ts = h->Calc_Tsa(m, c);
    // The smaller of the two resistances per length is the one shown.
    SetPrintValue(324, s1 < s2 ? s1 : s2, 9, 51);
    SetPrintValue(325, t1, 9, 51);
    SetPrintValue(326, t2, 9, 52);
    // A member without a specification leaves the allowable stress and the section area unset; the
    // area then prints as an empty text.
    SetPrintValue(327, pac ? pac->Zai.GetSigmaSa(m) : NO_VALUE, 9, 40);
    const double as = pac ? pac->Kei.GetAs(SpecCorroded(pac)) : NO_VALUE;
    char buffer[64];
    SetPrintStr(328, as == NO_VALUE ? CString() : CString(NumToValidStr(as, 4, buffer)));
    SetPrintValue(329, ts, 9, 53);
    SetPrintStr(340, GoverningTpaText(e->GetHikinukiType() == 0 && t1 != NO_VALUE, t1, t2, ts));
    // The reduction factor and the forces derived from it are read after this call, the same order
    // as in DesignAfterReinforcement.
    P->PresetAlpha(c);
    SetPrintValue(331, h->GetRamda(), 3, 44);
    SetPrintValue(332, P->Calc_Tpa(J, m, a, c), 9, 49);
    SetPrintValue(341, P->Calc_Td(J, m, a, c), 8, 47);
    SetPrintValue(333, h->GetSuiheiKankaku(), 5, 38);
    SetPrintValue(342, P->Calc_Tm(J, m, a, c), 8, 46);
    SetPrintValue(334, P->Calc_Beta(J, a, c), 6, 48);
    SetPrintValue(335, P->Calc_Sh(J, m, a, c), 9, 54);
    SetPrintValue(336, h->GetTanFaiCross(a, c), 9, 11);
    SetPrintValue(337, P->Calc_Ss(J, m, a, c), 9, 55);
    // A member that does not cross this slip surface has no resisting force to work through, so a
    // single block replaces the calculation and the slots filled above are not shown by the blocks
    // below.
    if (!h->FindSlideCrossPoint(a).IsValidPoint()) {
      m_pInsAll->SetPage(kTeikouForm, 1, "7");
      PrintGyokan(1);
      continue;
    }
    // Block 4 is used when T1pa was not calculated, in agreement with GoverningTpaText, which is
    // told to leave T1pa out in that case.
    m_pInsAll->SetPage(kTeikouForm, 1, t1 == NO_VALUE ? "4" : "3");
    m_pInsAll->SetPage(kTeikouForm, 1, "9");
    // The last part is checked for room separately, so it can move to a new page while the first
    // part of the calculation stays where it is.
    if (CheckPrintBottomOver(6000)) {
      m_pInsAll->SetReturn();
      PrintGyokan(5);
    }
    m_pInsAll->SetPage(kTeikouForm, 1, e->GetHikitomeType() == 0 ? "5" : "6");
  }
}
