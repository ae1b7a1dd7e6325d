// The stability account of a case: the design conditions and soil
// constants, then the result in the form the case was calculated in (a
// specified slip surface, entered analysis values or a repeated search with
// its registered surfaces A, B and C), the formula, the back-calculation of
// C and φ and the evaluation pages.
#include "core/case/case.h"
#include "core/geometry/unit_filter.h"
#include "core/section/soil_props.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_point.h"
#include "core/stability/slice_list.h"
#include "core/stages/stg1_engine.h"
#include "platform/core/no_value.h"
#include "platform/core/print_job.h"
#include "stage/controller/stage_base.h"
#include "stage/controller/stage_manage.h"
#include "stage/report/report_text.h"

namespace {
// Prints the stability account of a case, from design conditions and soil table to results,
// formula and evaluation pages. PrintSentei leads in and PrintSenteiUtiwake hands over to one of
// three accounts: repeated search, entered analysis values or specified surface. They share the
// formula page, the result fillers and the print slots of the stage object; a slot keeps its text
// until it is set again, so the filling order matters. Model 1 is the earthquake case throughout,
// while the engine's GetModelNK supplies the other model. m_nQuakePrn selects what is printed: 0
// without earthquake, 1 earthquake alone, 2 both.
int AccountDigits(int kind, int extra) { return CUnitFilter::ValidDigit(kind) + extra; }
// Stands in for the constants of a stratum that the slip may not pass.
const char* const kNoConst = "    －";
}  // namespace

// Fills just the slots common to the specified and the entered account: 0 to 3 for the given model
// and, with an earthquake, 10 to 12 and 16. Callers add the forces in the slots between and print
// the block themselves.
void CStageBase::FillSiteiResult(int model) {
  SetPrintStr(0, model == 2 ? "仮設" : "常時");
  SetPrintValue(1, m_pCase->GetSiteiFs(model), AccountDigits(13, 6), 13);
  SetPrintValue(2, m_pCase->GetPFs(model), AccountDigits(13, 6), 14);
  SetPrintValue(3, m_pCase->GetSiteiPr(model), AccountDigits(25, 6), 25);
  if (!m_bQuake) return;
  SetPrintValue(10, m_pCase->GetSiteiFs(1), AccountDigits(13, 6), 13);
  SetPrintValue(11, m_pCase->GetPFs(1), AccountDigits(13, 6), 14);
  SetPrintValue(12, m_pCase->GetSiteiPr(1), AccountDigits(25, 6), 25);
  SetPrintValue(16, m_pCase->GetKh(), AccountDigits(21, 6), 21);
}

// This mode needs both method type 6 and stage 2; it switches headings, blocks and evaluation
// pages in the accounts below.
bool CStageBase::IsNnfMode(int stage) const { return m_pCase && m_pCase->GetKohoType() == 6 && stage == 2; }

