// The power-net check: the net force needed over the slip angles of
// mechanisms A and B against the net's strength and the members' pull-out
// resistance, the design force against the members' tensile strength, and
// the net's own strength against the design force.
#pragma once

#include <memory>
#include <vector>

#include "facing/products/data_pwn.h"
#include "facing/products/data_pwn_nakanuke.h"

class CArchive;
class CDataNiji;

class CHanResPwn {
 public:
  CHanResPwn() { InitData(); }
  virtual ~CHanResPwn() = default;
  CHanResPwn(const CHanResPwn& other);
  // The row, the values, the flags and the two largest evaluations; the lists
  // stay this object's own.
  CHanResPwn& operator=(const CHanResPwn& other);

  void InitData();
  // The values and flags back to none; MaxA and MaxB stay.
  void InitKekka();
  // The condition row only.
  int Serialize(CArchive& ar, int version);

  // L, B: member spacings along and across the slope (m); To: the design force
  // on the facing; Tsa, Tpa: the smallest allowable tensile and pull-out forces
  // of the members; aveDelta: their average angle (degrees); depth: the depth
  // of the slip circle (m).
  void CalcNakanuke(const CDataNiji* product, double L, double B, double To, double Tsa, double Tpa, double aveDelta,
                    double depth);
  void CreateAryNakanuke(const CDataNiji* product, double L, double B, double To, double Tsa, double Tpa,
                         double aveDelta, double depth);
  void RemoveAll();
  int GetResSizeA() const { return static_cast<int>(AryA.size()); }
  int GetResSizeB() const { return static_cast<int>(AryB.size()); }
  const CDataPwnNakanuke* GetAtResA(int i) const;
  const CDataPwnNakanuke* GetAtResB(int i) const;

  bool IsJudge() const { return JudgeTpa && JudgePR && PwnRow.m_Ami.DROk && JudgeTsa; }
  double GetPMax() const { return PAMax > PBMax ? PAMax : PBMax; }
  double GetTo(double TRd) const;
  double GetDelta() const;
  // The thickness t of the slip layer (m).
  double Get_t() const;

  CDataPwn PwnRow;
  double AveDelta = NO_VALUE;
  double CircleDepth = NO_VALUE;
  bool JudgeTpa = false;
  bool JudgePR = false;
  bool JudgeTsa = false;
  double Ared = NO_VALUE;
  double Beta0 = NO_VALUE;
  double PAMax = NO_VALUE;
  double PBMax = NO_VALUE;
  CDataPwnNakanuke MaxA;
  CDataPwnNakanuke MaxB;
  std::vector<std::unique_ptr<CDataPwnNakanuke>> AryA;
  std::vector<std::unique_ptr<CDataPwnNakanuke>> AryB;

 private:
  void CalcAred(const CDataNiji* product, double B);
  void CalcBeta0(double L);
  void CopyValues(const CHanResPwn& other);
};
