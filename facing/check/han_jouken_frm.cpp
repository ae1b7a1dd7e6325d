/*
 * Keeps the design conditions shared by all frame facings and answers questions derived from them,
 * such as overhang lengths and moment and shear coefficients. Derived frames call InitData,
 * Serialize, Copy and CheckInputData from their overrides and add their section tables. Many
 * values depend on a mode field: m_nKeisan decides which strength data counts, the overhang modes
 * choose between ratio and length, and m_nKoushiki selects the coefficient set. A new member has
 * to be added to the reset, the serialization and the copy alike.
 */
#include "facing/check/han_jouken_frm.h"

#include "facing/archive_fields.h"
#include "platform/core/numfix.h"

using talverd::DropInts;
using talverd::Field;

void CHanJoukenFrm::InitData() {
  m_nZairyou = 0;
  m_nKeisan = 0;
  m_bHaridasi = 0;
  m_nToubunpu = 1;
  m_nBunpuTate = 1;
  m_nBunpuYoko = 1;
  m_Ouryoku.InitData();
  m_nSendanOuryoku = 0;
  m_nScShiki = 0;
  m_nSendanIti = 0;
  m_dSendanX = 0.0;
  // Coefficient set 2, the third row of the tables below; CHanJoukenDaik replaces it with 1.
  m_nKoushiki = 2;
  m_dHakonukiD = NO_VALUE;
  m_nYokoSpan = 4;
  // Mode 0 takes the overhang as a ratio of the span, so the 0.5 below applies and the lengths
  // stay unused until a mode changes.
  m_nHariModeU = m_nHariModeD = m_nHariModeL = m_nHariModeR = 0;
  m_dHariRatioU = m_dHariRatioD = m_dHariRatioL = m_dHariRatioR = 0.5;
  m_dHariLenU = m_dHariLenD = m_dHariLenL = m_dHariLenR = 0.0;
  m_nHaitiMode = 0;
  m_Anzen.InitData();
  m_Tokusei.InitData();
}

// One sequence serves storing and loading, so the order of the calls is the file format.
int CHanJoukenFrm::Serialize(CArchive& ar, int version) {
  Field(ar, m_nZairyou);
  Field(ar, m_nKeisan);
  Field(ar, m_bHaridasi);
  Field(ar, m_nToubunpu);
  Field(ar, m_nBunpuTate);
  Field(ar, m_nBunpuYoko);
  m_Ouryoku.Serialize(ar, version);
  Field(ar, m_nSendanOuryoku);
  Field(ar, m_nScShiki);
  Field(ar, m_nSendanIti);
  Field(ar, m_dSendanX);
  Field(ar, m_nKoushiki);
  Field(ar, m_dHakonukiD);
  // Layouts before 1109 hold extra values here that no member takes. Version 1100 skips a double
  // and one int; 1107 and 1108 skip a double and two ints.
  if (ar.IsLoading() && version < 1109) {
    ar.ReadDouble();
    if (version == 1107 || version == 1108) DropInts(ar, 1);
    DropInts(ar, 1);
  }
  Field(ar, m_nYokoSpan);
  Field(ar, m_nHariModeU);
  Field(ar, m_nHariModeD);
  Field(ar, m_nHariModeL);
  Field(ar, m_nHariModeR);
  Field(ar, m_dHariRatioU);
  Field(ar, m_dHariRatioD);
  Field(ar, m_dHariRatioL);
  Field(ar, m_dHariRatioR);
  Field(ar, m_dHariLenU);
  Field(ar, m_dHariLenD);
  Field(ar, m_dHariLenL);
  Field(ar, m_dHariLenR);
  Field(ar, m_nHaitiMode);
  m_Anzen.Serialize(ar, version);
  m_Tokusei.Serialize(ar, version);
  return 1;
}

