// The slice tables of the Word reports: for one slip surface the slice
// parameters by interval (landscape), the co-ordinates of the slice
// boundaries, the slices layer by layer and the loads on each slice
// (portrait), the section figure of the slices and the two picture pages
// that explain the tables. Every table builds its slices, runs the
// calculation once and frees them again.
#include <cmath>
#include <memory>
#include <vector>

#include "core/case/case.h"
#include "core/geometry/arc.h"
#include "core/geometry/shape_array.h"
#include "core/section/load.h"
#include "core/section/suberi.h"
#include "core/stability/calc_driver.h"
#include "core/stability/slice.h"
#include "core/stability/slice_list.h"
#include "core/stages/back_analysis_marks.h"
#include "core/stages/stg1_engine.h"
#include "platform/core/format.h"
#include "platform/core/no_value.h"
#include "platform/core/numfix.h"
#include "platform/core/word_module.h"
#include "platform/core/held_switch.h"
#include "stage/controller/prn_line.h"
#include "stage/word/stage_print_word.h"

namespace {
constexpr double kSlicePi = 3.1415926536;
// The page heights are counted in template lines. The row loops compare them with m_nLine before a
// row is written, so the line count passed to HanBlock must match the real height of the block, or
// the page breaks shift.
constexpr int kSliceLandscapeLines = 30;
constexpr int kSlicePortraitLines = 46;
constexpr int kSliceDetailLines = 32;

// NO_VALUE and its negative both stand for unset. Test with this before any arithmetic or
// rounding, because the mark is an ordinary double and would otherwise come out as a number.
bool SliceSet(double v) { return v != NO_VALUE && v != -NO_VALUE; }

// A value rounded to a multiple of step (half up, or down); unset stays unset.
double SliceHalfUp(double v, double step) { return SliceSet(v) ? f8_45(v, step) : v; }
double SliceDown(double v, double step) { return SliceSet(v) ? RoundDown(v, step) : v; }

// The base angle of a slice in degrees, rounded half up to 0.001.
double SliceTheta(const CSlice* s) {
  // Alpha is held in radians: 0.7854 becomes 45.0001 and is written as 45.000. An unset angle is
  // returned before the conversion, which would spoil the mark.
  const double a = s->m_result.Alpha;
  return SliceSet(a) ? f8_45(a * 180 / kSlicePi, 0.001) : a;
}

// A sum over the set values; unset while nothing was added.
struct SliceSum {
  // Starting from unset tells an empty column from one that adds up to zero. Adding 2.5, an unset
  // value and 1.5 gives 4.0, while a column of unset values only keeps the mark.
  double value = NO_VALUE;
  void Add(double v) {
    if (SliceSet(v)) value = SliceSet(value) ? value + v : v;
  }
};

// The slices of a slip surface with the calculation run on them.
struct SliceRun {
  // The list and the driver that calculated it are kept together until the table is written. The
  // table methods get a bare pointer to the list, so the SliceRun must outlive them.
  CSliceList list;
  CCalcDriver driver;
};

// The text of a value that may be unset as "-".
CString SliceOrDash(double v, int code) {
  return SliceSet(v) ? CStagePrintWord::SetWordDbl(v, code) : CString("-");
}
}  // namespace

// ---- Preparing the slices ----

namespace {
// The slip surface of a table: the given one or the case's representative;
// null when there is none or it has fewer than two points.
CSpSuberi* SliceSlip(CCase* c, CSpSuberi* slip) {
  if (!c) return nullptr;
  if (!slip) slip = c->GetSuberiRep();
  return slip && slip->GetSize() >= 2 ? slip : nullptr;
}

// CreateCalc ties the driver to the case and has to come before KeisanFsPr, which is handed the
// list whose m_result values the tables read afterwards. A temporary case takes GetPFs(2) where
// others take GetPFs(0); the second value is GetPFs(1) in both.
void SliceCalculate(CCase* c, SliceRun& run, bool temporary, int stage) {
  run.driver.CreateCalc(c);
  run.driver.KeisanFsPr(nullptr, nullptr, nullptr, nullptr, c->GetPFs(temporary ? 2 : 0), c->GetPFs(1), &run.list,
                        nullptr, nullptr, nullptr, stage);
}

// The slices of slip with the calculation done; null when no table is written.
std::unique_ptr<SliceRun> SliceBuild(CCase* c, CSpSuberi* slip, bool temporary, int stage) {
  CSpSuberi* s = SliceSlip(c, slip);
  if (!s) return nullptr;
  auto run = std::make_unique<SliceRun>();
  // The slices have to exist before the calculation is run on them. The callers test the returned
  // pointer before setting the caption, so a case without a usable surface leaves no title behind.
  run->list.CreateSlice(c, nullptr, nullptr, s);
  SliceCalculate(c, *run, temporary, stage);
  return run;
}
}  // namespace

