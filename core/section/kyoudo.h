// Specified strengths: pairs of cohesion C and friction angle φ (kept beside
// its tangent) with a remark, which the engineer enters for the stability
// calculation with specified strengths. The project holds one list of them.
#pragma once

#include "core/geometry/dpoint.h"
#include "platform/core/arrays.h"
#include "platform/core/cstring.h"
#include "platform/core/object.h"

class CArchive;

class CKyoudo : public CObject {
 public:
  CKyoudo() = default;
  CKyoudo(const CKyoudo&) = default;
  CKyoudo& operator=(const CKyoudo&) = default;

  double GetC() const { return m_c; }
  void SetC(double c) { m_c = c; }
  // φ and tan φ are separate values: neither is derived from the other.
  double GetFai() const { return m_fai; }
  void SetFai(double fai) { m_fai = fai; }
  double GetTanFai() const { return m_tanFai; }
  void SetTanFai(double tanFai) { m_tanFai = tanFai; }
  const CString& GetBikou() const { return m_bikou; }
  void SetBikou(const CString& bikou) { m_bikou = bikou; }

  // Copies C, tan φ, φ and the remark.
  void Copy(const CKyoudo* source);
  // double C, double tan φ, double φ, string remark. A short archive leaves
  // the values as they were.
  void Serialize(CArchive& ar) override;

  double m_c = NO_VALUE;       // cohesion C (kN/m2)
  double m_fai = NO_VALUE;     // friction angle φ (degrees)
  double m_tanFai = NO_VALUE;  // tan φ
  CString m_bikou;             // 備考
};

class CKyoudoArray : public CObArray {
 public:
  CKyoudoArray() = default;
  ~CKyoudoArray() override;
  CKyoudoArray(const CKyoudoArray&) = delete;
  CKyoudoArray& operator=(const CKyoudoArray&) = delete;

  // The element at index, or null outside the list.
  CKyoudo* GetKyoudo(int index) const;
  // Deletes every element.
  void DeleteAll();
  // int count, then each element. Reading builds the new elements first and
  // replaces (and deletes) the old ones only when all were read; a short or
  // corrupt archive leaves the list as it was and raises CArchiveException.
  void Serialize(CArchive& ar) override;
};
