/*
 * Builds trial slip surfaces of one or two straight lines, and keeps, checks, sorts and stores the
 * settings they come from. CreateResultPoint lays out one node per line setting, so a node's row
 * is the index that GetInitialRad turns into m_nCurSet. GetNextRad, CreateSlideLine and
 * IsValidSlide then work on that setting through GetCurrentSet, so in list mode GetInitialRad has
 * to come first for each node. With m_bSingle set the index is ignored, and m_SingleSet and
 * m_ptSingleLast take the place of the list.
 */
#include "core/stability/arc_set_line.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <new>

#include "core/geometry/library_globals.h"
#include "core/geometry/numeric_text.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/shape_array.h"
#include "core/section/suberi.h"
#include "core/section/suberi_work.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_mesh.h"
#include "core/stability/rep_point.h"
#include "platform/core/archive.h"

std::vector<double> AngleSequence(double from, double to, double pitch) {
  // The sequence steps before it yields a value, so it starts one pitch early: 30 to 40 by 5
  // starts at 25 and gives 30, 35, 40.
  return TrialSequence(from - pitch, to, pitch);
}

// ---- CLineRepeatSet ----

void CLineRepeatSet::Init() {
  m_ptLast.Init();
  m_dAngleFrom = m_dAngleTo = m_dAnglePitch = NO_VALUE;
  m_nLineType = 0;
  m_ptHead.Init();
  m_dHeadXFrom = m_dHeadXTo = NO_VALUE;
  m_dAngle2 = NO_VALUE;
  m_nStrengthType = 2;
  m_bHeadRange = 0;
}

void CLineRepeatSet::Copy(const CLineRepeatSet* src) {
  // A null source leaves the setting as it is.
  if (src) *this = *src;
}

// List entries are checked with needLast, since each brings its own last point; the single setting
// is checked without it, because its point is m_ptSingleLast. The second angle matters only for
// the two-line types 1 and 2, the head point only for type 2.
bool CLineRepeatSet::IsErrorExist(bool needLast) const {
  if (needLast && !m_ptLast.IsValidPoint()) return true;
  if (m_dAngleFrom == NO_VALUE || m_dAngleTo == NO_VALUE || m_dAnglePitch == NO_VALUE) return true;
  if ((m_nLineType == 1 || m_nLineType == 2) && m_dAngle2 == NO_VALUE) return true;
  if (m_nLineType == 2 && !m_ptHead.IsValidPoint()) return true;
  return false;
}

int CLineRepeatSet::IsSettingNormal() const {
  // Written as a negation so that a NaN pitch fails as well as zero and negative ones. With pitch
  // 0, angles 30 to 40 give 3 and angles 30 to 30 give 6.
  if (!(m_dAnglePitch > 0)) return m_dAngleFrom != m_dAngleTo ? 3 : 6;
  // An angle not yet entered is no range error here; IsErrorExist reports it.
  if (m_dAngleFrom == NO_VALUE || m_dAngleTo == NO_VALUE) return 0;
  // The first inclination beyond the last gives no trial at all.
  if (!std::isfinite(m_dAngleFrom) || !std::isfinite(m_dAngleTo) || m_dAngleFrom > m_dAngleTo) return 6;
  // Counted from one pitch below the first angle, the same start GetInitialRad gives the search.
  int n = TrialCount(m_dAngleFrom - m_dAnglePitch, m_dAngleTo, m_dAnglePitch);
  if (n == 0 || n > TRIAL_MAX_COUNT) return 3;
  return 0;
}

CString CLineRepeatSet::StrLineType(int type) {
  switch (type) {
    case 0: return CString("直線");
    case 1: return CString("2直線:頭部複数");
    case 2: return CString("2直線:頭部1点");
    default: return CString();
  }
}

CString CLineRepeatSet::StrStrength(int type) {
  switch (type) {
    case 2: return CString("地層値");
    case 3: return CString("地層C=0");
    case 4: return CString("指定１");
    case 5: return CString("指定２");
    case 6: return CString("指定ﾘｽﾄ");
    case 7: return CString("指定C=0");
    default: return CString();
  }
}

