// The values the Word chapters of the non-frame method compute once and read
// in several places: the required forces of the slip surface for the normal
// and the earthquake case, and per member of the arrangement its tensile
// force Pri and the fixing lengths Lca and Lpa for each case.
//
// Order of use: Init, SetSize with the member count, the setters, any number
// of reads, Release.
#pragma once

#include <vector>

class CHokyoPattern;

class CStageCommonNNF {
 public:
  CStageCommonNNF() { Init(); }
  ~CStageCommonNNF() { Release(); }
  CStageCommonNNF(const CStageCommonNNF&) = delete;
  CStageCommonNNF& operator=(const CStageCommonNNF&) = delete;

  // Every value as at construction; the per-member arrays are forgotten.
  void Init();
  // Drops the per-member arrays (nothing when there are none).
  void Release();
  // n >= 0: new per-member arrays of n entries, each without a value
  // (arrays of an earlier SetSize are replaced); n < 0: nothing.
  void SetSize(int n);
  bool HasArrays() const { return m_bArrays; }
  int GetSize() const { return m_bArrays ? static_cast<int>(m_pri[0].size()) : 0; }

  // Case 1 is the earthquake case; every other number reads the normal one.
  double GetPr(int kase) const { return m_pr[Index(kase)]; }
  double GetTr(int kase) const { return m_tr[Index(kase)]; }
  // Per member i; no value outside the arrays or without them.
  double GetPri(int i, int kase) const { return At(m_pri, i, kase); }
  double GetLca(int i, int kase) const { return At(m_lca, i, kase); }
  double GetLpa(int i, int kase) const { return At(m_lpa, i, kase); }

  void SetPattern(CHokyoPattern* pattern) { m_pPattern = pattern; }
  CHokyoPattern* GetPattern() const { return m_pPattern; }
  void SetSlipIndex(int index) { m_nSlip = index; }
  int GetSlipIndex() const { return m_nSlip; }
  void SetQuake(bool quake) { m_bQuake = quake; }
  bool IsQuake() const { return m_bQuake; }
  void SetPr(int kase, double value) { m_pr[Index(kase)] = value; }
  void SetTr(int kase, double value) { m_tr[Index(kase)] = value; }
  // Outside the arrays nothing is stored.
  void SetPri(int i, int kase, double value) { Put(m_pri, i, kase, value); }
  void SetLca(int i, int kase, double value) { Put(m_lca, i, kase, value); }
  void SetLpa(int i, int kase, double value) { Put(m_lpa, i, kase, value); }

 private:
  using Pair = std::vector<double>[2];
  static int Index(int kase) { return kase == 1 ? 1 : 0; }
  double At(const Pair& arrays, int i, int kase) const;
  void Put(Pair& arrays, int i, int kase, double value);

  CHokyoPattern* m_pPattern = nullptr;
  int m_nSlip = 0;
  double m_pr[2];
  double m_tr[2];
  bool m_bQuake = false;
  bool m_bArrays = false;
  Pair m_pri;
  Pair m_lca;
  Pair m_lpa;
};
