/*
 * Holds the per-method spacing options of a stage-2 arrangement, gives them their defaults, moves
 * them to and from the document and answers questions about them. Each pattern carries a flag, and
 * the counts, index lists and spacing texts all consult that flag over fixed index ranges, so the
 * array layout set by Init is shared by the whole class. The selector sel picks the range.
 * Serialize handles the block of one method per call and lets the document version decide the
 * layout in both directions.
 */
#include "core/stages/stg2_incident.h"

#include <cstdint>
#include <vector>

#include "core/geometry/library_globals.h"
#include "platform/core/archive.h"
#include "platform/core/format.h"

namespace {

// Document versions from which a field of the SERAC block is present or read as now.
constexpr int kVersionSeracRuleShift = 764;
// The version gates from here on are tested when writing as well as when reading, so both sides
// must change together or the fields that follow are read out of step.
constexpr int kVersionTaupTeigen = 805;
constexpr int kVersionSeracNini = 1145;
// Before this version the non-frame values read are replaced by the defaults.
constexpr int kVersionNnfValue = 759;
// From this version the Eagle Hold block holds the arbitrary record 5.
constexpr int kVersionEghArbitrary = 1106;

// Construction-method codes that have a block here.
enum {
  kMethodSerac = 3,
  kMethodNonFrame = 6,
  kMethodUnitNet = 8,
  kMethodGtf = 10,
  kMethodEsNet = 11,
  kMethodEagleHold = 12,
  kMethodHalu = 14
};

void SetPattern(CDPoint& p, double x, double y, int flag) { p.SetData(x, y, flag); }

// The unit-net spacings, shared by the ES net and Eagle Hold records 0-4.
void SetNetPatterns(CDPoint* p) {
  // The arguments are horizontal then vertical, the reverse of the order in the trailing texts:
  // 2.0, 1.5 in the next record is 1.5 m down the slope and 2.0 m across.
  SetPattern(p[0], 2.0, 2.0, 1);  // 縦2.0m × 横2.0m (4㎡/本), staggered
  SetPattern(p[1], 2.0, 1.5, 1);  // 縦1.5m × 横2.0m (3㎡/本)
  SetPattern(p[2], 2.0, 1.0, 1);  // 縦1.0m × 横2.0m (2㎡/本)
  SetPattern(p[3], 2.0, 2.0, 1);  // 縦2.0m × 横2.0m (4㎡/本), square or grid
  SetPattern(p[4], 1.5, 1.5, 1);  // 縦1.5m × 横1.5m (2.25㎡/本)
}

// Field order and the 32-bit flag must match ReadPattern exactly, since nothing in the record
// marks its fields.
void WritePattern(CArchive& ar, const CDPoint& p) { ar << p.x << p.y << static_cast<std::int32_t>(p.flag); }

// The fields are read into locals first, so a read that throws leaves the pattern untouched.
void ReadPattern(CArchive& ar, CDPoint& p) {
  double x = 0, y = 0;
  std::int32_t flag = 0;
  ar >> x >> y >> flag;
  p.SetData(x, y, flag);
}

// The count is not stored. The reader must pass the same count the writer used, which is why
// Serialize derives it from the version where it varies.
void SerializePatterns(CArchive& ar, CDPoint* p, int count) {
  for (int i = 0; i < count; ++i) {
    if (ar.IsStoring()) {
      WritePattern(ar, p[i]);
    } else {
      ReadPattern(ar, p[i]);
    }
  }
}

// Both ends are inclusive: 0 to 2 looks at three records.
int CountRegistered(const CDPoint* p, int from, int to) {
  int n = 0;
  for (int i = from; i <= to; ++i)
    if (p[i].flag != 0) ++n;
  return n;
}

// Appends without emptying the list, which lets GetTourokuEGH add record 5 after its group. The
// indices refer to the full array, not to the group.
void AddRegistered(CUIntArray& list, const CDPoint* p, int from, int to) {
  for (int i = from; i <= to; ++i)
    if (p[i].flag != 0) list.Add(static_cast<UINT>(i));
}

// Files the candidate into the ascending list of at most capacity values:
// an equal value drops it, a larger value changes places with it and the
// walk goes on with the larger one.
void InsertSpacing(std::vector<double>& list, size_t capacity, double v) {
  // The list stays strictly ascending, and equality is exact. Filing 1.2 into 0.9, 1.8 passes 0.9,
  // swaps with 1.8 and leaves 1.8 in hand, which is then appended to give 0.9, 1.2, 1.8.
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i] == v) return;
    if (list[i] > v) std::swap(list[i], v);
  }
  // When the list is already full, the value still in hand, the largest one, is dropped.
  if (list.size() < capacity) list.push_back(v);
}

