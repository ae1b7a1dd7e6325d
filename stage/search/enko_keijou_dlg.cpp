/*
 * Runs the modeless window that edits one engine's arc search settings. SetStagePtr and SetCasePtr
 * come before the window is created, because OnInitDialog uses the stage number and the case; it
 * builds the six pages, fills them from the engine and notes the settings as a byte string. Tab
 * changes and valid-range edits then reach the engine at once, and picks in the view go to an open
 * sub-window or else to the current page. OK weighs the window's contents on a spare engine before
 * saving them, while Cancel writes back the copies taken at the start.
 */
#include "stage/search/enko_keijou_dlg.h"

#include <algorithm>

#include "core/case/case.h"
#include "core/case/result_inputs.h"
#include "core/case/view_inf.h"
#include "core/geometry/shape_array.h"
#include "core/section/ground_line.h"
#include "core/section/stratum_poly.h"
#include "core/stability/rep_engine.h"
#include "core/stages/stg4_engine.h"
#include "platform/core/dc.h"
#include "platform/core/format.h"
#include "stage/controller/stage1.h"
#include "stage/controller/stage_messages.h"
#include "stage/dialogs/color_buttons.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"
#include "stage/output/sekkei_point_dlg.h"
#include "stage/search/arc_set_page.h"
#include "stage/search/kisei_ryouiki_dlg.h"
#include "stage/search/range_common.h"
#include "stage/search/search_results_question.h"
#include "stage/search/tuuka_sen_dlg.h"
#include "stage/search/tuukaten_itiran_dlg.h"

namespace {
// The question's first line before the copy changes stored results' conditions.
constexpr const char* kCopyChanges = "前の条件をｺﾋﾟｰすると円弧範囲の設定が変わります。";
// Its first line before OK keeps other settings than the results rest on.
constexpr const char* kRangeChanged = "円弧範囲の設定が変更されました。";
}  // namespace

namespace enko_keijou_detail {
// Tab order. The constructor's m_pages, KindToTab and TabToKind are built on the same order, so a
// tab that moves has to move in all four places.
const char* const kTabTexts[CStage1_EnkoKeijouDlg::kPages] = {"中心と半径",       "中心と深度",   "中心と通過点",
                                                              "中心と複数通過点", "通過点と半径", "中心と通過範囲"};
}  // namespace enko_keijou_detail


CStage1_EnkoKeijouDlg::CStage1_EnkoKeijouDlg(CRepEngine* engine, CRepEngine* second, CWnd* parent)
    : CDialog(IDD, parent), m_pEngine(engine), m_pSecond(second) {
  // The page objects exist from here on, their windows from OnInitDialog. The index is the tab
  // number, not the kind: slot 3 holds the Pass4 page, whose kind is 5.
  m_pages[0] = std::make_unique<CStage1_ArcSetRadiusPage>();
  m_pages[1] = std::make_unique<CStage1_ArcSetDepthPage>();
  m_pages[2] = std::make_unique<CStage1_ArcSetPass1Page>();
  m_pages[3] = std::make_unique<CStage1_ArcSetPass4Page>();
  m_pages[4] = std::make_unique<CStage1_ArcSetPass2Page>();
  m_pages[5] = std::make_unique<CStage1_ArcSetPass3Page>();
  On(TCN_SELCHANGE, IDC_TAB, &CStage1_EnkoKeijouDlg::OnTabChange);
  // The flag is flipped, not read from the check box. The two agree because OnInitDialog sets the
  // box from m_bMouse, so code that changes one has to change the other.
  On(BN_CLICKED, IDC_MOUSE, [this] { m_bMouse = m_bMouse ? 0 : 1; });
  On(BN_CLICKED, IDC_COPY_PREVIOUS, &CStage1_EnkoKeijouDlg::OnCopyPrevious);
  On(BN_CLICKED, IDC_POINT, [] { ShowSekkeiPoint(1); });
  On(BN_CLICKED, IDC_PASS_LINES, [this] { SendMessage(search::UM_OPEN_TUUKASEN_DLG, 0, 0); });
  On(BN_CLICKED, IDC_NOPASS_LINES, [this] { SendMessage(search::UM_OPEN_TUUKASEN_DLG, 1, 0); });
  OnMessage(search::UM_OPEN_KISEI_DLG, &CStage1_EnkoKeijouDlg::OnOpenKisei);
  OnMessage(search::UM_OPEN_TUUKATEN_DLG, &CStage1_EnkoKeijouDlg::OnOpenTuukaten);
  OnMessage(search::UM_OPEN_TUUKASEN_DLG, &CStage1_EnkoKeijouDlg::OnOpenTuukaSen);
  for (UINT m : {UINT(search::UM_CLOSE_KISEI_DLG), UINT(search::UM_CLOSE_TUUKATEN_DLG), UINT(search::UM_CLOSE_TUUKASEN_DLG)})
    OnMessage(m, [this, m](WPARAM, LPARAM l) { return OnCloseSub(m, l); });
}

