/*
 * Builds and registers the page's dialog template and maps the chosen radio button, plus a combo
 * entry for some buttons, to one kind number kept in CHanJouken. Loading runs from the stored kind
 * through SetButtonFromKind into the members and then the controls. A change runs the other way
 * through UpdateData and GetKindFromButton, then calls the registered callback, and last shows or
 * hides controls by the stored kind. The button table, kButtonIds and both conversion methods rely
 * on the same button positions and have to change together.
 */
#include "facing/dialogs/han_jouken_syurui_dlg.h"

#include "platform/core/ui.h"

namespace {
using SyuruiDlgT = CHanJoukenSyuruiDlg;

// The id addresses the control while the kind is what gets stored: position 2 has id 5327 and
// stores kind 23.
struct SyuruiButton {
  int id;
  const char* text;
  int kind;  // the kind of the button; the sprayed buttons add their combo entry
  int x, y;
};
// Position in this table = the value of the kind button.
const SyuruiButton kSyuruiButtons[SyuruiDlgT::kButtons] = {
    {5052, "のり枠工", 0, 14, 28},
    {5326, "台形フレーム (フリーフレーム)", 17, 14, 40},
    {5327, "RTフレーム工法 (強化簡易法枠)", 23, 14, 52},
    {5066, "吹付工", 12, 14, 76},
    {5597, "長寿命補強土", 33, 14, 88},
    {5598, "バスク工法wide (既設ﾓﾙﾀﾙ補修)", 35, 14, 100},
    {5074, "ESCONパネル", 29, 14, 124},
    {5088, "YSロックボルト支圧装置", 7, 14, 136},
    {5065, "KITフレーム", 1, 14, 148},
    {5068, "KTB・オクトフレーム", 2, 14, 160},
    {5091, "ジオメトリーパネル", 10, 14, 172},
    {5092, "田パネル", 11, 14, 184},
    {5093, "EP受圧板", 16, 14, 196},
    {5096, "FFU低荷重用受圧板", 36, 14, 208},
    {5095, "NINJAパネル", 26, 130, 124},
    {5094, "RSパネル", 15, 130, 136},
    {5072, "グリーンパネル", 3, 130, 160},
    {5073, "クロノパネル", 27, 130, 172},
    {5075, "アルミディスク", 30, 130, 196},
    {5080, "MK受圧板", 5, 130, 220},
};

// The order of the list matters. The kind buttons must stay contiguous behind the one WS_GROUP
// button, because DDX_Radio counts positions inside that group. The hidden buttons come after the
// twenty offered ones, so they do not shift any position in use.
std::vector<ControlItem> SyuruiControls() {
  std::vector<ControlItem> c = {
      {CtlKind::GroupBox, SyuruiDlgT::IDC_KIND_GROUP, "のり面工の種類", 7, 4, 230, 240},
      {CtlKind::Static, 5601, "【のり枠】", 12, 16, 80, 9},
      {CtlKind::Static, 5353, "【全面吹付】", 12, 65, 80, 9},
      {CtlKind::Static, 5348, "【コンクリート】", 12, 113, 80, 9},
      {CtlKind::Static, 5349, "【鋼製】", 128, 113, 80, 9},
      {CtlKind::Static, 5350, "【プラスチック】", 128, 149, 80, 9},
      {CtlKind::Static, 5352, "【アルミ】", 128, 185, 80, 9},
      {CtlKind::Static, 5354, "【プラスチック・アルミ】", 128, 209, 100, 9},
  };
  // The first six buttons have no right-hand column beside them and may be 150 wide. The later
  // ones stop at 14 + 110 = 124, short of the second column at x = 130.
  for (int i = 0; i < SyuruiDlgT::kButtons; ++i) {
    const SyuruiButton& b = kSyuruiButtons[i];
    c.push_back({CtlKind::RadioButton, b.id, b.text, b.x, b.y, i < 6 ? 150 : 110, 10, i == 0 ? WS_TABSTOP | WS_GROUP : 0u});
  }
  // Buttons of the group never offered.
  for (auto [id, text] : {std::pair{5076, "ダクタイルフレーム"}, {5089, "LL補強土工法"}, {5090, "クモの巣ネット工法"},
                          {5084, "ミニフィットフレーム"}})
    c.push_back({CtlKind::RadioButton, id, text, 130, 232, 100, 10, WS_HIDDEN});
  // The material set and the spray set occupy the same rectangle at (242, 4), and the three spray
  // combos lie on top of each other; UpdateKindControls decides which of them is visible. WS_GROUP
  // on the material combo ends the group of kind buttons, and on IDC_FUKI it ends the pair of
  // method buttons.
  const std::vector<ControlItem> rest = {
      {CtlKind::Static, 5351, "(頭部処理不要なのり面工)", 130, 232, 100, 9, WS_HIDDEN},
      {CtlKind::GroupBox, SyuruiDlgT::IDC_MATERIAL_GROUP, "", 242, 4, 151, 52},
      {CtlKind::Static, SyuruiDlgT::IDC_MATERIAL_LABEL, "材料：", 248, 16, 28, 9},
      {CtlKind::ComboList, SyuruiDlgT::IDC_MATERIAL, "", 278, 14, 80, 60, WS_TABSTOP | WS_GROUP},
      {CtlKind::Static, SyuruiDlgT::IDC_MATERIAL_FIXED, "モルタル", 280, 16, 60, 9},
      {CtlKind::Static, SyuruiDlgT::IDC_METHOD_LABEL, "方法：", 248, 32, 28, 9},
      {CtlKind::RadioButton, SyuruiDlgT::IDC_SEINOU, "限界状態設計法", 278, 30, 80, 10, WS_TABSTOP | WS_GROUP},
      {CtlKind::RadioButton, SyuruiDlgT::IDC_KYOYOU, "許容応力度法", 278, 42, 80, 10},
      {CtlKind::GroupBox, SyuruiDlgT::IDC_SPRAY_GROUP, "", 242, 4, 151, 52},
      {CtlKind::Static, SyuruiDlgT::IDC_SPRAY_LABEL, "工法：", 248, 16, 28, 9},
      {CtlKind::ComboList, SyuruiDlgT::IDC_FUKI, "", 278, 14, 100, 60, WS_TABSTOP | WS_GROUP},
      {CtlKind::ComboList, SyuruiDlgT::IDC_CJM, "", 278, 14, 100, 60, WS_TABSTOP},
      {CtlKind::ComboList, SyuruiDlgT::IDC_BASK, "", 278, 14, 100, 60, WS_TABSTOP},
      {CtlKind::Static, SyuruiDlgT::IDC_NOTE1, "※のり面工の設計計算は行いません。", 248, 32, 145, 9},
      {CtlKind::Static, SyuruiDlgT::IDC_NOTE2, "　工事費のみの算出となります。", 248, 41, 145, 9},
      {CtlKind::Static, SyuruiDlgT::IDC_DAIK_NOTE, "※縦枠：矩形 　横枠：台形", 248, 232, 145, 9},
      {CtlKind::Picture, SyuruiDlgT::IDC_FIGURE, "", 248, 62, 145, 145},
      {CtlKind::Picture, SyuruiDlgT::IDC_FIGURE2, "", 248, 62, 145, 145, WS_HIDDEN},
  };
  c.insert(c.end(), rest.begin(), rest.end());
  return c;
}

const DialogTemplate kSyuruiTemplate = {SyuruiDlgT::IDD, "", 400, 250, SyuruiControls(), DS_CHILD};
// Must stay below kSyuruiTemplate: objects of one source file are initialised in order of
// definition, so the template is complete when it is registered.
const plat::DialogTemplateRegistrar kSyuruiRegistered(kSyuruiTemplate);

struct KindBitmapRow {
  int kind, bitmap;
};
// Kinds 13, 14 and 34 appear here but not in the button table, since they are reached only through
// a combo entry.
constexpr KindBitmapRow kSyuruiBitmaps[] = {
    {0, 1045},  {1, 1043},  {2, 1089},  {3, 1021},  {5, 1448},  {7, 1053},  {10, 1478}, {11, 1194},
    {12, 1201}, {13, 1200}, {14, 1199}, {15, 1213}, {16, 1214}, {17, 1227}, {23, 1276}, {26, 1400},
    {27, 1401}, {29, 1413}, {30, 1424}, {33, 1435}, {34, 1436}, {35, 1450}, {36, 1462},
};
}  // namespace

