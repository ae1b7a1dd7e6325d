/*
 * Builds the main window's bars, owns the case windows and carries out the commands that act on
 * whole cases. The constructor binds the commands; OnCreate then makes the toolbars, status panes
 * and flow chart and applies the state kept in the profile, which OnClose writes back. The active
 * case comes from the application's case array, the active view from the frame's active window, so
 * each can be null without the other. Commands that change cases work on the case array first and
 * then call RefreshCaseSelector and UpdateFlowChart, so that the selector, captions, remark and
 * chart agree with it.
 */
#include "app/window/main_frame.h"

#include <filesystem>

#include "app/application/app_globals.h"
#include "app/application/talusk_app.h"
#include "app/case_dialogs/case_copy_dlg.h"
#include "app/case_dialogs/case_move_dlg.h"
#include "app/compare/compare1_dlg.h"
#include "app/compare/compare2_dlg.h"
#include "app/document/talusk_doc.h"
#include "app/window/child_frame.h"
#include "app/window/splash_wnd.h"
#include "core/stability/search_threads.h"
#include "app/window/stage_commands.h"
#include "app/window/talusk_view.h"
#include "app/window/toolbar_sheet.h"
#include "core/case/case.h"
#include "core/geometry/library_globals.h"
#include "core/geometry/shape.h"
#include "input/flow/flow_pictures.h"
#include "input/shapes/input_shapes_dlg.h"
#include "input/slope/input_slope_dlg.h"
#include "platform/core/desktop.h"
#include "platform/core/dialog.h"
#include "platform/core/file.h"
#include "platform/core/format.h"
#include "platform/core/main_messages.h"
#include "platform/core/not_built.h"
#include "platform/core/ui.h"
#include "stage/controller/stage_manage.h"

namespace {
// The addresses the help menu opens (the maker's support page, a civil-engineering information site).
constexpr const char* kSupportPage = "https://www.tavir.co.jp/support/";
constexpr const char* kCivilInfoSite = "https://www.cals.jacic.or.jp/";
}  // namespace

// The application's commands are the last stop of the routing.
class CMainFrame::AppCommands : public CCmdTarget {
 public:
  explicit AppCommands(CTaluskApp* app) : app_(app) {}
  // False for an id the application does not take, and for every id when there is no application,
  // so the command then counts as unhandled here.
  bool OnCmdMsg(UINT id) override { return app_ && app_->OnCommand(id); }
  bool OnUpdateCmdUI(CCmdUI& ui) override {
    ui.Enable(app_ != nullptr);
    return true;
  }

 private:
  // Not owned; null when the frame was made without an application.
  CTaluskApp* app_;
};

// The routing gets a plain pointer, so m_appCommands has to live as long as the frame does.
CMainFrame::CMainFrame(CTaluskApp* app) : m_pApp(app), m_appCommands(std::make_unique<AppCommands>(app)) {
  AddCommandTarget(m_appCommands.get());
  BindCommands();
}

// Defined here, not in the header, because destroying the unique_ptr members needs the complete
// types of the child frames, views, dialogs and AppCommands, which the header only declares.
CMainFrame::~CMainFrame() = default;

