// The settings of the member-length optimisation of a case: how the member
// rows are shortened (several tiers together or in an oblique profile), how
// many tiers move together, in which direction or over which range of tiers,
// the length removed per step and the two least lengths that no member goes
// below. Every case embeds one and stores it with itself.
#pragma once

#include "core/geometry/dpoint.h"
#include "platform/core/object.h"

class CArchive;
class CHokyoPattern;
class CHokyoResArray;

class COptimizeLength : public CObject {
 public:
  COptimizeLength() { Init(); }
  // Deletes the candidates of the last run.
  ~COptimizeLength() override { DeleteResArray(); }
  // A copy takes the stored settings only; its run state starts afresh and
  // it holds no candidates.
  COptimizeLength(const COptimizeLength& other) : CObject() { *this = other; }
  // Copies the six integers and the three lengths; the call counter, the
  // row count and the candidates keep their values.
  COptimizeLength& operator=(const COptimizeLength& other);

  // The stored settings back to their defaults: several tiers together, one
  // tier per group, from the last tier upwards, no range, no step and no
  // least lengths; the candidates of the last run are deleted.
  void Init();

  // ---- Candidates of the last run ----
  // Deletes every candidate pattern and the list; the list becomes null.
  void DeleteResArray();
  // Appends a candidate (the list takes it), making the list on first use.
  void AddResult(CHokyoPattern* pattern);
  // The candidates of the last run; null when there are none.
  CHokyoResArray* GetResArray() const { return m_pResArray; }

  // The six integers (4 bytes each), then the three lengths (8 bytes each),
  // in field order; one layout at every version. Reading is all or nothing:
  // a short archive raises CArchiveException and leaves the settings as they
  // were.
  void Serialize(CArchive& ar) override;

  // "長さの変化方法": 0 several tiers together by the same length, 1 oblique shape.
  int m_nChangeMethod = 0;
  // "本数の変化単位": how many tiers move together (a run needs at least 1).
  int m_nChangeUnit = 1;
  // "調整方向": 0 from the last tier towards the first, 1 from the first
  // towards the last, 2 the range m_nRangeFrom to m_nRangeTo.
  int m_nAdjustDir = 0;
  int m_nRangeFrom = -1;  // first tier of the range, from 1; -1 not set
  int m_nRangeTo = -1;    // last tier of the range, from 1; -1 not set
  int m_nSpare = 0;       // stored and copied, not used by the optimisation
  double m_dCalcPitch = NO_VALUE;  // "計算ピッチ": length removed per step (m)
  double m_dMinL2Opt = NO_VALUE;   // "不動地山の最低長": least length in the stable ground (m)
  double m_dMinTotal = NO_VALUE;   // "全長の最低長": least total length (m)

  // Not stored: steps of the oblique shape since the last reset of a run.
  int m_nCallCount = 0;
  // Not stored: number of member rows of the pattern, set by the optimisation
  // dialog before it opens the settings.
  int m_nRowCount = 0;
  // Not stored: the candidate patterns of the last run, owned.
  CHokyoResArray* m_pResArray = nullptr;
};
