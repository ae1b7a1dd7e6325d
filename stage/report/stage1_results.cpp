// The result chapters of the stage-1 report: the list of a repeated search
// per model with its contour map, the list of the back-analysis of C and φ,
// and the three chapters of the back-analysis (its calculation, the soil
// constants and the C-tanφ check).
#include <cmath>
#include <limits>

#include "core/case/case.h"
#include "core/geometry/numeric_text.h"
#include "core/geometry/shape_array.h"
#include "core/geometry/unit_filter.h"
#include "core/section/soil_props.h"
#include "core/section/stratum_poly.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_point.h"
#include "core/stability/slice_list.h"
#include "core/stages/stg1_engine.h"
#include "platform/core/no_value.h"
#include "platform/core/print_job.h"
#include "stage/controller/stage1.h"
#include "stage/controller/stage_manage.h"
#include "stage/report/report_text.h"

namespace {
// Places the stage-1 result chapters part by part: values go into numbered print slots, then
// SetPage places a part of a form, so the slots have to be filled before their part is placed. The
// search list walks the points of the repeated search once for each model, and the back-analysis
// list does the same for a single model. The three back-analysis chapters take their point from
// GyakuPoint; two of them pass its index on to SetSliceListParamGyaku, so that the slice totals
// belong to the point printed beside them. Without a result the chapters stop early.
constexpr double kNotComputed = 9e32;
constexpr double kAnyValue = std::numeric_limits<double>::infinity();
const char* const kListTitle = "Enko_Syousa_Ichran.gfm";

// The field width follows the digit setting of the kind: with 3 valid digits and an extra of 4 the
// field is 7 wide. A larger digit setting therefore widens the field together with the number.
int ResultDigits(int kind, int extra) { return CUnitFilter::ValidDigit(kind) + extra; }

// A list value: a mark when not computed, the exponent form right-aligned
// when it does not fit the field, else the number.
CString ListValue(double v, double hi, double lo, int expWidth, int kind, const char* missing) {
  // This test has to come first. 9e32 lies above any finite upper limit used here and would print
  // in the exponent form, and with infinite limits it would be formatted like an ordinary number.
  // fabs covers both signs.
  if (std::fabs(v) == kNotComputed) return missing;
  // With the limits of the Fs column, 100000 exceeds 99999.999 and takes the exponent form, cut to
  // its rightmost 9 characters, while 99999.999 itself still prints as a number. Infinite limits
  // switch this branch off.
  if (v > hi || v < lo) return RightStr(ExpStr(v, 2, false), expWidth);
  char buffer[256];
  return CStageBase::AdjustPointNumBlank45(v, 9, kind, NO_VALUE, buffer, true);
}

// The number of a list row, right-aligned in its four places; a longer
// number is printed whole, never in the exponent form.
CString RowNumber(int n) { return RightStr(IntStr(n), 4); }

// The cast is unchecked, so the list must hold CRepPoint objects. A null entry stays null, and
// both list methods skip it.
CRepPoint* SerialPoint(CPtrArray* list, int i) { return static_cast<CRepPoint*>(list->GetAt(i)); }
}  // namespace

