// Design report, facing chapter: the simplified checks of the SERAC panel
// (catalogue and one line per member row), the power net (the first range)
// and the HALU panel (each range in the ordinary and the earthquake case).
#include <algorithm>

#include "facing/check/han_hokyo.h"
#include "facing/check/han_manager.h"
#include "facing/check/han_print_kani.h"
#include "facing/check/han_result_niji.h"
#include "facing/products/han_db_niji.h"
#include "platform/core/format.h"
#include "platform/core/print_job.h"

using hanprint::Num;
using hanprint::Put;

namespace {

// Prints the panel and power net sections, each with its own way through the results. The SERAC
// printers open with a shared catalogue and then write one table line per member row, breaking
// pages as they go; one runs through up to three arrays in turn, the other pairs the rows of two
// arrays on one line. The power net reads only the first result and prints a single check block,
// while the HALU panel repeats its checks for each range and load case. Slots are reused from line
// to line, so each line resets its value slots first.
constexpr const char* kKaniSvl = "PlanAccount14_Svl.gfm";
constexpr const char* kKaniHal = "PlanAccount14_Hal.gfm";

// A catalogue row of the manager's database, an empty row without it.
CDataNiji KaniPanelRow(const CHanDBNiji* db, int kind, int index) {
  // An empty row stands in for a missing database, which spares the callers a null test.
  return db ? db->GetNijiData(kind, index) : CDataNiji();
}

// The SERAC catalogue both tables open with.
void KaniSvlCatalogue(CInsAll3* print, CStringArray* list, const CHanJouken& calc, const CHanJouken& input,
                      const CHanDBNiji* db) {
  // The two standard panels are rows 0 and 1 of kind 22. They are numbered 1 and 2 in slots 378
  // and 383.
  const CDataNiji s = KaniPanelRow(db, 22, 0);
  const CDataNiji d = KaniPanelRow(db, 22, 1);
  Num(list, 371, calc.m_dMyu, 2);
  Num(list, 375, s.TA[0], 1);
  Num(list, 376, s.TA[1], 1);
  Num(list, 377, s.A, 3);
  Num(list, 378, 1, 0);
  Num(list, 380, d.TA[0], 1);
  Num(list, 381, d.TA[1], 1);
  Num(list, 382, d.A, 3);
  Num(list, 383, 2, 0);
  // The catalogue has to be finished before the first table line, because the lines give slots 381
  // to 383 a new meaning.
  print->SetReturn();
  hanprint::SvlCustomPanel(print, list, kKaniSvl, calc, input, 385);
}

// One table line's lead: the page test (foot, new page, spacer, heads), the
// range column and the row number.
void KaniSvlLineStart(CInsAll3* print, CStringArray* list, int range, int row, int* previous) {
  // Tested before the line is written: the foot closes the table, and the head block 2 opens it
  // again on the new page. Resetting previous to -1 makes the range label appear again there.
  if (CHanManager::CheckPrintBottomOver(print, 1000) != 0) {
    hanprint::Page(print, kKaniSvl, "5");
    hanprint::NewPageGap(print, 5);
    hanprint::Page(print, kKaniSvl, "2");
    *previous = -1;
  }
  // The label is shown once per run of lines of the same range; a change also prints the
  // separating block 4. Range index 2 is labelled "範囲 3".
  if (range == *previous) {
    Put(list, 381, " ");
  } else {
    hanprint::Page(print, kKaniSvl, "4");
    Put(list, 381, Format("範囲 %d", range + 1));
  }
  // The row number is the position in the whole array plus 1, so it does not start again with each
  // range.
  Put(list, 382, Format("%d段目", row + 1));
  // Dashes go in first because KaniSvlValue skips unset values; without this the numbers of the
  // line before would show through.
  for (int i = 383; i <= 386; ++i) Put(list, i, hanprint::DashBlanks(1));
}

// One of the two forces is enough for a row to show values.
bool KaniSvlHasForce(const CHanHokyo* h) {
  return hanprint::IsSetValue(h->m_dTd) || hanprint::IsSetValue(h->m_dTdQuake);
}

// An unset value leaves the slot as it is, so the dash from KaniSvlLineStart stays visible.
void KaniSvlValue(CStringArray* list, int index, double value, int digits) {
  if (hanprint::IsSetValue(value)) Num(list, index, value, digits);
}

// Accepts a null array and any index, which lets two arrays of different length be walked with one
// counter.
CHanHokyo* KaniSvlRow(const CHanResultArray* a, int i) {
  return a && i >= 0 && i < a->m_aHokyo.GetSize() ? a->m_aHokyo.GetAt(i) : nullptr;
}

}  // namespace

