/*
 * Builds the two first settings pages and drives both with one class, in which m_bRockBolt picks
 * the controls and fields that apply. Checks, radios and lists travel from the conditions to
 * members in SetJoukenPointer, then through DoDataExchange to the controls. The numeric edits have
 * no members: OnInitDialog fills them straight from the conditions and SaveJouken reads them back.
 * What is enabled follows KikaiSelect, read through Live(), and is worked out again in OnShowPage.
 */
#include "estimate/dialogs/jouken_settei1_pages.h"

#include "estimate/dialogs/reference_dialogs.h"
#include "estimate/model/jouken_gaisan.h"
#include "platform/core/numfix.h"
#include "estimate/dialogs/estimate_pictures.h"

namespace {
using S1 = CJoukenSettei1Dlg;
constexpr NumSettings kS1Pitch = {.decimals = 3, .lo = 0.001, .hi = 99.999};
constexpr NumSettings kS1Reloc = {.decimals = 1, .lo = 0.1, .hi = 999.9};
// These limits match the 1.0 to 4.0 that LeadPipeLength tests before it accepts a rounded length,
// so change both together.
constexpr NumSettings kS1Lead = {.decimals = 1, .lo = 1.0, .hi = 4.0};

// Appends the block to c with y as the top of its group box; the other controls are offset from
// it. Only the crane caption beside the low lifting height differs between the pages, so the
// caller passes it in.
void AddS1Relocation(std::vector<ControlItem>& c, int y, const char* crane) {
  c.push_back({CtlKind::GroupBox, S1::IDC_RELOC_GROUP, "ボーリングマシン移設工", 5, y, 285, 58});
  c.push_back({CtlKind::CheckBox, S1::IDC_RELOC, "移設工を計上する", 12, y + 10, 120, 10, WS_TABSTOP});
  c.push_back({CtlKind::Static, S1::IDC_RELOC_L1, "施工延長", 12, y + 23, 36, 9});
  c.push_back({CtlKind::NumEdit, S1::IDC_RELOC_LEN, "", 50, y + 21, 40, 12, WS_TABSTOP, kS1Reloc});
  c.push_back({CtlKind::Static, S1::IDC_RELOC_L2, "（m）毎に実施する", 94, y + 23, 80, 9});
  c.push_back({CtlKind::PushButton, S1::IDC_KAISETU, "解説", 235, y + 9, 45, 14, WS_TABSTOP});
  c.push_back({CtlKind::GroupBox, S1::IDC_LIFT_GROUP, "吊上（下）げ高さ", 12, y + 34, 270, 22});
  // WS_GROUP starts the radio group here, so DDX_Radio gives TuriageTakasa 0 for this button and 1
  // for the next one.
  c.push_back({CtlKind::RadioButton, S1::IDC_LIFT_LOW, "10m未満", 18, y + 43, 50, 10, WS_TABSTOP | WS_GROUP});
  c.push_back({CtlKind::RadioButton, S1::IDC_LIFT_HIGH, "10m以上～30m以下", 140, y + 43, 80, 10});
  c.push_back({CtlKind::Static, S1::IDC_LIFT_T1, crane, 70, y + 44, 68, 9});
  c.push_back({CtlKind::Static, S1::IDC_LIFT_T2, "ﾄﾗｯｸｸﾚｰﾝ 25t吊", 222, y + 44, 60, 9});
}

std::vector<ControlItem> RockBolt1Controls() {
  std::vector<ControlItem> c = {
      {CtlKind::GroupBox, S1::IDC_BH_GROUP, "バックホウ式ドリル", 5, 3, 140, 38},
      {CtlKind::Static, S1::IDC_BH_TEXT, "油圧式ｸﾛｰﾗ型、排出ｶﾞｽ対策型", 12, 13, 130, 9},
      {CtlKind::ComboList, S1::IDC_BUCKET, "", 12, 24, 120, 80, WS_TABSTOP},
      {CtlKind::GroupBox, S1::IDC_CR_GROUP, "クレーン式ドリル", 150, 3, 140, 52},
      {CtlKind::Static, S1::IDC_MOUNT_L, "削孔機", 156, 14, 36, 9},
      {CtlKind::ComboList, S1::IDC_MOUNT, "", 194, 12, 90, 60, WS_TABSTOP},
      {CtlKind::Static, S1::IDC_CRANE_L, "ﾄﾗｯｸｸﾚｰﾝ", 156, 27, 36, 9},
      {CtlKind::ComboList, S1::IDC_CRANE, "", 194, 25, 90, 120, WS_TABSTOP},
      {CtlKind::Static, S1::IDC_SLOPE_L, "のり長", 156, 40, 36, 9},
      {CtlKind::ComboList, S1::IDC_SLOPE_LEN, "", 194, 38, 90, 60, WS_TABSTOP},
      {CtlKind::GroupBox, -1, "確認試験", 5, 43, 140, 22},
      {CtlKind::CheckBox, S1::IDC_TEST, "確認試験を計上する", 12, 52, 120, 10, WS_TABSTOP},
      {CtlKind::GroupBox, -1, "使用材料", 5, 68, 285, 38},
      {CtlKind::Static, -1, "カップラーピッチ", 12, 79, 60, 9},
      {CtlKind::NumEdit, S1::IDC_COUPLER, "", 75, 77, 40, 12, WS_TABSTOP, kS1Pitch},
      {CtlKind::Static, -1, "（m）", 118, 79, 20, 9},
      {CtlKind::Static, -1, "スペーサーピッチ", 12, 92, 60, 9},
      {CtlKind::NumEdit, S1::IDC_SPACER, "", 75, 90, 40, 12, WS_TABSTOP, kS1Pitch},
      {CtlKind::Static, -1, "（m）", 118, 92, 20, 9},
      {CtlKind::CheckBox, S1::IDC_PIPE, "注入パイプを使用する", 150, 78, 130, 10, WS_TABSTOP},
      {CtlKind::CheckBox, S1::IDC_DAIZA, "角度調整台座を使用する", 150, 91, 130, 10, WS_TABSTOP},
      {CtlKind::GroupBox, S1::IDC_KIKAI_GROUP, "機械分解組立工", 5, 108, 285, 58},
      {CtlKind::CheckBox, S1::IDC_KIKAI, "機械分解組立工を計上する", 12, 118, 130, 10, WS_TABSTOP},
      {CtlKind::Static, S1::IDC_KT1, "ﾄﾗｯｸｸﾚｰﾝ（装着用）について", 20, 130, 200, 9},
      {CtlKind::Static, S1::IDC_KT2, "ﾊﾞｯｸﾎｳ式ﾄﾞﾘﾙで削孔の場合　16t吊", 28, 141, 200, 9},
      {CtlKind::Static, S1::IDC_KT3, "ｸﾚｰﾝ式ﾄﾞﾘﾙで削孔の場合　 　16t吊", 28, 152, 200, 9},
  };
  // The group above ends at 108 + 58 = 166, so the block starts 4 units below it. If a row is
  // added above, move this number too.
  AddS1Relocation(c, 170, "ﾄﾗｯｸｸﾚｰﾝ 4.9t吊");
  return c;
}

std::vector<ControlItem> SoilNail1Controls() {
  std::vector<ControlItem> c = {
      {CtlKind::GroupBox, -1, "打設方式", 5, 3, 140, 62},
      {CtlKind::Static, 2275, "部分2重管方式（2方向加圧）", 12, 13, 130, 9},
      {CtlKind::Picture, S1::IDC_LEAD_PICTURE, "", 12, 24, 128, 38},
      {CtlKind::GroupBox, S1::IDC_LEAD_GROUP, "部分2重管方式", 150, 3, 140, 24},
      {CtlKind::Static, 2274, "短尺先導管長さ", 156, 14, 60, 9},
      {CtlKind::NumEdit, S1::IDC_LEAD, "", 218, 12, 35, 12, WS_TABSTOP, kS1Lead},
      {CtlKind::Static, 2276, "（m）", 256, 14, 20, 9},
      {CtlKind::GroupBox, S1::IDC_BH_GROUP, "バックホウ式ドリル", 150, 29, 140, 36},
      {CtlKind::Static, S1::IDC_BH_TEXT, "油圧式ｸﾛｰﾗ型、排出ｶﾞｽ対策型", 156, 39, 130, 9},
      {CtlKind::ComboList, S1::IDC_BUCKET, "", 156, 49, 120, 80, WS_TABSTOP},
      {CtlKind::GroupBox, S1::IDC_CR_GROUP, "クレーン式ドリル", 5, 68, 285, 24},
      {CtlKind::Static, S1::IDC_CRANE_L, "ﾄﾗｯｸｸﾚｰﾝ", 12, 79, 36, 9},
      {CtlKind::ComboList, S1::IDC_CRANE, "", 50, 77, 110, 120, WS_TABSTOP},
      {CtlKind::GroupBox, -1, "確認試験", 5, 95, 285, 24},
      {CtlKind::CheckBox, S1::IDC_TEST, "計上する", 12, 105, 60, 10, WS_TABSTOP},
      {CtlKind::RadioButton, S1::IDC_CYCLE1, "単サイクル", 90, 105, 60, 10, WS_TABSTOP | WS_GROUP},
      {CtlKind::RadioButton, S1::IDC_CYCLE2, "多サイクル", 160, 105, 60, 10},
  };
  AddS1Relocation(c, 124, "ﾄﾗｯｸｸﾚｰﾝ 4.8～4.9t吊");
  return c;
}

// The page numbers must equal the IDD values of the two derived classes. The registrars take these
// templates, so they have to stay defined after them.
const DialogTemplate kSettei1RockBolt = PageTemplate(4107, RockBolt1Controls());
const DialogTemplate kSettei1SoilNail = PageTemplate(4197, SoilNail1Controls());
const plat::DialogTemplateRegistrar kSettei1Reg1(kSettei1RockBolt), kSettei1Reg2(kSettei1SoilNail);

// The position of an entry is what DDX_CBIndex exchanges and SaveJouken stores, so reordering or
// inserting texts changes what stored conditions mean. The list is emptied first, which keeps a
// second filling from doubling the entries.
void FillS1Combo(CComboBox* combo, std::initializer_list<const char*> items) {
  if (!combo) return;
  combo->ResetContent();
  for (const char* s : items) combo->AddString(s);
}
}  // namespace

