// CStageBase: the report value sets that several formula and result pages
// share, stored at fixed indexes of the print values (the fields of the form
// templates): the totals, safety factors and restraining forces of the
// case's slip surface, the back-calculated C and φ, and the labels and values
// of the formula pages.
#include <algorithm>

#include "core/case/case.h"
#include "core/geometry/unit_filter.h"
#include "core/stability/calc_driver.h"
#include "core/stability/slice_list.h"
#include "platform/core/format.h"
#include "platform/core/no_value.h"
#include "stage/controller/stage_base.h"

namespace {
int VD(int code) { return CUnitFilter::ValidDigit(code); }

// Safety factors and required restraining forces, normal (Fs, Pr) and
// earthquake (FsQ, PrQ).
struct FsPr {
  double fs = NO_VALUE;
  double fsQ = NO_VALUE;
  double pr = NO_VALUE;
  double prQ = NO_VALUE;
};

// The common calculation: the slices of the case's slip surface, the report's
// formula set into the case, and the safety factors and required forces for
// the planned safety factors given.
FsPr Calculate(CCase* pCase, int formula, int stage, CSliceList& list, CCalcDriver& driver, double pfs,
               double pfsQ) {
  FsPr r;
  list.CreateSlice(pCase, nullptr, nullptr, nullptr);
  pCase->SetKeisanSiki(formula);
  driver.CreateCalc(pCase);
  driver.KeisanFsPr(&r.fs, &r.fsQ, &r.pr, &r.prQ, pfs, pfsQ, &list, nullptr, nullptr, nullptr, stage);
  return r;
}
}  // namespace

void CStageBase::KaniCommHensuSet() {
  if (!m_pCase) return;
  const int k = m_pCase->IsKasetu() ? 2 : 0;
  CSliceList list;
  CCalcDriver driver;
  const FsPr r = Calculate(m_pCase, m_nKeisanSiki, GetStageNum(), list, driver, m_pCase->GetPFs(k), m_pCase->GetPFs(1));

  SetPrintValue(0, list.GetTotalL(), 10, 22);
  SetPrintValue(1, list.GetTotalA(), 9, 1);
  SetPrintValue(2, m_pCase->IsSuiatuStg() ? list.GetTotalU() : 0.0, VD(31) + 7, 31);
  CString formula = m_pCase->GetSikiName(1);
  if (m_bQuake == 1) {
    formula += ", 設計水平震度 Kh=";
    const double kh = m_pCase->GetKh();
    // The decimals of the seismic coefficient, never fewer than none.
    if (kh != NO_VALUE) formula += Format(Format("%%.%dlf", std::max(VD(21), 0)).str().c_str(), kh);
  }
  SetPrintStr(3, formula);
  SetPrintValue(10, r.fs, VD(13) + 7, 13);
  SetPrintValue(11, m_pCase->GetPFs(k), VD(13) + 7, 14);
  SetPrintValue(12, r.pr, VD(25) + 7, 25);
  SetPrintValue(13, list.GetTotalS(), VD(28) + 7, 28);
  SetPrintValue(14, list.GetTotalT(0), VD(29) + 7, 29);
  SetPrintValue(15, r.fsQ, VD(13) + 7, 13);
  SetPrintValue(16, m_pCase->GetPFs(1), 10, 14);
  SetPrintValue(17, r.prQ, VD(25) + 7, 25);
  SetPrintValue(18, list.GetTotalSe(), VD(28) + 7, 28);
  SetPrintValue(19, list.GetTotalTTe(), VD(29) + 7, 29);
  SetPrintValue(20, list.GetTotalN(0), VD(24) + 7, 24);
  SetPrintValue(21, list.GetTotalNNe(), VD(24) + 7, 24);
}

void CStageBase::CFaiOneCaseHensuSet() {
  if (!m_pCase) return;
  CSliceList list;
  CCalcDriver driver;
  Calculate(m_pCase, m_nKeisanSiki, GetStageNum(), list, driver, m_pCase->GetPFs(0), m_pCase->GetPFs(1));
  // The state the back-calculation refers to: normal, earthquake or
  // temporary; any other number has no target safety factor.
  const int n = m_pCase->GetGyakuNQK();
  if (n < 0 || n > 2) return;
  const double target = m_pCase->GetSiteiFs(n);
  double c = m_pCase->GetGyakuC(0);
  double tanFai = m_pCase->GetGyakuTanFai(0);
  switch (m_pCase->GetGyakuType()) {
    case 1: c = driver.KeisanCFromTF(&list, tanFai, target, n); break;
    case 2: tanFai = driver.KeisanTFFromC(&list, c, target, n); break;
    default: return;
  }
  SetPrintStr(2, m_strUnit);
  SetPrintValue(0, c, VD(3) + 6, 3);
  SetPrintValue(1, ATanFai(tanFai), VD(10) + 5, 10);
  SetPrintValue(3, tanFai, 9, 11);
  SetPrintValue(6, target, VD(13) + 3, 13);
}

