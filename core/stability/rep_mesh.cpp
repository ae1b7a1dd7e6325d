#include "core/stability/rep_mesh.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "core/case/view_inf.h"
#include "core/geometry/library_globals.h"
#include "core/geometry/shape.h"
#include "core/geometry/shape_array.h"
#include "core/section/suberi_work.h"
#include "core/stability/ordered_pool.h"
#include "core/stability/rep_contour.h"
#include "core/stability/rep_key.h"
#include "core/stability/rep_point.h"
#include "core/stability/rep_value_labels.h"
#include "core/stability/search_counts.h"
#include "core/stability/search_threads.h"
#include "platform/core/archive.h"
#include "platform/core/dc.h"
#include "platform/core/format.h"
#include "platform/core/gdi.h"
#include "platform/core/no_value.h"

int CRepMesh::m_bDrawEnko = 0;

namespace {

// Fewest bytes a stored node can take, to refuse sizes the stream cannot hold.
constexpr size_t kMinNodeBytes = 112;
// Columns accepted for a mesh of height 0, which takes no bytes per column.
constexpr int kMaxEmptyColumns = 65536;
// Nodes from which a mesh's nodes are walked on the search threads (deleted,
// their typical trials chosen, their trials listed, their contours drawn).
constexpr int kParallelNodes = 256;

constexpr double kBig = 9e32;

}  // namespace

CRepMesh::CRepMesh() { Init(); }

bool CRepMesh::WalkedOnThreads() const { return GetSizeX() * GetSizeY() >= kParallelNodes; }

CRepMesh::CRepMesh(int sizeX, int sizeY) {
  Init();
  SetSize(sizeX, sizeY);
}

CRepMesh::~CRepMesh() {
  RemoveAll();
  RemoveContour();
}

void CRepMesh::Init() {
  RemoveAll();
  RemoveContour();
}

void CRepMesh::RemoveAll() {
  // A column leaves the mesh before it is deleted, so none is deleted twice.
  auto removeColumn = [this](int k) {
    Column* col = m_rows.GetAt(k);
    m_rows.SetAt(k, nullptr);
    if (col == nullptr) return;
    for (CRepPoint* p : *col) delete p;
    delete col;
  };
  // The trials of a search made on the search threads go back to them: each
  // worker deletes whole columns (a node and its trials share their
  // surfaces, columns share nothing), and the blocks it drops are the ones
  // it takes for the next search's trials, instead of piling up on this
  // thread's free lists. A small mesh, or one dropped by a worker, goes here;
  // so do the columns left when the threads cannot be had (the memory has
  // run out: this is the clean-up after it, which must not fail).
  const int columns = m_rows.GetSize();
  try {
    ForEachOnSearchThreads(columns, WalkedOnThreads(), removeColumn);
  } catch (...) {
    for (int k = 0; k < columns; ++k) removeColumn(k);
  }
  m_rows.RemoveAll();
  m_nTotalSize = 0;
}

void CRepMesh::RemoveContour() {
  delete m_pContour;
  m_pContour = nullptr;
}

void CRepMesh::SetSize(int sizeX, int sizeY) {
  RemoveAll();
  if (sizeX <= 0) return;
  for (int ix = 0; ix < sizeX; ++ix) {
    auto col = std::make_unique<Column>();
    col->SetSize(sizeY);
    m_rows.Add(col.get());
    col.release();
  }
}

int CRepMesh::GetSizeY() const {
  if (m_rows.GetSize() == 0 || m_rows.GetAt(0) == nullptr) return 0;
  return m_rows.GetAt(0)->GetSize();
}

CRepPoint* CRepMesh::GetRepPoint(int ix, int iy) const {
  if (ix < 0 || ix >= m_rows.GetSize()) return nullptr;
  const Column* col = m_rows.GetAt(ix);
  if (col == nullptr || iy < 0 || iy >= col->GetSize()) return nullptr;
  return col->GetAt(iy);
}

