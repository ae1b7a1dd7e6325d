/*
 * Runs one page of the circle search range, where a kind from 0 to 5 decides which grids exist and
 * which fields of the engine's set they edit. LoadArcSet fills the controls from the set; finished
 * cell edits, the Delete key and clicks in the view then go back through WriteCentre and
 * WritePoints. Radius and depth ranges and the radius pitch wait for SaveArcSet. Picking depends
 * on two shared values, the mouse mode and the column that takes the next point, and the heading
 * marks follow them. BackupArcSet has to run before the first edit, since RestoreArcSet puts back
 * just what it copied.
 */
#include "stage/search/arc_set_page.h"

#include <utility>

#include "core/case/view_inf.h"
#include "core/geometry/unit_filter.h"
#include "core/stability/arc_set_depth_pass.h"
#include "core/stability/rep_engine.h"
#include "platform/core/dc.h"
#include "platform/core/grid.h"
#include "platform/core/ui.h"
#include "stage/conditions/condition_support.h"
#include "platform/core/sheet_helpers.h"
#include "stage/search/enko_keijou_dlg.h"
#include "stage/search/pitch_refusal.h"
#include "stage/controller/stage_messages.h"
#include "stage/search/search_common.h"
#include "stage/search/search_results_question.h"
#include "stage/search/second_set_dlg.h"

namespace arc_page_detail {
// Only the grid text is cut to this; WriteCentre and WritePoints receive the picked point itself
// beside the grid.
constexpr int kPicked = 3;  // decimals of a picked value
constexpr int kLoaded = 4;  // decimals of a loaded value

// A kind outside 0 to 5 gives 0 instead of reading past the table.
int PictureOf(int kind) {
  static const int kPictures[6] = {11171, 11175, 11173, 11174, 11172, 11493};
  return kind >= 0 && kind < 6 ? kPictures[kind] : 0;
}

// A point stands upright in its column, x in row 1 and y in row 2, which is the row order the grid
// templates set up.
CDPoint ReadColumn(CSpreadSheet60& g, long col) {
  return CDPoint(search::CellNumber(g, col, 1), search::CellNumber(g, col, 2));
}
void WriteColumn(CSpreadSheet60& g, long col, const CDPoint& p, int decimals) {
  search::PutNumber(g, col, 1, p.x, decimals);
  search::PutNumber(g, col, 2, p.y, decimals);
}
// A range lies along row 1: start, end and pitch in columns 1 to 3. WriteRange uses the same
// cells, so the two must change together.
void ReadRange(CSpreadSheet60& g, double* start, double* end, double* pitch) {
  *start = search::CellNumber(g, 1, 1);
  *end = search::CellNumber(g, 2, 1);
  *pitch = search::CellNumber(g, 3, 1);
}
void WriteRange(CSpreadSheet60& g, double start, double end, double pitch) {
  search::PutNumber(g, 1, 1, start, kLoaded);
  search::PutNumber(g, 2, 1, end, kLoaded);
  search::PutNumber(g, 3, 1, pitch, kLoaded);
}
// A range whose end is not at least its start is turned round; an empty end
// (the no-value double lies below every number) takes the start.
void OrderRange(double& start, double& end) {
  // Start 12 and end 8 become 8 to 12. Start 12 with an empty end becomes an empty start and end
  // 12, because the comparison fails and the two trade places.
  if (!(end >= start)) std::swap(start, end);
}
// Copies the mesh limits, the polygon switch and the polygon's points, but no flags derived from
// them; RestoreArcSet has those worked out again with SetFlagByPoly.
void CopyCentre(CArcSetRadius* to, const CArcSetRadius* from) {
  CCenterMesh& t = to->m_CenterMesh;
  const CCenterMesh& f = from->m_CenterMesh;
  t.m_dXStart = f.m_dXStart, t.m_dXEnd = f.m_dXEnd, t.m_dXPitch = f.m_dXPitch;
  t.m_dYStart = f.m_dYStart, t.m_dYEnd = f.m_dYEnd, t.m_dYPitch = f.m_dYPitch;
  to->m_bUsePoly = from->m_bUsePoly;
  to->m_Poly.CopyPoints(const_cast<CPolygon*>(&from->m_Poly));
}
// The fields of a kind that its page edits.
void CopyPageFields(int kind, CArcSetRadius* to, CArcSetRadius* from) {
  // Kind 3 has no centre grid, so its page cannot have changed the centre fields.
  if (kind != 3) CopyCentre(to, from);
  switch (kind) {
    case 0:
    case 1:
      to->m_dRadStart = from->m_dRadStart, to->m_dRadEnd = from->m_dRadEnd, to->m_dRadPitch = from->m_dRadPitch;
      break;
    case 2: static_cast<CArcSetPass1*>(to)->m_ptPass = static_cast<CArcSetPass1*>(from)->m_ptPass; break;
    case 3: {
      auto* t = static_cast<CArcSetPass2*>(to);
      auto* f = static_cast<CArcSetPass2*>(from);
      t->m_ptPass1 = f->m_ptPass1, t->m_ptPass2 = f->m_ptPass2;
      t->m_dPassRadStart = f->m_dPassRadStart, t->m_dPassRadEnd = f->m_dPassRadEnd;
      t->m_dPassRadPitch = f->m_dPassRadPitch;
      break;
    }
    case 4: {
      auto* t = static_cast<CArcSetPass3*>(to);
      auto* f = static_cast<CArcSetPass3*>(from);
      t->m_ptPass1 = f->m_ptPass1, t->m_ptPass2 = f->m_ptPass2, t->m_dPassRadPitch = f->m_dPassRadPitch;
      break;
    }
    case 5:
      // The pass points of kind 5 are a list of varying length, hence a copy of the points and not
      // of single fields.
      static_cast<CArcSetPass4*>(to)->m_PassPoints.CopyPoints(&static_cast<CArcSetPass4*>(from)->m_PassPoints);
      break;
    default: break;
  }
}
}  // namespace arc_page_detail


