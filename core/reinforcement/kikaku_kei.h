// One nominal size (呼び径) of a member material: its name, unit mass, the
// nominal diameter and area for the general and the corrosive case, the
// drilled-hole diameter and the steel price list of the estimate, whose first
// integer is the steel-type code (0 standard, 1 self-drilling, 2 other).
#pragma once

#include <cstddef>

#include "estimate/model/tanka_kouzai.h"
#include "platform/core/cstring.h"
#include "platform/core/no_value.h"
#include "platform/core/object.h"

class CArchive;

class CKikakuKei : public CObject {
 public:
  // Fewest bytes a size takes in a project file: an empty name and six doubles
  // (the oldest layouts carry no steel list).
  static constexpr std::size_t kMinStoredBytes = 1 + 6 * 8;

  CString m_strName;                  // 呼び径
  double m_dW = NO_VALUE;             // unit mass, kg/m
  double m_dD = NO_VALUE;             // nominal diameter, mm (general)
  double m_dAs = NO_VALUE;            // nominal area, cm2 (general)
  double m_dDFushoku = NO_VALUE;      // nominal diameter, mm (corrosive)
  double m_dAsFushoku = NO_VALUE;     // nominal area, cm2 (corrosive)
  double m_dSakkou = NO_VALUE;        // drilled-hole diameter D, mm
  CTankaKouzai m_TankaKouzai;         // steel price list

  CKikakuKei() = default;
  CKikakuKei(const CKikakuKei&) = default;
  // Name, the six values and the steel list.
  CKikakuKei& operator=(const CKikakuKei&) = default;
  void Copy(const CKikakuKei* src) { *this = *src; }
  // Names, the six values (exactly) and the steel lists.
  int IsSame(const CKikakuKei* other) const;

  // Non-zero corroded: the corrosive-case value.
  double Getd(int corroded) const { return corroded ? m_dDFushoku : m_dD; }
  double GetAs(int corroded) const { return corroded ? m_dAsFushoku : m_dAs; }
  int GetKouzaiType() const { return m_TankaKouzai.KouzaiType; }
  // 1 when the name, d and As are set, and with corrosion considered also
  // the corrosive d and As.
  int DataCheck(int corrosion) const;
  int IsSameNNS490Rod() const { return m_dD == 22.2 && m_dAs == 3.871 ? 1 : 0; }
  int IsSameNNSRod() const { return m_dD == 28.5 && m_dAs == 4.35 ? 1 : 0; }

  // Fewest bytes a size takes in a spec file: an empty name, six doubles and
  // the steel list.
  static constexpr std::size_t kMinFileBytes = 1 + 6 * 8 + CTankaKouzai::kMinCurrentBytes;

  // The project layout of the document version: the current one above 715,
  // else Serialize7. A failed read leaves the size as it was.
  void Serialize(CArchive& ar) override;
  void Serialize7(CArchive& ar);
  // The size in a spec file: name, the six values and the steel list in its
  // catalogue layout (the same in every file version). A failed read leaves
  // the size as it was.
  void Serializekkk(CArchive& ar, int version);
};
