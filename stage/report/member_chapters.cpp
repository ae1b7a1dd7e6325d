// The member chapters the stage-2 and stage-3 reports share, one section per
// slip surface and model pass: the resisting force of one member worked
// through, the resisting forces of every member, and the insertion lengths
// of every member per soil layer.
#include <vector>

#include "core/case/case.h"
#include "core/reinforcement/hk_kukan.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/geometry/shape_array.h"
#include "core/section/stratum_poly.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/format.h"
#include "platform/core/no_value.h"
#include "platform/core/numfix.h"
#include "platform/core/print_job.h"
#include "stage/controller/stage_base.h"
#include "stage/controller/stage_manage.h"

namespace {

// A value with n significant digits; an unset value prints blank.
CString St2MemberValid(double value, int n) {
  if (value == NO_VALUE) return CString();
  char buffer[64];
  return CString(NumToValidStr(value, n, buffer));
}

// The name of the soil of a stratum polygon, empty when there is none.
CString St210LayerName(CCase* c, int id) {
  CShapeArray* polys = c->GetTisoPolyArray();
  // An id of -1 or one past the array counts as no polygon, so callers may pass an interval's
  // layer number untested.
  if (!polys || id < 0 || id >= polys->GetSize()) return CString();
  auto* poly = dynamic_cast<CSpTisoPoly*>(polys->GetAt(id));
  return poly ? poly->GetPropString(0) : CString();
}

}  // namespace

// The indices come in counted from 0 and are printed from 1: {0, 4} gives "※ [1]、[5] …". An empty
// list gives an empty text, which also clears the slot it is put into.
CString CStageBase::UncrossedMembersNote(const std::vector<int>& members) {
  if (members.empty()) return CString();
  CString list;
  for (size_t i = 0; i < members.size(); ++i) list += ::Format(i ? "、[%d]" : "[%d]", members[i] + 1);
  return "※ " + list + " はすべり面と交差しないため、Tpa 以降の値はない。";
}

// Each test is a strict less-than: a tie takes the later branch.
const char* CStageBase::GoverningTpaText(bool t1Counts, double t1, double t2, double ts) {
  // When T1 does not count, only T2pa and Tsa compete; t2 = 20 and ts = 20 name Tsa.
  if (!t1Counts) return t2 < ts ? "よって Tpa は、T2pa < Tsa より T2pa とする。" : "よって Tpa は、Tsa < T2pa より Tsa とする。";
  // With t1 = 10, t2 = 20, ts = 15 the text names T1pa. With ts = 10 the inner test fails and it
  // names Tsa.
  if (t1 < t2) {
    if (!(t1 < ts)) return "よって Tpa は、Tsa < T1pa < T2pa より Tsa とする。";
    return t2 < ts ? "よって Tpa は、T1pa < T2pa < Tsa より T1pa とする。" : "よって Tpa は、T1pa < Tsa < T2pa より T1pa とする。";
  }
  // From here t1 >= t2 holds, so T1pa can no longer govern. With t1 = 12, t2 = 8, ts = 10 the text
  // names T2pa.
  if (!(t2 < ts)) return "よって Tpa は、Tsa < T2pa < T1pa より Tsa とする。";
  return t1 < ts ? "よって Tpa は、T2pa < T1pa < Tsa より T2pa とする。" : "よって Tpa は、T2pa < Tsa < T1pa より T2pa とする。";
}