bool CRepMesh::SetRepPoint(int ix, int iy, CRepPoint* node) {
  if (ix < 0 || ix >= m_rows.GetSize()) return false;
  Column* col = m_rows.GetAt(ix);
  if (col == nullptr || iy < 0 || iy >= col->GetSize()) return false;
  col->SetAt(iy, node);
  return true;
}

void CRepMesh::SetTypicalPoint(const CRepKey* key) {
  m_pKey = key;
  // Each node chooses among its own trials: the columns share nothing.
  ForEachOnSearchThreads(m_rows.GetSize(), WalkedOnThreads(), [&](int k) {
    Column* col = m_rows.GetAt(k);
    if (col == nullptr) return;
    for (CRepPoint* p : *col)
      if (p != nullptr) p->SetTypicalPoint(key);
  });
}

bool CRepMesh::Find(CDPoint p, int* ix, int* iy, CRepPoint** node) const {
  for (int x = 0; x < GetSizeX(); ++x) {
    const Column* col = m_rows.GetAt(x);
    if (col == nullptr) continue;
    for (int y = 0; y < col->GetSize(); ++y) {
      CRepPoint* n = col->GetAt(y);
      if (n == nullptr || !(n->GetPoint() == p)) continue;
      if (ix) *ix = x;
      if (iy) *iy = y;
      if (node) *node = n;
      return true;
    }
  }
  return false;
}

bool CRepMesh::IsSucceed() const {
  for (const Column* col : m_rows) {
    if (col == nullptr) continue;
    for (const CRepPoint* p : *col)
      if (p != nullptr) return true;
  }
  return false;
}

// A node without typical values has nothing to give: it is passed over
// instead of turning the extreme into the no-value mark.
double CRepMesh::GetMinVal(int code) const {
  double best = kBig;
  for (const Column* col : m_rows) {
    if (col == nullptr) continue;
    for (const CRepPoint* p : *col) {
      if (p == nullptr) continue;
      const double v = p->GetKeyValue(code, 0);
      if (v != NO_VALUE && v < best) best = v;
    }
  }
  return best;
}

double CRepMesh::GetMaxVal(int code) const {
  double best = -kBig;
  for (const Column* col : m_rows) {
    if (col == nullptr) continue;
    for (const CRepPoint* p : *col) {
      if (p == nullptr) continue;
      const double v = p->GetKeyValue(code, 0);
      if (v != NO_VALUE && v > best) best = v;
    }
  }
  return best;
}

void CRepMesh::CopyData(const CRepMesh* src) {
  if (src == nullptr || src == this) return;
  // The copy is made in a mesh of its own: one that runs out of memory
  // deletes what it made and leaves this mesh as it was.
  CRepMesh copy;
  const int nx = src->GetSizeX();
  for (int ix = 0; ix < nx; ++ix) {
    const Column* from = src->m_rows.GetAt(ix);
    auto col = std::make_unique<Column>();
    const int ny = from ? from->GetSize() : 0;
    col->SetSize(ny);
    Column* to = col.get();
    copy.m_rows.Add(to);
    col.release();
    for (int iy = 0; iy < ny; ++iy) {
      const CRepPoint* s = from->GetAt(iy);
      if (s == nullptr) continue;
      std::unique_ptr<CRepPoint> p(CRepPoint::CreateRepPoint(s->WhatKind()));
      if (p == nullptr) continue;
      p->CopyData(s);
      to->SetAt(iy, p.release());
    }
  }
  TakeRows(copy);
  m_nRepType = src->m_nRepType;
  // A copy of a cancelled search is as partial as the search.
  m_bInterrupt = src->m_bInterrupt;
}

void CRepMesh::TakeRows(CRepMesh& from) {
  // Swapped, so that from deletes the old nodes as it goes.
  m_rows.vec().swap(from.m_rows.vec());
  RemoveContour();
  m_nTotalSize = 0;
}

// ---- Result lists