int CMainFrame::OnCreate() {
  SetMenu(BuildMenu());
  // Both toolbars have to be added before RestoreBarState, which sets the flags of bars already in
  // ToolBars().
  AddToolBar(FileToolBar());
  ToolBarDef cases;
  cases.id = IDR_CASE_BAR;
  cases.title = "ケース名";
  cases.buttons = {ID_CASE_SELECTOR_BUTTON};
  cases.comboButton = ID_CASE_SELECTOR_BUTTON;
  cases.combo = &m_wndCaseSelector;
  cases.comboWidth = 200;
  cases.comboMinWidth = 120;
  cases.comboListHeight = 150;
  // OnControlNotify recognises the selector by this id; without it a picked case would not be
  // activated.
  m_wndCaseSelector.SetDlgCtrlID(IDC_CASE_SELECTOR);
  AddToolBar(cases);

  // Panes are addressed by their position in this list: SetRemarkText writes pane 1 and
  // SetCoordText pane 2, so a pane put in before them shifts both.
  SetStatusPanes({{0, 0, ""},
                  {ID_STATUS_REMARK, kRemarkWidth, Format("備考： %s", "")},
                  {ID_STATUS_COORD, kCoordWidth, ""},
                  {0, 40, "カナ"},
                  {0, 40, "CAP"},
                  {0, 40, "NUM"},
                  {0, 40, "SCRL"}});

  if (m_wndFlowChart.Create(this, "ﾌﾛｰﾁｬｰﾄ ｺﾝﾄﾛｰﾙ", ID_FLOW_CHART_BAR) != 0) return -1;
  AddControlBar(&m_wndFlowChart);

  if (m_pApp) {
    // Falls back on the current directory when the profile has no entry.
    const CString dir = m_pApp->GetProfileString(CTaluskApp::kSectionInfo, "LasDirectry", std::filesystem::current_path().string());
    std::error_code ec;
    // The overload with an error code does not throw when the stored folder has gone; the process
    // then stays where it is.
    std::filesystem::current_path(dir.str(), ec);
  }
  RestoreBarState();
  CSplashWnd::ShowSplashScreen(this);
  // Types 0 to 14 are all switched on first and 3 is taken out afterwards, so the two steps cannot
  // change places.
  for (int type = 0; type <= 14; ++type) _SetVisibleKoho(type, true);
  _SetVisibleKoho(3, false);
  CSplashWnd::HideSplashScreen();
  // Selects entry 0 for the moment; the title update below refreshes the cases, and with an
  // application that fills the list again and selects the active slot.
  FillCaseSelector(0);
  SendMessage(UM_UPDATE_TITLE);
  return 0;
}

// Takes over the child and the view. They are linked through plain pointers first and moved into
// m_windows afterwards; moving a unique_ptr leaves the object at its address, so those pointers
// stay valid.
void CMainFrame::AddCaseWindow(CTaluskDoc* doc, std::unique_ptr<CChildFrame> child, std::unique_ptr<CTaluskView> view) {
  child->SetView(view.get());
  child->SetWindowText(doc ? doc->GetTitle() : CString());
  AddChild(child.get());
  m_windows.push_back({doc, std::move(child), std::move(view)});
  // Comes last, when FindChildOf can already find the window.
  m_windows.back().view->OnInitialUpdate();
}

// Compares pointers only, so a null doc matches the first window that was added without a
// document.
CChildFrame* CMainFrame::FindChildOf(const CTaluskDoc* doc) const {
  for (const CaseWindow& w : m_windows)
    if (w.doc == doc) return w.child.get();
  return nullptr;
}

// Null both when no view is active and when the active one is of another class.
CTaluskView* CMainFrame::GetActiveChildView() const { return dynamic_cast<CTaluskView*>(GetActiveView()); }

CCase* CMainFrame::GetActiveCase() const { return m_pApp ? m_pApp->GetCaseArray().GetActiveCasePtr() : nullptr; }

// Looks within the case's current shape kind, so the result changes with SetCurShapeKind even if
// no shape was touched.
CShape* CMainFrame::GetActiveShape() const {
  CCase* c = GetActiveCase();
  return c ? c->GetActiveShape(c->GetCurShapeKind()) : nullptr;
}

bool CMainFrame::IsStageNeeded(int stage) const { return CStageManage::IsStageNeeded(GetActiveCase(), stage); }

void CMainFrame::ShowStageRefusal() const {
  CCase* c = GetActiveCase();
  AfxMessageBox((c ? c->GetKohoName() : CString()) + "では必要ありません。", MB_OK);
}