void CStageBase::PrintMemberForceOne(CHokyoPattern* P, const std::vector<MemberSection>& sections, int zaiItem,
                                     const char* shOnly) {
  if (!m_pInsAll || !m_pCase || !P) return;
  const char* form = "st2_08.gfm";
  CStg2Engine* e = m_pCase->GetStg2EnginePtr();
  const double myu = e->GetMyu(false);
  // μ and the two remarks depend on neither slip nor model, so they are set once ahead of the
  // loop.
  SetPrintValue(14, myu, 4, 43);
  const char* const teikoText[3] = {"", shOnly, "ただし、ここでは締め付け力 Ss のみ考慮する。"};
  const int teiko = e->GetTeikoType();
  // The range test guards the index into the three texts. Type 0 prints nothing and type 1 the
  // caller's wording.
  SetPrintStr(31, teiko >= 0 && teiko <= 2 ? teikoText[teiko] : "");
  // Type 1 is asked first, so its remark wins even when μ is 1.00 as well.
  if (e->GetHikinukiType() == 1)
    SetPrintStr(22, "ここで、T1paは考慮しないものとする。");
  else if (myu == 1.0)
    SetPrintStr(22, "ここで、μ=1.00 より T1paは計算しない。");
  else
    SetPrintStr(22, "");
  bool first = true;
  for (const MemberSection& s : sections) {
    if (!first) KaiPage(false);
    first = false;
    const int a = s.slip, m = s.model;
    SetPrintStr(30, s.label);
    m_pInsAll->SetPage(form, 1, "0");
    // A member chosen in the print settings applies to every section. Otherwise the first valid
    // one is looked up per slip, so the number may change from section to section.
    const int k = CStageManage::GetPrnSiteiZai(zaiItem) ? CStageManage::GetPrnZai(zaiItem) : P->GetFirstValidHkId(a);
    CHokyozai* h = P->GetHokyozaiPtr(k);
    // The section's page and label are already out at this point; without a usable member the
    // section ends there and the next one follows.
    if (k < 0 || k >= P->GetSize() || !h) continue;
    SetPrintStr(0, ::Format("補強材 No.%d", k + 1));
    const KikakuPac* pac = P->GetKikakuPacPtr(h->GetKikakuPacIndex());
    // The smaller of the two sums on the moving side is printed: 40 from tpa and 35 from tca show
    // 35.
    const double s1 = h->Calc_Sigma_L1_tpa(a, m), s2 = h->Calc_Sigma_L1_tca(a, m, m_pCase);
    SetPrintValue(15, s1 < s2 ? s1 : s2, 9, 51);
    const double t1 = P->Calc_T1pa(k, m, a, m_pCase);
    const double t2 = P->Calc_T2pa(k, m, a, m_pCase);
    SetPrintValue(16, t1, 9, 51);
    SetPrintValue(17, t2, 9, 52);
    SetPrintValue(18, pac ? pac->Zai.GetSigmaSa(m) : NO_VALUE, 9, 40);
    SetPrintStr(19, pac ? St2MemberValid(pac->Kei.GetAs(SpecCorroded(pac)), 4) : CString());
    const double ts = h->Calc_Tsa(m, m_pCase);
    SetPrintValue(20, ts, 9, 53);
    // T1pa enters the comparison only for pull-out type 0 and when it has a value; otherwise the
    // sentence weighs T2pa against Tsa alone.
    SetPrintStr(21, GoverningTpaText(e->GetHikinukiType() == 0 && t1 != NO_VALUE, t1, t2, ts));
    P->PresetAlpha(m_pCase);
    SetPrintValue(23, h->GetRamda(), 3, 44);
    SetPrintValue(24, P->Calc_Tpa(k, m, a, m_pCase), 9, 49);
    SetPrintValue(32, P->Calc_Td(k, m, a, m_pCase), 8, 47);
    SetPrintValue(25, h->GetSuiheiKankaku(), 5, 38);
    SetPrintValue(33, P->Calc_Tm(k, m, a, m_pCase), 8, 46);
    SetPrintValue(26, P->Calc_Beta(k, a, m_pCase), 6, 48);
    SetPrintValue(27, P->Calc_Sh(k, m, a, m_pCase), 9, 54);
    SetPrintValue(28, h->GetTanFaiCross(a, m_pCase), 9, 11);
    SetPrintValue(29, P->Calc_Ss(k, m, a, m_pCase), 9, 55);
    // A member that does not meet the slip surface gets block 6 in place of the calculation blocks
    // below.
    if (!h->FindSlideCrossPoint(a).IsValidPoint()) {
      m_pInsAll->SetPage(form, 1, "6");
      continue;
    }
    // The first block depends on whether T1pa has a value, the second on the type from
    // GetHikitomeType.
    m_pInsAll->SetPage(form, 1, t1 != NO_VALUE ? "1" : "2");
    m_pInsAll->SetPage(form, 1, e->GetHikitomeType() == 0 ? "3" : "4");
  }
}