int CRepMesh::SerialCopy(CPtrArray* out, const CRepKey* key) {
  search_counts::Add(search_counts::Count::kResultLists);
  std::vector<CRepPoint*> list;
  int total = 0;
  for (const Column* col : m_rows) {
    if (col == nullptr) continue;
    for (const CRepPoint* p : *col)
      if (p != nullptr) total += p->GetChildSize();
  }
  m_nTotalSize = total;
  list.reserve(static_cast<size_t>(total));

  const int nx = GetSizeX(), ny = GetSizeY();
  const bool perNode = key != nullptr && key->m_nShowMode != 0;
  // Row by row (each row's trials listed apart, on the search threads for
  // a large mesh), then the rows in turn.
  std::vector<std::vector<CRepPoint*>> rows(static_cast<size_t>(ny));
  ForEachOnSearchThreads(ny, WalkedOnThreads(), [&](int iy) {
    std::vector<CRepPoint*>& row = rows[static_cast<size_t>(iy)];
    for (int ix = 0; ix < nx; ++ix) {
      CRepPoint* node = GetRepPoint(ix, iy);
      if (node == nullptr) continue;
      if (perNode) {
        int id[4];
        node->GetShowResFsPrID(key, id[0], id[1], id[2], id[3]);
        if (key->m_nShowMode == 1) id[2] = id[3] = -1;
        if (key->m_nShowMode == 2) id[0] = id[1] = -1;
        for (int i = 1; i < 4; ++i)
          for (int j = 0; j < i; ++j)
            if (id[i] == id[j]) id[i] = -1;
        for (int i : id)
          if (i >= 0 && node->GetChild(i) != nullptr) row.push_back(node->GetChild(i));
      } else {
        for (int i = 0; i < node->GetChildSize(); ++i) {
          CRepPoint* c = node->GetChild(i);
          if (c != nullptr && (key == nullptr || c->IsValid(key))) row.push_back(c);
        }
      }
    }
  });
  for (const std::vector<CRepPoint*>& row : rows) list.insert(list.end(), row.begin(), row.end());
  if (perNode) {
    CPtrArray chosen;
    SerialCurrentChoice(&chosen);
    for (void* v : chosen) {
      auto* c = static_cast<CRepPoint*>(v);
      const bool carried =
          std::any_of(list.begin(), list.end(), [c](const CRepPoint* p) { return p->GetABC() == c->GetABC(); });
      if (!carried) list.push_back(c);
    }
  }
  out->RemoveAll();
  for (CRepPoint* p : list) out->Add(p);
  CheckOffHideRes(out);
  return out->GetSize();
}

int CRepMesh::SerialCurrentChoice(CPtrArray* out) const {
  out->RemoveAll();
  const int nx = GetSizeX(), ny = GetSizeY();
  for (int iy = 0; iy < ny; ++iy)
    for (int ix = 0; ix < nx; ++ix) {
      const CRepPoint* node = GetRepPoint(ix, iy);
      if (node == nullptr) continue;
      for (int i = 0; i < node->GetChildSize(); ++i) {
        CRepPoint* c = node->GetChild(i);
        if (c != nullptr && c->GetABC() != -1) out->Add(c);
      }
    }
  return out->GetSize();
}

void CRepMesh::CheckOffHideRes(const CPtrArray* list) {
  // Each column's trials apart (on the search threads for a large mesh).
  ForEachOnSearchThreads(m_rows.GetSize(), WalkedOnThreads(), [&](int k) {
    Column* col = m_rows.GetAt(k);
    if (col == nullptr) return;
    for (CRepPoint* node : *col) {
      if (node == nullptr) continue;
      for (int i = 0; i < node->GetChildSize(); ++i) {
        CRepPoint* c = node->GetChild(i);
        if (c == nullptr || c->GetABC() == -1) continue;
        const bool listed = list != nullptr && std::find(list->begin(), list->end(), c) != list->end();
        if (!listed) c->SetABC(-1);
      }
    }
  });
}

// ---- Persistence

void CRepMesh::Serialize(CArchive& ar) { Serialize(ar, _talGetDocVer()); }