// Prints the soil table and, if some stratum uses a depth coefficient, a second table for those
// strata. The form passed in serves the first table; the second has a form of its own.
void CStageBase::PrintTisoTable(const char* form) {
  if (!m_pInsAll || !m_pCase) return;
  const int n = m_pCase->GetBaseTisoPropCount();
  // Strata given with the extra n column need a wider head and row, blocks 7 and 8 in place of 2
  // and 3. The two must change together.
  const bool tau = m_pCase->IsBaseTisoTauPN() != 0;
  const char* head = tau ? "7" : "2";
  const char* row = tau ? "8" : "3";
  m_pInsAll->SetPage(form, 1, head);
  for (int i = 0; i < n; ++i) {
    CTisoProp* p = m_pCase->GetBaseTisoProp(i);
    if (!p) continue;
    // The table is closed before the page turns and its head repeated after it, so each page holds
    // a complete frame.
    if (CheckPrintBottomOver(1260)) {
      m_pInsAll->SetPage(form, 1, "4");
      KaiPage(false);
      PrintGyokan(5);
      m_pInsAll->SetPage(form, 1, head);
    }
    SetTisoRow(0, i + 1, *p, tau);
    m_pInsAll->SetPage(form, 1, row);
  }
  m_pInsAll->SetPage(form, 1, "4");
  // Slot 8 also carries the n value of the rows, so the unit weight of water may be set only after
  // the last row has been printed.
  SetPrintValue(8, CCase::GetGammaW(), 6, 17);
  m_pInsAll->SetPage(form, 1, "5");

  // The strata whose strength grows with depth.
  const char* inc = "ST0_Tisou.gfm";
  bool any = false;
  // Looks ahead so that no heading is printed for an empty second table.
  for (int i = 0; i < n && !any; ++i) {
    CTisoProp* p = m_pCase->GetBaseTisoProp(i);
    any = p && p->m_bUseCoef;
  }
  if (!any) return;
  if (CheckPrintBottomOver(2700)) {
    KaiPage(false);
    PrintGyokan(5);
  } else {
    PrintGyokan(1);
  }
  m_pInsAll->SetPage(inc, 1, "12");
  for (int i = 0; i < n; ++i) {
    CTisoProp* p = m_pCase->GetBaseTisoProp(i);
    if (!p || !p->m_bUseCoef) continue;
    if (CheckPrintBottomOver(1260)) {
      m_pInsAll->SetPage(inc, 1, "14");
      KaiPage(false);
      PrintGyokan(5);
      m_pInsAll->SetPage(inc, 1, "12");
    }
    // The number is the stratum's position in the full list, so it agrees with the first table: if
    // strata 2 and 5 have a coefficient, the rows read 2 and 5.
    SetTisoIncreaseRow(0, i + 1, *p);
    m_pInsAll->SetPage(inc, 1, "13");
  }
  m_pInsAll->SetPage(inc, 1, "14");
  m_pInsAll->SetPage(inc, 1, "15");
}

void CStageBase::SetTisoRow(int first, int number, const CTisoProp& p, bool nColumn) {
  SetPrintValueInt(first, number, 3, 61);
  SetPrintStr(first + 1, p.m_name);
  SetPrintStr(first + 2, p.m_soilName);
  // Number and names still print for such a stratum. Its five constants, and n where that column
  // exists, become dashes, which also clears what the row before left in the slots.
  if (p.m_bNoPass) {
    for (int slot = first + 3; slot <= first + 7; ++slot) SetPrintStr(slot, kNoConst);
    if (nColumn) SetPrintStr(first + 8, "  －");
    return;
  }
  SetPrintValue(first + 3, p.m_gammaT, 8, 16);
  SetPrintValue(first + 4, p.m_gammaSat, 8, 15);
  SetPrintValue(first + 5, p.m_c, AccountDigits(3, 6), 3);
  SetPrintValue(first + 6, p.m_phi, AccountDigits(10, 6), 10);
  SetPrintValue(first + 7, TanFai(p.m_phi), 10, 11);
  if (nColumn) SetPrintValue(first + 8, p.m_tauPTable.m_nValue, 6, 0);
}

// Expects a stratum that uses the depth coefficient; the caller filters them, and both values are
// printed without a further test.
void CStageBase::SetTisoIncreaseRow(int first, int number, const CTisoProp& p) {
  SetPrintValueInt(first, number, 3, 61);
  SetPrintStr(first + 1, p.m_name);
  SetPrintStr(first + 2, p.m_soilName);
  SetPrintValue(first + 3, p.m_coefK, 6, 64);
  SetPrintValue(first + 4, p.m_baseLevel, 9, 34);
}

