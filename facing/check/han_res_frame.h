// The frame grid of one facing range shared by the cast, trapezoid and RT
// frames: per member direction (0 down the slope, 1 across it) the span count,
// span and the two overhangs of the layout, the beam model of direction 0 used
// for the member forces, and the inputs of the bearing, plate and ground
// checks. Each frame kind adds its section (CHanResWaku, CHanResDaik,
// CHanResRtf); lengths are metres, section sizes millimetres.
#pragma once

#include "platform/core/no_value.h"

class CArchive;

class CHanResFrame {
 public:
  CHanResFrame() = default;
  virtual ~CHanResFrame() = default;
  CHanResFrame(const CHanResFrame&) = default;
  CHanResFrame& operator=(const CHanResFrame&) = default;

  void InitFrame();

  // The width the overhangs and member loads use, the height, the effective
  // height, and the two widths of a trapezoidal face (mm).
  virtual double Get_b() const = 0;
  virtual double Get_h() const = 0;
  virtual double Get_d() const = 0;
  virtual double Get_b1() const { return Get_b(); }
  virtual double Get_b2() const { return Get_b(); }

  // dir 0: the beam model (GetSpan -1 for a negative count); else direction 1.
  int GetSpan(int dir) const;
  double Getla(int dir) const;
  double Getlb(int dir) const;
  void SetSpan(int dir, int count);
  void Setla(int dir, double v);
  void Setlb(int dir, double v);
  int GetCompSpan() const { return GetSpan(0); }

  double CalcTotalL(int dir) const;
  double CalcTotalLengReal(int dir) const;
  double CalcTotalCompL(int dir) const;
  double CalcTotalL10() const;
  double CalcFutanL(int dir, bool byTotal) const;
  // Bearing areas (mm²): the whole crossing and the area under the plate.
  virtual double CalcSiatuA() const = 0;
  double CalcSiatuAa() const;
  // Ground-contact area per member (m²); NO_VALUE where there is no ground check.
  virtual double CalcJibanA() const { return NO_VALUE; }

  // The layout values are all there for a calculation: spans and overhangs of
  // both directions and of the beam model, span counts not negative, and a
  // direction with spans has a span other than 0.
  bool CheckLayout() const;
  bool CheckInFrame(double areaL, double widest) const;
  bool CheckSiatu() const;
  bool CheckPlate() const;
  bool CheckJiban() const;

  int m_nSpan[2] = {-1, -1};
  double m_dSpan[2] = {NO_VALUE, NO_VALUE};
  double m_dLa[2] = {NO_VALUE, NO_VALUE};
  double m_dLb[2] = {NO_VALUE, NO_VALUE};
  int m_nCompSpan = -1;
  double m_dCompLa = NO_VALUE;
  double m_dCompLb = NO_VALUE;
  double m_dHakonukiD = NO_VALUE;
  int m_bSiatu = 0;
  double m_dPlateU = NO_VALUE;
  int m_nPlateShape = 0;     // 0 square, 1 circular
  int m_bHakonukiKoujo = 0;  // 1: the box-out is deducted from the bearing area
  int m_bJiban = 0;          // ground check (cast and trapezoid frames)
  double m_dQa = NO_VALUE;
  int m_bPlate = 0;
  double m_dPlateSigma = NO_VALUE;
  double m_dPlateT = NO_VALUE;
  double m_dPlateD1 = NO_VALUE;

 protected:
  // The layout, the beam model, D, the bearing flag, plate width, shape and
  // deduction, by version.
  void SerializeLayout(CArchive& ar, int version);
  // The ground flag and qa (cast and trapezoid frames).
  void SerializeJiban(CArchive& ar);
  // The plate check flag, σsa, t and D1, by version.
  void SerializePlate(CArchive& ar, int version);
  // The count the whole length is shared by in CalcFutanL.
  virtual int FutanCount(int dir) const { return GetSpan(dir); }

 private:
  double Overhang(double v) const;
  double Total(int n, double l, double la, double lb, bool halfWidth) const;
};
