// One row of reinforcing members handed to the facing check: where it sits in
// the facing ranges, spacing, inclination, length, its design tensile forces
// and the resistance data of the power net. The row also judges the SERAC and
// HALU panels into the two small records below.
#pragma once

#include "facing/products/han_databases_fwd.h"
#include "platform/core/cstring.h"
#include "platform/core/no_value.h"
#include "platform/core/types.h"

class CHanJouken;

// The SERAC panel judgement of a row.
struct sHanParamSVL {
  sHanParamSVL() = default;
  // Sets the numbers and the type 0 with its text and colour.
  void Init(const CString& customName);
  void SetTypeStr();

  double m_dTo = NO_VALUE;
  double m_dToQuake = NO_VALUE;
  double m_dPa = NO_VALUE;
  double m_dPaQuake = NO_VALUE;
  int m_nType = 0;  // 0 S type, 1 D type, 2 user-defined panel, 9 re-check
  COLORREF m_Color = 0;
  CString m_strType;
  CString m_strCustomName;
};

// The HALU panel judgement of a row.
struct sHanParamHal {
  sHanParamHal() = default;
  void Init();
  void SetTypeStr();

  double m_dTo = NO_VALUE;
  double m_dToQuake = NO_VALUE;
  int m_nType = 0;  // 0 standard, 1 half, 9 not admissible
  COLORREF m_Color = 0;
  CString m_strType;
};

class CHanHokyo {
 public:
  CHanHokyo();
  virtual ~CHanHokyo() = default;
  CHanHokyo(const CHanHokyo&) = default;
  // Copies every member but keeps this row's database pointer.
  CHanHokyo& operator=(const CHanHokyo& other);

  void SetData(const CString& zaisitu, const CString& kei, const CString& parts, int partsNo, double areaPos,
               double suihei, double sita, double keiValue, double length, double td, int areaNo, int kentouNQK);
  void SetDataTd(double td, double tdQuake);
  void SetDataZai(double TRd, double T2pa, double Tsa, double Tpa, double sita, double beta, double faiCross,
                  double TRdHiki, double TRdSime);
  // The panel judgements: 1 = the row passes.
  int GetParameterSVL(CHanJouken* conditions, sHanParamSVL& p);
  int GetParameterHal(CHanJouken* conditions, sHanParamHal& p, double tdNormal, double tdQuake);

  CHanDBNiji* m_pDBNiji = nullptr;
  CString m_strZaisitu;
  CString m_strKei;
  CString m_strParts;
  int m_nPartsNo = -1;
  double m_dAreaPos = NO_VALUE;
  double m_dSuihei = NO_VALUE;
  double m_dSita = NO_VALUE;
  double m_dKeiValue = NO_VALUE;
  double m_dLength = NO_VALUE;
  double m_dTd = NO_VALUE;
  double m_dTdQuake = NO_VALUE;
  int m_nAreaNo = -1;
  int m_nKentouNQK = 0;
  double m_dTRd = NO_VALUE;
  double m_dT2pa = NO_VALUE;
  double m_dTsa = NO_VALUE;
  double m_dTpa = NO_VALUE;
  double m_dSitaZai = NO_VALUE;
  double m_dBeta = NO_VALUE;
  double m_dFaiCross = NO_VALUE;
  double m_dTRdHiki = NO_VALUE;
  double m_dTRdSime = NO_VALUE;
};
