// Facing report: the SERAC panel tables (per slip surface, or the normal
// condition of slip surface A beside the earthquake of B) and the HALU panel
// check of the selected facing range.
#include <algorithm>
#include <vector>

#include "facing/check/han_hokyo.h"
#include "facing/check/han_manager.h"
#include "facing/check/han_print_text.h"
#include "facing/check/han_result_array.h"
#include "facing/products/han_db_niji.h"
#include "platform/core/format.h"
#include "platform/core/print_job.h"

using hanprint::kDash;
using hanprint::Num;
using hanprint::Put;

namespace {

constexpr const char* kSvl = "Han_1_Svl.gfm";
constexpr const char* kHal = "Han_1_Hal.gfm";
// Stands in the force cells of a row that has no value to show.
constexpr const char* kSvlNone = "－ ";

// A product row of the manager's database, an empty row without it.
CDataNiji PanelRow(const CHanDBNiji* db, int kind, int index) {
  // Without a database the callers still get a row, so they can fill their slots without a null
  // test.
  return db ? db->GetNijiData(kind, index) : CDataNiji();
}

// The member rows of an array (none without one).
int SvlRowCount(const CHanResultArray* a) { return a ? a->m_aHokyo.GetSize() : 0; }

// One of the two forces is enough. The callers still test each value by itself in SvlForce.
bool SvlHasForce(const CHanHokyo* h) {
  return hanprint::IsSetValue(h->m_dTd) || hanprint::IsSetValue(h->m_dTdQuake);
}

// The range column of a table row: block "4" and the range's label when the
// range changes, a blank otherwise.
void SvlRangeColumn(CInsAll3* print, CStringArray* list, int range, int* previous) {
  // The caller keeps the last range in previous. Starting it at -1 makes the first row print its
  // label; ranges 0, 0, 1 then give "範囲 1", a blank and "範囲 2".
  if (range != *previous) {
    hanprint::Page(print, kSvl, "4");
    Put(list, 21, Format("範囲 %d", range + 1));
  } else {
    Put(list, 21, " ");
  }
  *previous = range;
}

// The page test of a table row: the foot, a new page and the head again.
void SvlBreak(CInsAll3* print, int* previous) {
  // Must run before SvlRangeColumn. It sets previous back to -1, so that the first row on the new
  // page shows its range again even when the range has not changed.
  if (CHanManager::CheckPrintBottomOver(print, 1000) == 0) return;
  hanprint::Page(print, kSvl, "5");
  hanprint::NewPageGap(print, 5);
  hanprint::Page(print, kSvl, "2");
  *previous = -1;
}

// SvlForce leaves a slot alone when the value is unset, so without this reset a row would show the
// forces of the row before it.
void SvlClearForces(CStringArray* list) {
  for (int i = 23; i <= 26; ++i) Put(list, i, kSvlNone);
}

// A value of the panel parameters when set.
void SvlForce(CStringArray* list, int index, double value, int digits) {
  if (hanprint::IsSetValue(value)) Num(list, index, value, digits);
}

}  // namespace

namespace {

// The panel data both SERAC sections open with.
void SvlPanelData(CInsAll3* print, CStringArray* list, const CHanJouken& calc, const CHanJouken& input,
                  const CHanDBNiji* db) {
  // The two standard panels are rows 0 and 1 of kind 22. They fill slots 11 to 14 and 16 to 19 in
  // the same order.
  const CDataNiji s = PanelRow(db, 22, 0);
  const CDataNiji d = PanelRow(db, 22, 1);
  Put(list, 9, calc.GetHanNameGroup("( %s )"));
  Num(list, 10, calc.m_dMyu, 2);
  Num(list, 11, s.TA[0], 1);
  Num(list, 12, s.TA[1], 1);
  Num(list, 13, s.A, 3);
  Num(list, 14, 1, 0);
  Num(list, 16, d.TA[0], 1);
  Num(list, 17, d.TA[1], 1);
  Num(list, 18, d.A, 3);
  Num(list, 19, 2, 0);
  // The custom panel uses slots 21 to 25, which the table rows fill again later. It is printed
  // inside this call, so it has to come before the first row.
  hanprint::SvlCustomPanel(print, list, kSvl, calc, input, 21);
}

}  // namespace

