// Chapter 4 of the design-method report: its order of sections, and the
// stability of the slope before reinforcement, either on the registered
// surfaces of a repeated search (recomputed for the report) or on the
// specified slip surface.
#include "core/case/case.h"
#include "core/section/suberi.h"
#include "core/stability/calc_driver.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_point.h"
#include "core/stability/slice_list.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "facing/check/han_jouken.h"
#include "facing/check/han_manager.h"
#include "core/stages/stg1_engine.h"
#include "platform/core/no_value.h"
#include "platform/core/print_job.h"
#include "stage/controller/stage_base.h"
#include "stage/report/report_text.h"

namespace {
constexpr const char* kStabilityForm = "PlanAccount8.gfm";
constexpr const char* kStabilityLineForm = "PlanAccount8_Line.gfm";
}  // namespace

// The repeat flag picks the stability section. Method 3 gets the SERAC section with or without a
// repeated search, while the other methods get the back-calculation only for a specified slip. The
// last three sections are called in every case and decide for themselves what to print.
void CStageBase::PrintSekkei() {
  if (!m_pInsAll || !m_pCase) return;
  const bool repeat = m_pCase->IsRepeatCase() != 0;
  if (repeat) {
    PrintSekkeiEnko();
  } else {
    PrintSekkeiSitei();
  }
  if (m_pCase->GetKohoType() == 3)
    PrintSekkeiSvl();
  else if (!repeat)
    PrintSekkeiGyaku();
  PrintSekkeiHaitiJouken();
  PrintSekkeiDesign();
  PrintSekkeiHan();
}

// The first match wins, so the order of the tests matters: secondary conditions such as IsNijiSvl
// give 14 even when the pattern is IsNiji too, and a pattern with IsNiji gives 12 before IsRtf can
// give 15. A missing pattern skips its test, and 11 is the fallback.
int CStageBase::SekkeiHanKind() const {
  // The conditions the facing results were computed with choose the section.
  const CHanJouken& j = m_pCase->GetHanManager()->m_JoukenCalc;
  if (j.IsDaik()) return 13;
  if (j.IsNijiSvl()) return 14;
  if (j.IsNijiPwn()) return 16;
  if (j.IsNijiHal()) return 17;
  CHokyoPattern* pattern = m_pCase->GetHkPattern(2);
  if (pattern && pattern->IsNiji()) return 12;
  if (j.IsRtf()) return 15;
  return 11;
}

void CStageBase::PrintSekkeiHan() {
  if (IsEnable(3, 7) != 1) return;
  CHokyoPattern* pattern = m_pCase->GetHkPattern(2);
  // A pattern without a surface of largest Td (-1) leaves the section out, just as a missing
  // pattern does.
  if (!pattern || pattern->GetSuberiNum_MaxTd() == -1) return;
  m_pCase->PrintHan(m_pInsAll, SekkeiHanKind(), 0, 2, 0);
}