// The backup set is created here for the page's own kind, so that CopyPageFields can cast it to
// the same class as the engine's set.
CStage1_ArcSetPage::CStage1_ArcSetPage(UINT idd, int kind, CWnd* parent)
    : CDialog(idd, parent), m_nKind(kind), m_pBackup(CArcSetRadius::CreateArcSet(kind)) {
  On(BN_CLICKED, IDC_USE_POLY, &CStage1_ArcSetPage::OnUsePoly);
  // The owner opens the polygon dialog and learns from the first message parameter which kind's
  // polygon is meant.
  On(BN_CLICKED, IDC_POLY, [this] {
    if (m_pOwner) m_pOwner->SendMessage(search::UM_OPEN_KISEI_DLG, static_cast<WPARAM>(m_nKind), 0);
    if (m_nKind == 5) search::Redraw();
  });
  On(BN_CLICKED, IDC_SECOND, [this] { OnNijiTuiseki(m_nKind); });
  On(BN_CLICKED, IDC_LIST, [this] {
    if (!m_pOwner) return;
    // Mode 2 is set before the list is opened, so that clicks in the view count as pass points and
    // no longer as centre points.
    m_pOwner->SetMouseMode(2);
    m_pOwner->SendMessage(search::UM_OPEN_TUUKATEN_DLG, 5, 0);
    search::Redraw();
  });
  On(BN_CLICKED, IDC_TOE, [this] {
    // The page's own flag is flipped and the box is then set from it, so m_bToe decides and the
    // box follows. While it is on, both cells of the pass point are locked.
    m_bToe = m_bToe ? 0 : 1;
    CheckDlgButton(IDC_TOE, m_bToe);
    if (CSpreadSheet60* g = PointGrid()) sheet::SetLock(*g, 1, 1, 1, 2, m_bToe != 0);
  });
}

// Defined here and not in the header, because the unique_ptr to the backup needs the full
// CArcSetRadius type to delete it and the header only declares that class.
CStage1_ArcSetPage::~CStage1_ArcSetPage() = default;

CSpreadSheet60* CStage1_ArcSetPage::CentreGrid() const { return HasCentre() ? Item<CSpreadSheet60>(IDC_CENTRE) : nullptr; }

