// The net of a net method: product name, wire, mesh, strength and weight, and
// the allowable forces derived from them (recomputed, never stored).
#pragma once

#include "platform/core/cstring.h"
#include "platform/core/no_value.h"

class CArchive;

class CDataNetAmi {
 public:
  CDataNetAmi() = default;
  virtual ~CDataNetAmi() = default;
  // Copies everything, the derived forces included.
  CDataNetAmi(const CDataNetAmi&) = default;
  // Copies the ten inputs; when the result is valid the forces are recomputed,
  // otherwise this net keeps its former forces.
  CDataNetAmi& operator=(const CDataNetAmi& other);

  virtual void InitData() {}
  // Name, seven doubles, the weight flag and ω; every version.
  int Serialize(CArchive& ar, int version);
  bool IsValid() const;
  void InitKekka();
  // The five forces from the inputs; a safety factor F of zero leaves all five
  // NO_VALUE, a mesh length of zero the force per metre across it.
  void Calc();
  double Get_alpha1() const;

  CString AmiName;
  double WireD = NO_VALUE;
  double MeshA = NO_VALUE;
  double MeshB = NO_VALUE;
  double TwoAlpha1 = NO_VALUE;
  double SigmaSu = NO_VALUE;
  double SafetyF = NO_VALUE;
  double LossK = NO_VALUE;
  int WeightOn = 1;
  double Omega = NO_VALUE;
  double T1 = NO_VALUE;
  double Tx = NO_VALUE;
  double Ty = NO_VALUE;
  double TxPerM = NO_VALUE;
  double TyPerM = NO_VALUE;

 protected:
  void SetInputs(const char* name, double wireD, double meshA, double meshB, double twoAlpha1, double sigmaSu,
                 double safetyF, double lossK, int weightOn, double omega);
};

// The high-strength net of the spider-net method.
class CDataKmnAmi : public CDataNetAmi {
 public:
  CDataKmnAmi() { CDataKmnAmi::InitData(); }
  void InitData() override;
};

// The net of the HD-net method.
class CDataHdnAmi : public CDataNetAmi {
 public:
  CDataHdnAmi() { CDataHdnAmi::InitData(); }
  void InitData() override;
};