CString CLineRepeatSet::StrLineType() const { return StrLineType(m_nLineType); }
CString CLineRepeatSet::StrStrength() const { return StrStrength(m_nStrengthType); }

void CLineRepeatSet::Serialize(CArchive& ar, int version) {
  if (ar.IsStoring()) {
    ar << m_ptLast.x << m_ptLast.y << m_dAngleFrom << m_dAngleTo << m_dAnglePitch;
    ar << static_cast<std::int32_t>(m_nLineType);
    ar << m_ptHead.x << m_ptHead.y << m_dAngle2 << m_dHeadXFrom << m_dHeadXTo;
    ar << static_cast<std::int32_t>(m_nStrengthType) << static_cast<std::int32_t>(m_bHeadRange);
    return;
  }
  // Read into a copy, so a read that throws leaves this setting unchanged. The copy starts from
  // the present values: in versions before 1203 the head point, strength type and head range
  // switch are not in the data and stay as they were.
  CLineRepeatSet read(*this);
  std::int32_t lineType = 0;
  ar >> read.m_ptLast.x >> read.m_ptLast.y >> read.m_dAngleFrom >> read.m_dAngleTo >> read.m_dAnglePitch;
  ar >> lineType;
  read.m_nLineType = lineType;
  if (version >= 1203) {
    std::int32_t strength = 0, headRange = 0;
    ar >> read.m_ptHead.x >> read.m_ptHead.y >> read.m_dAngle2 >> read.m_dHeadXFrom >> read.m_dHeadXTo;
    ar >> strength >> headRange;
    read.m_nStrengthType = strength;
    read.m_bHeadRange = headRange;
  } else {
    std::int32_t droppedInt = 0;
    double dropped = 0;
    // The discarded items still have to be read in their places, or each later value would come
    // from the wrong position.
    ar >> droppedInt >> read.m_dAngle2 >> dropped >> read.m_dHeadXFrom >> read.m_dHeadXTo >> dropped;
  }
  *this = read;
}

// ---- CLineRepeatArray ----

void CLineRepeatArray::Init() {
  // The array holds untyped pointers, so the cast is needed for the destructor to run. Pointers
  // obtained earlier from GetSet dangle after this.
  for (void* p : *this) delete static_cast<CLineRepeatSet*>(p);
  RemoveAll();
}

void CLineRepeatArray::Copy(const CLineRepeatArray* src) {
  if (!src || src == this) return;
  std::vector<std::unique_ptr<CLineRepeatSet>> copies;
  // A null entry is copied as a default setting, so the indices stay the same as in src.
  for (int i = 0; i < src->GetSize(); ++i)
    copies.push_back(std::make_unique<CLineRepeatSet>(src->GetSet(i) ? *src->GetSet(i) : CLineRepeatSet()));
  // Room for them first: none is let go of before the array holds it.
  vec().reserve(copies.size());
  // The old settings go only after every copy exists; an allocation that fails while copying
  // leaves the list as it was.
  Init();
  for (auto& c : copies) Add(c.release());
}

void CLineRepeatArray::Serialize(CArchive& ar, int version) {
  if (ar.IsStoring()) {
    ar << static_cast<std::int32_t>(GetSize());
    for (int i = 0; i < GetSize(); ++i) {
      // A null entry is written as a default setting, which keeps the number of records equal to
      // the count stored before them.
      CLineRepeatSet empty;
      (GetSet(i) ? GetSet(i) : &empty)->Serialize(ar, version);
    }
    return;
  }
  std::int32_t count = 0;
  // One setting takes 88 bytes in the old layout and 92 in the new one; the smaller size is passed
  // so that the check suits both.
  ar >> count;
  // The old layout is the smaller: 5 + 1 + 6 items.
  int n = ar.CheckCount(count, 10 * sizeof(double) + 2 * sizeof(std::int32_t));
  std::vector<std::unique_ptr<CLineRepeatSet>> read;
  read.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    auto s = std::make_unique<CLineRepeatSet>();
    s->Serialize(ar, version);
    read.push_back(std::move(s));
  }
  // Room for them first: none is let go of before the array holds it.
  vec().reserve(vec().size() + read.size());
  for (auto& s : read) Add(s.release());
}