// Sub-windows go first, because they were given pointers to this window, and some also to the
// engine and the m_pt members. The pages, children of this window, follow, and the window itself
// goes last.
CStage1_EnkoKeijouDlg::~CStage1_EnkoKeijouDlg() {
  CloseSubDialogs();
  m_closed.Clear();
  for (auto& page : m_pages) {
    if (page && page->IsCreated()) page->DestroyWindow();
    page.reset();
  }
  if (IsCreated()) DestroyWindow();
}

// Call this before any edit: the copies taken here are what OnCancel writes back. m_pOpening is a
// whole engine, but it carries just the second set and the other conditions. Without an engine the
// stage alone is stored.
void CStage1_EnkoKeijouDlg::SetStagePtr(CStage1* stage) {
  m_pStage = stage;
  if (!m_pEngine) return;
  m_PassLine.Copy(&m_pEngine->m_PassLine);
  m_NotLine.Copy(&m_pEngine->m_NotLine);
  m_Limit.Copy(&m_pEngine->m_Limit);
  m_pOpening = std::make_unique<CRepEngine>();
  m_pOpening->CopySecondSet(m_pEngine);
  m_pOpening->CopyOtherCondition(m_pEngine);
}

int CStage1_EnkoKeijouDlg::GetStageNum() const { return m_pStage ? m_pStage->GetStageNum() : 1; }

CArcSetRadius* CStage1_EnkoKeijouDlg::GetArcSet(int kind) const {
  if (!m_pEngine || kind < 0 || kind >= CRepEngine::ARCSET_COUNT) return nullptr;
  return m_pEngine->GetArcSet(kind);
}

// Inverse of TabToKind for kinds 0 to 5. The numbers part from 3 on: kind 5 gives tab 3, and
// TabToKind(3) gives 5 again, while kinds 3 and 4 give tabs 4 and 5. An unknown kind falls back to
// the first tab.
int CStage1_EnkoKeijouDlg::KindToTab(int kind) {
  switch (kind) {
    case 1: return 1;
    case 2: return 2;
    case 3: return 4;
    case 4: return 5;
    case 5: return 3;
    default: return 0;
  }
}

int CStage1_EnkoKeijouDlg::TabToKind(int tab) {
  static const int kKinds[kPages] = {0, 1, 2, 5, 3, 4};
  return tab >= 0 && tab < kPages ? kKinds[tab] : 0;
}

CStage1_ArcSetPage* CStage1_EnkoKeijouDlg::GetPage(int tab) const {
  return tab >= 0 && tab < kPages ? m_pages[static_cast<size_t>(tab)].get() : nullptr;
}

// GetCurSel answers -1 when no tab is selected; raised to 0, the result can index m_pages in
// ShowCurrentPage.
int CStage1_EnkoKeijouDlg::GetCurrentTab() const {
  auto* tab = Item<CTabCtrl>(IDC_TAB);
  return tab ? std::max(tab->GetCurSel(), 0) : 0;
}

CSpreadSheet60& CStage1_EnkoKeijouDlg::LimitGrid() const { return *Item<CSpreadSheet60>(IDC_LIMIT); }

