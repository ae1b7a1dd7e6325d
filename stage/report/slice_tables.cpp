// The slice tables of a printed slip surface: the coordinates of the slice
// boundaries with the stratum points on them, the slices stratum by stratum
// with areas and weights, and the page that explains the slice values.
#include <cmath>
#include <vector>

#include "core/case/case.h"
#include "core/section/suberi.h"
#include "core/stability/slice_list.h"
#include "core/stages/stg1_engine.h"
#include "platform/core/print_job.h"
#include "stage/controller/stage_base.h"
#include "stage/report/report_text.h"

using report::Count;
using report::Cut;
using report::CutBlank;
using report::HalfBlank;

namespace {
// Prints the coordinate table of the slice boundaries, the stratum-by-stratum table of areas and
// weights, and the page explaining the slice values. Both tables evaluate a copy of the slip into
// a slice list, then feed print slots to form blocks while a row counter decides on page breaks.
// They treat a merged run of slices as one unit: the coordinates skip its inner boundaries, and
// the detail table gathers its slices into one total. SliceTitle supplies the heading of both
// tables.
constexpr int kZahyoRows = 35;
constexpr int kDetailRows = 39;

// Whether each slice opens a new section of the base or a new strength type.
std::vector<bool> KukanStarts(CSliceList& list) {
  // With strength kinds 1, 1, 2, 2 and a section that opens at slice 1, the result is true, true,
  // true, false: the first slice, the section start and the change of kind each set a mark.
  const int n = list.GetSize();
  std::vector<bool> starts(static_cast<size_t>(n), false);
  for (int i = 0; i < n; ++i)
    starts[static_cast<size_t>(i)] =
        i == 0 || list.GetSlicePtr(i - 1)->m_strengthKind != list.GetSlicePtr(i)->m_strengthKind;
  for (int k = 0; k < list.GetKukanSize(); ++k) {
    int first = -1, last = -1;
    if (list.GetKukanInfo(k, &first, &last, nullptr, nullptr, nullptr, nullptr) && first >= 0 && first < n)
      starts[static_cast<size_t>(first)] = true;
  }
  return starts;
}

// The merged run of the list, or -1, -1.
void MergedRun(const CSliceList& list, int* first, int* last) {
  *first = list.GetRangeFirst();
  *last = list.GetRangeLast();
  // A run of one slice, or one reaching past the list, counts as no run. Callers therefore need to
  // test just first >= 0.
  if (*first < 0 || *last <= *first || *last >= list.GetSize()) *first = *last = -1;
}

CString ActiveName(CCase* c, int kind) {
  CShape* s = c->GetActiveShape(kind);
  return s ? CString(s->GetName()) : CString();
}
}  // namespace

CString CStageBase::SliceTitle(const CString& base, int type) const {
  CString title = base;
  switch (GetStageNum()) {
    case 1:
      // Type 0, 1 or 2 becomes the letter A, B or C; other types get no suffix in stage 1.
      if (type >= 0 && type <= 2) title += CString(" (円弧") + CString(std::string(1, static_cast<char>('A' + type))) + ")";
      break;
    case 3:
      title += m_strPrnModel.IsEmpty() ? CString(" (安全率照査)") : " (" + m_strPrnModel + " - 安全率照査)";
      break;
    case 4:
      title += " (施工時)";
      break;
    default:
      break;
  }
  // Comes after the suffix is added, so that the arc word inside the suffix is replaced as well.
  if (m_pCase && m_pCase->IsRepeatLineCase()) title.Replace("円弧", "直線");
  return title;
}