void CRepMesh::Serialize(CArchive& ar, int version) {
  if (ar.IsStoring()) {
    const int nx = GetSizeX(), ny = GetSizeY();
    ar << static_cast<std::int32_t>(nx) << static_cast<std::int32_t>(ny);
    for (int ix = 0; ix < nx; ++ix)
      for (int iy = 0; iy < ny; ++iy) {
        CRepPoint* p = GetRepPoint(ix, iy);
        if (p != nullptr) {
          p->Serialize(ar, version);
        } else {
          // An empty slot is written as an empty point so the file reads back.
          std::unique_ptr<CRepPoint> empty(CRepPoint::CreateRepPoint(m_nRepType));
          if (!empty) empty.reset(new CRepPoint);
          empty->Serialize(ar, version);
        }
      }
    return;
  }
  std::int32_t nx, ny;
  ar >> nx >> ny;
  if (nx < 0 || ny < 0) CArchive::ThrowBadSchema("result mesh with a negative size");
  if (ny == 0 && nx > kMaxEmptyColumns) CArchive::ThrowBadSchema("result mesh too wide");
  ar.CheckCount(static_cast<long long>(nx) * ny, kMinNodeBytes);
  if (m_nRepType < 0 || m_nRepType > 3) CArchive::ThrowBadSchema("result mesh of unknown kind");
  CRepMesh tmp;
  tmp.m_nRepType = m_nRepType;
  tmp.SetSize(nx, ny);
  for (int ix = 0; ix < nx; ++ix)
    for (int iy = 0; iy < ny; ++iy) {
      std::unique_ptr<CRepPoint> p(CRepPoint::CreateRepPoint(m_nRepType));
      p->Serialize(ar, version);
      tmp.SetRepPoint(ix, iy, p.release());
    }
  TakeRows(tmp);
}

// ---- Contours

double CRepMesh::FirstLevel(double vmin, double pitch) {
  double level = pitch * std::trunc(vmin / pitch);
  if (vmin >= 0) level += pitch;
  return level;
}

bool CRepMesh::CornerValues(CRepPoint* const c[4], double v[4]) const {
  for (int k = 0; k < 4; ++k) {
    v[k] = c[k]->GetContourValue(m_pKey);
    if (v[k] == NO_VALUE) return false;
  }
  return true;
}

CShapeArray* CRepMesh::CreateContour(const CRepKey* key) {
  m_pKey = key;
  SetTypicalPoint(key);
  RemoveContour();
  if (key == nullptr) return nullptr;
  m_nContourKey = key->GetContourKey();
  const double pitch = key->GetPitch();
  if (!(pitch > 0.0)) return nullptr;
  m_pContour = ContourPrimitive(key->m_bPaint, pitch);
  return m_pContour;
}

CShapeArray* CRepMesh::ContourPrimitive(int paint, double pitch) {
  auto result = std::make_unique<CShapeArray>();
  if (m_pKey == nullptr || !(pitch > 0.0)) return result.release();
  const int nx = GetSizeX(), ny = GetSizeY();
  // The cells of each row apart (on the search threads for a large mesh),
  // then the rows in turn.
  const int cellRows = ny > 1 ? ny - 1 : 0;
  std::vector<CShapeArray> rows(static_cast<size_t>(cellRows));
  ForEachOnSearchThreads(cellRows, WalkedOnThreads(), [&](int iy) {
    CShapeArray& row = rows[static_cast<size_t>(iy)];
    for (int ix = 0; ix + 1 < nx; ++ix) {
      CRepPoint* c0 = GetRepPoint(ix, iy);
      CRepPoint* c1 = GetRepPoint(ix + 1, iy);
      CRepPoint* c2 = GetRepPoint(ix + 1, iy + 1);
      CRepPoint* c3 = GetRepPoint(ix, iy + 1);
      if (!c0 || !c1 || !c2 || !c3) continue;
      ContourGridPrim(paint, pitch, c0, c1, c2, c3, &row);
    }
  });
  // Each shape leaves its row as the result takes it, so a result that
  // cannot grow leaves every shape with one owner.
  for (CShapeArray& row : rows) {
    for (int k = 0; k < row.GetSize(); ++k) {
      result->Add(row.GetAt(k));
      row.SetAt(k, nullptr);
    }
    row.RemoveAll();
  }
  return result.release();
}