BOOL CStage1_EnkoKeijouDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CheckDlgButton(IDC_MOUSE, m_bMouse);
  auto* tab = Item<CTabCtrl>(IDC_TAB);
  for (int i = 0; i < kPages; ++i) tab->InsertItem(i, enko_keijou_detail::kTabTexts[i]);
  // The hidden frame control marks the place of the pages. Its rectangle comes in screen
  // coordinates and the pages are children of this window, so it is converted before MoveWindow.
  CRect frame;
  GetDlgItem(IDC_FRAME)->GetWindowRect(&frame);
  ScreenToClient(&frame);
  for (auto& page : m_pages) {
    page->SetOwner(this);
    page->Create(page->GetTemplateId(), this);
    page->MoveWindow(frame);
  }
  m_nKindAtOpening = m_pEngine ? m_pEngine->GetSelArcSet() : 0;
  // Selecting a tab by code sends no TCN_SELCHANGE, so ShowCurrentPage is called by hand, here as
  // in OnCopyPrevious.
  tab->SetCurSel(KindToTab(m_nKindAtOpening));
  ShowCurrentPage();
  for (auto& page : m_pages) page->SetRepEngine(m_pEngine);
  LoadFromEngine(m_pEngine);
  // The backup for RestoreArcSet is taken once the pages are filled. The settings string that
  // follows is read back through the same controls as in OnOK, so any rounding by the cells is in
  // both strings and an untouched window compares equal.
  for (auto& page : m_pages) page->BackupArcSet();
  m_strOpeningSettings = SettingsOnOK();
  if (GetStageNum() == 4) ShowToe();
  if (GetStageNum() == 1) {
    GetDlgItem(IDC_COPY_PREVIOUS)->ShowWindow(SW_HIDE);
    m_btnPoint.SubclassDlgItem(IDC_POINT, this, RGB(196, 255, 160), RGB(0, 64, 255), RGB(64, 128, 64), 2);
  } else {
    GetDlgItem(IDC_POINT)->ShowWindow(SW_HIDE);
  }
  // The grid's handlers are attached after LoadFromEngine: during the first fill, a change event
  // would read a half-filled grid into the engine's range.
  GridEvents& e = LimitGrid().Events();
  e.change = [this](long, long) {
    ReadValidRange();
    search::Redraw();
  };
  // Column 1 holds the check boxes of rows 1 (X) and 2 (Y); start and end are unlocked while the
  // box is ticked.
  e.buttonClicked = [this](long col, long row, short) {
    if (col != 1 || m_bLoading || row < 1 || row > 2) return;
    const bool on = sheet::GetTextInt(LimitGrid(), 1, row, 0) != 0;
    sheet::SetLock(LimitGrid(), 2, row, 3, row, !on);
  };
  e.keyDown = [this](short* key, short) { OnLimitKey(key); };
  return TRUE;
}

// The toe flag belongs to the stage 4 engine, not to the search engine, so it is handed to the
// page of kind 2 apart from LoadFromEngine. OnOK writes it back by the same route.
void CStage1_EnkoKeijouDlg::ShowToe() {
  CStage1_ArcSetPage* page = GetPage(KindToTab(2));
  if (page && m_pCase) page->ShowToe(m_pCase->GetStg4EnginePtr()->GetKatan());
}

void CStage1_EnkoKeijouDlg::ShowCurrentPage() {
  const int current = GetCurrentTab();
  for (int i = 0; i < kPages; ++i) m_pages[static_cast<size_t>(i)]->ShowWindow(i == current ? SW_SHOW : SW_HIDE);
  m_pages[static_cast<size_t>(current)]->SetFocus();
  SetMouseMode(1);
}

void CStage1_EnkoKeijouDlg::SetMouseMode(int mode) {
  m_nMouseMode = mode;
  if (CStage1_ArcSetPage* page = GetPage(GetCurrentTab())) page->SetMouseMode(mode);
}

// Applies the check boxes to both rows after code has changed the cells, as in LoadFromEngine and
// after the Delete key. A user's click is handled in the buttonClicked event.
void CStage1_EnkoKeijouDlg::LockLimitRows() {
  CSpreadSheet60& g = LimitGrid();
  for (long row = 1; row <= 2; ++row) sheet::SetLock(g, 2, row, 3, row, sheet::GetTextInt(g, 1, row, 0) == 0);
}

void CStage1_EnkoKeijouDlg::ShowCounts() {
  if (!m_pEngine) return;
  SetDlgItemText(IDC_PASS_COUNT, search::LineCountText(m_pEngine->m_PassLine));
  SetDlgItemText(IDC_NOPASS_COUNT, search::LineCountText(m_pEngine->m_NotLine));
}