// The assignment operator runs through this method, while the copy constructor is defaulted. A
// member forgotten here would survive copy construction but be lost on assignment, also in the
// final assignment of CHanJouken::Serialize, so a loaded value would vanish.
void CHanJoukenFrm::Copy(const CHanJoukenFrm* other) {
  if (!other || other == this) return;
  m_nZairyou = other->m_nZairyou;
  m_nKeisan = other->m_nKeisan;
  m_bHaridasi = other->m_bHaridasi;
  m_nToubunpu = other->m_nToubunpu;
  m_nBunpuTate = other->m_nBunpuTate;
  m_nBunpuYoko = other->m_nBunpuYoko;
  m_Ouryoku = other->m_Ouryoku;
  m_nSendanOuryoku = other->m_nSendanOuryoku;
  m_nScShiki = other->m_nScShiki;
  m_nSendanIti = other->m_nSendanIti;
  m_dSendanX = other->m_dSendanX;
  m_nKoushiki = other->m_nKoushiki;
  m_dHakonukiD = other->m_dHakonukiD;
  m_nYokoSpan = other->m_nYokoSpan;
  m_nHariModeU = other->m_nHariModeU;
  m_nHariModeD = other->m_nHariModeD;
  m_nHariModeL = other->m_nHariModeL;
  m_nHariModeR = other->m_nHariModeR;
  m_dHariRatioU = other->m_dHariRatioU;
  m_dHariRatioD = other->m_dHariRatioD;
  m_dHariRatioL = other->m_dHariRatioL;
  m_dHariRatioR = other->m_dHariRatioR;
  m_dHariLenU = other->m_dHariLenU;
  m_dHariLenD = other->m_dHariLenD;
  m_dHariLenL = other->m_dHariLenL;
  m_dHariLenR = other->m_dHariLenR;
  m_nHaitiMode = other->m_nHaitiMode;
  m_Anzen = other->m_Anzen;
  m_Tokusei = other->m_Tokusei;
}

namespace {

// Only the value that the mode uses can be missing; a mode other than 0 or 1 never reports
// anything.
bool OverhangMissing(int mode, double ratio, double length) {
  return (mode == 0 && ratio == NO_VALUE) || (mode == 1 && length == NO_VALUE);
}

}  // namespace

CString CHanJoukenFrm::CheckInputData() const {
  // The distance is needed only when m_nSendanIti is 0.
  if (m_nSendanIti == 0 && m_dSendanX == NO_VALUE) return "せん断力の照査位置が入力されていません。";
  if (m_dHakonukiD == NO_VALUE) return "箱抜き径 D が入力されていません。";
  // For this int, -1 marks an empty input, not NO_VALUE.
  if (m_nYokoSpan == -1) return "横スパン数が入力されていません。";
  if (OverhangMissing(m_nHariModeU, m_dHariRatioU, m_dHariLenU)) return "上張出し長が設定されていません。";
  if (OverhangMissing(m_nHariModeD, m_dHariRatioD, m_dHariLenD)) return "下張出し長が設定されていません。";
  if (OverhangMissing(m_nHariModeL, m_dHariRatioL, m_dHariLenL)) return "左張出し長が設定されていません。";
  if (OverhangMissing(m_nHariModeR, m_dHariRatioR, m_dHariLenR)) return "右張出し長が設定されていません。";
  return "";
}

CString CHanJoukenFrm::StrengthsMissing(const CString& names) {
  return "部材強度が入力されていません。\n「部材強度・安全係数」タブ：" + names;
}

CString CHanJoukenFrm::CheckSeinou(bool stirrups, bool daik) const {
  // The stirrup flag affects the strengths of the non-trapezoid frames only, but the safety
  // factors in every case. Strengths come first, so their message hides one about the factors.
  const bool strengths = daik ? m_Tokusei.IsValidDaik() : m_Tokusei.IsValidWaku(stirrups);
  if (!strengths) return StrengthsMissing(daik ? m_Tokusei.MissingDaik() : m_Tokusei.MissingWaku(stirrups));
  if (!m_Anzen.IsValid(stirrups)) return "安全係数が入力されていません。";
  return "";
}

