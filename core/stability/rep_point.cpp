/*
 * Condenses the results of many trial slip surfaces to one representative per grid node, and
 * carries the whole tree through copies and archives. SetTypicalPoint filters the children with
 * IsValid, compares them through GetKeyValue and takes the winner over with CopyValue, so a node
 * then borrows a surface that one of its children owns. RemoveAll, CopyData and TakeFrom are built
 * around that borrowing, so that each surface is deleted once. Reading goes through Serialize into
 * a scratch point, whose virtual Load picks the layout by document version, and TakeFrom moves the
 * result over only after the whole read has succeeded.
 */
#include "core/stability/rep_point.h"

#include <memory>

#include "core/geometry/arc.h"
#include "core/geometry/library_globals.h"
#include "core/section/suberi_work.h"
#include "core/stability/circle/slice_formulas.h"
#include "core/stability/rep_key.h"
#include "platform/core/archive.h"
#include "platform/core/format.h"

namespace {

// Fewest bytes a stored child can take (base part of the smallest layout),
// to refuse a child count the stream cannot hold.
constexpr size_t kMinChildBytes = 112;
// Nodes hold children, children hold none; deeper nesting only comes from
// a corrupt stream and would recurse without bound.
constexpr int kMaxDepth = 8;

// Start value of the searches for a least or greatest value. Accepted values lie strictly inside
// ±9e32, so the first one accepted replaces it.
constexpr double kBig = 9e32;



// Both bounds are excluded, and a NaN fails too because every comparison with it is false.
bool FsInRange(double v) { return v > 0.0 && v < 100.0; }
bool PrInRange(double v) { return v > -10000.0 && v < 10000.0; }

}  // namespace

// ================================================================ CRepPoint

CRepPoint::CRepPoint()
    : m_nSerial(-1), m_nABC(-1), m_radius(NO_VALUE), m_depth(NO_VALUE), m_pSlide(nullptr), m_bOwnSlide(false) {
  // Init reaches ReleaseSlide, which reads m_pSlide and m_bOwnSlide, so the initialiser list must
  // have set both by now.
  CRepPoint::Init();
}

CRepPoint::~CRepPoint() {
  CRepPoint::RemoveAll();
  ReleaseSlide();
}

CRepPoint* CRepPoint::CreateRepPoint(int kind) {
  switch (kind) {
    case 0: return new CRepPoint;
    case 1: return new CRepPointGyaku;
    case 2: return new CRepPointHokyo;
    case 3: return new CRepPointSekou;
    default: return nullptr;
  }
}

void CRepPoint::Init() {
  m_nSerial = -1;
  m_nABC = -1;
  m_center.Init();
  m_center.x = NO_VALUE;
  m_center.y = NO_VALUE;
  m_center.flag = 0;
  m_radius = NO_VALUE;
  m_depth = NO_VALUE;
  m_lineInfo.Init();
  CRepPoint::ClearRes();
  RemoveAll();
}

// Centre, radius, depth, serial, mark and children stay, so a node without results keeps its place
// in the grid.
void CRepPoint::ClearRes() {
  for (int c = 0; c < 2; ++c) m_S[c] = m_T[c] = m_Fs[c] = m_Pr[c] = NO_VALUE;
  ReleaseSlide();
}

void CRepPoint::ReleaseSlide() {
  if (m_bOwnSlide) delete m_pSlide;
  m_pSlide = nullptr;
  m_bOwnSlide = false;
}

void CRepPoint::SetSlide(CSpSuberiWork* s) {
  // Handing over the surface already held must not delete it; a borrowed one then simply becomes
  // owned.
  if (s != m_pSlide) ReleaseSlide();
  m_pSlide = s;
  m_bOwnSlide = s != nullptr;
}

void CRepPoint::SetSlideRef(CSpSuberiWork* s) {
  // For the surface already held only the ownership is dropped and nothing is deleted, so
  // something else has to own it from here on.
  if (s != m_pSlide) ReleaseSlide();
  m_pSlide = s;
  m_bOwnSlide = false;
}

void CRepPoint::RemoveAll() {
  for (CRepPoint* child : m_children) {
    if (child == nullptr) continue;
    // A typical child's surface goes with the child: the node must not keep
    // pointing at it.
    if (!m_bOwnSlide && m_pSlide != nullptr && m_pSlide == child->m_pSlide) m_pSlide = nullptr;
    delete child;
  }
  m_children.RemoveAll();
}