// Fills the window from the engine given: the edited one at opening, the previous stage's in
// OnCopyPrevious. The line counts come from that engine too, so on a copy they are shown before
// the lines themselves are copied.
void CStage1_EnkoKeijouDlg::LoadFromEngine(CRepEngine* engine) {
  if (!engine) return;
  for (auto& page : m_pages) page->LoadArcSet(engine);
  CSpreadSheet60& g = LimitGrid();
  const CArcLimit& limit = engine->m_Limit;
  sheet::SetText(g, 1, 1, limit.m_bUseX ? "1" : "0");
  sheet::SetText(g, 1, 2, limit.m_bUseY ? "1" : "0");
  search::PutNumber(g, 2, 1, limit.m_dXMin, 4);
  search::PutNumber(g, 3, 1, limit.m_dXMax, 4);
  search::PutNumber(g, 2, 2, limit.m_dYMin, 4);
  search::PutNumber(g, 3, 2, limit.m_dYMax, 4);
  LockLimitRows();
  SetDlgItemText(IDC_PASS_COUNT, search::LineCountText(engine->m_PassLine));
  SetDlgItemText(IDC_NOPASS_COUNT, search::LineCountText(engine->m_NotLine));

  // The source of a copy keeps its own flags; only the edited engine is resized.
  search::FillNoPassStrata(*Item<CSpreadSheet60>(IDC_STRATA), m_pCase, engine, engine == m_pEngine);
  m_bLoading = 0;
}

void CStage1_EnkoKeijouDlg::ReadValidRange() {
  if (m_pEngine) ReadValidRangeInto(m_pEngine->m_Limit);
}

// Reads into the range the caller passes: the edited engine's, or the spare engine's while OK is
// being weighed. Before the window exists the range stays as it is.
void CStage1_EnkoKeijouDlg::ReadValidRangeInto(CArcLimit& limit) {
  if (!IsCreated()) return;
  CSpreadSheet60& g = LimitGrid();
  limit.m_bUseX = sheet::GetTextInt(g, 1, 1, 0);
  limit.m_bUseY = sheet::GetTextInt(g, 1, 2, 0);
  limit.m_dXMin = search::CellNumber(g, 2, 1);
  limit.m_dXMax = search::CellNumber(g, 3, 1);
  limit.m_dYMin = search::CellNumber(g, 2, 2);
  limit.m_dYMax = search::CellNumber(g, 3, 2);
  // Start and end are ordered when both are given, since NO_VALUE is no position to compare. 10
  // and 4 become 4 and 10 in the range, while the cells keep what was typed; a difference up to
  // 1e-7 is left alone.
  if (limit.m_dXMin != NO_VALUE && limit.m_dXMax != NO_VALUE && limit.m_dXMin - limit.m_dXMax > 1e-7)
    std::swap(limit.m_dXMin, limit.m_dXMax);
  if (limit.m_dYMin != NO_VALUE && limit.m_dYMax != NO_VALUE && limit.m_dYMin - limit.m_dYMax > 1e-7)
    std::swap(limit.m_dYMin, limit.m_dYMax);
}

void CStage1_EnkoKeijouDlg::OnLimitKey(short* key) {
  if (*key != VK_DELETE) return;
  *key = 0;
  search::ClearSelectedBlock(LimitGrid(), 2);
  ReadValidRange();
  LockLimitRows();
  search::Redraw();
}

void CStage1_EnkoKeijouDlg::OnTabChange() {
  ShowCurrentPage();
  if (m_pEngine) m_pEngine->SetSelArcSet(TabToKind(GetCurrentTab()));
  search::Redraw();
}

