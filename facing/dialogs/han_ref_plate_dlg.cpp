/*
 * Lets the user take a plate's width and shape from one of five design models. OnInitDialog scans
 * the array given by SetData for records of the given area and marks their parts in m_bParts, then
 * colours the rows by what Pickable answers. OnOK asks Pickable again before it copies width and
 * shape. SetData must come before the dialog opens, as the scan happens only there.
 */
#include "facing/dialogs/han_ref_plate_dlg.h"

#include "facing/check/han_result_array.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"

namespace {
using HanRefPlateDlgT = CHanRefPlateDlg;

struct PlateModel {
  const char* name;
  double width;  // mm
  int shape;     // 0 square, 1 circular
};
// The order matters: grid row r shows entry r - 1, and the entries from 1 on match m_bParts by
// position.
const PlateModel kPlateModels[5] = {
    {"特殊部品を使用しない", 150, 0}, {"UFOキャップ", 150, 1}, {"ネイブルシステム", 163, 1},
    {"フラットキャップ", 170, 1},     {"ベルキャップF", 150, 0},
};

GridColumn PlateColumn(const char* heading, double width) {
  return {.heading = heading, .width = width, .type = GRID_TYPE_STATIC, .locked = true, .hAlign = GRID_ALIGN_CENTER};
}
const GridDesign kPlateGrid = {
    .rows = 5,
    .columns = {PlateColumn("設計モデル", 18), PlateColumn("プレート幅\n(mm)", 9), PlateColumn("プレート形状", 10)},
    .operationMode = GRID_OP_ROW,
};
const DialogTemplate kPlateTemplate = {
    HanRefPlateDlgT::IDD, "参考値：プレートの幅・形状", 230, 130,
    {
        {CtlKind::Grid, HanRefPlateDlgT::IDC_GRID, "", 7, 7, 216, 92, WS_TABSTOP, {}, &kPlateGrid},
        {CtlKind::DefPushButton, IDOK, "代入", 115, 108, 50, 15, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 173, 108, 50, 15, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kPlateRegistered(kPlateTemplate);
}  // namespace

CHanRefPlateDlg::CHanRefPlateDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CHanRefPlateDlg::SetData(CHanResultArray* array, int haniNo) {
  m_pArray = array;
  m_nHaniNo = haniNo;
}

void CHanRefPlateDlg::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, IDC_GRID, m_grid); }

BOOL CHanRefPlateDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (m_pArray) {
    for (int i = 0; i < m_pArray->m_aHokyo.GetSize(); ++i) {
      const CHanHokyo* h = m_pArray->m_aHokyo.GetAt(i);
      if (h->m_nAreaNo != m_nHaniNo) continue;
      // Entry 0 uses no special part, so the comparison starts at entry 1: ネイブルシステム is entry 2,
      // sets m_bParts[1] and stands in row 3. The names must match exactly.
      for (int p = 0; p < kParts; ++p)
        if (h->m_strParts == kPlateModels[p + 1].name) {
          m_bParts[p] = true;
          break;
        }
    }
  }
  for (long r = 1; r <= 5; ++r) {
    const PlateModel& m = kPlateModels[r - 1];
    sheet::SetText(m_grid, 1, r, CString(m.name));
    sheet::SetText(m_grid, 2, r, m.width, 0);
    sheet::SetText(m_grid, 3, r, CString(m.shape == 0 ? "角形" : "円形"));
    if (Pickable(r)) {
      sheet::SetBackColor(m_grid, 1, r, RGB(255, 255, 255));
      sheet::SetBackColorBlock(m_grid, 2, r, 3, r, RGB(235, 255, 220));
    } else {
      sheet::SetBackColorBlock(m_grid, 1, r, 3, r, RGB(208, 208, 208));
      sheet::SetForeColorBlock(m_grid, 1, r, 3, r, RGB(128, 128, 128));
    }
  }
  return TRUE;
}

void CHanRefPlateDlg::OnOK() {
  const long row = m_grid.GetActiveRow();
  // This test must come before the lookup, since row - 1 becomes an index. On refusal the dialog
  // stays open for another choice.
  if (!Pickable(row)) {
    AfxMessageBox("選択中の設計モデルは選択できません。", MB_OK);
    return;
  }
  m_dWidth = kPlateModels[row - 1].width;
  m_nShape = kPlateModels[row - 1].shape;
  EndDialog(IDOK);
}
