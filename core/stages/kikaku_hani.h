// One range of member specifications that the arrangement design tries:
// kind (種別), material (材質) and the first and last nominal diameter (呼び径)
// of the range. The stage-2 engine keeps a list of them.
#pragma once

#include "platform/core/cstring.h"
#include "platform/core/object.h"

class CArchive;

class CKikakuHani : public CObject {
 public:
  // Four empty texts.
  CKikakuHani() = default;
  CKikakuHani(const CString& kind, const CString& material, const CString& first, const CString& last);
  CKikakuHani(const CKikakuHani&) = default;
  CKikakuHani& operator=(const CKikakuHani&) = default;

  void SetNames(const CString& kind, const CString& material, const CString& first, const CString& last);
  // Kind and material only; the diameters stay.
  void SetSyuZai(const CString& kind, const CString& material);
  // All four become empty.
  void Clear();

  const CString& GetSyubetu() const { return m_syubetu; }
  const CString& GetZaisitu() const { return m_zaisitu; }
  const CString& GetYobikei1() const { return m_yobikei1; }
  const CString& GetYobikei2() const { return m_yobikei2; }

  // The four texts in the order kind, material, first diameter, last
  // diameter, each a length-prefixed string. A read that fails part-way
  // leaves the range as it was (CArchiveException).
  void Serialize(CArchive& ar) override;

 private:
  CString m_syubetu;   // 種別
  CString m_zaisitu;   // 材質
  CString m_yobikei1;  // first nominal diameter
  CString m_yobikei2;  // last nominal diameter
};