void CRepMesh::ContourGridPrim(int paint, double pitch, CRepPoint* c0, CRepPoint* c1, CRepPoint* c2, CRepPoint* c3,
                               CShapeArray* out) {
  if (paint) {
    ContourGridPrimPaint(pitch, c0, c1, c2, c3, out);
  } else {
    ContourGridPrimLine(pitch, c0, c1, c2, c3, out);
  }
}

int CRepMesh::ContourGridPrimOne(double level, CRepPoint* c0, CRepPoint* c1, CRepPoint* c2, CRepPoint* c3,
                                 CRepContour** first, CRepContour** second) {
  if (first) *first = nullptr;
  if (second) *second = nullptr;
  CRepPoint* c[4] = {c0, c1, c2, c3};
  double v[4];
  CDPoint p[4];
  for (int k = 0; k < 4; ++k) {
    if (c[k] == nullptr || c[k]->GetSlide() == nullptr) return 0;
    v[k] = c[k]->GetContourValue(m_pKey);
    p[k] = c[k]->GetPoint();
  }
  CDPoint x[4];
  int n = 0;
  for (int k = 0; k < 4; ++k) {
    const int j = (k + 1) % 4;
    if ((v[k] <= level) == (v[j] <= level)) continue;
    const double t = (level - v[k]) / (v[j] - v[k]);
    x[n++] = CDPoint(p[k].x + (p[j].x - p[k].x) * t, p[k].y + (p[j].y - p[k].y) * t);
  }
  auto make = [level](const CDPoint& a, const CDPoint& b) {
    auto seg = std::make_unique<CRepContour>();
    seg->Add(a);
    seg->Add(b);
    seg->m_value = level;
    return seg;
  };
  // Both segments are made before either is handed over.
  std::unique_ptr<CRepContour> one, two;
  int made = 0;
  if (n == 2) {
    if (first) one = make(x[0], x[1]);
    made = 1;
  } else if (n == 4) {
    const bool rightUp = CRepContour::bRightup;
    if (first) one = make(x[0], rightUp ? x[3] : x[1]);
    if (second) two = rightUp ? make(x[1], x[2]) : make(x[2], x[3]);
    made = 2;
  }
  if (first) *first = one.release();
  if (second) *second = two.release();
  return made;
}

void CRepMesh::ContourGridPrimLine(double pitch, CRepPoint* c0, CRepPoint* c1, CRepPoint* c2, CRepPoint* c3,
                                   CShapeArray* out) {
  if (m_pKey == nullptr || !(pitch > 0.0)) return;
  CRepPoint* const c[4] = {c0, c1, c2, c3};
  double v[4];
  if (!CornerValues(c, v)) return;
  const double vmin = *std::min_element(v, v + 4), vmax = *std::max_element(v, v + 4);
  const double upper = std::min(vmax, vmin + 1000 * pitch);
  const double first = FirstLevel(vmin, pitch);
  for (int i = 0;; ++i) {
    const double level = first + i * pitch;
    if (!(level < upper)) break;
    CRepContour* made[2];
    ContourGridPrimOne(level, c0, c1, c2, c3, &made[0], &made[1]);
    std::unique_ptr<CRepContour> seg[2] = {std::unique_ptr<CRepContour>(made[0]),
                                           std::unique_ptr<CRepContour>(made[1])};
    for (std::unique_ptr<CRepContour>& s : seg) {
      if (s == nullptr) continue;
      s->m_color = m_pKey->GetColor(level);
      out->Add(s.get());
      s.release();
    }
  }
}

namespace {

struct Pt {
  double x;
  double y;
};

constexpr double kOnLine = 1e-9;

bool Same(const Pt& a, const Pt& b) { return std::fabs(a.x - b.x) <= kOnLine && std::fabs(a.y - b.y) <= kOnLine; }

// Whether q lies on the segment a-b (within a small tolerance).
bool OnSegment(const Pt& a, const Pt& b, const Pt& q) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len2 = dx * dx + dy * dy;
  if (len2 == 0.0) return Same(a, q);
  const double t = ((q.x - a.x) * dx + (q.y - a.y) * dy) / len2;
  if (t < -1e-12 || t > 1 + 1e-12) return false;
  const double cx = a.x + t * dx - q.x, cy = a.y + t * dy - q.y;
  return cx * cx + cy * cy <= 1e-14 * std::max(1.0, len2);
}