// Prints one table and one contour map for each model to be reported. A missing print job, case or
// engine ends it silently; an empty list or a stop ends the whole chapter, not just the current
// model.
void CStage1::PrintEnkoKekkaItiran() {
  if (!m_pInsAll || !m_pCase) return;
  CRepEngine* engine = m_pCase->GetStg1RepEng();
  if (!engine) return;
  CRepKey* key = engine->GetRepKey();
  const int type = m_pCase->GetKohoType();
  const bool arc = m_pCase->IsRepeatEnkoCase();
  // index picks the stored values of a point (Fs, Pr, S, T), while code picks the label and goes
  // to the contour map. They differ for the temporary state, which reads index 0 but carries code
  // 2.
  struct ListModel {
    int index;
    int code;
  };
  std::vector<ListModel> models;
  switch (m_pCase->GetKentouNQK(2)) {
    case 2: models = {{0, 2}}; break;
    // Here m_nQuakePrn chooses the tables: 0 gives the normal one, 1 the earthquake one, other
    // values both with the normal one first. If IsQuake(1) is false the normal table is printed
    // whatever m_nQuakePrn holds.
    case 1:
      if (!m_pCase->IsQuake(1) || m_nQuakePrn == 0)
        models = {{0, 0}};
      else if (m_nQuakePrn == 1)
        models = {{1, 1}};
      else
        models = {{0, 0}, {1, 1}};
      break;
    default: models = {{0, 0}}; break;
  }
  static const char* const kLabel[] = {"(常時)", "(地震時)", "(仮設)"};
  const char* form = "Enko_Kekka1.gfm";
  const char* head = arc ? "0" : "10";
  for (size_t mi = 0; mi < models.size(); ++mi) {
    const int k = models[mi].index;
    const double minFs = engine->GetMinVal(7, k);
    const double maxPr = engine->GetMaxVal(8, k);
    CPtrArray* list = engine->GetSerial(false);
    if (!list || list->GetSize() == 0) return;
    // The page change comes after the list check, so an empty list adds no page, and it starts
    // with the second model because the first table continues on the current page.
    if (mi > 0) KaiPage(false);
    // A cancelled search says so in its title: its least Fs is not the search's.
    const CString mark = engine->GetInterruptMoji();
    SetPrintStr(0, CString(arc ? "繰り返し円弧計算結果一覧 " : "繰り返し直線計算結果一覧 ") + kLabel[models[mi].code] +
                       (mark.IsEmpty() ? CString() : "  " + mark));
    m_pInsAll->SetPage(kListTitle, 1, "0");
    m_pInsAll->SetPage(form, 1, head);
    int n = 0;
    for (int i = 0; i < list->GetSize(); ++i) {
      if (m_pInsAll->IsStopped()) return;  // 中止: nothing more is placed
      CRepPoint* p = SerialPoint(list, i);
      if (!p) continue;
      // n counts printed rows, not list positions, so a skipped null entry leaves no gap in the
      // numbering.
      SetPrintStr(14, RowNumber(++n));
      const int abc = p->GetABC();
      CString mark;
      // For type 6 a circle marks the point registered as 0. Type 9 gets no mark, and for the
      // other types 0, 1 and 2 become A, B and C; any other value leaves the column blank.
      if (type == 6)
        mark = abc == 0 ? "○" : "";
      else if (type != 9 && abc >= 0 && abc <= 2)
        mark = CString(abc == 0 ? "A" : abc == 1 ? "B" : "C");
      SetPrintStr(24, mark);
      SetPrintValue(15, p->GetPoint().x, 9, 33);
      SetPrintValue(16, p->GetPoint().y, 9, 34);
      SetPrintValue(17, p->GetRadius(), 8, arc ? 33 : 64);
      SetPrintValue(20, p->GetDepth(), 8, 34);
      const double fs = p->GetFs(k);
      const double pr = p->GetPr(k);
      SetPrintStr(18, ListValue(fs, 99999.999, -9999.999, 9, 13, "    －"));
      // A required force prints whole whatever its size: an Fsp the
      // dialog takes (up to 99) gives one past 100,000 kN/m.
      SetPrintStr(19, ListValue(pr, kAnyValue, -kAnyValue, 9, 25, "    －"));
      SetPrintStr(23, ListValue(p->GetS(k), 9999999.999, -999999.999, 11, 28, ""));
      SetPrintStr(22, ListValue(p->GetT(k), 9999999.999, -999999.999, 11, 29, ""));
      // The room is checked before the row is placed: the table is closed, the page changed and
      // the column head repeated, without the title. The slots of the row are already filled at
      // this point, so nothing in this block may overwrite them.
      if (CheckPrintBottomOver(1260)) {
        m_pInsAll->SetPage(form, 1, "2");
        KaiPage(false);
        PrintGyokan(5);
        m_pInsAll->SetPage(form, 1, head);
      }
      // The extremes are matched with ==, so they must be the stored values and not rounded
      // copies; rows that tie are each marked. The NO_VALUE test keeps rows without a result
      // unmarked when the extreme is NO_VALUE too.
      if (fs == minFs && fs != NO_VALUE) m_pInsAll->SetPage(form, 0, "3");
      if (pr == maxPr && pr != NO_VALUE) m_pInsAll->SetPage(form, 0, "4");
      m_pInsAll->SetPage(form, 1, "1");
    }
    m_pInsAll->SetPage(form, 1, "2");
    // The map takes the code, not the index; with the index a temporary case would be drawn as the
    // normal one.
    PrintToukouZu(key, models[mi].code);
  }
}

