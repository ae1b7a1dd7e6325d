/*
 * Runs a modeless window of eight tabbed pages, one per kind of shape, and passes case changes,
 * clicked points and commands on to them. The window and its pages work on the active case of the
 * case array, and the case itself holds the current shape kind and point ids that the view and the
 * commands read. When the window is shown, the terrain input, loads and crack are recorded. At
 * closing they are compared with the present state, and a difference marks the case or the project
 * as modified before the main frame handles the posted close message.
 */
#include "input/shapes/input_shapes_dlg.h"

#include "core/case/case.h"
#include "core/case/case_array.h"
#include "core/case/result_inputs.h"
#include "core/geometry/shape.h"
#include "core/geometry/shape_array.h"
#include "core/section/crack.h"
#include "core/section/load.h"
#include "core/section/suberi.h"
#include "input/shapes/input_crack_dlg.h"
#include "input/shapes/input_load_dlg.h"
#include "input/shapes/input_points_dlg.h"
#include "input/shapes/input_sketch_dlg.h"
#include "platform/core/clipboard.h"
#include "platform/core/desktop.h"
#include "platform/core/main_messages.h"
#include "platform/core/ui.h"

namespace {
const DialogTemplate kTemplate = {
    CInputShapesDlg::IDD,
    "地形座標の入力",
    240,
    300,
    {
        {CtlKind::Tab, CInputShapesDlg::IDC_TAB, "", 2, 2, 236, 270, WS_TABSTOP},
        {CtlKind::CheckBox, CInputShapesDlg::IDC_MOUSE_INPUT, "マウス入力", 4, 277, 50, 11, WS_TABSTOP},
        {CtlKind::PushButton, CInputShapesDlg::IDC_COPY, "XY", 58, 276, 20, 14, WS_TABSTOP},
        {CtlKind::PushButton, CInputShapesDlg::IDC_REVERSE, "逆順 ↓↑", 82, 276, 42, 14, WS_TABSTOP},
        {CtlKind::DefPushButton, CInputShapesDlg::IDC_CLOSE, "閉じる", 186, 276, 50, 14, WS_TABSTOP},
        {CtlKind::Static, CInputShapesDlg::IDC_HINT, "(+Shiftで節点選択、+Ctrlで線上選択)", 4, 291, 200, 9},
    },
    DS_RESIZE | WS_HIDDEN,
};
const plat::DialogTemplateRegistrar kRegistered(kTemplate);

struct TabDef {
  const char* label;
  int kind;
};
// The position here is the tab index, and other code relies on it: CreateChildWnd picks the page
// class for 5, 6 and 7 by number, and TabChangeProc hides the reverse button for 5 and 6.
// Reordering the rows means changing those too.
const TabDef kTabs[CInputShapesDlg::kPages] = {
    {"原地形", SHAPE_EXISTING_GROUND}, {"計画地形", SHAPE_PLANNED_GROUND}, {"地層境界", SHAPE_STRATUM_LINE},
    {"すべり面", SHAPE_SLIP},          {"水位", SHAPE_WATER},             {"荷重", SHAPE_LOAD},
    {"亀裂", SHAPE_CRACK},             {"ポンチ絵", SHAPE_SKETCH},
};
}  // namespace

// Held by the class rather than the window, so a window created later starts with the checkbox as
// it was last left.
int CInputShapesDlg::s_bDegMode = 0;

CInputShapesDlg::CInputShapesDlg(CWnd* parent) : CDialog(IDD, parent) {
  // The case goes: nothing of it is compared at the closing.
  m_terrainCase.WhenLetGo([this](CCase*) {
    m_terrainBytes.clear();
    m_kajuSnapshot.reset();
    m_kiretuSnapshot.reset();
  });
}

CInputShapesDlg::~CInputShapesDlg() {
  // The pages are children of this window, so their windows are destroyed while the parent still
  // exists.
  for (auto& p : m_pages)
    if (p->IsCreated()) p->DestroyWindow();
  if (IsCreated()) DestroyWindow();
}

