// What the three frame facings share after their geometry: the uniform load
// on the members from the force on the facing, the largest bending moment and
// shear of each member direction with their limit-state design values
// (CHanResMV), and the ground-bearing, bearing-stress and plate checks.
#pragma once

#include "facing/check/han_jouken_daik.h"
#include "facing/check/han_jouken_rtf.h"
#include "facing/check/han_jouken_waku.h"
#include "facing/check/han_res_daik.h"
#include "facing/check/han_res_rtf.h"
#include "facing/check/han_res_waku.h"
#include "platform/core/no_value.h"

class CHanResMV {
 public:
  CHanResMV() { InitData(); }
  virtual ~CHanResMV() = default;
  CHanResMV(const CHanResMV&) = default;
  CHanResMV& operator=(const CHanResMV&) = default;

  void InitData();
  // Calling order: CalcToubunpu, CalcMmax, CalcSmax. The cast and RT frames
  // take the larger direction for both; the trapezoid frame keeps each.
  void CalcToubunpu(double To, CHanJoukenWaku* j, CHanResWaku* g) { Toubunpu(To, j, g); }
  void CalcToubunpu(double To, CHanJoukenDaik* j, CHanResDaik* g) { Toubunpu(To, j, g); }
  void CalcToubunpu(double To, CHanJoukenRtf* j, CHanResRtf* g) { Toubunpu(To, j, g); }
  void CalcMmax(CHanJoukenWaku* j, CHanResWaku* g) { Mmax(j, g, true); }
  void CalcMmax(CHanJoukenDaik* j, CHanResDaik* g) { Mmax(j, g, false); }
  void CalcMmax(CHanJoukenRtf* j, CHanResRtf* g) { Mmax(j, g, true); }
  void CalcSmax(CHanJoukenWaku* j, CHanResWaku* g) { Smax(j, g, true); }
  void CalcSmax(CHanJoukenDaik* j, CHanResDaik* g) { Smax(j, g, false); }
  void CalcSmax(CHanJoukenRtf* j, CHanResRtf* g) { Smax(j, g, true); }
  // A direction without a span and without an overhang, while the other has
  // one or the other: it takes no share of To (w stays unset) and has no
  // forces (M1, M2, S1, S2 unset). The cast and RT frames take the other
  // direction's maxima for both; the trapezoid frame's maxima of it are 0.
  static bool IsIdle(const CHanResFrame& g, int dir);
  // Mmax and Smax of both directions set.
  bool IsMmaxSmax() const;
  double GetMmax(int dir) const { return m_dMmax[Dir(dir)]; }
  double GetSmax(int dir) const { return m_dSmax[Dir(dir)]; }
  double GetM_Dash(int dir) const { return m_dMDash[Dir(dir)]; }
  double GetV_Dash(int dir) const { return m_dVDash[Dir(dir)]; }
  double GetMd(int dir) const { return m_dMd[Dir(dir)]; }
  double GetVd(int dir) const { return m_dVd[Dir(dir)]; }

  double m_dL[2];
  double m_dW[2];
  double m_dM1[2];
  double m_dM2[2];
  double m_dS1[2];
  double m_dS2[2];
  double m_dX;
  double m_dMmax[2];
  double m_dSmax[2];
  double m_dMDash[2];
  double m_dVDash[2];
  double m_dMd[2];
  double m_dVd[2];

 private:
  static int Dir(int dir) { return dir != 0 ? 1 : 0; }
  void Toubunpu(double To, CHanJoukenFrm* j, CHanResFrame* g);
  void Mmax(CHanJoukenFrm* j, CHanResFrame* g, bool common);
  void Smax(CHanJoukenFrm* j, CHanResFrame* g, bool common);
  void CalcMoment(int dir, CHanJoukenFrm* j, int n, double l, double la, double lb);
  void CalcSendan(int dir, CHanJoukenFrm* j, int n, double l, double la, double lb, double b, double h);
  // The larger of the two parts of each direction, then (cast and RT frames)
  // of the two directions (an idle one takes no part), and the design values
  // under the limit-state method.
  static void Governing(double (&part1)[2], double (&part2)[2], double (&max)[2], double (&dash)[2],
                        double (&design)[2], CHanJoukenFrm* j, bool common, const bool (&idle)[2]);
};

// The ground under the frame: pressure q = To / A against qa (kN/m²).
class CHanResJiban {
 public:
  CHanResJiban() { InitData(); }
  virtual ~CHanResJiban() = default;
  CHanResJiban(const CHanResJiban&) = default;
  CHanResJiban& operator=(const CHanResJiban&) = default;
  void InitData();
  // The cast and trapezoid frames; the RT frame has no ground check.
  void Calc(double To, CHanResFrame* g);

  double m_dQ = NO_VALUE;
  double m_dA = NO_VALUE;
  int m_nJudge = 0;
};

// The bearing stress of the frame material under the plate (N/mm²).
class CHanResSiatu {
 public:
  CHanResSiatu() { InitData(); }
  virtual ~CHanResSiatu() = default;
  CHanResSiatu(const CHanResSiatu&) = default;
  CHanResSiatu& operator=(const CHanResSiatu&) = default;
  void InitData();
  void Calc(double To, CHanJoukenFrm* j, CHanResFrame* g);

  double m_dSigmaB = NO_VALUE;
  double m_dSigmaBa = NO_VALUE;
  double m_dSigmaBa1 = NO_VALUE;
  double m_dSigmaBa2 = NO_VALUE;
  double m_dA = NO_VALUE;
  double m_dAa = NO_VALUE;
  int m_nJudge = 0;
};

// The required thickness of the bearing plate (no judgement).
class CHanResPlate {
 public:
  CHanResPlate() { InitData(); }
  virtual ~CHanResPlate() = default;
  CHanResPlate(const CHanResPlate&) = default;
  CHanResPlate& operator=(const CHanResPlate&) = default;
  void InitData();
  void Calc(double To, CHanResFrame* g);

  double m_dN = NO_VALUE;   // N
  double m_dM = NO_VALUE;   // N·mm
  double m_dT = NO_VALUE;   // mm
};
