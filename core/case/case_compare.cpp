/*
 * Holds the comparison table's record and moves it to and from the archive in the layout the
 * document version calls for. Serialize handles versions from 1000 and hands older ones to
 * Serialize10. Both read into a copy and assign it only at the end, so an exception midway leaves
 * the record untouched. Fields an old layout lacks mostly keep their present values, which are
 * those of Init in a fresh record.
 */
#include "core/case/case_compare.h"

#include <cstdint>

#include "platform/core/archive.h"

namespace {

// The versions at which the record gained its parts.
constexpr int kVersionCurrentLayout = 1000;  // notes and shown stage may follow
constexpr int kVersionNotes = 1001;
constexpr int kVersionShowStage = 1121;
constexpr int kVersionTitle = 675;        // title and the first three alternatives
constexpr int kVersionSixAlternatives = 700;

}  // namespace

CCaseCompare::CCaseCompare() { Init(); }

CCaseCompare::~CCaseCompare() = default;

void CCaseCompare::Init() {
  m_title = "切土補強土工法による比較表";
  m_showStage = 0;
  for (int i = 0; i < kAlternatives; ++i) {
    m_caseNo[i] = -1;
    m_mark[i] = -1;
    for (int row = 0; row < kNoteRows; ++row) m_note[row][i].Empty();
  }
}

void CCaseCompare::Serialize(CArchive& ar, int version) {
  if (version < kVersionCurrentLayout) {
    Serialize10(ar, version);
    return;
  }
  if (ar.IsStoring()) {
    ar << m_title << static_cast<std::int32_t>(m_showStage);
    for (int i = 0; i < kAlternatives; ++i) {
      ar << static_cast<std::int32_t>(m_caseNo[i]) << static_cast<std::int32_t>(m_mark[i]);
      for (int row = 0; row < kNoteRows; ++row) ar << m_note[row][i];
    }
    return;
  }
  CCaseCompare read(*this);
  ar >> read.m_title;
  if (version >= kVersionShowStage) {
    std::int32_t stage = 0;
    ar >> stage;
    read.m_showStage = stage;
  } else {
    // The copy carries the present stage, so it must be reset explicitly.
    read.m_showStage = 0;
  }
  for (int i = 0; i < kAlternatives; ++i) {
    std::int32_t caseNo = 0, mark = 0;
    ar >> caseNo >> mark;
    read.m_caseNo[i] = caseNo;
    read.m_mark[i] = mark;
    // At version 1000 no notes are read, and the copy's own notes survive.
    if (version >= kVersionNotes)
      for (int row = 0; row < kNoteRows; ++row) ar >> read.m_note[row][i];
  }
  *this = read;
}

void CCaseCompare::Serialize10(CArchive& ar, int version) {
  if (ar.IsStoring()) {
    ar << m_title;
    for (int i = 0; i < kAlternatives; ++i)
      ar << static_cast<std::int32_t>(m_caseNo[i]) << static_cast<std::int32_t>(m_mark[i]);
    return;
  }
  // Nothing is consumed, so the archive position does not move.
  if (version < kVersionTitle) return;
  const int count = version < kVersionSixAlternatives ? 3 : kAlternatives;
  // At version 680 count is 3: alternatives 0 to 2 are read, 3 to 5 keep the copied values.
  CCaseCompare read(*this);
  ar >> read.m_title;
  for (int i = 0; i < count; ++i) {
    std::int32_t caseNo = 0, mark = 0;
    ar >> caseNo >> mark;
    read.m_caseNo[i] = caseNo;
    read.m_mark[i] = mark;
  }
  *this = read;
}

CString CCaseCompare::MarkStr(int mark) {
  switch (mark) {
    case 0: return "◎";
    case 1: return "○";
    case 2: return "△";
    case 3: return "×";
    // The -1 set by Init ends here as blank text.
    default: return CString();
  }
}

CString CCaseCompare::GetMark(int alternative) const {
  if (alternative < 0 || alternative >= kAlternatives) return CString();
  return MarkStr(m_mark[alternative]);
}