int CRepPoint::AddChild(CRepPoint* child) {
  std::unique_ptr<CRepPoint> owned(child);
  const int at = m_children.Add(child);
  owned.release();
  return at;
}

CRepPoint* CRepPoint::GetChild(int i) const {
  if (i < 0 || i >= m_children.GetSize()) return nullptr;
  return m_children.GetAt(i);
}

// Children are left alone. Derived kinds extend this with their own fields, so callers that go
// through the virtual call copy complete results.
void CRepPoint::CopyValue(const CRepPoint* src) {
  if (src == nullptr || src == this) return;
  m_center = src->m_center;
  m_radius = src->m_radius;
  m_depth = src->m_depth;
  m_nABC = src->m_nABC;
  m_nSerial = src->m_nSerial;
  m_lineInfo = src->m_lineInfo;
  // Deletes a surface this point owned before. The new pointer lasts only as long as the source's
  // surface does.
  SetSlideRef(src->m_pSlide);
  for (int c = 0; c < 2; ++c) {
    m_S[c] = src->m_S[c];
    m_T[c] = src->m_T[c];
    m_Fs[c] = src->m_Fs[c];
    m_Pr[c] = src->m_Pr[c];
  }
}

void CRepPoint::CopyData(const CRepPoint* src) {
  if (src == nullptr || src == this) return;
  // The old children are deleted before src is read, so src must not be one of them.
  RemoveAll();
  ReleaseSlide();
  CopyValue(src);
  // The values borrow the source's surface: the copy gets its own below, and
  // until then (should a copy run out of memory) it points at none.
  SetSlideRef(nullptr);
  if (src->GetChildSize() == 0) {
    // A childless copy owns its surface even where the source only borrowed one, since there is no
    // child to borrow from.
    if (src->m_pSlide != nullptr) SetSlide(static_cast<CSpSuberiWork*>(src->m_pSlide->Copy()));
    return;
  }
  // Index in the copy, not in the source, because null slots are skipped. With source slots null,
  // A, B and B typical, i is 2 but at is 1.
  int typical = -1;
  for (int i = 0; i < src->GetChildSize(); ++i) {
    const CRepPoint* from = src->GetChild(i);
    if (from == nullptr) continue;
    std::unique_ptr<CRepPoint> child(CreateRepPoint(src->WhatKind()));
    if (child == nullptr) continue;
    child->CopyData(from);
    const int at = AddChild(child.release());
    if (typical < 0 && src->m_pSlide != nullptr && from->m_pSlide == src->m_pSlide) typical = at;
  }
  // The copy borrows the surface of its own copy of the typical child, not
  // the source's, so it stays valid when the source goes.
  if (typical >= 0) {
    SetSlideRef(GetChild(typical)->m_pSlide);
  } else if (src->m_pSlide != nullptr) {
    // The source's surface belongs to none of its copied children, so the copy needs one of its
    // own.
    SetSlide(static_cast<CSpSuberiWork*>(src->m_pSlide->Copy()));
  }
}

bool CRepPoint::IsOverhung() const {
  if (m_pSlide == nullptr) return false;
  CArc* arc = m_pSlide->GetFirstArc();
  if (arc == nullptr) return false;
  // With the arc centre at y = 10.000, a top at 10.002 counts as overhung (10.001 > 10.000), while
  // 10.0005 does not. Surfaces without an arc have already returned false.
  return m_pSlide->Top().y - 0.001 > arc->m_center.y;
}

bool CRepPoint::IsValid2(const CRepKey* key) const {
  if (key == nullptr) return true;
  if (!key->IsFilt_Pr(m_Pr[0], m_Pr[1])) return false;
  if (!key->IsFilt_T(m_T[0], m_T[1])) return false;
  // m_depth holds either a slip depth or an average height; the key decides which of its two
  // ranges applies.
  if (key->m_bAveH ? !key->IsFilt_AveH(m_depth) : !key->IsFilt_Depth(m_depth)) return false;
  if (key->m_bExclOverhang && IsOverhung()) return false;
  // Written as a negated test so that a NaN is rejected as well. Only the normal case is looked
  // at.
  if (key->m_bExclAbnormal && !(m_Fs[0] >= 1e-9 && m_T[0] >= 1e-9)) return false;
  return true;
}

