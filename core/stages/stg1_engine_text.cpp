// CStg1Engine: the tab-separated texts of the stage-1 results that the
// result dialogs put on the clipboard.
#include "core/geometry/unit_filter.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_point.h"
#include "core/stages/stg1_engine.h"
#include "platform/core/format.h"

namespace {

// These codes go to CUnitFilter::ValidDigit, which gives the number of decimals for the column.
// The coordinates, S and T don't use a code; their decimals are fixed in the row formats.
constexpr int kCodeC = 3;
constexpr int kCodeFai = 10;
constexpr int kCodeFs = 13;
constexpr int kCodePr = 25;

constexpr char kForceHeads[] = "すべり抵抗力 S(kN/m)\t滑動力 T(kN/m)\t安全率 Fs\t抑止力 Pr(kN/m)";

// v with the decimals of the display code in the layout around "%.Nlf"; a
// value without one leaves only what follows the number (its tab or line
// feed) or, with a leading tab, that tab.
CString Cell(double v, int code, const char* before, const char* after) {
  if (v == NO_VALUE) return CString(before) + after;
  // The format is built in two passes: with before "\t", 3 decimals and an empty after, the first
  // gives "\t%.3lf" and the second puts v into it. Both texts become part of a format, so they
  // must not hold a percent sign.
  const CString format = Format("%s%%.%dlf%s", before, CUnitFilter::ValidDigit(code), after);
  return Format(format.c_str(), v);
}

// The list stores untyped pointers, so i must be inside it and each entry must have been stored as
// a CRepPoint pointer.
const CRepPoint* PointOf(const CPtrArray* list, int i) { return static_cast<const CRepPoint*>(list->GetAt(i)); }

// The two header lines: the registration heads (and as many empty cells
// under them), then the slip, the load-case groups and the column heads.
CString Header(int quake, int style, const char* registration, const char* under) {
  // The titles span four slip columns and four force columns per load case. With three
  // registration cells a line has 11 columns, or 15 with the earthquake group; registration and
  // under need equal tab counts or the second line shifts.
  CString text = CString(registration) + (style != 0 ? "直線すべり\t\t\t\t常時\t\t\t" : "円弧\t\t\t\t常時\t\t\t");
  if (quake != 0) text += "\t地震時\t\t\t";
  text += CString("\n") + under;
  text += style != 0 ? "末端 X(m)\t末端 Y(m)\t傾斜角 (°)\t平均層厚(m)\t" : "中心 X(m)\t中心 Y(m)\t半径 r(m)\t深度(m)\t";
  if (quake != 0) text += CString(kForceHeads) + "\t";
  return text + kForceHeads + "\n";
}

}  // namespace

CString CStg1Engine::GetStrResult(int quake, int style, int methodType) {
  return methodType == 6 ? GetStrResultOne(quake, style) : GetStrResultABC(quake, style);
}

CString CStg1Engine::GetStrResultABC(int quake, int style) const {
  return Header(quake, style, "登録A\t登録B\t登録C\t", "\t\t\t") + StrResultRows(quake, false);
}

CString CStg1Engine::GetStrResultOne(int quake, int style) const {
  return Header(quake, style, "登録\t", "\t") + StrResultRows(quake, true);
}

CString CStg1Engine::StrResultRows(int quake, bool oneColumn) const {
  // Each mark holds three tabs, so the slip columns start at the same place whichever slot is
  // marked; mark 1 puts the circle under 登録B.
  static const char* const kMarks[kSlots] = {"○\t\t\t", "\t○\t\t", "\t\t○\t"};
  CString text;
  const CPtrArray* list = GetEnkoSerial();
  for (int i = 0; i < list->GetSize(); ++i) {
    const CRepPoint* p = PointOf(list, i);
    if (p == nullptr) continue;
    const int mark = p->GetABC();
    if (oneColumn) {
      text += mark == 0 ? "○\t" : "\t";
    } else {
      text += mark >= 0 && mark < kSlots ? kMarks[mark] : "\t\t\t";
    }
    const CDPoint at = p->GetPoint();
    text += Format("%.3lf\t%.3lf\t%.3lf\t%.3lf\t", at.x, at.y, p->GetRadius(), p->GetDepth());
    const int cases = quake != 0 ? 2 : 1;
    for (int cs = 0; cs < cases; ++cs) {
      // The slip cells already end with a tab, so the first load case starts without one and the
      // second brings its own.
      text += Format(cs == 0 ? "%.2lf\t%.2lf" : "\t%.2lf\t%.2lf", p->GetS(cs), p->GetT(cs));
      text += Cell(p->GetFs(cs), kCodeFs, "\t", "");
      text += Cell(p->GetPr(cs), kCodePr, "\t", "");
    }
    text += "\n";
  }
  return text;
}

CString CStg1Engine::GetStrResultGyaku(int style) const {
  const CPtrArray* list = GetGyakuSerial();
  // An empty list gives an empty text here, without the header lines.
  if (list->GetSize() == 0) return CString();
  CString text = style != 0
                     ? "\t末端\t末端\t傾斜角\t平均層厚\tφ=0時 C\tC=0時 φ\tC=0時 tanφ\t粘着力 C\t内部摩擦角φ\t安全率\n"
                       "表示\tX (m)\tY (m)\t(m)\t(m)\t(kN/m2)\t(°)\t\t(kN/m2)\t(°)\tFs\n"
                     : "\t中心\t中心\t半径\t深度\tφ=0時 C\tC=0時 φ\tC=0時 tanφ\t粘着力 C\t内部摩擦角φ\t安全率\n"
                       "表示\tX (m)\tY (m)\tr (m)\t(m)\t(kN/m2)\t(°)\t\t(kN/m2)\t(°)\tFs\n";
  const int q = GyakuCase();
  for (int i = 0; i < list->GetSize(); ++i) {
    // The cast gives null for a null entry and for a point of another class, so both are skipped.
    const auto* p = dynamic_cast<const CRepPointGyaku*>(PointOf(list, i));
    if (p == nullptr) continue;
    text += p->GetABC() != -1 ? "○\t" : "\t";
    const CDPoint at = p->GetPoint();
    const double plain[] = {at.x, at.y, p->GetRadius(), p->GetDepth(), p->GetC0(), p->GetFai0()};
    for (double v : plain) text += v == NO_VALUE ? CString("\t") : Format("%.3lf\t", v);
    text += p->GetTanfai0() == NO_VALUE ? CString("\t") : Format("%.6lf\t", p->GetTanfai0());
    text += Cell(p->GetC(), kCodeC, "", "\t");
    text += Cell(p->GetFai(), kCodeFai, "", "\t");
    // The line feed is passed as the closing text, so a row ends properly even when its safety
    // factor is not set.
    text += Cell(p->GetFs(q), kCodeFs, "", "\n");
  }
  return text;
}