// Conditions come first, then the soil constants on a new page, then the account itself on
// another. The caller needs to make just this one call for the whole chapter.
void CStageBase::PrintSentei(int stage) {
  if (!m_pInsAll || !m_pCase) return;
  const int model = m_pCase->GetStg1EnginePtr()->GetModelNK();
  report::SetPoreTerm(*this, *m_pCase, 1, 0);
  const char* form = "ST1_Account1.gfm";
  SetPrintStr(0, model == 2 ? "仮設" : "永久");
  m_pInsAll->SetPage(form, 1, "2");
  m_pInsAll->SetPage(form, 1, m_pCase->GetKohoType() == 3 ? "8" : "4");
  const double fsp = m_pCase->GetPFs(model);
  // A planned safety factor of 1.2 or more prints its own sentence.
  const char* fsBlock = fsp != NO_VALUE && fsp >= 1.2 - 1e-9 ? "5" : "6";
  SetPrintValue(0, fsp, AccountDigits(14, 2), 14);
  if (m_bQuake) {
    SetPrintValue(1, m_pCase->GetPFs(1), AccountDigits(14, 2), 14);
    // The normal sentence appears for 0 and 2, the earthquake addition for 2, and block 13
    // replaces both when the earthquake is printed alone.
    if (m_nQuakePrn == 0 || m_nQuakePrn == 2) m_pInsAll->SetPage(form, 1, fsBlock);
    if (m_nQuakePrn == 2) m_pInsAll->SetPage(form, 1, "7");
    if (m_nQuakePrn == 1) m_pInsAll->SetPage(form, 1, "13");
  } else {
    m_pInsAll->SetPage(form, 1, fsBlock);
  }
  KaiPage(false);
  m_pInsAll->SetPage("ST1_Account2.gfm", 1, "0");
  m_pInsAll->SetPage("ST1_Account2.gfm", 1, "10");
  PrintTisoTable("ST1_Account2.gfm");
  KaiPage(false);
  PrintSenteiUtiwake(stage);
}

void CStageBase::PrintSenteiUtiwake(int stage) {
  if (!m_pCase) return;
  // A repeated search takes precedence, so the entered analysis values are looked at only when the
  // engine is not in repeat mode.
  if (m_pCase->GetStg1EnginePtr()->IsRepeat())
    PrintKurikaesi(stage);
  else if (m_pCase->IsInpKaiseki() == 1)
    PrintAnteiKaiseki(stage);
  else
    PrintAnteiShitei(stage);
}

// Doesn't turn the page itself: the accounts that call it do so first. Each model prints a heading
// block and then its formula, and the explanation of symbols closes the page.
void CStageBase::PrintKeisanSiki(int stage) {
  if (!m_pInsAll || !m_pCase) return;
  const char* form = "ST1_Kurikaesi2.gfm";
  // Selects between two ways of writing the formula: blocks 2 and 5 when set, 1 and 4 when not.
  // The same switch serves both models.
  const bool bunbo = CCase::IsSikiBunbo() != 0;
  SetPrintStr(1, m_pCase->GetSikiName(0) + "を用いて行う。");
  m_pInsAll->SetPage("ST1_HeadMidasi.gfm", 1, IsNnfMode(stage) ? "1" : "0");
  m_pInsAll->SetPage(form, 1, "10");
  if (m_nQuakePrn != 1) {
    m_pInsAll->SetPage(form, 1, "0");
    m_pInsAll->SetPage(form, 1, bunbo ? "2" : "1");
  }
  const bool quake = m_bQuake && m_nQuakePrn != 0;
  if (quake) {
    m_pInsAll->SetPage(form, 1, "3");
    m_pInsAll->SetPage(form, 1, bunbo ? "5" : "4");
  }
  report::SetPoreTerm(*this, *m_pCase, 17, 1);
  // The explanation comes after the pore term is placed in its slot; the earthquake symbols in
  // block 8 are added when that formula was printed.
  m_pInsAll->SetPage(form, 1, "7");
  if (quake) m_pInsAll->SetPage(form, 1, "8");
}