void CStagePrintWord::WordSliceParam(const CString& caption, CSpSuberi* slip) {
  std::unique_ptr<SliceRun> run = SliceBuild(m_pCase, slip, m_bKasetu != 0, m_nStage);
  if (!run) return;
  HanField("（ＳｕｂＴｉｔｌｅ）", caption);
  HanBlock("ＺＰ＿ＳＬＩＣＥ＿ＰＡＲＡＭ＿ＴＩＴＬＥ", 2);
  WordSliceParamSub(&run->list);
}

// Does the work of WordSliceParam, but with the back analysis marks and the model set for the
// length of the call. The surface is checked first, so that nothing is switched when no table will
// be written. Both objects must stay named locals: as temporaries they would be gone before
// WordSliceParam runs.
void CStagePrintWord::WordSliceParamRevArc(const CString& caption, CSpSuberi* slip) {
  if (!m_pCase || !SliceSlip(m_pCase, slip)) return;
  CStg1Engine* e = m_pCase->GetStg1EnginePtr();
  const BackAnalysisMarks marks(e);
  // The table is of the model the back analysis was made in (a temporary
  // case has the one).
  const int model = m_bKasetu ? m_nModel : m_bQuake && e->GyakuRepNQK == 1 ? 1 : 0;
  // WordSliceParamSub picks its templates and main columns by m_nModel, so the switch has to be in
  // place before the call. With m_nModel 2 in a case that is not temporary, m_bQuake set and
  // GyakuRepNQK 1, the model becomes 1: the single-model templates are used and the seismic values
  // stand in the main columns.
  const HeldSwitch<int> modelHeld(m_nModel, model);
  WordSliceParam(caption, slip);
}

void CStagePrintWord::WordSliceCoord(const CString& caption, CSpSuberi* slip) {
  std::unique_ptr<SliceRun> run = SliceBuild(m_pCase, slip, m_bKasetu != 0, m_nStage);
  if (!run) return;
  HanField("（ＳｕｂＴｉｔｌｅ）", caption);
  HanBlock("ＺＰ＿ＳＬＩＣＥ＿ＣＯＯＲＤ＿ＴＩＴＬＥ", 2);
  WordSliceCoordSub(&run->list);
}

// The slices come from the engine's back analysis and not from CreateSlice, so SliceBuild cannot
// be used here. The surface passed in only decides whether a table is written at all.
void CStagePrintWord::WordSliceCoordRevArc(const CString& caption, CSpSuberi* slip) {
  if (!m_pCase || !SliceSlip(m_pCase, slip)) return;
  CStg1Engine* e = m_pCase->GetStg1EnginePtr();
  SliceRun run;
  // With m_bGyakuDlg set the engine is asked with -1, otherwise with the id from GetGyakuMinFsID.
  // The list must be filled before SliceCalculate, which works on the slices it finds there.
  e->SetSliceListParamGyaku(&run.list, m_bGyakuDlg ? -1 : e->GetGyakuMinFsID());
  SliceCalculate(m_pCase, run, m_bKasetu != 0, m_nStage);
  HanField("（ＳｕｂＴｉｔｌｅ）", caption);
  HanBlock("ＺＰ＿ＳＬＩＣＥ＿ＣＯＯＲＤ＿ＴＩＴＬＥ", 2);
  WordSliceCoordSub(&run.list);
}

void CStagePrintWord::WordSliceDetail(const CString& caption, CSpSuberi* slip) {
  std::unique_ptr<SliceRun> run = SliceBuild(m_pCase, slip, m_bKasetu != 0, m_nStage);
  if (!run) return;
  HanField("（ＳｕｂＴｉｔｌｅ）", caption);
  HanBlock("ＺＰ＿ＳＬＩＣＥ＿ＤＥＴＡＩＬ＿ＴＩＴＬＥ", 2);
  WordSliceDetailSub(&run->list);
}