// A pane's picture depends on the pane number, the method group and whether IsRepeatEnkoCase is
// false. Without an active case the chart keeps its last label and pictures.
void CMainFrame::UpdateFlowChart() {
  CCase* c = GetActiveCase();
  if (!c) return;
  const int g = c->GetKohoGroup();
  const bool straight = !c->IsRepeatEnkoCase();
  m_wndFlowChart.SetPaneLabel(c->GetKohoName(), flow::GroupColour(g), 0);
  for (int pane = 0; pane < CDockingWnd::kPanes; ++pane)
    m_wndFlowChart.SetPaneBitmap(static_cast<int>(flow::PictureId(pane, g, straight)), pane);
}

// Entries go in by rising slot because OnControlNotify passes the list index on as a slot number:
// the third entry activates slot 2.
void CMainFrame::FillCaseSelector(int index) {
  m_wndCaseSelector.ResetContent();
  if (m_pApp)
    for (int i = 0; i < m_pApp->GetCaseArray().GetSize(); ++i)
      if (CCase* c = m_pApp->GetCaseArray().GetCase(i)) m_wndCaseSelector.AddString(c->GetName());
  m_wndCaseSelector.SetCurSel(index);
}

void CMainFrame::RefreshCaseSelector() {
  if (!m_pApp) return;
  FillCaseSelector(m_pApp->GetCaseArray().GetActiveCaseId());
  if (CCase* c = GetActiveCase()) SetRemarkText(c->GetBikou());
  // The documents get their titles first, since the loop below copies them to the child windows
  // and would otherwise copy the old ones.
  m_pApp->TitleDocuments();
  for (CaseWindow& w : m_windows)
    if (w.doc) w.child->SetWindowText(w.doc->GetTitle());
}

void CMainFrame::SetRemarkText(const CString& text) { SetPaneText(1, Format("備考： %s", text.c_str())); }

void CMainFrame::SetCoordText(const CString& text) { SetPaneText(2, text); }

UINT CMainFrame::GetCurrentCommandId() const {
  CTaluskView* view = GetActiveChildView();
  CStageManage* m = view ? view->GetStageManage() : nullptr;
  return m ? shell::StageCommandMenuId(m->GetStage(), m->GetComid()) : 0;
}

void CMainFrame::RedrawActiveView() {
  if (CTaluskView* v = GetActiveChildView()) v->Invalidate(TRUE);
}

// Runs in the constructor, before any window exists; the lambdas look at m_pApp, the views and the
// dialogs only when a command arrives.
void CMainFrame::BindCommands() {
  OnCommand(shell::ID_INPUT_TERRAIN, [this] { OnInputTerrain(); });
  OnCommand(ID_CASE_CLEAR, [this] { OnCaseClear(); });
  OnCommand(ID_CASE_COPY, [this] { OnCaseCopy(); });
  OnCommand(ID_CASE_MOVE, [this] { OnCaseMove(); });
  OnCommand(ID_COMPARE_TYPE1, [this] {
    if (m_pApp) ShowCompare1Dlg(&m_pApp->GetCaseArray());
  });
  OnCommand(ID_COMPARE_TYPE2, [this] {
    if (m_pApp) ShowCompare2Dlg(&m_pApp->GetCaseArray());
  });
  // Keeps no flag of its own: the toggle and the menu's check mark both ask the window whether it
  // is visible.
  OnCommand(ID_VIEW_FLOW_CHART, [this] { ShowControlBar(&m_wndFlowChart, !m_wndFlowChart.IsWindowVisible()); });
  OnUpdate(ID_VIEW_FLOW_CHART, [this](CCmdUI& ui) { ui.SetCheck(m_wndFlowChart.IsWindowVisible() ? 1 : 0); });
  OnCommand(ID_VIEW_TOOLBAR, [this] { OnToolbarSheet(); });
  OnCommand(ID_HELP_SUPPORT, [] { OpenHelpPage(kSupportPage); });
  OnCommand(ID_HELP_CIVIL_INFO, [] { OpenHelpPage(kCivilInfoSite); });
  OnCommand(ID_UPDATE_CHECK, [this] { OnUpdateCheck(); });
  // Goes by WM_CLOSE so that leaving by the menu asks about unsaved changes and stores the
  // profile, as closing the window does.
  OnCommand(ID_APP_EXIT, [this] { SendMessage(WM_CLOSE); });
  OnCommand(ID_REDRAW_CASE, [this] { OnRedrawCase(); });
}

