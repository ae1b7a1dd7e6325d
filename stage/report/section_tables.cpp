// The two tables of the section that the stage-1 report and the design
// conditions of the design-method report share: the input co-ordinates of
// the ground lines, water line and slip surface, and the stratum lines
// printed four abreast.
#include <algorithm>
#include <vector>

#include "core/case/case.h"
#include "core/geometry/shape.h"
#include "core/geometry/shape_array.h"
#include "core/section/ground_line.h"
#include "core/section/suberi.h"
#include "platform/core/format.h"
#include "platform/core/no_value.h"
#include "platform/core/print_job.h"
#include "stage/controller/stage_base.h"
#include "stage/report/report_text.h"

namespace {
// Indexed by the slip's strength type, 0 to 7, with the same texts as report::StrengthText; the
// order must follow the type numbers.
const char* const kSectionStrength[] = {"逆算", "逆算C=0", "地層値", "地層値C=0", "指定1", "指定2", "指定ﾘｽﾄ", "指定C=0"};
}  // namespace

// Prints one row for each entry of GetPrnInpZahyo. form supplies the heading, the rows and the
// close before a page break, while the final close comes from closeForm. pageHead decides whether
// a break goes through KaiPage or SetReturn.
void CStageBase::PrintInpZahyoTable(const char* form, const char* closeForm, bool pageHead) {
  if (!m_pInsAll || !m_pCase) return;
  auto* ground0 = dynamic_cast<CSpTikei*>(m_pCase->GetActiveShape(0));
  auto* ground1 = dynamic_cast<CSpTikei*>(m_pCase->GetActiveShape(1));
  auto* slip = dynamic_cast<CSpSuberi*>(m_pCase->GetActiveShape(3));
  const bool repeat = m_pCase->IsRepeatCase() != 0;
  CPrnInpZahyo* rows = GetPrnInpZahyo();
  m_pInsAll->SetPage(form, 1, "0");
  for (int i = 0; i < rows->GetSize(); ++i) {
    const CPrnInpZahyoRow* r = rows->GetAt(i);
    if (!r) continue;
    char buffer[256];
    SetPrintStr(3, AdjustPointNum45(i + 1, 3, 0, buffer, false));
    SetPrintValue(4, r->x, 9, 33);
    SetPrintValue(5, r->yHara, 9, 34);
    SetPrintValue(6, r->yKeikaku, 9, 34);
    SetPrintValue(7, r->ySuii, 9, 34);
    // The code below fills only the slots a row has values for, so the rest are cleared first. In
    // a repeated search the slip columns stay empty.
    for (int slot = 8; slot <= 13; ++slot) SetPrintStr(slot, CString());
    if (!repeat) {
      SetPrintValue(8, r->ySuberi, 9, 34);
      if (r->ySuberi != NO_VALUE && r->iSuberi != -1 && slip) {
        SetPrintStr(9, slip->GetStyleString(r->iSuberi));
        const int type = slip->GetStrengthType(r->iSuberi);
        // Types 6 and 7 (a list of specified values, specified with C = 0)
        // have their own texts like the others.
        if (type >= 0 && type < 8) SetPrintStr(10, kSectionStrength[type]);
      }
    }
    // Block 1 takes one label, with slot 13 saying whether it belongs to the original (原:) or the
    // planned (計:) ground. If both have one, block 3 takes the two in slots 11 and 12 and needs no
    // prefix.
    const char* row = "1";
    const CString label0 = ground0 && r->yHara != NO_VALUE && r->iHara != -1 ? ground0->GetHataage(r->iHara) : "";
    const CString label1 =
        ground1 && r->yKeikaku != NO_VALUE && r->iKeikaku != -1 ? ground1->GetHataage(r->iKeikaku) : "";
    if (!label0.IsEmpty() && !label1.IsEmpty()) {
      SetPrintStr(11, label0);
      SetPrintStr(12, label1);
      row = "3";
    } else if (!label0.IsEmpty()) {
      SetPrintStr(11, label0);
      SetPrintStr(13, "原:");
    } else if (!label1.IsEmpty()) {
      SetPrintStr(11, label1);
      SetPrintStr(13, "計:");
    }
    // The break falls after the slots are filled and before the row is printed, so the row lands
    // under the new heading.
    if (CheckPrintBottomOver(1260)) {
      m_pInsAll->SetPage(form, 1, "2");
      if (pageHead) {
        KaiPage(false);
      } else {
        m_pInsAll->SetReturn();
      }
      m_pInsAll->SetPage(form, 1, "0");
    }
    m_pInsAll->SetPage(form, 1, row);
  }
  m_pInsAll->SetPage(closeForm, 1, "2");
}