void CStageBase::PrintMemberForceTable(CHokyoPattern* P, const std::vector<MemberSection>& sections, int gyokan,
                                       bool t1AtZeroOnly) {
  if (!m_pInsAll || !m_pCase || !P) return;
  const char* form = "st2_09.gfm";
  bool first = true;
  for (const MemberSection& s : sections) {
    if (!first) KaiPage(false);
    first = false;
    SetPrintStr(19, s.label);
    m_pInsAll->SetPage(form, 1, s.head);
    PrintGyokan(gyokan);
    m_pInsAll->SetPage(form, 1, "1");
    // If the rows run over the page, the table is closed with block 9 and reopened with block 1.
    // Block 3 below must follow this call, which leaves the note and the totals in their slots.
    PrintMemberForceRows(P, s.slip, s.model, t1AtZeroOnly, form, 1000, "9", "1");
    m_pInsAll->SetPage(form, 1, "3");
  }
}

void CStageBase::PrintMemberForceRows(CHokyoPattern* P, int a, int m, bool t1AtZeroOnly, const char* form, int room,
                                      const char* close, const char* head) {
  // The row blocks come from a form of their own, while form, close and head belong to the
  // caller's table. The caller prints the head before the call and the foot after it.
  const char* rows = "ST2_ItiranKobetu.gfm";
  CStg2Engine* e = m_pCase->GetStg2EnginePtr();
  const int teiko = e->GetTeikoType();
  const bool noT1 = e->GetHikinukiType() == 1;
  // The slip is made current before the α values are preset, and both happen before a force is
  // asked for.
  m_pCase->SetCurABC(a);
  P->PresetAlpha(m_pCase);
  const CString dash = "    －";
  // A value that does not exist reads "－" as every other absent value.
  auto value = [&](int slot, double v, int digits, int mode) {
    if (v == NO_VALUE)
      SetPrintStr(slot, dash);
    else
      SetPrintValue(slot, v, digits, mode);
  };
  std::vector<int> uncrossed;
  for (int k = 0; k < P->GetSize(); ++k) {
    CHokyozai* h = P->GetHokyozaiPtr(k);
    if (!h) continue;
    // The break comes before the row's slots are filled, so a row is never begun on one page and
    // emitted on the next.
    if (CheckPrintBottomOver(room)) {
      m_pInsAll->SetPage(form, 1, close);
      KaiPage(false);
      PrintGyokan(5);
      m_pInsAll->SetPage(form, 1, head);
    }
    const double L1 = h->GetMoveLength(a), L2 = h->GetBaseLength(a);
    // Only a member with a length on both sides of the slip surface carries
    // a force: past Tsa such a row has no value.
    if (!(L1 > 0 && L2 > 0)) uncrossed.push_back(k);
    const double beta = P->Calc_Beta(k, a, m_pCase);
    const double t1 = P->Calc_T1pa(k, m, a, m_pCase);
    const double t2 = P->Calc_T2pa(k, m, a, m_pCase);
    const double ts = P->Calc_Tsa(k, m, m_pCase);
    const double tp = P->Calc_Tpa(k, m, a, m_pCase);
    const bool betaSet = beta != NO_VALUE;
    SetPrintStr(7, ::Format("[%d]", k + 1));
    value(8, beta, 6, 48);
    // With the flag set, only a T1pa of exactly 0 can pass by the second way below; without it any
    // set value can.
    const bool t1Shown = t1AtZeroOnly ? t1 == 0 : t1 != NO_VALUE;
    // A positive T1pa passes by itself. A zero needs a moving length and a β: t1 = 0 with L1 = 2
    // and β set prints 0, with L1 = 0 it prints the dash.
    if (!noT1 && (t1 > 0 || (t1Shown && L1 > 0 && betaSet)))
      value(9, t1, 8, 51);
    else
      SetPrintStr(9, dash);
    // A T2pa of 0 is shown only when the member has a length beyond the slip surface.
    if (t2 > 0 || L2 > 0)
      value(10, t2, 8, 52);
    else
      SetPrintStr(10, dash);
    value(11, ts, 8, 53);
    value(12, tp, 8, 49);
    value(13, P->Calc_Td(k, m, a, m_pCase), 8, 47);
    value(14, P->Calc_Tm(k, m, a, m_pCase), 8, 46);
    // Type 2 leaves out Sh and type 1 leaves out Ss; the totals after the loop follow the same
    // rule.
    if (teiko != 2)
      value(15, P->Calc_Sh(k, m, a, m_pCase), 8, 54);
    else
      SetPrintStr(15, dash);
    if (teiko != 1)
      value(16, P->Calc_Ss(k, m, a, m_pCase), 8, 55);
    else
      SetPrintStr(16, dash);
    // The row marks the term that governs Tpa; Tsa before T2pa before T1pa.
    const char* block = "1";
    // A Tpa of 0 marks a term only when β is set. With tp = ts = t2 = 30 the row takes block 4;
    // with tp = t1 = 25, t2 = 40 and ts = 30 it takes block 2. If nothing matches, block 1 stays.
    if (tp > 0 || (tp == 0 && betaSet)) {
      if (tp == ts)
        block = "4";
      else if (tp == t2)
        block = "3";
      else if (tp == t1)
        block = "2";
    }
    m_pInsAll->SetPage(rows, 1, block);
  }
  SetPrintStr(20, UncrossedMembersNote(uncrossed));
  // The dashes go in first, and the totals that apply to the type then overwrite them.
  SetPrintStr(17, dash);
  SetPrintStr(18, dash);
  if (teiko != 2) SetPrintValue(17, P->Calc_SigmaSh(m, m_pCase), 8, 54);
  if (teiko != 1) SetPrintValue(18, P->Calc_SigmaSs(m, m_pCase), 8, 55);
}