void CStageBase::AnalysisComHensuSet(CCase* pCase) {
  if (!m_pCase) return;
  CCase* source = pCase ? pCase : m_pCase;
  char buffer[256];
  SetPrintStr(47, m_strUnit);
  SetPrintValue(10, source->GetPFs(0), 9, 14);
  SetPrintValue(48, source->GetPFs(1), 9, 14);
  SetPrintStr(94, AdjustPointNumBlankFloor(source->GetKh(), 5, 21, NO_VALUE, buffer, true));
  static const struct {
    int index;
    const char* text;
  } kLabels[] = {
      {20, "粘着力"},
      {21, "スライスのすべり面長さ"},
      {22, "法線力"},
      {23, "間隙水圧"},
      {24, "地すべり力"},
      {25, "内部摩擦角"},
      {26, "地震時の慣性力の法線成分"},
      {27, "地震時の慣性力の地すべり成分"},
      {28, "修正係数"},
      {29, "設計水平震度"},
      {30, "すべり面傾斜角度"},
      {31, "水圧外力"},
      {32, "主働土圧"},
      {33, "スライス重量"},
      {34, "補正係数"},
      {35, "すべり面の半径"},
      {36, "円の中心から土圧作用点までの距離"},
      {37, "亀裂スライスの有効重量"},
      {38, "地すべり抵抗力"},
      {39, "安全率"},
      {40, "必要抑止力"},
      {41, "有効抵抗力"},
      {42, "計画安全率"},
      {43, "全てのスライス"},
      {44, "C,φが既知のスライス"},
      {45, "C,φを逆算で求めているスライス"},
      {46, "地すべり抵抗力"},
      {49, "地すべり抵抗力"},
      {67, "スライス重心から中心までの垂直距離"},
      {68, "すべり面の半径"},
      {69, "水圧"},
      {70, "スライス幅"},
      {71, "スライス高さ"},
      {72, "土の湿潤単位体積重量"},
      {73, "土の飽和単位体積重量"},
      {74, "水の単位体積重量"},
      {75, "スライスの有効重量"},
      {76, "仮定安全率"},
      {93, "設計水平震度にかかわるスライス重量"},
  };
  for (const auto& label : kLabels) SetPrintStr(label.index, label.text);

  source->SetKeisanSiki(m_nKeisanSiki);
  CSliceList list;
  CCalcDriver driver;
  const FsPr r = Calculate(m_pCase, m_nKeisanSiki, GetStageNum(), list, driver, m_pCase->GetPFs(0), m_pCase->GetPFs(1));

  double c = NO_VALUE, fai = NO_VALUE;
  list.GetCF(0, &c, &fai);
  const double tanFai = TanFai(fai);
  SetPrintStr(13, AdjustPointNumBlank45(fai, 8, 10, NO_VALUE, buffer, true));
  SetPrintStr(14, AdjustPointNumBlank45(tanFai, 8, 11, NO_VALUE, buffer, true));
  SetPrintStr(15, AdjustPointNumBlank45(c, 8, 3, NO_VALUE, buffer, true));

  SetPrintValue(0, list.GetTotalS(), 9, 28);
  SetPrintValue(1, list.GetTotalT(0), 9, 29);
  SetPrintValue(16, list.GetTotalL(), 8, 22);
  SetPrintValue(17, list.GetTotalN(0), 8, 24);
  SetPrintValue(18, list.GetTotalU(), 7, 31);
  SetPrintValue(2, r.fs, 9, 13);
  SetPrintValue(3, r.pr, 9, 25);
  SetPrintValue(5, list.GetTotalSe(), 9, 28);
  SetPrintValue(6, list.GetTotalTTe(), 9, 29);
  SetPrintValue(19, list.GetTotalNNe(), 8, 24);
  SetPrintValue(7, r.fsQ, 9, 13);
  SetPrintValue(8, r.prQ, 9, 25);
}