void CStageBase::PrintSliceZahyo(int type, int back) {
  if (!m_pInsAll || !m_pCase) return;
  // Without a stored back-analysis result there is no surface to print.
  if (back == 1 && m_pCase->GetStg1EnginePtr()->IsResultEmptyGyaku()) return;
  std::unique_ptr<CSpSuberi> slip = PrintSlipCopy(type, back);
  if (!slip) return;
  CSliceList list;
  if (!EvalPrintSlices(list, slip.get(), -1)) return;
  const char* form = "Slice_Zahyo.gfm";
  m_strMidasi = SliceTitle("スライス座標一覧", type);
  PrintTitle(false);
  const CString ground = ActiveName(m_pCase, 1), water = ActiveName(m_pCase, 4), slipName = slip->GetName();
  auto head = [&] {
    SetPrintStr(12, ground);
    SetPrintStr(13, water);
    SetPrintStr(14, slipName);
    m_pInsAll->SetPage(form, 1, "0");
  };
  auto breakPage = [&](const char* foot) {
    m_pInsAll->SetPage(form, 1, foot);
    KaiPage(false);
    PrintGyokan(5);
    head();
  };
  head();
  int counter = 0;
  const int n = list.GetSize();
  int first = -1, last = -1;
  MergedRun(list, &first, &last);
  const std::vector<bool> starts = KukanStarts(list);
  // n slices have n + 1 boundaries. With a merged run from 2 to 4, boundaries 3 and 4 are skipped,
  // while 2 and 5 remain as the outer edges of the run.
  for (int b = 0; b <= n; ++b) {
    if (first >= 0 && first < b && b <= last) continue;
    CSlice* prev = b > 0 ? list.GetSlicePtr(b - 1) : nullptr;
    // A boundary is normally read from the left side of the slice that starts there. The last one
    // has no such slice and is read from the right side of the slice before it. The same is done
    // where that slice's last stratum thins out to zero, so that the stratum ending there still
    // gives its points.
    bool right = b == n;
    if (!right && prev && prev->GetTisoCount() > 0 &&
        Round45(prev->GetTisoHtRight(prev->GetTisoCount() - 1), 3, false) == 0)
      right = true;
    CSlice* edge = right ? prev : list.GetSlicePtr(b);
    double waterL = NO_VALUE, waterR = NO_VALUE;
    edge->GetWaterLev(&waterL, &waterR);
    const double waterY = right ? waterR : waterL;
    const int points = edge->GetTisoCount();
    // Breaks before the boundary when its points might not fit, which keeps them together. The
    // check inside the point loop then matters for a boundary with more points than a page holds.
    if (counter + points > kZahyoRows) {
      breakPage("5");
      counter = 0;
    }
    SetPrintStr(0, b < n ? Count(report::SliceNumber(b, first, last), 4) : CString());
    SetPrintStr(1, HalfBlank(right ? edge->GetRightX() : edge->GetLeftX(), 9, 33));
    SetPrintStr(2, HalfBlank(right ? edge->GetRightTopY() : edge->GetLeftTopY(), 9, 34));
    SetPrintStr(3, HalfBlank(waterY, 9, 34));
    SetPrintStr(4, HalfBlank(right ? edge->GetRightBottomY() : edge->GetLeftBottomY(), 9, 34));
    SetPrintStr(7, CString());
    // Base type, strength and centroid describe the slice to the right of the boundary, so the
    // last boundary leaves them blank.
    if (b < n) {
      CSlice* s = list.GetSlicePtr(b);
      const bool start = starts[static_cast<size_t>(b)];
      SetPrintStr(5, start ? CString(s->m_pArc ? "円弧" : "直線") : CString(" 〃 "));
      SetPrintStr(6, start ? report::StrengthText(s->m_strengthKind) : CString("  〃   "));
      CDPoint g = s->TotalJuushin(m_pCase, 0);
      SetPrintStr(8, HalfBlank(g.x, 9, 33));
      SetPrintStr(9, HalfBlank(g.y, 9, 34));
    } else {
      for (int slot : {5, 6, 8, 9}) SetPrintStr(slot, CString());
    }
    int rows = 0;
    bool waterSkipped = false;
    for (int j = 1; j < points; ++j) {
      const double y = right ? edge->GetPointRight(j).y : edge->GetPointLeft(j).y;
      // The water level already has its own column, so the first point lying on it is left out
      // here. A second point at the same height would still print.
      if (!waterSkipped && waterY != NO_VALUE && std::fabs(y - waterY) < 1e-9) {
        waterSkipped = true;
        continue;
      }
      if (counter > kZahyoRows) {
        breakPage(rows == 0 ? "5" : "3");
        counter = 0;
      }
      SetPrintStr(7, HalfBlank(y, 9, 34));
      if (rows == 0) {
        m_pInsAll->SetPage(form, 0, "4");
        m_pInsAll->SetPage(form, 1, "1");
      } else {
        m_pInsAll->SetPage(form, 1, "2");
      }
      ++rows;
      ++counter;
    }
    // With no stratum point to show, the boundary still needs one row for its own coordinates.
    // Slot 7 was cleared above, so that column stays empty.
    if (rows == 0) {
      if (counter > kZahyoRows) {
        breakPage("5");
        counter = 0;
      }
      m_pInsAll->SetPage(form, 0, "4");
      m_pInsAll->SetPage(form, 1, "1");
      ++counter;
    }
  }
  m_pInsAll->SetPage(form, 1, "3");
}