int CHanManager::PrintNijiKaniSvl(CInsAll3* print, CStringArray* list, CHanResultArray* a, CHanResultArray* b,
                                  CHanResultArray* c, int repeat, int type) {
  if (!print || !list) return 0;
  KaniSvlCatalogue(print, list, m_JoukenCalc, m_Jouken, m_pDBNiji);
  struct Slip {
    CHanResultArray* array;
    const char* label;
  };
  // In these two cases only the first array is printed, without an arc label. Type 1 with repeat
  // 2, for example, goes through all three arrays and labels each.
  const bool alone = (type == 1 && repeat == 0) || type == 3;
  const Slip slips[3] = {{a, alone ? "" : "(円弧A)"}, {b, "(円弧B)"}, {c, "(円弧C)"}};
  const int count = alone ? 1 : 3;
  bool printed = false;
  for (int s = 0; s < count; ++s) {
    CHanResultArray* array = slips[s].array;
    // An empty array takes no page and no heading, and the others keep their own labels.
    if (!array || array->m_aHokyo.GetSize() == 0) continue;
    // Breaks the page between tables only, so the first table follows the catalogue directly.
    if (printed) hanprint::NewPageGap(print, 5);
    printed = true;
    // An array may carry its own conditions; the manager's are the fallback.
    CHanJouken* conditions = array->m_pJouken ? array->m_pJouken : &m_JoukenCalc;
    Put(list, 379, CString("SERAC板の種類一覧表") + slips[s].label);
    hanprint::Page(print, kKaniSvl, "1");
    hanprint::Page(print, kKaniSvl, "2");
    // Starts afresh for each array, so the first line of a table is not taken for a continuation
    // of the last range of the table before.
    int previous = -1;
    for (int m = 0; m < array->m_aHokyo.GetSize(); ++m) {
      CHanHokyo* h = KaniSvlRow(array, m);
      if (!h) continue;
      KaniSvlLineStart(print, list, h->m_nAreaNo, m, &previous);
      // Set before GetParameterSVL is called on the row. The row keeps the pointer afterwards.
      h->m_pDBNiji = m_pDBNiji;
      sHanParamSVL p;
      const int ok = h->GetParameterSVL(conditions, p);
      // A row without forces keeps its dashes but still shows its type and verdict.
      if (KaniSvlHasForce(h)) {
        KaniSvlValue(list, 383, p.m_dTo, 3);
        KaniSvlValue(list, 385, p.m_dPa, 2);
        if (type >= 0 && type <= 3) {
          KaniSvlValue(list, 384, p.m_dToQuake, 3);
          KaniSvlValue(list, 386, p.m_dPaQuake, 2);
        }
      }
      Put(list, 387, p.m_strType);
      Put(list, 388, hanprint::OkText(ok == 1));
      // Updated only after the line's start has compared it; set earlier, the range label would
      // never appear.
      previous = h->m_nAreaNo;
      hanprint::Page(print, kKaniSvl, "3");
    }
    hanprint::Page(print, kKaniSvl, "5");
  }
  return 1;
}