bool CRepPoint::IsValid(const CRepKey* key) const {
  if (key == nullptr) return true;
  // A registered surface passes whatever the filter says, so it stays in the lists and can still
  // become the typical child.
  if (m_nABC != -1) return true;
  if (!key->IsFilt_Fs(m_Fs[0], m_Fs[1])) return false;
  return IsValid2(key);
}

void CRepPoint::Draw(ViewInf* view, const COLORREF* color) {
  if (m_pSlide == nullptr) return;
  // The drawable shape is a temporary owned here; the stored surface is not changed by drawing.
  std::unique_ptr<CSpSuberi> shape(m_pSlide->TransSpSlide(0xFFFFFFFFu));
  if (!shape) return;
  if (color != nullptr) {
    shape->DrawWithColor(view, 0, *color);
  } else {
    shape->Draw(view, 1, -1, -1, 1);
  }
}

void CRepPoint::SetTypicalPoint2(const CRepKey* key, int code, double sense) {
  // The earthquake values count only when the key both includes earthquake and selects case 1;
  // otherwise the normal case decides.
  const int cs = (key != nullptr && key->m_bQuake && key->m_nContourCase == 1) ? 1 : 0;
  double best = sense > 0 ? kBig : -kBig;
  const CRepPoint* chosen = nullptr;
  for (const CRepPoint* child : m_children) {
    if (child == nullptr || !child->IsValid(key)) continue;
    const double v = child->GetKeyValue(code, cs);
    // A child without the value (a mass that does not slide has no Fs) is
    // never the least nor the greatest.
    if (!(v > -kBig && v < kBig)) continue;
    // The strict comparison lets the first of equal children win: Fs of 1.20, 1.05, 1.05 with
    // sense +1 chooses index 1.
    if (sense > 0 ? v < best : v > best) {
      best = v;
      chosen = child;
    }
  }
  if (chosen != nullptr) {
    // Overwrites the node's centre, serial and mark with the child's too, and leaves the node
    // borrowing the child's surface.
    CopyValue(chosen);
  } else {
    // No child passed, so results of an earlier key must not linger on the node.
    ClearRes();
  }
}

// Code 8 with -1 seeks the largest Pr, code 7 with +1 the smallest Fs. Without a key the choice is
// by Fs.
void CRepPoint::SetTypicalPoint(const CRepKey* key) {
  if (key != nullptr && key->m_nContourItem == 1) {
    SetTypicalPoint2(key, 8, -1.0);
  } else {
    SetTypicalPoint2(key, 7, 1.0);
  }
}

double CRepPoint::GetKeyValue(int code, int cs) const {
  const int c = Case(cs);
  switch (code) {
    case 0: return static_cast<double>(m_nABC);
    case 1: return m_center.x;
    case 2: return m_center.y;
    case 3: return m_radius;
    case 4: return m_depth;
    case 5: return m_S[c];
    case 6: return m_T[c];
    case 7: return GetFs(cs);
    case 8: return GetPr(cs);
    // Derived kinds answer their own codes first and pass the rest down, so an unknown code ends
    // here.
    default: return NO_VALUE;
  }
}

double CRepPoint::GetFsMin(const CRepKey* key) const {
  double best = kBig;
  bool found = false;
  for (const CRepPoint* child : m_children) {
    if (child == nullptr || !child->IsValid(key)) continue;
    // ResultFs is virtual: for the reinforced kinds this is the safety factor after reinforcement,
    // not m_Fs.
    const double v = child->ResultFs(0);
    if (FsInRange(v) && v < best) {
      best = v;
      found = true;
    }
  }
  return found ? best : NO_VALUE;
}

void CRepPoint::GetShowResFsPrID(const CRepKey* key, int& fsNormal, int& fsQuake, int& prNormal,
                                 int& prQuake) const {
  fsNormal = fsQuake = prNormal = prQuake = -1;
  const bool quake = key != nullptr && key->m_bQuake == 1;
  double fsN = kBig, fsQ = kBig, prN = -kBig, prQ = -kBig;
  // The results are positions in the child list, so null slots are skipped but still counted. Fs
  // of 1.3, 120 and 0.9 give index 2, with 120 out of range.
  for (int i = 0; i < m_children.GetSize(); ++i) {
    const CRepPoint* child = m_children.GetAt(i);
    if (child == nullptr || !child->IsValid(key)) continue;
    double v = child->ResultFs(0);
    if (FsInRange(v) && v < fsN) {
      fsN = v;
      fsNormal = i;
    }
    v = child->m_Pr[0];
    if (PrInRange(v) && v > prN) {
      prN = v;
      prNormal = i;
    }
    if (!quake) continue;
    v = child->ResultFs(1);
    if (FsInRange(v) && v < fsQ) {
      fsQ = v;
      fsQuake = i;
    }
    v = child->m_Pr[1];
    if (PrInRange(v) && v > prQ) {
      prQ = v;
      prQuake = i;
    }
  }
}