BOOL CInputShapesDlg::Create(CWnd* parent) {
  if (!CDialog::Create(IDD, parent)) return FALSE;
  ShowWindow(SW_HIDE);  // made hidden; the main frame shows it
  return TRUE;
}

CCase* CInputShapesDlg::ActiveCase() const { return m_pCaseArray ? m_pCaseArray->GetActiveCasePtr() : nullptr; }

BOOL CInputShapesDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  GetDlgItem(IDC_COPY)->SetToolTipText("地形構成要素のＸＹ座標を クリップボードへコピー");
  On(TCN_SELCHANGE, IDC_TAB, [this] { TabChangeProc(Item<CTabCtrl>(IDC_TAB)->GetCurSel()); });
  On(BN_CLICKED, IDC_MOUSE_INPUT, &CInputShapesDlg::OnDegmode);
  On(BN_CLICKED, IDC_COPY, &CInputShapesDlg::OnButtonClip);
  On(BN_CLICKED, IDC_REVERSE, &CInputShapesDlg::OnButtonRevLine);
  OnMessage(WM_CLOSE, [this](WPARAM, LPARAM) {
    OnClose();
    return LRESULT{0};
  });
  // The pages must exist before the case is handed to them and before a tab is chosen.
  // TabChangeProc is called directly so that page, case and view agree with the tab set in code.
  CreateChildWnd();
  OnUpdateData();
  CheckDlgButton(IDC_MOUSE_INPUT, s_bDegMode ? 1 : 0);
  Item<CTabCtrl>(IDC_TAB)->SetCurSel(1);
  TabChangeProc(1);
  return TRUE;
}

BOOL CInputShapesDlg::CreateChildWnd() {
  auto* tab = Item<CTabCtrl>(IDC_TAB);
  for (int i = 0; i < kPages; ++i) {
    tab->InsertItem(i, kTabs[i].label);
    std::unique_ptr<CBaseDlg> page;
    switch (i) {
      case 5: page = std::make_unique<CInputKajuDlg>(this); break;
      case 6: page = std::make_unique<CInputKiretuDlg>(this); break;
      case 7: page = std::make_unique<CInputCartoonDlg>(this); break;
      default: page = std::make_unique<CInputPointsDlg>(this); break;
    }
    // Stopping here leaves m_pages short and m_pCurPage null, which is why GetPage checks its
    // bounds and callers test the current page.
    if (!page->Create(page->GetTemplateId(), this)) return FALSE;
    m_pages.push_back(std::move(page));
  }
  SetChildPos();
  for (int i = 0; i < kPages; ++i) {
    m_pages[static_cast<size_t>(i)]->SetShapeKind(kTabs[i].kind);
    m_pages[static_cast<size_t>(i)]->StoreCase(ActiveCase());
  }
  m_pCurPage = m_pages[0].get();
  m_pCurPage->ShowPage(true);
  m_pCurPage->SetFocus();
  return TRUE;
}

void CInputShapesDlg::SetChildPos() {
  CRect rc;
  GetDlgItem(IDC_TAB)->GetWindowRect(&rc);
  ScreenToClient(&rc);
  for (auto& p : m_pages) {
    // The tab's rectangle is in client coordinates by now. The page starts 5 in and 23 down, below
    // the tab labels; taking 10 off the width and 25 off the height leaves margins of 5 at the
    // right and 2 at the bottom.
    p->PlacePage(rc.left + 5, rc.top + 23, rc.Width() - 10, rc.Height() - 25);
    p->ShowPage(false);
  }
}

void CInputShapesDlg::OnUpdateData() {
  for (auto& p : m_pages) p->SetCase(ActiveCase());
}