// Kinds 2, 3 and 4 have this grid. Kind 5 keeps its points in a separate list, and kinds 0 and 1
// have no pass points.
CSpreadSheet60* CStage1_ArcSetPage::PointGrid() const {
  return (m_nKind >= 2 && m_nKind <= 4) ? Item<CSpreadSheet60>(IDC_PASS) : nullptr;
}

// Kind 4 gets null although it has a radius pitch, because that one value sits in an edit box.
CSpreadSheet60* CStage1_ArcSetPage::RangeGrid() const {
  if (m_nKind == 1) return Item<CSpreadSheet60>(IDC_DEPTH);
  if (m_nKind == 0 || m_nKind == 3) return Item<CSpreadSheet60>(IDC_RADIUS);
  return nullptr;
}

// Null until SetRepEngine has been called; WriteCentre and WritePoints accept that and do nothing.
CArcSetRadius* CStage1_ArcSetPage::OwnSet() const { return m_pEngine ? m_pEngine->GetArcSet(m_nKind) : nullptr; }

// Connects the grid events. The lambdas capture the grid pointers, so the grids have to live as
// long as their handlers can be called.
BOOL CStage1_ArcSetPage::OnInitDialog() {
  CDialog::OnInitDialog();
  if (CSpreadSheet60* g = CentreGrid()) {
    GridEvents& e = g->Events();
    e.click = [this](long, long) {
      if (m_pOwner) m_pOwner->SetMouseMode(1);
    };
    e.leaveCell = [this](long, long, long newCol, long, BOOL*) {
      if (!m_pOwner || m_pOwner->GetMouseMode() != 1) return;
      // Columns 1 and 2 become index 0 and 1. Moving to the pitch in column 3 leaves the target of
      // the next pick as it was.
      if (newCol == 1 || newCol == 2) m_nNextCol = static_cast<int>(newCol) - 1;
      RefreshMarks();
    };
    e.editMode = [this](long, long, short mode, BOOL) {
      // The handler acts when the edit mode is left (0), not when it is entered, so a half-typed
      // number does not reach the set.
      if (mode != 0) return;
      WriteCentre(OwnSet());
      search::Redraw();
    };
    e.keyDown = [this, g](short* key, short) { OnGridKey(*g, key); };
  }
  if (CSpreadSheet60* g = PointGrid()) {
    GridEvents& e = g->Events();
    // Kind 3 has no centre grid and takes its points in mode 1; on kinds 2 and 4 mode 1 belongs to
    // the centre grid, so the points use mode 2.
    const int pickMode = m_nKind == 3 ? 1 : 2;
    e.click = [this, pickMode](long, long) {
      if (m_pOwner) m_pOwner->SetMouseMode(pickMode);
    };
    e.leaveCell = [this, pickMode](long, long, long newCol, long, BOOL*) {
      // Kind 2 has a single point column, so there is no target column to choose.
      if (m_nKind == 2 || !m_pOwner || m_pOwner->GetMouseMode() != pickMode) return;
      if (newCol == 1 || newCol == 2) m_nNextCol = static_cast<int>(newCol) - 1;
      RefreshMarks();
    };
    e.editMode = [this](long, long, short mode, BOOL) {
      if (mode != 0) return;
      WritePoints(OwnSet());
      search::Redraw();
    };
    e.keyDown = [this, g](short* key, short) { OnGridKey(*g, key); };
  }
  // The range grid gets the key handler alone; its values are read from the cells in SaveArcSet.
  if (CSpreadSheet60* g = RangeGrid()) g->Events().keyDown = [this, g](short* key, short) { OnGridKey(*g, key); };
  return TRUE;
}

