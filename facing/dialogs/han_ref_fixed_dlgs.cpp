/*
 * Builds seven pick dialogs from static tables: a GridDesign holds the cells, a DialogTemplate
 * places the controls and a registrar takes the template. When a dialog opens,
 * CDialog::OnInitDialog attaches the grid through DoDataExchange, and only then may cells be
 * touched. The grid dialogs take their results out of the cells, so the shown text is also the
 * data, while 1387 and 1393 return constants. Results stay NO_VALUE until OnOK, except in 1316,
 * which follows the selection while it is open.
 */
#include "facing/dialogs/han_ref_fixed_dlgs.h"

#include "platform/core/picture_standin.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"

namespace {
GridColumn FixedText(const char* heading, double width) {
  return {.heading = heading, .width = width, .type = GRID_TYPE_STATIC, .locked = true};
}
GridColumn FixedNumber(const char* heading, double width) {
  return {.heading = heading, .width = width, .type = GRID_TYPE_STATIC, .locked = true, .hAlign = GRID_ALIGN_RIGHT};
}

// Starts with no rows because OnInitDialog sets one or four of them according to m_nType.
const GridDesign kGammaGrid = {
    .rows = 0,
    .columns = {FixedText("材料名", 16), FixedNumber("単位体積重量 (kN/m3)", 10), FixedText("備考", 10)},
    .operationMode = GRID_OP_ROW,
};
const GridDesign kGtfDanmenGrid = {
    .rows = 1,
    .columns = {FixedNumber("枠幅\nb(m)", 8), FixedNumber("枠高\nh(m)", 8), FixedNumber("枠断面積\nA(m2)", 9)},
    .texts = {{1, 1, "0.50"}, {2, 1, "0.15"}, {3, 1, "0.053"}},
    .operationMode = GRID_OP_ROW,
};
const GridDesign kGeogridGrid = {
    .rows = 1,
    .columns = {FixedText("種別", 12), FixedNumber("部材幅\nbGT(m)", 8), FixedNumber("製品基準強度\nTGT(kN/m)", 11)},
    .texts = {{1, 1, "ＧＴフォームⅠ"}, {2, 1, "0.50"}, {3, 1, "13.0"}},
    .operationMode = GRID_OP_ROW,
};
// Rows -1000 and -999 are the two header rows. A span gives column, row, columns and rows: {1,
// -1000, 2, 1} puts 材料係数 over columns 1 and 2, while {5, -1000, 1, 2} lets heading 5 fill both
// header rows.
const GridDesign kBubunAnzenGrid = {
    .rows = 1,
    .columns = {FixedNumber("ＧＴフォーム\nγmg", 8), FixedNumber("改良土\nγms", 7), FixedNumber("ＧＴフォーム\nγbg", 8),
                FixedNumber("改良土\nγbs", 7), FixedNumber("構造解析\n係数 γa", 8), FixedNumber("荷重係数\nγf", 7),
                FixedNumber("構造物\n係数 γi", 7)},
    .headerRows = 2,
    .texts = {{1, -1000, "材料係数"}, {3, -1000, "部材係数"}, {1, -999, "ＧＴフォーム\nγmg"}, {2, -999, "改良土\nγms"},
              {3, -999, "ＧＴフォーム\nγbg"}, {4, -999, "改良土\nγbs"}, {1, 1, "1.1"}, {2, 1, "2.0"}, {3, 1, "1.1"},
              {4, 1, "1.3"}, {5, 1, "1.0"}, {6, 1, "1.0"}, {7, 1, "1.2"}},
    .spans = {{1, -1000, 2, 1}, {3, -1000, 2, 1}, {5, -1000, 1, 2}, {6, -1000, 1, 2}, {7, -1000, 1, 2}},
    .operationMode = GRID_OP_ROW,
};
// The headings are blank here and written in OnInitDialog; the span joins header columns 1 and 2,
// so the text set in column 1 heads both the mark and the description.
const GridDesign kSimetukeGrid = {
    .rows = 3,
    .columns = {FixedText("", 4), FixedText("", 30), FixedNumber("", 8)},
    .texts = {{1, 1, "①"}, {2, 1, "斜面表層が軟弱な地盤の場合"}, {3, 1, "5.0"},
              {1, 2, "②"}, {2, 2, "N値50回以上の地盤または岩盤斜面の場合"}, {3, 2, "30.0"},
              {1, 3, "③"}, {2, 3, "①②に該当しない場合"}, {3, 3, "15.0"}},
    .spans = {{1, -1000, 2, 1}},
    .operationMode = GRID_OP_ROW,
};

// Adds the closing buttons to the body, placed from the right and bottom edges: a 240 by 130
// dialog gets 代入 at x = 125 and ｷｬﾝｾﾙ at x = 183, both at y = 108, which leaves 7 units to the
// edges. Dlg only supplies the IDD.
template <class Dlg>
DialogTemplate PickTemplate(const char* caption, int width, int height, std::vector<ControlItem> body) {
  body.push_back({CtlKind::DefPushButton, IDOK, "代入", width - 115, height - 22, 50, 15, WS_TABSTOP});
  body.push_back({CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", width - 57, height - 22, 50, 15, WS_TABSTOP});
  return {Dlg::IDD, caption, width, height, std::move(body)};
}

const DialogTemplate kGammaTemplate = PickTemplate<CHanRefGammaDlg>(
    "参考値", 240, 130,
    {{CtlKind::Static, -1, "出典", 7, 9, 20, 9},
     {CtlKind::Static, CHanRefGammaDlg::IDC_SOURCE, "", 30, 9, 203, 9},
     {CtlKind::Grid, CHanRefGammaDlg::IDC_GRID, "", 7, 22, 226, 78, WS_TABSTOP, {}, &kGammaGrid}});
// Objects at namespace scope are initialised from top to bottom within a file, so a template must
// stand above its registrar.
const plat::DialogTemplateRegistrar kGammaRegistered(kGammaTemplate);

const DialogTemplate kGtfDanmenTemplate = PickTemplate<CHanRefGtfDanmenDlg>(
    "ＧＴフレーム断面積の選択", 170, 80,
    {{CtlKind::Grid, CHanRefGtfDanmenDlg::IDC_GRID, "", 7, 7, 156, 40, WS_TABSTOP, {}, &kGtfDanmenGrid}});
const plat::DialogTemplateRegistrar kGtfDanmenRegistered(kGtfDanmenTemplate);

const DialogTemplate kGeogridTemplate = PickTemplate<CHanRefGeogridDlg>(
    "ジオグリッド(GTフォーム)の選択", 190, 80,
    {{CtlKind::Grid, CHanRefGeogridDlg::IDC_GRID, "", 7, 7, 176, 40, WS_TABSTOP, {}, &kGeogridGrid}});
const plat::DialogTemplateRegistrar kGeogridRegistered(kGeogridTemplate);

const DialogTemplate kBubunAnzenTemplate = PickTemplate<CHanRefBubunAnzenDlg>(
    "部分安全係数の選択", 300, 100,
    {{CtlKind::Static, -1, "GTフレーム工法 設計・施工マニュアル (H24.2)", 7, 7, 286, 9},
     {CtlKind::Grid, CHanRefBubunAnzenDlg::IDC_GRID, "", 7, 20, 286, 50, WS_TABSTOP, {}, &kBubunAnzenGrid}});
const plat::DialogTemplateRegistrar kBubunAnzenRegistered(kBubunAnzenTemplate);

// The amount explained here is 1.2 - 0.95 = 0.25. OnOK returns it as a separate constant, so text
// and code must change together.
const DialogTemplate kDeltaFsTemplate = PickTemplate<CHanRefDeltaFsDlg>(
    "増加させる安全率について", 280, 150,
    {{CtlKind::Label, -1, "増加させる安全率 ⊿Fs", 7, 7, 266, 10},
     {CtlKind::Static, -1,
      "増加させる安全率 ⊿Fs は、通常、計画安全率 Fsp ＝ 1.2 から現況安全率 Fs ＝ 1.0 を\n"
      "差し引いた値とする。ＧＴフレームはたわみ性の構造物であるため、現況安全率は\n"
      "安全側に Fs ＝ 0.95 とする。",
      7, 22, 266, 40},
     {CtlKind::Label, -1, "ＧＴフレーム工法 設計・施工マニュアル (H24.2)", 7, 68, 266, 10},
     {CtlKind::Label, -1, "⊿Fs＝1.2－0.95＝0.25", 7, 88, 266, 12}});
const plat::DialogTemplateRegistrar kDeltaFsRegistered(kDeltaFsTemplate);

const DialogTemplate kKairyoTemplate = PickTemplate<CHanRefKairyoDlg>(
    "改良土(短繊維混合補強砂)の参考値", 280, 190,
    {{CtlKind::Picture, CHanRefKairyoDlg::IDC_PICTURE, "", 7, 7, 266, 150}});
const plat::DialogTemplateRegistrar kKairyoRegistered(kKairyoTemplate);

const DialogTemplate kSimetukeTemplate = PickTemplate<CHanRefSimetukeDlg>(
    "締付け力", 280, 110,
    {{CtlKind::Grid, CHanRefSimetukeDlg::IDC_GRID, "", 7, 7, 266, 70, WS_TABSTOP, {}, &kSimetukeGrid}});
const plat::DialogTemplateRegistrar kSimetukeRegistered(kSimetukeTemplate);

double CellNumber(CSpreadSheet60& g, long col, long row) { return sheet::GetText(g, col, row); }
}  // namespace

// ---- 1370 ----

CHanRefGammaDlg::CHanRefGammaDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CHanRefGammaDlg::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, IDC_GRID, m_grid); }

