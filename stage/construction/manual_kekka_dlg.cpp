#include "stage/construction/manual_kekka_dlg.h"

#include "core/case/case.h"
#include "core/stages/stg4_engine.h"
#include "platform/core/dialog_helpers.h"
#include "platform/core/dialog_template.h"
#include "platform/core/main_messages.h"
#include "platform/core/ui.h"
#include "stage/construction/kussaku_dlg.h"
#include "stage/controller/stage_messages.h"

namespace manual_kekka_layout {
using M = CStage4_ManualKekkaDlg;
const GridDesign kManualGrid = {
    .rows = 0,
    .columns = {{.heading = "安全率\n非表示", .width = 5, .type = GRID_TYPE_CHECK, .hAlign = GRID_ALIGN_CENTER},
                {.heading = "掘削\n段階", .width = 4, .type = GRID_TYPE_STATIC, .locked = true, .hAlign = GRID_ALIGN_RIGHT},
                {.heading = "掘削標高\n(m)", .width = 9, .type = GRID_TYPE_STATIC, .locked = true,
                 .hAlign = GRID_ALIGN_RIGHT},
                {.heading = "最小\nFs", .width = 6, .type = GRID_TYPE_STATIC, .locked = true, .hAlign = GRID_ALIGN_RIGHT},
                {.heading = "", .width = 2, .type = GRID_TYPE_STATIC, .locked = true}},
    .rowHeaderWidth = 5,
    .texts = {{0, 0, "施工\nStep"}},
};
const DialogTemplate kManualTemplate = {
    M::IDD, "施工時の安定計算", 405, 280,
    {
        {CtlKind::GroupBox, M::IDC_GROUP, "マニュアルモード の説明", 7, 4, 230, 62},
        {CtlKind::Static, M::IDC_LINE1, "原地形と計画地形を合成して施工時地形を生成します。", 14, 16, 220, 9},
        {CtlKind::Static, M::IDC_LINE2, "掘削標高は任意に設定できます。", 14, 28, 220, 9},
        {CtlKind::Static, M::IDC_LINE3, "有効な補強材も任意に配置できます。", 14, 40, 220, 9},
        {CtlKind::Static, M::IDC_LINE4, "掘削標高に応じた、円弧の検討対象を調整できます。", 14, 52, 220, 9},
        {CtlKind::Picture, M::IDC_PICTURE, "", 242, 4, 90, 62},
        {CtlKind::PushButton, M::IDC_KISEI, "規制条件", 338, 4, 60, 14, WS_TABSTOP},
        {CtlKind::PushButton, M::IDC_CONTOUR, "等値線", 338, 20, 60, 14, WS_TABSTOP},
        {CtlKind::PushButton, M::IDC_COPY_CONDITIONS, "前条件ｺﾋﾟｰ", 338, 36, 60, 14, WS_TABSTOP},
        {CtlKind::Static, -1, "施工時の計画安全率   Fsp =", 7, 76, 100, 9},
        {CtlKind::Static, M::IDC_FSP, "", 110, 75, 36, 10, SS_RIGHT | SS_SUNKEN},
        {CtlKind::PushButton, M::IDC_KUSSAKU, "掘削標高の設定", 160, 72, 70, 14, WS_TABSTOP},
        {CtlKind::CheckBox, M::IDC_KEEP_ALL, "すべり面一覧を作成", 250, 75, 80, 10, WS_TABSTOP},
        {CtlKind::PushButton, M::IDC_RUN, "計算開始", 338, 70, 60, 14, WS_TABSTOP},
        {CtlKind::CheckBox, M::IDC_MOVIE, "動画出力", 338, 88, 60, 10, WS_TABSTOP},
        {CtlKind::Grid, M::IDC_GRID, "", 7, 102, 391, 150, WS_TABSTOP, {}, &kManualGrid},
        {CtlKind::PushButton, M::IDC_SLIP_LIST, "すべり面一覧", 7, 258, 60, 14, WS_TABSTOP},
        {CtlKind::PushButton, M::IDC_PRINT, "印刷", 72, 258, 40, 14, WS_TABSTOP},
        {CtlKind::PushButton, M::IDC_WORD, "Word", 116, 258, 40, 14, WS_TABSTOP},
        {CtlKind::PushButton, M::IDC_COPY, "Copy", 160, 258, 24, 14, WS_TABSTOP},
        {CtlKind::PushButton, M::IDC_CAD, "CAD", 188, 258, 40, 14, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "閉じる", 348, 258, 50, 14, WS_TABSTOP},
    },
    DS_RESIZE};
const plat::DialogTemplateRegistrar kManualRegistered(kManualTemplate);
}  // namespace manual_kekka_layout