// Delete and Enter are handled here and the key is set to 0 for both; other keys are left
// unchanged.
void CStage1_ArcSetPage::OnGridKey(CSpreadSheet60& g, short* key) {
  if (*key == VK_DELETE) {
    *key = 0;
    const long col = g.GetActiveCol(), row = g.GetActiveRow();
    // A locked cell, such as the pass point while the toe box is on, keeps its value.
    if (!sheet::GetLock(g, col, row)) g.ClearData(col, row, col, row);
    if (&g == CentreGrid()) {
      WriteCentre(OwnSet());
      search::Redraw();
    } else if (&g == PointGrid()) {
      WritePoints(OwnSet());
      search::Redraw();
    }
    return;
  }
  if (*key != VK_RETURN) return;
  *key = 0;
  sheet::MoveActiveCell(g, true);
  // Enter has already moved the active cell, so the column read below is the new one. Range grids
  // and the one-column grid of kind 2 stop here, as they have no start or end column to mark.
  const bool takesPoints = &g == CentreGrid() || (&g == PointGrid() && m_nKind != 2);
  if (!takesPoints) return;
  const long col = g.GetActiveCol();
  if (col == 1 || col == 2) m_nNextCol = static_cast<int>(col) - 1;
  if (&g == CentreGrid()) ShowMarks(true, false);
  else ShowMarks(false, true);
}

// Marks the column that takes the next pick with a star in its heading and a coloured background.
// Each call also sets the unmarked columns back to plain, so passing false for a grid removes its
// marks.
void CStage1_ArcSetPage::ShowMarks(bool centreMarks, bool pointMarks) {
  const int f = m_nNextCol;
  if (CSpreadSheet60* g = CentreGrid()) {
    search::PutText(*g, 1, 0, centreMarks && f == 0 ? "開始 *" : "開始");
    search::PutText(*g, 2, 0, centreMarks && f == 1 ? "終了 *" : "終了");
    search::PaintColumn(*g, 1, centreMarks && f == 0 ? search::kPickBack : search::kPlainBack);
    search::PaintColumn(*g, 2, centreMarks && f == 1 ? search::kPickBack : search::kPlainBack);
  }
  CSpreadSheet60* p = PointGrid();
  if (!p) return;
  // The single column is marked whatever m_nNextCol says.
  if (m_nKind == 2) {
    search::PutText(*p, 1, 0, pointMarks ? "通過点*" : "通過点");
    search::PaintColumn(*p, 1, pointMarks ? search::kPickBack : search::kPlainBack);
    return;
  }
  const bool pass2 = m_nKind == 3;
  const char* first = pass2 ? (pointMarks && f == 0 ? "通過①*" : "通過点①") : (pointMarks && f == 0 ? "1点目*" : "1点目");
  const char* second = pass2 ? (pointMarks && f == 1 ? "通過②*" : "通過点②") : (pointMarks && f == 1 ? "2点目*" : "2点目");
  search::PutText(*p, 1, 0, first);
  search::PutText(*p, 2, 0, second);
  search::PaintColumn(*p, 1, pointMarks && f == 0 ? search::kPickBack : search::kPlainBack);
  search::PaintColumn(*p, 2, pointMarks && f == 1 ? search::kPickBack : search::kPlainBack);
}

// Turns the mode into marks: on kind 4, mode 1 marks the centre grid and mode 2 the point grid.
// Kind 5 in mode 2 shows no marks, as its points go to the list.
void CStage1_ArcSetPage::RefreshMarks() {
  if (m_nKind == 3) ShowMarks(false, m_nMode == 1);
  else ShowMarks(m_nMode == 1, m_nMode == 2 && PointGrid() != nullptr);
}

void CStage1_ArcSetPage::SetMouseMode(int mode) {
  m_nMode = mode;
  // Forgetting both corners ends a started rectangle, so the first click in the new mode begins a
  // fresh one.
  m_ptBase1 = CDPoint();
  m_ptBase2 = CDPoint();
  CSpreadSheet60* centre = CentreGrid();
  CSpreadSheet60* points = PointGrid();
  // These two kinds have both grids, so the corner label has to move from one to the other; the
  // other kinds have one grid to label.
  const bool twoGrids = m_nKind == 2 || m_nKind == 4;
  if (!twoGrids) {
    CSpreadSheet60* g = m_nKind == 3 ? points : centre;
    if (g) {
      if (mode == 1) search::PutText(*g, 0, 0, search::kMouseCorner);
      else if (mode != 2 || m_nKind == 5) search::PutText(*g, 0, 0, "");
    }
  } else {
    search::PutText(*centre, 0, 0, mode == 1 ? search::kMouseCorner : "");
    search::PutText(*points, 0, 0, mode == 2 ? search::kMouseCorner : "");
  }
  RefreshMarks();
}