// Repeats the ids of kSyuruiButtons in the same order. The first one also serves DDX_Radio as the
// start of the group.
const int CHanJoukenSyuruiDlg::kButtonIds[kButtons] = {5052, 5326, 5327, 5066, 5597, 5598, 5074, 5088, 5065, 5068,
                                                       5091, 5092, 5093, 5096, 5095, 5094, 5072, 5073, 5075, 5080};

CHanJoukenSyuruiDlg::CHanJoukenSyuruiDlg(CWnd* parent) : CHanFramePage(IDD, parent) {
  for (int id : kButtonIds) On(BN_CLICKED, id, [this] { OnKindChanged(true); });
  for (int id : {IDC_FUKI, IDC_CJM, IDC_BASK}) On(CBN_SELCHANGE, id, [this] { OnKindChanged(true); });
  // The method does not change the picture's kind, so no repaint of the whole page is asked for.
  for (int id : {IDC_SEINOU, IDC_KYOYOU}) On(BN_CLICKED, id, [this] { OnKindChanged(false); });
  On(CBN_SELCHANGE, IDC_MATERIAL, &SyuruiDlgT::OnMaterial);
}

int CHanJoukenSyuruiDlg::KindBitmap(int kind) {
  for (const KindBitmapRow& r : kSyuruiBitmaps)
    if (r.kind == kind) return r.bitmap;
  return 0;
}

