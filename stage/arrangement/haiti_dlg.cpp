#include "stage/arrangement/haiti_dlg.h"

#include "core/case/case.h"
#include "core/case/result_inputs.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/dialog_helpers.h"
#include "platform/core/format.h"
#include "platform/core/grid.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"
#include "stage/arrangement/arrangement_common.h"
#include "stage/arrangement/arrangement_pictures.h"
#include "stage/arrangement/trial_count.h"
#include "stage/conditions/kaisetu_fixed_dlg.h"
#include "stage/conditions/reference_openers.h"
#include "stage/controller/stage_messages.h"
#include "stage/output/sekkei_point_dlg.h"

namespace haiti_layout {
using D = CStage2_HaitiDlg;
constexpr NumSettings kDanNum = {.decimals = 0, .lo = 1, .hi = 99, .integer = true};
constexpr NumSettings kAngleNum = {.decimals = 2, .lo = 0, .hi = 360};
constexpr NumSettings kAnglePitchNum = {.decimals = 2, .lo = 1, .hi = 360};
constexpr NumSettings kShNum = {.decimals = 2, .lo = 0.01, .hi = 99.99};
constexpr NumSettings kTateNum = {.decimals = 2, .lo = 0, .hi = 99.99};

const GridDesign kListGrid = {
    .rows = 1,
    .columns = {{"1", 6.0, GRID_TYPE_NUMBER, 4, 0, 99.99},
                {"2", 6.0, GRID_TYPE_NUMBER, 4, 0, 99.99},
                {"3", 6.0, GRID_TYPE_NUMBER, 4, 0, 99.99},
                {"4", 6.0, GRID_TYPE_NUMBER, 4, 0, 99.99},
                {"5", 6.0, GRID_TYPE_NUMBER, 4, 0, 99.99}},
    .rowNumbers = false,
    .rowHeaderWidth = 4.0,
    .texts = {{0, 1, "SH ="}},
};

DialogTemplate MakeHaitiTemplate(bool wood) {
  const int dy = wood ? 18 : 0;
  DialogTemplate t = {wood ? UINT{CStage2_HaitiWoodDlg::IDD} : UINT{D::IDD}, "補強材の配置条件", 378, 266 + dy, {}};
  auto& c = t.controls;
  c = {
      {CtlKind::Picture, D::IDC_PICTURE, "", 7, 7, 150, 200},
      {CtlKind::GroupBox, -1, "配置条件", 165, 4, 205, 66 + dy},
      {CtlKind::Static, -1, "ピッチ", 305, 13, 30, 9},
      {CtlKind::Static, -1, "施工段数    n =", 171, 26, 56, 9},
      {CtlKind::NumEdit, D::IDC_DAN_FROM, "", 229, 24, 30, 12, WS_TABSTOP, kDanNum},
      {CtlKind::Static, -1, "～", 262, 26, 8, 9},
      {CtlKind::NumEdit, D::IDC_DAN_TO, "", 271, 24, 30, 12, WS_TABSTOP, kDanNum},
      {CtlKind::NumEdit, D::IDC_DAN_PITCH, "", 305, 24, 30, 12, WS_TABSTOP, kDanNum},
      {CtlKind::Static, -1, "(段)", 338, 26, 24, 9},
      {CtlKind::Static, -1, "打設角度   α =", 171, 42, 56, 9},
      {CtlKind::NumEdit, D::IDC_ANGLE_FROM, "", 229, 40, 30, 12, WS_TABSTOP, kAngleNum},
      {CtlKind::Static, -1, "～", 262, 42, 8, 9},
      {CtlKind::NumEdit, D::IDC_ANGLE_TO, "", 271, 40, 30, 12, WS_TABSTOP, kAngleNum},
      {CtlKind::NumEdit, D::IDC_ANGLE_PITCH, "", 305, 40, 30, 12, WS_TABSTOP, kAnglePitchNum},
      {CtlKind::Static, -1, "（°）", 338, 42, 24, 9},
      {CtlKind::CheckBox, D::IDC_ANGLE_NORMAL, "α = のり面に直角", 229, 56, 80, 10, WS_TABSTOP},
  };
  if (wood) {
    c.push_back({CtlKind::PushButton, D::IDC_WOOD_KAISETU_ANGLE, "解説", 322, 54, 40, 13, WS_TABSTOP});
    c.push_back({CtlKind::Static, -1, "配置構成", 171, 74, 56, 9});
    c.push_back({CtlKind::ComboList, D::IDC_LAYOUT, "", 229, 72, 72, 60, WS_TABSTOP});
  } else {
    c.push_back({CtlKind::PushButton, D::IDC_KAISETU_ANGLE, "解説", 322, 54, 40, 13, WS_TABSTOP | WS_HIDDEN});
  }
  const std::vector<ControlItem> rest = {
      {CtlKind::GroupBox, -1, "水平間隔", 165, 74 + dy, 205, 70},
      {CtlKind::Static, -1, "水平間隔  SH =", 171, 88 + dy, 56, 9},
      {CtlKind::NumEdit, D::IDC_SH_FROM, "", 229, 86 + dy, 30, 12, WS_TABSTOP, kShNum},
      {CtlKind::Static, -1, "～", 262, 88 + dy, 8, 9},
      {CtlKind::NumEdit, D::IDC_SH_TO, "", 271, 86 + dy, 30, 12, WS_TABSTOP, kShNum},
      {CtlKind::NumEdit, D::IDC_SH_PITCH, "", 305, 86 + dy, 30, 12, WS_TABSTOP, kShNum},
      {CtlKind::Static, -1, "（m）", 338, 88 + dy, 24, 9},
      // The five spacings ("1.5000") in a row as wide as the group, beside no scroll bar.
      {CtlKind::CheckBox, D::IDC_LIST_ON, "任意設定", 171, 101 + dy, 42, 10, WS_TABSTOP},
      {CtlKind::Grid, D::IDC_LIST, "", 171, 112 + dy, 193, 30, WS_TABSTOP, {}, &kListGrid},
      {CtlKind::GroupBox, -1, "縦間隔", 165, 148 + dy, 205, 60},
      {CtlKind::RadioButton, D::IDC_TATE_RATE_RADIO, "水平間隔に連動", 171, 162 + dy, 68, 10, WS_TABSTOP | WS_GROUP},
      {CtlKind::RadioButton, D::IDC_TATE_FIXED_RADIO, "縦間隔固定", 171, 178 + dy, 68, 10},
      {CtlKind::Static, D::IDC_TATE_RATE_LABEL, "縦間隔 =", 242, 162 + dy, 34, 9},
      {CtlKind::NumEdit, D::IDC_TATE_RATE, "", 278, 160 + dy, 30, 12, WS_TABSTOP | WS_GROUP, kTateNum},
      {CtlKind::Static, D::IDC_TATE_RATE_UNIT, "× 水平間隔（m）", 310, 162 + dy, 58, 9},
      {CtlKind::Static, D::IDC_TATE_FIXED_LABEL, "固定長 =", 242, 178 + dy, 34, 9},
      {CtlKind::NumEdit, D::IDC_TATE_FIXED, "", 278, 176 + dy, 30, 12, WS_TABSTOP, kTateNum},
      {CtlKind::Static, D::IDC_TATE_FIXED_UNIT, "（m）", 310, 178 + dy, 24, 9},
      {CtlKind::Static, -1, "検討数 =", 165, 218 + dy, 38, 9},
      {CtlKind::Static, D::IDC_COUNT, "", 205, 218 + dy, 60, 9},
      {CtlKind::DefPushButton, IDOK, "OK", 262, 238 + dy, 50, 14, WS_TABSTOP | WS_GROUP},
      {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 318, 238 + dy, 50, 14, WS_TABSTOP},
  };
  c.insert(c.end(), rest.begin(), rest.end());
  if (wood) {
    c.push_back({CtlKind::PushButton, D::IDC_WOOD_KAISETU_HAITI, "解説", 322, 190 + dy, 40, 13, WS_TABSTOP});
  } else {
    c.push_back({CtlKind::PushButton, D::IDC_KAISETU_HAITI, "解説", 322, 190, 40, 13, WS_TABSTOP | WS_HIDDEN});
    c.push_back({CtlKind::OwnerButton, D::IDC_POINT, "Point", 7, 236, 50, 16, WS_TABSTOP});
  }
  return t;
}
const DialogTemplate kHaitiTemplate = MakeHaitiTemplate(false);
const DialogTemplate kHaitiWoodTemplate = MakeHaitiTemplate(true);
const plat::DialogTemplateRegistrar kHaitiRegistered(kHaitiTemplate);
const plat::DialogTemplateRegistrar kHaitiWoodRegistered(kHaitiWoodTemplate);
}  // namespace haiti_layout