// Prints the points of the back-analysis search as a single table, since that search runs for one
// model, and returns without output when there is no engine or no point.
void CStage1::PrintEnkoKekkaGyakuItiran() {
  if (!m_pInsAll || !m_pCase) return;
  CRepEngine* engine = m_pCase->GetStg1RepGyakuEng();
  CPtrArray* list = engine ? engine->GetSerial(false) : nullptr;
  if (!list || list->GetSize() == 0) return;
  const bool arc = m_pCase->IsRepeatEnkoCase();
  SetPrintStr(0, arc ? "繰り返し円弧によるC、φ逆算の結果一覧" : "繰り返し直線によるC、φ逆算の結果一覧");
  m_pInsAll->SetPage(kListTitle, 1, "0");
  const char* form = "Enko_Kekka5.gfm";
  const char* head = arc ? "0" : "10";
  m_pInsAll->SetPage(form, 1, head);
  // Only the value 1 reads the second Fs of a point. The temporary state (2) shares index 0 with
  // the normal one.
  const int m = m_pCase->GetStg1EnginePtr()->GyakuRepNQK == 1 ? 1 : 0;
  for (int i = 0; i < list->GetSize(); ++i) {
    if (m_pInsAll->IsStopped()) return;
    // An entry that is null or not a back-analysis point yields null and is skipped.
    auto* p = dynamic_cast<CRepPointGyaku*>(SerialPoint(list, i));
    if (!p) continue;
    // Unlike in the search list, the page change comes before the slots of the row are filled.
    if (CheckPrintBottomOver(1260)) {
      m_pInsAll->SetPage(form, 1, "2");
      KaiPage(false);
      PrintGyokan(5);
      m_pInsAll->SetPage(form, 1, head);
    }
    // The number is the position in the serial list, so a skipped entry leaves a gap.
    SetPrintStr(14, RowNumber(i + 1));
    SetPrintValue(15, p->GetPoint().x, 9, 33);
    SetPrintValue(16, p->GetPoint().y, 9, 34);
    SetPrintValue(17, p->GetRadius(), 7, arc ? 33 : 64);
    SetPrintValue(18, p->GetDepth(), 7, 34);
    SetPrintValue(19, p->GetC0(), 7, 63);
    SetPrintValue(20, p->GetFai0(), 7, 63);
    SetPrintValue(21, p->GetTanfai0(), 9, 12);
    SetPrintValue(22, p->GetC(), ResultDigits(3, 4), 3);
    SetPrintValue(23, p->GetFai(), ResultDigits(10, 3), 10);
    SetPrintValue(24, p->GetFs(m), 7, 14);
    m_pInsAll->SetPage(form, 1, "1");
  }
  m_pInsAll->SetPage(form, 1, "2");
}

namespace {
// The back-analysis point a chapter prints: the dialog's choice while the
// back-analysis dialog is open (selected), else the point of smallest Fs.
CRepPointGyaku* GyakuPoint(CCase* c, bool selected, int& index) {
  CStg1Engine* eng = c->GetStg1EnginePtr();
  CRepEngine* engine = c->GetStg1RepGyakuEng();
  CPtrArray* list = engine ? engine->GetSerial(false) : nullptr;
  if (!list || list->GetSize() == 0) return nullptr;
  // The smallest-Fs index must be valid even when the selected point is wanted; without it the
  // result is null and index keeps the value of the caller.
  const int minId = eng->GetGyakuMinFsID();
  if (minId < 0 || minId >= list->GetSize()) return nullptr;
  if (selected) {
    // An index of -1 tells SetSliceListParamGyaku to use the selected point instead of a list
    // position.
    index = -1;
    return dynamic_cast<CRepPointGyaku*>(engine->GetRepPointSelect());
  }
  index = minId;
  return dynamic_cast<CRepPointGyaku*>(static_cast<CRepPoint*>(list->GetAt(minId)));
}
}  // namespace