void CStageBase::PrintSliceDetail(int type, int back) {
  if (!m_pInsAll || !m_pCase) return;
  std::unique_ptr<CSpSuberi> slip = PrintSlipCopy(type, back);
  if (!slip) return;
  CSliceList list;
  if (!EvalPrintSlices(list, slip.get(), -1)) return;
  const char* form = "Slice_Detail.gfm";
  m_strMidasi = SliceTitle("スライス詳細集計表", type);
  PrintTitle(false);
  auto head = [&] {
    SetPrintStr(9, m_strUnit);
    m_pInsAll->SetPage(form, 1, "0");
  };
  head();
  int counter = 3;
  int first = -1, last = -1;
  MergedRun(list, &first, &last);
  double sumL = 0, sumR = 0, sumA = 0, sumW = 0, sumWeight = 0;
  for (int s = 0; s < list.GetSize(); ++s) {
    CSlice* slice = list.GetSlicePtr(s);
    const bool inRun = first >= 0 && s >= first && s <= last;
    // Outside a run the sums restart with every slice. In a run from 2 to 4 they restart at slice
    // 2, grow through 3 and 4, and print once, after slice 4.
    if (!inRun || s == first) sumL = sumR = sumA = sumW = sumWeight = 0;
    sumL += slice->GetDepthLeft();
    sumR += slice->GetDepthRight();
    sumA += slice->GetArea(-1);
    sumW += slice->GetWidth();
    sumWeight += slice->GetWeight(m_pCase, -1);
    const int strata = slice->GetTisoCount();
    const bool arc = slice->m_pArc != nullptr;
    // k is the number of part rows: the strata, plus one for the arc when the base is curved.
    // Index k itself is the total row.
    const int k = strata + (arc ? 1 : 0);
    const CString number = Count(report::SliceNumber(s, first, last), 3);
    for (int e = 0; e <= k; ++e) {
      if (e == k && inRun && s != last) break;
      SetPrintStr(0, e == 0 && (!inRun || s == first) ? number : CString());
      if (counter > kDetailRows || (k < kDetailRows && counter + k > kDetailRows)) {
        m_pInsAll->SetPage(form, 1, "5");
        KaiPage(false);
        PrintGyokan(5);
        head();
        counter = 0;
        // The number is repeated when a slice continues on a new page. Slices of a merged run
        // don't repeat it.
        if (!inRun) SetPrintStr(0, number);
      }
      if (e == k) {
        SetPrintStr(1, "集計");
        // These totals come from whole-slice values, not from the cut figures in the rows above,
        // so the printed rows need not add up to the last digit.
        SetPrintStr(2, Cut(sumL, 7, 19));
        SetPrintStr(3, Cut(sumR, 7, 20));
        SetPrintStr(4, Cut(sumA, 8, 1));
        SetPrintStr(5, Cut(sumW, 8, 5));
        SetPrintStr(6, "   －");
        SetPrintStr(7, Cut(sumWeight, 9, 32));
        SetPrintStr(8, "－");
        SetPrintStr(10, "－");
        m_pInsAll->SetPage(form, 1, "4");
        m_pInsAll->SetPage(form, 1, "1");
        m_pInsAll->SetPage(form, 1, "3");
      } else {
        const bool moist = slice->IsMoist(e);
        if (arc && e == k - 1) {
          SetPrintStr(1, "〃");
          SetPrintStr(2, "   －");
          SetPrintStr(3, "   －");
          SetPrintStr(8, moist ? "円弧" : "円弧(水中)");
          SetPrintStr(10, CString());
        } else {
          SetPrintStr(1, slice->GetTisoName(e));
          SetPrintStr(2, Cut(slice->GetTisoHtLeft(e), 7, 19));
          SetPrintStr(3, Cut(slice->GetTisoHtRight(e), 7, 20));
          SetPrintStr(8, moist ? "台形" : "台形(水中)");
          SetPrintStr(10, slice->GetTishituName(e));
        }
        SetPrintStr(4, Cut(slice->GetArea(e), 8, 1));
        SetPrintStr(5, "   －");
        SetPrintStr(6, CutBlank(slice->GetGamma(m_pCase, e, 0), 8, 15));
        SetPrintStr(7, CutBlank(slice->GetWeight(m_pCase, e), 9, 32));
        // Must follow the branches above, because it replaces the name, shape and soil texts they
        // set while keeping the numbers.
        if (slice->IsHang(e)) {
          SetPrintStr(1, "ｵｰﾊﾞｰﾊﾝｸﾞ");
          SetPrintStr(8, CString());
          SetPrintStr(10, CString());
        }
        m_pInsAll->SetPage(form, 1, "1");
      }
      ++counter;
    }
  }
  m_pInsAll->SetPage(form, 1, "5");
}

// Starts its own page; the flag only selects which block of the form is shown.
void CStageBase::PrintSliceIllust(bool afterDetail) {
  if (!m_pInsAll) return;
  KaiPage(false);
  PrintGyokan(5);
  SetPrintStr(0, m_strUnit);
  m_pInsAll->SetPage("Slice_Pic_Exp.gfm", 1, afterDetail ? "0" : "2");
}
