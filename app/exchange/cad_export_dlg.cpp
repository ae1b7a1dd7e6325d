/*
 * Runs the dialog that previews one case's cross-section and saves it as a DXF file. The control
 * handlers update the paper, scale, datum level or layer flags, then call Redraw, which rebuilds
 * the whole drawing in m_cad through DrawSection and invalidates the picture; OnDrawItem later
 * paints it. OnOutput saves m_cad as the last redraw left it, so a change of state needs a Redraw
 * to reach the file. The layer flags live in m_layers, and the grid is only their view,
 * synchronised by WriteLayerGrid and ReadLayerGrid.
 */
#include "app/exchange/cad_export_dlg.h"

#include <cmath>

#include "core/case/case.h"
#include "core/geometry/library_globals.h"
#include "core/geometry/shape.h"
#include "core/geometry/shape_array.h"
#include "platform/core/common_dialogs.h"
#include "platform/core/enter_rules.h"
#include "platform/core/format.h"
#include "platform/core/grid.h"
#include "platform/core/main_messages.h"
#include "platform/core/numfix.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"

// The row index is the layer number throughout: row i becomes CAD layer i, grid row i + 1 and
// entry i of the drawer table in DrawSection. The drawers also pass it as a literal, for example
// SLIDE is row 4 and DrawSuberiLayer selects layer 4. Inserting or moving a row therefore means
// changing all of these together.
const CDv5ExportDlg::LayerRow CDv5ExportDlg::kLayerTable[kLayers] = {
    {"HARA-TIKEI", "原地形線", 1, 1},        {"KEIKAKU-TIKEI", "計画地形線", 1, 1},
    {"STRATUM-KYOUKAI", "地層境界線", 1, 1}, {"STRATUM-POLYGON", "地形ポリゴン", 0, 1},
    {"SLIDE", "すべり面", 1, 3},             {"SUII", "水位", 1, 6},
    {"KAJU", "荷重", 1, 13},                 {"KIRETU", "亀裂", 1, 1},
    {"CARTOON", "ポンチ絵", 1, 1},           {"HOKYOZAI", "補強材", 1, 8},
    {"HOKYOZAI-HTXT", "補強材旗揚げ", 1, 13}, {"NORIMEN", "のり面", 1, 8},
    {"NORIMEN-HTXT", "のり面旗揚げ", 1, 13},  {"ARC-AREA", "円弧範囲", 0, 8},
    {"ASIBA", "足場", 1, 8},                 {"SLICE", "スライス図", 0, 8},
    {"SLICEINFO", "スライス情報", 0, 8},     {"TITLE", "タイトル", 1, 8},
    {"RESULT-LIST", "結果表", 1, 8},         {"DOSITU", "土質", 1, 8},
    {"DL-LINE", "DL標高", 1, 8},             {"GREID", "目盛線", 0, 8},
    {"PAPER", "用紙枠", 1, 14},
};