// Prints the calculation of the back-analysis for one point: the trial values, the resulting C and
// φ, the geometry of the slip and the slice totals. The point and the slice list must come from
// the same index, otherwise the totals would belong to another slip.
void CStage1::PrintCFaiGyaku() {
  if (!m_pInsAll || !m_pCase) return;
  CStg1Engine* eng = m_pCase->GetStg1EnginePtr();
  int index = -1;
  CRepPointGyaku* p = GyakuPoint(m_pCase, eng->GyakuShow, index);
  if (!p) return;
  CSliceList list;
  eng->SetSliceListParamGyaku(&list, index);
  const int m = eng->GyakuRepNQK;
  // The totals exist for two states, so GyakuRepNQK is reduced to 0 or 1 here, while m keeps the
  // value 2 for choosing the form part below.
  const int mk = m == 1 ? 1 : 0;
  const bool arc = m_pCase->IsRepeatEnkoCase();
  SetPrintValue(0, eng->GyakuRepFs, ResultDigits(13, 6), 14);
  SetPrintValue(1, p->GetC0(), 9, 63);
  SetPrintValue(2, p->GetFai0(), 9, 63);
  SetPrintValue(3, p->GetTanfai0(), 12, 12);
  SetPrintValue(4, p->GetFs(mk), ResultDigits(13, 6), 13);
  SetPrintValue(5, eng->GyakuOutC, ResultDigits(3, 6), 3);
  SetPrintValue(6, eng->GyakuOutFai, ResultDigits(10, 6), 10);
  SetPrintValue(7, eng->GyakuOutTanFai, 12, 11);
  if (arc) {
    SetPrintValue(8, p->GetPoint().x, 9, 33);
    SetPrintValue(9, p->GetPoint().y, 9, 34);
    SetPrintValue(10, p->GetRadius(), 9, 33);
  } else {
    const CSuberiLineInfo& li = p->m_lineInfo;
    // The optional points and the second angle start as dashes and are overwritten just when they
    // exist, so a straight slip without a bend shows dashes instead of values.
    for (int slot = 21; slot <= 25; ++slot) SetPrintStr(slot, "     -");
    SetPrintValue(8, li.m_pt1.x, 9, 63);
    SetPrintValue(9, li.m_pt1.y, 9, 63);
    SetPrintValue(10, li.m_angle1, 8, 64);
    if (li.BendPoint().IsValidPoint()) {
      SetPrintValue(21, li.BendPoint().x, 9, 63);
      SetPrintValue(22, li.BendPoint().y, 9, 63);
    }
    if (li.HeadPoint().IsValidPoint()) {
      SetPrintValue(23, li.HeadPoint().x, 9, 63);
      SetPrintValue(24, li.HeadPoint().y, 9, 63);
    }
    if (li.m_angle2 != NO_VALUE) SetPrintValue(25, li.m_angle2, 8, 64);
  }
  SetPrintValue(11, list.GetTotalS(mk), 8, 28);
  SetPrintValue(12, list.GetTotalT(mk), 8, 29);
  SetPrintValue(13, list.GetTotalN(mk), 8, 24);
  SetPrintValue(14, list.GetTotalU(), 8, 31);
  SetPrintValue(15, list.GetTotalL(), 9, 22);
  SetPrintValue(16, list.GetTotalA(), 8, 1);
  SetPrintValue(17, m_pCase->GetKh(), ResultDigits(21, 6), 21);
  SetPrintStr(18, m_pCase->GetSikiName(0));
  const char* form = arc ? "Enko_Gyaku_Keisan1.gfm" : "Enko_Gyaku_Keisan1Line.gfm";
  m_pInsAll->SetPage(form, 1, "0");
  m_pInsAll->SetPage(form, 1, m == 1 ? "2" : m == 2 ? "3" : "1");
  m_pInsAll->SetPage(form, 1, "4");
  KaiPage(false);
}