// The order of the strings is part of the stored data: the entry index is added to kind 12 for the
// sprayed works, tells 33 from 34, and is saved directly as the material number.
BOOL CHanJoukenSyuruiDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  for (const char* s : {"モルタル", "コンクリート"}) Item<CComboBox>(IDC_MATERIAL)->AddString(s);
  for (const char* s : {"モルタル吹付工", "コンクリート吹付工", "植生基材吹付工"}) Item<CComboBox>(IDC_FUKI)->AddString(s);
  for (const char* s : {"植生型", "モルタル吹付型"}) Item<CComboBox>(IDC_CJM)->AddString(s);
  Item<CComboBox>(IDC_BASK)->AddString("バスク吹付工");
  return TRUE;
}

void CHanJoukenSyuruiDlg::DoDataExchange(CDataExchange* pDX) {
  // m_nButton receives the position within the group, not a control id, and -1 when no button is
  // checked.
  DDX_Radio(pDX, kButtonIds[0], m_nButton);
  DDX_Radio(pDX, IDC_SEINOU, m_nMethod);
  DDX_CBIndex(pDX, IDC_MATERIAL, m_nMaterial);
  DDX_CBIndex(pDX, IDC_FUKI, m_nFuki);
  DDX_CBIndex(pDX, IDC_CJM, m_nCjm);
  DDX_CBIndex(pDX, IDC_BASK, m_nBask);
}

// Button 3 with combo entry 2 gives 12 + 2 = 14. An entry outside 0 to 2, such as -1 for no
// selection, counts as entry 0 and gives 12. A button position outside the table gives kind 0.
int CHanJoukenSyuruiDlg::GetKindFromButton() const {
  switch (m_nButton) {
    case 3: return 12 + (m_nFuki >= 0 && m_nFuki <= 2 ? m_nFuki : 0);
    case 4: return m_nCjm == 1 ? 34 : 33;
    case 5: return 35;
    default: return m_nButton >= 0 && m_nButton < kButtons ? kSyuruiButtons[m_nButton].kind : 0;
  }
}

// Inverse of GetKindFromButton: kind 13 selects button 3 with entry 1, and kind 34 selects button
// 4 with entry 1. A kind that matches no button leaves the first one selected.
void CHanJoukenSyuruiDlg::SetButtonFromKind(int kind) {
  m_nButton = 0;
  if (kind >= 12 && kind <= 14) {
    m_nButton = 3;
    m_nFuki = kind - 12;
  } else if (kind == 33 || kind == 34) {
    m_nButton = 4;
    m_nCjm = kind - 33;
  } else if (kind == 35) {
    m_nButton = 5;
    m_nBask = 0;
  } else {
    for (int i = 0; i < kButtons; ++i)
      if (i != 3 && i != 4 && i != 5 && kSyuruiButtons[i].kind == kind) m_nButton = i;
  }
}

void CHanJoukenSyuruiDlg::UpdateCtrlData(BOOL save) {
  if (!m_pJouken) return;
  if (save) {
    UpdateData(TRUE);
    m_pJouken->m_nKindHan = GetKindFromButton();
    // All three frame families receive the same material and method, so a switch between them
    // keeps the choice. The casts to the common base let one list hold them.
    for (CHanJoukenFrm* f : {static_cast<CHanJoukenFrm*>(&m_pJouken->m_Waku), static_cast<CHanJoukenFrm*>(&m_pJouken->m_Daik),
                             static_cast<CHanJoukenFrm*>(&m_pJouken->m_Rtf)}) {
      f->m_nZairyou = m_nMaterial;
      f->m_nKeisan = m_nMethod;
    }
    return;
  }
  // SetButtonFromKind sets only the combo that belongs to the kind, so the others are put back to
  // their first entry beforehand.
  m_nFuki = m_nCjm = m_nBask = 0;
  // Opens OnKindChanged. Before the first load, a save would overwrite the conditions with
  // whatever the unfilled controls hold.
  m_bLoaded = true;
  SetButtonFromKind(m_pJouken->m_nKindHan);
  // Reading m_Waku alone is enough, because the save writes the same values to all three families.
  m_nMaterial = m_pJouken->m_Waku.IsConc() ? 1 : 0;
  m_nMethod = m_pJouken->m_Waku.IsCalcKyoyou() ? 1 : 0;
  UpdateData(FALSE);
  UpdateKindControls();
}