// Fills the slots of column j for surface s and prints nothing itself; the caller sets the block
// afterwards. Columns lie 20 slots apart, so the safety factor of column 2 goes to 101 + 40 = 141.
// A model other than 1 reads state 0 of the results.
void CStageBase::SetSekkeiEnkoColumn(int s, int j, int model) {
  CCase* c = m_pCase;
  const int b = 20 * j;
  const int page = model == 1 ? 1 : 0;
  const int m0 = c->GetStg1EnginePtr()->GetModelNK();
  // Slots keep their text between pages, so the values of an earlier surface must go first. The
  // loop stops at 112 because 113 holds the surface name the caller has already set.
  for (int slot = 101; slot <= 112; ++slot) SetPrintStr(slot + b, CString());
  double fs[2] = {NO_VALUE, NO_VALUE};
  double pr[2] = {NO_VALUE, NO_VALUE};
  CSliceList list;
  CSpSuberi* slip = c->GetSuberiST1(s);
  const bool sliced = slip && list.CreateSlice(c, nullptr, nullptr, slip) > 0 && list.GetSize() > 0;
  if (sliced) {
    CCalcDriver driver;
    driver.CreateCalc(c);
    // One call works out both states, and page picks one below. The first planned factor is that
    // of m0 rather than 0, so a temporary model is measured against its own.
    driver.KeisanFsPr(&fs[0], &fs[1], &pr[0], &pr[1], c->GetPFs(m0), c->GetPFs(1), &list, nullptr, nullptr, nullptr,
                      1);
  }
  SetPrintValue(101 + b, fs[page], report::Digits(13, 6), 13);
  SetPrintValue(102 + b, c->GetPFs(model == 1 ? 1 : m0), report::Digits(13, 6), 14);
  SetPrintValue(103 + b, pr[page], report::Digits(25, 6), 25);
  // A circle is described by centre and radius; the else branch describes a registered line by its
  // selected point, with bend, head and angle in 115 to 119.
  if (c->IsRepeatEnkoCase()) {
    double x = NO_VALUE, y = NO_VALUE, r = NO_VALUE;
    if (slip) slip->GetOR(&x, &y, &r);
    SetPrintValue(104 + b, x, 9, 33);
    SetPrintValue(105 + b, y, 9, 34);
    SetPrintValue(106 + b, r, 9, 33);
  } else {
    // A registered line without a selected result leaves its place blank.
    CRepEngine* rep = c->GetStg1RepEng();
    CRepPoint* p = rep ? (c->GetKohoType() == 3 ? rep->GetSelectABCptSvl(s) : rep->GetSelectABCpt(s)) : nullptr;
    // These five lie outside the range blanked above. They start as dashes, and only the parts
    // that prove valid below replace them.
    for (int slot = 115; slot <= 119; ++slot) SetPrintStr(slot + b, "     -");
    if (p) {
      SetPrintValue(104 + b, p->GetPoint().x, 9, 33);
      SetPrintValue(105 + b, p->GetPoint().y, 9, 34);
      SetPrintValue(106 + b, p->GetRadius(), 8, 64);
      const CSuberiLineInfo& li = p->m_lineInfo;
      // XM, YM the bend; XH, YH the head; rAH the head line's angle.
      if (li.BendPoint().IsValidPoint()) {
        SetPrintValue(115 + b, li.BendPoint().x, 9, 63);
        SetPrintValue(116 + b, li.BendPoint().y, 9, 63);
      }
      if (li.HeadPoint().IsValidPoint()) {
        SetPrintValue(117 + b, li.HeadPoint().x, 9, 63);
        SetPrintValue(118 + b, li.HeadPoint().y, 9, 63);
      }
      if (li.m_angle2 != NO_VALUE) SetPrintValue(119 + b, li.m_angle2, 8, 64);
    }
  }
  // Without slices there are no totals to read; 107 to 112 stay blank from the clearing loop.
  if (!sliced) return;
  SetPrintValue(107 + b, list.GetTotalS(page), 8, 28);
  SetPrintValue(108 + b, list.GetTotalT(page), 8, 29);
  SetPrintValue(109 + b, list.GetPrintN(page), 8, 24);
  SetPrintValue(110 + b, list.GetTotalU(), 8, 31);
  SetPrintValue(111 + b, list.GetTotalL(), 9, 57);
  SetPrintValue(112 + b, list.GetTotalA(), 8, 1);
}

// Prints one column per registered surface, first for the normal or temporary state, then for the
// earthquake state. Method 3 instead shows one surface per page and returns early.
void CStageBase::PrintSekkeiEnko() {
  if (!m_pInsAll || !m_pCase) return;
  CCase* c = m_pCase;
  CStg1Engine* e1 = c->GetStg1EnginePtr();
  const char* form = c->IsRepeatEnkoCase() ? kStabilityForm : kStabilityLineForm;
  const int m0 = e1->GetModelNK();
  const bool quake = c->IsQuake() && !c->IsKasetu();
  m_pInsAll->SetReturn();
  m_pInsAll->SetPage(form, 1, "0");
  int has[3] = {0, 0, 0};
  e1->GetEnkoSizeABC(&has[0], &has[1], &has[2]);
  int surfaces[3] = {-1, -1, -1};
  int n = 0;
  // Packs the registered surfaces to the left. With A and C only, n ends as 2, surfaces as {0, 2,
  // -1}, and the names stand in slots 113 and 133.
  for (int s = 0; s < 3; ++s) {
    if (!has[s]) continue;
    SetPrintStr(113 + 20 * n, slideName0(s));
    surfaces[n++] = s;
  }
  SetPrintValue(178, c->GetKh(), report::Digits(21, 6), 21);
  const char* const stateName[2] = {m0 == 2 ? "仮設" : "常時", "地震時"};

  if (c->GetKohoType() == 3) {
    // SERAC: surface A for the normal (or temporary) page, B for the
    // earthquake page; a page without its surface is left out.
    bool printed = false;
    // Here page is state and surface index at once: 0 is surface A, 1 is surface B.
    for (int page = 0; page < (quake ? 2 : 1); ++page) {
      if (!has[page]) continue;
      // Tests printed rather than page, so when A is missing the B page does not begin with an
      // extra break.
      if (printed) {
        m_pInsAll->SetReturn();
        PrintGyokan(5);
      }
      printed = true;
      // Both pages use column 0, so its name must be set again; the packing loop left the first
      // registered surface there.
      SetPrintStr(113, slideName0(page));
      SetPrintStr(100, stateName[page]);
      SetSekkeiEnkoColumn(page, 0, page);
      m_pInsAll->SetPage(form, 1, page == 0 ? "10" : "11");
      m_pInsAll->SetPage(form, 1, page == 0 ? "2" : "12");
    }
    return;
  }
  // Indexed by the number of columns: two surfaces take block "3" on the first page and "13" on
  // the earthquake page.
  static const char* const kNormalTable[4] = {"", "2", "3", "4"};
  static const char* const kQuakeTable[4] = {"", "12", "13", "14"};
  for (int page = 0; page < (quake ? 2 : 1); ++page) {
    if (page == 1) {
      m_pInsAll->SetReturn();
      PrintGyokan(5);
    }
    SetPrintStr(100, stateName[page]);
    for (int j = 0; j < n; ++j) SetSekkeiEnkoColumn(surfaces[j], j, page);
    m_pInsAll->SetPage(form, 1, page == 0 ? "10" : "11");
    m_pInsAll->SetPage(form, 1, page == 0 ? kNormalTable[n] : kQuakeTable[n]);
  }
}