BOOL CHanRefGammaDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // Must follow the base call, which runs DoDataExchange and attaches m_grid to the control.
  sheet::SetText(m_grid, 2, -1000, CString("単位体積重量\n(kN/m3)"));
  struct Row {
    const char* name;
    double gamma;
    const char* remark;
  };
  static const Row kImproved[] = {{"改良土", 20.0, "のり枠"}};
  static const Row kMaterials[] = {
      {"コンクリート", 23.0, "22.5～23.0"}, {"モルタル", 21.0, ""}, {"植生基材", 14.0, ""}, {"客土(植生土のう)", 18.0, ""}};
  // A type other than 0 takes the material table. n must equal the length of the chosen array,
  // since it bounds the fill loop.
  const Row* rows = m_nType == 0 ? kImproved : kMaterials;
  const int n = m_nType == 0 ? 1 : 4;
  SetDlgItemText(IDC_SOURCE, m_nType == 0 ? "ＧＴフレーム工法 設計・施工マニュアル (H24.2)"
                                          : "のり枠工の設計・施工マニュアル (H25.10)");
  m_grid.SetMaxRows(n);
  for (int i = 0; i < n; ++i) {
    sheet::SetText(m_grid, 1, i + 1, CString(rows[i].name));
    sheet::SetText(m_grid, 2, i + 1, rows[i].gamma, 1);
    sheet::SetText(m_grid, 3, i + 1, CString(rows[i].remark));
  }
  if (m_nType == 0) {
    // Row 0 is no data row, and the disabled grid keeps the user from choosing one, so OnOK reads
    // row 1 by itself for this type.
    m_grid.SetActiveCell(1, 0);
    m_grid.EnableWindow(FALSE);
  } else {
    // Preselects 植生基材, so 代入 without another choice returns 14.0.
    m_grid.SetActiveCell(1, 3);
  }
  return TRUE;
}

