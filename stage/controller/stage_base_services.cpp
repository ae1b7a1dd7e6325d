// CStageBase: what the report chapters and the stage drawings share beyond
// the number formats: the stage's search engine, the printed slip surface and
// its slice grouping, the labels and hiding of the registered slip surfaces,
// figure-frame names, the table of input co-ordinates and the pages of
// stratum-line co-ordinates.
#include <algorithm>

#include "core/case/case.h"
#include "core/case/view_inf.h"
#include "core/geometry/shape_array.h"
#include "core/section/suberi.h"
#include "core/stability/slice_list.h"
#include "core/stages/slip_labels.h"
#include "platform/core/no_value.h"
#include "platform/core/print_job.h"
#include "stage/controller/stage_base.h"

// These are static, so all stage objects share one set of saved surfaces: one hiding at a time can
// be pending, and it has to be put back through a stage that holds the same case.
CSpSuberi* CStageBase::m_pSavedABC[3] = {nullptr, nullptr, nullptr};
bool CStageBase::m_bSavedABC = false;

namespace {
constexpr int kLinesPerPage = 4;
// A twip is 1/1440 inch, so each point's row takes a quarter of an inch.
constexpr int kTwipsPerPoint = 360;
}  // namespace

// back matters for stages 1 and 2 alone. A stage number outside 1 to 4, or a stage without a case,
// gives null.
CRepEngine* CStageBase::GetRepEngine(int back) const {
  if (!m_pCase) return nullptr;
  switch (GetStageNum()) {
    case 1:
    case 2: return back ? m_pCase->GetStg1RepGyakuEng() : m_pCase->GetStg1RepEng();
    case 3: return m_pCase->GetStg3RepEng();
    case 4: return m_pCase->GetStg4RepEng();
    default: return nullptr;
  }
}

CSpSuberi* CStageBase::GetInsatuSuberimen(int index) const {
  if (!m_pCase) return nullptr;
  if (CSpSuberi* work = m_pCase->GetSuberiRep()) return work;
  return index == -1 ? m_pCase->GetSuberiST1(0) : m_pCase->GetSuberi(index);
}

namespace {
// The slices the tables of a slip surface print: mode 1 those of the stage-1
// back-analysis, other modes those of the printed surface.
void BuildPrintedSlices(CCase* pCase, CSliceList& list, CSpSuberi* printed, int mode) {
  // Mode 1 ignores printed: the engine fills the list itself, for -1 while GyakuShow is set and
  // otherwise for the id from GetGyakuMinFsID.
  if (mode == 1) {
    CStg1Engine* stg1 = pCase->GetStg1EnginePtr();
    stg1->SetSliceListParamGyaku(&list, stg1->GyakuShow ? -1 : stg1->GetGyakuMinFsID());
  } else {
    list.CreateSlice(pCase, nullptr, nullptr, printed);
  }
}
}  // namespace

// Rebuilds the slices at each call and adds one entry per slice in slice order. The array is
// emptied first, so without a case the caller gets no stale types.
void CStageBase::GetSliceStrengthType(CUIntArray& types, int index, int mode) const {
  types.RemoveAll();
  if (!m_pCase) return;
  CSliceList list;
  BuildPrintedSlices(m_pCase, list, GetInsatuSuberimen(index), mode);
  for (int i = 0; i < list.GetSize(); ++i) types.Add(static_cast<UINT>(list.GetSlicePtr(i)->m_strengthKind));
}

bool CStageBase::IsKukanStartSlice(int slice, int index, int mode) const {
  if (!m_pCase) return false;
  CSliceList list;
  BuildPrintedSlices(m_pCase, list, GetInsatuSuberimen(index), mode);
  const int n = list.GetSize();
  // Slice 0 has no predecessor to compare with, so it can count as a start only through the groups
  // below.
  if (slice > 0 && slice < n &&
      list.GetSlicePtr(slice - 1)->m_strengthKind != list.GetSlicePtr(slice)->m_strengthKind)
    return true;
  const int groups = list.GetKukanSize();
  for (int k = 0; k < groups; ++k) {
    int first = -1, last = -1;
    if (!list.GetKukanInfo(k, &first, &last, nullptr, nullptr, nullptr, nullptr)) continue;
    if (first == slice) return true;
    // Relies on groups coming in ascending order: once one begins beyond the slice, no later one
    // can begin at it.
    if (first > slice) return false;
  }
  return false;
}

void CStageBase::DrawABC(ViewInf* view) const {
  if (!m_pCase || !view || !view->m_pDC) return;
  if (!m_pCase->IsRepeatCase() || !CSpSuberi::GetShowABC()) return;
  static const char* const kLabels[3] = {"A", "B", "C"};
  const bool line = m_pCase->GetStg1EnginePtr()->IsRepeatLine();
  CSlipLabelWriter writer(view);
  // A surface hidden by SetPrintABC_Status gets no special treatment here; the writer receives
  // whatever the case returns for that place.
  for (int i = 0; i < 3; ++i) writer.Write(m_pCase->GetSuberiST1(i), kLabels[i], line);
  writer.WriteLetters();
}

void CStageBase::SetPrintABC_Status(bool a, bool b, bool c) {
  if (!m_pCase) return;
  const bool keep[3] = {a, b, c};
  for (int i = 0; i < 3; ++i) {
    // The pointer is saved even for a surface that stays, so putting back can treat all three
    // alike. A second hiding before the put-back would overwrite these pointers with the nulls set
    // here.
    m_pSavedABC[i] = m_pCase->GetSuberiST1(i);
    if (!keep[i]) m_pCase->SetSuberiST1(i, nullptr, false);
  }
  m_bSavedABC = true;
}

