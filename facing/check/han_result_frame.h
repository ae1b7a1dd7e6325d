// What the results of the three frame facings (cast, trapezoid and RT frame)
// share: the member forces, the limit-state range values, the ground, bearing
// and plate checks, the judgement of a range, the frame's size, drawing and
// cost figures, and (CHanResultFrameOf) the list of bar designs with the one
// in force. Each kind supplies its geometry, its conditions, its bar design
// and its prices.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "facing/check/data_seinou.h"
#include "facing/check/han_res_mv.h"
#include "facing/check/han_res_frame.h"
#include "facing/check/han_result.h"
#include "platform/core/format.h"

class CHanJoukenFrm;

namespace talverd::frame {

// The main-bar sizes first..last of a section. automatic: each size in turn
// into rt until its count loop passes (rt keeps the last size tried).
// Otherwise: with a list, the list rebuilt with one new design per size (make)
// through its count loop; then rt checked with its own size and count.
template <class Bars, class Make, class Loop, class One>
void CalcBarSizes(Bars* rt, std::vector<std::unique_ptr<Bars>>& list, int first, int last, int automatic,
                  int withList, Make make, Loop loop, One one) {
  if (automatic != 0) {
    for (int bar = first; bar <= last; ++bar) {
      rt->InitData(bar);
      if (loop(rt)) return;
    }
    return;
  }
  if (withList != 0) {
    list.clear();
    for (int bar = first; bar <= last; ++bar) {
      std::unique_ptr<Bars> e(make());
      e->InitData(bar);
      loop(e.get());
      list.push_back(std::move(e));
    }
  }
  one(rt);
}

// A list of plain bar designs holding the common fields of the source's.
template <class Bars>
void CopyBarList(std::vector<std::unique_ptr<Bars>>& to, const std::vector<std::unique_ptr<Bars>>& from) {
  to.clear();
  for (const auto& e : from) {
    auto copy = std::make_unique<Bars>();
    copy->Copy(e.get());
    to.push_back(std::move(copy));
  }
}

}  // namespace talverd::frame

class CHanResultFrame : public CHanResult {
 public:
  int GetAllJudge(CHanHokyoArray* rows) override;
  int CheckInHan(CHanHokyoArray* rows) override;
  void GetDrawL(double* first, double* second) override;
  CString GetHanKikakuName() const override { return ""; }
  // The member width both ways and the member height.
  double GetTate() const override { return Frame()->Get_b(); }
  double GetYoko() const override { return Frame()->Get_b(); }
  double GetAtusa() const override { return Frame()->Get_h(); }
  // The estimate's texts and lengths, then the kind's prices (GaisanPrices).
  void SetGaisanParam(double* positions, CString* s1, CString* s2, CString* s3, double* d1, double* d2, double* d3,
                      double* d4, int* i1, int* i2, int* i3, int* i4, int* i5, double* e1, double* e2,
                      double* e3) override;
  // The spans along the slope and the widths of both members (mm into m,
  // unset when missing).
  void GetDrawSpan(long* count, double* span, double* w1, double* w2) override;

  // 1 when the check may run (its flag off, or To set and its inputs there);
  // otherwise its record is cleared and the answer is 0.
  int CheckJiban(double To);
  int CheckSiatu(double To);
  int CheckPlate(double To);
  void CalcJiban(double To);
  void CalcSiatu(double To);
  void CalcPlate(double To);
  CHanResJiban* GetResJiban() { return &m_Jiban; }
  CHanResSiatu* GetResSiatu() { return &m_Siatu; }
  CHanResPlate* GetResPlate() { return &m_Plate; }

  // The geometry and the kind's conditions (null without conditions).
  virtual CHanResFrame* Frame() = 0;
  const CHanResFrame* Frame() const { return const_cast<CHanResultFrame*>(this)->Frame(); }
  virtual CHanJoukenFrm* Conditions() const = 0;
  // The judgement of the bar design in force.
  virtual int BarJudge() const = 0;
  // The main-bar index of the bar design in force (-1 before a calculation).
  virtual int GetTekkinIndex() const = 0;

  CHanResMV m_MV;
  CDataSeinouJudge m_Judge;
  CHanResJiban m_Jiban;
  CHanResSiatu m_Siatu;
  CHanResPlate m_Plate;

 protected:
  virtual bool HasJiban() const { return true; }
  virtual bool CheckInFrame() const = 0;
  // Clears the member forces, range values and the three checks.
  void InitFrameKekka();
  void CopyFrameKekka(const CHanResultFrame& other);
  // The ground, bearing and plate checks as far as their inputs allow.
  void CalcChecks(double To);
  // The conditions' limit-state method (false without conditions).
  bool IsSeinou() const;
  // Files before 1118 (read): the beam model's overhangs and those of
  // direction 1 become 0 when the conditions do not design the overhangs
  // (always with always).
  void ZeroOverhangs(int version, bool always);
  // The frame length the estimate counts.
  virtual double GaisanLength() const = 0;
  // The price correction and construction cost (yen/m) and the daily rate
  // (m/day) of the section in force, each only where asked.
  virtual void GaisanPrices(int* correction, int* cost, double* rate) const = 0;
};

// A frame result whose bar designs are of class Bars: the list of every bar
// size of the last calculation and the design in force, which the kind
// chooses (Active: by the conditions' method, or its only one).
template <class Bars>
class CHanResultFrameOf : public CHanResultFrame {
 public:
  // -1: the bar design in force; else list entry i (null outside).
  Bars* GetResTekkin(int i) {
    if (i == -1) return Active();
    if (i < 0 || i >= GetAryTekkinSize()) return nullptr;
    return m_aryTekkin[static_cast<std::size_t>(i)].get();
  }
  int GetAryTekkinSize() const { return static_cast<int>(m_aryTekkin.size()); }
  // List entry i becomes the design in force (-1 and entries outside: nothing).
  void SelectResTekkin(int i) {
    if (Bars* e = GetResTekkin(i); e && i >= 0) Active()->Copy(e);
  }
  CString GetTekkinName() const { return Active()->GetTekkinName(m_pDBWaku); }
  CString GetHanSizeName() const override {
    return Format("%.0lf×%.0lf  %s", Frame()->Get_b(), Frame()->Get_h(), GetTekkinName().c_str());
  }
  virtual void RemoveAll() { m_aryTekkin.clear(); }
  int BarJudge() const override { return Active()->m_nJudge; }
  int GetTekkinIndex() const override { return Active()->m_nTekkin; }

  std::vector<std::unique_ptr<Bars>> m_aryTekkin;

 protected:
  virtual const Bars* Active() const = 0;
  Bars* Active() { return const_cast<Bars*>(std::as_const(*this).Active()); }
};