// For type 0 the single row gives 20.0 although no data row is active. Otherwise the active row
// decides; if it is out of range, m_dGamma keeps its value and the dialog still closes.
void CHanRefGammaDlg::OnOK() {
  if (m_nType == 0 && m_grid.GetMaxRows() >= 1) m_dGamma = CellNumber(m_grid, 2, 1);
  const long row = m_grid.GetActiveRow();
  if (row >= 1 && row <= m_grid.GetMaxRows()) m_dGamma = CellNumber(m_grid, 2, row);
  EndDialog(IDOK);
}

// ---- 1379, 1381, 1384 ----

CHanRefGtfDanmenDlg::CHanRefGtfDanmenDlg(CWnd* parent) : CDialog(IDD, parent) {}
void CHanRefGtfDanmenDlg::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, IDC_GRID, m_grid); }
// The only row needs no selection, so its cells are read directly: 0.50, 0.15 and 0.053.
void CHanRefGtfDanmenDlg::OnOK() {
  if (m_grid.GetMaxRows() >= 1) {
    m_dB = CellNumber(m_grid, 1, 1);
    m_dH = CellNumber(m_grid, 2, 1);
    m_dA = CellNumber(m_grid, 3, 1);
  }
  EndDialog(IDOK);
}

CHanRefGeogridDlg::CHanRefGeogridDlg(CWnd* parent) : CDialog(IDD, parent) {}
void CHanRefGeogridDlg::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, IDC_GRID, m_grid); }
void CHanRefGeogridDlg::OnOK() {
  if (m_grid.GetMaxRows() >= 1) {
    m_strType = sheet::GetTextStr(m_grid, 1, 1);
    m_dBgt = CellNumber(m_grid, 2, 1);
    m_dTgt = CellNumber(m_grid, 3, 1);
  }
  EndDialog(IDOK);
}