// Copies the whole centre grid into the set, so cells that were not touched are written again too.
// A picked point then replaces its column, with pickedCol 1 for the start and any other value for
// the end.
void CStage1_ArcSetPage::WriteCentre(CArcSetRadius* set, const CDPoint* picked, int pickedCol) {
  CSpreadSheet60* g = CentreGrid();
  if (!set || !g) return;
  CCenterMesh& m = set->m_CenterMesh;
  m.m_dXStart = search::CellNumber(*g, 1, 1);
  m.m_dXEnd = search::CellNumber(*g, 2, 1);
  m.m_dXPitch = search::CellNumber(*g, 3, 1);
  m.m_dYStart = search::CellNumber(*g, 1, 2);
  m.m_dYEnd = search::CellNumber(*g, 2, 2);
  m.m_dYPitch = search::CellNumber(*g, 3, 2);
  // A picked point keeps all its digits (the grid shows three decimals).
  if (picked) {
    (pickedCol == 1 ? m.m_dXStart : m.m_dXEnd) = picked->x;
    (pickedCol == 1 ? m.m_dYStart : m.m_dYEnd) = picked->y;
  }
  // Normalize comes after the picked values have been put in, and the flags come last, so that
  // they are based on the final mesh.
  m.Normalize();
  set->SetFlagByPoly();
}

void CStage1_ArcSetPage::WritePoints(CArcSetRadius* set, const CDPoint* picked, int pickedCol) {
  CSpreadSheet60* g = PointGrid();
  // Kinds 0, 1 and 5 have no point grid and leave here, which lets SaveArcSet call this for every
  // kind.
  if (!set || !g) return;
  CDPoint first = arc_page_detail::ReadColumn(*g, 1);
  // The grid of kind 2 has no second column to read.
  CDPoint second = m_nKind == 2 ? CDPoint() : arc_page_detail::ReadColumn(*g, 2);
  // A picked point keeps all its digits (the grid shows three decimals).
  if (picked) (pickedCol == 1 ? first : second) = *picked;
  switch (m_nKind) {
    case 2: static_cast<CArcSetPass1*>(set)->m_ptPass = first; break;
    case 3:
      static_cast<CArcSetPass2*>(set)->m_ptPass1 = first;
      static_cast<CArcSetPass2*>(set)->m_ptPass2 = second;
      break;
    case 4:
      static_cast<CArcSetPass3*>(set)->m_ptPass1 = first;
      static_cast<CArcSetPass3*>(set)->m_ptPass2 = second;
      break;
    default: break;
  }
}

// Tests what stands in the cells, not in the set, so it can be asked before SaveArcSet. The first
// refused range gives the text, in the order centre X, centre Y, then radius or depth.
CString CStage1_ArcSetPage::PitchRefusal() const {
  struct Range {
    CSpreadSheet60* grid;
    long row;
    const char* name;
  };
  const Range ranges[] = {{CentreGrid(), 1, "中心のX座標"},
                          {CentreGrid(), 2, "中心のY座標"},
                          {RangeGrid(), 1, m_nKind == 1 ? "深度" : "半径"}};
  for (const Range& r : ranges) {
    // Grids that the page's kind lacks are null and are passed over.
    if (!r.grid) continue;
    const double start = search::CellNumber(*r.grid, 1, r.row);
    const double end = search::CellNumber(*r.grid, 2, r.row);
    const double pitch = search::CellNumber(*r.grid, 3, r.row);
    if (search::PitchRefused(start, end, pitch)) return search::PitchRefusalText(r.name);
  }
  // The radii between the two pass points always span a range.
  if (m_nKind == 4) {
    const double pitch = Item<CZ_Edit>(IDC_RAD_PITCH)->GetValue();
    // An empty pitch is let through here; 0 and negative values are refused.
    if (pitch != NO_VALUE && pitch <= 0) return CString("半径のピッチには 0 より大きい値を入力してください。");
  }
  return CString();
}