// The index of q on the closed ring, inserting it on the edge it lies on;
// -1 when it is not on the ring.
int PlaceOnRing(std::vector<Pt>& ring, const Pt& q) {
  const int n = static_cast<int>(ring.size());
  for (int i = 0; i < n; ++i)
    if (Same(ring[i], q)) return i;
  for (int i = 0; i < n; ++i) {
    const Pt& a = ring[i];
    const Pt& b = ring[(i + 1) % n];
    if (OnSegment(a, b, q)) {
      ring.insert(ring.begin() + i + 1, q);
      return i + 1;
    }
  }
  return -1;
}

int FindOnRing(const std::vector<Pt>& ring, const Pt& q) {
  for (int i = 0; i < static_cast<int>(ring.size()); ++i)
    if (Same(ring[i], q)) return i;
  return -1;
}

bool OnRingBoundary(const std::vector<Pt>& ring, const Pt& q) {
  const int n = static_cast<int>(ring.size());
  for (int i = 0; i < n; ++i)
    if (OnSegment(ring[i], ring[(i + 1) % n], q)) return true;
  return false;
}

// Cuts the regions by the chord a-b: the region whose boundary holds both
// ends becomes the two parts on either side of the chord.
void SplitRegions(std::vector<std::vector<Pt>>& regions, const Pt& a, const Pt& b) {
  if (Same(a, b)) return;
  for (size_t r = 0; r < regions.size(); ++r) {
    if (!OnRingBoundary(regions[r], a) || !OnRingBoundary(regions[r], b)) continue;
    std::vector<Pt> ring = regions[r];
    if (PlaceOnRing(ring, a) < 0 || PlaceOnRing(ring, b) < 0) continue;
    const int ia = FindOnRing(ring, a), ib = FindOnRing(ring, b);
    const int n = static_cast<int>(ring.size());
    std::vector<Pt> one, two;
    for (int i = ia;; i = (i + 1) % n) {
      one.push_back(ring[i]);
      if (i == ib) break;
    }
    for (int i = ib;; i = (i + 1) % n) {
      two.push_back(ring[i]);
      if (i == ia) break;
    }
    if (one.size() < 3 || two.size() < 3) continue;  // the chord runs along the boundary
    regions[r] = std::move(one);
    regions.push_back(std::move(two));
    return;
  }
}

}  // namespace