// Writes the loads of one load case and nothing when IsKajuExist finds none. The first table
// written starts a page of its own; later ones only ask CheckPageReturn for room. m_bSliceLoad is
// set at the very end, so a kind without loads does not count as the first table.
void CStagePrintWord::WordSliceLoad(int kind, const CString& caption, CSpSuberi* slip) {
  std::unique_ptr<SliceRun> run = SliceBuild(m_pCase, slip, m_bKasetu != 0, m_nStage);
  if (!run || !run->list.IsKajuExist(kind)) return;
  if (m_bSliceLoad) {
    CheckPageReturn(26, 2);
  } else {
    PageReturn();
  }
  HanField("（Ｍｏｄｅ－Ｓｌｉｄｅ）", caption);
  HanBlock("ＺＰ＿ＳＬＩＣＥ＿ＬＯＡＤ＿ＴＩＴＬＥ", 2);
  WordSliceLoadSub(kind, &run->list);
  m_bSliceLoad = 1;
}

void CStagePrintWord::WordSliceDanmen(const CString& title, const CString& figure, const CString& block) {
  // The title is copied because the caller's string is const and the word for an arc is replaced
  // by the one for a straight line when the case repeats over lines.
  CString slide = title;
  if (m_pCase && m_pCase->IsRepeatLineCase()) slide.Replace("円弧", "直線");
  HanField("Ｓｌｉｄｅ", slide);
  HanBlock("ＺＰ＿ＳＬＩＣＥ＿ＤＡＮＭＥＮ＿ＴＩＴＬＥ", 1);
  CreateBitmapWord(figure, CRect(0, 0, 1240, 760));
  HanBlock(block.c_str(), 29);
}

void CStagePrintWord::WordSliceDetailPic() { HanBlock("ＺＰ＿ＳＬＩＣＥ＿ＤＥＴＡＩＬ＿ＩＭＡＧＥ", 26); }

void CStagePrintWord::WordSliceLoadPic() { HanBlock("ＺＰ＿ＳＬＩＣＥ＿ＬＯＡＤ＿ＩＭＡＧＥ", 32); }

// Keeps one entry per slice in list order, so that an index into kinds is also a slice index.
// IsKukanStartSlice and the strength column of the co-ordinate table rely on this. A null list
// gives an empty vector.
void CStagePrintWord::GetSliceStrengthType(std::vector<int>& kinds, CSliceList* list) {
  kinds.clear();
  for (int i = 0; list && i < list->GetSize(); ++i) kinds.push_back(list->GetSlicePtr(i)->m_strengthKind);
}

// A slice starts a new run when its strength kind differs from the slice before or when it is the
// first slice of a section. With kinds 1, 1, 2, slice index 2 starts one even inside a section.
// Index 0 has no neighbour to compare with and counts only through the section test.
bool CStagePrintWord::IsKukanStartSlice(int i, CSliceList* list, const std::vector<int>& kinds) {
  if (!list) return false;
  const int n = static_cast<int>(kinds.size());
  if (i > 0 && i < n && kinds[static_cast<size_t>(i)] != kinds[static_cast<size_t>(i - 1)]) return true;
  for (int k = 0; k < list->GetKukanSize(); ++k) {
    int first = -1;
    int last = -1;
    if (list->GetKukanInfo(k, &first, &last, nullptr, nullptr, nullptr, nullptr) && first == i) return true;
  }
  return false;
}

// ---- Slice parameters ----

