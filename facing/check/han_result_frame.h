// What the results of the three frame facings (cast, trapezoid and RT frame)
// share: the member forces, the limit-state range values, the ground, bearing
// and plate checks, the judgement of a range and the frame's drawing and cost
// figures. Each kind supplies its geometry, its conditions and its bar design.
#pragma once

#include <memory>
#include <vector>

#include "facing/check/data_seinou.h"
#include "facing/check/han_res_mv.h"
#include "facing/check/han_result.h"

class CHanJoukenFrm;
class CHanResFrame;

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
  // The estimate texts and lengths every frame hands over.
  void SetGaisanCommon(CString* range, CString* size, CString* remark, double* length, double* q2, double* q3,
                       double* areaL, double totalLength);
};