namespace cad_export_layout {
using D = CDv5ExportDlg;
constexpr NumSettings kDLNum = {.decimals = 3, .lo = -9999.9, .hi = 9999.9};

const GridDesign kLayerGrid = {
    .rows = D::kLayers,
    .columns = {{"出力", 4.0, GRID_TYPE_CHECK}, {"項目", 12.0, GRID_TYPE_STATIC}, {"レイヤ名", 16.0, GRID_TYPE_STATIC}},
    .rowNumbers = false,
    .rowHeaderWidth = 0.0,
};

// The left radio button starts a group with WS_GROUP and the next WS_GROUP, on the all-on button,
// ends it; DDX_Radio relies on this to number the two sides 0 and 1. The default button IDOK is
// hidden and disabled, so the dialog is left through IDCANCEL.
const DialogTemplate kTemplate = {
    D::IDD, "CADへ書出し", 530, 361,
    {
        {CtlKind::Picture, D::IDC_CAD, "", 7, 7, 330, 330},
        {CtlKind::Static, -1, "タイトル", 345, 9, 34, 9},
        {CtlKind::Edit, D::IDC_TITLE, "", 382, 7, 141, 12, WS_TABSTOP},
        {CtlKind::Static, -1, "用紙サイズ", 345, 25, 40, 9},
        {CtlKind::ComboList, D::IDC_PAPER, "", 388, 23, 80, 150, WS_TABSTOP},
        {CtlKind::Static, -1, "スケール", 345, 41, 40, 9},
        {CtlKind::ComboList, D::IDC_SCALE, "", 388, 39, 50, 120, WS_TABSTOP},
        {CtlKind::GroupBox, -1, "DL標高の設定", 345, 56, 178, 30},
        {CtlKind::CheckBox, D::IDC_AUTO_DL, "自動設定", 351, 69, 46, 10, WS_TABSTOP},
        {CtlKind::Static, -1, "DL =", 402, 70, 18, 9},
        {CtlKind::NumEdit, D::IDC_DL, "", 422, 68, 60, 12, WS_TABSTOP, kDLNum},
        {CtlKind::Static, -1, "(m)", 485, 70, 16, 9},
        {CtlKind::GroupBox, -1, "土質表の位置設定", 345, 90, 178, 26},
        {CtlKind::RadioButton, D::IDC_SOIL_LEFT, "左側", 351, 101, 40, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, D::IDC_SOIL_RIGHT, "右側", 400, 101, 40, 10},
        {CtlKind::PushButton, D::IDC_ALL_ON, "全ON", 345, 121, 40, 14, WS_TABSTOP | WS_GROUP},
        {CtlKind::PushButton, D::IDC_ALL_OFF, "全OFF", 389, 121, 40, 14, WS_TABSTOP},
        {CtlKind::PushButton, D::IDC_RESET_LAYERS, "初期化", 433, 121, 40, 14, WS_TABSTOP},
        {CtlKind::Grid, D::IDC_LAYER_GRID, "", 345, 139, 178, 198, WS_TABSTOP, {}, &kLayerGrid},
        {CtlKind::PushButton, D::IDC_OUTPUT, "出力", 419, 342, 50, 14, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "閉じる", 473, 342, 50, 14, WS_TABSTOP},
        {CtlKind::DefPushButton, IDOK, "OK", 7, 342, 50, 14, WS_HIDDEN | WS_DISABLED},
    }};
const plat::DialogTemplateRegistrar kRegistered(kTemplate);
}  // namespace cad_export_layout

CDv5ExportDlg::CDv5ExportDlg(CWnd* parent) : CDialog(IDD, parent) {
  m_pCase.EndsDialog(*this);
  for (int i = 0; i < kLayers; ++i) m_layers[i] = kLayerTable[i].defaultOn;
  On(CBN_SELCHANGE, IDC_PAPER, &CDv5ExportDlg::OnSelchangePaper);
  On(CBN_SELCHANGE, IDC_SCALE, &CDv5ExportDlg::OnSelchangeScale);
  On(EN_KILLFOCUS, IDC_TITLE, [this] { Redraw(false); });
  On(BN_CLICKED, IDC_AUTO_DL, &CDv5ExportDlg::OnCheckAutoDL);
  On(BN_CLICKED, IDC_SOIL_LEFT, [this] { Redraw(false); });
  On(BN_CLICKED, IDC_SOIL_RIGHT, [this] { Redraw(false); });
  On(EN_CHANGE, IDC_DL, &CDv5ExportDlg::OnChangeDL);
  On(BN_CLICKED, IDC_ALL_ON, [this] { OnSetLayers(1); });
  On(BN_CLICKED, IDC_ALL_OFF, [this] { OnSetLayers(0); });
  On(BN_CLICKED, IDC_RESET_LAYERS, [this] { OnSetLayers(-1); });
  On(BN_CLICKED, IDC_OUTPUT, &CDv5ExportDlg::OnOutput);
  m_resize.Bind(this);
}

void CDv5ExportDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, IDC_TITLE, m_strTitle);
  DDX_Check(pDX, IDC_AUTO_DL, m_bAutoDL);
  DDX_Radio(pDX, IDC_SOIL_LEFT, m_nSoilSide);
}

// The case must be set before the dialog opens, because the title, the datum level and the first
// drawing are all taken from it here. Layer flags restart from the table defaults at each opening.
BOOL CDv5ExportDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CSpreadSheet60& grid = *Item<CSpreadSheet60>(IDC_LAYER_GRID);
  grid.SetMaxRows(kLayers);
  for (int i = 0; i < kLayers; ++i) {
    sheet::SetText(grid, 2, i + 1, CString(kLayerTable[i].displayName));
    sheet::SetText(grid, 3, i + 1, CString(kLayerTable[i].cadName));
  }
  sheet::SetBackColorBlock(grid, 2, 1, 3, kLayers, RGB(235, 255, 220));
  grid.Events().buttonClicked = [this](long col, long row, short state) { OnLayerGridButtonClicked(col, row, state); };
  for (int i = 0; i < kLayers; ++i) m_layers[i] = kLayerTable[i].defaultOn;
  WriteLayerGrid();
  EnableDLEdit();
  Item<CZ_Edit>(IDC_DL)->SetValue(CalcAutoDL());
  m_strTitle = m_pCase ? m_pCase->GetCadTitle() : CString();
  m_nPaper = 1;
  // Both values are list indexes, not sizes: index 3 of kScales is 100, so the dialog opens at
  // 1:100.
  m_nScale = 3;
  InitComboBoxes();
  // Sends the title, the automatic-datum flag and the soil side to the controls, so it has to come
  // after m_strTitle is set.
  UpdateData(FALSE);
  m_cad.SetDrawMode(1);
  m_cad.InitDrawing();
  DrawSection(true);
  InitResize();
  return TRUE;
}