void CStagePrintWord::WordSliceParamSub(CSliceList* list) {
  const bool water = m_pCase && m_pCase->IsSuiatuStg();
  const bool both = m_nModel == 2;
  // The suffix picks one family of templates for head, rows and foot, which must agree in their
  // columns. With water pressure and model 2 it is "＿Ｕ＿ＮＱ"; models 0 and 1 share "＿Ｎ".
  const CString suffix = CString(water ? "＿Ｕ" : "") + (both ? "＿ＮＱ" : "＿Ｎ");
  const CString head = "ＺＰ＿ＳＬＩＣＥ＿ＰＡＲＡＭ＿ＨＥＡＤ" + suffix;
  const CString row = "ＺＰ＿ＳＬＩＣＥ＿ＰＡＲＡＭ＿ＤＡＴＡ１" + suffix;
  const CString lastRow = "ＺＰ＿ＳＬＩＣＥ＿ＰＡＲＡＭ＿ＤＡＴＡ２" + suffix;
  const CString foot = "ＺＰ＿ＳＬＩＣＥ＿ＰＡＲＡＭ＿ＦＯＯＴ" + suffix;
  const bool quakeOnly = m_nModel == 1;
  // The page break goes before each section but the first one written. Tracking this apart from g
  // avoids an empty page when the leading sections are skipped, while the printed number stays g +
  // 1.
  bool written = false;
  for (int g = 0; g < list->GetKukanSize(); ++g) {
    int first = -1;
    int last = -1;
    CDPoint left;
    CDPoint right;
    bool isArc = false;
    CArc arc;
    if (!list->GetKukanInfo(g, &first, &last, &left, &right, &isArc, &arc)) continue;
    // The range must lie inside the list, because both ends are used as slice indices below.
    if (first < 0 || last < first || last >= list->GetSize()) continue;
    if (written) PageReturn();
    written = true;

    HanField("Ｓｅｃｔｉｏｎ", Format("%d", g + 1));
    // The section's ends rounded as the slice co-ordinates write the same
    // points (half up): cut, 4.0006 read 4.000 here and 4.001 there.
    HanField("Ｘ１", SetWordDbl(SliceHalfUp(left.x, 0.001), 33));
    HanField("Ｙ１", SetWordDbl(SliceHalfUp(left.y, 0.001), 34));
    HanField("Ｘ２", SetWordDbl(SliceHalfUp(right.x, 0.001), 33));
    HanField("Ｙ２", SetWordDbl(SliceHalfUp(right.y, 0.001), 34));
    double c = NO_VALUE;
    double fai = NO_VALUE;
    // The strength values of the whole section are read from its first slice.
    list->GetCF(first, &c, &fai);
    HanField("Ｃ", SetWordDbl(c, 3));
    HanField("φ", SetWordDbl(fai, 10));
    HanField("ｔａｎφ", SetWordDbl(TanFai(fai), 11));
    if (isArc) {
      HanField("Ｘ", SetWordDbl(arc.m_center.x, 33));
      HanField("Ｙ", SetWordDbl(arc.m_center.y, 34));
      HanField("ｒ", SetWordDbl(arc.m_radius, 33));
      HanBlock("ＺＰ＿ＳＬＩＣＥ＿ＰＡＲＡＭ＿ＡＲＣ", 4);
    } else {
      double a = NO_VALUE;
      double b = NO_VALUE;
      CPrnLine(left, right).GetEquation(&a, &b);
      // The line's coefficients are cut and not rounded half up as the section ends are: 0.6667 is
      // written from 0.666.
      HanField("ａ", SetWordDbl(SliceDown(a, 0.001), 33));
      HanField("ｂ", SetWordDbl(SliceDown(b, 0.001), 33));
      HanBlock("ＺＰ＿ＳＬＩＣＥ＿ＰＡＲＡＭ＿ＬＩＮＥ", 4);
    }
    HanBlock(head.c_str(), 3);

    SliceSum width, length, weight, pore, n0, s0, t0, n1, s1, t1;
    for (int k = first; k <= last; ++k) {
      CSlice* s = list->GetSlicePtr(k);
      if (!s) continue;
      if (kSliceLandscapeLines - m_nLine <= 1) {
        PageReturn();
        HanBlock(head.c_str(), 3);
      }
      const RESULTSLICE& r = s->m_result;
      HanField("Ｎｏ", Format("%d", k + 1));
      HanField("ｈ１", SetWordDbl(s->GetDepthLeft(), 19));
      HanField("ｈ２", SetWordDbl(s->GetDepthRight(), 20));
      HanField("ｂ", SetWordDbl(s->GetWidth(), 5));
      HanField("ｌ", SetWordDbl(r.L, 22));
      HanField("θ", SetWordDbl(SliceTheta(s), 2));
      const double hw = s->GetDepthWtoS();
      // GetDepthWtoS uses -1, not NO_VALUE, for no depth, so it is tested here and written as a
      // dash.
      HanField("ｈｗ", hw == -1 ? CString("-") : SetWordDbl(hw, 18));
      HanField("Ｗ", SetWordDbl(r.W, 32));
      HanField("Ｕ", SetWordDbl(r.U, 31));
      // Index 0 holds the normal results and index 1 the seismic ones. With model 1 the seismic
      // values go into the main columns, and the fields ending in Ｑ are left alone.
      const int main = quakeOnly ? 1 : 0;
      HanField("Ｎ", SetWordDbl(r.GetNNe(main), 24));
      HanField("Ｓ", SetWordDbl(r.GetS(main), 28));
      HanField("Ｔ", SetWordDbl(r.GetTTe(main), 29));
      if (!quakeOnly) {
        HanField("ＮＱ", SetWordDbl(r.GetNNe(1), 24));
        HanField("ＳＱ", SetWordDbl(r.GetS(1), 28));
        HanField("ＴＱ", SetWordDbl(r.GetTTe(1), 29));
      }
      // The row that starts at m_nLine 28 is the last the page can hold and takes the template for
      // a closing row.
      HanBlock((m_nLine == kSliceLandscapeLines - 2 ? lastRow : row).c_str(), 1);
      // The totals add the calculated values, not the printed ones. Both result sets are summed
      // whatever the model, and the foot below picks from them by the same rule as the rows.
      width.Add(s->GetWidth());
      length.Add(r.L);
      weight.Add(r.W);
      pore.Add(r.U);
      n0.Add(r.GetNNe(0));
      s0.Add(r.GetS(0));
      t0.Add(r.GetTTe(0));
      n1.Add(r.GetNNe(1));
      s1.Add(r.GetS(1));
      t1.Add(r.GetTTe(1));
    }
    HanField("ｂ", SetWordDbl(width.value, 5));
    HanField("ｌ", SetWordDbl(length.value, 22));
    HanField("Ｗ", SetWordDbl(weight.value, 32));
    HanField("Ｕ", SetWordDbl(pore.value, 31));
    if (quakeOnly) {
      HanField("Ｎ", SetWordDbl(n1.value, 24));
      HanField("Ｓ", SetWordDbl(s1.value, 28));
      HanField("Ｔ", SetWordDbl(t1.value, 29));
    } else {
      HanField("Ｎ", SetWordDbl(n0.value, 24));
      HanField("Ｓ", SetWordDbl(s0.value, 28));
      HanField("Ｔ", SetWordDbl(t0.value, 29));
      HanField("ＮＱ", SetWordDbl(n1.value, 24));
      HanField("ＳＱ", SetWordDbl(s1.value, 28));
      HanField("ＴＱ", SetWordDbl(t1.value, 29));
    }
    HanBlock(foot.c_str(), 1);
  }
}