// Rows of the two arrays are matched by position: the first fills the ordinary columns 383 and
// 385, the second the earthquake columns 384 and 386.
int CHanManager::PrintNijiKaniSvlQuakeAB(CInsAll3* print, CStringArray* list, CHanResultArray* a,
                                         CHanResultArray* b) {
  if (!print || !list) return 0;
  KaniSvlCatalogue(print, list, m_JoukenCalc, m_Jouken, m_pDBNiji);
  const int countA = a ? a->m_aHokyo.GetSize() : 0;
  const int countB = b ? b->m_aHokyo.GetSize() : 0;
  // The longer array sets the number of lines. With 3 and 5 rows, the last two lines have
  // earthquake values only.
  const int lines = std::max(countA, countB);
  // The catalogue is already printed, so this counts as success, just without a table.
  if (lines == 0) return 1;
  CHanJouken* conditions = a && a->m_pJouken ? a->m_pJouken : &m_JoukenCalc;
  Put(list, 379, "SERAC板の種類一覧表");
  hanprint::Page(print, kKaniSvl, "1");
  hanprint::Page(print, kKaniSvl, "2");
  int previous = -1;
  for (int m = 0; m < lines; ++m) {
    CHanHokyo* ra = KaniSvlRow(a, m);
    CHanHokyo* rb = KaniSvlRow(b, m);
    if (!ra && !rb) continue;
    // The label follows the first array's row where there is one, otherwise the second's.
    const int range = ra ? ra->m_nAreaNo : rb->m_nAreaNo;
    KaniSvlLineStart(print, list, range, m, &previous);
    sHanParamSVL p;
    int ok = 0;
    if (ra) {
      ra->m_pDBNiji = m_pDBNiji;
      ok = ra->GetParameterSVL(conditions, p);
      // These values go into the list before p is handed to the second row's call below.
      if (KaniSvlHasForce(ra)) {
        KaniSvlValue(list, 383, p.m_dTo, 3);
        KaniSvlValue(list, 385, p.m_dPa, 2);
      }
    }
    if (rb) {
      rb->m_pDBNiji = m_pDBNiji;
      ok = rb->GetParameterSVL(conditions, p);
      if (KaniSvlHasForce(rb)) {
        KaniSvlValue(list, 384, p.m_dToQuake, 3);
        KaniSvlValue(list, 386, p.m_dPaQuake, 2);
      }
    }
    Put(list, 387, p.m_strType);
    Put(list, 388, hanprint::OkText(ok == 1));
    previous = range;
    hanprint::Page(print, kKaniSvl, "3");
  }
  hanprint::Page(print, kKaniSvl, "5");
  return 1;
}

namespace {

// A check's relation, verdict and sentence.
void KaniPwnCheck(CStringArray* list, int relation, int verdict, int sentence, bool ok) {
  hanprint::Judge(list, relation, verdict, ok);
  Put(list, sentence, ok ? "安全である。" : "不安定である。");
}

}  // namespace

int CHanManager::PrintNijiKaniPwn(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  // An empty array is refused here, so reading element 0 below is valid.
  if (!print || !list || !a || a->GetSize() == 0) return 0;
  auto* r = dynamic_cast<CHanResultNiji*>(a->GetAt(0));
  if (!r) return 0;
  const char* form = "PlanAccount14_2.gfm";
  print->SetReturn();
  hanprint::Page(print, form, "0");
  const CHanResPwn* pwn = r->m_pResPwn;
  // Without a power net result a default row is used, and the checks that test pwn show as failed.
  const CDataPwnAmi ami = pwn ? pwn->PwnRow.m_Ami : CDataPwnAmi();
  const double to = a->GetTo();
  Num(list, 371, ami.GammaE, 1);
  Num(list, 372, to, 3);
  Num(list, 373, ami.DR, 0);
  Num(list, 374, ami.GammaR, 1);
  // The factor is applied only to a set To; otherwise NO_VALUE is passed on, so no product of an
  // unset number is printed.
  Num(list, 375, hanprint::IsSetValue(to) ? ami.GetGammae_To(to) : NO_VALUE, 3);
  Num(list, 377, ami.GetGammaR_DR(), 3);
  KaniPwnCheck(list, 376, 378, 379, ami.DROk);
  // The printed minimum comes from the array while the verdict is the flag stored in the net
  // result; the two are not compared here.
  Num(list, 382, a->m_dTsaMin, 3);
  KaniPwnCheck(list, 381, 383, 384, pwn && pwn->JudgeTsa);
  Num(list, 391, pwn ? pwn->GetPMax() : NO_VALUE, 3);
  Num(list, 392, ami.PR, 0);
  Num(list, 393, ami.GammaR, 1);
  Num(list, 395, ami.GetGammaR_PR(), 3);
  KaniPwnCheck(list, 394, 396, 397, pwn && pwn->JudgePR);
  Num(list, 402, a->m_dTpaMin, 3);
  KaniPwnCheck(list, 401, 403, 404, pwn && pwn->JudgeTpa);
  hanprint::Page(print, form, "13");
  return 1;
}

