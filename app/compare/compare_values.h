// What both comparison tables take from the project: the six slots of the
// comparison record and their two pages, every value text of a slot's case in
// the tables' wording, the safety factors and restraining forces of the
// quantity table, costs and working days, the cost breakdown rows of the
// workbook, and the picture of a case as the tables draw it.
//
// Filling a table recomputes what the stage commands recompute (safety
// factors after reinforcement, the facing check, the estimate): the cases keep
// those results. They are the decided design's, worked out as at stage 2
// whatever stage a case's window is at.
#pragma once

#include <vector>

#include "platform/core/cstring.h"
#include "platform/core/types.h"

class CCase;
class CCaseArray;
class CCaseCompare;
class CDC;
class CHokyoPattern;
class CWnd;

namespace compare {

inline constexpr int kSlots = 6;
inline constexpr int kSlotsPerPage = 3;

// Display column 1-3 of slot 0-5.
inline int SlotColumn(int slot) { return slot % kSlotsPerPage + 1; }
// The case of a slot; null for an unused slot (no case index, or an index
// the case array does not hold).
CCase* SlotCase(CCaseArray& cases, const CCaseCompare& cc, int slot);
// At least one slot holds a case: a comparison without one compares nothing.
bool IsAnySlotUsed(CCaseArray& cases, const CCaseCompare& cc);
// What both comparisons say when no slot holds a case, and write nothing.
inline constexpr const char* kNothingToCompare =
    "比較するケースが選ばれていません。\n第1案～第6案で比較するケースを選んでください。";
// At least one of slots 3-5 is used.
bool IsSecondPageUsed(CCaseArray& cases, const CCaseCompare& cc);
// At least one used slot's case is a repeated-search case.
bool IsRepeatUsed(CCaseArray& cases, const CCaseCompare& cc);
// The adopted arrangement of a case; null without a case or pattern.
CHokyoPattern* CasePattern(CCase* c);

// "第%d案　" with slot + 1, then the case name.
CString CaseLabel(int slot, CCase* c);
// The normal load index: 2 for a temporary slope, else 0.
int NormalLoad(CCase* c);

// The texts of a case with a pattern.
struct PatternTexts {
  CString spec;         // material name、nominal diameter
  CString lengthLabel;  // "全長" or "全長（最大値）"
  CString length;       // "L = %.3lf (m)"
  CString drill;        // "D = %.1lf (mm)"
  CString rows;         // "n = %d (段)"
  CString sv;           // "SV = %.2lf (m)"
  CString sh;           // "SH = %.2lf (m)"
  CString angle;        // see AngleText
  CString quakeNote;    // "( )は地震時" with an earthquake check, else empty
  CString planFs;       // "計画安全率: %.3lf" [+ " (%.3lf)"]
};
PatternTexts GetPatternTexts(CCase* c, CHokyoPattern* p);
// "α = %.2lf (°)"; without an angle the unit net's "地表直角" + "%.2f" +
// "(°)" or "地表面に直角", any other method "のり面に直角".
CString AngleText(CCase* c, CHokyoPattern* p);

// The facing texts; present only when the case's facing check is computed
// (the check is run first).
struct FacingTexts {
  bool present = false;
  CString group;  // G
  CString size;   // K: the kind of a sprayed facing, else the largest size
  CString text;   // G（S）
  CString note;   // G規格は最大サイズを表示, only when the sizes differ
};
FacingTexts GetFacingTexts(CCase* c, CHokyoPattern* p);

// Slip names and the three value texts of surfaces A, B, C (quantity table);
// the factors after reinforcement are recomputed first.
struct SlipTexts {
  CString name[3];
  CString force[3];
  CString before[3];
  CString after[3];
};
SlipTexts GetSlipTexts(CCase* c, CHokyoPattern* p);
// A normal value in the format, followed by " (earthquake)" when quake; an
// unset value (a no-value mark) is left out, both unset give "".
CString ValuePair(const CString& format, double normal, double earthquake, bool quake);

// Costs in thousands of yen (the remainder dropped) and calendar days
// (quantity table); present only when the pattern has an estimate.
struct CostValues {
  bool present = false;
  bool facing = false;  // the facing check is computed
  CString memberName, memberSpec;
  int memberCost = 0, facingCost = 0, totalCost = 0;
  bool days = false;
  double memberDays = 0, facingDays = 0, totalDays = 0;
};
CostValues GetCostValues(CCase* c, CHokyoPattern* p);
// The working-days condition: the pattern's days, the estimate manager's
// switch and the standard's days rule of the calculation conditions.
bool IsDaysShown(CCase* c, CHokyoPattern* p);
inline int ThousandYen(int yen) { return yen / 1000; }

// One cost breakdown row of the workbook.
struct BreakdownRow {
  CString name, spec, unit, quantity, amount, days;
};
struct Breakdown {
  bool present = false;
  bool days = false;
  bool facingRows = false;  // the pattern has facing-works rows
  CString note;             // written only with facing-works rows
  std::vector<BreakdownRow> rows;
};
Breakdown GetBreakdown(CCase* c, CHokyoPattern* p);

// The picture of a case: its drawing area fitted into rc less the margin on
// every side, the section as stage 2 shows it (with the case's grid when
// grid is 1), the adopted arrangement, and the results of the shown stage
// (0 the stage-1 search, 1 the stage-3 check and its surfaces). Drawing is
// clipped to rc; the background is the caller's. print: a printed page whose
// y axis points up (the rectangle in its logical units, normalised).
// document: a picture for a document, drawn as the printed figures are
// (the search's lines to the arcs' centres left out).
void DrawCaseTo(CDC* dc, const CRect& rc, CCase* c, CWnd* wnd, int margin, int grid, int shownStage,
                bool print = false, bool document = false);

}  // namespace compare
