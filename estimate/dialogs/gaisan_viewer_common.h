// What the cost and construction-day breakdown viewers share: the captions
// of the row buttons, the joined texts of a row, the rate display and the
// messages to the main window that print or send the estimate to Word.
#pragma once

#include "platform/core/cstring.h"
#include "platform/core/grid.h"

class CDialog;
class CGaisanRes;
class CKoujihiData;
class CUtiwake;

namespace gaisanview {

// The report kinds of the estimate asked of the main window.
inline constexpr int kReportGaisan = 1;
inline constexpr int kReportAsiba = 2;
inline constexpr int kReportDays = 3;
inline constexpr COLORREF kKousyuBlue = RGB(0, 0, 255);
// Fewest grid rows of a summary and of a breakdown table.
inline constexpr long kSoukatuMinRows = 18;
inline constexpr long kTankaMinRows = 13;
// The copy button's picture.
inline constexpr int kCopyBitmap = 4213;

// a, then sep and b when b is not empty.
CString JoinPart(const CString& a, const CString& b, const char* sep);
// The first caption of the list whose word the title contains ("集計表" is
// shown as "集計"); empty when none.
CString CaptionByTitle(const CString& title, std::initializer_list<const char*> words);
// Column 1 of a row: a push button with the caption, or an empty static cell.
void SetRowButton(CSpreadSheet60& g, long row, const CString& caption);
// "暦日換算率：" and the rate with 3 decimals; empty without conditions.
CString KoyomiRateText(const CGaisanRes* res);
// Shows text 2362 with the rate, or hides it without conditions.
void ShowKoyomiRate(CDialog& dlg, int id, const CGaisanRes* res);
// The estimate row behind summary grid row r: rows 2 to M the method
// estimate's rows r - 2, rows M + 2 to M + F the facing-works rows r - M - 2
// (M and F the sizes of their tables); null for other rows.
CKoujihiData* SoukatuRowOf(const CGaisanRes* res, long row);
// What a summary viewer leaves when it ends: its own rows, the run's
// breakdown tables and the run's record of the table to print.
void ReleaseSoukatu(CUtiwake& own, CGaisanRes* res);
// Sends UM_PRINT or UM_WORD with the report kind to the main window.
void SendReport(UINT message, int kind);
// The copy button's picture and tooltip.
void SetupCopyButton(CDialog& dlg, int id);
// The quantity as "%.3lf", empty for no value.
CString QuantityText(double value);
// Days per unit (3 decimals), working days and calendar days (1 decimal) of
// a row; "－" in all three when its working days are not set.
void DayTexts(const CKoujihiData& d, CString out[3]);
// The remarks of a day row: both parts joined by sep when full is set, else
// the second part alone.
CString DayRemarks(const CKoujihiData& d, bool full, const char* sep);

}  // namespace gaisanview
