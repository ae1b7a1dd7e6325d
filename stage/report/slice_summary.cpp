// The slice summary of a printed slip surface: section by section on
// landscape pages, the section's line or arc, its strengths and the forces of
// every slice with their subtotals, then a page with the slip's figure.
#include <cmath>

#include "core/case/case.h"
#include "core/geometry/arc.h"
#include "core/section/suberi.h"
#include "core/stability/slice_list.h"
#include "core/stages/back_analysis_marks.h"
#include "core/stages/stg1_engine.h"
#include "platform/core/print_job.h"
#include "stage/controller/stage_base.h"
#include "stage/report/report_text.h"

using report::Count;
using report::Cut;
using report::CutBlank;
using report::Half;
using report::HalfBlank;

namespace {
// Prints the slice summary in landscape, one base section after another, and closes with a page
// for the slip's figure. PrintSliceInfo evaluates a copy of the slip into a slice list, sets the
// title and calls three printers per valid section: line or arc, strengths, then the slice rows
// with their subtotal. The printers share that list and read section limits through ReadSection,
// which filters out unusable ranges. What they print goes through the print slots of the stage
// object, so slots must be set before the block that shows them.
constexpr double kPi = 3.1415926536;
constexpr int kInfoRows = 25;

// A sum over set values; NO_VALUE while nothing was added.
struct Sum {
  // Starting from NO_VALUE instead of 0 lets a column without results print blank. Adding
  // NO_VALUE, 3 and 4 gives 7; adding NO_VALUE alone leaves NO_VALUE.
  double value = NO_VALUE;
  void Add(double v) {
    if (v != NO_VALUE) value = value == NO_VALUE ? v : value + v;
  }
};

struct Section {
  bool valid = false;
  int first = -1;
  int last = -1;
  CDPoint start;
  CDPoint end;
  bool isArc = false;
  CArc arc;
};

// When valid is set, first to last is a non-empty range inside the list, so callers index the
// slices without testing again. When it is not set, the other fields must not be used.
Section ReadSection(CSliceList* list, int section) {
  Section s;
  s.valid = list->GetKukanInfo(section, &s.first, &s.last, &s.start, &s.end, &s.isArc, &s.arc) && s.first >= 0 &&
            s.last >= s.first && s.last < list->GetSize();
  return s;
}
}  // namespace

void CStageBase::PrintSliceInfo(int type, int back, int extra) {
  if (!m_pInsAll || !m_pCase) return;
  std::unique_ptr<CSpSuberi> slip = PrintSlipCopy(type, back);
  if (!slip) return;
  const int stage = GetStageNum();
  CStg1Engine* stg1 = m_pCase->GetStg1EnginePtr();
  CSliceList list;
  {
    // The back analysis reads the back-analysed strength of its strata.
    const BackAnalysisMarks marks(stg1, back == 1);
    // The marks live to the end of this block and so cover both the evaluation and the section
    // pages, which still query the list. The figure page comes after their lifetime.
    if (!EvalPrintSlices(list, slip.get(), -1)) return;
    CString title = "スライス集計表";
    CString modelWord;
    // The model is named just when one model of an earthquake case is printed. With both on the
    // page (2) the word stays empty and the title leaves it out.
    if (m_pCase->IsQuake() && (m_nQuakePrn == 0 || m_nQuakePrn == 1)) modelWord = m_nQuakePrn == 0 ? "常時" : "地震時";
    if (stage == 1 && back == 1) {
      title += m_pCase->IsKasetu() ? " (仮設)" : m_pCase->IsQuake() && m_pCase->GetGyakuNQK() == 1 ? " (地震時)" : " (常時)";
    } else if (stage == 1 && type >= 0 && type <= 2) {
      CString slipWord = slideName0(type);
      title += modelWord.IsEmpty() ? " (" + slipWord + ")" : " (" + modelWord + " - " + slipWord + ")";
    } else if (stage == 1) {
      if (!modelWord.IsEmpty()) title += " (" + modelWord + ")";
    } else if (stage == 3) {
      title += m_strPrnModel.IsEmpty() ? CString(" (安全率照査)") : " (" + m_strPrnModel + " - 安全率照査)";
    } else if (stage == 4) {
      title += " (施工時)";
    }
    m_strMidasi = title;
    PrintPageHead(true);
    PrintTitle(true);
    bool firstSection = true;
    for (int i = 0; i < list.GetKukanSize(); ++i) {
      if (!ReadSection(&list, i).valid) continue;
      // Counts printed sections, not indexes: if section 0 is invalid, section 1 still goes on the
      // title page without an empty page before it.
      if (!firstSection) {
        KaiPage(true);
        PrintGyokan(5);
      }
      firstSection = false;
      PrintSliceSecTop(i, &list, -1);
      PrintGyokan(3);
      PrintSliceSecCFai(i, &list, -1);
      PrintGyokan(2);
      PrintSliceSecInfo(i, back, &list, -1);
    }
  }
  KaiPage(true);
  CString label;
  if (stage == 1) {
    if (back == 1)
      label = "Cφ逆算円弧";
    else if (type == -1)
      label = m_pCase->IsRepeatCase() ? "円弧" : "指定すべり";
    else
      label = slideName0(type);
  } else if (stage == 3) {
    label = m_strPrnModel.IsEmpty() ? CString("安全率照査円弧") : "安全率照査円弧 (" + m_strPrnModel + ")";
  } else if (stage == 4) {
    label = "施工時の円弧";
  } else {
    label = "円弧";
  }
  // Runs after the label is chosen, so it turns every label containing the arc word into its
  // straight-line form, whichever branch set it.
  if (m_pCase->IsRepeatLineCase()) label.Replace("円弧", "直線");
  SetPrintStr(0, label);
  CString block = "8";
  // The order of the tests sets the priority: a back analysis takes its block even when type names
  // a registered surface. Otherwise type 0, 1 or 2 gives block 9, 10 or 11, and the remaining
  // tests apply to other types.
  if (back == 1)
    block = "12";
  else if (type >= 0 && type <= 2)
    block = ::Format("%d", 9 + type);
  else if (extra == 1)
    block = "13";
  else if (type == -1 && m_pCase->GetKohoType() == 3 && !m_pCase->IsKasetu())
    block = "14";
  m_pInsAll->SetPage("Slice_syuukei_info.gfm", 1, block);
}