void CStage1_EnkoKeijouDlg::OnCopyPrevious() {
  if (!m_pCase || !m_pEngine) return;
  const int stage = GetStageNum();
  // Stage 3 copies from stage 1 and stage 4 from stage 3; any other stage has no source and
  // nothing happens.
  CRepEngine* source = stage == 3 ? m_pCase->GetStg1RepEng() : stage == 4 ? m_pCase->GetStg3RepEng() : nullptr;
  if (!source || source == m_pEngine) return;
  // Stage 3's search was run with its own conditions: the copy that
  // changes them asks, as a change of its tracking does, and its results
  // go with the range's OK.
  if (stage == 3 && m_pEngine->GetTotalSize() > 0 &&
      SearchSettingBytes(*source, SearchShape::kCircle) != SearchSettingBytes(*m_pEngine, SearchShape::kCircle)) {
    if (!search::AskYes(search::ConditionQuestion(kCopyChanges, 3))) return;
    m_nClearOnOK = 3;
  }
  // The question comes before this load, so a No leaves window and engine as they were. The arc
  // sets travel through the window: the pages are loaded from the source, then save themselves
  // into the edited engine.
  LoadFromEngine(source);
  if (stage == 4) ShowToe();
  for (auto& page : m_pages) page->SaveArcSet(m_pEngine);
  Item<CTabCtrl>(IDC_TAB)->SetCurSel(KindToTab(source->GetSelArcSet()));
  ShowCurrentPage();
  m_pEngine->SetSelArcSet(source->GetSelArcSet());
  m_pEngine->CopySecondSet(source);
  m_pEngine->CopyAreaPoly(source);
  m_pEngine->CopyOtherCondition(source);
  m_pEngine->m_PassLine.Copy(&source->m_PassLine);
  m_pEngine->m_NotLine.Copy(&source->m_NotLine);
  // From here on Cancel also restores the second set and the other conditions, and ClearWhenKept
  // waits for OK instead of clearing at once.
  m_bCopied = true;
  search::Redraw();
}

// An open sub-window takes the pick whatever the mouse check box says; the page gets it with the
// box on and the mode at 1 or 2.
void CStage1_EnkoKeijouDlg::OnViewLButtonDown(ViewInf* view, CDPoint* point) {
  if (!point) return;
  if (m_pKiseiDlg) {
    m_pKiseiDlg->SetMousePoint(*point);
  } else if (m_pTuukatenDlg) {
    m_pTuukatenDlg->SetMousePoint(*point);
  } else if (m_pTuukaSenDlg) {
    m_pTuukaSenDlg->SetMousePoint(*point);
  } else {
    if (m_bMouse && (m_nMouseMode == 1 || m_nMouseMode == 2))
      if (CStage1_ArcSetPage* page = GetPage(GetCurrentTab())) page->OnViewLButtonDown(view, m_nMouseMode, point);
    return;
  }
  search::Redraw();
}

void CStage1_EnkoKeijouDlg::OnViewMouseMove(ViewInf* view, CDPoint* point) {
  if (!point || m_pKiseiDlg || !m_bMouse) return;
  if (m_pTuukaSenDlg) {
    search::MoveRubberBand(view, m_ptPrevious, m_ptNext, &m_ptMiddle, *point);
    return;
  }
  if (m_nMouseMode == 1 || m_nMouseMode == 2)
    if (CStage1_ArcSetPage* page = GetPage(GetCurrentTab())) page->OnViewMouseMove(view, m_nMouseMode, point);
}

void CStage1_EnkoKeijouDlg::Draw(ViewInf* view) {
  // Stage 1 draws its search engine itself; stages 3 and 4 show their
  // own results, so the settings being edited are drawn here on top.
  if (!view || !m_pEngine || GetStageNum() == 1) return;
  m_pEngine->DrawMesh(view);
  if (!view->IsPrinting() && !view->IsWord()) m_pEngine->DrawSen(view);
}

// The three open handlers share one pattern: refuse while a sub-window is open, delete those
// closed earlier, then hide this window and show the new one.
LRESULT CStage1_EnkoKeijouDlg::OnOpenKisei(WPARAM kind, LPARAM) {
  if (m_pKiseiDlg || m_pTuukatenDlg || m_pTuukaSenDlg) return 0;
  m_closed.Clear();
  m_pKiseiDlg = std::make_unique<CStage1_KiseiRyouikiDlg>(this);
  m_pKiseiDlg->SetData(GetArcSet(static_cast<int>(kind)), this);
  m_pKiseiDlg->Create(CStage1_KiseiRyouikiDlg::IDD, nullptr);
  ShowWindow(SW_HIDE);
  m_pKiseiDlg->ShowWindow(SW_SHOW);
  search::Redraw();
  return 0;
}