void CStageBase::PrintAnteiShitei(int stage) {
  if (!m_pInsAll || !m_pCase) return;
  CStg1Engine* eng = m_pCase->GetStg1EnginePtr();
  const int model = eng->GetModelNK();
  const bool nnf = IsNnfMode(stage);
  const char* form = "ST1_Shitei.gfm";
  PrintGyokan(5);
  m_pInsAll->SetPage(form, 1, nnf ? "13" : "0");
  m_pInsAll->SetPage(form, 1, nnf ? "14" : "3");
  CSliceList list;
  eng->SetSliceListParamSitei(&list);
  // A reference into the local list, which therefore has to live until the last use of these
  // totals.
  const RESULTSLICE& t = list.GetTotal();
  FillSiteiResult(model);
  SetPrintValue(4, t.S, 8, 28);
  SetPrintValue(5, t.T, 8, 29);
  SetPrintValue(6, t.N, 8, 24);
  SetPrintValue(7, t.U, 8, 31);
  SetPrintValue(8, t.L, 9, 57);
  SetPrintValue(9, t.A, 8, 1);
  if (m_bQuake) {
    SetPrintValue(13, t.GetS(1), 8, 28);
    SetPrintValue(14, t.GetTTe(1), 8, 29);
    SetPrintValue(15, t.GetNNe(1), 8, 24);
  }
  // Block 4 shows the normal model, 8 the earthquake alone and 5 both; without an earthquake case
  // m_nQuakePrn is not consulted.
  m_pInsAll->SetPage(form, 1, !m_bQuake || m_nQuakePrn == 0 ? "4" : m_nQuakePrn == 1 ? "8" : "5");
  KaiPage(false);
  PrintKeisanSiki(stage);

  // The counter is passed on to the evaluation pages. It is 2 when they directly follow the
  // formula, and 3 when the back-calculation pages come in between.
  int counter = 2;
  const bool rev = m_pCase->IsIncludeRev();
  if (eng->GyakuType != 0 && rev) {
    PrintGyakusan(stage, &list);
    counter = 3;
  } else if (!nnf && eng->GyakuType == 0 && rev) {
    KaiPage(false);
    SetPrintValue(0, m_pCase->GetGyakuC(0), AccountDigits(3, 4), 3);
    SetPrintValue(1, m_pCase->GetGyakuTanFai(0), 8, 11);
    SetPrintValue(2, m_pCase->GetGyakuFai(0), AccountDigits(10, 4), 10);
    m_pInsAll->SetPage("ST1_HeadMidasi.gfm", 1, "4");
    m_pInsAll->SetPage("ST1_CFaigyaku.gfm", 1, "1");
  }
  auto pages = [&](int m) {
    if (nnf) {
      PrintAnteiHyoukaNnf(m, -1);
      PrintYokusiNnf(m, -1);
      PrintYokusiNnf2(m);
    } else {
      PrintAnteiHyouka(stage, m, counter, -1, 1);
      PrintYokusi(stage, m, counter, -1, 1);
    }
  };
  // For each model the evaluation is followed directly by its restraint pages, the normal or
  // temporary model before the earthquake.
  if (m_nQuakePrn != 1) pages(model);
  if (m_bQuake && m_nQuakePrn != 0) pages(1);
}

