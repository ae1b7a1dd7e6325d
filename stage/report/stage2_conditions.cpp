// The first chapters of the stage-2 report: the stability before
// reinforcement of the slip surfaces of stage 1 (recomputed for the report)
// and the conditions of the automatic arrangement.
#include "core/case/case.h"
#include "core/geometry/numeric_text.h"
#include "core/geometry/unit_filter.h"
#include "core/section/suberi.h"
#include "core/stability/calc_driver.h"
#include "core/stability/slice_list.h"
#include "core/stages/hokyo_area.h"
#include "core/stages/kikaku_hani.h"
#include "core/stages/stg1_engine.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/format.h"
#include "platform/core/no_value.h"
#include "platform/core/print_job.h"
#include "stage/controller/stage2.h"

// Fills and places the opening chapters of the stage-2 report. SetInsatu2_1 shows the stability
// before reinforcement: a given slip takes one short form, while the arcs of a repeated search are
// sliced and calculated again, pass by pass. SetInsatu2_2 shows the arrangement conditions, moving
// from the spec ranges and the areas to the trial ranges and the length rules. Both reset
// m_arPrnValue first and then write numbered slots before placing the form parts that use them, so
// slot numbers and part numbers must be changed together.
void CStage2::SetInsatu2_1() {
  if (!m_pInsAll || !m_pCase) return;
  m_arPrnValue.RemoveAll();
  m_arPrnValue.SetSize(100);
  const ModelPasses passes = GetModelPasses();
  const int kentou = m_pCase->GetKentouNQK(2);
  const int d21 = CUnitFilter::ValidDigit(21), d13 = CUnitFilter::ValidDigit(13), d25 = CUnitFilter::ValidDigit(25);
  if (!m_pCase->IsRepeatCase()) {
    // Chooses the state drawn in the section: 2 for the temporary check, 0 for a purely normal
    // one, 3 when both states are printed, else m_nQuakePrn itself. A negative setting falls back
    // to 0.
    int s = kentou == 2 ? 2 : kentou == 0 && !m_pCase->IsQuake(2) ? 0 : m_nQuakePrn == 2 ? 3 : m_nQuakePrn;
    if (s < 0) s = 0;
    PrintGenbaDanmenST2(s, 1);
    PrintGyokan(2);
    KaniCommHensuSet();
    SetPrintStr(37, ModelLabel(passes.model[0]));
    SetPrintStr(3, m_pCase->GetSikiName(1));
    if (m_bQuake) SetPrintValue(40, m_pCase->GetKh(), 7 + d21, 21);
    // Parts 1, 3 and 2 stand for normal, earthquake and both; a case with IsInpKaiseki uses the
    // same order four parts higher. Earthquake alone with that flag gives 3 + 4 = 7.
    int b = !m_bQuake || m_nQuakePrn == 0 ? 1 : m_nQuakePrn == 1 ? 3 : 2;
    if (m_pCase->IsInpKaiseki()) b += 4;
    m_pInsAll->SetPage("st1_03a.gfm", 1, ::Format("%d", b));
    return;
  }

  const bool serac = m_pCase->GetKohoType() == 3;
  // The second pass runs when the case has an earthquake check, is not temporary and its printing
  // is not limited to the normal state. p then indexes the totals, Fs and Pr: 0 for the first
  // model, 1 for the earthquake.
  const int end = m_pCase->IsQuake(2) && !m_pCase->IsKasetu() && m_nQuakePrn != 0 ? 2 : 1;
  int f[3] = {0, 0, 0};
  const int count = m_pCase->GetStg1EnginePtr()->GetEnkoSizeABC(&f[0], &f[1], &f[2]);
  const std::vector<int> ids = GetReportArcs();
  if (m_bQuake) SetPrintValue(40, m_pCase->GetKh(), 6 + d21, 21);
  const char* form = m_pCase->IsRepeatEnkoCase() ? "st1_03b.gfm" : "st1_03c.gfm";

  // The result of arc a in pass p at column i.
  auto arcResult = [&](int a, int i, int p, double* totalN, double* printN) {
    // Each arc owns 11 slots from 4 + 11 * i and 5 more from 51 + 5 * i. For i = 2 these are 26 to
    // 36 and 61 to 65, which leaves 37 to 39 free for the normal forces of the three arcs.
    double x = NO_VALUE, y = NO_VALUE;
    PrintArcPlace(a, serac, 9 + 11 * i, 51 + 5 * i, serac, &x, &y);
    CSliceList list;
    CSpSuberi* slip = m_pCase->GetSuberiST1(a);
    double fs[2] = {NO_VALUE, NO_VALUE}, pr[2] = {NO_VALUE, NO_VALUE};
    // A missing slip or one that yields no slices is not calculated: fs and pr keep NO_VALUE and
    // the totals are blanked below.
    if (slip && list.CreateSlice(m_pCase, nullptr, nullptr, slip) > 0 && list.GetSize() > 0) {
      CCalcDriver driver;
      driver.CreateCalc(m_pCase);
      // One call works out both states, so fs and pr are filled as pairs and p picks the one to
      // print. The planned safety factors are passed in the same order.
      driver.KeisanFsPr(&fs[0], &fs[1], &pr[0], &pr[1], m_pCase->GetPFs(passes.model[0]), m_pCase->GetPFs(1), &list,
                        nullptr, nullptr, nullptr, 2);
      SetPrintValue(10 + 11 * i, list.GetTotalS(p), 8, 28);
      SetPrintValue(11 + 11 * i, list.GetTotalT(p), 8, 29);
      SetPrintValue(12 + 11 * i, list.GetTotalL(), 9, 57);
      SetPrintValue(13 + 11 * i, list.GetTotalA(), 8, 1);
      SetPrintValue(14 + 11 * i, list.GetTotalU(), 8, 31);
      *totalN = list.GetTotalN(p);
      *printN = list.GetPrintN(p);
    } else {
      // Written explicitly so that no total from another pass is left in the slots of this arc.
      for (int k = 10; k <= 14; ++k) SetPrintStr(k + 11 * i, "");
      *totalN = *printN = NO_VALUE;
    }
    const int m = passes.model[p];
    SetPrintValue(4 + 11 * i, fs[p], 6 + d13, 13);
    SetPrintValue(5 + 11 * i, m_pCase->GetPFs(m), 6 + d13, 14);
    SetPrintValue(6 + 11 * i, pr[p], 6 + d25, 25);
    SetPrintValue(7 + 11 * i, x, 9, 33);
    SetPrintValue(8 + 11 * i, y, 9, 34);
  };

  bool printed = false;
  for (int p = 0; p < end; ++p) {
    const int m = p == 1 ? 1 : passes.model[0];
    if (serac) {
      // Arc A serves the normal pass, arc B the earthquake pass.
      if (!f[p]) continue;
      // The page changes before a printed pass except the first. Testing printed instead of p
      // avoids a blank page when arc A is not registered and the earthquake pass comes first.
      if (printed) KaiPage(false);
      printed = true;
      SetPrintSlice(0);
      PrintGenbaDanmenST2(m, 1);
      PrintGyokan(0);
      SetPrintStr(0, ModelLabel(m));
      SetPrintStr(1, slideName0(p));
      double totalN = NO_VALUE, printN = NO_VALUE;
      // The arc number equals the pass number, but the column stays 0 because the SERAC page shows
      // a single arc. Slot 37 takes printN here, where the other methods print totalN.
      arcResult(p, 0, p, &totalN, &printN);
      SetPrintValue(37, printN, 8, 24);
      m_pInsAll->SetPage(form, 1, p == 0 ? "3" : "7");
      continue;
    }
    if (p == 1 && printed) KaiPage(false);
    printed = true;
    // The place slots of all three columns start as dashes, 51 to 65 being 3 times 5, so that
    // places without a value do not print empty.
    for (int k = 51; k <= 65; ++k) SetPrintStr(k, "     -");
    SetPrintSlice(0);
    PrintGenbaDanmenST2(m, 1);
    PrintGyokan(0);
    SetPrintStr(0, ModelLabel(m));
    // Both limits are needed: count comes from the engine, ids from GetReportArcs, and reading
    // past the shorter one would leave the vector.
    for (int i = 0; i < count && i < static_cast<int>(ids.size()); ++i) {
      SetPrintStr(1 + i, slideName0(ids[i]));
      double totalN = NO_VALUE, printN = NO_VALUE;
      arcResult(ids[i], i, p, &totalN, &printN);
      SetPrintValue(37 + i, totalN, 8, 24);
    }
    static const char* const kNormal[4] = {"", "3", "4", "5"};
    static const char* const kQuake[4] = {"", "7", "8", "9"};
    // The part depends on the number of arcs: two arcs take "4" in the first pass and "8" in the
    // earthquake pass. Index 0 is a filler, and the test keeps count inside the tables.
    if (count > 0 && count <= 3) m_pInsAll->SetPage(form, 1, p == 1 ? kQuake[count] : kNormal[count]);
  }
}