// ---- Slice co-ordinates ----

void CStagePrintWord::WordSliceCoordSub(CSliceList* list) {
  std::vector<int> kinds;
  GetSliceStrengthType(kinds, list);
  const char* const head = "ＺＰ＿ＳＬＩＣＥ＿ＣＯＯＲＤ＿ＨＥＡＤ";
  HanBlock(head, 2);
  const int n = list->GetSize();
  if (n == 0) return;
  // n slices have n + 1 boundaries, hence the <=. Three slices give four rows: the first three
  // also carry the data of the slice to their right, and the last takes the right side of slice 3
  // and dashes for the rest.
  for (int i = 0; i <= n; ++i) {
    // The side that gives the boundary.
    CSlice* s = nullptr;
    bool leftSide = true;
    if (i == 0) {
      s = list->GetSlicePtr(0);
    } else if (i == n) {
      s = list->GetSlicePtr(n - 1);
      leftSide = false;
    } else {
      CSlice* previous = list->GetSlicePtr(i - 1);
      const double bottom = previous->GetTisoHtRight(previous->GetTisoCount() - 1);
      // The left slice describes an inner boundary when its lowest layer runs out there, that is
      // when its height rounds to zero: 0.0004 counts as zero, 0.0006 becomes 0.001 and does not.
      // Otherwise the left side of slice i is used. leftSide must follow this choice, since all
      // heights below are read by it.
      if (SliceSet(bottom) && f8_45(bottom, 0.001) == 0) {
        s = previous;
        leftSide = false;
      } else {
        s = list->GetSlicePtr(i);
      }
    }
    if (!s) continue;
    double waterLeft = NO_VALUE;
    double waterRight = NO_VALUE;
    s->GetWaterLev(&waterLeft, &waterRight);
    const double water = leftSide ? waterLeft : waterRight;
    HanField("Ｘ", SetWordDbl(leftSide ? s->GetLeftX() : s->GetRightX(), 33));
    HanField("ＹＧ", SetWordDbl((leftSide ? s->GetPointLeft(0) : s->GetPointRight(0)).y, 34));
    HanField("ＹＷ", SetWordDbl(water, 34));
    HanField("ＹＳ", SetWordDbl(leftSide ? s->GetLeftBottomY() : s->GetRightBottomY(), 34));
    if (i < n) {
      CSlice* own = list->GetSlicePtr(i);
      const bool start = IsKukanStartSlice(i, list, kinds);
      HanField("Ｎｏ", Format("%d", i + 1));
      // Shape and strength are spelled out at the start of a run only, and the slices after it get
      // the ditto mark.
      HanField("Ｓｈａｐｅ", start ? CString(own->m_pArc ? "円弧" : "直線") : CString(" 〃 "));
      CString strength = StrengthKindText(kinds[static_cast<size_t>(i)]);
      if (strength.IsEmpty()) strength = "-";
      HanField("Ｓｔｒｅｎｇｔｈ", start ? strength : CString(" 〃 "));
      const CDPoint g = own->TotalJuushin(m_pCase, 0);
      HanField("ｇＸ", SetWordDbl(g.x, 33));
      HanField("ｇＹ", SetWordDbl(g.y, 34));
    } else {
      for (const char* f : {"Ｎｏ", "Ｓｈａｐｅ", "Ｓｔｒｅｎｇｔｈ", "ｇＸ", "ｇＹ"}) HanField(f, "-");
    }
    // The stratum heights on that side, the first one at the water level left out.
    std::vector<double> heights;
    bool skipped = false;
    // Counting starts at 1 because point 0 is the ground, already written as ＹＧ. Only one point at
    // the water level is dropped: with water at 6 and points 8, 6, 6 the rows are 8 and 6. The
    // comparison is exact, so a point merely close to the water level stays.
    for (int k = 1; k < s->GetTisoCount(); ++k) {
      const double y = (leftSide ? s->GetPointLeft(k) : s->GetPointRight(k)).y;
      if (!skipped && SliceSet(water) && y == water) {
        skipped = true;
        continue;
      }
      heights.push_back(y);
    }
    const int m = static_cast<int>(heights.size());
    // A boundary without further strata still gets its row, with an empty height.
    if (m <= 1) {
      if (kSlicePortraitLines - m_nLine <= 0) {
        PageReturn();
        HanBlock(head, 2);
      }
      HanField("Ｙ", m == 1 ? SetWordDbl(heights[0], 34) : CString());
      HanBlock("ＺＰ＿ＳＬＩＣＥ＿ＣＯＯＲＤ＿ＤＡＴＡ＿ＳＩＮＧＬＥ", 1);
      continue;
    }
    for (int j = 0; j < m; ++j) {
      if (kSlicePortraitLines - m_nLine - m <= 0) {
        PageReturn();
        HanBlock(head, 2);
      }
      HanField("Ｙ", SetWordDbl(heights[static_cast<size_t>(j)], 34));
      // The first row opens the group and the last closes it. Two heights therefore use templates
      // 1 and 3, and template 2 appears from three heights on.
      const char* block = j == 0         ? "ＺＰ＿ＳＬＩＣＥ＿ＣＯＯＲＤ＿ＤＡＴＡ＿ＭＵＬＴＩ１"
                          : j == m - 1   ? "ＺＰ＿ＳＬＩＣＥ＿ＣＯＯＲＤ＿ＤＡＴＡ＿ＭＵＬＴＩ３"
                                         : "ＺＰ＿ＳＬＩＣＥ＿ＣＯＯＲＤ＿ＤＡＴＡ＿ＭＵＬＴＩ２";
      HanBlock(block, 1);
    }
  }
}