CStage2_HaitiDlg::CStage2_HaitiDlg(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {
  using D = CStage2_HaitiDlg;
  On(BN_CLICKED, IDC_ANGLE_NORMAL, &D::OnAngleNormal);
  On(BN_CLICKED, IDC_LIST_ON, &D::OnListOn);
  On(BN_CLICKED, IDC_TATE_RATE_RADIO, &D::OnTate);
  On(BN_CLICKED, IDC_TATE_FIXED_RADIO, &D::OnTate);
  On(CBN_SELCHANGE, IDC_LAYOUT, &D::OnLayout);
  for (int id = IDC_DAN_FROM; id <= IDC_TATE_FIXED; ++id) On(EN_KILLFOCUS, id, [this] { UpdateCount(); });
  auto angle = [this] { cond::ShowKaisetuAngle(m_pCase ? m_pCase->GetKohoType() : 0); };
  auto haiti = [this] { cond::ShowKaisetuHaiti(m_pCase ? m_pCase->GetKohoType() : 0); };
  On(BN_CLICKED, IDC_KAISETU_ANGLE, angle);
  On(BN_CLICKED, IDC_KAISETU_HAITI, haiti);
  On(BN_CLICKED, IDC_WOOD_KAISETU_ANGLE, [] { ShowFixedKaisetu(11518); });
  On(BN_CLICKED, IDC_WOOD_KAISETU_HAITI, [] { ShowFixedKaisetu(11517); });
  On(BN_CLICKED, IDC_POINT, [] { ShowSekkeiPoint(4); });
}

void CStage2_HaitiDlg::SetDataPtr(CCase* pCase, CKikaku* kikaku) {
  m_pCase = pCase;
  m_pKikaku = kikaku;
  m_pEngine = pCase ? pCase->GetStg2EnginePtr() : nullptr;
}

CSpreadSheet60& CStage2_HaitiDlg::List() const { return *Item<CSpreadSheet60>(IDC_LIST); }

void CStage2_HaitiDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_ANGLE_NORMAL, m_bAngleNormal);
  DDX_Check(pDX, IDC_LIST_ON, m_bList);
  DDX_Radio(pDX, IDC_TATE_RATE_RADIO, m_nTate);
  if (IsWood()) DDX_CBIndex(pDX, IDC_LAYOUT, m_nLayout);
  DDX_Text(pDX, IDC_COUNT, m_strCount);
}