// ---- CArcSetLine1 ----

CArcSetLine1::CArcSetLine1() { CArcSetLine1::InitData(); }

CArcSetLine1::~CArcSetLine1() { CArcSetLine1::InitData(); }

void CArcSetLine1::InitData() {
  m_aryLine.Init();
  m_DefaultSet.Init();
  m_SingleSet.Init();
  m_nChoice[0] = m_nChoice[1] = m_nChoice[2] = 0;
  m_nHeadSource = 0;
  m_bSingle = 0;
  m_HeadList.DeleteAll();
  m_ptSingleLast.Init();
  m_nCurSet = -1;
  m_bRightUp = true;
}

void CArcSetLine1::Serialize(CArchive& ar) {
  int version = _talGetDocVer();
  // Older documents have no data for this search, so nothing is written or read and the members
  // keep their values.
  if (version < 1143) return;
  if (ar.IsStoring()) {
    m_aryLine.Serialize(ar, version);
    if (version >= 1144) m_DefaultSet.Serialize(ar, version);
    if (version >= 1203) {
      m_HeadList.Serialize(ar);
      m_SingleSet.Serialize(ar, version);
    }
    ar << static_cast<std::int32_t>(m_nChoice[0]) << static_cast<std::int32_t>(m_nChoice[1])
       << static_cast<std::int32_t>(m_nChoice[2]) << static_cast<std::int32_t>(m_nHeadSource);
    return;
  }
  CLineRepeatArray lines;
  lines.Serialize(ar, version);
  // Starts from the present default setting, which therefore survives a version 1143 document that
  // holds none.
  CLineRepeatSet defaultSet(m_DefaultSet);
  if (version >= 1144) defaultSet.Serialize(ar, version);
  CShape headList;
  CLineRepeatSet singleSet(m_SingleSet);
  bool newLayout = version >= 1203;
  std::int32_t v[4] = {0, 0, 0, 0};
  if (newLayout) {
    headList.Serialize(ar);
    singleSet.Serialize(ar, version);
  }
  // The new layout ends with the three choice codes and the head source;
  // the old one with the index of the single setting and an unused int.
  ar >> v[0] >> v[1];
  if (newLayout) ar >> v[2] >> v[3];
  // Everything is in: commit.
  m_aryLine.Init();
  for (int i = 0; i < lines.GetSize(); ++i) m_aryLine.Add(lines.GetAt(i));
  // The settings now belong to m_aryLine. Emptying the temporary list without deleting keeps its
  // destructor from freeing them a second time.
  lines.RemoveAll();
  m_DefaultSet = defaultSet;
  if (newLayout) {
    m_HeadList.CopyPoints(&headList);
    m_HeadList.SetName(headList.GetName());
    m_SingleSet = singleSet;
    m_nChoice[0] = v[0];
    m_nChoice[1] = v[1];
    m_nChoice[2] = v[2];
    m_nHeadSource = v[3];
  } else {
    // In the old layout the single setting is a copy of a list entry: index 1 takes the second
    // one. An index of -1 or outside the list keeps the present single setting. The copied last
    // point is reset because single mode takes its point from m_ptSingleLast.
    int index = v[0];
    if (index != -1 && index >= 0 && index < m_aryLine.GetSize()) {
      m_SingleSet = *m_aryLine.GetSet(index);
      m_SingleSet.m_ptLast.Init();
    }
  }
}

CLineRepeatSet* CArcSetLine1::GetCurrentSet() {
  if (m_bSingle) return &m_SingleSet;
  if (m_nCurSet < 0 || m_nCurSet >= m_aryLine.GetSize()) return nullptr;
  // Can still be null for an empty slot. The setting stays owned by this object, so callers must
  // not delete it.
  return m_aryLine.GetSet(m_nCurSet);
}

