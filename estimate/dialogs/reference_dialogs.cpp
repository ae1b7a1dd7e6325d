#include "estimate/dialogs/reference_dialogs.h"

#include "estimate/dialogs/estimate_pictures.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"

namespace {
using SH = CSankoutiHoseiDlg;
GridColumn HoseiCol(const char* heading) {
  return {.heading = heading, .width = 12, .type = GRID_TYPE_STATIC, .locked = true, .hAlign = GRID_ALIGN_CENTER};
}
const GridDesign kHoseiGrid = {
    .rows = 4,
    .columns = {HoseiCol("現場条件"), HoseiCol(""), HoseiCol("")},
    .headerRows = 2,
    .rowHeaderCols = 3,
    .rowNumbers = false,
    .rowHeaderWidth = 8,
    .texts = {{1, -999, "Ⅰ"}, {2, -999, "Ⅱ"}, {3, -999, "Ⅲ"},
              {1, 1, "（200m以上）\n0%"}, {2, 1, "（200m以上）\n0%"}, {1, 2, "（200m未満）\n10%"}, {2, 2, "（200m未満）\n10%"},
              {1, 3, "1.10"}, {2, 3, "1.10"}, {3, 3, "1.15"}, {1, 4, "1.15"}},
    .spans = {{1, -1000, 3, 1}, {-1000, 1, 1, 2}, {-999, 1, 1, 2}, {-1000, 3, 1, 2}},
};
const DialogTemplate kHoseiTemplate = {SH::IDD, "参考値：　加算率・補正係数", 339, 143,
                                       {
                                           {CtlKind::Grid, SH::IDC_GRID, "", 7, 7, 325, 108, WS_TABSTOP, {}, &kHoseiGrid},
                                           {CtlKind::DefPushButton, IDOK, "代入", 224, 122, 50, 14, WS_TABSTOP},
                                           {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 282, 122, 50, 14, WS_TABSTOP},
                                       }};
const plat::DialogTemplateRegistrar kHoseiRegistered(kHoseiTemplate);

using KI = CKaisetuIsetuDlg;
const DialogTemplate kKaisetuTemplate = {
    KI::IDD, "ボーリングマシン移設工について", 357, 316,
    {
        {CtlKind::Static, -1, "ボーリングマシンの上下移動の回数を算出します。", 10, 10, 337, 9},
        {CtlKind::Static, -1, "横移動は、削孔歩掛に含まれるため考慮しません。(各積算資料を参照)", 10, 22, 337, 9},
        {CtlKind::Static, -1, "移動回数は、補強材段数に＋1回(施工基面に戻す作業)を考慮し、以下のように算出します。", 10, 34, 337, 9},
        {CtlKind::Picture, KI::IDC_PICTURE, "", 10, 48, 337, 200},
        {CtlKind::Static, -1, "【施工延長10m当り】", 10, 254, 337, 9},
        {CtlKind::Static, -1, "数量(回) ＝ (段数+1) / 実施延長 × 10m(施工延長)", 20, 266, 327, 9},
        {CtlKind::DefPushButton, IDCANCEL, "閉じる", 300, 295, 50, 14, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kKaisetuRegistered(kKaisetuTemplate);
}  // namespace

CSankoutiHoseiDlg::CSankoutiHoseiDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CSankoutiHoseiDlg::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, IDC_GRID, m_grid); }

BOOL CSankoutiHoseiDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  const long h0 = GRID_HEADER, h1 = GRID_HEADER + 1, h2 = GRID_HEADER + 2;
  sheet::SetText(m_grid, h0, h0, CString("区分"));
  sheet::SetText(m_grid, h2, h0, CString("適用基準"));
  sheet::SetText(m_grid, h0, 1, CString("加\n算\n率"));
  sheet::SetText(m_grid, h1, 1, CString("施工規模"));
  sheet::SetText(m_grid, h2, 1, CString("標準"));
  sheet::SetText(m_grid, h2, 2, CString("標準よりも小さい"));
  sheet::SetText(m_grid, h0, 3, CString("補\n正\n係\n数"));
  sheet::SetText(m_grid, h1, 3, CString("時間的制約を受ける場合"));
  sheet::SetText(m_grid, h2, 3, CString("1日の作業時間を7時間以下\n4時間以上に制限"));
  sheet::SetText(m_grid, h1, 4, CString("法面垂直高の範囲"));
  sheet::SetText(m_grid, h2, 4, CString("施工基面からの法面垂直高が\n20mを超え、30m以下の場合"));
  return TRUE;
}

double CSankoutiHoseiDlg::FactorAt(long row, long col) {
  static const double kFactors[4][3] = {{1.0, 1.0, NO_VALUE}, {1.1, 1.1, NO_VALUE}, {1.1, 1.1, 1.15}, {1.15, NO_VALUE, NO_VALUE}};
  if (row < 1 || row > 4 || col < 1 || col > 3) return NO_VALUE;
  return kFactors[row - 1][col - 1];
}

void CSankoutiHoseiDlg::OnOK() {
  const double f = FactorAt(m_grid.GetActiveRow(), m_grid.GetActiveCol());
  if (f == NO_VALUE) {
    AfxMessageBox("値が選択されていません。", MB_OK);
    return;
  }
  m_dHosei = f;
  CDialog::OnOK();
}

void CKaisetuIsetuDlg::OnDrawItem(int id, LPDRAWITEMSTRUCT dis) {
  if (id == IDC_PICTURE) DrawEstimatePicture(dis->pDC, dis->rcItem, 4297);
  else CDialog::OnDrawItem(id, dis);
}

int RunSankoutiHoseiDlg(double* factor) {
  CSankoutiHoseiDlg dlg;
  const int result = static_cast<int>(dlg.DoModal());
  if (result == IDOK && factor) *factor = dlg.GetHosei();
  return result;
}

void RunKaisetuIsetuDlg() {
  CKaisetuIsetuDlg dlg;
  dlg.DoModal();
}