CHanRefBubunAnzenDlg::CHanRefBubunAnzenDlg(CWnd* parent) : CDialog(IDD, parent) {}
void CHanRefBubunAnzenDlg::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, IDC_GRID, m_grid); }
void CHanRefBubunAnzenDlg::OnOK() {
  // Grid columns count from 1 and the array from 0, so column 7, γi = 1.2, lands in m_dFactor[6].
  // kFactors must match the number of grid columns.
  if (m_grid.GetMaxRows() >= 1)
    for (int i = 0; i < kFactors; ++i) m_dFactor[i] = CellNumber(m_grid, i + 1, 1);
  EndDialog(IDOK);
}

// ---- 1387, 1393 ----

void CHanRefDeltaFsDlg::OnOK() {
  m_dDeltaFs = 0.25;
  EndDialog(IDOK);
}

void CHanRefKairyoDlg::OnOK() {
  m_dC = 40.0;
  EndDialog(IDOK);
}

void CHanRefKairyoDlg::OnDrawItem(int id, LPDRAWITEMSTRUCT dis) {
  if (id == IDC_PICTURE) plat::DrawPictureStandIn(dis->pDC, dis->rcItem, "改良土(短繊維混合補強砂)の参考値");
  else CDialog::OnDrawItem(id, dis);
}

// ---- 1316 ----

CHanRefSimetukeDlg::CHanRefSimetukeDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CHanRefSimetukeDlg::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, IDC_GRID, m_grid); }

BOOL CHanRefSimetukeDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  sheet::SetText(m_grid, 1, -1000, CString("斜面表層部の地盤性状または状態"));
  sheet::SetText(m_grid, 3, -1000, CString("締付け力\nV\n(kN)"));
  // Row 1 is the starting choice. The handler below reacts only to a move to another row, so
  // without this line 代入 pressed at once would return NO_VALUE.
  m_dV = 5.0;
  // Moving to row 2 sets 30.0 and to row 3 sets 15.0; a target outside the data keeps the last
  // value. m_dV changes before 代入, so it counts as chosen only after IDOK.
  m_grid.Events().leaveRow = [this](long row, long newRow, BOOL*) {
    if (newRow != row && newRow >= 1 && newRow <= m_grid.GetMaxRows()) m_dV = CellNumber(m_grid, 3, newRow);
  };
  return TRUE;
}

// m_dV already follows the row events, so closing is enough.
void CHanRefSimetukeDlg::OnOK() { EndDialog(IDOK); }