// Prints one SERAC table for each slip surface that has member rows. GetParameterSVL of the member
// supplies the forces, the panel type and the judgement; the options decide which load columns are
// filled.
int CHanManager::PrintNijiSvl(CInsAll3* print, CStringArray* list, CHanResultArray* a, CHanResultArray* b,
                              CHanResultArray* c, int repeat, int stageMode, int option) {
  if (!print || !list) return 0;
  SvlPanelData(print, list, m_JoukenCalc, m_Jouken, m_pDBNiji);
  struct Surface {
    CHanResultArray* array;
    const char* label;
  };
  std::vector<Surface> surfaces;
  // Stage mode 3, or mode 1 with repeat 0, reports the first array alone and without a surface
  // label. Other combinations go through A, B and C.
  if ((stageMode == 1 && repeat == 0) || stageMode == 3)
    surfaces = {{a, ""}};
  else
    surfaces = {{a, "(円弧A)"}, {b, "(円弧B)"}, {c, "(円弧C)"}};
  bool printed = false;
  for (const Surface& s : surfaces) {
    // A null or empty array is passed over before the page gap. If A is empty, B becomes the first
    // table and gets no gap ahead of it.
    if (SvlRowCount(s.array) == 0) continue;
    if (printed) hanprint::NewPageGap(print, 5);
    printed = true;
    // An array may carry its own conditions; the manager's calculation conditions serve when it
    // has none.
    CHanJouken* conditions = s.array->m_pJouken ? s.array->m_pJouken : &m_JoukenCalc;
    Put(list, 20, CString(s.label) + "SERAC板の種類一覧表");
    hanprint::Page(print, kSvl, "1");
    hanprint::Page(print, kSvl, "2");
    int previous = -1;
    for (int i = 0; i < s.array->m_aHokyo.GetSize(); ++i) {
      CHanHokyo* h = s.array->m_aHokyo.GetAt(i);
      if (!h) continue;
      SvlBreak(print, &previous);
      SvlRangeColumn(print, list, h->m_nAreaNo, &previous);
      Put(list, 22, Format("%d段目", i + 1));
      // The member gets the manager's database before its parameters are asked for, so the order
      // of these steps must stay.
      h->m_pDBNiji = m_pDBNiji;
      sHanParamSVL p;
      const int ok = h->GetParameterSVL(conditions, p);
      // The parameters are fetched even for a row without a force. Such a row keeps the dashes but
      // still prints its panel type and judgement.
      SvlClearForces(list);
      if (SvlHasForce(h)) {
        // Option 1 leaves out the normal columns and option 0 the earthquake columns; other values
        // allow both. The earthquake columns also need a stage mode from 0 to 3.
        if (option != 1) {
          SvlForce(list, 23, p.m_dTo, 3);
          SvlForce(list, 25, p.m_dPa, 2);
        }
        if (stageMode >= 0 && stageMode <= 3 && option != 0) {
          SvlForce(list, 24, p.m_dToQuake, 3);
          SvlForce(list, 26, p.m_dPaQuake, 2);
        }
      }
      Put(list, 27, p.m_strType);
      Put(list, 28, hanprint::OkText(ok == 1));
      hanprint::Page(print, kSvl, "3");
    }
    hanprint::Page(print, kSvl, "5");
  }
  return 1;
}