int CHanManager::PrintNijiKaniHal(CInsAll3* print, CStringArray* list, CHanResultArray* a, int) {
  if (!print || !list || !a) return 0;
  const CHanJouken& j = m_JoukenCalc;
  // Both panels are the same for all ranges, so their area, weight and size are filled once before
  // the loop; only the strengths change with the load case.
  const CDataNiji panels[2] = {KaniPanelRow(m_pDBNiji, 37, 0), KaniPanelRow(m_pDBNiji, 37, 1)};
  Num(list, 373, panels[0].A, 3);
  Num(list, 374, panels[0].W, 1);
  Put(list, 375, panels[0].GetSunpou());
  Num(list, 377, panels[1].A, 3);
  Num(list, 378, panels[1].W, 1);
  Put(list, 379, panels[1].GetSunpou());
  CUIntArray wide, narrow, other;
  // Panels are counted per range by spacing, 1.8 into wide and 0.9 into narrow. The third list is
  // required by the call but not printed.
  a->GetDanCountBySuihei(1.8, 0.9, NO_VALUE, wide, narrow, other);
  // A range beyond the end of a count list counts as 0 panels instead of reading outside it.
  auto countAt = [](const CUIntArray& counts, int range) {
    return range >= 0 && range < counts.GetSize() ? static_cast<int>(counts[range]) : 0;
  };
  int printed = 0;
  for (int k = 0; k < a->GetSize(); ++k) {
    CHanResult* r = hanprint::KaniResultAt(a, k);
    if (!hanprint::KaniPrintsRange(r)) continue;
    // The same index serves the title, the panel counts and the verdicts, so all three speak of
    // one range.
    const int range = r->m_nAreaNo >= 0 ? r->m_nAreaNo : k;
    hanprint::KaniRangeStart(print, printed, "PlanAccount14.gfm");
    Put(list, 370, hanprint::KaniRangeTitle(printed, range));
    hanprint::Page(print, kKaniHal, "0");
    // Index 0 holds the ordinary verdict and index 1 the earthquake verdict, matching the case
    // counter c below.
    const bool safe[2] = {a->GetJudgeHalArea(range, 1, 0) == 1, a->GetJudgeHalArea(range, 0, 1) == 1};
    const int used[2] = {countAt(wide, range), countAt(narrow, range)};
    bool casePrinted = false;
    for (int c = 0; c < 2; ++c) {
      const double td = a->GetTd(c);
      // A case without a design force is left out entirely.
      if (!hanprint::IsSetValue(td)) continue;
      // The page is broken only after a case that was really printed, so a range with just the
      // earthquake case starts right under its heading.
      if (casePrinted) hanprint::NewPageGap(print, 5);
      casePrinted = true;
      // The strength is picked with the same index as the force, so each case is checked against
      // its own value.
      Num(list, 372, panels[0].TA[c], 1);
      Num(list, 376, panels[1].TA[c], 1);
      const double to = j.CalcTo(j.CalcTd_Dash(td));
      Num(list, 9, td, 3);
      Num(list, 11, to, 3);
      if (j.m_bToTd != 0)
        Put(list, 10, hanprint::kDash);
      else
        Num(list, 10, j.m_dMyu, 2);
      Put(list, 15, j.GetHanNameGroup("( %s )"));
      Put(list, 371, c == 0 ? "HALUパネルについて常時の安全性を検討する。" : "HALUパネルについて地震時の安全性を検討する。");
      hanprint::Page(print, kKaniHal, "1");
      Put(list, 25, a->GetNo("[ 補強材 No.%d ]", 0));
      hanprint::Page(print, kKaniHal, j.GetSenTd(a->m_nStage, 0) != 0 ? "3" : "2");
      // The unused panel's line names the range by its index, as the heading does.
      hanprint::HalPanelChecks(print, list, kKaniHal, panels, c, to, j.m_bToTd != 0, used, range, safe[c]);
    }
    // Counted even if neither case had a force, since the heading with this number is already on
    // the page.
    ++printed;
  }
  return 1;
}