BOOL CStage2_HaitiDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  const int type = m_pCase ? m_pCase->GetKohoType() : 0;
  if (!IsWood()) {
    arrange::ShowIds(*this, {IDC_KAISETU_ANGLE}, type == 1 || type == 7);
    arrange::ShowIds(*this, {IDC_KAISETU_HAITI}, type == 1 || type == 7 || type == 2 || type == 5 || type == 9);
  } else {
    auto* layout = Item<CComboBox>(IDC_LAYOUT);
    layout->AddString("千鳥配置");
    layout->AddString("格子配置");
  }
  if (m_pEngine) {
    const CStg2Engine& e = *m_pEngine;
    arrange::SetEditInt(*this, IDC_DAN_FROM, e.DanFrom);
    arrange::SetEditInt(*this, IDC_DAN_TO, e.DanTo);
    arrange::SetEditInt(*this, IDC_DAN_PITCH, e.DanPitch);
    arrange::SetEditValue(*this, IDC_ANGLE_FROM, e.KakudoFrom);
    arrange::SetEditValue(*this, IDC_ANGLE_TO, e.KakudoTo);
    arrange::SetEditValue(*this, IDC_ANGLE_PITCH, e.KakudoPitch);
    m_bAngleNormal = e.KakudoChokkaku;
    m_nLayout = e.HaitiKousei ? 0 : 1;
    arrange::SetEditValue(*this, IDC_SH_FROM, e.KankakuFrom);
    arrange::SetEditValue(*this, IDC_SH_TO, e.KankakuTo);
    arrange::SetEditValue(*this, IDC_SH_PITCH, e.KankakuPitch);
    m_bList = e.KankakuNini;
    for (int i = 0; i < 5; ++i) {
      if (e.KankakuList[i] == NO_VALUE)
        sheet::SetText(List(), i + 1, 1, CString());
      else
        sheet::SetText(List(), i + 1, 1, Format("%.4lf", e.KankakuList[i]));
    }
    m_nTate = e.TateMode;
    arrange::SetEditValue(*this, IDC_TATE_RATE, e.TateBairitu);
    arrange::SetEditValue(*this, IDC_TATE_FIXED, e.TateKotei);
  }
  UpdateData(FALSE);
  EnableAngle();
  EnableSpacing();
  EnableTate();
  List().Events().keyDown = [this](short* key, short) {
    if (*key != VK_DELETE) return;
    CSpreadSheet60& g = List();
    sheet::SetText(g, g.GetActiveCol(), g.GetActiveRow(), CString());
  };
  UpdateCount();
  if (!IsWood()) m_btnPoint.SubclassDlgItem(IDC_POINT, this, RGB(196, 255, 160), RGB(0, 64, 255), RGB(64, 128, 64), 2);
  ShowPicture();
  return TRUE;
}