// The case being left is compared and marked before the pages move on, because the new snapshot
// overwrites the bytes it is compared with. With no snapshot held, only the pages are updated.
void CInputShapesDlg::OnChangeCase() {
  if (m_terrainCase && m_terrainCase != ActiveCase()) {
    MarkTerrainChange();
    TakeTerrainSnapshot();
  }
  OnUpdateData();
}

bool CInputShapesDlg::Keeps(const CCase* c) const {
  if (c && m_terrainCase == c) return true;
  for (const auto& p : m_pages)
    if (!p->GetCase() || p->GetCase() == c) return true;
  return false;
}

// Fills only the pages that have no case; a page already holding one keeps it, unlike in
// OnUpdateData. Snapshots are taken only if the window is visible and none is held, so a running
// comparison is not restarted.
void CInputShapesDlg::FollowActiveCase() {
  CCase* c = ActiveCase();
  for (auto& p : m_pages)
    if (!p->GetCase()) p->SetCase(c);
  if (IsWindowVisible() && !m_terrainCase) TakeSnapshots();
}

void CInputShapesDlg::TakeTerrainSnapshot() {
  m_terrainCase = ActiveCase();
  m_terrainBytes = m_terrainCase ? TerrainInputBytes(*m_terrainCase) : std::string();
}

// Returns true only when the bytes differ and the case was marked. The snapshot stays as it was,
// so callers then retake or forget it.
bool CInputShapesDlg::MarkTerrainChange() {
  // Only a case still in the project is looked at: the one left may have
  // gone with the project it belonged to.
  if (!m_terrainCase || !m_pCaseArray || m_pCaseArray->FindMatchPtr(m_terrainCase) < 0) return false;
  if (TerrainInputBytes(*m_terrainCase) == m_terrainBytes) return false;
  m_terrainCase->SetModify2(1);
  return true;
}

void CInputShapesDlg::ForgetTerrainSnapshot() {
  m_terrainCase = nullptr;
  m_terrainBytes.clear();
}

CBaseDlg* CInputShapesDlg::GetPage(int tab) const {
  return tab >= 0 && tab < static_cast<int>(m_pages.size()) ? m_pages[static_cast<size_t>(tab)].get() : nullptr;
}

int CInputShapesDlg::GetActivePage() const { return Item<CTabCtrl>(IDC_TAB)->GetCurSel(); }

void CInputShapesDlg::TabChangeProc(int tab) {
  CBaseDlg* page = GetPage(tab);
  if (!page) return;
  if (m_pCurPage) m_pCurPage->ShowPage(false);
  GetDlgItem(IDC_REVERSE)->ShowWindow(tab == 5 || tab == 6 ? SW_HIDE : SW_SHOW);
  m_pCurPage = page;
  page->ShowPage(true);
  // Two row numbers counted from 1 come packed in one int, the first in the low word and the
  // second in the high word. 0x00050003 means rows 3 and 5, stored as point ids 2 and 4; a word of
  // 0 becomes -1.
  const int rows = page->GetSelectedRows();
  page->SetFocus();
  if (CCase* c = ActiveCase()) {
    c->SetCurShapeKind(kTabs[tab].kind);
    c->SetCurPointId1((rows & 0xFFFF) - 1);
    c->SetCurPointId2(((rows >> 16) & 0xFFFF) - 1);
  }
  inp::RedrawView();
}

// Only switches the page: unlike TabChangeProc it leaves the case's current kind and point ids
// alone and does not redraw.
void CInputShapesDlg::SetInitActivePage() {
  if (m_pCurPage) m_pCurPage->ShowPage(false);
  Item<CTabCtrl>(IDC_TAB)->SetCurSel(1);
  m_pCurPage = GetPage(1);
  if (m_pCurPage) m_pCurPage->ShowPage(true);
}

void CInputShapesDlg::SetPointData(CDPoint* point, int id1, int id2) {
  // Point ids count from 0 and grid rows from 1, so id 4 goes to row 5 and -1 becomes row 0.
  if (m_pCurPage) m_pCurPage->SetPointData(point, id1 + 1, id2 + 1);
}