// Prints two pages: the equation solved for the unknown strength, then a check that puts the
// result back into the safety factor. The list must already hold the totals of the specified
// surface, which the caller has set.
void CStageBase::PrintGyakusan(int stage, CSliceList* list) {
  CStg1Engine* eng = m_pCase->GetStg1EnginePtr();
  const int model = eng->GetModelNK();
  const bool temp = model == 2;
  // The model the strength was derived for, which may be the earthquake. It picks the form and the
  // index of the driving force and safety factor below.
  const int q = m_pCase->GetGyakuNQK() == 1 ? 1 : 0;
  const char* form = q == 1 ? "ST1_GyakusanQuake.gfm" : "ST1_Gyakusan.gfm";
  const char* headForm = "ST1_HeadMidasi.gfm";
  const double tanFai = m_pCase->GetGyakuTanFai(0);
  const RESULTSLICE& t = list->GetTotal();
  const int dFs = AccountDigits(13, 2);
  const int dC = AccountDigits(3, 4);
  KaiPage(false);
  m_pInsAll->SetPage(headForm, 1, IsNnfMode(stage) ? "3" : "2");
  const bool only = m_pCase->IsIncludeRevOnly();
  SetPrintValue(0, eng->SiteiFs0, dFs, 13);
  SetPrintValue(1, m_pCase->GetGyakuC(0), dC, 3);
  SetPrintValue(2, t.GetTTe(q), 8, 29);
  // The two layouts number their slots differently from 3 on: the second inserts the resistance
  // GyakuS at 3 and shifts length, normal force and tangent by one. Values must be filled inside
  // the branch that prints them.
  if (only) {
    m_pInsAll->SetPage(form, 1, "0");
    SetPrintValue(3, t.GyakuL, 7, 57);
    SetPrintValue(4, t.GyakuNU, 8, 24);
    SetPrintValue(5, tanFai, 8, 11);
    // Two choices pick the block. For type 2 it is 1 for a permanent and 3 for a temporary case;
    // for other types it is 2 and 4. The longer layout below does the same with 9 to 12.
    const char* b = eng->GyakuType == 2 ? (temp ? "3" : "1") : (temp ? "4" : "2");
    m_pInsAll->SetPage(form, 1, b);
    report::SetPoreTerm(*this, *m_pCase, 8, 1);
    m_pInsAll->SetPage(form, 1, "5");
  } else {
    m_pInsAll->SetPage(form, 1, "8");
    SetPrintValue(3, t.GyakuS, 8, 28);
    SetPrintValue(4, t.GyakuL, 7, 57);
    SetPrintValue(5, t.GyakuNU, 8, 24);
    SetPrintValue(6, tanFai, 8, 11);
    const char* b = eng->GyakuType == 2 ? (temp ? "11" : "9") : (temp ? "12" : "10");
    m_pInsAll->SetPage(form, 1, b);
    report::SetPoreTerm(*this, *m_pCase, 8, 1);
    m_pInsAll->SetPage(form, 1, "13");
  }
  KaiPage(false);
  const char* cf = "ST1_CFaigyaku.gfm";
  m_pInsAll->SetPage(cf, 1, "0");
  Ccf common;
  // When all slices share one strength, that C is printed; otherwise the back-calculated C of the
  // case is used.
  const bool uniform = m_pCase->IsSliceListDouitu(list, &common);
  SetPrintValue(0, uniform ? common.C : m_pCase->GetGyakuC(0), dC, 3);
  SetPrintValue(1, tanFai, 8, 11);
  SetPrintValue(2, m_pCase->GetGyakuFai(0), AccountDigits(10, 4), 10);
  m_pInsAll->SetPage(cf, 1, "2");
  // With one strength for the whole base, the check can be written out from the totals of normal
  // force, pore pressure and length. Otherwise it shows the summed resistance, since no single C
  // and φ applies.
  if (only && uniform) {
    SetPrintValue(3, t.GetNNe(q), 8, 24);
    SetPrintValue(4, t.U, 8, 31);
    SetPrintValue(5, t.L, 7, 57);
    SetPrintValue(6, t.GetTTe(q), 8, 29);
    SetPrintValue(7, m_pCase->GetSiteiFs(q), AccountDigits(13, 3), 13);
    m_pInsAll->SetPage(cf, 1, q == 1 ? "13" : "3");
  } else {
    SetPrintValue(3, t.GetS(q), 8, 28);
    SetPrintValue(4, t.GetTTe(q), 8, 29);
    SetPrintValue(5, m_pCase->GetSiteiFs(q), AccountDigits(13, 3), 13);
    m_pInsAll->SetPage(cf, 1, q == 1 ? "14" : "4");
  }
  report::SetPoreTerm(*this, *m_pCase, 8, 1);
}