// The stage command comes before the dialog, since a change to a stage other than 0 hides it.
// Without an active view the dialog still opens.
void CMainFrame::OnInputTerrain() {
  if (CTaluskView* v = GetActiveChildView()) v->StageCommand(0, 3);
  ShowInputShapes();
}

// Stored only after Create has succeeded, so a failure leaves m_pInputDlg null and the next call
// tries again.
CInputShapesDlg* CMainFrame::InputShapesDlg() {
  if (!m_pInputDlg && m_pApp) {
    auto dlg = std::make_unique<CInputShapesDlg>(this);
    dlg->SetCaseArray(&m_pApp->GetCaseArray());
    if (!dlg->Create(this)) return nullptr;
    m_pInputDlg = std::move(dlg);
  }
  return m_pInputDlg.get();
}

void CMainFrame::ShowInputShapes() {
  if (CInputShapesDlg* dlg = InputShapesDlg()) {
    dlg->OnUpdateData();
    dlg->ShowDialog(1);
  }
}

// Tests the member itself instead of calling InputShapesDlg(), so that asking does not create the
// dialog.
bool CMainFrame::IsTerrainMouseInput() const {
  return m_pInputDlg && m_pInputDlg->IsWindowVisible() && CInputShapesDlg::IsDegMode();
}

void CMainFrame::OnCaseClear() {
  if (!m_pApp) return;
  const int slot = m_pApp->GetCaseArray().GetActiveCaseId();
  CCase* c = GetActiveCase();
  if (!c) return;
  // Slots count from 0 but are shown from 1: slot 2 is asked about as (3).
  const CString q = Format("(%d)･･･%s\nをクリアしてもよろしいですか？", slot + 1, c->GetName().c_str());
  if (AfxMessageBox(q, MB_OKCANCEL | MB_ICONQUESTION) == IDCANCEL) return;
  c->ClearData();
  if (CShapeArray* loads = c->GetSpArray(SHAPE_LOAD)) loads->DeleteAll();
  RefreshCaseSelector();
  UpdateFlowChart();
  if (CTaluskView* v = GetActiveChildView()) v->SelectStage(0);
  // Takes the redraw command rather than RedrawActiveView because a case with automatic range
  // needs its view range set anew for the emptied data.
  SendMessage(WM_COMMAND, ID_REDRAW_CASE, 0);
}

void CMainFrame::OnCaseCopy() {
  if (m_pApp) ShowCaseCopyDlg(*m_pApp);
  RefreshCaseSelector();
  UpdateFlowChart();
}

void CMainFrame::OnCaseMove() {
  if (!m_pApp) return;
  bool copy = false;
  if (ShowCaseMoveDlg(*m_pApp, &copy) != IDOK) return;
  RefreshCaseSelector();
  UpdateFlowChart();
  SendMessage(WM_COMMAND, ID_REDRAW_CASE, 0);
  // ShowCaseMoveDlg sets the flag through the pointer; the copy command goes last, so its dialog
  // opens on cases already rearranged.
  if (copy) SendMessage(WM_COMMAND, ID_CASE_COPY, 0);
}

void CMainFrame::OnToolbarSheet() {
  CToolbarSheet sheet(this);
  sheet.DoModal();
}

void CMainFrame::OpenHelpPage(const char* url) {
  if (plat::OpenWithDefaultProgram(url)) return;
  AfxMessageBox(Format("ブラウザを起動できませんでした。\n次のアドレスをブラウザで開いてください。\n%s", url),
                MB_OK | MB_ICONEXCLAMATION);
}

