#include "stage/controller/stage_base.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/case/case.h"
#include "core/geometry/numeric_text.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/geometry/unit_filter.h"
#include "platform/core/no_value.h"
#include "estimate/model/gaisan_res.h"
#include "platform/core/numfix.h"
#include "platform/core/numfix.h"
#include "stage/controller/result_window_mark.h"
#include "stage/controller/stage_manage.h"
#include "stage/controller/stage_messages.h"

ViewInf* CStageBase::m_pVif = nullptr;

namespace {
constexpr double kPi = 3.1415926536;
constexpr double kHighValue = 9e32;

bool IsNoValue(double v) { return v == NO_VALUE || v == kHighValue; }

// The decimals a digits argument stands for: a unit code's count, or the
// argument itself.
int Decimals(int digits, bool unit) { return unit ? CUnitFilter::ValidDigit(digits) : digits; }

// 10^-n built from its decimal text, so that 0.01 is the double nearest the
// decimal; 1 for n <= 0.
double Step(int n) {
  if (n <= 0) return 1.0;
  if (n > 30) n = 30;
  std::string text = "0." + std::string(static_cast<size_t>(n - 1), '0') + "1";
  return std::strtod(text.c_str(), nullptr);
}

int Points(int digits, bool unit) { return unit ? CStageBase::ValidPoint(digits) : digits; }

// The value cut toward zero at the decimals a field of that many points
// shows (points counts the decimal point with the decimals), so that the
// library's half-up formatting that follows has nothing left to round:
// 12.3456 at three decimals is 12.345 and -12.3456 is -12.345. The library's
// cut treats a quotient within a hair of a whole step as that step, so a
// value such as 0.29 * 24600 is not cut a whole step short.
double CutAtPoints(double value, int points) {
  if (IsNoValue(value) || !std::isfinite(value)) return value;
  const double step = Step(points > 1 ? points - 1 : 0);
  return value < 0 ? RoundUp(value, step) : RoundDown(value, step);
}

void CopyOut(const CString& text, char* buffer) {
  size_t n = std::min<size_t>(text.str().size(), 255);
  std::memcpy(buffer, text.str().data(), n);
  buffer[n] = '\0';
}

// The greatest magnitude a report prints whole: far above any value a
// dialog takes or a section gives (an Fsp of 99, a Pr of millions of kN/m),
// below the marks of no value (9e32) and what only a damaged file holds,
// which keep the short exponent form.
constexpr double kWholeLimit = 1e15;

// The steps every formatting function takes after the library: a value too
// wide for its field is written whole at its decimals, wider than the field
// (the page sets a text wider than its field smaller), not in the exponent
// form; no bare trailing point.
char* Finish(char* buffer, double shown, int points, const CString& expText) {
  if (buffer[0] == '#') {
    if (std::isfinite(shown) && std::fabs(shown) < kWholeLimit) {
      char whole[256];
      AdjustPointNum(shown, 64, points, whole);
      const char* text = whole;
      while (*text == ' ') ++text;
      std::memmove(buffer, text, std::strlen(text) + 1);
    } else {
      CopyOut(expText, buffer);
    }
  }
  size_t len = std::strlen(buffer);
  if (len > 0 && buffer[len - 1] == '.') buffer[len - 1] = '\0';
  return buffer;
}
}  // namespace

CStageBase::CStageBase() = default;
CStageBase::~CStageBase() = default;

int CStageBase::CheckCase() { return m_pCase ? m_pCase->CheckCalcStabRep() : 1; }

CString CStageBase::GetPrintValue(int i) const {
  if (i < 0 || i >= m_arPrnValue.GetSize()) return CString();
  return m_arPrnValue.GetAt(i);
}

void CStageBase::InitSyou() {
  m_nSyou = 1;
  InitSetu();
  m_nRepCount[0] = m_nRepCount[1] = 0;
}
void CStageBase::InitSetu() {
  m_nSetu = 1;
  InitKou();
}
void CStageBase::InitKou() { m_nKou = 1; }
void CStageBase::InclimentSyou() {
  ++m_nSyou;
  InitSetu();
}
void CStageBase::InclimentSetu() {
  ++m_nSetu;
  InitKou();
}
void CStageBase::InclimentKou() { ++m_nKou; }

double CStageBase::TanFai(double fai) {
  if (IsNoValue(fai)) return fai;
  return std::tan(fai / 180.0 * kPi);
}

double CStageBase::ATanFai(double tanFai) {
  if (IsNoValue(tanFai)) return tanFai;
  return std::atan(tanFai) / kPi * 180.0;
}

double CStageBase::Round45(double value, int digits, bool unit) {
  if (IsNoValue(value)) return value;
  double step = Step(Decimals(digits, unit));
  if (value >= 0) return std::trunc(value / step + 0.5) * step;
  return f8_45(value, step);
}

int CStageBase::ValidPoint(int unitCode) { return CUnitFilter::ValidDigit(unitCode) + 1; }

char* CStageBase::AdjustPointNum45(double value, int width, int digits, char* buffer, bool unit) {
  const double shown = Round45(value, digits, unit);
  AdjustPointNum(shown, width, Points(digits, unit), buffer);
  return Finish(buffer, shown, Points(digits, unit), ExpStr(value, 2, false));
}

char* CStageBase::AdjustPointNumBlank45(double value, int width, int digits, double blank, char* buffer,
                                        bool unit) {
  double passed = value == blank ? value : Round45(value, digits, unit);
  AdjustPointNumBlank(passed, width, Points(digits, unit), blank, buffer);
  return Finish(buffer, passed, Points(digits, unit), RightStr(ExpStr(value, 2, false), width));
}

char* CStageBase::AdjustPointNumFloor(double value, int width, int digits, char* buffer, bool unit) {
  const int points = Points(digits, unit);
  const double shown = CutAtPoints(value, points);
  AdjustPointNum(shown, width, points, buffer);
  return Finish(buffer, shown, points, ExpStr(value, 2, true));
}

char* CStageBase::AdjustPointNumBlankFloor(double value, int width, int digits, double blank, char* buffer,
                                           bool unit) {
  const int points = Points(digits, unit);
  const double shown = value == blank ? value : CutAtPoints(value, points);
  AdjustPointNumBlank(shown, width, points, blank, buffer);
  return Finish(buffer, shown, points, RightStr(ExpStr(value, 2, true), width));
}

CString CStageBase::slideName0(int i) const {
  static const char* const kLetters[] = {"A", "B", "C"};
  if (i < 0 || i > 2) return CString();
  bool enko = m_pCase && m_pCase->IsRepeatEnkoCase();
  return CString(enko ? "円弧" : "直線") + kLetters[i];
}

CString CStageBase::slideName1(int i) const { return CString("<") + slideName0(i) + ">"; }

void CStageBase::RunFacingCheck(CHokyoPattern* pattern, int stage, int caller, bool printable) {
  pattern->CalcHanOne(m_pCase, stage, 0, 0);
  {
    const ResultWindowMark mark(printable);
    m_pCase->HanResultDlgShow(pattern, caller, 0);
  }
  m_pCase->GetStg2EnginePtr()->SetHanAtusa(m_pCase, pattern);
  if (pattern->IsGaisan()) {
    pattern->SetGaisanJoukenSekou(m_pCase);
    pattern->GetGaisanRes()->Keisan(0, 0);
  }
  stage::SendRedraw();
}