void CHanJoukenSyuruiDlg::OnKindChanged(bool repaint) {
  if (!m_bLoaded) return;
  // The save comes first, since UpdateKindControls works from the stored kind and the callback
  // should find the new one.
  UpdateCtrlData(TRUE);
  if (m_onKindChanged) m_onKindChanged();
  UpdateKindControls();
  if (repaint) Invalidate();
}

// Writes the entry straight into the three families; m_nMaterial follows at the next
// UpdateData(TRUE).
void CHanJoukenSyuruiDlg::OnMaterial() {
  if (!m_pJouken) return;
  const int entry = Item<CComboBox>(IDC_MATERIAL)->GetCurSel();
  m_pJouken->m_Waku.m_nZairyou = m_pJouken->m_Daik.m_nZairyou = m_pJouken->m_Rtf.m_nZairyou = entry;
}

void CHanJoukenSyuruiDlg::UpdateKindControls() {
  if (!m_pJouken) return;
  const int kind = m_pJouken->m_nKindHan;
  // Kind 23 allows no choice: entry 0 is mortar and method 0 is the limit-state method. Members
  // and controls are both set, so a later save, which reads the controls, arrives at the same
  // values.
  if (kind == 23) {
    m_nMaterial = 0;
    m_nMethod = 0;
    Item<CComboBox>(IDC_MATERIAL)->SetCurSel(0);
    CheckRadioButton(IDC_SEINOU, IDC_KYOYOU, IDC_SEINOU);
  }
  // Kind 23 shows the material group with a fixed text and a single method button, so it counts as
  // a frame but not as a choice.
  const bool frame = kind == 0 || kind == 17 || kind == 23, choice = kind == 0 || kind == 17;
  ShowIds({IDC_MATERIAL_LABEL, IDC_MATERIAL_GROUP, IDC_METHOD_LABEL, IDC_SEINOU}, frame);
  ShowIds({IDC_MATERIAL, IDC_KYOYOU}, choice);
  ShowIds({IDC_MATERIAL_FIXED}, kind == 23);
  ShowIds({IDC_DAIK_NOTE}, kind == 17);
  ShowIds({IDC_FIGURE2}, false);
  const bool fuki = kind >= 12 && kind <= 14, cjm = kind == 33 || kind == 34, bask = kind == 35;
  ShowIds({IDC_SPRAY_LABEL, IDC_SPRAY_GROUP, IDC_NOTE1, IDC_NOTE2}, fuki || cjm || bask);
  ShowIds({IDC_FUKI}, fuki);
  ShowIds({IDC_CJM}, cjm);
  ShowIds({IDC_BASK}, bask);
  if (const int bmp = KindBitmap(kind)) m_nBitmap = bmp;
  // The figure is drawn in OnDrawItem, so a new bitmap number becomes visible only after this.
  GetDlgItem(IDC_FIGURE)->Invalidate();
}

// Hidden controls are switched as well, so that a later change of kind reveals them in the right
// state.
void CHanJoukenSyuruiDlg::SetEnableControl(BOOL enable) {
  const bool on = enable != FALSE;
  for (int id : kButtonIds) GetDlgItem(id)->EnableWindow(on);
  EnableIds({IDC_KIND_GROUP, 5601, 5353, 5348, 5349, 5350, 5352, 5354, IDC_MATERIAL_GROUP, IDC_MATERIAL_LABEL,
             IDC_MATERIAL, IDC_MATERIAL_FIXED, IDC_METHOD_LABEL, IDC_SEINOU, IDC_KYOYOU, IDC_SPRAY_GROUP,
             IDC_SPRAY_LABEL, IDC_FUKI, IDC_CJM, IDC_BASK, IDC_NOTE1, IDC_NOTE2, IDC_DAIK_NOTE},
            on);
}

void CHanJoukenSyuruiDlg::OnDrawItem(int id, LPDRAWITEMSTRUCT dis) {
  // m_nBitmap is 0 until the first load, and drawing is left to the base class until then.
  if (id == IDC_FIGURE && m_nBitmap) {
    // The picture of the kind chosen, named by the kind's own button.
    CString kind;
    for (int button : kButtonIds)
      if (IsDlgButtonChecked(button) == BST_CHECKED) kind = GetDlgItem(button)->GetWindowText();
    DrawFigure(dis, m_nBitmap, kind);
    return;
  }
  CDialog::OnDrawItem(id, dis);
}