// Reads the node's own values and not the children, so SetTypicalPoint must have run for the same
// key beforehand.
double CRepPoint::GetContourValue(const CRepKey* key) const {
  const int cs = (key != nullptr && key->m_nContourCase == 1) ? 1 : 0;
  if (key != nullptr && key->m_nContourItem == 1) {
    const double v = m_Pr[cs];
    return PrInRange(v) ? v : NO_VALUE;
  }
  const double v = ResultFs(cs);
  return FsInRange(v) ? v : NO_VALUE;
}

CString CRepPoint::GetContourStr(const CRepKey* key) const {
  const double v = GetContourValue(key);
  // The exact comparison is sound because GetContourValue returns the constant itself for anything
  // out of range.
  if (v == NO_VALUE) return CString();
  if (key != nullptr && key->m_nContourItem == 1) return Format("%.1lf", v);
  return Format("%.3lf", v);
}

// ---- Persistence

void CRepPoint::Serialize(CArchive& ar) { Serialize(ar, _talGetDocVer()); }

void CRepPoint::Serialize(CArchive& ar, int version) {
  if (ar.IsStoring()) {
    StoreBase(ar, version);
    return;
  }
  // The kind comes from the object, as the stream does not record it. If the read throws, only
  // this scratch point is lost.
  std::unique_ptr<CRepPoint> tmp(CreateRepPoint(WhatKind()));
  if (!tmp) CArchive::ThrowBadSchema("result point of unknown kind");
  // Files before the line record keep the point's own.
  tmp->m_lineInfo = m_lineInfo;
  tmp->Load(ar, version, 0);
  TakeFrom(tmp.get());
}

void CRepPoint::TakeFrom(CRepPoint* tmp) {
  RemoveAll();
  ReleaseSlide();
  // The virtual copy brings over the fields of derived kinds but merely borrows the surface; the
  // next lines move the ownership.
  CopyValue(tmp);
  m_bOwnSlide = tmp->m_bOwnSlide;
  tmp->m_pSlide = nullptr;
  tmp->m_bOwnSlide = false;
  m_children.Copy(tmp->m_children);
  // Emptied without deleting: the children now belong to this point, and the scratch point's
  // destructor would otherwise delete them.
  tmp->m_children.RemoveAll();
}

void CRepPoint::StoreBase(CArchive& ar, int version) const {
  ar << static_cast<std::int32_t>(m_nSerial) << static_cast<std::int32_t>(m_nABC);
  ar << m_center.x << m_center.y << m_radius << m_depth;
  for (int c = 0; c < 2; ++c) ar << m_S[c] << m_T[c] << m_Fs[c] << m_Pr[c];
  ar << static_cast<std::int32_t>(m_children.GetSize());
  // Only a childless point writes its surface. A node read back therefore has none until
  // SetTypicalPoint borrows one again.
  if (m_children.GetSize() == 0) {
    ar << static_cast<std::int32_t>(m_pSlide != nullptr ? 1 : 0);
    if (m_pSlide != nullptr) m_pSlide->Serialize(ar);
  } else {
    // The virtual call puts a derived child's own fields ahead of its base part, the order in
    // which Load reads them.
    for (CRepPoint* child : m_children) child->Serialize(ar, version);
  }
  if (version >= 1204) const_cast<CSuberiLineInfo&>(m_lineInfo).Serialize(ar);
}