// Fills the controls and leaves the set unchanged. It does nothing before the window exists, since
// there are no controls to fill.
void CStage1_ArcSetPage::LoadArcSet(CRepEngine* engine) {
  CArcSetRadius* s = engine ? engine->GetArcSet(m_nKind) : nullptr;
  if (!s || !IsCreated()) return;
  if (CSpreadSheet60* g = CentreGrid()) {
    const CCenterMesh& m = s->m_CenterMesh;
    search::PutNumber(*g, 1, 1, m.m_dXStart, arc_page_detail::kLoaded);
    search::PutNumber(*g, 2, 1, m.m_dXEnd, arc_page_detail::kLoaded);
    search::PutNumber(*g, 3, 1, m.m_dXPitch, arc_page_detail::kLoaded);
    search::PutNumber(*g, 1, 2, m.m_dYStart, arc_page_detail::kLoaded);
    search::PutNumber(*g, 2, 2, m.m_dYEnd, arc_page_detail::kLoaded);
    search::PutNumber(*g, 3, 2, m.m_dYPitch, arc_page_detail::kLoaded);
    CheckDlgButton(IDC_USE_POLY, s->m_bUsePoly ? 1 : 0);
    GetDlgItem(IDC_POLY)->EnableWindow(s->m_bUsePoly ? TRUE : FALSE);
  }
  switch (m_nKind) {
    case 0:
    case 1: arc_page_detail::WriteRange(*RangeGrid(), s->m_dRadStart, s->m_dRadEnd, s->m_dRadPitch); break;
    case 2:
      arc_page_detail::WriteColumn(*PointGrid(), 1, static_cast<CArcSetPass1*>(s)->m_ptPass, arc_page_detail::kLoaded);
      // The toe box is hidden on each load, so ShowToe has to be called after this to make it
      // visible.
      GetDlgItem(IDC_TOE)->ShowWindow(SW_HIDE);
      break;
    case 3: {
      auto* p2 = static_cast<CArcSetPass2*>(s);
      arc_page_detail::WriteColumn(*PointGrid(), 1, p2->m_ptPass1, arc_page_detail::kLoaded);
      arc_page_detail::WriteColumn(*PointGrid(), 2, p2->m_ptPass2, arc_page_detail::kLoaded);
      arc_page_detail::WriteRange(*RangeGrid(), p2->m_dPassRadStart, p2->m_dPassRadEnd, p2->m_dPassRadPitch);
      break;
    }
    case 4: {
      auto* p3 = static_cast<CArcSetPass3*>(s);
      arc_page_detail::WriteColumn(*PointGrid(), 1, p3->m_ptPass1, arc_page_detail::kLoaded);
      arc_page_detail::WriteColumn(*PointGrid(), 2, p3->m_ptPass2, arc_page_detail::kLoaded);
      Item<CZ_Edit>(IDC_RAD_PITCH)->SetValue(p3->m_dPassRadPitch);
      break;
    }
    // Kind 5 has only its centre part to load here; its points are edited in the list dialog.
    default: break;
  }
}

void CStage1_ArcSetPage::SaveArcSet(CRepEngine* engine) {
  CArcSetRadius* s = engine ? engine->GetArcSet(m_nKind) : nullptr;
  if (!s || !IsCreated()) return;
  if (HasCentre()) {
    // The switch is stored before WriteCentre, whose last step works out the flags again and must
    // find the new state.
    s->m_bUsePoly = IsDlgButtonChecked(IDC_USE_POLY) ? 1 : 0;
    WriteCentre(s);
  }
  WritePoints(s);
  double start, end, pitch;
  switch (m_nKind) {
    case 0:
    case 1:
      arc_page_detail::ReadRange(*RangeGrid(), &start, &end, &pitch);
      // The order is put right in the values saved; the cells keep what was typed.
      arc_page_detail::OrderRange(start, end);
      s->m_dRadStart = start, s->m_dRadEnd = end, s->m_dRadPitch = pitch;
      break;
    case 3: {
      arc_page_detail::ReadRange(*RangeGrid(), &start, &end, &pitch);
      arc_page_detail::OrderRange(start, end);
      auto* p2 = static_cast<CArcSetPass2*>(s);
      p2->m_dPassRadStart = start, p2->m_dPassRadEnd = end, p2->m_dPassRadPitch = pitch;
      break;
    }
    case 4: static_cast<CArcSetPass3*>(s)->m_dPassRadPitch = Item<CZ_Edit>(IDC_RAD_PITCH)->GetValue(); break;
    default: break;
  }
}