// ---- Slice details ----

void CStagePrintWord::WordSliceDetailSub(CSliceList* list) {
  const char* const head = "ＺＰ＿ＳＬＩＣＥ＿ＤＥＴＡＩＬ＿ＨＥＡＤ";
  HanBlock(head, 1);
  for (int i = 0; i < list->GetSize(); ++i) {
    CSlice* s = list->GetSlicePtr(i);
    if (!s) continue;
    // The slice number is shown on the slice's first row and again on the first row after a page
    // break. pageCheck sets showNo, so it has to run before showNo is read for a row.
    bool showNo = true;
    auto pageCheck = [&] {
      if (kSliceDetailLines - m_nLine <= 0) {
        PageReturn();
        HanBlock(head, 2);
        showNo = true;
      }
    };
    const int layers = s->GetTisoCount();
    // A slice on an arc has one more part than it has layers. With three layers, indices 0 to 2
    // are the layers and index 3 is the segment, which IsMoist, GetArea, GetGamma and GetWeight
    // take by that same index.
    const int rows = layers + (s->m_pArc ? 1 : 0);
    for (int k = 0; k < rows; ++k) {
      pageCheck();
      HanField("Ｎｏ", showNo ? Format("%d", i + 1) : CString());
      showNo = false;
      const int layer = k < layers ? k : layers;  // the arc segment below the chord
      const bool moist = s->IsMoist(layer);
      if (k < layers) {
        HanField("ＧｅｏＮａｍｅ", SetWordStr(s->GetTisoName(k)));
        HanField("ＳｏｉｌＮａｍｅ", SetWordStr(s->GetTishituName(k)));
        HanField("Ｓｈａｐｅ", moist ? "台形" : "台形(水中)");
        HanField("ｈ１", SetWordDbl(s->GetTisoHtLeft(k), 19));
        HanField("ｈ２", SetWordDbl(s->GetTisoHtRight(k), 20));
      } else {
        HanField("ＧｅｏＮａｍｅ", "〃");
        HanField("ＳｏｉｌＮａｍｅ", "");
        HanField("Ｓｈａｐｅ", moist ? "円弧" : "円弧(水中)");
        HanField("ｈ１", "-");
        HanField("ｈ２", "-");
      }
      HanField("ｂ", "-");
      HanField("Ａ", SetWordDbl(s->GetArea(layer), 1));
      HanField("γ", SetWordDbl(s->GetGamma(m_pCase, layer, 0), 15));
      HanField("Ｗ", SetWordDbl(s->GetWeight(m_pCase, layer), 32));
      // An overhang replaces the names and the shape set just above, so this must stay after them
      // and before the block is written. Area, unit weight and weight are kept.
      if (s->IsHang(layer)) {
        HanField("ＧｅｏＮａｍｅ", "ｵｰﾊﾞｰﾊﾝｸﾞ");
        HanField("ＳｏｉｌＮａｍｅ", "");
        HanField("Ｓｈａｐｅ", "");
      }
      HanBlock(m_nLine + 1 == kSliceDetailLines ? "ＺＰ＿ＳＬＩＣＥ＿ＤＥＴＡＩＬ＿ＤＡＴＡ２" : "ＺＰ＿ＳＬＩＣＥ＿ＤＥＴＡＩＬ＿ＤＡＴＡ１",
               1);
    }
    pageCheck();
    // The total row normally has no number. It gets one only when pageCheck has just opened a new
    // page; a slice without part rows stays unnumbered.
    HanField("Ｎｏ", showNo && rows > 0 ? Format("%d", i + 1) : CString());
    HanField("ｈ１", SetWordDbl(s->GetDepthLeft(), 19));
    HanField("ｈ２", SetWordDbl(s->GetDepthRight(), 20));
    HanField("ｂ", SetWordDbl(s->GetWidth(), 5));
    // Index -1 asks for the whole slice instead of one part, here and for the weight.
    HanField("Ａ", SetWordDbl(s->GetArea(-1), 1));
    HanField("Ｗ", SetWordDbl(s->GetWeight(m_pCase, -1), 32));
    HanBlock("ＺＰ＿ＳＬＩＣＥ＿ＤＥＴＡＩＬ＿ＦＯＯＴ", 1);
  }
}