void CStageBase::PrintInsertionLengths(CHokyoPattern* P, const std::vector<MemberSection>& sections, const char* form,
                                       int closing) {
  if (!m_pInsAll || !m_pCase || !P) return;
  CStg2Engine* e = m_pCase->GetStg2EnginePtr();
  bool first = true;
  for (const MemberSection& s : sections) {
    if (!first) KaiPage(false);
    first = false;
    const int a = s.slip, m = s.model;
    SetPrintStr(0, s.label);
    SetPrintValue(1, e->GetFsa(m), 9, 59);
    SetPrintValue(2, e->GetFutyaku(m), 9, 42);
    m_pInsAll->SetPage(form, 1, "0");
    for (int k = 0; k < P->GetSize(); ++k) {
      CHokyozai* h = P->GetHokyozaiPtr(k);
      if (!h) continue;
      PrintGyokan(2);
      const KikakuPac* pac = P->GetKikakuPacPtr(h->GetKikakuPacIndex());
      SetPrintValue(3, h->GetSakkou(), 6, 62);
      SetPrintValue(4, pac ? pac->Kei.Getd(SpecCorroded(pac)) : NO_VALUE, 6, 62);
      double z1 = 0, z2 = 0;
      const bool z = h->GetLengthNoEffectZone(a, z1, z2);
      // Asks for the height of the whole member, so that it stays on one page: a base of 2080 and
      // 360 for each interval and the seal row. Three intervals with a seal need 2080 + 1080 + 360
      // = 3520.
      if (CheckPrintBottomOver(2080 + 360 * h->GetKukanSize(a) + (z ? 360 : 0)) == 1) {
        KaiPage(false);
        PrintGyokan(5);
      }
      SetPrintStr(5, ::Format("補強材 No.%d", k + 1));
      m_pInsAll->SetPage(form, 1, h->GetTeigen() == 1 ? "1,15" : "1");
      m_pCase->SetCurABC(a);
      P->PresetAlpha(m_pCase);
      if (z) {
        SetPrintStr(6, "シール材");
        // All columns of the seal row get a dash first; only the total and the two part lengths
        // are then replaced.
        for (int i = 7; i <= 16; ++i) SetPrintStr(i, "     -");
        SetPrintValue(8, z1, 6, 57);
        SetPrintValue(9, z2, 6, 57);
        SetPrintValue(7, z1 + z2, 6, 57);
        m_pInsAll->SetPage(form, 1, "2");
      }
      const int n = h->GetKukanSize(a);
      for (int j = 0; j < n; ++j) {
        CHkKukan* kukan = h->GetKukanObj(a, j);
        // Intervals without a layer get no row.
        if (!kukan || kukan->m_nTiso == -1) continue;
        SetPrintStr(6, St210LayerName(m_pCase, kukan->m_nTiso));
        // The L1 columns are read while j still points at the first interval of the row, before
        // the merge below may move it on.
        SetPrintValue(8, h->GetKukanL1(a, j, z), 6, 57);
        SetPrintValue(10, h->Calc_tauP(a, j), 8, 61);
        SetPrintValue(11, h->Calc_tpa(a, m, j), 8, 49);
        SetPrintValue(12, h->Calc_tca(m, m_pCase), 8, 50);
        SetPrintValue(13, h->Calc_L1_tpa(a, m, j), 9, 51);
        SetPrintValue(14, h->Calc_L1_tca(a, m, j, m_pCase), 9, 51);
        double length = h->GetKukanLength(a, j, z);
        // Two intervals in one layer print as one row of their summed length.
        CHkKukan* next = j + 1 < n ? h->GetKukanObj(a, j + 1) : nullptr;
        // Two neighbouring intervals of layer 4 with lengths 1.2 and 0.8 give one row of 2.0. Just
        // one neighbour is joined per row.
        if (next && next->m_nTiso == kukan->m_nTiso) {
          const double more = h->GetKukanLength(a, j + 1, z);
          if (length != NO_VALUE && more != NO_VALUE) length += more;
          // Skips the joined interval and makes the L2 columns below read from it. Thus the row
          // takes L1 from the first interval and L2 from the second, so this step must stay
          // between the two groups.
          ++j;
        }
        SetPrintValue(7, length, 6, 57);
        SetPrintValue(9, h->GetKukanL2(a, j, z), 6, 57);
        SetPrintValue(15, h->Calc_L2_tpa(a, m, j), 9, 52);
        SetPrintValue(16, h->Calc_L2_tca(a, m, j, m_pCase), 9, 52);
        m_pInsAll->SetPage(form, 1, "2");
      }
      SetPrintValue(17, P->GetLength(k), 6, 57);
      SetPrintValue(18, h->GetMoveLength(a), 6, 57);
      SetPrintValue(19, h->GetBaseLength(a), 6, 57);
      if (h->IsUseable()) {
        SetPrintValue(23, h->Calc_Sigma_L1_tpa(a, m), 9, 51);
        SetPrintValue(24, h->Calc_Sigma_L1_tca(a, m, m_pCase), 9, 51);
        SetPrintValue(25, h->Calc_Sigma_L2_tpa(a, m), 9, 52);
        SetPrintValue(26, h->Calc_Sigma_L2_tca(a, m, m_pCase), 9, 52);
      } else {
        // The four sums are blanked, or the previous member's figures would still stand in the
        // slots.
        for (int i = 23; i <= 26; ++i) SetPrintStr(i, "");
      }
      m_pInsAll->SetPage(form, 1, "3");
    }
    PrintGyokan(0);
    // The closing block is kept whole: if the height given by the caller is not left, it moves to
    // a new page.
    if (CheckPrintBottomOver(closing) == 1) {
      KaiPage(false);
      PrintGyokan(5);
    }
    m_pInsAll->SetPage(form, 1, "4");
  }
}