void CStageBase::PrintSliceSecTop(int section, CSliceList* list, int) {
  if (!m_pInsAll || !list) return;
  Section s = ReadSection(list, section);
  if (!s.valid) return;
  const char* form = "Slice_Syuukei_Top.gfm";
  SetPrintStr(0, Count(section + 1, 3));
  if (s.isArc) {
    SetPrintStr(1, Half(s.arc.m_center.x, 9, 33));
    SetPrintStr(2, Half(s.arc.m_center.y, 9, 34));
    SetPrintStr(3, Half(s.arc.m_radius, 8, 33));
    m_pInsAll->SetPage(form, 1, "1");
    return;
  }
  // A vertical section has no finite slope: both fields show a dash.
  const double dx = s.end.x - s.start.x;
  // Guards the division below. For other lines the slots get a and b of y = ax + b: from (0, 2) to
  // (4, 4), a is 0.5 and b is 2.
  if (std::fabs(dx) < 1e-9) {
    SetPrintStr(1, "－");
    SetPrintStr(2, "－");
  } else {
    const double a = (s.end.y - s.start.y) / dx;
    SetPrintStr(1, Cut(a, 9, 33));
    SetPrintStr(2, Cut(s.start.y - a * s.start.x, 9, 33));
  }
  m_pInsAll->SetPage(form, 1, "0");
}

void CStageBase::PrintSliceSecCFai(int section, CSliceList* list, int) {
  if (!m_pInsAll || !list) return;
  Section s = ReadSection(list, section);
  if (!s.valid) return;
  const char* form = "Slice_Syuukei_Top.gfm";
  SetPrintStr(7, m_strUnit);
  m_pInsAll->SetPage(form, 1, "3");
  const int runFirst = list->GetRangeFirst(), runLast = list->GetRangeLast();
  // Normally the first slice stands for the whole section. When the merged run starts with this
  // section, all its slices are read, since their strengths may differ.
  const int last = runFirst >= 0 && runLast > runFirst && s.first == runFirst ? s.last : s.first;
  bool printed = false;
  double lastC = NO_VALUE, lastFai = NO_VALUE;
  for (int i = s.first; i <= last; ++i) {
    double c = NO_VALUE, fai = NO_VALUE;
    list->GetCF(i, &c, &fai);
    if (!printed) {
      // The section's ends rounded as the slice co-ordinates print the same
      // points (half up): cut, 4.0006 read 4.000 here and 4.001 there.
      SetPrintStr(0, Half(s.start.x, 9, 33));
      SetPrintStr(1, Half(s.start.y, 9, 34));
      SetPrintStr(2, Half(s.end.x, 9, 33));
      SetPrintStr(3, Half(s.end.y, 9, 34));
    } else if (c == lastC && fai == lastFai) {
      continue;
    } else {
      for (int slot = 0; slot < 4; ++slot) SetPrintStr(slot, "   -");
    }
    SetPrintStr(4, HalfBlank(fai, 8, 10));
    SetPrintStr(5, HalfBlank(TanFai(fai), 8, 11));
    SetPrintStr(6, HalfBlank(c, 8, 3));
    m_pInsAll->SetPage(form, 1, "4");
    printed = true;
    lastC = c;
    lastFai = fai;
  }
  m_pInsAll->SetPage(form, 1, "5");
}

