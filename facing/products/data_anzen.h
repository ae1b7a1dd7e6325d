// Partial safety factors of the limit-state method: γc, γs, γb for Mud, Vcd,
// Vsd and Vwcd, γa, γf, γi, and a comment naming their source.
#pragma once

#include "platform/core/cstring.h"
#include "platform/core/no_value.h"

class CArchive;

class CDataAnzen {
 public:
  CDataAnzen() { InitData(); }
  virtual ~CDataAnzen() = default;
  CDataAnzen(const CDataAnzen&) = default;
  CDataAnzen& operator=(const CDataAnzen&) = default;

  void InitData();
  // The factors of the cast-frame design guide, with its reference as the comment.
  void Default();
  void SetData(double gammaC, double gammaS, double gammaBMud, double gammaBVcd, double gammaBVsd,
               double gammaBVwcd, double gammaA, double gammaF, double gammaI, const CString& comment);
  // Nine doubles, then the comment.
  int Serialize(CArchive& ar, int version);
  // γc, γs, γb(Mud), γb(Vcd), γa, γf, γi; with stirrups also γb(Vsd), γb(Vwcd).
  bool IsValid(bool stirrupsConsidered) const;

  double m_dGammaC = NO_VALUE;
  double m_dGammaS = NO_VALUE;
  double m_dGammaBMud = NO_VALUE;
  double m_dGammaBVcd = NO_VALUE;
  double m_dGammaBVsd = NO_VALUE;
  double m_dGammaBVwcd = NO_VALUE;
  double m_dGammaA = NO_VALUE;
  double m_dGammaF = NO_VALUE;
  double m_dGammaI = NO_VALUE;
  CString m_strComment;
};
