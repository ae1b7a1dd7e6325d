/*
 * Holds the data of one net and derives the allowable wire force, its two components and the
 * forces per metre. The inputs are set, read or assigned first, then Calc turns them into forces.
 * Setting defaults clears the forces, while reading an archive leaves them untouched, so Calc has
 * to follow a read.
 */
#include "facing/products/data_net_ami.h"

#include <cmath>

#include "facing/archive_fields.h"
#include "platform/core/numfix.h"

using talverd::Field;

namespace {
constexpr double kPi = 3.1415926536;
}

CDataNetAmi& CDataNetAmi::operator=(const CDataNetAmi& other) {
  if (this == &other) return *this;
  AmiName = other.AmiName;
  WireD = other.WireD;
  MeshA = other.MeshA;
  MeshB = other.MeshB;
  TwoAlpha1 = other.TwoAlpha1;
  SigmaSu = other.SigmaSu;
  SafetyF = other.SafetyF;
  LossK = other.LossK;
  WeightOn = other.WeightOn;
  Omega = other.Omega;
  // Forces are rebuilt from the copied inputs, not taken from the other net.
  if (IsValid()) Calc();
  return *this;
}

void CDataNetAmi::SetInputs(const char* name, double wireD, double meshA, double meshB, double twoAlpha1,
                            double sigmaSu, double safetyF, double lossK, int weightOn, double omega) {
  AmiName = name;
  WireD = wireD;
  MeshA = meshA;
  MeshB = meshB;
  TwoAlpha1 = twoAlpha1;
  SigmaSu = sigmaSu;
  SafetyF = safetyF;
  LossK = lossK;
  WeightOn = weightOn;
  Omega = omega;
}

int CDataNetAmi::Serialize(CArchive& ar, int /*version*/) {
  Field(ar, AmiName);
  Field(ar, WireD);
  Field(ar, MeshA);
  Field(ar, MeshB);
  Field(ar, TwoAlpha1);
  Field(ar, SigmaSu);
  Field(ar, SafetyF);
  Field(ar, LossK);
  Field(ar, WeightOn);
  Field(ar, Omega);
  return 1;
}

bool CDataNetAmi::IsValid() const {
  if (AmiName.IsEmpty()) return false;
  for (double v : {WireD, MeshA, MeshB, TwoAlpha1, SigmaSu, SafetyF, LossK})
    if (v == NO_VALUE) return false;
  // Omega matters only when the net's weight is counted.
  return WeightOn != 1 || Omega != NO_VALUE;
}

void CDataNetAmi::InitKekka() {
  T1 = NO_VALUE;
  Tx = NO_VALUE;
  Ty = NO_VALUE;
  TxPerM = NO_VALUE;
  TyPerM = NO_VALUE;
}

void CDataNetAmi::Calc() {
  InitKekka();
  // A safety factor or mesh length of zero gives no strength rather than an
  // infinite one.
  if (SafetyF == 0.0) return;
  // Wire section times strength, from N to kN, over the safety factor. The spider net's defaults
  // give 5.0045, cut to 5.00; rounding down keeps an allowable force from being overstated.
  T1 = RoundDown(0.7853981634 * WireD * WireD * SigmaSu / 1000.0 * 1.0 / SafetyF, 0.01);
  const double a1 = Get_alpha1() / 180.0 * kPi;
  // Both components start from the rounded T1. With an angle of 24.5 degrees and a LossK of 0.585,
  // 5.85 splits into a Ty of 5.32 and a Tx of 2.42.
  Ty = RoundDown(std::cos(a1) * (2.0 * LossK * T1), 0.01);
  Tx = RoundDown(std::sin(a1) * (2.0 * LossK * T1), 0.01);
  // Meshes per metre times the force of one: 1000 / 83 * 5.32 is cut to 64.09.
  if (MeshB != 0.0) TyPerM = RoundDown(1000.0 / MeshB * Ty, 0.01);
  if (MeshA != 0.0) TxPerM = RoundDown(1000.0 / MeshA * Tx, 0.01);
}

double CDataNetAmi::Get_alpha1() const {
  if (TwoAlpha1 == NO_VALUE) return NO_VALUE;
  return f8_45(TwoAlpha1 / 2.0, 0.1);
}

// The forces stay unset after this until Calc runs.
void CDataKmnAmi::InitData() {
  SetInputs("テコネット", 3.0, 143, 83, 49, 1770, 2.5, 0.585, 1, 17.5);
  InitKekka();
}

void CDataHdnAmi::InitData() {
  SetInputs("HDネット", 3.2, 93, 88, 85, 880, 2.5, 0.6, 1, 25.0);
  InitKekka();
}