// The selected position is later used directly as an index into CadPapers() and kScales, so the
// entries have to stay in table order.
void CDv5ExportDlg::InitComboBoxes() {
  CComboBox* paper = Item<CComboBox>(IDC_PAPER);
  paper->ResetContent();
  for (const CadPaper& p : CadPapers()) paper->AddString(p.text);
  paper->SetCurSel(m_nPaper);
  CComboBox* scale = Item<CComboBox>(IDC_SCALE);
  scale->ResetContent();
  for (int d : kScales) scale->AddString(Format("1:%d", d));
  scale->SetCurSel(m_nScale);
}

void CDv5ExportDlg::InitResize() {
  CRect rc;
  GetWindowRect(&rc);
  m_resize.Init(rc.left, rc.top, rc.right, rc.bottom, rc.Width(), rc.Height(), 1980, 1080);
  m_resize.AddCtrl(this, GetDlgItem(IDC_CAD), false, false, true, true, true);
  for (int id : {int{IDC_OUTPUT}, int{IDCANCEL}}) m_resize.AddCtrl(this, GetDlgItem(id), true, true, false, false, false);
  m_bResizeReady = true;
}

// Nothing is painted here: invalidating the picture control makes Windows ask for it again, and
// OnDrawItem then draws m_cad. With fit set, DrawSection also updates the layout; handlers that
// leave paper and scale alone pass false.
void CDv5ExportDlg::Redraw(bool fit) {
  DrawSection(fit);
  m_cad.Refresh();
  if (CWnd* cad = GetDlgItem(IDC_CAD)) cad->Invalidate();
}

void CDv5ExportDlg::OnSelchangePaper() {
  m_nPaper = Item<CComboBox>(IDC_PAPER)->GetCurSel();
  // GetCurSel gives -1 without a selection; the fallback keeps m_nPaper usable as an index in
  // GetSheet and DrawSection.
  if (m_nPaper < 0) m_nPaper = 1;
  m_cad.SetPaper(static_cast<short>(m_nPaper), 1, 10.0, 0, 0);
  Redraw(true);
}

void CDv5ExportDlg::OnSelchangeScale() {
  m_nScale = Item<CComboBox>(IDC_SCALE)->GetCurSel();
  // The same guard for kScales, falling back to 1:100.
  if (m_nScale < 0) m_nScale = 3;
  m_cad.SetScale(static_cast<short>(kScales[m_nScale]));
  Redraw(true);
}

void CDv5ExportDlg::OnCheckAutoDL() {
  // Brings m_bAutoDL up to date from the check box before EnableDLEdit and the test below read it.
  UpdateData(TRUE);
  EnableDLEdit();
  if (!m_bAutoDL) return;  // turning it off keeps the value and draws nothing anew
  Item<CZ_Edit>(IDC_DL)->SetValue(CalcAutoDL());
  Redraw(false);
}

void CDv5ExportDlg::OnChangeDL() {
  // Reads the control itself, since m_bAutoDL changes only in a data exchange. With the box
  // ticked, OnCheckAutoDL does the redraw after setting the value.
  if (Item<CButton>(IDC_AUTO_DL)->GetCheck()) return;
  Redraw(false);
}

void CDv5ExportDlg::OnSetLayers(int mode) {
  for (int i = 0; i < kLayers; ++i) m_layers[i] = mode < 0 ? kLayerTable[i].defaultOn : mode;
  WriteLayerGrid();
  Redraw(false);
}

void CDv5ExportDlg::OnLayerGridButtonClicked(long col, long, short) {
  // Only column 1 holds check boxes, and m_bGridUpdating drops events raised while WriteLayerGrid
  // is filling the cells itself.
  if (m_bGridUpdating || col != 1) return;
  ReadLayerGrid();
  Redraw(false);
}