// Shows the specified slip in one of two ways: calculated here from its slices, or taken from
// entered results. Both put the normal or temporary state from slot 161 and the earthquake state
// from 172, but they use different blocks.
void CStageBase::PrintSekkeiSitei() {
  if (!m_pInsAll || !m_pCase) return;
  CCase* c = m_pCase;
  CStg1Engine* e1 = c->GetStg1EnginePtr();
  const int i = e1->GetModelNK();
  const bool quake = m_bQuake && !c->IsKasetu();
  const int dFs = report::Digits(13, 6);
  const int dPr = report::Digits(25, 6);
  c->SetKeisanSiki(m_nKeisanSiki);
  m_pInsAll->SetReturn();
  m_pInsAll->SetPage(kStabilityForm, 1, "0");
  SetPrintStr(170, c->GetSikiName(1));
  SetPrintStr(171, i == 2 ? "仮設" : "常時");
  if (!c->IsInpKaiseki()) {
    double fs[2] = {NO_VALUE, NO_VALUE};
    double pr[2] = {NO_VALUE, NO_VALUE};
    CSliceList list;
    const bool sliced = list.CreateSlice(c, nullptr, nullptr, nullptr) > 0 && list.GetSize() > 0;
    if (sliced) {
      CCalcDriver driver;
      driver.CreateCalc(c);
      driver.KeisanFsPr(&fs[0], &fs[1], &pr[0], &pr[1], c->GetPFs(i), c->GetPFs(1), &list, nullptr, nullptr, nullptr,
                        1);
    }
    // Writes six slots in a row from first, so 161 fills 161 to 166 and 172 fills 172 to 177, just
    // short of 178. Here state is the row of the result arrays, 0 or 1; the planned factor needs
    // the model index, hence the change from 0 to i.
    auto totals = [&](int first, int state) {
      SetPrintValue(first, fs[state], dFs, 13);
      SetPrintValue(first + 1, c->GetPFs(state == 1 ? 1 : i), dFs, 13);
      SetPrintValue(first + 2, pr[state], dPr, 25);
      SetPrintValue(first + 3, sliced ? list.GetTotalS(state) : NO_VALUE, 8, 28);
      SetPrintValue(first + 4, sliced ? list.GetTotalT(state) : NO_VALUE, 8, 29);
      SetPrintValue(first + 5, sliced ? list.GetTotalN(state) : NO_VALUE, 8, 24);
    };
    totals(161, 0);
    SetPrintValue(167, sliced ? list.GetTotalU() : NO_VALUE, 8, 31);
    SetPrintValue(168, sliced ? list.GetTotalL() : NO_VALUE, 9, 22);
    SetPrintValue(169, sliced ? list.GetTotalA() : NO_VALUE, 8, 1);
    if (quake) {
      SetPrintValue(178, c->GetKh(), report::Digits(21, 6), 21);
      totals(172, 1);
      m_pInsAll->SetPage(kStabilityForm, 1, "6");
    } else {
      m_pInsAll->SetPage(kStabilityForm, 1, "5");
    }
    return;
  }
  // The entered results of an analysis made elsewhere.
  CSliceList list;
  e1->SetSliceListParamSitei(&list);
  // Unlike totals, state is the model index itself, so a temporary case reads entry 2 of the
  // stored results. Five slots are written, with no normal force among them.
  auto stored = [&](int first, int state) {
    SetPrintValue(first, c->GetSiteiFs(state), dFs, 13);
    SetPrintValue(first + 1, c->GetPFs(state), dFs, 13);
    SetPrintValue(first + 2, c->GetSiteiPr(state), dPr, 25);
    SetPrintValue(first + 3, e1->KaisekiS[state], 8, 28);
    SetPrintValue(first + 4, e1->KaisekiT[state], 8, 29);
  };
  stored(161, i);
  if (quake) {
    SetPrintValue(178, c->GetKh(), report::Digits(21, 6), 21);
    stored(172, 1);
    m_pInsAll->SetPage(kStabilityForm, 1, "8");
  } else {
    m_pInsAll->SetPage(kStabilityForm, 1, "7");
  }
}