// Prints the conditions of the automatic arrangement from the stage-2 engine. The method type
// decides the form and the first block, and each condition then adds its own block.
void CStage2::SetInsatu2_2() {
  if (!m_pInsAll || !m_pCase) return;
  m_arPrnValue.RemoveAll();
  // The marks of the facing sizes reach slot 120, so the 100 entries of the other chapter are not
  // enough.
  m_arPrnValue.SetSize(130);
  CStg2Engine* e = m_pCase->GetStg2EnginePtr();
  const int koho = m_pCase->GetKohoType();
  const bool U = koho == 8, G = koho == 10, E = koho == 11, H = koho == 12, S = koho == 3;
  const bool Z = m_pCase->IsKohoTidoriA();
  CString form = "st2_02.gfm";

  // The spec ranges, one row each under their column head ("15").
  m_pInsAll->SetPage(form, 1, "15");
  for (int i = 0; i < e->GetKikakuHaniSize(); ++i) {
    CKikakuHani* r = e->GetKikakuHani(i);
    if (!r) continue;
    SetPrintStr(0, r->GetSyubetu());
    SetPrintStr(1, r->GetZaisitu());
    SetPrintStr(2, r->GetYobikei1());
    SetPrintStr(3, r->GetYobikei2());
    SetPrintStr(4, FixedStr(e->GetSakukouVal(), 1));
    SetPrintStr(5, e->GetKikakuFusyoku(GetKikaku()) ? "考慮する" : "考慮しない");
    m_pInsAll->SetPage(form, 1, "0");
  }
  PrintGyokan(0);
  m_pInsAll->SetPage(form, 1, "1");

  // The reinforcement areas.
  for (int id = 0; id < CStg2Engine::AREA_COUNT; ++id) {
    CHokyoArea* a = e->GetAreaPtrFromID(id);
    // An area without a slope length counts as not entered and gets no row.
    if (!a || a->NoriLength == NO_VALUE) continue;
    SetPrintStr(6, a->Name);
    SetPrintValue(7, a->UpperPt.x, 9, 33);
    SetPrintValue(8, a->UpperPt.y, 9, 34);
    SetPrintValue(9, a->LowerPt.x, 9, 33);
    SetPrintValue(10, a->LowerPt.y, 9, 34);
    SetPrintValue(11, a->NoriLength, 9, 57);
    SetPrintStr(12, a->LineType == 0 ? "単線" : "連続線");
    CString rule;
    // Each start rule has its own entry in StartValue, one below its type: type 3 with
    // StartValue[2] = 0.5 gives "上から縦間隔×0.50". Type 0 needs no number, and an unknown type prints
    // an empty rule.
    switch (a->StartType) {
      case 0: rule = "範囲内で中央割付"; break;
      case 1: rule = "上から固定長=" + FixedStr(a->StartValue[0], 3) + "m"; break;
      case 2: rule = "下から固定長=" + FixedStr(a->StartValue[1], 3) + "m"; break;
      case 3: rule = "上から縦間隔×" + FixedStr(a->StartValue[2], 2); break;
      case 4: rule = "下から縦間隔×" + FixedStr(a->StartValue[3], 2); break;
      default: break;
    }
    SetPrintStr(13, rule);
    m_pInsAll->SetPage(form, 1, "2");
  }
  m_pInsAll->SetPage(form, 1, "3");
  PrintGyokan(0);

  // The trial conditions as one block list.
  const bool upward = U && e->KakudoChokkaku && e->UtnKatamuki;
  // list collects block numbers separated by commas and is placed in one go further down. A method
  // outside the special ones, with a spacing range, length mode 0 and a perpendicular angle, ends
  // with "4,10,7,6".
  CString list = "4";
  if (U) {
    // Changing form here affects what is placed from now on, including the closing part; the spec
    // and area tables have already been placed from the first form.
    form = "st2_02_2.gfm";
    list = upward ? "1" : "0";
  } else if (G || E) {
    form = "st2_02_2.gfm";
    list = "0";
  } else if (H) {
    form = "st2_02_2.gfm";
    list = "2";
  } else if (S) {
    list = "13";
  }
  // A trial range into three slots and its block onto the list.
  auto range = [&](int slot, double from, double to, double pitch, int mode, const char* block) {
    SetPrintValue(slot, from, 9, mode);
    SetPrintValue(slot + 1, to, 9, mode);
    // A range of one value tried has no pitch entered: "－", not a blank.
    if (pitch == NO_VALUE && from != NO_VALUE && from == to)
      SetPrintStr(slot + 2, "－");
    else
      SetPrintValue(slot + 2, pitch, 9, mode);
    list += block;
  };
  SetPrintValueInt(14, e->DanFrom, 9, 0);
  SetPrintValueInt(15, e->DanTo, 9, 0);
  SetPrintValueInt(16, e->DanPitch, 9, 0);
  if (!S && !U && !G && !E && !H) {
    // Free spacings are joined into one text and unset entries are dropped: 1.2, unset, 1.5
    // becomes "1.20, 1.50". Slots 18 and 19 are not needed in this case.
    if (e->KankakuNini) {
      CString spacings;
      for (double v : e->KankakuList) {
        if (v == NO_VALUE) continue;
        if (!spacings.IsEmpty()) spacings += ", ";
        spacings += FixedStr(v, 2);
      }
      SetPrintStr(17, spacings);
      list += ",11";
    } else {
      range(17, e->KankakuFrom, e->KankakuTo, e->KankakuPitch, 38, ",10");
    }
  }
  if (e->NagasaMode == 0)
    range(37, e->LFrom, e->LTo, e->LPitch, 64, ",7");
  else
    range(37, e->L2From, e->L2To, e->L2Pitch, 64, ",8");
  SetPrintStr(20, e->TateMode ? "固定長 " + FixedStr(e->TateKotei, 2) : "水平間隔 × " + FixedStr(e->TateBairitu, 2));
  SetPrintStr(21, m_pCase->GetKohoHaitiText(2));
  if (!e->KakudoChokkaku) {
    range(23, e->KakudoFrom, e->KakudoTo, e->KakudoPitch, 39, ",5");
  } else if (upward) {
    // No block is added here, because the first block "1" was already chosen for this case.
    SetPrintStr(26, "地表面に対して直角から上向きに" + FixedStr(e->UtnKatamukiKakudo, 2) + "(°)(※)");
    SetPrintStr(50, FixedStr(e->UtnKakudoMin, 2));
  } else {
    SetPrintStr(26, U ? "地表面に対して直角" : S ? "のり面に直角 (最低10°とする)" : "のり面に直角");
    list += ",6";
  }

  // The facing sizes of the net and panel methods.
  for (int i = 107; i <= 110; ++i) SetPrintStr(i, "");
  // The mark of a size sits ten slots after it, so both groups are blanked; a method with fewer
  // sizes then leaves the rest empty.
  for (int i = 117; i <= 120; ++i) SetPrintStr(i, "");
  auto size = [&](int slot, const CDPoint& pt, const char* fmt) {
    // A size counts just when both sides are entered. It prints y before x: x = 2.0 and y = 1.0
    // gives "1.0×2.0".
    if (pt.x == NO_VALUE || pt.y == NO_VALUE) return;
    SetPrintStr(slot, ::Format(fmt, pt.y, pt.x));
    if (pt.flag) SetPrintStr(slot + 10, "○");
  };
  CStg2Incident* inc = e->GetIncident();
  if (U || E || H) {
    // Staggered: sizes 0-2, else 3-4; Eagle Hold adds its own size after them.
    const CDPoint* sizes = U ? inc->PatternUTN : E ? inc->PatternESN : inc->PatternEGH;
    const int first = Z ? 0 : 3, count = Z ? 3 : 2;
    for (int i = 0; i < count; ++i) size(107 + i, sizes[first + i], "%3.1f×%3.1f");
    // The extra size follows directly after the others, in slot 110 when staggered and 109
    // otherwise.
    if (H) size(107 + count, sizes[5], "%3.1f×%3.1f");
  } else if (G) {
    for (int i = 0; i < 3; ++i) size(107 + i, inc->PatternGTF[i], "%3.2f×%3.2f");
  } else if (S) {
    SetPrintValueInt(107, inc->SeracRule, 3, 1);
    SetPrintStr(117, inc->GetSuiheiSetumei());
  }
  // All trial blocks are placed by this one call, so each slot they read, the facing sizes
  // included, must be filled by now.
  m_pInsAll->SetPage(form, 1, list);
  PrintGyokan(0);

  // The supplementary length conditions.
  SetPrintStr(41, e->YochoOn && e->YochoVal != NO_VALUE ? ::Format("%.2lf m 確保", e->YochoVal) : CString("－"));
  SetPrintStr(42, e->MarumeOn && e->MarumeTani != NO_VALUE ? ::Format("%.1lf m 単位で丸め", e->MarumeTani) : CString("－"));
  // The lower length limit is shown when the second length mode or the L2 optimisation is on;
  // otherwise a dash appears even if a value is stored.
  SetPrintStr(43, (e->NagasaMode != 0 || e->L2Saiteki) && e->Lmin != NO_VALUE ? ::Format("%.1f m 以上", e->Lmin)
                                                                                  : CString("－"));
  SetPrintStr(44, e->L2Saiteki && e->L2min != NO_VALUE ? ::Format("%.1f m 以上", e->L2min) : CString("－"));
  SetPrintStr(45, e->L2Saiteki ? "※T1pa、Tsa ≦ T2pa となる最小の L2 を求める。" : "");
  if (S) {
    SetPrintStr(46, FixedStr(e->Lmax, 1) + " m");
    m_pInsAll->SetPage(form, 1, "14");
  } else {
    m_pInsAll->SetPage(form, 1, "9");
  }
}
