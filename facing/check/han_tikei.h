// The terrain of a design case as the facing dialogs show it: the slopes of
// the reinforcement ranges with their gradient, the strata with their soil
// values, and the back-calculated strength. Rebuilt before each facing
// dialog, never stored.
#pragma once

#include "platform/core/arrays.h"
#include "platform/core/cstring.h"
#include "platform/core/no_value.h"
#include "platform/core/types.h"

struct sHanKoubai {
  CString m_strName;
  double m_dN = NO_VALUE;      // gradient 1:N (horizontal per vertical)
  double m_dTheta = NO_VALUE;  // slope angle, degrees
};

struct sHanTiso {
  CString m_strName;
  CString m_strSoil;
  double m_dGammaT = NO_VALUE;    // kN/m3
  double m_dGammaSat = NO_VALUE;  // kN/m3
  double m_dC = NO_VALUE;         // kN/m2
  double m_dFai = NO_VALUE;       // degrees
  COLORREF m_Color = 0;
};

class CHanTikei {
 public:
  CHanTikei() = default;
  virtual ~CHanTikei() { RemoveAll(); }
  CHanTikei(const CHanTikei&) = delete;
  CHanTikei& operator=(const CHanTikei&) = delete;

  // Deletes every slope and stratum; the four scalar members keep their values.
  void RemoveAll();
  // A slope from the two end points of a range's slope line; its gradient and
  // angle stay NO_VALUE for a vertical or horizontal line or a missing coordinate.
  void AddKoubai(const CString& name, double x1, double y1, double x2, double y2);
  void AddTiso(const CString& name, const CString& soil, double gammaT, double gammaSat, double c, double fai,
               COLORREF color);
  int GetKoubaiSize() const { return m_aKoubai.GetSize(); }
  int GetTisoSize() const { return m_aTiso.GetSize(); }
  // Null when i is out of range.
  sHanKoubai* GetAtKoubai(int i) const;
  sHanTiso* GetAtTiso(int i) const;

  CTypedPtrArray<CPtrArray, sHanKoubai*> m_aKoubai;
  CTypedPtrArray<CPtrArray, sHanTiso*> m_aTiso;
  int m_bGyaku = 0;
  double m_dGyakuC = NO_VALUE;
  double m_dGyakuFai = NO_VALUE;
  int m_bRepeat = 0;
};