void CRepPoint::Load(CArchive& ar, int version, int depth) {
  // The older layout is read completely by Serialize7, including children and surface, so nothing
  // may be read after it.
  if (version < 700) {
    Serialize7(ar, version, depth);
    return;
  }
  m_nSerial = ar.ReadInt();
  m_nABC = ar.ReadInt();
  m_center.x = ar.ReadDouble();
  m_center.y = ar.ReadDouble();
  m_radius = ar.ReadDouble();
  m_depth = ar.ReadDouble();
  for (int c = 0; c < 2; ++c) {
    m_S[c] = ar.ReadDouble();
    m_T[c] = ar.ReadDouble();
    m_Fs[c] = ar.ReadDouble();
    m_Pr[c] = ar.ReadDouble();
  }
  ReadChildrenOrSlide(ar, version, depth);
  if (version >= 1204) m_lineInfo.Serialize(ar);
  DropStandingMassValues();
}

void CRepPoint::DropStandingMassValues() {
  for (int c = 0; c < 2; ++c) {
    // An unset T says nothing about the movement, so Fs and Pr are kept then. S and T themselves
    // are never dropped.
    if (m_T[c] == NO_VALUE || slice_formula::Slides(m_T[c])) continue;
    m_Fs[c] = NO_VALUE;
    m_Pr[c] = NO_VALUE;
  }
}

void CRepPoint::ReadChildrenOrSlide(CArchive& ar, int version, int depth) {
  const int n = ar.ReadInt();
  if (n == 0) {
    const int present = ar.ReadInt();
    if (present == 1) {
      auto slide = std::make_unique<CSpSuberiWork>();
      slide->Serialize(ar);
      SetSlide(slide.release());
    } else {
      SetSlideRef(nullptr);
    }
    return;
  }
  // The 112 bytes are two integers, four geometry doubles, eight result doubles, a child count and
  // a surface flag: 8 + 32 + 64 + 4 + 4. Ten children thus need at least 1120 bytes.
  ar.CheckCount(n, kMinChildBytes);
  // The outermost point has depth 0. A childless point at depth 8 is still accepted, since it
  // returned above; one with children is refused.
  if (depth >= kMaxDepth) CArchive::ThrowBadSchema("result points nested too deeply");
  for (int i = 0; i < n; ++i) {
    std::unique_ptr<CRepPoint> child(CreateRepPoint(WhatKind()));
    // A throw here deletes this child through its guard, and the earlier ones go with the point
    // being read.
    child->Load(ar, version, depth + 1);
    AddChild(child.release());
  }
}

void CRepPoint::Serialize7(CArchive& ar, int version, int depth) {
  RemoveAll();
  m_nSerial = ar.ReadInt();
  m_nABC = ar.ReadInt();
  m_center.x = ar.ReadDouble();
  m_center.y = ar.ReadDouble();
  m_radius = ar.ReadDouble();
  m_depth = ar.ReadDouble();
  // Slots that only the reinforced kinds keep. They are read for every kind, because skipping them
  // would shift all later reads.
  OldSlots s{};
  for (int c = 0; c < 2; ++c) {
    s.sh[c] = s.ss[c] = NO_VALUE;
    m_Fs[c] = ar.ReadDouble();
    s.fsAfter[c] = ar.ReadDouble();
    m_Pr[c] = ar.ReadDouble();
    m_T[c] = ar.ReadDouble();
    m_S[c] = ar.ReadDouble();
    s.sr[c] = ar.ReadDouble();
    // One case takes seven doubles before version 411 and nine from then on.
    if (version >= 411) {
      s.sh[c] = ar.ReadDouble();
      s.ss[c] = ar.ReadDouble();
    }
    s.tau[c] = ar.ReadDouble();
  }
  s.judge = -1;
  s.to = NO_VALUE;
  if (version >= 351) s.judge = ar.ReadInt();
  if (version >= 364) s.to = ar.ReadDouble();
  // Must come before DropStandingMassValues, whose reinforced version clears m_FsAfter; filled in
  // later, the dropped value would come back.
  TakeOldSlots(s);
  ReadChildrenOrSlide(ar, version, depth);
  DropStandingMassValues();
}

// ================================================================ CRepPointGyaku

CRepPointGyaku::CRepPointGyaku() { ClearOwn(); }

// The base constructor cannot reach the overrides of this class, so the constructor calls this
// itself, as Init and ClearRes do.
void CRepPointGyaku::ClearOwn() {
  m_C0 = m_C = m_Fai0 = m_Fai = m_TanFai0 = m_TanFai = NO_VALUE;
  m_SumSFixed = m_SumT = m_SumL = m_SumNU = m_Spare = NO_VALUE;
}

void CRepPointGyaku::Init() {
  ClearOwn();
  CRepPoint::Init();
}