void CStageBase::SetPrintABC_StatusBack() {
  // Without a pending hiding the saved pointers are null, and writing them back would clear the
  // case's surfaces.
  if (!m_bSavedABC) return;
  if (m_pCase) {
    for (int i = 0; i < 3; ++i) m_pCase->SetSuberiST1(i, m_pSavedABC[i], false);
  }
  std::fill(std::begin(m_pSavedABC), std::end(m_pSavedABC), nullptr);
  m_bSavedABC = false;
}

void CStageBase::SetGraphNameExtent(CInsAll3* insAll, const CString& name, const CString& extension) {
  if (!insAll) return;
  for (CInsGraphItem& frame : insAll->GetGraphList()) {
    if (frame.type == 9 && frame.name == name) {
      frame.name = name + extension;
      // Stopping at the first match lets frames of equal name be told apart: once the first has
      // its extension, the next call with the same name reaches the second.
      return;
    }
  }
}

// Merges the ground, water and slip points into rows by x. NO_VALUE marks a free column and -1 a
// missing point index.
void CStageBase::SortInpZahyo() {
  m_prnInpZahyo.RemoveAll();
  if (!m_pCase) return;
  CPrnInpZahyo rows;  // owns the rows until they are handed over
  if (m_pCase->IsEnableHaraTikei()) {
    if (CShape* hara = m_pCase->GetActiveShape(SHAPE_EXISTING_GROUND)) {
      for (int i = 0; i < hara->GetSize(); ++i)
        rows.Add(hara->GetAt(i)->x, hara->GetAt(i)->y, NO_VALUE, NO_VALUE, NO_VALUE, i, -1, -1);
    }
  }
  // The column of each further shape: its y and, but for the water level, the
  // point's index.
  struct Column {
    int kind;
    double CPrnInpZahyoRow::*y;
    int CPrnInpZahyoRow::*index;
  };
  std::vector<Column> columns = {{SHAPE_PLANNED_GROUND, &CPrnInpZahyoRow::yKeikaku, &CPrnInpZahyoRow::iKeikaku},
                                 {SHAPE_WATER, &CPrnInpZahyoRow::ySuii, nullptr}};
  // A repeated search has no single slip shape to tabulate, so its column stays empty.
  if (!m_pCase->IsRepeatCase()) columns.push_back({SHAPE_SLIP, &CPrnInpZahyoRow::ySuberi, &CPrnInpZahyoRow::iSuberi});
  for (const Column& column : columns) {
    CShape* shape = m_pCase->GetActiveShape(column.kind);
    if (!shape) continue;
    for (int j = 0; j < shape->GetSize(); ++j) {
      const CDPoint* p = shape->GetAt(j);
      CPrnInpZahyoRow* row = nullptr;
      for (int r = 0; r < rows.GetSize() && !row; ++r) {
        CPrnInpZahyoRow* candidate = rows.GetAt(r);
        // x must match exactly, and a filled column is passed over, so a vertical step keeps both
        // points. With a row at x = 10 and two planned points there, the first fills that row and
        // the second gets a new one.
        if (candidate->x == p->x && candidate->*column.y == NO_VALUE) row = candidate;
      }
      if (!row) row = rows.Add(p->x, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, -1, -1, -1);
      row->*column.y = p->y;
      if (column.index) row->*column.index = j;
    }
  }
  for (int r = 0; r < rows.GetSize(); ++r) m_prnInpZahyo.Add(rows.GetAt(r));
  // The member table now holds the same row pointers, so the local table must give up ownership or
  // its destructor would delete them.
  rows.SetOwnsRows(false);
  m_prnInpZahyo.SortByX();
}

CPrnInpZahyo* CStageBase::GetPrnInpZahyo() {
  // The returned table is the member itself, refilled at each call, so rows read from it should
  // not be kept across calls.
  SortInpZahyo();
  return &m_prnInpZahyo;
}

int CStageBase::GetTisLineSize(int page) const {
  if (page < 1 || !m_pCase) return -1;
  CShapeArray* lines = m_pCase->GetSpArray(SHAPE_STRATUM_LINE);
  if (!lines || lines->GetSize() == 0) return -1;
  auto points = [&](int i) {
    if (i < 0 || i >= lines->GetSize()) return 0;
    CShape* shape = lines->GetAt(i);
    return shape ? shape->GetSize() : 0;
  };
  int withPoints = 0;
  for (int i = 0; i < lines->GetSize(); ++i) withPoints += points(i) > 0 ? 1 : 0;
  if (withPoints == 0) return -1;
  // Rounds up: 9 lines give (9 + 3) / 4 = 3 pages, and the last one holds 9 - 8 = 1 line.
  const int pages = (withPoints + kLinesPerPage - 1) / kLinesPerPage;
  if (page > pages) return -1;
  const int first = (page - 1) * kLinesPerPage;
  const int count = page < pages ? kLinesPerPage : withPoints - kLinesPerPage * (pages - 1);
  int most = 0;
  for (int i = first; i < first + count; ++i) most = std::max(most, points(i));
  // Lines stand side by side, so the longest sets the height: 10 points give 3600 twips.
  return kTwipsPerPoint * most;
}