CString JoinSpacings(const std::vector<double>& list) {
  CString out;
  for (size_t i = 0; i < list.size(); ++i) {
    if (i > 0) out += "、";
    out += Format("%.2f", list[i]);
  }
  return out;
}

}  // namespace

CStg2Incident::CStg2Incident() { Init(); }

// The plain number members have no value before the assignment, so a member added to the class
// must also be added to operator= or copies will hold garbage.
CStg2Incident::CStg2Incident(const CStg2Incident& other) { *this = other; }

CStg2Incident& CStg2Incident::operator=(const CStg2Incident& src) {
  // Copying onto itself would empty the row flags before refilling them from themselves.
  if (this == &src) return *this;
  for (int i = 0; i < 5; ++i) PatternUTN[i] = src.PatternUTN[i];
  SeracRule = src.SeracRule;
  for (int i = 0; i < 2; ++i) PatternSerac[i] = src.PatternSerac[i];
  SeracNini = src.SeracNini;
  SeracEnableRows = src.SeracEnableRows;
  TaupTeigen = src.TaupTeigen;
  // Add appends, so the old flags have to go first.
  TeigenDan.RemoveAll();
  for (int i = 0; i < src.TeigenDan.GetSize(); ++i) TeigenDan.Add(src.TeigenDan.GetAt(i));
  for (int i = 0; i < 3; ++i) NnfValue[i] = src.NnfValue[i];
  for (int i = 0; i < 5; ++i) SlideInfoIdx[i] = src.SlideInfoIdx[i];
  for (int i = 0; i < 4; ++i) SlideInfoVal[i] = src.SlideInfoVal[i];
  for (int i = 0; i < 3; ++i) PatternGTF[i] = src.PatternGTF[i];
  for (int i = 0; i < 5; ++i) PatternESN[i] = src.PatternESN[i];
  for (int i = 0; i < 6; ++i) PatternEGH[i] = src.PatternEGH[i];
  for (int i = 0; i < 3; ++i) PatternHAL[i] = src.PatternHAL[i];
  return *this;
}

void CStg2Incident::Init() {
  SetNetPatterns(PatternUTN);
  SeracRule = 0;
  SetPattern(PatternSerac[0], 1.8, 1.2, 1);
  SetPattern(PatternSerac[1], 0.9, 1.2, 1);
  SetPattern(SeracNini, NO_VALUE, NO_VALUE, 1);
  SeracEnableRows = -1;
  TaupTeigen = 0;
  TeigenDan.RemoveAll();
  NnfValue[0] = 10.0;
  NnfValue[1] = 50.0;
  NnfValue[2] = 50.0;
  SetPattern(PatternGTF[0], 2.0, 2.0, 1);  // 縦2.0m × 横2.0m (4.00㎡/本)
  SetPattern(PatternGTF[1], 1.5, 1.5, 1);  // 縦1.5m × 横1.5m (2.25㎡/本)
  SetPattern(PatternGTF[2], NO_VALUE, NO_VALUE, 0);  // 任意設定
  SetNetPatterns(PatternESN);
  // This fills records 0 to 4 only; record 5 needs its own line below.
  SetNetPatterns(PatternEGH);
  SetPattern(PatternEGH[5], NO_VALUE, NO_VALUE, 0);  // 任意設定, both groups
  SetPattern(PatternHAL[0], 1.8, 1.2, 1);  // 縦1.2m × 横1.8m (2.16㎡/本), staggered
  SetPattern(PatternHAL[1], 1.8, 1.2, 1);  // 縦1.2m × 横1.8m (2.16㎡/本), grid
  SetPattern(PatternHAL[2], 0.9, 1.2, 1);  // 縦1.2m × 横0.9m (1.08㎡/本)
  InitTemporary();
}

void CStg2Incident::InitTemporary() {
  for (int& v : SlideInfoIdx) v = -1;
  for (double& v : SlideInfoVal) v = 0.0;
}

// ---- Archive ----