// Takes the engine's set as it stands now, so a later call replaces the state that Cancel returns
// to.
void CStage1_ArcSetPage::BackupArcSet() {
  if (CArcSetRadius* s = OwnSet(); s && m_pBackup) arc_page_detail::CopyPageFields(m_nKind, m_pBackup.get(), s);
}

void CStage1_ArcSetPage::RestoreArcSet() {
  CArcSetRadius* s = OwnSet();
  if (!s || !m_pBackup) return;
  arc_page_detail::CopyPageFields(m_nKind, s, m_pBackup.get());
  // The flags are not part of the backup, so they are worked out again from the restored polygon
  // and switch. The grids are not refilled here.
  if (HasCentre()) s->SetFlagByPoly();
}

// Takes effect at once, without waiting for OK; RestoreArcSet can undo it because the switch is
// among the copied fields.
void CStage1_ArcSetPage::OnUsePoly() {
  CArcSetRadius* s = OwnSet();
  const int on = IsDlgButtonChecked(IDC_USE_POLY) ? 1 : 0;
  GetDlgItem(IDC_POLY)->EnableWindow(on ? TRUE : FALSE);
  if (s) {
    s->m_bUsePoly = on;
    s->SetFlagByPoly();
  }
  search::Redraw();
}

// Works on the set of the kind passed in, which need not be the page's own. The set is changed
// only after the dialog closes with OK.
void CStage1_ArcSetPage::OnNijiTuiseki(int kind) {
  CArcSetRadius* s = m_pEngine ? m_pEngine->GetArcSet(kind) : nullptr;
  if (!s) return;
  CStage1_SecondSetDlg dlg(this);
  dlg.SetSecondSet(s);
  dlg.SetSearch(m_pEngine);
  if (dlg.DoModal() != IDOK) return;
  dlg.GetSecondSet(s);
  // 0 means that no results have to be cleared.
  if (const int stage = dlg.StageToClear()) {
    // The results go once the new tracking is kept: at once, or with the
    // range's OK when its Cancel would put the tracking back.
    if (m_pOwner) {
      m_pOwner->ClearWhenKept(stage);
    } else {
      search::ClearSearchResults(m_pEngine->GetCasePtr(), stage);
      stage::SendRedraw();
    }
  }
}

void CStage1_ArcSetPage::ShowToe(int flag) {
  // Only the page of kind 2 has this box, and its window must exist before the controls can be
  // reached.
  if (m_nKind != 2 || !IsCreated()) return;
  m_bToe = flag ? 1 : 0;
  GetDlgItem(IDC_TOE)->ShowWindow(SW_SHOW);
  CheckDlgButton(IDC_TOE, m_bToe);
  sheet::SetLock(*PointGrid(), 1, 1, 1, 2, m_bToe != 0);
}

void CStage1_ArcSetPage::DrawBand(ViewInf* view, const CDPoint& corner) {
  CDC* dc = view ? view->m_pDC : nullptr;
  if (!dc || !m_ptBase1.IsValidPoint() || !corner.IsValidPoint()) return;
  // With the null brush only the outline is drawn, so the drawing inside the rectangle is
  // untouched. The old brush is selected again before the device context is handed back.
  CGdiObject* oldBrush = dc->SelectStockObject(NULL_BRUSH);
  view->Rectangle(dc, m_ptBase1.x, m_ptBase1.y, corner.x, corner.y);
  dc->SelectObject(oldBrush);
}

