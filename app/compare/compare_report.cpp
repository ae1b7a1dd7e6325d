/*
 * Turns the comparison record into a printed report of three cases a page. Fill puts texts under
 * cell names into a list of numbered slots, lets the job make a page from them, and clears them
 * for the next page. FillCase supplies one column, stopping early when the case or its pattern is
 * absent. DrawFigures runs later, once per page, and relies on the page-to-slot map that Fill left
 * behind to find the case for each picture frame.
 */
#include "app/compare/compare_report.h"

#include <algorithm>
#include <cmath>

#include "app/compare/compare_values.h"
#include "core/case/case.h"
#include "core/case/case_array.h"
#include "core/case/case_compare.h"
#include "core/case/view_labels.h"
#include "core/geometry/numeric_text.h"
#include "platform/core/dc.h"
#include "platform/core/format.h"

namespace compare {

namespace {
// The case fields of a column, in slot order from 100 x column.
const char* const kCaseFields[] = {
    "**ケース名", "**鉄筋", "**全長名", "**全長", "**削孔径", "**施工段数", "**縦間隔", "**水平間隔",
    "**打設角度", "**コメント地震", "**計画安全率", "**すべりA", "**すべりB", "**すべりC", "**抑止力A",
    "**抑止力B", "**抑止力C", "**補強前A", "**補強前B", "**補強前C", "**補強後A", "**補強後B", "**補強後C",
    "**のり面", "**鉄筋名称", "**鉄筋規格", "**鉄筋金額", "**のり面名称", "**のり面規格", "**のり面金額",
    "**コメントのり面規格", "**合計金額", "**鉄筋日数", "**のり面日数", "**合計日数", "**判定"};
// The title takes slot 1 and a case field takes 100 * column plus its place in kCaseFields, so
// "**全長2" is 203. Reordering the names renumbers the slots, and the list must stay shorter than
// 100 names to keep the columns apart.
constexpr int kTitleSlot = 1;
constexpr int kColumnSlots = 100;
// The picture of the report is 460 x 400 pixels with a margin of 20: the
// frame keeps that shape and the margin its share of the width, but never
// less than the scale's labels need on paper (four digits and their tick, in
// 0.1 mm), so that they stay in the frame and off the table below it.
constexpr double kPictureMarginShare = 20.0 / 460.0;
// In 0.1 mm, so 6.5 mm.
constexpr int kScaleLabelsRoom = 65;
}  // namespace

CString CellName(const CString& base, int column) { return Format("%s%d", base.c_str(), column); }

CString PictureCell(int column) {
  static const char* const kCells[3] = {"D4", "K4", "R4"};
  return column >= 1 && column <= 3 ? kCells[column - 1] : "";
}

// Splits a name into its base and the column digit at its end: "**すべりB3" is field 12 of column 3,
// slot 312. Only the title has no digit. An unknown name or a digit outside 1 to 3 gives -1.
int ReportSlot(const CString& cellName) {
  if (cellName == "**タイトル") return kTitleSlot;
  const std::string name = cellName.c_str();
  if (name.empty()) return -1;
  const char last = name.back();
  if (last < '1' || last > '3') return -1;
  const std::string base = name.substr(0, name.size() - 1);
  for (int i = 0; i < static_cast<int>(std::size(kCaseFields)); ++i)
    if (base == kCaseFields[i]) return kColumnSlots * (last - '0') + i;
  return -1;
}

CompareReport::CompareReport(CCaseArray& cases, CCaseCompare& cc) : m_cases(cases), m_cc(cc) {}

// A name without a slot is dropped silently, so a misspelt cell shows up only as an empty field.
// The text is kept twice, by slot number in the list handed to the job and by name in m_cells.
void CompareReport::Put(const CString& cell, const CString& text) {
  const int slot = ReportSlot(cell);
  if (slot < 0) return;
  if (m_list.GetSize() <= slot) m_list.SetSize(kReportSlots);
  m_list[slot] = text;
  m_cells[cell] = text;
}

// The 2e9 bound keeps the cast within the range of int. 12.0 prints as 12, 12.34 as 12.3, and a
// whole 3e9 takes the last branch and keeps its decimal.
void CompareReport::PutNumber(const CString& cell, double value) {
  // Whole numbers as integers, other values with their decimals; an unset
  // value leaves the cell empty.
  if (IsNoValueMark(value)) Put(cell, CString());
  else if (value == std::floor(value) && std::fabs(value) < 2e9) Put(cell, Format("%d", static_cast<int>(value)));
  else Put(cell, Format("%.1f", value));
}

void CompareReport::Fill(CInsAll3& job, const CString& formFolder) {
  const bool second = IsSecondPageUsed(m_cases, m_cc);
  const CString form = IsRepeatUsed(m_cases, m_cc) ? kRepeatForm : kSpecifiedForm;
  m_list.SetSize(kReportSlots);
  job.SetStart(&m_list, formFolder);
  const int pages = second ? 2 : 1;
  for (int page = 0; page < pages; ++page) {
    // The texts are emptied one by one and the list keeps its size, because the job was given its
    // address. Without this, a column with no case on the second page would repeat the first
    // page's texts.
    for (int i = 0; i < m_list.GetSize(); ++i) m_list[i].Empty();
    m_cells.clear();
    Put("**タイトル", m_cc.m_title);
    for (int slot = 3 * page; slot < 3 * page + 3; ++slot) {
      FillCase(slot);
      // Outside FillCase, so the mark is put even for a slot without a case.
      Put(CellName("**判定", SlotColumn(slot)), m_cc.GetMark(slot));
    }
    job.SetPage(kReportTemplate, 1, form);
    // Stored after SetPage, under the job's own page count: the second page of the report maps to
    // slot 3.
    m_pageSlots[job.GetPageCount()] = 3 * page;
    job.SetReturn();
  }
  job.SetEnd();
}

void CompareReport::FillCase(int slot) {
  const int n = SlotColumn(slot);
  auto cell = [n](const char* base) { return CellName(base, n); };
  // Put ahead of the early returns, so the length heading stands even in an empty column; a
  // pattern with another heading replaces it below.
  Put(cell("**全長名"), "全長");
  CCase* c = SlotCase(m_cases, m_cc, slot);
  if (!c) return;
  Put(cell("**ケース名"), CaseLabel(slot, c));
  CHokyoPattern* p = CasePattern(c);
  if (!p) return;
  const PatternTexts t = GetPatternTexts(c, p);
  Put(cell("**鉄筋"), t.spec);
  if (t.lengthLabel != "全長") Put(cell("**全長名"), t.lengthLabel);
  Put(cell("**全長"), t.length);
  Put(cell("**削孔径"), t.drill);
  Put(cell("**施工段数"), t.rows);
  Put(cell("**縦間隔"), t.sv);
  Put(cell("**水平間隔"), t.sh);
  Put(cell("**打設角度"), t.angle);
  if (c->IsQuake() != 0) Put(cell("**コメント地震"), t.quakeNote);
  Put(cell("**計画安全率"), t.planFs);
  const SlipTexts s = GetSlipTexts(c, p);
  const char* const abc[3] = {"A", "B", "C"};
  for (int k = 0; k < 3; ++k) Put(cell((CString("**すべり") + abc[k]).c_str()), s.name[k]);
  for (int k = 0; k < 3; ++k) {
    Put(cell((CString("**抑止力") + abc[k]).c_str()), s.force[k]);
    Put(cell((CString("**補強前") + abc[k]).c_str()), s.before[k]);
    Put(cell((CString("**補強後") + abc[k]).c_str()), s.after[k]);
  }
  const FacingTexts f = GetFacingTexts(c, p);
  if (f.present) Put(cell("**のり面"), f.text);
  const CostValues v = GetCostValues(c, p);
  if (v.present) {
    Put(cell("**鉄筋名称"), v.memberName);
    Put(cell("**鉄筋規格"), v.memberSpec);
    PutNumber(cell("**鉄筋金額"), v.memberCost);
    // The facing's name and size come from the facing texts, its cost from the cost values. Cells
    // skipped here stay empty, since Fill cleared them before the page.
    if (v.facing) {
      Put(cell("**のり面名称"), f.group);
      Put(cell("**のり面規格"), f.size);
      PutNumber(cell("**のり面金額"), v.facingCost);
      if (!f.note.IsEmpty()) Put(cell("**コメントのり面規格"), f.note);
    }
    PutNumber(cell("**合計金額"), v.totalCost);
    if (v.days) {
      PutNumber(cell("**鉄筋日数"), v.memberDays);
      if (v.facing) PutNumber(cell("**のり面日数"), v.facingDays);
      PutNumber(cell("**合計日数"), v.totalDays);
    }
  }
}

void CompareReport::DrawFigures(CInsAll3& job, CDC* dc, int page) {
  auto first = m_pageSlots.find(page);
  if (first == m_pageSlots.end()) return;
  const int frames = static_cast<int>(job.GetGraphList().size());
  for (int i = 0; i < frames; ++i) {
    const CInsGraphItem item = job.GetGraphList()[static_cast<size_t>(i)];
    int column = 0;
    for (int n = 1; n <= 3; ++n)
      if (item.name == PictureCell(n)) column = n;
    // On a page starting at slot 3, the frame "K4" is column 2 and shows slot 3 + 2 - 1 = 4. A
    // frame with any other name leaves column at 0 and is passed over.
    const int slot = first->second + column - 1;
    CCase* c = column ? SlotCase(m_cases, m_cc, slot) : nullptr;
    if (!c || !CasePattern(c)) continue;
    CDC* fdc = job.GetGraphDC(dc, i);
    if (!fdc) continue;
    // Drawn in 0.1 mm units as every printed section is.
    CRect rc = item.rect;
    // The rectangle passes through device units because its logical numbers lose their meaning
    // when the map mode changes. In MM_LOMETRIC y grows upwards, so top and bottom come back
    // swapped and are put in order.
    fdc->LPtoDP(&rc);
    fdc->SetMapMode(MM_LOMETRIC);
    fdc->DPtoLP(&rc);
    rc.NormalizeRect();
    // A frame 1000 units wide has a share of 43 and gets 65 instead; the share takes over above a
    // width of about 1500.
    const int margin = std::max(static_cast<int>(rc.Width() * kPictureMarginShare), kScaleLabelsRoom);
    {
      // The strata names and slip letters of the picture clear of each other.
      CViewLabelScope labels(fdc);
      DrawCaseTo(fdc, rc, c, nullptr, margin, 1, m_cc.m_showStage, true);
    }
    // Comes after the block above, so the label scope has ended before the DC it was given is
    // released.
    job.DeleteGraphDC();
  }
}

}  // namespace compare