void CRepPointGyaku::ClearRes() {
  ClearOwn();
  CRepPoint::ClearRes();
}

void CRepPointGyaku::CopyValue(const CRepPoint* src) {
  if (src == nullptr || src == this) return;
  CRepPoint::CopyValue(src);
  // From a source of another kind only the base values are taken, and the own fields stay as they
  // were.
  if (const auto* g = dynamic_cast<const CRepPointGyaku*>(src)) {
    m_C0 = g->m_C0;
    m_C = g->m_C;
    m_Fai0 = g->m_Fai0;
    m_Fai = g->m_Fai;
    m_TanFai0 = g->m_TanFai0;
    m_TanFai = g->m_TanFai;
    m_SumSFixed = g->m_SumSFixed;
    m_SumT = g->m_SumT;
    m_SumL = g->m_SumL;
    m_SumNU = g->m_SumNU;
    m_Spare = g->m_Spare;
  }
}

// Neither the registration mark nor Fs plays a part for this kind. With a key of another type only
// the common tests apply.
bool CRepPointGyaku::IsValid(const CRepKey* key) const {
  if (key == nullptr) return true;
  if (const auto* g = dynamic_cast<const CRepKeyGyaku*>(key)) {
    if (!g->IsFilt_C0(m_C0)) return false;
    if (!g->IsFilt_Fai0(m_Fai0)) return false;
  }
  return IsValid2(key);
}

// The smallest Fs decides here whatever contour item the key selects.
void CRepPointGyaku::SetTypicalPoint(const CRepKey* key) { SetTypicalPoint2(key, 7, 1.0); }

double CRepPointGyaku::GetKeyValue(int code, int cs) const {
  switch (code) {
    case 16: return m_C0;
    case 17: return m_C;
    case 18:
    case 19: return m_Fai0;
    case 20: return m_Fai;
    default: return CRepPoint::GetKeyValue(code, cs);
  }
}

void CRepPointGyaku::Serialize(CArchive& ar, int version) {
  // Nothing is read here when loading: the base creates a scratch point whose Load reads these
  // fields, and reading them twice would misalign the stream.
  if (ar.IsStoring()) {
    ar << m_C0 << m_C << m_Fai0 << m_Fai << m_TanFai0 << m_TanFai << m_SumSFixed << m_SumT << m_SumL << m_SumNU
       << m_Spare;
  }
  CRepPoint::Serialize(ar, version);
}

void CRepPointGyaku::Load(CArchive& ar, int version, int depth) {
  // Older files hold none of these fields, so they keep the NO_VALUE set by the constructor.
  if (version >= 700) {
    m_C0 = ar.ReadDouble();
    m_C = ar.ReadDouble();
    m_Fai0 = ar.ReadDouble();
    m_Fai = ar.ReadDouble();
    m_TanFai0 = ar.ReadDouble();
    m_TanFai = ar.ReadDouble();
    m_SumSFixed = ar.ReadDouble();
    m_SumT = ar.ReadDouble();
    m_SumL = ar.ReadDouble();
    m_SumNU = ar.ReadDouble();
    m_Spare = ar.ReadDouble();
  }
  CRepPoint::Load(ar, version, depth);
}

// ================================================================ CRepPointHokyo

CRepPointHokyo::CRepPointHokyo() { ClearOwn(); }

void CRepPointHokyo::ClearOwn() {
  for (int c = 0; c < 2; ++c) m_FsAfter[c] = m_Sr[c] = m_Sh[c] = m_Ss[c] = m_Tau[c] = m_Td[c] = NO_VALUE;
  m_nHanJudge = -1;
  m_To = NO_VALUE;
}

void CRepPointHokyo::Init() {
  ClearOwn();
  CRepPoint::Init();
}

void CRepPointHokyo::ClearRes() {
  ClearOwn();
  CRepPoint::ClearRes();
}

void CRepPointHokyo::CopyValue(const CRepPoint* src) {
  if (src == nullptr || src == this) return;
  CRepPoint::CopyValue(src);
  if (const auto* h = dynamic_cast<const CRepPointHokyo*>(src)) {
    for (int c = 0; c < 2; ++c) {
      m_FsAfter[c] = h->m_FsAfter[c];
      m_Sr[c] = h->m_Sr[c];
      m_Sh[c] = h->m_Sh[c];
      m_Ss[c] = h->m_Ss[c];
      m_Tau[c] = h->m_Tau[c];
      m_Td[c] = h->m_Td[c];
    }
    m_nHanJudge = h->m_nHanJudge;
    m_To = h->m_To;
  }
}