// Uses the entered resisting and driving values as they stand, so no slice list is evaluated here
// and no evaluation or restraint pages are called.
void CStageBase::PrintAnteiKaiseki(int stage) {
  if (!m_pInsAll || !m_pCase) return;
  CStg1Engine* eng = m_pCase->GetStg1EnginePtr();
  const int model = eng->GetModelNK();
  const bool nnf = IsNnfMode(stage);
  const char* form = "ST1_Shitei.gfm";
  PrintGyokan(5);
  m_pInsAll->SetPage(form, 1, nnf ? "13" : stage == 1 ? "0" : "1");
  m_pInsAll->SetPage(form, 1, nnf ? "14" : "3");
  FillSiteiResult(model);
  SetPrintValue(4, eng->KaisekiS[model], 8, 28);
  SetPrintValue(5, eng->KaisekiT[model], 8, 29);
  if (m_bQuake) {
    SetPrintValue(13, eng->KaisekiS[1], 8, 28);
    SetPrintValue(14, eng->KaisekiT[1], 8, 29);
  }
  const bool moment = eng->TypeKaiseki == 1;
  // Moments with their radius have blocks of their own in this mode, and the account ends with
  // them.
  if (nnf && moment) {
    SetPrintValue(7, eng->KaisekiMr[model], 11, 64);
    SetPrintValue(8, eng->KaisekiMd[model], 11, 64);
    SetPrintValue(9, eng->KaisekiR[model], 8, 64);
    if (m_bQuake) {
      SetPrintValue(17, eng->KaisekiMr[1], 11, 64);
      SetPrintValue(18, eng->KaisekiMd[1], 11, 64);
      SetPrintValue(19, eng->KaisekiR[1], 8, 64);
    }
    m_pInsAll->SetPage(form, 1, m_bQuake ? "12" : "11");
    return;
  }
  // The same three-way choice as for a specified surface: 6 normal, 9 earthquake alone, 7 both.
  m_pInsAll->SetPage(form, 1, !m_bQuake || m_nQuakePrn == 0 ? "6" : m_nQuakePrn == 1 ? "9" : "7");
  if (nnf) return;
  KaiPage(false);
  const char* form2 = "ST1_Shitei2.gfm";
  const bool bunbo = CCase::IsSikiBunbo() != 0;
  SetPrintValue(17, eng->KaisekiS[model], 8, 28);
  SetPrintValue(18, eng->KaisekiT[model], 8, 29);
  // Both block numbers are settled first and used after their slots are filled. Forces use 0 to 3
  // and moments 5 to 8, with the higher number of each pair for the other way of writing the
  // formula.
  const char* normal;
  const char* quake;
  if (!moment) {
    m_pInsAll->SetPage(form2, 1, "9");
    normal = bunbo ? "1" : "0";
    quake = bunbo ? "3" : "2";
  } else {
    m_pInsAll->SetPage(form2, 1, "10");
    normal = bunbo ? "6" : "5";
    quake = bunbo ? "8" : "7";
    SetPrintValue(21, eng->KaisekiR[model], 8, 64);
    SetPrintValue(23, eng->KaisekiMr[model], 11, 64);
    SetPrintValue(24, eng->KaisekiMd[model], 11, 64);
  }
  if (m_nQuakePrn != 1) m_pInsAll->SetPage(form2, 1, normal);
  // The earthquake slots are filled whenever the case has an earthquake, but their block is left
  // out when only the normal model is printed.
  if (m_bQuake) {
    SetPrintValue(19, eng->KaisekiS[1], 8, 28);
    SetPrintValue(20, eng->KaisekiT[1], 8, 29);
    if (moment) {
      SetPrintValue(22, eng->KaisekiR[1], 8, 64);
      SetPrintValue(25, eng->KaisekiMr[1], 11, 64);
      SetPrintValue(26, eng->KaisekiMd[1], 11, 64);
    }
    if (m_nQuakePrn != 0) m_pInsAll->SetPage(form2, 1, quake);
  }
}