LRESULT CStage1_EnkoKeijouDlg::OnOpenTuukaten(WPARAM kind, LPARAM) {
  if (m_pKiseiDlg || m_pTuukatenDlg || m_pTuukaSenDlg) return 0;
  m_closed.Clear();
  m_pTuukatenDlg = std::make_unique<CStage1_TuukatenItiranDlg>(this);
  m_pTuukatenDlg->SetData(m_pCase, m_pEngine, GetArcSet(static_cast<int>(kind)), this, GetStageNum());
  m_pTuukatenDlg->Create(CStage1_TuukatenItiranDlg::IDD, nullptr);
  ShowWindow(SW_HIDE);
  m_pTuukatenDlg->ShowWindow(SW_SHOW);
  search::Redraw();
  return 0;
}

LRESULT CStage1_EnkoKeijouDlg::OnOpenTuukaSen(WPARAM noPass, LPARAM) {
  if (m_pKiseiDlg || m_pTuukatenDlg || m_pTuukaSenDlg) return 0;
  m_closed.Clear();
  m_pTuukaSenDlg = std::make_unique<CStage1_TuukaSenDlg>(this);
  m_pTuukaSenDlg->SetData(m_pCase, m_pEngine, this, &m_ptPrevious, &m_ptMiddle, &m_ptNext, 1, noPass ? 1 : 0);
  m_pTuukaSenDlg->Create(CStage1_TuukaSenDlg::IDD, nullptr);
  ShowWindow(SW_HIDE);
  m_pTuukaSenDlg->ShowWindow(SW_SHOW);
  search::Redraw();
  return 0;
}

// Moving the pointer into m_closed empties the member, and that is what lets OK, Cancel and the
// open handlers work again.
LRESULT CStage1_EnkoKeijouDlg::OnCloseSub(UINT message, LPARAM lParam) {
  ShowWindow(SW_SHOW);
  // The sub-window sent this from its own button: it is kept, hidden, until
  // it is safe to delete it.
  if (message == search::UM_CLOSE_KISEI_DLG) m_closed.Keep(std::move(m_pKiseiDlg));
  if (message == search::UM_CLOSE_TUUKATEN_DLG) m_closed.Keep(std::move(m_pTuukatenDlg));
  if (message == search::UM_CLOSE_TUUKASEN_DLG) {
    m_closed.Keep(std::move(m_pTuukaSenDlg));
    m_ptPrevious = m_ptMiddle = m_ptNext = CDPoint();
    if (m_pEngine) {
      if (lParam) SetDlgItemText(IDC_NOPASS_COUNT, search::LineCountText(m_pEngine->m_NotLine));
      else SetDlgItemText(IDC_PASS_COUNT, search::LineCountText(m_pEngine->m_PassLine));
    }
  }
  search::Redraw();
  return 0;
}

void CStage1_EnkoKeijouDlg::CloseSubDialogs() {
  m_pKiseiDlg.reset();
  m_pTuukatenDlg.reset();
  m_pTuukaSenDlg.reset();
}

void CStage1_EnkoKeijouDlg::OnOK() {
  if (m_pKiseiDlg || m_pTuukatenDlg || m_pTuukaSenDlg) return;
  // A range the search would find nothing in stays open to be mended.
  if (CStage1_ArcSetPage* page = GetPage(GetCurrentTab())) {
    const CString refusal = page->PitchRefusal();
    if (!refusal.IsEmpty()) {
      AfxMessageBox(refusal, MB_OK | MB_ICONEXCLAMATION);
      return;
    }
  }
  // The outcome of OK is worked out on a spare engine, so the edited one has not yet been written
  // to when the question is answered.
  CRepEngine kept;
  KeptOnOK(kept);
  const bool changed =
      m_pEngine && (SearchSettingBytes(kept, SearchShape::kCircle) != m_strOpeningSettings || ChangesToe());
  const bool backChanged = m_pEngine && search::ChangesBackAnalysis(m_pSecond, kept, SearchShape::kCircle);
  switch (search::AskAboutKeptSettings(m_pCase, m_pEngine, kRangeChanged, changed, backChanged, m_nClearOnOK)) {
    case search::KeptSettings::kStay: return;
    case search::KeptSettings::kPutBack: OnCancel(); return;
    case search::KeptSettings::kKeep: break;
  }
  SaveInto(m_pEngine);
  if (GetStageNum() == 4 && m_pCase)
    if (CStage1_ArcSetPage* page = GetPage(KindToTab(2))) m_pCase->GetStg4EnginePtr()->SetKatan(page->GetToe());
  // The second engine is served after SaveInto; copied earlier, it would miss what the save
  // writes.
  if (m_pEngine && m_pSecond) m_pSecond->CopyKeijyouSet(m_pEngine);
  // The new conditions are kept: the results given up for them go now.
  if (m_nClearOnOK) search::ClearRangeResults(m_pCase, m_nClearOnOK);
  m_nClearOnOK = 0;
  Finish();
  stage::SendModified();
}

