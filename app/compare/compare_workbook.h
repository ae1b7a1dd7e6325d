// The Type 2 comparison as a workbook: the three sheets (summary with the
// user's texts and pictures, specifications, cost breakdown) built in code
// at fixed cells, one or two pages of three cases, A4 landscape (the summary
// upright, a case a page, so that its pictures print at their size) or, with
// the A3 check, A3 landscape opened in the page-break view.
#pragma once

#include "platform/core/cstring.h"

class CCase;
class CCaseArray;
class CCaseCompare;
class CWnd;
namespace plat {
class XlsxWorkbook;
}

namespace compare {

// Sheet numbers of the workbook.
enum { kSummarySheet = 1, kSpecSheet = 2, kCostSheet = 3 };
// A block of the cost sheet ends at row base + 27; the note is at H(base + 28).
inline constexpr int kCostBlockRows = 31;
inline constexpr int kSpecBlockRows = 13;
inline constexpr int kLastBreakdownRow = 27;
// Told when the person stopped the workbook (its 中止 or ×): nothing written.
inline constexpr const char* kWorkbookStoppedText = "Excel 出力を中止しました。";

// The empty workbook with its fixed headings, widths and paper. The
// specification and cost sheets hold a ruled block for each slot whose case
// is there (used[slot]) and print only those: an absent case's block is not
// drawn, and hidden where a present case follows it.
void BuildCompareBook(plat::XlsxWorkbook& book, bool secondPage, bool a3, const bool (&used)[6]);
// The title in D2 (and D14 with the second page); on A4, where each case
// prints a page of its own, in each case column of the title row.
void WriteTitle(plat::XlsxWorkbook& book, const CString& title, bool secondPage, bool a3);
// One slot on one sheet; nothing for a slot outside 0-5 or without a case.
void WriteSummarySheet(plat::XlsxWorkbook& book, CCaseArray& cases, const CCaseCompare& cc, int slot, int page,
                       CWnd* wnd);
void AddCasePictures(plat::XlsxWorkbook& book, CCase* c, int slot, int page, int shownStage, CWnd* wnd);
void WriteSpecSheet(plat::XlsxWorkbook& book, CCase* c, int slot);
void WriteCostSheet(plat::XlsxWorkbook& book, CCase* c, int slot);
// The breakdown rows of a slot from row base + 7 on, at most to base + 27,
// and the note at H(base + 28) when the pattern has facing-works rows.
struct Breakdown;
void WriteBreakdownRows(plat::XlsxWorkbook& book, const Breakdown& d, int slot);

// The file name of the construction-method picture (methods 1-14) and of the
// facing picture (facing kinds of method 0); empty when there is none.
CString MethodPictureName(int method);
CString FacingPictureName(int kind);

}  // namespace compare