// Prints the stratum lines that have points, in groups of up to four. first is the number of the
// form's heading block for a one-column table; the blocks for two to four columns follow it in
// threes.
void CStageBase::PrintTisLineTables(const char* form, const char* title, int first, bool pageHead) {
  if (!m_pInsAll || !m_pCase) return;
  CShapeArray* all = m_pCase->GetSpArray(2);
  if (!all) return;
  std::vector<CShape*> lines;
  for (int i = 0; i < all->GetSize(); ++i)
    if (all->GetAt(i) && all->GetAt(i)->GetSize() > 0) lines.push_back(all->GetAt(i));
  const int n = static_cast<int>(lines.size());
  if (n == 0) return;
  auto pageBreak = [&]() {
    if (pageHead) {
      KaiPage(false);
    } else {
      m_pInsAll->SetReturn();
    }
    PrintGyokan(5);
  };
  const int groups = (n + 3) / 4;
  for (int g = 0; g < groups; ++g) {
    // The last group takes what is left: 9 lines give (9 + 3) / 4 = 3 groups of 4, 4 and 1
    // columns.
    const int c = g < groups - 1 ? 4 : (n % 4 == 0 ? 4 : n % 4);
    const int size = GetTisLineSize(g + 1);
    if (size < 0) continue;
    // Each column count has three blocks in a row: heading, row and close. With first 10 and three
    // columns, base is 10 + 3 * 2 = 16, so they are 16, 17 and 18.
    const int base = first + 3 * (c - 1);
    const CString head = ::Format("%d", base);
    const CString row = ::Format("%d", base + 1);
    const CString close = ::Format("%d", base + 2);
    int rows = 0;
    for (int r = 0; r < c; ++r) {
      CShape* l = lines[static_cast<size_t>(4 * g + r)];
      // Column r owns slots 3r + 1 to 3r + 3 for name, x and y, and slot 0 is the row number. The
      // rows never write the name slots, so the heading can be printed again after a break without
      // setting them.
      SetPrintStr(3 * r + 1, l->GetName());
      rows = std::max(rows, l->GetSize());
    }
    // A group starts on a new page if its whole size does not fit. The check inside the loop
    // covers a group that still runs over; it repeats the heading but not the title.
    if (CheckPrintBottomOver(size + 2100)) {
      pageBreak();
    } else {
      PrintGyokan(0);
    }
    m_pInsAll->SetPage(form, 1, title);
    m_pInsAll->SetPage(form, 1, head);
    for (int j = 0; j < rows; ++j) {
      if (CheckPrintBottomOver(1260)) {
        m_pInsAll->SetPage(form, 1, close);
        pageBreak();
        m_pInsAll->SetPage(form, 1, head);
      }
      SetPrintStr(0, report::Count(j + 1, 3));
      for (int r = 0; r < c; ++r) {
        CShape* l = lines[static_cast<size_t>(4 * g + r)];
        // The table is as long as its longest line, so shorter lines print blanks once their
        // points run out.
        const bool has = j < l->GetSize();
        SetPrintStr(3 * r + 2, has ? report::CutBlank(l->GetAt(j)->x, 9, 33) : CString());
        SetPrintStr(3 * r + 3, has ? report::CutBlank(l->GetAt(j)->y, 9, 34) : CString());
      }
      m_pInsAll->SetPage(form, 1, row);
    }
    m_pInsAll->SetPage(form, 1, close);
  }
}