double CArcSetLine1::GetInitialRad(CDPoint*, double index) {
  ResetStepCount();
  if (m_bSingle) {
    m_nCurSet = -1;
  } else {
    // Converting a NaN or a double too large for int is undefined, so such an index becomes -1,
    // which selects no setting. Fractions are cut off: 2.7 selects entry 2.
    m_nCurSet = std::isfinite(index) && std::fabs(index) < 2147483647.0 ? static_cast<int>(index) : -1;
  }
  CLineRepeatSet* set = GetCurrentSet();
  if (!set) return NO_VALUE;
  // GetNextRad adds the pitch before the first trial, so a setting from 30 by 5 starts at 25.
  return set->m_dAngleFrom - set->m_dAnglePitch;
}

bool CArcSetLine1::GetNextRad(double* angle, CDPoint*, double) {
  CLineRepeatSet* set = GetCurrentSet();
  // CountStep comes last in the test, so a call without an angle or a setting does not use up a
  // step.
  if (!angle || !set || !CountStep()) return false;
  return StepTrialValue(*angle, set->m_dAngleTo, set->m_dAnglePitch);
}

void CArcSetLine1::CopyExcept(CArcSetRadius* src) {
  // The kind is checked before the cast, since kind 6 is what this class answers. m_nCurSet is not
  // copied; GetInitialRad sets it for each node.
  if (!src || src == this || src->WhatKind() != 6) return;
  auto* s = static_cast<CArcSetLine1*>(src);
  m_aryLine.Copy(&s->m_aryLine);
  m_DefaultSet = s->m_DefaultSet;
  for (int i = 0; i < 3; ++i) m_nChoice[i] = s->m_nChoice[i];
  m_HeadList.CopyPoints(&s->m_HeadList);
  m_nHeadSource = s->m_nHeadSource;
  m_SingleSet = s->m_SingleSet;
  m_bSingle = s->m_bSingle;
  m_ptSingleLast = s->m_ptSingleLast;
}

bool CArcSetLine1::IsSettingValid(int single) {
  // The argument chooses what is checked, not m_bSingle. An empty list is invalid, and so is a
  // list with one empty slot or one incomplete setting.
  if (single) return !m_SingleSet.IsErrorExist(false);
  if (m_aryLine.GetSize() == 0) return false;
  for (int i = 0; i < m_aryLine.GetSize(); ++i)
    if (!m_aryLine.GetSet(i) || m_aryLine.GetSet(i)->IsErrorExist(true)) return false;
  return true;
}

// Gives the code of the first setting that is not normal. An empty list or slot counts as normal
// here; IsSettingValid is the one to refuse it.
int CArcSetLine1::IsSettingNormal() {
  if (m_bSingle) return m_SingleSet.IsSettingNormal();
  for (int i = 0; i < m_aryLine.GetSize(); ++i) {
    CLineRepeatSet* set = m_aryLine.GetSet(i);
    int code = set ? set->IsSettingNormal() : 0;
    if (code) return code;
  }
  return 0;
}

namespace {

// Compares each position with all later ones and swaps the pointers, not the settings: ascending,
// 3, 1, 2 becomes 1, 3, 2 and then 1, 2, 3. Empty slots stay where they are. Pointers to settings
// remain valid, but an index such as m_nCurSet may name another setting afterwards.
void ExchangeSort(CLineRepeatArray& list, bool byX, int ascending) {
  int n = list.GetSize();
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      CLineRepeatSet* a = list.GetSet(i);
      CLineRepeatSet* b = list.GetSet(j);
      if (!a || !b) continue;
      double va = byX ? a->m_ptLast.x : a->m_ptLast.y;
      double vb = byX ? b->m_ptLast.x : b->m_ptLast.y;
      bool swap = ascending ? va > vb : va < vb;
      if (swap) {
        list.SetAt(i, b);
        list.SetAt(j, a);
      }
    }
  }
}

