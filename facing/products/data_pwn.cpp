/*
 * Keeps the power-net condition row and its net as entered, and derives rounded design values from
 * them on request. The row owns the net and passes reset, archiving, copying and validation on to
 * it. CalcKoubai brings the two forms of the slope into step and belongs before IsValid, which
 * looks only at the angle.
 */
#include "facing/products/data_pwn.h"

#include <cmath>

#include "facing/archive_fields.h"
#include "platform/core/numfix.h"

using talverd::Field;

namespace {
constexpr double kPi = 3.1415926536;
}

void CDataPwnAmi::InitData() {
  AmiName = "テコネット";
  DR = 180;
  GammaR = 1.5;
  GammaE = 1.5;
  PR = 90;
  ZR = 30;
  GammaZd = 0.5;
  InitKekka();
}

// DROk is a result and is not archived, so Calc has to run again after reading.
int CDataPwnAmi::Serialize(CArchive& ar, int /*version*/) {
  Field(ar, AmiName);
  Field(ar, DR);
  Field(ar, GammaR);
  Field(ar, GammaE);
  Field(ar, PR);
  Field(ar, ZR);
  Field(ar, GammaZd);
  return 1;
}

bool CDataPwnAmi::IsValid() const {
  if (AmiName.IsEmpty()) return false;
  for (double v : {DR, GammaR, GammaE, PR, ZR, GammaZd})
    if (v == NO_VALUE) return false;
  return true;
}

// The defaults give 30 * 0.5 = 15. This getter passes a missing input on as NO_VALUE; the ones
// below do not test theirs, so they need a valid net.
double CDataPwnAmi::GetZd() const {
  if (ZR == NO_VALUE || GammaZd == NO_VALUE) return NO_VALUE;
  return f8_45(ZR * GammaZd, 0.001);
}

double CDataPwnAmi::GetGammae_To(double To) const { return f8_45(To * GammaE, 0.001); }

double CDataPwnAmi::GetGammaR_DR() const { return f8_45(DR / GammaR, 0.001); }

double CDataPwnAmi::GetGammaR_PR() const { return f8_45(PR / GammaR, 0.001); }

// Both sides are rounded to 0.001 before the comparison, and equality passes. With the defaults
// the limit is 180 / 1.5 = 120, so a To of 80 (80 * 1.5 = 120) is still accepted.
void CDataPwnAmi::Calc(double To) { DROk = GetGammaR_DR() >= GetGammae_To(To); }

// A reset row is not yet valid: V, the slope, the soil values and, because TMode is 1, TSitei must
// still be entered.
void CDataPwn::InitData() {
  V = NO_VALUE;
  GammaVd = 0.7;
  GammaRd = 0.7;
  KoubaiType = 1;
  KoubaiN = NO_VALUE;
  KoubaiTheta = NO_VALUE;
  BetaStart = 1;
  BetaEnd = 85;
  BetaPitch = 1;
  SoilGamma = NO_VALUE;
  SoilC = NO_VALUE;
  SoilPhi = NO_VALUE;
  Teigen = 0.5;
  MakikomiKata = 30;
  MakikomiJiri = 0;
  m_Ami.InitData();
  Delta1 = 90;
  TMode = 1;
  TSitei = NO_VALUE;
  TMarume = 0.1;
  DeltaMode = 0;
  DeltaSitei = NO_VALUE;
}

int CDataPwn::Serialize(CArchive& ar, int version) {
  Field(ar, V);
  Field(ar, GammaVd);
  Field(ar, GammaRd);
  Field(ar, KoubaiType);
  Field(ar, KoubaiN);
  Field(ar, KoubaiTheta);
  Field(ar, BetaStart);
  Field(ar, BetaEnd);
  Field(ar, BetaPitch);
  Field(ar, SoilGamma);
  Field(ar, SoilC);
  Field(ar, SoilPhi);
  Field(ar, Teigen);
  Field(ar, MakikomiKata);
  Field(ar, MakikomiJiri);
  Field(ar, Delta1);
  Field(ar, TMode);
  Field(ar, TSitei);
  Field(ar, TMarume);
  Field(ar, DeltaMode);
  Field(ar, DeltaSitei);
  m_Ami.Serialize(ar, version);
  return 1;
}

// Assignment also runs through here, so a new field has to be added to this list or it is lost on
// assignment, while the defaulted copy constructor would still take it.
void CDataPwn::Copy(const CDataPwn* source) {
  if (!source || source == this) return;
  V = source->V;
  GammaVd = source->GammaVd;
  GammaRd = source->GammaRd;
  KoubaiType = source->KoubaiType;
  KoubaiN = source->KoubaiN;
  KoubaiTheta = source->KoubaiTheta;
  BetaStart = source->BetaStart;
  BetaEnd = source->BetaEnd;
  BetaPitch = source->BetaPitch;
  SoilGamma = source->SoilGamma;
  SoilC = source->SoilC;
  SoilPhi = source->SoilPhi;
  Teigen = source->Teigen;
  MakikomiKata = source->MakikomiKata;
  MakikomiJiri = source->MakikomiJiri;
  m_Ami = source->m_Ami;
  Delta1 = source->Delta1;
  TMode = source->TMode;
  TSitei = source->TSitei;
  TMarume = source->TMarume;
  DeltaMode = source->DeltaMode;
  DeltaSitei = source->DeltaSitei;
}

bool CDataPwn::IsValid() const {
  if (V == NO_VALUE || GammaVd == NO_VALUE) return false;
  if (GammaRd == NO_VALUE || GammaRd == 0.0) return false;
  for (double v : {KoubaiTheta, BetaStart, BetaEnd, BetaPitch, SoilGamma, SoilC, SoilPhi, Teigen, MakikomiKata,
                   MakikomiJiri})
    if (v == NO_VALUE) return false;
  // The collapse check steps through the angles: they must be numbers.
  for (double v : {KoubaiTheta, BetaStart, BetaEnd, BetaPitch})
    if (!std::isfinite(v)) return false;
  if (!m_Ami.IsValid()) return false;
  if (Delta1 == NO_VALUE) return false;
  // The value needed depends on the mode: TSitei for TMode 1, TMarume for TMode 0, and DeltaSitei
  // only for DeltaMode 1.
  if (TMode == 1 && TSitei == NO_VALUE) return false;
  if (TMode == 0 && TMarume == NO_VALUE) return false;
  if (DeltaMode == 1 && DeltaSitei == NO_VALUE) return false;
  return true;
}

// KoubaiType names the form that was entered, and the other is overwritten. For type 1 an angle of
// 60 degrees gives N = 0.58; for type 0 an N of 0.5 gives 63.4 degrees. An input without a value
// clears the derived one, and other types change nothing.
void CDataPwn::CalcKoubai() {
  if (KoubaiType == 1) {
    KoubaiN = KoubaiTheta != NO_VALUE ? f8_45(1.0 / std::tan(KoubaiTheta / 180.0 * kPi), 0.01) : NO_VALUE;
  } else if (KoubaiType == 0) {
    KoubaiTheta = KoubaiN != NO_VALUE ? f8_45(std::atan(1.0 / KoubaiN) / kPi * 180.0, 0.1) : NO_VALUE;
  }
}

double CDataPwn::Get_c_Dash() const { return f8_45(SoilC * Teigen, 0.01); }

// The factor reduces the angle itself, not its tangent: 30 degrees with 0.5 becomes 15 degrees.
double CDataPwn::Get_fai_Dash() const { return f8_45(SoilPhi * Teigen, 0.01); }

double CDataPwn::GetVd() const { return f8_45(V * GammaVd, 0.001); }