// Takes a click as a centre point or a pass point, depending on mode and kind. It works on a copy,
// so rounding does not alter the caller's point.
void CStage1_ArcSetPage::OnViewLButtonDown(ViewInf* view, int mode, CDPoint* point) {
  if (!point || !IsCreated()) return;
  CDPoint p = *point;
  if (mode == 1 && HasCentre()) {
    p.x = CUnitFilter::RoundUnit(p.x, 60);
    p.y = CUnitFilter::RoundUnit(p.y, 60);
    if (m_ptBase1.IsValidPoint()) {
      const bool moved = m_ptBase2.IsValidPoint();
      if (moved && view && view->m_pDC) {
        // Drawing the same rectangle a second time with R2_NOTXORPEN restores the pixels, which
        // removes the band left by the last mouse move.
        const int old = view->m_pDC->SetROP2(R2_NOTXORPEN);
        DrawBand(view, m_ptBase2);
        view->m_pDC->SetROP2(old);
      }
      // If the mouse moved since the first click, this corner becomes the base of the next band;
      // without a move the band ends. The first click takes the other branch and only sets the
      // base.
      m_ptBase1 = moved ? p : CDPoint();
      m_ptBase2 = CDPoint();
    } else {
      m_ptBase1 = p;
    }
    CSpreadSheet60& g = *CentreGrid();
    // The column is kept before the target switches. With m_nNextCol 0 the point goes to column 1,
    // the target becomes 1 and column 2 is active, while WriteCentre still gets column 1.
    const int col = m_nNextCol + 1;
    arc_page_detail::WriteColumn(g, col, p, arc_page_detail::kPicked);
    m_nNextCol = 1 - m_nNextCol;
    g.SetActiveCell(m_nNextCol + 1, 1);
    ShowMarks(true, false);
    WriteCentre(OwnSet(), &p, col);
    search::Redraw();
    return;
  }
  // The same pairs of kind and mode that the point grid's click handler sets; a click in another
  // combination is ignored.
  const bool pointsHere = (m_nKind == 2 && mode == 2) || (m_nKind == 3 && mode == 1) || (m_nKind == 4 && mode == 2);
  if (!pointsHere) return;
  p.x = CUnitFilter::RoundUnit(p.x, 33);
  p.y = CUnitFilter::RoundUnit(p.y, 34);
  CSpreadSheet60& g = *PointGrid();
  const int col = m_nKind == 2 ? 1 : m_nNextCol + 1;
  arc_page_detail::WriteColumn(g, col, p, arc_page_detail::kPicked);
  if (m_nKind != 2) {
    m_nNextCol = 1 - m_nNextCol;
    g.SetActiveCell(m_nNextCol + 1, 1);
    ShowMarks(false, true);
  }
  WritePoints(OwnSet(), &p, col);
  search::Redraw();
}

// Draws the rubber band from the clicked corner to the mouse: the old rectangle is drawn again to
// erase it, then the new one is drawn and remembered for the next erase. On the first move after a
// click there is no old one.
void CStage1_ArcSetPage::OnViewMouseMove(ViewInf* view, int mode, CDPoint* point) {
  if (!point || mode != 1 || !HasCentre() || !m_ptBase1.IsValidPoint()) return;
  CDC* dc = view ? view->m_pDC : nullptr;
  if (!dc) return;
  const int old = dc->SetROP2(R2_NOTXORPEN);
  if (m_ptBase2.IsValidPoint()) DrawBand(view, m_ptBase2);
  DrawBand(view, *point);
  m_ptBase2 = *point;
  // The previous drawing mode is put back, or later drawing on this device context would be
  // inverted as well.
  dc->SetROP2(old);
}

void CStage1_ArcSetPage::OnDrawItem(int id, LPDRAWITEMSTRUCT dis) {
  if (id == IDC_PICTURE) cond::DrawPicture(dis->pDC, dis->rcItem, arc_page_detail::PictureOf(m_nKind));
  else CDialog::OnDrawItem(id, dis);
}

void CStage1_ArcSetPage::OnEnterKey(CWnd* focus) { search::EnterOutsideGrids(*this, focus); }