// Prints the soil constants used by the back-analysis, then the block with the planned safety
// factor. The table is built from the base strata of the case and not from a slip.
void CStage1::PrintCFaiGyakuDositu() {
  if (!m_pInsAll || !m_pCase) return;
  CStg1Engine* eng = m_pCase->GetStg1EnginePtr();
  int index = -1;
  // The point itself is not used here; the call just makes sure that the back-analysis has a
  // result before anything is placed.
  if (!GyakuPoint(m_pCase, false, index)) return;
  const int m = eng->GyakuRepNQK;
  const char* form = m_pCase->IsRepeatEnkoCase() ? "Enko_Gyaku_Keisan1.gfm" : "Enko_Gyaku_Keisan1Line.gfm";
  m_pInsAll->SetPage(form, 1, "5");
  m_pInsAll->SetPage(form, 1, "7");
  CShapeArray* strata = m_pCase->GetBaseTiso();
  for (int i = 0; strata && i < strata->GetSize(); ++i) {
    auto* poly = dynamic_cast<CSpTisoPoly*>(strata->GetAt(i));
    if (!poly) continue;
    if (CheckPrintBottomOver(1260)) {
      m_pInsAll->SetPage(form, 1, "10");
      KaiPage(false);
      PrintGyokan(5);
      m_pInsAll->SetPage(form, 1, "7");
    }
    SetPrintStr(0, poly->GetPropString(0));
    SetPrintValue(1, poly->GetPropValue(3), 7, 16);
    // i is the position in the strata array and also the key for GetSouGyaku and GetBaseTisoProp,
    // so entries skipped by the cast must still count. A stratum flagged here takes part "8", for
    // which C and φ are not filled in.
    if (eng->GetSouGyaku(i) != 0) {
      m_pInsAll->SetPage(form, 1, "8");
      continue;
    }
    CTisoProp* prop = m_pCase->GetBaseTisoProp(i);
    // A stratum that slips may not pass through has no strength to show, so both columns get a
    // dash.
    if (prop && prop->m_bNoPass) {
      SetPrintStr(2, "    －");
      SetPrintStr(3, "    －");
    } else {
      SetPrintValue(2, poly->GetPropValue(5), ResultDigits(3, 5), 3);
      SetPrintValue(3, poly->GetPropValue(4), ResultDigits(10, 5), 10);
    }
    m_pInsAll->SetPage(form, 1, "9");
  }
  m_pInsAll->SetPage(form, 1, "10");
  if (m_pCase->IsSuiatu1()) {
    SetPrintValue(5, CCase::GetGammaW(), 6, 17);
    m_pInsAll->SetPage(form, 1, "11");
  }
  if (m_pCase->GetRepKyoudo() == 6) {
    double c = NO_VALUE;
    double fai = NO_VALUE;
    m_pCase->GetRepCF(&c, &fai);
    SetPrintValue(9, c, ResultDigits(3, 4), 3);
    SetPrintValue(10, fai, ResultDigits(10, 3), 10);
    m_pInsAll->SetPage(form, 1, "12");
  }
  // The closing block has to stay in one piece. Part "14" needs more room than "13", so the limit
  // must follow the same test on m as the SetPage below.
  if (CheckPrintBottomOver(m == 1 ? 9960 : 7260)) {
    KaiPage(false);
    PrintGyokan(5);
  } else {
    PrintGyokan(1);
  }
  SetPrintValue(6, eng->GyakuRepFs, 5, 14);
  report::SetPoreTerm(*this, *m_pCase, 7, 1);
  SetPrintStr(8, eng->GetModelNK() == 0 ? "(常時)" : "(仮設)");
  m_pInsAll->SetPage(form, 1, m == 1 ? "14" : "13");
  KaiPage(false);
}

