// The in-between collapse checks of the spider net and the HD net: the
// condition row the check used, and the slip angle with the smallest safety
// factor. The two nets differ only in their row and evaluation types.
#pragma once

#include <memory>
#include <vector>

#include "facing/products/data_kmn_hdn.h"
#include "facing/products/data_net_nakanuke.h"

class CArchive;
class CDataNiji;

namespace talverd {

// The slip angles of a net row, from AlphaStart up to AlphaEnd (cut to the
// slope angle rounded down when it lies above it) by AlphaPitch, the end
// always included. A row whose angles are not numbers or whose step is not
// above zero gives no angle.
std::vector<double> NetSlipAngles(const CDataNet& row);

// The evaluation with the smallest safety factor above zero; of equal ones the
// first. None when no evaluation has a safety factor.
template <class Eval>
const Eval* SmallestFs(const std::vector<std::unique_ptr<Eval>>& list) {
  double best = 9e32;
  const Eval* found = nullptr;
  for (const auto& e : list) {
    if (e->Fs > 0.0 && e->Fs < best) {
      best = e->Fs;
      found = e.get();
    }
  }
  return found;
}

template <class Row, class Eval>
class CHanResNetT {
 public:
  CHanResNetT() { InitData(); }
  virtual ~CHanResNetT() = default;
  CHanResNetT(const CHanResNetT& other) : NetRow(other.NetRow), MinNakanuke(other.MinNakanuke) {
    for (const auto& e : other.AryNakanuke) AryNakanuke.push_back(std::make_unique<Eval>(*e));
  }
  // The row and the result; the list stays this object's own.
  CHanResNetT& operator=(const CHanResNetT& other) {
    if (this != &other) {
      NetRow = other.NetRow;
      MinNakanuke = other.MinNakanuke;
    }
    return *this;
  }

  void InitData() {
    NetRow.InitData();
    InitKekka();
  }
  void InitKekka() {
    MinNakanuke.InitData();
    RemoveAll();
  }
  int Serialize(CArchive& ar, int version) { return NetRow.Serialize(ar, version); }

  void CalcNakanuke(const CDataNiji* product, double L, double B) {
    InitKekka();
    if (L == NO_VALUE || B == NO_VALUE) return;
    NetRow.m_Ami.Calc();
    CreateAryNakanuke(product, L, B);
    if (const Eval* found = SmallestFs(AryNakanuke)) MinNakanuke = *found;
    RemoveAll();
  }
  void CreateAryNakanuke(const CDataNiji* product, double L, double B) {
    RemoveAll();
    for (double alpha : NetSlipAngles(NetRow)) {
      auto e = std::make_unique<Eval>();
      e->Calc(&NetRow, product, L, B, alpha);
      AryNakanuke.push_back(std::move(e));
    }
  }
  void RemoveAll() { AryNakanuke.clear(); }
  bool IsJudge() const { return MinNakanuke.Fs != NO_VALUE && MinNakanuke.Fs >= 1.0; }
  int GetResSize() const { return static_cast<int>(AryNakanuke.size()); }
  const Eval* GetAtRes(int i) const {
    return i >= 0 && i < GetResSize() ? AryNakanuke[static_cast<size_t>(i)].get() : nullptr;
  }

  Row NetRow;
  Eval MinNakanuke;
  std::vector<std::unique_ptr<Eval>> AryNakanuke;
};

}  // namespace talverd

class CHanResKmn : public talverd::CHanResNetT<CDataKmn, CDataKmnNakanuke> {};
class CHanResHdn : public talverd::CHanResNetT<CDataHdn, CDataHdnNakanuke> {};