bool CRepPointHokyo::IsValid(const CRepKey* key) const {
  if (key == nullptr) return true;
  if (m_nABC != -1) return true;
  // An unregistered surface must pass on both safety factors, before and, with a reinforcement
  // key, after reinforcement.
  if (!key->IsFilt_Fs(m_Fs[0], m_Fs[1])) return false;
  if (const auto* h = dynamic_cast<const CRepKeyHokyo*>(key)) {
    if (!h->IsFilt_FsAfter(m_FsAfter[0], m_FsAfter[1])) return false;
  }
  return IsValid2(key);
}

void CRepPointHokyo::SetTypicalPoint(const CRepKey* key) {
  // Show mode 2 seeks the largest Pr; any other mode, or no key, seeks the smallest safety factor
  // after reinforcement (code 9).
  if (key != nullptr && key->m_nShowMode == 2) {
    SetTypicalPoint2(key, 8, -1.0);
  } else {
    SetTypicalPoint2(key, 9, 1.0);
  }
}

double CRepPointHokyo::GetKeyValue(int code, int cs) const {
  const int c = Case(cs);
  switch (code) {
    case 9: return m_FsAfter[c];
    case 10: return m_Sr[c];
    case 11: return m_Sh[c];
    case 12: return m_Ss[c];
    case 13: return m_Tau[c];
    case 14: return m_To;
    case 15: return static_cast<double>(m_nHanJudge);
    case 21: return m_Td[c];
    default: return CRepPoint::GetKeyValue(code, cs);
  }
}

CString CRepPointHokyo::GetHanJudgeStr() const {
  // Tested first, so a missing design force outranks any stored judgement.
  if (m_To == NO_VALUE) return CString("Td なし");
  switch (m_nHanJudge) {
    case -1: return CString("－");
    case 0: return CString("OK");
    case 1: return CString("OUT");
    default: return CString();
  }
}

void CRepPointHokyo::Serialize(CArchive& ar, int version) {
  if (ar.IsStoring()) {
    for (int c = 0; c < 2; ++c) ar << m_FsAfter[c] << m_Sr[c] << m_Sh[c] << m_Ss[c] << m_Tau[c] << m_Td[c];
    ar << static_cast<std::int32_t>(m_nHanJudge) << m_To;
  }
  CRepPoint::Serialize(ar, version);
}

void CRepPointHokyo::Load(CArchive& ar, int version, int depth) {
  // Must read in the order Serialize writes. Files before 700 deliver these values through
  // TakeOldSlots instead.
  if (version >= 700) {
    for (int c = 0; c < 2; ++c) {
      m_FsAfter[c] = ar.ReadDouble();
      m_Sr[c] = ar.ReadDouble();
      m_Sh[c] = ar.ReadDouble();
      m_Ss[c] = ar.ReadDouble();
      m_Tau[c] = ar.ReadDouble();
      m_Td[c] = ar.ReadDouble();
    }
    m_nHanJudge = ar.ReadInt();
    m_To = ar.ReadDouble();
  }
  CRepPoint::Load(ar, version, depth);
}

void CRepPointHokyo::Serialize7(CArchive& ar, int version, int depth) {
  // The old layout has no m_Td and TakeOldSlots does not set it, so it has to be NO_VALUE
  // beforehand.
  Init();
  CRepPoint::Serialize7(ar, version, depth);
}

void CRepPointHokyo::DropStandingMassValues() {
  // The base drops Fs and Pr but leaves m_T alone, so the test below still sees the stored driving
  // sum.
  CRepPoint::DropStandingMassValues();
  for (int c = 0; c < 2; ++c)
    if (m_T[c] != NO_VALUE && !slice_formula::Slides(m_T[c])) m_FsAfter[c] = NO_VALUE;
}

void CRepPointHokyo::TakeOldSlots(const OldSlots& s) {
  for (int c = 0; c < 2; ++c) {
    m_FsAfter[c] = s.fsAfter[c];
    m_Sr[c] = s.sr[c];
    m_Sh[c] = s.sh[c];
    m_Ss[c] = s.ss[c];
    m_Tau[c] = s.tau[c];
  }
  m_nHanJudge = s.judge;
  m_To = s.to;
}