// ---- Slice loads ----

void CStagePrintWord::WordSliceLoadSub(int kind, CSliceList* list) {
  const char* const head = "ＺＰ＿ＳＬＩＣＥ＿ＬＯＡＤ＿ＨＥＡＤ";
  HanBlock(head, 3);
  if (!m_pCase) return;
  CShapeArray* all = m_pCase->GetSpArray(5);
  std::vector<CSpKaju*> loads;
  for (int i = 0; all && i < all->GetSize(); ++i) {
    auto* load = dynamic_cast<CSpKaju*>(all->GetAt(i));
    // The cast drops shapes that are not loads. The range test on kind stands before m_bCase[kind]
    // because it guards that index.
    if (load && load->IsValidSettings() && kind >= 0 && kind <= 2 && load->m_bCase[kind]) loads.push_back(load);
  }
  const bool rightUpper = list->IsRightUpper();
  const int n = list->GetSize();
  auto component = [](double v) { return SetWordDbl(SliceHalfUp(v, 0.01), 64); };
  for (int i = 0; i < n; ++i) {
    CSlice* s = list->GetSlicePtr(i);
    if (!s) continue;
    // An unset base angle enters the load calculation as 0, while the θ column still goes through
    // SliceTheta and keeps the mark.
    const double alpha = SliceSet(s->m_result.Alpha) ? s->m_result.Alpha : 0;
    std::vector<tagKAJU> entries;
    for (CSpKaju* load : loads) {
      tagKAJU q;
      if (load->CalcQ(rightUpper, s->GetLeftX(), s->GetRightX(), s->GetWidth(), alpha, q, m_nStage)) entries.push_back(q);
      // A concentrated load on the right end of the section belongs to the last slice.
      if (i == n - 1 && load->IsSyutyu()) {
        tagKAJU edge;
        // The load is asked again over a strip of 0.0000002 around the right end, so 25.0 is
        // covered from 24.9999999 to 25.0000001. The slice's real width is still passed on.
        if (load->CalcQ(rightUpper, s->GetRightX() - 0.0000001, s->GetRightX() + 0.0000001, s->GetWidth(), alpha, edge,
                        m_nStage))
          entries.push_back(edge);
      }
    }
    if (entries.empty()) continue;
    bool showNo = true;
    auto pageCheck = [&] {
      if (kSlicePortraitLines - m_nLine <= 0) {
        PageReturn();
        HanBlock(head, 3);
        showNo = true;
      }
    };
    // The number of entries decides the layout: a single load gets one row and no total, two or
    // more get an opening row, following rows and a total.
    const int count = static_cast<int>(entries.size());
    for (int e = 0; e < count; ++e) {
      pageCheck();
      const tagKAJU& q = entries[static_cast<size_t>(e)];
      if (showNo) {
        HanField("Ｎｏ", Format("%d", i + 1));
        HanField("ｂ", SetWordDbl(s->GetWidth(), 5));
        HanField("θ", SetWordDbl(SliceTheta(s), 2));
      } else {
        HanField("Ｎｏ", "");
        HanField("ｂ", "");
        HanField("θ", "");
      }
      showNo = false;
      HanField("ｑ１", SliceOrDash(q.qLeft, 64));
      HanField("ｑ２", SliceOrDash(q.qRight, 64));
      HanField("Ｑ", SliceOrDash(q.Q, 64));
      HanField("α", SliceOrDash(q.angle, 62));
      HanField("Ｑｈ", component(q.H));
      HanField("ＱｖＮ", component(q.VS));
      HanField("ＱｖＴ", component(q.VT));
      HanField("ＱＮ", component(q.N));
      HanField("ＱＴ", component(q.T));
      const char* block = count == 1 ? "ＺＰ＿ＳＬＩＣＥ＿ＬＯＡＤ＿ＤＡＴＡ＿ＳＩＮＧＬＥ"
                          : e == 0   ? "ＺＰ＿ＳＬＩＣＥ＿ＬＯＡＤ＿ＤＡＴＡ＿ＭＵＬＴＩ１"
                                     : "ＺＰ＿ＳＬＩＣＥ＿ＬＯＡＤ＿ＤＡＴＡ＿ＭＵＬＴＩ２";
      HanBlock(block, 1);
    }
    if (count == 1) continue;
    pageCheck();
    HanField("Ｎｏ", showNo ? Format("%d", i + 1) : CString());
    // The total is taken from the slice's own result and not added up from the rows above. Kind 1
    // reads KajuQ, the other kinds read Kaju; the five elements stand in the order of the
    // component columns.
    const double* total = kind == 1 ? s->m_result.KajuQ : s->m_result.Kaju;
    HanField("Ｑｈ", component(total[0]));
    HanField("ＱｖＮ", component(total[1]));
    HanField("ＱｖＴ", component(total[2]));
    HanField("ＱＮ", component(total[3]));
    HanField("ＱＴ", component(total[4]));
    HanBlock("ＺＰ＿ＳＬＩＣＥ＿ＬＯＡＤ＿ＤＡＴＡ＿ＭＵＬＴＩ３", 1);
  }
}