// Prints the result tables first, then the formula page, then evaluation and restraint. Results
// cover either the one surface selected on screen or the registered surfaces A, B and C.
void CStageBase::PrintKurikaesi(int stage) {
  if (!m_pInsAll || !m_pCase) return;
  CStg1Engine* eng = m_pCase->GetStg1EnginePtr();
  const int model = eng->GetModelNK();
  const bool nnf = IsNnfMode(stage);
  const bool serac = m_pCase->GetKohoType() == 3;
  const char* form = m_pCase->IsRepeatEnkoCase() ? "ST1_Kurikaesi.gfm" : "ST1_KurikaesiLine.gfm";
  int count[3] = {0, 0, 0};
  eng->GetEnkoSizeABC(&count[0], &count[1], &count[2]);
  const bool dialog = !nnf && CStageManage::IsPrintFromDlg();
  m_pInsAll->SetPage(form, 1, nnf ? "13" : stage == 1 ? "0" : "1");
  const char* closing = !m_bQuake || m_nQuakePrn == 0 ? "8" : m_nQuakePrn == 1 ? "9" : "7";
  CRepEngine* rep = m_pCase->GetStg1RepEng();
  bool selected = false;
  if (dialog) {
    m_pInsAll->SetPage(form, 1, "5");
    CRepPoint* p = rep ? rep->GetRepPointSelect() : nullptr;
    // Without a usable selection the account stops here, after its heading, since the later pages
    // would have no surface to describe.
    if (!p || p->GetSerial() == -1) return;
    selected = true;
    PrintEnkoDataSet(-1, 0);
    m_pInsAll->SetPage(form, 1, closing);
  } else {
    bool printed = false;
    for (int s = 0; s < 3; ++s) {
      if (!count[s]) continue;
      // With method type 3 the surfaces are tied to models: A is normal and is skipped when the
      // earthquake is printed alone, B is earthquake and needs that model printed, and C needs an
      // earthquake case.
      if (serac && ((s == 0 && m_nQuakePrn == 1) || (s == 1 && (!m_bQuake || m_nQuakePrn == 0)) ||
                    (s == 2 && !m_bQuake)))
        continue;
      // Turns the page between surfaces that were really printed, so a missing A doesn't leave an
      // empty page before B.
      if (printed) {
        KaiPage(false);
        PrintGyokan(5);
      }
      printed = true;
      m_pInsAll->SetPage(form, 1, s == 0 ? (nnf ? "14" : "2") : s == 1 ? "3" : "4");
      PrintEnkoDataSet(s, serac ? 1 : 0);
      // With method type 3 a surface closes with the block of its own model, 9 for B and 8 for the
      // others, whatever m_nQuakePrn says.
      m_pInsAll->SetPage(form, 1, serac ? (s == 1 ? "9" : "8") : closing);
    }
  }
  KaiPage(false);
  SetPrintStr(0, model == 2 ? "仮設" : "常時");
  PrintKeisanSiki(stage);

  int counter = 2;
  if (dialog && selected) {
    if (m_nQuakePrn != 1) {
      PrintAnteiHyouka(stage, model, counter, -1, 1);
      PrintYokusi(stage, model, counter, -1, 1);
    }
    if (m_bQuake && m_nQuakePrn != 0) {
      PrintAnteiHyouka(stage, 1, counter, -1, 1);
      PrintYokusi(stage, 1, counter, -1, 1);
    }
    return;
  }
  // Gives the listed position of a registered surface, or -1 if there is no engine. The second
  // flag reads the separate registration kept for method type 3.
  auto number = [&](int s, bool svl) { return rep ? (svl ? rep->GetSelectABCSvl(s) : rep->GetSelectABC(s)) : -1; };
  // One pass over A-C: only the first page of the pass carries the heading.
  auto pass = [&](int m, bool restrain) {
    int first = 1;
    for (int s = 0; s < 3; ++s) {
      const bool quakePass = m == 1;
      if (number(s, quakePass && serac) == -1) continue;
      // With method type 3 the normal pass takes A and the earthquake pass takes B; C has a result
      // table but no pages here.
      if (serac && s != (quakePass ? 1 : 0)) continue;
      if (nnf && s != 0) continue;
      if (nnf) {
        if (!restrain) {
          PrintAnteiHyoukaNnf(m, s);
        } else {
          PrintYokusiNnf(m, s);
          PrintYokusiNnf2(m);
        }
      } else if (!restrain) {
        PrintAnteiHyouka(stage, m, counter, s, first);
      } else {
        PrintYokusi(stage, m, counter, s, first);
      }
      // Reached only after a page has been printed, so a skipped A leaves the heading to the next
      // surface.
      first = 0;
    }
  };
  // All evaluation pages of a model come before its first restraint page, unlike the specified
  // account, where a single surface needs no such grouping.
  if (m_nQuakePrn != 1) {
    pass(model, false);
    pass(model, true);
  }
  if (m_bQuake && m_nQuakePrn != 0) {
    pass(1, false);
    pass(1, true);
  }
}