void CInputShapesDlg::BackPoint() {
  CCase* c = ActiveCase();
  if (!c) return;
  const int kind = c->GetCurShapeKind();
  // The range test relies on the kinds typed as points being numbered consecutively from existing
  // ground to water.
  if (kind < SHAPE_EXISTING_GROUND || kind > SHAPE_WATER) return;
  if (auto* page = dynamic_cast<CInputPointsDlg*>(m_pCurPage)) page->DeleteLastPoint();
}

// Mouse input counts only while highlighting is on. Closing the window turns highlighting off, so
// the mode stops although the checkbox keeps its state.
int CInputShapesDlg::IsDegMode() { return CShape::GetShowHilight() && s_bDegMode ? 1 : 0; }

void CInputShapesDlg::OnDegmode() {
  s_bDegMode = IsDlgButtonChecked(IDC_MOUSE_INPUT) ? 1 : 0;
  inp::RedrawView();
  if (m_pCurPage) m_pCurPage->SetFocus();
}

void CInputShapesDlg::OnButtonClip() {
  if (CCase* c = ActiveCase()) plat::PutClipboardText(c->GetShapeDataXY());
}

void CInputShapesDlg::OnButtonRevLine() {
  CCase* c = ActiveCase();
  if (!c) return;
  const int kind = c->GetCurShapeKind();
  CShape* shape = c->GetActiveShape(kind);
  if (!shape) return;
  // A slip surface is reversed by its own method; other shapes use the general one.
  if (auto* slip = dynamic_cast<CSpSuberi*>(shape); slip && kind == SHAPE_SLIP)
    slip->ReverseSuberi();
  else
    shape->Reverse();
  const int n = shape->GetSize();
  if (m_pCurPage) {
    // The grid is refilled from the reversed shape first, and the arc rows are locked afterwards
    // on the new contents.
    m_pCurPage->SetCase(c);
    if (auto* page = dynamic_cast<CInputPointsDlg*>(m_pCurPage); page && kind == SHAPE_SLIP) page->LockArcRows();
  }
  if (n > 0) {
    // The last point becomes current: with 5 points that is grid row 5 and point id 4. An empty
    // shape leaves the selection untouched.
    if (m_pCurPage) m_pCurPage->SetActiveRow(n);
    c->SetCurPointId1(n - 1);
    c->SetCurPointId2(n - 1);
  }
  inp::SetModified();
  inp::RedrawView();
}

// Does nothing if the window is already in the wanted state, so a repeated call neither retakes
// the snapshots nor posts another message. Hiding here takes a shorter path than ShowCloseProc(0):
// loads and crack are not compared, and the main frame hears of it only if the terrain input of
// the active case changed.
void CInputShapesDlg::ShowDialog(int show) {
  if (show) {
    if (IsWindowVisible()) return;
    ShowWindow(SW_SHOW);
    plat::Desktop().ShowModeless(*this);
  } else {
    if (!IsWindowVisible()) return;
    ShowWindow(SW_HIDE);
  }
  for (auto& p : m_pages) p->ResetActiveRow();
  if (show) {
    ShowCloseProc(1);
  } else {
    CShape::SetShowHilight(0);
    inp::RedrawView();
    // Hidden from outside (another stage chosen) after a change the results
    // rest on: the main frame asks about them as when the window is closed.
    const bool changed = m_terrainCase == ActiveCase() && MarkTerrainChange();
    ForgetTerrainSnapshot();
    if (changed) inp::PostToMain(UM_INPUT_CLOSED, 0, 0);
  }
}