// Every material value except 1 is named as mortar.
CString CHanJoukenFrm::GetWakuzaiName(bool halfWidth) const {
  if (m_nZairyou == 1) return halfWidth ? "ｺﾝｸﾘｰﾄ" : "コンクリート";
  return halfWidth ? "ﾓﾙﾀﾙ" : "モルタル";
}

// The reference strength comes from the member strengths when m_nKeisan is 0, otherwise from the
// allowable stresses, so switching the method can change it.
double CHanJoukenFrm::GetKijun_ck() const { return IsCalcSeinou() ? m_Tokusei.m_dFck : m_Ouryoku.m_dSigmaCk; }

namespace {

// A span of 2.5 with ratio 0.5 gives 1.25. A fixed length is returned as entered, without
// rounding.
double Overhang(int mode, double ratio, double length, double span) {
  return mode == 0 ? f8_45(span * ratio, 0.001) : length;
}

}  // namespace

// The cap also limits a fixed length: span 3.0 with ratio 0.5 gives 1.5, and a cap of 1.2 brings
// it down to 1.2.
double CHanJoukenFrm::GetHariU(double span, double cap) const {
  const double v = Overhang(m_nHariModeU, m_dHariRatioU, m_dHariLenU, span);
  return v < cap ? v : cap;
}

double CHanJoukenFrm::GetHariD(double span, double cap) const {
  const double v = Overhang(m_nHariModeD, m_dHariRatioD, m_dHariLenD, span);
  return v < cap ? v : cap;
}

// Left and right have no cap.
double CHanJoukenFrm::GetHariL(double span) const { return Overhang(m_nHariModeL, m_dHariRatioL, m_dHariLenL, span); }

double CHanJoukenFrm::GetHariR(double span) const { return Overhang(m_nHariModeR, m_dHariRatioR, m_dHariLenR, span); }

namespace {

struct Fraction {
  int num;
  int den;
};

// [coefficient set][n]; n 0 is the overhang.
constexpr Fraction kMmax[3][5] = {
    {{1, 2}, {1, 8}, {1, 8}, {1, 10}, {1, 9}},
    {{1, 2}, {1, 8}, {1, 10}, {1, 10}, {1, 10}},
    {{1, 2}, {1, 8}, {1, 8}, {1, 10}, {3, 28}},
};
// Indexed like kMmax, so one m_nKoushiki selects matching moment and shear rows.
constexpr Fraction kSmax[3][5] = {
    {{1, 1}, {1, 2}, {5, 8}, {3, 5}, {3, 5}},
    {{1, 1}, {1, 2}, {3, 5}, {3, 5}, {3, 5}},
    {{1, 1}, {1, 2}, {5, 8}, {3, 5}, {17, 28}},
};

// An unknown set yields 1/1, which leaves a product unchanged. The span count is clamped: set 2
// with 6 spans reads column 4, which is 3/28 for the moment.
Fraction Coefficient(const Fraction (&table)[3][5], int set, int n) {
  if (set < 0 || set > 2) return {1, 1};
  if (n > 4) n = 4;
  if (n < 0) n = 0;
  return table[set][n];
}

}  // namespace

// Numerator and denominator are fetched separately, so a caller must pass the same n to both: set
// 0 with 3 spans gives 1 and 10.
int CHanJoukenFrm::GetMmaxBunsi(int n) const { return Coefficient(kMmax, m_nKoushiki, n).num; }
int CHanJoukenFrm::GetMmaxBunbo(int n) const { return Coefficient(kMmax, m_nKoushiki, n).den; }
int CHanJoukenFrm::GetSmaxBunsi(int n) const { return Coefficient(kSmax, m_nKoushiki, n).num; }
int CHanJoukenFrm::GetSmaxBunbo(int n) const { return Coefficient(kSmax, m_nKoushiki, n).den; }
