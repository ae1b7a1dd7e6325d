/*
 * Fills, clears and archives the four texts of one range, with SetNames as the common path for
 * Clear and for a finished read.
 */
#include "core/stages/kikaku_hani.h"

#include "platform/core/archive.h"

CKikakuHani::CKikakuHani(const CString& kind, const CString& material, const CString& first, const CString& last)
    : m_syubetu(kind), m_zaisitu(material), m_yobikei1(first), m_yobikei2(last) {}

void CKikakuHani::SetNames(const CString& kind, const CString& material, const CString& first, const CString& last) {
  m_syubetu = kind;
  m_zaisitu = material;
  m_yobikei1 = first;
  m_yobikei2 = last;
}

void CKikakuHani::SetSyuZai(const CString& kind, const CString& material) {
  m_syubetu = kind;
  m_zaisitu = material;
}

void CKikakuHani::Clear() { SetNames("", "", "", ""); }

void CKikakuHani::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_syubetu << m_zaisitu << m_yobikei1 << m_yobikei2;
    return;
  }
  // All four are read into locals first, so SetNames runs only once no extraction can throw any
  // more.
  CString kind, material, first, last;
  ar >> kind >> material >> first >> last;
  SetNames(kind, material, first, last);
}