void CInputShapesDlg::ShowCloseProc(int show) {
  CShape::SetShowHilight(show);
  // Posted, so it waits in the queue while the rest of this method runs; the next message is sent
  // and handled at once.
  inp::PostToMain(UM_INPUT_CLOSED, static_cast<WPARAM>(show), 0);
  inp::SendToMain(UM_SET_POINT_IDS, 0, -1);
  inp::RedrawView();
  CCase* c = ActiveCase();
  CShapeArray* loads = c ? c->GetSpArray(SHAPE_LOAD) : nullptr;
  if (show) {
    TakeSnapshots();
    return;
  }
  // Marked before the posted message is handled, below.
  MarkTerrainChange();
  ForgetTerrainSnapshot();
  if (c) {
    const int n = loads ? loads->GetSize() : 0;
    const int before = m_kajuSnapshot ? m_kajuSnapshot->GetSize() : 0;
    // A different count already settles it, and the loop is then skipped. It therefore runs only
    // with equal counts, which keeps the index valid in both arrays and the snapshot non-null
    // whenever there is a load to compare.
    bool changed = n != before;
    for (int i = 0; !changed && i < n; ++i) {
      auto* now = dynamic_cast<CSpKaju*>(loads->GetAt(i));
      auto* then = dynamic_cast<CSpKaju*>(m_kajuSnapshot->GetAt(i));
      changed = !now || !then || !now->IsSame(then);
    }
    if (changed) inp::SetModified();
    // Done after the comparison, so that whatever this does to the loads is not taken for an edit
    // by the user.
    for (int i = 0; i < n; ++i)
      if (auto* k = dynamic_cast<CSpKaju*>(loads->GetAt(i))) k->SwapBunpuX();
    if (auto* crack = dynamic_cast<CSpKiretu*>(c->GetActiveShape(SHAPE_CRACK)))
      if (!m_kiretuSnapshot || !crack->IsSame(m_kiretuSnapshot.get())) inp::SetModified();
    if (auto* slip = dynamic_cast<CSpSuberi*>(c->GetActiveShape(SHAPE_SLIP))) {
      slip->ShapeValidDle();
      slip->DeleteInvalidPoint(false);
    }
  }
  m_kajuSnapshot.reset();
  plat::Ui().PumpMessages();
}

// Loads and crack are edited in place, so copies are kept; a stored pointer would always compare
// equal to itself. The crack copy stays null when the case has none.
void CInputShapesDlg::TakeSnapshots() {
  TakeTerrainSnapshot();
  CCase* c = ActiveCase();
  CShapeArray* loads = c ? c->GetSpArray(SHAPE_LOAD) : nullptr;
  m_kajuSnapshot = std::make_unique<CShapeArray>(1);
  m_kiretuSnapshot.reset();
  if (loads)
    for (int i = 0; i < loads->GetSize(); ++i)
      if (auto* k = dynamic_cast<CSpKaju*>(loads->GetAt(i))) {
        auto* copy = new CSpKaju();
        copy->Copy(k);
        m_kajuSnapshot->Add(copy);
      }
  if (auto* crack = c ? dynamic_cast<CSpKiretu*>(c->GetActiveShape(SHAPE_CRACK)) : nullptr) {
    m_kiretuSnapshot = std::make_unique<CSpKiretu>();
    m_kiretuSnapshot->Copy(crack);
  }
}

void CInputShapesDlg::OnClose() {
  ShowCloseProc(0);
  ShowWindow(SW_HIDE);
}

void CInputShapesDlg::OnOK() {
  // Closes only with the focus on the close button. Elsewhere the focus moves to the next control,
  // so Enter during typing does not shut the window.
  if (GetFocus() == GetDlgItem(IDC_CLOSE)) {
    ShowCloseProc(0);
    ShowWindow(SW_HIDE);
    return;
  }
  NextDlgCtrl();
}

// Escape closes the window like the close box.
void CInputShapesDlg::OnCancel() { OnClose(); }

void CInputShapesDlg::OnEnterKey(CWnd* focus) {
  if (focus == GetDlgItem(IDC_CLOSE)) {
    OnOK();
    return;
  }
  NextDlgCtrl();
}
