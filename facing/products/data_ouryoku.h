// Allowable stresses of the allowable-stress method (N/mm2): σck, σca, τca,
// τpa, τoa of the frame material and σsa of the bars, with a note.
#pragma once

#include "platform/core/cstring.h"
#include "platform/core/no_value.h"

class CArchive;

class CDataOuryoku {
 public:
  CDataOuryoku() { InitData(); }
  virtual ~CDataOuryoku() = default;
  CDataOuryoku(const CDataOuryoku&) = default;
  CDataOuryoku& operator=(const CDataOuryoku&) = default;

  void InitData();
  void SetData(double sigmaCk, double sigmaCa, double tauCa, double tauPa, double tauOa, double sigmaSa,
               const CString& note);
  // Six doubles, then the note.
  int Serialize(CArchive& ar, int version);
  // σck, σca, τca, τoa and σsa set (τpa is optional).
  bool IsValid() const;

  double m_dSigmaCk = NO_VALUE;
  double m_dSigmaCa = NO_VALUE;
  double m_dTauCa = NO_VALUE;
  double m_dTauPa = NO_VALUE;
  double m_dTauOa = NO_VALUE;
  double m_dSigmaSa = NO_VALUE;
  CString m_strBikou;
};