void CStg2Incident::Serialize(CArchive& ar, int methodType, int /*unused*/) {
  const int version = _talGetDocVer();
  // Loading goes into a copy that replaces the options once the block is whole.
  CStg2Incident read;
  // Because the copy starts from the present options, whatever the block does not contain, such as
  // other methods' patterns or fields newer than the file, keeps its present value after loading.
  CStg2Incident& t = ar.IsStoring() ? *this : (read = *this);
  switch (methodType) {
    case kMethodSerac: {
      if (ar.IsStoring()) {
        ar << static_cast<std::int32_t>(SeracRule) << static_cast<std::int32_t>(SeracEnableRows);
        SerializePatterns(ar, PatternSerac, 2);
        if (version >= kVersionTaupTeigen) {
          ar << static_cast<std::int32_t>(TaupTeigen) << static_cast<std::int32_t>(TeigenDan.GetSize());
          for (UINT f : TeigenDan) ar << static_cast<std::uint32_t>(f);
        }
        if (version >= kVersionSeracNini) WritePattern(ar, SeracNini);
        break;
      }
      std::int32_t rule = 0, rows = 0;
      ar >> rule >> rows;
      // Older files numbered the rules from the second one on. The step is
      // taken without overflow: a damaged value stays a value of no rule.
      if (version < kVersionSeracRuleShift && rule != 0)
        rule = static_cast<std::int32_t>(static_cast<std::uint32_t>(rule) + 1u);
      // In a file before version 764 a stored 1 arrives here as 2, while 0 stays 0.
      t.SeracRule = rule;
      t.SeracEnableRows = rows;
      SerializePatterns(ar, t.PatternSerac, 2);
      if (version >= kVersionTaupTeigen) {
        std::int32_t on = 0, count = 0;
        ar >> on >> count;
        // The stored count passes through CheckCount before it sizes the reservation and drives
        // the loop.
        const int n = ar.CheckCount(count, 4);
        CUIntArray flags;
        flags.vec().reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
          std::uint32_t f = 0;
          ar >> f;
          flags.Add(f);
        }
        t.TaupTeigen = on;
        t.TeigenDan.Copy(flags);
      }
      if (version >= kVersionSeracNini) ReadPattern(ar, t.SeracNini);
      break;
    }
    case kMethodNonFrame:
      for (double& v : t.NnfValue) {
        if (ar.IsStoring()) {
          ar << v;
        } else {
          ar >> v;
        }
      }
      // The three values are read even from old files, so that the archive moves past them, and
      // only then replaced. These defaults repeat those of Init.
      if (ar.IsLoading() && version < kVersionNnfValue) {
        t.NnfValue[0] = 10.0;
        t.NnfValue[1] = 50.0;
        t.NnfValue[2] = 50.0;
      }
      break;
    case kMethodUnitNet:
      SerializePatterns(ar, t.PatternUTN, 5);
      break;
    case kMethodGtf:
      SerializePatterns(ar, t.PatternGTF, 3);
      break;
    case kMethodEsNet:
      SerializePatterns(ar, t.PatternESN, 5);
      break;
    case kMethodEagleHold:
      // With five records, record 5 is left out when writing and keeps its present value when
      // reading.
      SerializePatterns(ar, t.PatternEGH, version >= kVersionEghArbitrary ? 6 : 5);
      break;
    case kMethodHalu:
      SerializePatterns(ar, t.PatternHAL, 3);
      break;
    default:
      // A type without a block leaves the archive and the options untouched.
      return;
  }
  if (ar.IsLoading()) *this = read;
}

// ---- Registered patterns ----

int CStg2Incident::GetPatternUTN(int sel) const {
  return sel ? CountRegistered(PatternUTN, 0, 2) : CountRegistered(PatternUTN, 3, 4);
}

int CStg2Incident::GetPatternESN(int sel) const {
  return sel ? CountRegistered(PatternESN, 0, 2) : CountRegistered(PatternESN, 3, 4);
}

// Record 5 belongs to both groups. With the defaults it is unregistered and the result is 3 for
// staggered and 2 for grid; registering it raises both by one.
int CStg2Incident::GetPatternEGH(int sel) const {
  return (sel ? CountRegistered(PatternEGH, 0, 2) : CountRegistered(PatternEGH, 3, 4)) +
         CountRegistered(PatternEGH, 5, 5);
}

int CStg2Incident::GetPatternHAL(int sel) const {
  return sel ? CountRegistered(PatternHAL, 0, 0) : CountRegistered(PatternHAL, 1, 2);
}