double LeadPipeLength(double typed) {
  if (typed == NO_VALUE) return typed;
  const double r = RoundUp(typed, 0.5);
  return r >= 1.0 && r <= 4.0 ? r : typed;
}

CJoukenSettei1Dlg::CJoukenSettei1Dlg(UINT idd, bool rockBolt, CWnd* parent)
    : CJoukenPageDlg(idd, parent), m_bRockBolt(rockBolt) {
  // ApplyRelocation reads m_bReloc and not the check box, so the members must be refreshed first.
  On(BN_CLICKED, IDC_RELOC, [this] {
    UpdateData(TRUE);
    ApplyRelocation();
  });
  On(BN_CLICKED, IDC_KAISETU, [] { RunKaisetuIsetuDlg(); });
  // Handlers are attached only for controls that the page's own template holds.
  if (rockBolt) {
    On(CBN_SELCHANGE, IDC_MOUNT, &S1::OnMount);
    On(BN_CLICKED, IDC_KIKAI, [this] {
      UpdateData(TRUE);
      ApplyKikaiTexts();
    });
  } else {
    On(BN_CLICKED, IDC_TEST, [this] {
      UpdateData(TRUE);
      Enable(IDC_CYCLE1, m_bTest);
      Enable(IDC_CYCLE2, m_bTest);
    });
    // The typed length is complete when the edit is left.
    On(EN_KILLFOCUS, IDC_LEAD, &S1::OnLeadChange);
  }
}

