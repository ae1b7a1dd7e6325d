// The conditions common to the three frame facings (cast frame, trapezoid
// frame, RT frame): material and design method, how loads, moments and shear
// are taken, the overhangs, the allowable stresses, safety factors and member
// strengths. Each frame kind adds its own section table.
#pragma once

#include "facing/products/data_anzen.h"
#include "facing/products/data_ouryoku.h"
#include "facing/products/data_tokusei.h"
#include "platform/core/cstring.h"
#include "platform/core/no_value.h"

class CArchive;

class CHanJoukenFrm {
 public:
  CHanJoukenFrm() = default;
  virtual ~CHanJoukenFrm() = default;
  CHanJoukenFrm(const CHanJoukenFrm&) = default;
  CHanJoukenFrm& operator=(const CHanJoukenFrm& other) {
    Copy(&other);
    return *this;
  }

  virtual void InitData();
  virtual int Serialize(CArchive& ar, int version);
  // Copies every member of the common part.
  virtual void Copy(const CHanJoukenFrm* other);
  // The first missing input as a message, or the empty string.
  virtual CString CheckInputData() const;
  virtual bool IsSelect() const { return false; }
  virtual bool IsKentouStirrup() const { return false; }

  bool IsCalcSeinou() const { return m_nKeisan == 0; }
  bool IsCalcKyoyou() const { return m_nKeisan == 1; }
  bool IsMortar() const { return m_nZairyou == 0; }
  bool IsConc() const { return m_nZairyou == 1; }
  CString GetWakuzaiName(bool halfWidth) const;
  double GetKijun_ck() const;
  // Overhangs: a ratio of the span rounded to 0.001, or the fixed length; up
  // and down are capped.
  double GetHariU(double span, double cap) const;
  double GetHariD(double span, double cap) const;
  double GetHariL(double span) const;
  double GetHariR(double span) const;
  // Numerator and denominator of the maximum-moment and maximum-shear
  // coefficients for n spans (0 is the overhang; above 4 counts as 4).
  int GetMmaxBunsi(int n) const;
  int GetMmaxBunbo(int n) const;
  int GetSmaxBunsi(int n) const;
  int GetSmaxBunbo(int n) const;

  int m_nZairyou = 0;
  int m_nKeisan = 0;
  int m_bHaridasi = 0;
  int m_nToubunpu = 1;
  int m_nBunpuTate = 1;
  int m_nBunpuYoko = 1;
  CDataOuryoku m_Ouryoku;
  int m_nSendanOuryoku = 0;
  int m_nScShiki = 0;
  int m_nSendanIti = 0;
  double m_dSendanX = 0.0;
  int m_nKoushiki = 2;
  double m_dHakonukiD = NO_VALUE;
  int m_nYokoSpan = 4;
  int m_nHariModeU = 0;
  int m_nHariModeD = 0;
  int m_nHariModeL = 0;
  int m_nHariModeR = 0;
  double m_dHariRatioU = 0.5;
  double m_dHariRatioD = 0.5;
  double m_dHariRatioL = 0.5;
  double m_dHariRatioR = 0.5;
  double m_dHariLenU = 0.0;
  double m_dHariLenD = 0.0;
  double m_dHariLenL = 0.0;
  double m_dHariLenR = 0.0;
  int m_nHaitiMode = 0;
  CDataAnzen m_Anzen;
  CDataTokusei m_Tokusei;

 protected:
  // The message of a frame's strengths and safety factors, or empty.
  CString CheckSeinou(bool stirrups, bool daik) const;
  // "部材強度が入力されていません。" with the tab of the strengths and the
  // names of the missing ones.
  static CString StrengthsMissing(const CString& names);
};
