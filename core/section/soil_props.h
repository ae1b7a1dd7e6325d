// The soil constants of one stratum (CTisoProp) and the ground data from
// which the ultimate skin friction between grout body and ground is looked up
// (CTisoTauP, with the reference table of skin-friction values).
#pragma once

#include "core/geometry/dpoint.h"
#include "platform/core/cstring.h"
#include "platform/core/object.h"
#include "platform/core/types.h"

class CArchive;

// Ground types of the skin-friction lookup.
enum TibanKind {
  TIBAN_DIRECT = 0,     // 指定: the value is entered directly
  TIBAN_HARD_ROCK = 1,  // 硬岩
  TIBAN_SOFT_ROCK = 2,  // 軟岩
  TIBAN_WEATHERED = 3,  // 風化岩
  TIBAN_HARDPAN = 4,    // 土丹
  TIBAN_GRAVEL = 5,     // 砂礫
  TIBAN_SAND = 6,       // 砂
  TIBAN_COHESIVE = 7    // 粘性土
};

class CTisoTauP : public CObject {
 public:
  // Number of skin-friction sources (one table per source) and rows per source.
  static constexpr int kSources = 4;
  static constexpr int kRows = 15;

  CTisoTauP();
  CTisoTauP(const CTisoTauP&) = default;
  CTisoTauP& operator=(const CTisoTauP&) = default;

  // Fills the reference table; N value and ground type are not touched.
  void Init();
  // Skin friction τp (N/mm2) of the ground type for a source 0-3; for
  // cohesive soil the factor of c/1000. NO_VALUE for a directly entered
  // value, an unknown type or source, or a missing N value.
  double GetTauP(int source) const;
  CString GetTibanNameStr() const;
  // Copies the N value and the ground type (the table is the same everywhere).
  void Copy(const CTisoTauP* other);
  // double N value, int ground type.
  void Serialize(CArchive& ar) override;

  double m_table[kSources][kRows];
  double m_nValue = NO_VALUE;
  int m_tiban = TIBAN_DIRECT;
};

class CTisoProp : public CObject {
 public:
  CTisoProp() = default;
  CTisoProp(const CString& name, const CString& soilName, COLORREF color, double gammaT, double gammaSat,
            double phi, double c, double coefK, double baseLevel, double c0, int useCoef, double tauP,
            int noPass, const CString& text, int estClass);
  CTisoProp(const CTisoProp&) = default;
  CTisoProp& operator=(const CTisoProp&) = default;

  // Copies every field with the ground type and N value of the τp data.
  void Copy(const CTisoProp* other);
  // 0 when the compared constants are all equal (doubles exactly), else 1.
  // The text and the τp ground data are not compared.
  int Compare(const CTisoProp* other) const;
  bool IsEmpty() const { return m_name.IsEmpty(); }
  // Rounds γsat, γt, φ and c within their ranges; values outside become NO_VALUE.
  void ChangeValid();
  // Sets τp from the ground type of the τp data (type 0 keeps the entered value).
  void CalcTauP(int source);
  // Reads older layouts by the document version; writes every item.
  void Serialize(CArchive& ar) override;

  CString m_name;                          // 地層名
  CString m_soilName;                      // 土質名
  COLORREF m_color = RGB(255, 255, 255);
  double m_gammaT = NO_VALUE;              // γt (kN/m3)
  double m_gammaSat = NO_VALUE;            // γsat (kN/m3)
  double m_phi = NO_VALUE;                 // φ (degrees)
  double m_c = NO_VALUE;                   // c (kN/m2)
  double m_coefK = NO_VALUE;               // strength increase (kN/m2 per m)
  double m_baseLevel = NO_VALUE;           // reference elevation H (m)
  double m_c0 = NO_VALUE;                  // C0 at H (kN/m2)
  int m_bUseCoef = 0;                      // 強度増加係数を考慮
  double m_tauP = NO_VALUE;                // τp (N/mm2)
  int m_bNoPass = 0;                       // slip surfaces must not pass
  CString m_text;
  int m_estClass = -1;                     // soil class of the estimate (-1 none)
  CTisoTauP m_tauPTable;
};