void CStage2_HaitiDlg::EnableAngle() {
  arrange::EnableIds(*this, {IDC_ANGLE_FROM, IDC_ANGLE_TO, IDC_ANGLE_PITCH}, m_bAngleNormal == 0);
}

void CStage2_HaitiDlg::EnableSpacing() {
  arrange::EnableIds(*this, {IDC_SH_FROM, IDC_SH_TO, IDC_SH_PITCH}, m_bList == 0);
  CSpreadSheet60& g = List();
  g.EnableWindow(m_bList ? TRUE : FALSE);
  sheet::SetLock(g, 1, 1, 5, 1, m_bList == 0);
}

void CStage2_HaitiDlg::EnableTate() {
  const bool fixed = m_nTate == 1;
  arrange::EnableIds(*this, {IDC_TATE_RATE, IDC_TATE_RATE_LABEL, IDC_TATE_RATE_UNIT}, !fixed);
  arrange::EnableIds(*this, {IDC_TATE_FIXED, IDC_TATE_FIXED_LABEL, IDC_TATE_FIXED_UNIT}, fixed);
}

void CStage2_HaitiDlg::ShowPicture() {
  const int type = m_pCase ? m_pCase->GetKohoType() : 0;
  const int bitmap = IsWood() ? (m_nLayout == 0 ? 11522 : 11521) : arrange::HaitiBitmap(type);
  if (bitmap > 0) ChangePic(this, IDC_PICTURE, bitmap, 0, true);
}

void CStage2_HaitiDlg::OnAngleNormal() {
  UpdateData(TRUE);
  EnableAngle();
  UpdateCount();
}