// Without conditions this gives -1, which equals none of the choices tested below, so the groups
// that depend on the machine stay disabled.
int CJoukenSettei1Dlg::Live() const { return m_pJouken ? m_pJouken->KikaiSelect : -1; }

// A null pointer leaves the members as they were. Only the fields of the page's own kind are
// copied; the pitches, the lead-pipe length and the relocation length are left for OnInitDialog.
void CJoukenSettei1Dlg::SetJoukenPointer(CJoukenGaisan* jouken) {
  CJoukenPageDlg::SetJoukenPointer(jouken);
  if (!jouken) return;
  m_bTest = jouken->IsSiken;
  m_bReloc = jouken->IsIsetu;
  m_nLift = jouken->TuriageTakasa;
  m_nBucket = jouken->BackhowSize;
  m_nCrane = jouken->TruckCrane;
  if (m_bRockBolt) {
    m_bKikai = jouken->IsKikai;
    m_bPipe = jouken->TyuunyuuPipe;
    m_bDaiza = jouken->Daiza;
    m_nMount = jouken->SakkoukiType;
    m_nSlope = jouken->NoriTyou;
  } else {
    m_nCycle = jouken->SikenCycle;
  }
}

// Runs in both directions, so each control named here must exist on the page. That is why the
// mount, slope and material checks are exchanged on one page and the test cycle on the other.
void CJoukenSettei1Dlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Check(pDX, IDC_TEST, m_bTest);
  DDX_Check(pDX, IDC_RELOC, m_bReloc);
  DDX_Radio(pDX, IDC_LIFT_LOW, m_nLift);
  DDX_CBIndex(pDX, IDC_BUCKET, m_nBucket);
  DDX_CBIndex(pDX, IDC_CRANE, m_nCrane);
  if (m_bRockBolt) {
    DDX_Check(pDX, IDC_KIKAI, m_bKikai);
    DDX_Check(pDX, IDC_PIPE, m_bPipe);
    DDX_Check(pDX, IDC_DAIZA, m_bDaiza);
    DDX_CBIndex(pDX, IDC_MOUNT, m_nMount);
    DDX_CBIndex(pDX, IDC_SLOPE_LEN, m_nSlope);
  } else {
    DDX_Radio(pDX, IDC_CYCLE1, m_nCycle);
  }
}