// Swaps between the stratum types 2 and 3 and the list types 6 and 7 while keeping the C=0 choice:
// type 6 turns 3 into 7, and type 2 turns it back into 3. Strength types 4 and 5 are left alone,
// and any other type argument changes nothing.
void ChangeStrength(CLineRepeatSet& s, int type) {
  if (type == 2) {
    if (s.m_nStrengthType == 6) s.m_nStrengthType = 2;
    else if (s.m_nStrengthType == 7) s.m_nStrengthType = 3;
  } else if (type == 6) {
    if (s.m_nStrengthType == 2) s.m_nStrengthType = 6;
    else if (s.m_nStrengthType == 3) s.m_nStrengthType = 7;
  }
}

}  // namespace

void CArcSetLine1::SortLastX(int ascending) { ExchangeSort(m_aryLine, true, ascending); }
void CArcSetLine1::SortLastY(int ascending) { ExchangeSort(m_aryLine, false, ascending); }

void CArcSetLine1::ResetRepeatStrengthType(int type) {
  for (int i = 0; i < m_aryLine.GetSize(); ++i)
    if (m_aryLine.GetSet(i)) ChangeStrength(*m_aryLine.GetSet(i), type);
  ChangeStrength(m_DefaultSet, type);
  ChangeStrength(m_SingleSet, type);
}

bool CArcSetLine1::IsAllSingleLine(bool single) const {
  if (single) return m_SingleSet.m_nLineType == 0;
  // Empty slots are skipped, and an empty list counts as all single lines.
  for (int i = 0; i < m_aryLine.GetSize(); ++i)
    if (m_aryLine.GetSet(i) && m_aryLine.GetSet(i)->m_nLineType != 0) return false;
  return true;
}

// ---- The search ----

long long CArcSetLine1::EstimateTrials() {
  if (m_bSingle) return RadiiAt(m_ptSingleLast, 0);
  long long n = 0;
  // Sums inclinations, not surfaces: for a two-line setting CreateSlideLine can make several
  // trials, or none, from one inclination.
  for (int i = 0; i < m_aryLine.GetSize(); ++i) n += RadiiAt(CDPoint(), i);
  return n;
}

void CArcSetLine1::CreateResultPoint(CRepMesh* mesh) {
  if (!mesh) return;
  if (m_bSingle) {
    mesh->SetSize(1, 1);
    if (CRepPoint* node = CRepPoint::CreateRepPoint(mesh->GetRepType())) {
      node->SetPoint(m_ptSingleLast);
      mesh->SetRepPoint(0, 0, node);
    }
    return;
  }
  const int n = m_aryLine.GetSize();
  // One column with a row per setting; an empty list gives a mesh of size 0 by 0.
  mesh->SetSize(n > 0 ? 1 : 0, n);
  for (int i = 0; i < n; ++i) {
    CRepPoint* node = CRepPoint::CreateRepPoint(mesh->GetRepType());
    if (!node) continue;
    if (m_aryLine.GetSet(i)) node->SetPoint(m_aryLine.GetSet(i)->m_ptLast);
    mesh->SetRepPoint(0, i, node);
  }
}

bool CArcSetLine1::IsValidSlide(CSpSuberiWork* piece) {
  CLineRepeatSet* set = GetCurrentSet();
  const CDPoint last = m_bSingle ? m_ptSingleLast : (set ? set->m_ptLast : CDPoint());
  // The piece has to span the last point in x, with 0.001 of tolerance; a last point that is not
  // valid skips this test.
  if (last.IsValidPoint() && !IsInRange(piece->Left().x, piece->Right().x, last.x, 0.001)) return false;
  // A two-line piece that lost its bend when cut is straight, so the middle of its end points lies
  // on it. For (0,0), (4,1), (10,10) the middle (5,5) is off the line and the piece stays; for
  // (0,0), (10,10) it is on the line and the piece is refused.
  if (set && set->m_nLineType != 0 && piece->GetSize() > 0) {
    const CDPoint* a = piece->GetFirstPt();
    const CDPoint* b = piece->GetLastPt();
    CDPoint middle((a->x + b->x) / 2, (a->y + b->y) / 2);
    if (piece->IsOnline(&middle)) return false;
  }
  return true;
}