void CDv5ExportDlg::WriteLayerGrid() {
  m_bGridUpdating = 1;
  CSpreadSheet60& grid = *Item<CSpreadSheet60>(IDC_LAYER_GRID);
  for (int i = 0; i < kLayers; ++i) sheet::SetText(grid, 1, i + 1, m_layers[i]);
  m_bGridUpdating = 0;
}

void CDv5ExportDlg::ReadLayerGrid() {
  CSpreadSheet60& grid = *Item<CSpreadSheet60>(IDC_LAYER_GRID);
  for (int i = 0; i < kLayers; ++i) {
    // A cell without a value reads as NO_VALUE and counts as switched off.
    const double v = sheet::GetText(grid, 1, i + 1, NO_VALUE);
    m_layers[i] = v == NO_VALUE ? 0 : static_cast<int>(v);
  }
}

void CDv5ExportDlg::EnableDLEdit() { GetDlgItem(IDC_DL)->EnableWindow(!m_bAutoDL); }

// Scans each point of each planned-terrain shape for the smallest y. A lowest point of 123.4 gives
// a datum level of 120.0.
double CDv5ExportDlg::CalcAutoDL() {
  CShapeArray* plan = m_pCase ? m_pCase->GetSpArray(1) : nullptr;
  if (!plan) return 0.0;
  double low = 9e32;
  for (int i = 0; i < plan->GetSize(); ++i) {
    CShape* s = plan->GetAt(i);
    for (int j = 0; s && j < s->GetSize(); ++j)
      if (s->GetAt(j)->y < low) low = s->GetAt(j)->y;
  }
  // If low still has its starting value, no point was found and the level falls back to 0.0
  // instead of a huge number.
  return low < 9e32 ? RoundDown(low, 10.0) : 0.0;
}

void CDv5ExportDlg::OnOutput() {
  bool any = false;
  // Uses the same test, flag equal to 1, by which DrawSection decides to draw a layer, so a
  // drawing with no layers is refused before a file name is asked for.
  for (int flag : m_layers) any = any || flag == 1;
  if (!any) {
    AfxMessageBox("表示レイヤが全てOFFになっています。", MB_OK);
    return;
  }
  CString name = "標準断面図";
  if (m_pCase) {
    CString caseName = m_pCase->GetName();
    // The case name may hold characters a file name cannot, so the local copy is converted before
    // it is appended.
    TranslateToSafeFileName(caseName);
    name += "_" + caseName;
  }
  CFileDialog dlg(FALSE, "dxf", name, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "DXF ﾌｧｲﾙ (*.dxf)|*.dxf||", nullptr);
  if (dlg.DoModal() != IDOK) return;
  const CString path = dlg.GetPathName();
  // A return of 0 means the file was written; other values lead to the failure message with the
  // path.
  if (m_cad.SaveFile(path) == 0)
    AfxMessageBox("CAD出力が完了しました。", MB_OK);
  else
    AfxMessageBox(Format("CAD出力に失敗しました。\n%s", path.c_str()), MB_OK | MB_ICONEXCLAMATION);
}

// The title is the one of the last exchange from the controls (the title,
// result-table and soil-table drawers and the automatic datum level take it).
void CDv5ExportDlg::OnCancel() {
  // Closing commits the title; there is no path that discards it. The main window is told of a
  // modification only if the text differs, so merely looking at the preview does not mark the data
  // as changed. The case is tested first because it may have gone while the dialog was open.
  if (m_pCase && m_strTitle != m_pCase->GetCadTitle()) {
    m_pCase->SetCadTitle(m_strTitle);
    if (CWnd* main = AfxGetMainWnd()) main->SendMessage(UM_SET_MODIFIED, 1, 0);
  }
  EndDialog(IDCANCEL);
}

void CDv5ExportDlg::OnEnterKey(CWnd* focus) {
  if (focus && focus == GetDlgItem(IDC_LAYER_GRID)) return;  // the grid's own Enter
  cond::EnterMovesOn(*this, focus);
}

void CDv5ExportDlg::OnDrawItem(int id, LPDRAWITEMSTRUCT dis) {
  // Only the picture control is painted from m_cad; other owner-drawn controls go to the base
  // class.
  if (id != IDC_CAD) {
    CDialog::OnDrawItem(id, dis);
    return;
  }
  m_cad.Draw(dis->pDC, dis->rcItem);
}

// The setters have to run before DoModal, as OnInitDialog draws at once from the case, stage and
// flags.
void ShowDv5ExportDlg(CCase* c, int stage, const SHOWINFO& info) {
  CDv5ExportDlg dlg;
  dlg.SetCase(c);
  dlg.SetStage(stage);
  dlg.SetShowInfo(info);
  dlg.DoModal();
}
