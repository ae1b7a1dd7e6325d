// The ranges within which the condition dialogs keep the stored conditions
// of the stability calculations and of the construction stages, and how a
// value read from a project file or rounded again is held to them. A stored
// value outside its range (an infinity, NaN, 1e308, a planned safety factor
// another program gave) is read as no value, so that the project opens and
// the dialog asks for it again; the file is not refused for it.
#pragma once

#include <vector>

#include "platform/core/archive.h"

namespace cond_limits {
// A condition's range, and the finest step its dialog or the rounding of
// its value gives it.
struct Range {
  double lo, hi, step;
};

// Planned safety factors Fsp (normal, earthquake, temporary) and the Fs0 of
// the back-analyses: three decimals in their dialogs, up to four in the
// rounding of Fs.
inline constexpr Range kFs = {0, 99, 0.0001};
// The design horizontal seismic coefficient Kh: up to three decimals.
inline constexpr Range kKh = {0, 1, 0.001};
// The planned and the allowed safety factors Fsp, Fsa of the construction
// stages.
inline constexpr Range kStage4Fs = {0, 9.99, 0.01};
// The construction stages' facing reduction μ and tensile reduction λ.
inline constexpr Range kMyu = {0, 1, 0.01};
inline constexpr Range kRamda = {0, 1, 0.1};
// The grout's design strength σck (N/mm²) and the allowed bond stress τc.
inline constexpr Range kStrength = {0, 99, 1};
inline constexpr Range kBond = {0.1, 9.9, 0.1};
// The members' drill diameter (mm).
inline constexpr Range kDrill = {1.0, 999.9, 0.1};

// value held to range: no value stays no value; a value past a bound by no
// more than a hundred-thousandth of the step (the rounding's own allowance:
// 1.0000000000000002, the rounding of 1 to a multiple of 0.010000000000000002,
// is 1) is that bound; anything else outside, an infinity or NaN, is no
// value.
double Held(double value, const Range& range);
// value clamped into range after a rounding (no value stays no value).
double Clamped(double value, const Range& range);
// A stored condition, held to its range.
inline double Read(CArchive& ar, const Range& range) { return Held(ar.ReadDouble(), range); }

// A stored condition a read found outside its range and set as no value: the
// dialog that sets it and its name there, the stage whose results were
// worked with it (0: none) and the load case it is of (-1: every one).
struct Unset {
  const char* dialog;
  const char* name;
  int stage;
  int loadCase;
};

// While a log lives, every read of its thread that sets a stored condition
// as no value (a value was there and is outside its range) notes it in the
// log begun last; a read with no log notes nothing.
class UnsetLog {
 public:
  UnsetLog();
  ~UnsetLog();
  UnsetLog(const UnsetLog&) = delete;
  UnsetLog& operator=(const UnsetLog&) = delete;
  const std::vector<Unset>& Entries() const { return m_entries; }
  // Notes what in the log begun last, if any.
  static void Note(const Unset& what);

 private:
  std::vector<Unset> m_entries;
  UnsetLog* m_outer;
};

// While a log lives, every read of its thread that stores a display value
// other than the file held (a contour pitch or level, a display bound or a
// grid pitch put back within what its dialog gives) notes that the project
// then differs from its file, in the log begun last; a read with no log
// notes nothing. Nothing of it is told.
class ChangeLog {
 public:
  ChangeLog();
  ~ChangeLog();
  ChangeLog(const ChangeLog&) = delete;
  ChangeLog& operator=(const ChangeLog&) = delete;
  bool Changed() const { return m_changed; }
  // Notes a change when held is not stored (NaN is never the same).
  static void Note(double stored, double held);

 private:
  bool m_changed = false;
  ChangeLog* m_outer;
};

// value held to range as Held holds it; a value set as no value is noted as
// what.
double Held(double value, const Range& range, const Unset& what);
// A stored condition, held to its range; a value set as no value is noted as
// what.
inline double Read(CArchive& ar, const Range& range, const Unset& what) {
  return Held(ar.ReadDouble(), range, what);
}

// The stored conditions as the reads name them.
inline constexpr const char* kStabilityDialog = "安定計算の条件設定";
inline constexpr const char* kMembersDialog = "補強材の規格・条件";
inline constexpr const char* kConstructionDialog = "施工時の照査　設定";
// The planned safety factor Fsp of load case 0, 1 or 2 and the seismic
// coefficient: the stage-1 results and every later stage rest on them.
Unset PlannedFs(int loadCase);
inline constexpr Unset kKhUnset = {kStabilityDialog, "設計水平震度 Kh", 1, 1};
// The Fs0 of the specified slip's and of the repeated search's
// back-analyses: inputs of a back-analysis the user runs again (the
// repeated one's results rest on its own).
inline constexpr Unset kSiteiFs0Unset = {"指定すべり安定計算", "逆算の安全率 Fs0", 0, -1};
inline constexpr Unset kGyakuRepFsUnset = {"繰り返し計算による逆算", "仮定安全率", 0, -1};
// Of the members' conditions (stage 2 on) and of the construction stage's
// (its results): Fsa and τc of a load case, σck, μ and λ, and the
// construction stage's Fsp; the drill diameter of the members.
Unset MembersFsa(int loadCase);
Unset MembersTauc(int loadCase);
inline constexpr Unset kMembersSckUnset = {kMembersDialog, "σck", 2, -1};
inline constexpr Unset kMembersMyuUnset = {kMembersDialog, "μ", 2, -1};
inline constexpr Unset kMembersRamdaUnset = {kMembersDialog, "λ", 2, -1};
inline constexpr Unset kMembersDrillUnset = {kMembersDialog, "削孔径", 2, -1};
Unset ConstructionFsa(int loadCase);
Unset ConstructionTauc(int loadCase);
inline constexpr Unset kConstructionFspUnset = {kConstructionDialog, "Fsp", 4, -1};
inline constexpr Unset kConstructionSckUnset = {kConstructionDialog, "σck", 4, -1};
inline constexpr Unset kConstructionMyuUnset = {kConstructionDialog, "μ", 4, -1};
inline constexpr Unset kConstructionRamdaUnset = {kConstructionDialog, "λ", 4, -1};
}  // namespace cond_limits