namespace {

CDPoint Direction(double degrees) {
  // The rounded value of pi would leave a tiny x part at 90 degrees; the exact vector keeps the
  // line vertical.
  if (degrees == 90) return CDPoint(0, 1);
  return GetUnitVector(degrees / 180 * 3.1415926536);
}

CDPoint Along(const CDPoint& p, const CDPoint& u, double length) {
  return CDPoint(p.x + u.x * length, p.y + u.y * length);
}

// A new straight slip surface through the points. The factory answers a
// failed allocation with none: the search's memory has run out.
std::unique_ptr<CSpSuberi> NewTrial(std::initializer_list<CDPoint> points) {
  std::unique_ptr<CSpSuberi> s(static_cast<CSpSuberi*>(CShape::CreateNewElement(SHAPE_SLIP)));
  if (!s) throw std::bad_alloc();
  for (const CDPoint& p : points) s->Add(CDPoint(p.x, p.y));
  return s;
}

// The head candidates of a two-line setting, by x, without repeats.
void HeadCandidates(const CLineRepeatSet& set, int headSource, CShape& headList, CShape* terrain, CShape& out) {
  if (set.m_nLineType == 2) {
    out.Add(set.m_ptHead);
  } else if (headSource == 0) {
    // The wide limits stand for an open range. Each end is replaced on its own, so a range with
    // only its start set to 10 runs from 10 to 100000.
    double from = -100000, to = 100000;
    if (set.m_bHeadRange == 1) {
      if (set.m_dHeadXFrom != NO_VALUE) from = set.m_dHeadXFrom;
      if (set.m_dHeadXTo != NO_VALUE) to = set.m_dHeadXTo;
    }
    for (int i = 0; i < terrain->GetSize(); ++i) {
      const CDPoint* v = terrain->GetAt(i);
      if (IsInRange(from, to, v->x, 0)) out.Add(CDPoint(v->x, v->y));
    }
  } else {
    for (int i = 0; i < headList.GetSize(); ++i)
      if (headList.GetAt(i)->IsValidPoint()) out.Add(CDPoint(headList.GetAt(i)->x, headList.GetAt(i)->y));
  }
  // Heads that coincide would otherwise produce the same trial twice.
  out.SortX(true);
  out.DelSamePoint(0.0001);
}

}  // namespace

