// The slice-method calculators: the safety factor of a slip surface from the
// sums over its slices, the earthquake safety factor, the safety factors with
// a reinforcement pattern, the required restraining force and the
// back-calculation of C and tan φ. The three methods share one calculation;
// they differ in the formula of the pore-water force, which the slices take
// from the case's formula code (U = u l, u b cos θ, u b), and in their code
// and name.
#pragma once

#include "core/geometry/dpoint.h"
#include "platform/core/cstring.h"
#include "platform/core/no_value.h"

class CCase;
class CHokyoPattern;
class CSlice;
class CSliceList;
struct RESULTSLICE;

class CCalcBase {
 public:
  // suiatu: the case takes water pressure into account (the pore-water
  // factor is 1, else 0).
  explicit CCalcBase(int suiatu);
  CCalcBase(const CCalcBase&) = default;
  CCalcBase& operator=(const CCalcBase&) = default;
  virtual ~CCalcBase() = default;

  // The formula code and the method name.
  virtual int WhatKind() const = 0;
  virtual CString WhatName() const = 0;
  // 0 when the case checks earthquakes but has no seismic coefficient.
  virtual int CheckCaseParams(CCase* c);
  // Fs and the earthquake Fse; with a pattern (stage not -1) also FsR and
  // FseR with the reinforcement's resistance. Every output may be null.
  virtual void KeisanFs(CSliceList* list, CCase* c, double* fs, double* fse, CHokyoPattern* pattern, double* fsR,
                        double* fseR, int stage);
  // Takes the slope direction of the list; returns the last slice index.
  virtual int GetMaxSliceIdx(CSliceList* list);
  // Clears the totals of the list.
  virtual int InitCalc(CSliceList* list, int stage);
  // Weight, base, pore water and loads of one slice into its result.
  // 0 when the slice cannot be calculated.
  virtual int SetSliceParam(CSlice* s, CCase* c, bool last, int stage);
  // The slice sums; 1 on success.
  virtual int CalcCore(CSliceList* list, CCase* c, int stage, int seismic, double* unused);
  virtual int FixRuIndex(int i, int max);

  // Safety factors and the required restraining forces Pr and Pre for the
  // planned safety factors Fsp and Fspe. Every output may be null.
  void KeisanFsPr(double fsp, double fspe, CSliceList* list, CCase* c, double* fs, double* fse, double* pr,
                  double* pre, CHokyoPattern* pattern, double* fsR, double* fseR, int stage);
  void KeisanPr(double fsp, double fspe, CSliceList* list, CCase* c, double* pr, double* pre);
  // The two ends of the line of (C, tan φ) that give Fs: C with tan φ = 0,
  // tan φ with C = 0, unrounded. True when both are set.
  bool KeisanReverse(CSliceList* list, CCase* c, double* C, double* tanFai, double fs, int quake);
  // tan φ (C) of the slices whose strength a back-analysis determines, for
  // the given C (tan φ) and safety factor; NO_VALUE when it cannot be formed.
  double KeisanTFFromC(CSliceList* list, CCase* c, double C, double fs, bool round, int quake);
  double KeisanCFromTF(CSliceList* list, CCase* c, double tanFai, double fs, bool round, int quake);
  // The effective normal force N - U of a slice (kind 0) or Nq - Ne - U;
  // under the no-tension switch U is lowered to N (Nq) where it exceeds it.
  double CalcNU(RESULTSLICE* r, int kind, CCase* c);
  // C and φ (radians) of slice i; true when both are set and the slice's
  // strength is not one that a back-analysis determines.
  bool GetCFai(CSliceList* list, int i, CSlice* s, double& C, double& fai);
  static void ClearSliceParam(RESULTSLICE* r);
  // A safety factor as it is shown: rounded by its rule and read back from
  // its display text ("%f" cut after the rule's decimals).
  static double DisplayedFs(double fs);

  double GetKh() const { return m_kh; }
  bool IsGyakuMode() const { return m_bGyaku; }

 protected:
  // The back-calculation sums of steps shared by both directions; false when
  // they cannot be formed. T is the driving sum of the condition.
  bool GyakuSums(CSliceList* list, CCase* c, int quake, double& T, double& sumSf, double& sumNU, double& sumL);

  // ---- Members (declaration order) ----
  double m_kh = NO_VALUE;
  bool m_rightUpper = false;
  bool m_bGyaku = false;
  double m_suiatu = 1.0;  // multiplies every slice's U
  int m_first = 0;
  int m_last = -1;
  // The mass centroid of the arc slice SetSliceParam took last.
  CDPoint m_centroid;
};

// "Fellenius法"; its calculation serves the other two methods as well.
class CCalcFellenius : public CCalcBase {
 public:
  explicit CCalcFellenius(int suiatu) : CCalcBase(suiatu) {}
  int WhatKind() const override { return 0; }
  CString WhatName() const override { return "Fellenius法"; }
  int CalcCore(CSliceList* list, CCase* c, int stage, int seismic, double* unused) override;
};

// "修正Fellenius法" (U = u b cos θ).
class CCalcFelleniusRevise : public CCalcFellenius {
 public:
  explicit CCalcFelleniusRevise(int suiatu) : CCalcFellenius(suiatu) {}
  int WhatKind() const override { return 1; }
  CString WhatName() const override { return "修正Fellenius法"; }
};

// "Fellenius法（経験式）" (U = u b).
class CCalcFelleniusOld : public CCalcFellenius {
 public:
  explicit CCalcFelleniusOld(int suiatu) : CCalcFellenius(suiatu) {}
  int WhatKind() const override { return 2; }
  CString WhatName() const override { return "Fellenius法（経験式）"; }
};