BOOL CJoukenSettei1Dlg::OnInitDialog() {
  // The lists are filled before the base class initialisation because an index can only be
  // selected in a list that already has that entry.
  FillS1Combo(Item<CComboBox>(IDC_BUCKET), {"平積　0.35m^3", "平積　0.50m^3", "平積　0.60m^3", "平積　0.70m^3"});
  // Both crane lists have nine entries, but the same index can mean another crane: TruckCrane 8 is
  // 50t here and 60t on the soil-nail page.
  if (m_bRockBolt) {
    FillS1Combo(Item<CComboBox>(IDC_MOUNT), {"装着式", "吊下げ式"});
    FillS1Combo(Item<CComboBox>(IDC_CRANE), {"油圧式 4.9t吊り", "油圧式 10～11t吊り", "油圧式 16t吊り", "油圧式 20t吊り", "油圧式 25t吊り",
                                             "油圧式 30t吊り", "油圧式 35t吊り", "油圧式 45t吊り", "油圧式 50t吊り"});
    FillS1Combo(Item<CComboBox>(IDC_SLOPE_LEN), {"0～20m未満", "20～40m未満", "40m以上"});
  } else {
    FillS1Combo(Item<CComboBox>(IDC_CRANE), {"油圧式 4.8～4.9t吊り", "油圧式 10～11t吊り", "油圧式 15～16t吊り", "油圧式 20～22t吊り",
                                             "油圧式 25t吊り", "油圧式 30t吊り", "油圧式 35～36t吊り", "油圧式 40～45t吊り", "油圧式 60t吊り"});
  }
  CJoukenPageDlg::OnInitDialog();
  ApplyRelocation();
  if (m_bRockBolt) {
    ApplyKikaiTexts();
    // This only stops editing. The check keeps its stored state and SaveJouken still writes it
    // back.
    if (m_pJouken && m_pJouken->GetKouzaiType() == 1) Enable(IDC_PIPE, false);
  } else {
    Enable(IDC_CYCLE1, m_bTest);
    Enable(IDC_CYCLE2, m_bTest);
  }
  if (m_pJouken) {
    if (m_bRockBolt) {
      Item<CZ_Edit>(IDC_COUPLER)->SetValue(m_pJouken->KapplerPitch);
      Item<CZ_Edit>(IDC_SPACER)->SetValue(m_pJouken->SpacerPitch);
    } else {
      Item<CZ_Edit>(IDC_LEAD)->SetValue(m_pJouken->SentoukanTyou);
    }
    Item<CZ_Edit>(IDC_RELOC_LEN)->SetValue(m_pJouken->IsetuKyori);
  }
  return TRUE;
}

// Works in two levels: the machine decides whether the group, its check box and the explanation
// button are live, and the check box then decides the length and lifting height. With rock-bolt
// choice 5 and the box unchecked, the box can be clicked while the length stays grey.
void CJoukenSettei1Dlg::ApplyRelocation() {
  const int live = Live();
  const bool avail = m_bRockBolt ? (live == 5 || live == 6) : live == 3;
  for (int id : {IDC_RELOC_GROUP, IDC_RELOC, IDC_KAISETU}) Enable(id, avail);
  for (int id : {IDC_RELOC_LEN, IDC_RELOC_L1, IDC_RELOC_L2, IDC_LIFT_GROUP, IDC_LIFT_LOW, IDC_LIFT_HIGH, IDC_LIFT_T1,
                 IDC_LIFT_T2})
    Enable(id, avail && m_bReloc);
}

// Asks the check box whether it is enabled, so its state must be settled before this call;
// ApplyKikaiGroup keeps that order. The texts are live only when the box is both enabled and
// checked.
void CJoukenSettei1Dlg::ApplyKikaiTexts() {
  CWnd* check = GetDlgItem(IDC_KIKAI);
  const bool on = check && check->IsWindowEnabled() && m_bKikai;
  for (int id : {IDC_KT1, IDC_KT2, IDC_KT3}) Enable(id, on);
}