// Checks the back-calculated strength by working out the safety factor again, first for the point
// of smallest Fs and then, while the dialog is open, for the selected point if it is another one.
void CStage1::PrintCTanFaiGyaku() {
  if (!m_pInsAll || !m_pCase) return;
  CStg1Engine* eng = m_pCase->GetStg1EnginePtr();
  const bool arc = m_pCase->IsRepeatEnkoCase();
  const char* form = arc ? "Enko_Gyaku_Keisan2.gfm" : "Enko_Gyaku_Keisan2Line.gfm";
  m_pInsAll->SetPage(form, 1, "0");
  int index = -1;
  CRepPointGyaku* p = GyakuPoint(m_pCase, false, index);
  if (!p) return;
  const int m = eng->GyakuRepNQK;
  const bool quake = m == 1;
  SetPrintValue(0, eng->GyakuOutC, ResultDigits(3, 4), 3);
  SetPrintValue(1, eng->GyakuOutTanFai, 8, 11);
  SetPrintValue(2, eng->GyakuOutFai, 7, 10);
  m_pInsAll->SetPage(form, 1, "1");
  auto point = [&](CRepPoint* q) {
    SetPrintValue(3, q->GetPoint().x, 8, 33);
    SetPrintValue(4, q->GetPoint().y, 8, 34);
    if (arc)
      SetPrintValue(5, q->GetRadius(), 8, 33);
    else
      SetPrintValue(5, q->GetRadius(), 7, 64);
  };
  // The safety factor of the slices with the back-calculated strength.
  auto check = [&](CSliceList& l, double fs) {
    // The slice table goes first; the lambda then reuses slots 0 to 8. The parts showing the
    // strength and the point must therefore be placed before check runs.
    PrintCFaiSliceSyukei(&l, quake, true);
    const char* t = quake ? "ST1_Antei_Zisin.gfm" : "ST1_Antei.gfm";
    Ccf cf;
    // When the slices all share one C and φ, cf receives them and the formula is shown with its
    // separate terms. Otherwise just the summed resisting and driving forces are shown, and cf is
    // not read.
    const bool uniform = m_pCase->IsSliceListDouitu(&l, &cf);
    const int dFs = ResultDigits(13, 3);
    if (quake && uniform) {
      SetPrintValue(0, l.GetTotalNNe(), 8, 24);
      SetPrintValue(1, l.GetTotalU(), 8, 31);
      SetPrintValue(2, l.GetTotalNe(), 8, 24);
      SetPrintValue(3, TanFai(cf.Fai), 8, 11);
      SetPrintValue(4, cf.C, ResultDigits(3, 4), 3);
      SetPrintValue(5, l.GetTotalL(), 7, 57);
      SetPrintValue(6, l.GetTotalTTe(), 8, 29);
      SetPrintValue(7, l.GetTotalTe(), 8, 29);
      SetPrintValue(8, fs, dFs, 13);
    } else if (quake) {
      SetPrintValue(0, l.GetTotalSe(), 8, 28);
      // The two driving terms stand in separate slots in the uniform formula but are added into
      // one here.
      SetPrintValue(1, l.GetTotalTTe() + l.GetTotalTe(), 8, 29);
      SetPrintValue(2, fs, dFs, 13);
    } else if (uniform) {
      SetPrintValue(0, l.GetTotalN(0), 8, 24);
      SetPrintValue(1, l.GetTotalU(), 8, 31);
      SetPrintValue(2, TanFai(cf.Fai), 8, 11);
      SetPrintValue(3, cf.C, ResultDigits(3, 4), 3);
      SetPrintValue(4, l.GetTotalL(), 7, 57);
      SetPrintValue(5, l.GetTotalT(0), 8, 29);
      SetPrintValue(6, fs, dFs, 13);
    } else {
      SetPrintValue(0, l.GetTotalS(0), 8, 28);
      SetPrintValue(1, l.GetTotalT(0), 8, 29);
      SetPrintValue(2, fs, dFs, 13);
    }
    m_pInsAll->SetPage(t, 1, uniform ? "8" : "9");
  };
  CSliceList list;
  eng->SetSliceListParamGyaku(&list, index);
  point(p);
  m_pInsAll->SetPage(form, 1, "2");
  check(list, eng->GyakuMinFs);
  CRepEngine* engine = m_pCase->GetStg1RepGyakuEng();
  CRepPoint* sel = engine ? engine->GetRepPointSelect() : nullptr;
  // If the selected point is the smallest-Fs point, the pointers are equal and the check is not
  // printed twice.
  if (eng->GyakuShow && sel && sel != p) {
    KaiPage(false);
    PrintGyokan(5);
    CSliceList l2;
    eng->SetSliceListParamGyaku(&l2, -1);
    point(sel);
    m_pInsAll->SetPage(form, 1, "3");
    // The selected point brings its own Fs, whereas the first check takes GyakuMinFs from the
    // engine.
    check(l2, sel->GetFs(quake ? 1 : 0));
  }
}