// Puts both load conditions into one table: row i takes its normal values from entry i of A and
// its earthquake values from entry i of B.
int CHanManager::PrintNijiSvlQuakeAB(CInsAll3* print, CStringArray* list, CHanResultArray* a, CHanResultArray* b,
                                     int option) {
  if (!print || !list) return 0;
  SvlPanelData(print, list, m_JoukenCalc, m_Jouken, m_pDBNiji);
  const int countA = SvlRowCount(a);
  const int countB = SvlRowCount(b);
  if (countA == 0 && countB == 0) return 1;
  CHanJouken* conditions = a && a->m_pJouken ? a->m_pJouken : &m_JoukenCalc;
  Put(list, 20, "SERAC板の種類一覧表");
  hanprint::Page(print, kSvl, "1");
  hanprint::Page(print, kSvl, "2");
  int previous = -1;
  // The longer array sets the number of rows. With five entries in A and three in B, the last two
  // rows have no earthquake values.
  for (int i = 0; i < std::max(countA, countB); ++i) {
    CHanHokyo* ra = i < countA ? a->m_aHokyo.GetAt(i) : nullptr;
    CHanHokyo* rb = i < countB ? b->m_aHokyo.GetAt(i) : nullptr;
    if (!ra && !rb) continue;
    SvlBreak(print, &previous);
    // The range is taken from A when it has an entry here, and otherwise from B; the test above
    // ensures that one of them exists.
    SvlRangeColumn(print, list, ra ? ra->m_nAreaNo : rb->m_nAreaNo, &previous);
    Put(list, 22, Format("%d段目", i + 1));
    SvlClearForces(list);
    sHanParamSVL p;
    int answer = 0;
    bool called = false;
    if (ra && option != 1) {
      ra->m_pDBNiji = m_pDBNiji;
      answer = ra->GetParameterSVL(conditions, p);
      called = true;
      if (SvlHasForce(ra)) {
        SvlForce(list, 23, p.m_dTo, 3);
        SvlForce(list, 25, p.m_dPa, 2);
      }
    }
    if (rb && option != 0) {
      rb->m_pDBNiji = m_pDBNiji;
      answer = rb->GetParameterSVL(conditions, p);
      called = true;
      if (SvlHasForce(rb)) {
        SvlForce(list, 24, p.m_dToQuake, 3);
        SvlForce(list, 26, p.m_dPaQuake, 2);
      }
    }
    // If the option excludes the one entry present, no parameters were fetched and the type stays
    // blank, as for a row of A alone under option 1.
    Put(list, 27, called ? p.m_strType : CString());
    Put(list, 28, hanprint::OkText(answer == 1));
    hanprint::Page(print, kSvl, "3");
  }
  hanprint::Page(print, kSvl, "5");
  return 1;
}

namespace hanprint {

// Prints the block for the user's own panel. Whether there is one comes from the input conditions,
// while the block variant follows the calculation conditions. The slots run from first to first +
// 4.
void SvlCustomPanel(CInsAll3* print, CStringArray* list, const char* form, const CHanJouken& calc,
                    const CHanJouken& input, int first) {
  const CDataSvl& custom = input.m_Niji.m_Svl;
  const bool toTd = calc.m_bToTd != 0;
  if (custom.Custom == 0) {
    Page(print, form, toTd ? "9" : "0");
    return;
  }
  Num(list, first, custom.TA[0], 1);
  Num(list, first + 1, custom.TA[1], 1);
  Num(list, first + 2, custom.A, 3);
  Num(list, first + 3, custom.AnaSu, 0);
  Put(list, first + 4, custom.KikakuName);
  Page(print, form, toTd ? "11" : "10");
}

// Prints the check of both HALU panel types for one load case, then the closing sentence. used
// holds the number of rows per type, and safe is the judgement the caller gathered from the member
// rows.
void HalPanelChecks(CInsAll3* print, CStringArray* list, const char* form, const CDataNiji panels[2], int loadCase,
                    double to, bool toTd, const int used[2], int range, bool safe) {
  // The first index is the panel type, the second whether To is taken as Td. Type 1 with toTd set
  // prints block "10".
  const char* checked[2][2] = {{"5", "6"}, {"9", "10"}};
  const char* unused[2] = {"7", "11"};
  for (int type = 0; type < 2; ++type) {
    // A type with no rows in this range gets a statement that it is not used, and no comparison is
    // made for it. The range is counted from 0 and printed from 1.
    if (used[type] == 0) {
      Put(list, 380, "のり面工" + Format("範囲 %d", range + 1) + " では使用しない");
      Page(print, form, unused[type]);
      continue;
    }
    const double ta = panels[type].TA[loadCase];
    // A force equal to the allowable value passes; an unset value on either side fails.
    Judge(list, 26, 27, IsSetValue(to) && IsSetValue(ta) && to <= ta);
    Page(print, form, checked[type][toTd ? 1 : 0]);
  }
  Put(list, 381, safe ? "したがって、HALUパネルは補強材引張り力に対して安全である。"
                      : "したがって、HALUパネルは補強材引張り力に対して不安定である。");
  Page(print, form, "12");
}

}  // namespace hanprint

