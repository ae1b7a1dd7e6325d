// What the arrangement result dialogs share: the judgement colours and the
// way a safety factor or a force is written into a cell or a label.
#pragma once

#include "platform/core/cstring.h"
#include "platform/core/types.h"

class CSpreadSheet60;

namespace results {
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kOrange = RGB(255, 128, 0);
constexpr COLORREF kGrey = RGB(192, 192, 192);
constexpr COLORREF kViolet = RGB(128, 0, 255);
constexpr COLORREF kTotalBack = RGB(160, 160, 180);

// The construction-method types the dialogs tell apart.
constexpr int kMethodStandard = 0;
constexpr int kMethodLL = 2;
constexpr int kMethodSerac = 3;
constexpr int kMethodSoilNail = 4;
constexpr int kMethodNonFrame = 6;
constexpr int kMethodSeal = 7;
constexpr int kMethodUnitNet = 8;
constexpr int kMethodPowerNet = 9;
constexpr int kMethodGTFrame = 10;
constexpr int kMethodEsNet = 11;
constexpr int kMethodEgh = 12;
constexpr int kMethodHalu = 14;

// A value with the decimals of unit rule `code`, written in exponent form
// (two digits) once its size reaches `limit`; empty for no value.
CString ValueText(double v, int code, double limit);
// A safety factor: rule 13, exponent form from 10000 on.
inline CString FsText(double v) { return ValueText(v, 13, 10000.0); }
// The same into a cell.
void SetValueCell(CSpreadSheet60& g, long col, long row, double v, int code, double limit);
}  // namespace results
