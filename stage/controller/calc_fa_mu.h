// The fa-μ chart data of stage 2: for a range of lengths L or of spacings S,
// the facing coefficient fa of each row and the reduction coefficient μ of the
// facing that belongs to it (μ = 1.401 - 0.45503·log10(fa)). The reference
// page computes the rows; the page's picture, the printed page and the Word
// output draw them (CStage2::FaMuDraw) into the draw rectangle, laid out in
// chart units: x 0 (left edge) to 100 (right edge), y 0 (bottom) to 100 (top).
#pragma once

#include <vector>

#include "platform/core/object.h"
#include "platform/core/types.h"

class CDC;

class CCalcFaMu : public CObject {
 public:
  CCalcFaMu();
  ~CCalcFaMu() override = default;

  // Replaces the three row arrays by new ones of n entries, each without a
  // value (n < 0 leaves no arrays). The row count is the caller's to set.
  void NewDataArrayMemory(long n);
  bool HasArrays() const { return m_bArrays; }
  // The arrays (null without them), n entries as allocated.
  double* GetFaArray() { return m_bArrays ? m_fa.data() : nullptr; }
  double* GetMuArray() { return m_bArrays ? m_mu.data() : nullptr; }
  double* GetValueArray() { return m_bArrays ? m_value.data() : nullptr; }
  // Row i of the arrays; no value outside them or without them.
  double GetFa(long i) const { return At(m_fa, i); }
  double GetMu(long i) const { return At(m_mu, i); }
  double GetValue(long i) const { return At(m_value, i); }
  // The rows the arrays hold of the row count (never more than allocated).
  long UsableCount() const;

  long GetCalcType() const { return m_nCalcType; }
  long GetCalcCount() const { return m_nCalcCount; }
  double GetMuMin() const { return m_dMuMin; }
  double GetMuMax() const { return m_dMuMax; }
  double GetArea() const { return m_dArea; }
  double GetLStart() const { return m_dLStart; }
  double GetLEnd() const { return m_dLEnd; }
  double GetLPitti() const { return m_dLPitti; }
  double GetSStart() const { return m_dSStart; }
  double GetSEnd() const { return m_dSEnd; }
  double GetSPitti() const { return m_dSPitti; }
  void SetCalcType(long type) { m_nCalcType = type; }
  void SetCalcCount(long count) { m_nCalcCount = count; }
  void SetMuMin(double mu) { m_dMuMin = mu; }
  void SetMuMax(double mu) { m_dMuMax = mu; }
  void SetArea(double area) { m_dArea = area; }
  void SetLRange(double start, double end, double pitch) {
    m_dLStart = start;
    m_dLEnd = end;
    m_dLPitti = pitch;
  }
  void SetSRange(double start, double end, double pitch) {
    m_dSStart = start;
    m_dSEnd = end;
    m_dSPitti = pitch;
  }

  CRect GetDrawRect() const { return m_rcDraw; }
  void SetDrawRect(const CRect& rect) { m_rcDraw = rect; }
  // Chart units to device: x from the left edge, y up from the bottom edge.
  int pX(double x) const;
  int pY(double y) const;
  CPoint pP(double x, double y) const { return CPoint(pX(x), pY(y)); }
  int pW(double w) const;

  // The chart on dc in the draw rectangle.
  void Draw(CDC* dc) const;

  // μ of a facing coefficient: 1.401 - 0.45503·log10(fa); no value for a
  // missing, zero or negative fa.
  static double MuOfFa(double fa);

 private:
  double At(const std::vector<double>& values, long i) const;

  long m_nCalcType = 0;
  double m_dMuMin;
  double m_dMuMax;
  long m_nCalcCount = 0;
  bool m_bArrays = false;
  std::vector<double> m_fa;
  std::vector<double> m_mu;
  std::vector<double> m_value;
  double m_dArea;
  double m_dLEnd;
  double m_dLStart;
  double m_dSEnd;
  double m_dSStart;
  double m_dSPitti;
  double m_dLPitti;
  CRect m_rcDraw;
};