int CHanManager::PrintNijiHal(CInsAll3* print, CStringArray* list, CHanResultArray* a, int option) {
  if (!print || !list || !a) return 0;
  CHanResult* r = a->GetSelectResult();
  if (!r) return 0;
  const CHanJouken& j = m_JoukenCalc;
  CHanJouken* conditions = a->m_pJouken ? a->m_pJouken : &m_JoukenCalc;
  const CDataNiji panels[2] = {PanelRow(m_pDBNiji, 37, 0), PanelRow(m_pDBNiji, 37, 1)};
  const double td[2] = {a->GetTd(0), a->GetTd(1)};
  // A result without a range number of its own falls back on the index selected in the array.
  const int range = r->m_nAreaNo >= 0 ? r->m_nAreaNo : a->m_nSelect;

  // The survey of the range: the judgement of each load case and the panel
  // types its rows use.
  bool safe[2] = {true, true};
  int used[2] = {0, 0};
  for (int i = 0; i < a->m_aHokyo.GetSize(); ++i) {
    CHanHokyo* h = a->m_aHokyo.GetAt(i);
    if (!h || h->m_nAreaNo != range) continue;
    h->m_pDBNiji = m_pDBNiji;
    sHanParamHal normal;
    // Each call passes NO_VALUE for the other load case, so normal and earthquake are judged
    // separately. One row that does not answer 1 fails that case for the whole range.
    if (h->GetParameterHal(conditions, normal, td[0], NO_VALUE) != 1) safe[0] = false;
    sHanParamHal quake;
    if (h->GetParameterHal(conditions, quake, NO_VALUE, td[1]) != 1) safe[1] = false;
    // Counts the row for panel type 0 when the value is exactly 1.8, and for type 1 otherwise.
    ++used[h->m_dSuihei == 1.8 ? 0 : 1];
  }
  Num(list, 373, panels[0].A, 3);
  Num(list, 374, panels[0].W, 1);
  Put(list, 375, panels[0].GetSunpou());
  Num(list, 377, panels[1].A, 3);
  Num(list, 378, panels[1].W, 1);
  Put(list, 379, panels[1].GetSunpou());

  bool printed = false;
  hanprint::StartChapters(list);
  for (int k = 0; k < 2; ++k) {
    // Option 1 prints the earthquake case alone, 0 and -1 the normal case alone, and other values
    // both, with a page return between them.
    if (k == 0 && option == 1) continue;
    if (k == 1 && (option == 0 || option == -1)) continue;
    if (printed) print->SetReturn();
    printed = true;
    const double to = j.CalcTo(j.CalcTd_Dash(td[k]));
    Num(list, 372, panels[0].TA[k], 1);
    Num(list, 376, panels[1].TA[k], 1);
    Num(list, 9, td[k], 3);
    Num(list, 11, to, 3);
    if (j.m_bToTd != 0)
      Put(list, 10, kDash);
    else
      Num(list, 10, j.m_dMyu, 2);
    Put(list, 15, j.GetHanNameGroup("( %s )"));
    hanprint::ChapterPage(print, list, kHal, k == 0 ? "0" : "1");
    Put(list, 25, a->GetNo("[ 補強材 No.%d ]", 0));
    hanprint::Page(print, kHal, j.GetSenTd(a->m_nStage, 0) == 0 ? "2" : "3");
    hanprint::HalPanelChecks(print, list, kHal, panels, k, to, j.m_bToTd != 0, used, range, safe[k]);
  }
  return 1;
}