bool CArcSetLine1::CreateSlideLine(CShapeArray* out, double angle, CShape* terrain, bool rightUp) {
  if (!out) return false;
  // The list is emptied before the other checks, so a false return never leaves the surfaces of an
  // earlier inclination in it.
  out->DeleteAll();
  CLineRepeatSet* set = GetCurrentSet();
  if (!set || !terrain) return false;
  double t1 = angle;
  double t2 = set->m_dAngle2;
  if (!rightUp) {
    // For ground rising to the left the angles are mirrored: 30 becomes 150. The line record
    // further down keeps the angle as given, unmirrored.
    t1 = 180 - t1;
    if (set->m_dAngle2 != NO_VALUE) t2 = 180 - t2;
  }
  const CDPoint u1 = Direction(t1);
  CDPoint u2(0, 0);
  if (set->m_dAngle2 != NO_VALUE) u2 = set->m_dAngle2 == 90 ? CDPoint(0, 1) : GetUnitVector(t2 / 180 * 3.1415926536);

  CDPoint d = m_bSingle ? m_ptSingleLast : set->m_ptLast;
  const CDPoint given = d;
  double dist = 0;
  int segment = 0;
  const CDPoint nearest = terrain->GetOnlineNear(&d, dist, segment);
  // A last point slightly off the ground is moved onto it: 0.0005 away is moved, 0.01 away is used
  // as it stands. The line record still gets the given point.
  if (dist > 1e-6 && dist < 0.001) d = nearest;

  if (set->m_nLineType == 0) {
    std::unique_ptr<CSpSuberi> trial = NewTrial({d, Along(d, u1, 2000)});
    CShape crossings;
    trial->GetCrossPointArray(terrain, &crossings, 1e-5);
    crossings.Sort(d);
    // A first crossing equal to the start is the start itself, not the far end, so it is dropped
    // before the end is taken.
    if (crossings.GetSize() > 0 && *crossings.GetAt(0) == d) crossings.RemoveAt(0);
    CDPoint end;
    if (crossings.GetSize() > 0) end = *crossings.GetAt(0);
    trial->m_lineInfo.m_pt1 = given;
    // Only the record gets the end point, which stays a default point when nothing is crossed. The
    // surface keeps its full length of 2000; CalcRepeatLineEngine cuts it by the ground.
    trial->m_lineInfo.m_pt2 = end;
    trial->m_lineInfo.m_angle1 = angle;
    // Added before it is released, so that a failing Add leaves the surface with an owner.
    out->Add(trial.get());
    trial.release();
  } else {
    CShape heads;
    HeadCandidates(*set, m_nHeadSource, m_HeadList, terrain, heads);
    CShape lower;
    lower.Add(d);
    lower.Add(Along(d, u1, 1000));
    for (int h = 0; h < heads.GetSize(); ++h) {
      // Only x is taken from the candidate. The head's height comes from the ground, wherever a
      // vertical through x crosses it, so one candidate can give several heads or none.
      const double x = heads.GetAt(h)->x;
      CShape vertical, tops;
      vertical.Add(CDPoint(x, 10000));
      vertical.Add(CDPoint(x, -10000));
      if (vertical.GetCrossPointArray(terrain, &tops, 1e-5) == 0) continue;
      for (int t = 0; t < tops.GetSize(); ++t) {
        const CDPoint p = *tops.GetAt(t);
        CShape upper, bends;
        upper.Add(p);
        // Drawn backwards from the head to look for the bend on the lower line. With a start at
        // (0,0), a first angle of 45, a second of 90 and a head at (10,20), it runs down and meets
        // the lower line at (10,10), giving the trial (0,0), (10,10), (10,20).
        upper.Add(Along(p, u2, -2000));
        upper.GetCrossPointArray(&lower, &bends, 0);
        bends.Sort(d);
        for (int b = 0; b < bends.GetSize(); ++b) {
          const CDPoint bend = *bends.GetAt(b);
          std::unique_ptr<CSpSuberi> trial = NewTrial({d, bend, p});
          trial->m_lineInfo.m_pt1 = given;
          trial->m_lineInfo.m_pt2 = p;     // end: the head point
          trial->m_lineInfo.m_pt3 = bend;
          trial->m_lineInfo.m_angle1 = angle;
          trial->m_lineInfo.m_angle2 = set->m_dAngle2;
          CShape crossings;
          // The start and the head account for two crossings. More than that means the surface
          // also meets the ground in between, so the trial is dropped and its pointer frees it.
          if (trial->GetCrossPointArray(terrain, &crossings, 1e-5) > 2) continue;
          out->Add(trial.get());
          trial.release();
        }
      }
    }
  }
  const WORD strength = static_cast<WORD>(m_pRepEngine ? m_pRepEngine->GetStrenType() : 2);
  for (CShape* shape : *out) {
    auto* trial = static_cast<CSpSuberi*>(shape);
    for (int i = 0; i < trial->GetSize(); ++i) {
      trial->SetStyle(i, 0);
      trial->SetStrengthType(i, strength);
    }
    // With three points this is index 1, the bend, which takes the setting's own strength type
    // while the others keep the engine's. A single line has only two points and is left out.
    if (trial->GetSize() >= 3) trial->SetStrengthType(trial->GetSize() - 2, static_cast<WORD>(set->m_nStrengthType));
  }
  return out->GetSize() > 0;
}