// For sel 0 with the defaults the list is 3, 4, ready to index PatternUTN directly.
void CStg2Incident::GetTourokuUTN(CUIntArray& list, int sel) const {
  list.RemoveAll();
  if (sel) {
    AddRegistered(list, PatternUTN, 0, 2);
  } else {
    AddRegistered(list, PatternUTN, 3, 4);
  }
}

void CStg2Incident::GetTourokuESN(CUIntArray& list, int sel) const {
  list.RemoveAll();
  if (sel) {
    AddRegistered(list, PatternESN, 0, 2);
  } else {
    AddRegistered(list, PatternESN, 3, 4);
  }
}

void CStg2Incident::GetTourokuEGH(CUIntArray& list, int sel) const {
  list.RemoveAll();
  if (sel) {
    AddRegistered(list, PatternEGH, 0, 2);
  } else {
    AddRegistered(list, PatternEGH, 3, 4);
  }
  AddRegistered(list, PatternEGH, 5, 5);
}

void CStg2Incident::GetTourokuHAL(CUIntArray& list, int sel) const {
  list.RemoveAll();
  if (sel) {
    AddRegistered(list, PatternHAL, 0, 0);
  } else {
    AddRegistered(list, PatternHAL, 1, 2);
  }
}

void CStg2Incident::GetTourokuGTF(CUIntArray& list) const {
  list.RemoveAll();
  AddRegistered(list, PatternGTF, 0, 2);
}

// ---- SERAC τp reduction ----

int CStg2Incident::IsTeigenDan(int row) const {
  // The flag list may be shorter than the arrangement; rows beyond its end count as not reduced.
  if (!TaupTeigen || row < 0 || row >= TeigenDan.GetSize()) return 0;
  return static_cast<int>(TeigenDan.GetAt(row));
}

// The switch alone is not enough: with it on but no row flagged 1, the answer is 0.
int CStg2Incident::IsTaupTeigen() const {
  if (!TaupTeigen) return 0;
  for (UINT f : TeigenDan)
    if (f == 1) return 1;
  return 0;
}

// ---- Report texts ----

CString CStg2Incident::GetSuiheiSetumei() const {
  switch (SeracRule) {
    case 0:
      return "1.8mでOUTなら上段から順に0.9mにする";
    case 1:
      return "1.8mでOUTなら下段から順に0.9mにする";
    case 2: {
      // Only the flags choose the sentence; the spacings in it are fixed text. With neither box
      // set the text is empty.
      const bool wide = PatternSerac[0].flag != 0;
      const bool narrow = PatternSerac[1].flag != 0;
      if (wide && narrow) return "1.80m, 0.90m で固定する";
      if (wide) return "1.80m で固定する";
      if (narrow) return "0.90m で固定する";
      return "";
    }
    case 3:
      return "1.80mでOUTの場合、0.90mを検討する";
    case 4:
      return "固定長 " + Format("%.2f", SeracNini.x);
    default:
      return "";
  }
}

// A group has at most three records and record 5 adds one, so the capacity of 4 never drops a
// spacing. With the defaults, sel 0 files 2.0 then 1.5 and gives "1.50、2.00", while the staggered
// group holds 2.0 three times and gives "2.00".
CString CStg2Incident::GetStrSuiheiEGH(int sel) const {
  std::vector<double> list;
  const int from = sel ? 0 : 3;
  const int to = sel ? 2 : 4;
  for (int i = from; i <= to; ++i)
    if (PatternEGH[i].flag != 0 && PatternEGH[i].x != NO_VALUE) InsertSpacing(list, 4, PatternEGH[i].x);
  // Record 5 comes last but is still sorted into place by InsertSpacing.
  if (PatternEGH[5].flag != 0 && PatternEGH[5].x != NO_VALUE) InsertSpacing(list, 4, PatternEGH[5].x);
  return JoinSpacings(list);
}

// The larger group has two records, hence the capacity of 2. The defaults give "0.90、1.80" for the
// grid group.
CString CStg2Incident::GetStrSuiheiHAL(int sel) const {
  std::vector<double> list;
  const int from = sel ? 0 : 1;
  const int to = sel ? 0 : 2;
  for (int i = from; i <= to; ++i)
    if (PatternHAL[i].flag != 0 && PatternHAL[i].x != NO_VALUE) InsertSpacing(list, 2, PatternHAL[i].x);
  return JoinSpacings(list);
}