void CStage2_HaitiDlg::OnListOn() {
  UpdateData(TRUE);
  EnableSpacing();
  UpdateCount();
}

void CStage2_HaitiDlg::OnTate() {
  UpdateData(TRUE);
  EnableTate();
  UpdateCount();
}

void CStage2_HaitiDlg::OnLayout() {
  UpdateData(TRUE);
  ShowPicture();
}

void CStage2_HaitiDlg::UpdateCount() {
  UpdateData(TRUE);
  CStg2Engine scratch;
  scratch.DanFrom = arrange::EditInt(*this, IDC_DAN_FROM);
  scratch.DanTo = arrange::EditInt(*this, IDC_DAN_TO);
  scratch.DanPitch = arrange::EditInt(*this, IDC_DAN_PITCH);
  scratch.KakudoFrom = arrange::EditValue(*this, IDC_ANGLE_FROM);
  scratch.KakudoTo = arrange::EditValue(*this, IDC_ANGLE_TO);
  scratch.KakudoPitch = arrange::EditValue(*this, IDC_ANGLE_PITCH);
  scratch.KankakuFrom = arrange::EditValue(*this, IDC_SH_FROM);
  scratch.KankakuTo = arrange::EditValue(*this, IDC_SH_TO);
  scratch.KankakuPitch = arrange::EditValue(*this, IDC_SH_PITCH);
  scratch.KakudoChokkaku = m_bAngleNormal;
  scratch.KankakuNini = m_bList;
  for (int i = 0; i < 5; ++i) scratch.KankakuList[i] = sheet::GetText(List(), i + 1, 1);
  if (m_pEngine) arrange::TakeLengths(scratch, *m_pEngine);
  const int type = IsWood() ? 13 : (m_pCase ? m_pCase->GetKohoType() : 0);
  m_strCount = Format("%d", arrange::CountTrials(scratch, m_pEngine, m_pKikaku, type));
  UpdateData(FALSE);
}

void CStage2_HaitiDlg::OnEnterKey(CWnd* focus) {
  arrange::EnterMovesFrom(*this, focus, {IDC_ANGLE_NORMAL, IDC_LIST_ON, IDC_TATE_RATE_RADIO, IDC_TATE_FIXED_RADIO});
}

void CStage2_HaitiDlg::OnOK() {
  UpdateData(TRUE);
  CStage2ConditionsKept kept(m_pCase, m_pEngine);
  if (m_pEngine) {
    CStg2Engine& e = *m_pEngine;
    e.DanFrom = arrange::EditInt(*this, IDC_DAN_FROM);
    e.DanTo = arrange::EditInt(*this, IDC_DAN_TO);
    e.DanPitch = arrange::EditInt(*this, IDC_DAN_PITCH);
    e.KakudoFrom = arrange::EditValue(*this, IDC_ANGLE_FROM);
    e.KakudoTo = arrange::EditValue(*this, IDC_ANGLE_TO);
    e.KakudoPitch = arrange::EditValue(*this, IDC_ANGLE_PITCH);
    e.KakudoChokkaku = m_bAngleNormal;
    if (IsWood()) e.HaitiKousei = m_nLayout == 0 ? 1 : 0;
    e.KankakuFrom = arrange::EditValue(*this, IDC_SH_FROM);
    e.KankakuTo = arrange::EditValue(*this, IDC_SH_TO);
    e.KankakuPitch = arrange::EditValue(*this, IDC_SH_PITCH);
    e.KankakuNini = m_bList;
    for (int i = 0; i < 5; ++i) e.KankakuList[i] = sheet::GetText(List(), i + 1, 1);
    e.TateMode = m_nTate;
    e.TateBairitu = arrange::EditValue(*this, IDC_TATE_RATE);
    e.TateKotei = arrange::EditValue(*this, IDC_TATE_FIXED);
  }
  if (!kept.Confirm("補強材の配置条件")) return;
  stage::SendModified();
  EndDialog(IDOK);
}