CStage4_ManualKekkaDlg::CStage4_ManualKekkaDlg(CWnd* parent) : CStage4KekkaBase(IDD, parent) {
  m_nMode = 2;
  On(BN_CLICKED, IDC_KUSSAKU, &CStage4_ManualKekkaDlg::OnKussaku);
  OnMessage(CStage4_KussakuDlg::UM_CLOSE_KUSSAKU_DLG, &CStage4_ManualKekkaDlg::OnCloseKussaku);
}

CStage4_ManualKekkaDlg::~CStage4_ManualKekkaDlg() = default;

BOOL CStage4_ManualKekkaDlg::OnInitDialog() {
  CStage4KekkaBase::OnInitDialog();
  if (!m_pCase) return TRUE;
  GetDlgItem(IDC_COPY)->SetToolTipText("結果をクリップボードへコピー");
  m_grid.Events().click = [this](long, long row) {
    if (row > 0) SelectStep(static_cast<int>(row) - 1);
  };
  m_grid.Events().leaveCell = [this](long, long, long, long newRow, BOOL*) {
    if (newRow > 0) SelectStep(static_cast<int>(newRow) - 1);
  };
  m_grid.Events().buttonClicked = [this](long col, long row, short state) { OnHideClick(col, row, state); };
  KeepShapes();
  if (m_pCase->IsRepeatLineCase()) {
    CString line = "掘削標高に応じた、円弧の検討対象を調整できます。";
    line.Replace("円弧", "直線");
    SetDlgItemText(IDC_LINE4, line);
  }
  Load();
  ChangePic(this, IDC_PICTURE, m_pCase->IsRepeatLineCase() ? 13018 : 11196, 0, true);
  UpdateData(FALSE);
  return TRUE;
}

void CStage4_ManualKekkaDlg::Load() {
  LendPattern();
  LoadSteps();
}

void CStage4_ManualKekkaDlg::RunLoop() { Engine()->CalcLoopManual(m_pView, m_pCase); }

void CStage4_ManualKekkaDlg::Reload() {
  Load();
  UpdateData(FALSE);
}

void CStage4_ManualKekkaDlg::OnViewLButtonDown(CDPoint point) {
  if (m_pKussaku) m_pKussaku->OnViewLButtonDown(point);
}

void CStage4_ManualKekkaDlg::OnKussaku() {
  if (m_pKussaku || !m_pCase) return;
  m_pClosedKussaku.reset();
  RestoreShapes();
  m_pKussaku = std::make_unique<CStage4_KussakuDlg>();
  m_pKussaku->SetDataPtr(m_pCase, Engine(), m_pCase->GetHkPattern(2), m_pKeptTikei);
  m_pKussaku->SetOwner(this);
  m_pKussaku->Create(CStage4_KussakuDlg::IDD, nullptr);
  m_pKussaku->ShowWindow(SW_SHOWNORMAL);
  ShowWindow(SW_HIDE);
}

LRESULT CStage4_ManualKekkaDlg::OnCloseKussaku(WPARAM result, LPARAM) {
  if (!m_pKussaku) return 0;
  m_pKussaku->ShowWindow(SW_HIDE);
  CStg4Engine* e = Engine();
  e->SetSelDanInfoPtr(nullptr, -1);
  e->SetDlgDanInfoPtr(nullptr, -1);
  RestoreShapes();
  // The message comes from inside the excavation window's own handler: it
  // is kept until the next one opens.
  m_pClosedKussaku = std::move(m_pKussaku);
  if (result == 1) {
    m_grid.SetMaxRows(e->GetDanSize(2));
    FillRows();
  }
  const long row = m_grid.GetActiveRow();
  if (row > 0) SelectStep(static_cast<int>(row) - 1);
  stage::SendRedraw();
  ShowWindow(SW_SHOW);
  return 0;
}

void CStage4_ManualKekkaDlg::OnCancel() {
  if (!m_pCase) return;
  CloseCommon();
  stage::SendMain(UM_CLOSE_MANUAL_DLG, 0, 0);
  stage::SendRedraw();
}