void CStageBase::PrintSliceSecInfo(int section, int back, CSliceList* list, int) {
  if (!m_pInsAll || !m_pCase || !list) return;
  Section s = ReadSection(list, section);
  if (!s.valid) return;
  const int stage = GetStageNum();
  const bool quake = m_pCase->IsQuake() && !m_pCase->IsKasetu();
  const char* form = m_pCase->IsSuiatuStg() ? "Slice_Syuukei_Info.gfm" : "Slice_Syuukei_InfoNotU.gfm";
  // Head, row and closing blocks are numbered together: 0, 1, 2 as a rule, and 4, 5, 6 when an
  // earthquake case prints both models. The row block alone changes to 7 when just the earthquake
  // values are wanted.
  const int n = quake && stage != 4 && back == 0 && m_nQuakePrn == 2 ? 4 : 0;
  const CString headBlock = ::Format("%d", n), closeBlock = ::Format("%d", n + 2);
  CString rowBlock = ::Format("%d", n + 1);
  if (quake && stage != 4 && (m_nQuakePrn == 1 || (back == 1 && m_pCase->GetGyakuNQK() == 1))) rowBlock = "7";
  auto head = [&] {
    SetPrintStr(18, m_strUnit);
    m_pInsAll->SetPage(form, 1, headBlock);
  };
  head();
  // The first page already carries the section's line and strength blocks, so counting from 6
  // leaves room for 19 slices (6 to 24). Pages after a break start at 0 and take 25.
  int counter = 6;
  const int runFirst = list->GetRangeFirst(), runLast = list->GetRangeLast();
  const bool merged = runFirst >= 0 && runLast > runFirst;
  Sum width, l, w, nn, nne, u, ss, se, t, tte;
  for (int i = s.first; i <= s.last; ++i) {
    CSlice* slice = list->GetSlicePtr(i);
    const RESULTSLICE& r = slice->m_result;
    if (counter >= kInfoRows) {
      m_pInsAll->SetPage(form, 1, closeBlock);
      KaiPage(true);
      PrintGyokan(5);
      head();
      counter = 0;
    }
    // Slices of the merged run after its first show a ditto mark; the others take their number
    // from SliceNumber, which is told the run's limits.
    const bool later = merged && i > runFirst && i <= runLast;
    SetPrintStr(0, later ? CString(" 〃") : Count(report::SliceNumber(i, merged ? runFirst : -1, runLast), 3));
    SetPrintStr(1, Cut(slice->GetDepthLeft(), 8, 19));
    SetPrintStr(2, Cut(slice->GetDepthRight(), 8, 20));
    SetPrintStr(3, Half(slice->GetWidth(), 8, 5));
    SetPrintStr(4, CutBlank(r.L, 8, 22));
    // NO_VALUE is tested before the conversion to degrees, because scaling the marker would turn
    // it into an ordinary number and print it.
    SetPrintStr(5, HalfBlank(r.Alpha == NO_VALUE ? NO_VALUE : r.Alpha * 180 / kPi, 7, 2));
    const double depth = slice->GetDepthWtoS();
    // A depth of -1 is a marker, not a length, and prints as a dash.
    SetPrintStr(6, depth == -1 ? CString("  -") : Cut(depth, 8, 18));
    SetPrintStr(7, CutBlank(r.W, 10, 32));
    SetPrintStr(8, CutBlank(r.N, 9, 24));
    SetPrintStr(10, CutBlank(r.U, 9, 31));
    SetPrintStr(11, CutBlank(r.S, 11, 28));
    SetPrintStr(13, CutBlank(r.T, 11, 29));
    if (quake) {
      SetPrintStr(9, CutBlank(r.GetNNe(1), 9, 24));
      SetPrintStr(12, CutBlank(r.Se, 11, 28));
      SetPrintStr(14, CutBlank(r.GetTTe(1), 11, 29));
    } else {
      for (int slot : {9, 12, 14}) SetPrintStr(slot, "－");
    }
    m_pInsAll->SetPage(form, 1, rowBlock);
    ++counter;
    width.Add(slice->GetWidth());
    l.Add(r.L);
    w.Add(r.W);
    nn.Add(r.N);
    nne.Add(r.GetNNe(1));
    u.Add(r.U);
    ss.Add(r.S);
    se.Add(r.Se);
    t.Add(r.T);
    tte.Add(r.GetTTe(1));
  }
  m_pInsAll->SetPage(form, 1, closeBlock);
  // The subtotal uses the same row block as the slices, so columns that have no sum must be
  // overwritten with dashes or they would repeat the last slice's values.
  SetPrintStr(0, "小計");
  for (int slot : {1, 2, 5, 6, 15, 16, 17, 19}) SetPrintStr(slot, "  -");
  SetPrintStr(3, CutBlank(width.value, 8, 5));
  SetPrintStr(4, CutBlank(l.value, 8, 22));
  SetPrintStr(7, CutBlank(w.value, 10, 32));
  SetPrintStr(8, CutBlank(nn.value, 9, 24));
  SetPrintStr(9, quake ? CutBlank(nne.value, 9, 24) : CString("－"));
  SetPrintStr(10, CutBlank(u.value, 9, 31));
  SetPrintStr(11, CutBlank(ss.value, 11, 28));
  SetPrintStr(12, quake ? CutBlank(se.value, 11, 28) : CString("－"));
  SetPrintStr(13, CutBlank(t.value, 11, 29));
  SetPrintStr(14, quake ? CutBlank(tte.value, 11, 29) : CString("－"));
  m_pInsAll->SetPage(form, 1, rowBlock);
  m_pInsAll->SetPage(form, 1, closeBlock);
}