void CRepMesh::ContourGridPrimPaint(double pitch, CRepPoint* c0, CRepPoint* c1, CRepPoint* c2, CRepPoint* c3,
                                    CShapeArray* out) {
  if (m_pKey == nullptr || !(pitch > 0.0)) return;
  CRepPoint* const c[4] = {c0, c1, c2, c3};
  double v[4];
  if (!CornerValues(c, v)) return;

  struct Valued {
    double x, y, v;
  };
  std::vector<Valued> valued;
  std::vector<Pt> outline;
  for (int k = 0; k < 4; ++k) {
    const CDPoint p = c[k]->GetPoint();
    outline.push_back({p.x, p.y});
    valued.push_back({p.x, p.y, v[k]});
  }

  const double vmin = *std::min_element(v, v + 4), vmax = *std::max_element(v, v + 4);
  const double upper = std::min(vmax, vmin + std::max(200 * pitch, 10000.0));
  const double first = FirstLevel(vmin, pitch);
  // Only the levels within the colour scale are painted, and each of them
  // below upper crosses the cell, which stays unpainted past the shape
  // limit: the walk starts a level before the scale's lower end and stops
  // past its upper end, so that a pitch far finer than the scale costs a
  // cell no more than the limit's levels. The index is a double, which a
  // pitch of any size cannot overflow; the walk's length is capped besides.
  const double* scale = m_pKey->m_dLevel[m_pKey->m_nContourItem == 1 ? 1 : 0];
  const double scaleLow = std::min(scale[0], scale[4]), scaleHigh = std::max(scale[0], scale[4]);
  double start = scaleLow > first ? std::floor((scaleLow - first) / pitch) - 1 : 0;
  if (!(start > 0)) start = 0;
  constexpr int kMostLevels = 1000;
  std::vector<std::unique_ptr<CRepContour>> segments;
  for (int n = 0; n < kMostLevels; ++n) {
    const double level = first + (start + n) * pitch;
    if (!(level < upper) || level > scaleHigh) break;
    if (m_pKey->IsOutOfRage(level) != 0) continue;
    CRepContour* made[2];
    ContourGridPrimOne(level, c0, c1, c2, c3, &made[0], &made[1]);
    std::unique_ptr<CRepContour> seg[2] = {std::unique_ptr<CRepContour>(made[0]),
                                           std::unique_ptr<CRepContour>(made[1])};
    for (std::unique_ptr<CRepContour>& s : seg) {
      if (s == nullptr) continue;
      for (int e = 0; e < s->GetSize(); ++e) valued.push_back({s->GetAt(e)->x, s->GetAt(e)->y, level});
      segments.push_back(std::move(s));
    }
    // Beyond the shape limit the cell stays unpainted; stop collecting.
    if (segments.size() + 1 >= 50) return;
  }

  std::vector<std::vector<Pt>> regions{outline};
  for (const auto& s : segments)
    SplitRegions(regions, {s->GetAt(0)->x, s->GetAt(0)->y}, {s->GetAt(1)->x, s->GetAt(1)->y});

  for (const auto& region : regions) {
    auto poly = std::make_unique<CPolygon>();
    double value = NO_VALUE;
    bool matched = false;
    for (const Pt& q : region) {
      poly->Add(q.x, q.y);
      for (const Valued& w : valued) {
        if (std::fabs(w.x - q.x) <= 1e-5 && std::fabs(w.y - q.y) <= 1e-5) {
          if (!matched || w.v < value) value = w.v;
          matched = true;
          break;
        }
      }
    }
    poly->SetPaintColor(matched ? m_pKey->GetColor(m_pKey->RoundForContour(value)) : RGB(255, 255, 255));
    out->Add(poly.get());
    poly.release();
  }
}

// ---- Drawing

void CRepMesh::Draw(ViewInf* view, int showContours, int showValues, int align) {
  DrawArc(view);
  DrawContour(view, showContours, showValues, align);
}

void CRepMesh::DrawArc(ViewInf* view) {
  if (view == nullptr || view->m_pDC == nullptr) return;
  CDC* dc = view->m_pDC;
  CPen pen(PS_SOLID, 1, view->m_bPrint ? RGB(0, 0, 0) : RGB(255, 0, 0));
  CPen* old = dc->SelectObject(&pen);
  if (m_bDrawEnko) {
    const int nx = GetSizeX(), ny = GetSizeY();
    for (int iy = 0; iy < ny; ++iy)
      for (int ix = 0; ix < nx; ++ix) {
        const CRepPoint* node = GetRepPoint(ix, iy);
        if (node == nullptr) continue;
        for (int i = 0; i < node->GetChildSize(); ++i) {
          const CRepPoint* c = node->GetChild(i);
          if (c != nullptr && c->GetSlide() != nullptr && c->GetABC() != -1) c->GetSlide()->Draw(view, 1, -1, -1, 1);
        }
      }
  }
  dc->SelectObject(old);
}