void CJoukenSettei1Dlg::ApplyKikaiGroup(bool enable) {
  Enable(IDC_KIKAI_GROUP, enable);
  Enable(IDC_KIKAI, enable);
  ApplyKikaiTexts();
}

// The choice is read anew at each showing, since KikaiSelect may differ from what it was at
// initialisation. Rock-bolt choices 3, 4 and 5 or 6 open the backhoe, crane and relocation groups;
// on the soil-nail page 1, 2 and 3 do the same.
void CJoukenSettei1Dlg::OnShowPage() {
  const int live = Live();
  if (m_bRockBolt) {
    const bool backhoe = live == 3, crane = live == 4;
    for (int id : {IDC_BH_GROUP, IDC_BH_TEXT, IDC_BUCKET}) Enable(id, backhoe);
    for (int id : {IDC_CR_GROUP, IDC_MOUNT_L, IDC_CRANE_L, IDC_SLOPE_L, IDC_MOUNT, IDC_CRANE, IDC_SLOPE_LEN}) Enable(id, crane);
    // Index 1 is the hanging type, for which the dismantling group is closed. With no selection
    // the index is -1, which counts as not hanging, so choice 4 leaves the group open.
    const bool hanging = Item<CComboBox>(IDC_MOUNT)->GetCurSel() == 1;
    ApplyKikaiGroup(backhoe || (crane && !hanging));
  } else {
    for (int id : {IDC_BH_GROUP, IDC_BH_TEXT, IDC_BUCKET}) Enable(id, live == 1);
    for (int id : {IDC_CR_GROUP, IDC_CRANE_L, IDC_CRANE}) Enable(id, live == 2);
  }
  ApplyRelocation();
}

// SakkoukiTypeSelect is written at once, so the current selection can be read before the page is
// saved; SakkoukiType changes only in SaveJouken. The machine is not tested here because
// OnShowPage enables this list for the crane choice alone.
void CJoukenSettei1Dlg::OnMount() {
  UpdateData(TRUE);
  if (m_pJouken) m_pJouken->SakkoukiTypeSelect = m_nMount;
  ApplyKikaiGroup(m_nMount != 1);
}

void CJoukenSettei1Dlg::OnLeadChange() {
  auto* lead = Item<CZ_Edit>(IDC_LEAD);
  const double v = lead->GetValue();
  if (v == NO_VALUE) return;
  const double r = LeadPipeLength(v);
  // The edit is rewritten only when rounding changed the number, so 1.5 is left alone and 1.2 is
  // replaced by 1.5.
  if (r != v) lead->SetValue(r);
}

// Refreshes the members first, then writes them and the numeric edits to j. Disabled controls are
// saved as well, so a relocation length survives while its check is off. Fields belonging only to
// the other kind of page are left untouched.
void CJoukenSettei1Dlg::SaveJouken(CJoukenGaisan& j) {
  UpdateData(TRUE);
  j.IsSiken = m_bTest;
  j.IsIsetu = m_bReloc;
  j.TuriageTakasa = m_nLift;
  j.BackhowSize = m_nBucket;
  j.TruckCrane = m_nCrane;
  j.IsetuKyori = Item<CZ_Edit>(IDC_RELOC_LEN)->GetValue();
  if (m_bRockBolt) {
    j.IsKikai = m_bKikai;
    j.TyuunyuuPipe = m_bPipe;
    j.Daiza = m_bDaiza;
    j.SakkoukiType = m_nMount;
    j.NoriTyou = m_nSlope;
    j.KapplerPitch = Item<CZ_Edit>(IDC_COUPLER)->GetValue();
    j.SpacerPitch = Item<CZ_Edit>(IDC_SPACER)->GetValue();
    // The two option flags no page shows are cleared by this page.
    j.Yobi2 = 0;
    j.Yobi3 = 0;
  } else {
    j.SikenCycle = m_nCycle;
    j.SentoukanTyou = Item<CZ_Edit>(IDC_LEAD)->GetValue();
  }
}

void CJoukenSettei1Dlg::OnDrawItem(int id, LPDRAWITEMSTRUCT dis) {
  if (id == IDC_LEAD_PICTURE) DrawEstimatePicture(dis->pDC, dis->rcItem, 4197);
  else CDialog::OnDrawItem(id, dis);
}