// Fills slots 0 to 25 for one surface without printing; the caller prints the block. Index -1
// means the surface selected on screen, 0 to 2 the registered A to C, and serac switches to the
// separate registration.
void CStageBase::PrintEnkoDataSet(int index, int serac) {
  if (!m_pCase) return;
  CStg1Engine* eng = m_pCase->GetStg1EnginePtr();
  CRepEngine* rep = m_pCase->GetStg1RepEng();
  const int model = eng->GetModelNK();
  const bool quake = (serac && index == 1) || (m_bQuake && m_nQuakePrn == 1);
  SetPrintStr(0, quake ? "地震時" : model == 2 ? "仮設" : "常時");
  if (!rep) return;
  CRepPoint* p = nullptr;
  CSliceList list;
  if (index == -1) {
    p = rep->GetRepPointSelect();
    if (p) eng->SetSliceListParamEnko(&list, -1);
  } else {
    const int n = serac ? rep->GetSelectABCSvl(index) : rep->GetSelectABC(index);
    // A registration without a listed result prints its values blank.
    CPtrArray* serial = n >= 0 ? rep->GetSerial(false) : nullptr;
    // The registered number is checked against the result list before use, as it may point past
    // its end. The point is borrowed from that list.
    if (serial && n < serial->GetSize()) p = static_cast<CRepPoint*>(serial->GetAt(n));
    if (p) eng->SetSliceListParamEnko(&list, n);
  }
  // Clears what the surface printed before may have left, so that values not set below come out
  // blank.
  for (int slot = 1; slot <= 25; ++slot) SetPrintStr(slot, CString());
  if (!p) return;
  const RESULTSLICE& t = list.GetTotal();
  SetPrintValue(1, p->GetFs(0), AccountDigits(13, 6), 13);
  SetPrintValue(2, m_pCase->GetPFs(model), AccountDigits(13, 6), 14);
  SetPrintValue(3, p->GetPr(0), AccountDigits(25, 6), 25);
  if (m_pCase->IsRepeatEnkoCase()) {
    SetPrintValue(4, p->GetPoint().x, 9, 63);
    SetPrintValue(5, p->GetPoint().y, 9, 63);
    SetPrintValue(6, p->GetRadius(), 9, 63);
  } else {
    // Dashes go in before the line's data, so a head or bend point that isn't valid, or a depth
    // that isn't set, shows as a dash and not as blank.
    for (int slot = 21; slot <= 25; ++slot) SetPrintStr(slot, "     -");
    SetPrintValue(4, p->GetPoint().x, 9, 63);
    SetPrintValue(5, p->GetPoint().y, 9, 63);
    SetPrintValue(6, p->GetRadius(), 8, 64);
    const CSuberiLineInfo& li = p->m_lineInfo;
    // Points 2 and 3 of the line in record order: the end (head), then
    // the bend.
    if (li.HeadPoint().IsValidPoint()) {
      SetPrintValue(21, li.HeadPoint().x, 9, 63);
      SetPrintValue(22, li.HeadPoint().y, 9, 63);
    }
    if (li.BendPoint().IsValidPoint()) {
      SetPrintValue(23, li.BendPoint().x, 9, 63);
      SetPrintValue(24, li.BendPoint().y, 9, 63);
    }
    if (p->GetDepth() != NO_VALUE) SetPrintValue(25, p->GetDepth(), 8, 64);
  }
  SetPrintValue(7, t.S, 8, 28);
  SetPrintValue(8, t.T, 8, 29);
  SetPrintValue(9, t.N, 8, 24);
  SetPrintValue(10, t.U, 8, 31);
  SetPrintValue(11, t.L, 9, 57);
  SetPrintValue(12, t.A, 8, 1);
  SetPrintValue(19, m_pCase->GetKh(), AccountDigits(21, 6), 21);
  // Surface B of method type 3 is an earthquake surface by definition, so it gets these values on
  // its own account, without asking m_bQuake.
  if ((serac && index == 1) || m_bQuake) {
    SetPrintValue(13, p->GetFs(1), AccountDigits(13, 6), 13);
    SetPrintValue(14, m_pCase->GetPFs(1), AccountDigits(13, 6), 14);
    SetPrintValue(15, p->GetPr(1), AccountDigits(25, 6), 25);
    SetPrintValue(16, t.GetS(1), 8, 28);
    SetPrintValue(17, t.GetTTe(1), 8, 29);
    SetPrintValue(18, t.GetNNe(1), 8, 24);
  }
}
