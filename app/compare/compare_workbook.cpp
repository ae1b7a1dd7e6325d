#include "app/compare/compare_workbook.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "app/compare/compare2_dlg.h"
#include "app/compare/compare_values.h"
#include "app/compare/facing_picture.h"
#include "app/compare/progress_dlg.h"
#include "core/case/case.h"
#include "core/case/case_array.h"
#include "core/case/case_compare.h"
#include "core/case/view_labels.h"
#include "facing/check/han_jouken.h"
#include "facing/check/han_manager.h"
#include "platform/core/common_dialogs.h"
#include "platform/core/dc.h"
#include "platform/core/desktop.h"
#include "platform/core/file.h"
#include "platform/core/format.h"
#include "platform/core/png.h"
#include "platform/core/ui.h"
#include "platform/core/xlsx_writer.h"
#include "stage/word/picture_units.h"

namespace compare {

namespace {
using Book = plat::XlsxWorkbook;

// The pictures stand in their case's column (C, D, E) as at 100, 465, 830
// (the case picture) and 60, 425, 790 (the method and facing pictures) in
// columns from 60, 425 and 790 points: the case picture 40 points into
// it, a small picture at its left edge or, where the slope does not rise to
// the right, 208 or 250 points into it, within the least width the column
// has in any layout the workbook holds (below).
//
// The case picture, placed at 260 x 177 points: drawn as the Word report's
// section pictures are, in the units of the width it is placed at (its
// labels 2.4 mm high on the sheet) at two pixels to the unit, with the
// scale, the strata names and the slip letters as the printed figures have
// them; the margin keeps room for the scale's labels.
constexpr double kCaseIntoColumn = 40;
constexpr double kCaseWidth = 260, kCaseHeight = 177;
constexpr double kMmPerPoint = 25.4 / 72.0;
constexpr int kCaseAskedWidth = 1800, kCaseMargin = 36;
// The method and facing pictures, beside the case picture.
constexpr double kCaseColumnRoom = 326.25;
constexpr double kMethodShift = 208, kFacingShift = 250;
constexpr double kMethodWidth = 135, kMethodHeight = 93, kFacingSide = 93;
constexpr int kPointPx = 2;  // pixels per point of the small pictures

const char* const kMethodPictures[15] = {"",
                                         "Excel_Hdn.bmp",
                                         "Excel_Llh.bmp",
                                         "Excel_Svl.bmp",
                                         "Excel_Snl.bmp",
                                         "Excel_Kmn.bmp",
                                         "Excel_Nnf.bmp",
                                         "Excel_Psn.bmp",
                                         "Excel_Utn.bmp",
                                         "Excel_Pwn.bmp",
                                         "Excel_Gtf.bmp",
                                         "Excel_Esn.bmp",
                                         "Excel_Egh.bmp",
                                         "Excel_Wds.bmp",
                                         "Excel_Hal.bmp"};

const std::map<int, const char*> kFacingPictures = {
    {0, "Excel_Waku.bmp"},
    {1, "Excel_Niji_KitFrame.bmp"},
    {2, "Excel_Niji_KtbOctFrame.bmp"},
    {3, "Excel_Niji_GreenPanel.bmp"},
    {5, "Excel_Niji_MKFrame.bmp"},
    {6, "Excel_Niji_MiniFitFrame.bmp"},
    {7, "Excel_Niji_YSRockbolt.bmp"},
    {10, "Excel_Niji_Geometry.bmp"},
    {11, "Excel_Niji_DenPanel.bmp"},
    {12, "Excel_Fuki_Mortar.bmp"},
    {13, "Excel_Fuki_Conc.bmp"},
    {14, "Excel_Fuki_Syokusei.bmp"},
    {15, "Excel_Niji_RsPanel.bmp"},
    {16, "Excel_Niji_EPBan.bmp"},
    {17, "Excel_Daik.bmp"},
    {23, "Excel_Rtf.bmp"},
    {26, "Excel_Niji_NinjaPanel.bmp"},
    {27, "Excel_Niji_ChronoPanel.bmp"},
    {29, "Excel_Niji_EsconPanel.bmp"},
    {30, "Excel_Niji_AlumiDisc.bmp"},
    {33, "Excel_Cjm_Syokusei.bmp"},
    {34, "Excel_Cjm_Mortar.bmp"},
    {35, "Excel_Bask_Fuki.bmp"},
    {36, "Excel_Niji_FfuBan.bmp"},
};

std::string Cell(char col, int row) { return Book::CellName(col - 'A' + 1, row); }

// A range written as one: its cells joined and the value in the first.
void SetRange(Book& book, int sheet, char first, char last, int row, const CString& text,
              Book::Style style = Book::kPlain) {
  if (last != first) book.Merge(sheet, Cell(first, row), Cell(last, row));
  book.SetText(sheet, Cell(first, row), text, style);
}

// The width of a text in character widths of the sheet: one for an ASCII
// character, two for any other (a full-width one).
int TextWidth(const CString& text) {
  int width = 0;
  for (unsigned char ch : text.str())
    if (ch < 0x80)
      ++width;
    else if ((ch & 0xC0) != 0x80)
      width += 2;
  return width;
}

// The spec cells of a breakdown row (E:F) are this wide together.
constexpr double kCostSpecWidth = 16;
constexpr double kCostRowHeight = 13.5;  // points, one line

// A method or facing picture at width x height points, drawn as the facing
// looks from the front (the program carries no picture files): a titled
// stand-in there read as a missing figure.
std::string FacingPng(FacingLook look, double width, double height) {
  const int w = static_cast<int>(width) * kPointPx, h = static_cast<int>(height) * kPointPx;
  std::unique_ptr<ImageSurface> image = plat::CreateImage(w, h, RGB(255, 255, 255));
  DrawFacingPicture(&image->DC(), CRect(0, 0, w, h), look);
  return plat::EncodePng(image->Bitmap());
}

// Summary row heights (points) of a page's 12 rows, the same on both pages:
// rows 1-3 end at 59, the picture row 4 holds the case picture (6 points
// into it, 177 of its 190) and the smaller pictures (11 points into it),
// each anchored to its case's cell of the page's picture row, so that it
// moves with that cell whatever widths a spreadsheet's font gives the
// columns; the
// five text rows hold about six wrapped lines each. A page is 743 points
// tall, within the 770 that A4 upright and A3 landscape print at full size.
constexpr int kSummaryPageRows = 12;
constexpr double kSummaryRowHeights[kSummaryPageRows] = {15, 24, 20, 190, 10, 90, 90, 90, 90, 90, 10, 24};
constexpr int kPictureRow = 4;
constexpr double kCaseInset = 6, kSmallInset = 11;

// Summary: the labels of one page at row offset o.
void SummaryPageLabels(Book& book, int o) {
  for (int r = 1; r <= kSummaryPageRows; ++r) book.SetRowHeight(kSummarySheet, r + o, kSummaryRowHeights[r - 1]);
  static const char* const kRows[5] = {"工法概要", "施工性", "景観／環境", "対策性能", "実績"};
  book.SetText(kSummarySheet, Cell('B', 2 + o), "タイトル", Book::kBold);
  book.SetText(kSummarySheet, Cell('B', 3 + o), "比較案", Book::kBold);
  book.SetText(kSummarySheet, Cell('B', 4 + o), "断面図");
  for (int r = 0; r < 5; ++r) book.SetText(kSummarySheet, Cell('B', 6 + o + r), kRows[r], Book::kBold);
  book.SetText(kSummarySheet, Cell('B', 12 + o), "判定", Book::kBold);
  // The table's rules: labels and the three case columns, title to judgement.
  book.SetBorders(kSummarySheet, Cell('B', 2 + o), Cell('E', 12 + o));
}

bool IsWriteProtected(const CString& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  return (st.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0;
}
}  // namespace

CString MethodPictureName(int method) { return method >= 1 && method <= 14 ? kMethodPictures[method] : ""; }

CString FacingPictureName(int kind) {
  auto it = kFacingPictures.find(kind);
  return it == kFacingPictures.end() ? CString() : CString(it->second);
}

void BuildCompareBook(Book& book, bool secondPage, bool a3, const bool (&used)[kSlots]) {
  for (int sheet = 1; sheet <= 3; ++sheet)
    book.SetPage(sheet, a3 ? Book::kPaperA3 : Book::kPaperA4, true, a3);
  // The summary's columns in characters of the workbook's font (ＭＳ Ｐゴシック
  // 11 points, its digits 8 pixels wide at 96 to the inch, as a spreadsheet
  // lays them out), each case column holding its pictures (343 points; on
  // A4 326.25 where the digits are 7 pixels wide, the common Latin font, the
  // small pictures brought within it), also where the digits are wider (a
  // substitute font): the labels' 84 points, the case columns 343.5 points
  // each on A3, 373.5 on A4. The sheet then prints its pictures at their
  // size: on A3 landscape one page wide (1,114.5 of its 1,133 printable
  // points); on A4, too narrow for the three, upright with a page for each
  // case (457.5 of 538 points, room for a wider font's) and the labels'
  // columns on each.
  book.SetColumnWidth(kSummarySheet, 1, 2);
  book.SetColumnWidth(kSummarySheet, 2, 12);
  for (int col = 3; col <= 5; ++col) book.SetColumnWidth(kSummarySheet, col, a3 ? 57.2 : 62.2);
  if (!a3) {
    book.SetPage(kSummarySheet, Book::kPaperA4, false, false);
    book.AddColumnBreak(kSummarySheet, 3);
    book.AddColumnBreak(kSummarySheet, 4);
    book.SetPrintTitleColumns(kSummarySheet, 1, 2);
  }
  SummaryPageLabels(book, 0);
  if (secondPage) {
    book.AddRowBreak(kSummarySheet, kSummaryPageRows);
    SummaryPageLabels(book, kSummaryPageRows);
  }
  const int blocks = secondPage ? 6 : 3;
  // The blocks of the cases there; without any, the first block stands empty.
  bool shown[kSlots] = {};
  int last = -1;
  for (int s = 0; s < blocks; ++s) {
    if (!used[s]) continue;
    shown[s] = true;
    last = s;
  }
  if (last < 0) shown[last = 0] = true;
  // Each sheet prints its pages one page wide, as the A3 paper holds them;
  // on A4 the specification and cost sheets are scaled down to the paper's
  // width, the summary printed a case a page (below). The specification
  // and cost sheets print down to the last case's block, an absent case's
  // block before it hidden.
  book.SetPrintArea(kSpecSheet, "A1", Cell('H', kSpecBlockRows * (last + 1)));
  book.SetPrintArea(kCostSheet, "A1", Cell('J', kCostBlockRows * (last + 1)));
  for (int s = 0; s < last; ++s) {
    if (shown[s]) continue;
    book.HideRows(kSpecSheet, kSpecBlockRows * s + 1, kSpecBlockRows * (s + 1));
    book.HideRows(kCostSheet, kCostBlockRows * s + 1, kCostBlockRows * (s + 1));
  }
  // The summary prints the pages with a case: on A3 each whole; on A4 a
  // page for each case there (its column of its page's rows, the labels'
  // columns left of it), in the cases' order. A page or column without a
  // case printed empty.
  bool any = false;
  auto print = [&](const std::string& topLeft, const std::string& bottomRight) {
    if (any)
      book.AddPrintArea(kSummarySheet, topLeft, bottomRight);
    else
      book.SetPrintArea(kSummarySheet, topLeft, bottomRight);
    any = true;
  };
  for (int page = 0; page < (secondPage ? 2 : 1); ++page) {
    const int o = kSummaryPageRows * page;
    const bool* onPage = shown + kSlotsPerPage * page;
    if (a3 && std::any_of(onPage, onPage + kSlotsPerPage, [](bool b) { return b; }))
      print(Cell('A', 1 + o), Cell('E', kSummaryPageRows + o));
    for (int s = 0; s < kSlotsPerPage && !a3; ++s)
      if (onPage[s]) {
        const char x = static_cast<char>('C' + s);
        print(Cell(x, 1 + o), Cell(x, kSummaryPageRows + o));
      }
  }
  book.SetColumnWidth(kSpecSheet, 4, 14);
  for (int col = 5; col <= 8; ++col) book.SetColumnWidth(kSpecSheet, col, 14);
  for (int s = 0; s < blocks; ++s) {
    if (!shown[s]) continue;
    const int b = kSpecBlockRows * s;
    book.SetText(kSpecSheet, Cell('B', b + 2), Format("第%d案", s + 1), Book::kBold);
    book.SetText(kSpecSheet, Cell('D', b + 5), "補強材");
    book.SetText(kSpecSheet, Cell('D', b + 6), "のり面工");
    book.SetText(kSpecSheet, Cell('F', b + 7), "縦間隔");
    book.SetText(kSpecSheet, Cell('D', b + 8), "削孔径");
    book.SetText(kSpecSheet, Cell('F', b + 8), "水平間隔");
    book.SetText(kSpecSheet, Cell('D', b + 9), "段数");
    book.SetText(kSpecSheet, Cell('F', b + 9), "打設角度");
    book.SetBorders(kSpecSheet, Cell('D', b + 5), Cell('H', b + 9));
  }
  static const char* const kCostHead[6] = {"名称", "規格", "", "単位", "数量", "金額(円)"};
  book.SetColumnWidth(kCostSheet, 4, 20);
  book.SetColumnWidth(kCostSheet, 5, kCostSpecWidth);
  book.SetColumnWidth(kCostSheet, 6, kCostSpecWidth);
  for (int s = 0; s < blocks; ++s) {
    if (!shown[s]) continue;
    const int b = kCostBlockRows * s;
    book.SetText(kCostSheet, Cell('B', b + 2), Format("第%d案", s + 1), Book::kBold);
    for (int k = 0; k < 6; ++k)
      if (*kCostHead[k]) book.SetText(kCostSheet, Cell(static_cast<char>('D' + k), b + 6), kCostHead[k], Book::kBold);
    book.SetText(kCostSheet, Cell('J', b + 6), "日数(暦日)", Book::kBold);
    book.SetBorders(kCostSheet, Cell('D', b + 6), Cell('J', b + kLastBreakdownRow));
    // Each case's table on a page of its own, whole with its name and head:
    // run on below the one before, the page ended within it and its rows
    // went on over the next page without either.
    book.KeepRowsOnPage(kCostSheet, b + 1, b + kCostBlockRows);
    if (s < last) book.AddRowBreak(kCostSheet, b + kCostBlockRows);
  }
}

void WriteTitle(Book& book, const CString& title, bool secondPage, bool a3) {
  for (int page = 0; page < (secondPage ? 2 : 1); ++page) {
    const int row = 2 + kSummaryPageRows * page;
    book.SetText(kSummarySheet, Cell('D', row), title);
    // On A4 each case's page has its own cell of the title row.
    if (!a3)
      for (const char x : {'C', 'E'}) book.SetText(kSummarySheet, Cell(x, row), title);
  }
}

void WriteSummarySheet(Book& book, CCaseArray& cases, const CCaseCompare& cc, int slot, int page, CWnd* wnd) {
  CCase* c = SlotCase(cases, cc, slot);
  if (!c) return;
  const char x = static_cast<char>('C' + SlotColumn(slot) - 1);
  const int o = 12 * page;
  book.SetText(kSummarySheet, Cell(x, 3 + o), CaseLabel(slot, c));
  for (int r = 0; r < CCaseCompare::kNoteRows; ++r)
    book.SetText(kSummarySheet, Cell(x, 6 + o + r), cc.m_note[r][slot], Book::kWrapped);
  book.SetText(kSummarySheet, Cell(x, 12 + o), cc.GetMark(slot));
  AddCasePictures(book, c, slot, page, cc.m_showStage, wnd);
}

void AddCasePictures(Book& book, CCase* c, int slot, int page, int shownStage, CWnd* wnd) {
  if (!c || slot < 0 || slot >= kSlots) return;
  const int n = SlotColumn(slot) - 1;
  const CRect asked(0, 0, kCaseAskedWidth, static_cast<int>(std::lround(kCaseAskedWidth * kCaseHeight / kCaseWidth)));
  const PictureUnits units = UnitsForPlacedWidth(asked, kCaseWidth * kMmPerPoint);
  std::unique_ptr<ImageSurface> image = CreateUnitPicture(units.logical, units.pixelsPerUnit);
  if (!image) return;
  {
    // The strata names, member numbers and slip letters clear of each other.
    CDC& dc = image->DC();
    const int oldBk = dc.SetBkMode(TRANSPARENT);
    CViewLabelScope labels(&dc);
    DrawCaseTo(&dc, units.logical, c, wnd, kCaseMargin, 1, shownStage, false, true);
    dc.SetBkMode(oldBk);
  }
  const int col = 3 + n, row = kSummaryPageRows * page + kPictureRow;
  book.AddCellPicture(kSummarySheet, plat::EncodePng(image->Bitmap()), col, row, kCaseIntoColumn, kCaseInset,
                      kCaseWidth, kCaseHeight);
  // The small pictures' places within the case's column.
  const auto smallLeft = [](double left, double width) { return std::min(left, kCaseColumnRoom - width); };
  const bool rightUpper = c->IsRightUpper();
  const int method = c->GetKohoType();
  if (method >= 1 && method <= 14) {
    const double left = smallLeft(rightUpper ? 0 : kMethodShift, kMethodWidth);
    book.AddCellPicture(kSummarySheet, FacingPng(MethodLookOf(method), kMethodWidth, kMethodHeight), col, row, left,
                        kSmallInset, kMethodWidth, kMethodHeight);
  } else if (method == 0) {
    const CHanJouken& j = c->GetHanManager()->m_JoukenCalc;
    if (j.IsHan() && !FacingPictureName(c->GetKindHan()).IsEmpty()) {
      const double left = smallLeft(rightUpper ? 0 : kFacingShift, kFacingSide);
      book.AddCellPicture(kSummarySheet, FacingPng(FacingLookOf(c->GetKindHan()), kFacingSide, kFacingSide), col,
                          row, left, kSmallInset, kFacingSide, kFacingSide);
    }
  }
}

void WriteSpecSheet(Book& book, CCase* c, int slot) {
  CHokyoPattern* p = CasePattern(c);
  if (!p || slot < 0 || slot >= kSlots) return;
  const int b = kSpecBlockRows * slot;
  const PatternTexts t = GetPatternTexts(c, p);
  const FacingTexts f = GetFacingTexts(c, p);
  SetRange(book, kSpecSheet, 'E', 'H', b + 5, t.spec);
  SetRange(book, kSpecSheet, 'E', 'H', b + 6, f.present ? f.text : CString());
  SetRange(book, kSpecSheet, 'D', 'D', b + 7, t.lengthLabel);
  SetRange(book, kSpecSheet, 'E', 'E', b + 7, t.length);
  SetRange(book, kSpecSheet, 'G', 'H', b + 7, t.sv);
  SetRange(book, kSpecSheet, 'E', 'E', b + 8, t.drill);
  SetRange(book, kSpecSheet, 'G', 'H', b + 8, t.sh);
  SetRange(book, kSpecSheet, 'E', 'E', b + 9, t.rows);
  SetRange(book, kSpecSheet, 'G', 'H', b + 9, t.angle);
}

void WriteCostSheet(Book& book, CCase* c, int slot) {
  CHokyoPattern* p = CasePattern(c);
  if (!p || slot < 0 || slot >= kSlots) return;
  const Breakdown d = GetBreakdown(c, p);
  if (d.present) WriteBreakdownRows(book, d, slot);
}

void WriteBreakdownRows(Book& book, const Breakdown& d, int slot) {
  const int b = kCostBlockRows * slot;
  int i = 0;
  for (const BreakdownRow& row : d.rows) {
    const int r = b + 6 + ++i;
    // The block's last row is b + 27: further rows would overwrite the note
    // and the next case's block.
    if (r > b + kLastBreakdownRow) break;
    SetRange(book, kCostSheet, 'D', 'D', r, row.name);
    // A spec longer than its cells wraps on a row made tall enough for it:
    // it ran on under the unit cell, which cut it.
    const int lines = (TextWidth(row.spec) + static_cast<int>(2 * kCostSpecWidth) - 1) /
                      static_cast<int>(2 * kCostSpecWidth);
    if (lines > 1) book.SetRowHeight(kCostSheet, r, lines * kCostRowHeight);
    SetRange(book, kCostSheet, 'E', 'F', r, row.spec, lines > 1 ? Book::kWrapped : Book::kPlain);
    SetRange(book, kCostSheet, 'G', 'G', r, row.unit);
    SetRange(book, kCostSheet, 'H', 'H', r, row.quantity);
    SetRange(book, kCostSheet, 'I', 'I', r, row.amount);
    if (d.days) SetRange(book, kCostSheet, 'J', 'J', r, row.days);
  }
  if (d.facingRows) SetRange(book, kCostSheet, 'H', 'H', b + kLastBreakdownRow + 1, d.note);
}

}  // namespace compare

void CCaseCompare2Dlg::OnExcelOutput() {
  UpdateData(TRUE);
  GetGridTexts(m_nPage);
  // A workbook without a case holds labels only: nothing is asked or written.
  if (!compare::IsAnySlotUsed(*m_pCases, *m_pCompare)) {
    AfxMessageBox(compare::kNothingToCompare, MB_OK | MB_ICONINFORMATION);
    return;
  }
  CFileDialog dlg(FALSE, "xlsx", "比較表.xlsx", OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY,
                  "Excel ブック(*.xlsx)|*.xlsx||", this);
  if (dlg.DoModal() != IDOK) return;
  WriteExcel(dlg.GetPathName());
}

bool CCaseCompare2Dlg::WriteExcel(const CString& path) {
  using namespace compare;
  CCaseArray& cases = *m_pCases;
  const CCaseCompare& cc = *m_pCompare;
  const bool second = IsSecondPageUsed(cases, cc);
  plat::XlsxWorkbook book({"比較表", "仕様", "工事費内訳"});
  bool used[kSlots] = {};
  for (int slot = 0; slot < kSlots; ++slot) used[slot] = SlotCase(cases, cc, slot) != nullptr;
  BuildCompareBook(book, second, m_bA3 != 0, used);
  CProgressDlg progress;
  progress.Start(second ? 6 : 3, 1, "Excel出力中");
  // The stop is looked at before every case and once more before the file
  // is written: a stop ends the output there, writes nothing and says so.
  auto stopped = [&] {
    if (!progress.IsCancel()) return false;
    progress.DestroyWindow();
    AfxMessageBox(kWorkbookStoppedText, MB_OK | MB_ICONINFORMATION);
    return true;
  };
  int k = 0;
  WriteTitle(book, cc.m_title, second, m_bA3 != 0);
  const int pages = second ? 2 : 1;
  for (int page = 0; page < pages; ++page) {
    for (int slot = 3 * page; slot < 3 * page + 3; ++slot) {
      if (stopped()) return false;
      progress.SetPos(++k);
      WriteSummarySheet(book, cases, cc, slot, page, this);
      CCase* c = SlotCase(cases, cc, slot);
      WriteSpecSheet(book, c, slot);
      WriteCostSheet(book, c, slot);
    }
  }
  if (stopped()) return false;
  progress.DestroyWindow();
  if (IsWriteProtected(path)) {
    AfxMessageBox("ファイルの書き込み制限により、出力できません");
    return false;
  }
  try {
    plat::WriteFileBytes(path, book.Bytes());
  } catch (...) {
    AfxMessageBox("失敗しました、もう一度試してみてください。");
    return false;
  }
  AfxMessageBox("出力完了");
  return true;
}