void CRepMesh::DrawContour(ViewInf* view, int showContours, int showValues, int align) {
  if (view == nullptr || view->m_pDC == nullptr) return;
  if (m_pContour != nullptr && showContours) {
    for (CShape* s : *m_pContour)
      if (s != nullptr) s->Draw(view, 1, -1, -1, 1);
  }
  if (!showValues) return;
  // The values go to the gathering of the drawing when one is open (it writes
  // them after every mesh has painted its bands), else they are written now.
  CRepValueLabels own(m_pKey);
  CRepValueLabels* labels = CRepValueLabels::Gathering() ? CRepValueLabels::Gathering() : &own;
  // Each value at its node's device point: on its baseline, starting there
  // (ending there, a space after it, for straight lines rising to the right).
  const UINT textAlign = static_cast<UINT>(align == 1 ? (TA_BASELINE | TA_RIGHT) : TA_BASELINE);
  const int nx = GetSizeX(), ny = GetSizeY();
  // Only the nodes whose value would show are given their text: a window
  // zoomed in on a fine search shows a few of its nodes (the area grown by
  // a long value's room beyond it).
  CRect visible;
  const bool bounded = CRepValueLabels::VisibleArea(view, visible);
  if (bounded) {
    visible.NormalizeRect();
    const int reach = 12 * view->GetFontMultiple() * 12;
    visible.InflateRect(reach, reach);
  }
  // In one walk over the nodes, what the lattice of the values is taken
  // from (the nodes with the smallest and the largest value, their letters
  // the longest; the nearest neighbours along each direction) and the nodes
  // that may show.
  CRepValueLabels::MeshSummary summary;
  summary.nx = nx;
  summary.ny = ny;
  struct Shown {
    int ix, iy;
    CPoint at;
    const CRepPoint* node;
  };
  std::vector<Shown> shown;
  auto nearer = [](double& best, double d) {
    if (d > 1e-9 && (best == 0 || d < best)) best = d;
  };
  bool any = false;
  for (int iy = 0; iy < ny; ++iy)
    for (int ix = 0; ix < nx; ++ix) {
      const CRepPoint* node = GetRepPoint(ix, iy);
      if (node == nullptr || node->GetSlide() == nullptr) continue;
      const double v = node->GetContourValue(m_pKey);
      if (v == NO_VALUE) continue;
      const CDPoint centre = node->GetPoint();
      if (!any || v < summary.lowest.value) summary.lowest = {ix, iy, centre, v};
      if (!any || v > summary.highest.value) summary.highest = {ix, iy, centre, v};
      any = true;
      // Along a row the next node; up a column that of the first and the
      // last columns.
      if (const CRepPoint* right = ix + 1 < nx ? GetRepPoint(ix + 1, iy) : nullptr)
        nearer(summary.pitchX, std::fabs(right->GetPoint().x - centre.x));
      if (const CRepPoint* up = (ix == 0 || ix == nx - 1) && iy + 1 < ny ? GetRepPoint(ix, iy + 1) : nullptr)
        nearer(summary.pitchY, std::fabs(up->GetPoint().y - centre.y));
      const CPoint at = view->LPtoDP(&centre);
      if (!bounded || visible.PtInRect(at)) shown.push_back({ix, iy, at, node});
    }
  if (!any) return;
  if (const CRepPoint* origin = GetRepPoint(0, 0)) {
    summary.origin = origin->GetPoint();
    if (const CRepPoint* p = nx > 1 ? GetRepPoint(1, 0) : nullptr)
      summary.stepX = CDPoint(p->GetPoint().x - summary.origin.x, p->GetPoint().y - summary.origin.y);
    if (const CRepPoint* p = ny > 1 ? GetRepPoint(0, 1) : nullptr)
      summary.stepY = CDPoint(p->GetPoint().x - summary.origin.x, p->GetPoint().y - summary.origin.y);
  }
  const char* format = m_pKey != nullptr && m_pKey->m_nContourItem == 1 ? "%.1lf" : "%.3lf";
  summary.chars =
      std::max(Format(format, summary.lowest.value).GetLength(), Format(format, summary.highest.value).GetLength()) +
      (align == 1 || align == 2 ? 1 : 0);
  const int mesh = labels->AddMesh(summary);
  for (const Shown& n : shown) {
    CString text = n.node->GetContourStr(m_pKey);
    if (align == 1) text = text + " ";
    if (align == 2) text = " " + text;
    labels->Add(mesh, n.ix, n.iy, n.at, text, textAlign);
  }
  if (labels == &own) own.Write(view);
}