bool CStage1_EnkoKeijouDlg::ChangesToe() const {
  if (GetStageNum() != 4 || !m_pCase) return false;
  const CStage1_ArcSetPage* page = GetPage(KindToTab(2));
  return page && (page->GetToe() != 0) != (m_pCase->GetStg4EnginePtr()->GetKatan() != 0);
}

// Both the real save and the trial in KeptOnOK come through here, so the question concerns the
// same settings that are then saved. The toe is handled separately, by ChangesToe and OnOK.
void CStage1_EnkoKeijouDlg::SaveInto(CRepEngine* engine) {
  if (!engine) return;
  for (auto& page : m_pages) page->SaveArcSet(engine);
  ReadValidRangeInto(engine->m_Limit);
  search::StoreNoPassStrata(*Item<CSpreadSheet60>(IDC_STRATA), engine);
}

// The engine's own sets are copied first, so that settings the window does not write are carried
// along; its contents are then laid over them.
void CStage1_EnkoKeijouDlg::KeptOnOK(CRepEngine& kept) {
  if (!m_pEngine) return;
  kept.CopyKeijyouSet(m_pEngine);
  kept.CopySecondSet(m_pEngine);
  SaveInto(&kept);
}

std::string CStage1_EnkoKeijouDlg::SettingsOnOK() {
  if (!m_pEngine) return std::string();
  CRepEngine kept;
  KeptOnOK(kept);
  return SearchSettingBytes(kept, SearchShape::kCircle);
}

void CStage1_EnkoKeijouDlg::ClearWhenKept(int stage) {
  if (m_bCopied) {
    m_nClearOnOK = stage;
    return;
  }
  search::ClearSearchResults(m_pCase, stage);
  stage::SendRedraw();
}

// The second set and the other conditions are put back after a copy only. Without one they stay as
// the engine has them, so a change of tracking already kept is not lost.
void CStage1_EnkoKeijouDlg::OnCancel() {
  if (m_pKiseiDlg || m_pTuukatenDlg || m_pTuukaSenDlg) return;
  for (auto& page : m_pages) page->RestoreArcSet();
  if (m_pEngine) {
    m_pEngine->m_PassLine.Copy(&m_PassLine);
    m_pEngine->m_NotLine.Copy(&m_NotLine);
    m_pEngine->m_Limit.Copy(&m_Limit);
    m_pEngine->SetSelArcSet(m_nKindAtOpening);
    // What the copy of the previous stage's conditions brought in goes too.
    if (m_bCopied && m_pOpening) {
      m_pEngine->CopySecondSet(m_pOpening.get());
      m_pEngine->CopyOtherCondition(m_pOpening.get());
    }
  }
  // The conditions are as the results were searched with: they stay.
  m_nClearOnOK = 0;
  Finish();
}

void CStage1_EnkoKeijouDlg::Finish() {
  ShowWindow(SW_HIDE);
  // The stage lets go of the window here. Neither the redraw below nor SendModified in OnOK uses a
  // member, and code added after this call should keep to that.
  if (m_pStage) m_pStage->ResetEnkoKeijouDlgHandle();
  search::Redraw();
}

void CStage1_EnkoKeijouDlg::OnEnterKey(CWnd* focus) {
  // Enter in a grid stays with the grid; from a number field it moves on.
  if (dynamic_cast<CSpreadSheet60*>(focus)) return;
  if (dynamic_cast<CZ_Edit*>(focus)) {
    NextDlgCtrl();
    return;
  }
  CDialog::OnEnterKey(focus);
}