void CMainFrame::OnUpdateCheck() {
  // The updater is a program of its own beside this one, under its own name
  // (never a Windows executable); the check is its business once it runs.
  const CString updater = plat::ExecutableFolder() + "Verimond";
  if (plat::StartDetached(updater, {"TALUSK", "FromUser"})) return;
  AfxMessageBox(Format("アップデート確認プログラムを起動できませんでした。\n%s", updater.c_str()),
                MB_OK | MB_ICONEXCLAMATION);
}

// In print preview a close only clears the flag and the window stays open; it also stays when the
// question about saving is cancelled.
void CMainFrame::OnClose() {
  if (m_bInPrintPreview) {
    m_bInPrintPreview = false;
    return;
  }
  if (m_pApp && m_pApp->SaveModified() == IDCANCEL) return;
  if (m_pApp) {
    m_pApp->WriteProfileInt(CTaluskApp::kSectionInfo, "ShowComand", IsZoomed() ? 3 : 1);
    m_pApp->WriteProfileInt(CTaluskApp::kSectionInfo, CTaluskApp::kSearchThreads, SearchThreadSetting());
    m_pApp->StoreMovieCompressor();
    m_pApp->WriteProfileString(CTaluskApp::kSectionInfo, "LasDirectry", std::filesystem::current_path().string());
    CString visible;
    // One character for each toolbar in ToolBars() order: the first shown and the second hidden
    // gives "10".
    for (const ToolBarDef& bar : ToolBars()) visible += bar.visible ? "1" : "0";
    m_pApp->WriteProfileString("Talusk_BarState", "Visible", visible);
    m_pApp->WriteProfileInt("Talusk_BarState", "FlowChart", m_wndFlowChart.IsWindowVisible() ? 1 : 0);
    m_pApp->WriteProfileInt("Talusk_State", "ToolBars", static_cast<int>(ToolBars().size()));
  }
  // Comes after the profile entries, as the zoom state and the bars' visibility are read from the
  // living window.
  DestroyWindow();
}

void CMainFrame::RestoreBarState() {
  if (!m_pApp) return;
  const CString visible = m_pApp->GetProfileString("Talusk_BarState", "Visible");
  // Stops at the shorter of string and bar list, so an empty string changes nothing. Any character
  // but '0' means shown.
  for (int i = 0; i < visible.GetLength() && i < static_cast<int>(ToolBars().size()); ++i)
    ToolBars()[static_cast<size_t>(i)].visible = visible.GetAt(i) != '0';
  m_wndFlowChart.ShowWindow(m_pApp->GetProfileInt("Talusk_BarState", "FlowChart", 1) ? SW_SHOW : SW_HIDE);
}

void CMainFrame::OnDropFiles(const std::vector<CString>& paths) {
  // Emptied before the checks, so a refused drop does not leave the path of an earlier one behind.
  g_szDropFile = CString();
  if (paths.empty() || paths.front().IsEmpty()) return;
  // Only the first path of a drop is looked at.
  CString name = paths.front();
  if (name.GetLength() > 255) return;  // no file name is that long
  std::error_code ec;
  if (std::filesystem::is_directory(name.str(), ec)) return;  // a folder is no project
  // The copy in lower case serves the comparison alone, so ".TLC" is caught too while the path
  // keeps its spelling.
  CString lower = name;
  lower.MakeLower();
  if (lower.Right(4) == ".tlc") {
    AfxMessageBox("このﾌｧｲﾙは開くことができません。\nKORVENTAが読み込めるﾌｧｲﾙ形式ではありません。", MB_OK);
    return;
  }
  // The path travels in this global, so it has to be set before OpenDroppedFile, which is not
  // given it as an argument.
  g_szDropFile = name;
  if (m_pApp) m_pApp->OpenDroppedFile(0);
  RedrawActiveView();
}
