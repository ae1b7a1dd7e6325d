// The comparison record of the project: the title of the comparison table of
// the cases, the stage whose section the table shows, and for each of the six
// alternatives the case slot, the judgement mark and five rows of notes. The
// case array keeps one and stores it after the ten cases.
#pragma once

#include "platform/core/cstring.h"

class CArchive;

class CCaseCompare {
 public:
  static constexpr int kAlternatives = 6;  // alternatives 1-6 of the table
  static constexpr int kNoteRows = 5;      // note rows per alternative

  CCaseCompare();
  virtual ~CCaseCompare();
  CCaseCompare(const CCaseCompare&) = default;
  CCaseCompare& operator=(const CCaseCompare&) = default;

  // Title "切土補強土工法による比較表", stage-2 section, no case and no mark
  // for any alternative, every note empty.
  void Init();

  // The record at the given document version. From 1000 on: title, shown
  // stage, then per alternative its case slot, its mark and its five notes
  // (row 1 to row 5). Reading an older file skips what it does not hold: the
  // shown stage before 1121 (it becomes 0), the notes before 1001. Below 1000
  // the layout of Serialize10 is used. Reading is all or nothing: a short or
  // corrupt archive raises CArchiveException and leaves the record as it was.
  void Serialize(CArchive& ar, int version);
  // The layout before version 1000: title, then per alternative its case slot
  // and mark. Reading: nothing below 675, three alternatives up to 699, six
  // from 700; what is not read keeps its value.
  void Serialize10(CArchive& ar, int version);

  // "◎" for 0, "○" for 1, "△" for 2, "×" for 3, else empty.
  static CString MarkStr(int mark);
  // The mark text of alternative 0-5; empty outside 0-5.
  CString GetMark(int alternative) const;
  // The number of marks that MarkStr names.
  static int GetMarkNum() { return 4; }

  CString m_title;                            // title of the comparison table
  int m_showStage = 0;                        // 0 the stage-2 result, 1 the stage-3 result
  int m_caseNo[kAlternatives];                // case slot 0-9 of each alternative; -1 none
  int m_mark[kAlternatives];                  // judgement mark 0-3 of each alternative; -1 none
  CString m_note[kNoteRows][kAlternatives];   // [row][alternative]
};
