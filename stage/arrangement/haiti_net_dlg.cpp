/*
 * Runs the arrangement dialog of five methods from one table, kNetMethods. At program start each
 * row is turned into a dialog template and registered; when a dialog is built, its template id
 * picks the row again, and the row decides which controls are wired, shown, loaded and collected.
 * SetDataPtr has to come before the dialog opens, since OnInitDialog fills the controls from the
 * engine. From then on the controls hold the state: UpdateCount collects them into a scratch
 * engine to count the trials, and OnOK collects them into the case's engine.
 */
#include "stage/arrangement/haiti_net_dlg.h"

#include "core/case/case.h"
#include "core/case/result_inputs.h"
#include "core/geometry/numeric_text.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/dialog_helpers.h"
#include "platform/core/format.h"
#include "platform/core/ui.h"
#include "stage/arrangement/arrangement_common.h"
#include "stage/arrangement/trial_count.h"
#include "stage/conditions/kaisetu_fixed_dlg.h"
#include "stage/controller/stage_messages.h"

namespace arrange {

// One member of the family: everything in which it differs.
struct NetMethod {
  UINT idd;
  int countType;  // -1: the case's own type
  const char* layout[2];  // the layout list's entries; none without a list
  int patternCount;
  const char* texts[6];
  int slot[6];       // the line each pattern check stands on
  unsigned shown[2];  // the checks shown with layout entry 0 and 1 (bit i: pattern i + 1)
  int freePattern;   // the pattern typed by the user (index), -1 none
  NumSettings freeNum;
  // Button ids of the two help texts and the templates they open; an angle id of -1 leaves that
  // button out.
  int angleKaisetu, angleKaisetuTemplate;
  int haitiKaisetu, haitiKaisetuTemplate;
  int picture[2];
  int pictureOnlyType;  // the picture is painted only for this case type (-1 always)
  bool recountFree;     // the free spacings recount when left
  // A row that sets this must have a freePattern, whose index OnOK adds to IDC_PATTERN1 as it is.
  bool halfMetre;       // the free spacings are refused off the 0.5 m steps
  bool unitNet;         // the angle by the three radios
  // Gives the first of the method's patterns inside the engine's record. Collect writes through
  // this pointer, so it must point at the record itself, with patternCount elements behind it.
  CDPoint* (*patterns)(CStg2Incident&);
};

namespace {
using D = CStage2_HaitiNetDlg;
constexpr NumSettings kNoFree = {};
const char* const kT1 = "縦2.0m × 横2.0m (4㎡/本)";
const char* const kT2 = "縦1.5m × 横2.0m (3㎡/本)";
const char* const kT3 = "縦1.0m × 横2.0m (2㎡/本)";
const char* const kT5 = "縦1.5m × 横1.5m (2.25㎡/本)";

// The templates below take rows by index, so a new row goes at the end. Patterns of different
// layouts may share a line: in the first row the masks 0b100111 and 0b111000 show patterns 1, 2,
// 3, 6 or 4, 5, 6, so 1 and 4 both stand on slot 0, while the free pattern, shown in both, has
// slot 3 to itself. The unit net gives its help button 11805, the id of a sixth pattern, which
// works because it has five.
const NetMethod kNetMethods[] = {
    {11506, 12, {"千鳥配置", "格子配置"}, 6, {kT1, kT2, kT3, kT1, kT5, "任意設定"}, {0, 1, 2, 0, 1, 3},
     {0b100111, 0b111000}, 5, {.decimals = 1, .lo = 0.5, .hi = 99.5}, 11947, 11513, 12013, 11512, {11499, 11500}, -1,
     true, true, false, [](CStg2Incident& i) { return i.PatternEGH; }},
    {11464, 11, {"千鳥配置", "格子配置"}, 5, {kT1, kT2, kT3, kT1, kT5, nullptr}, {0, 1, 2, 0, 1, 0},
     {0b00111, 0b11000}, -1, kNoFree, -1, 0, 11946, 11473, {11468, 11467}, -1, false, false, false,
     [](CStg2Incident& i) { return i.PatternESN; }},
    {11450, -1, {nullptr, nullptr}, 3,
     {"縦2.0m × 横2.0m (4.00㎡/本)", "縦1.5m × 横1.5m (2.25㎡/本)", "任意設定", nullptr, nullptr, nullptr},
     {0, 1, 2, 0, 0, 0}, {0b111, 0b111}, 2, {.decimals = 2, .lo = 0.01, .hi = 99.99}, -1, 0, 11941, 11457,
     {11459, 11459}, 10, true, false, false, [](CStg2Incident& i) { return i.PatternGTF; }},
    {13025, 14, {"千鳥配置", "長方形配置"}, 3,
     {"縦1.2m × 横1.8m (2.16㎡/本)", "縦1.2m × 横1.8m (2.16㎡/本)", "縦1.2m × 横0.9m (1.08㎡/本)", nullptr, nullptr,
      nullptr},
     {0, 0, 1, 0, 0, 0}, {0b001, 0b110}, -1, kNoFree, 11947, 13027, 12013, 13026, {13027, 13026}, -1, false, false,
     false, [](CStg2Incident& i) { return i.PatternHAL; }},
    {11397, 8, {"千鳥配置", "正方配置"}, 5, {kT1, kT2, kT3, kT1, kT5, nullptr}, {0, 1, 2, 0, 1, 0},
     {0b00111, 0b11000}, -1, kNoFree, 11807, 11443, 11805, 11396, {11379, 11378}, 8, false, false, true,
     [](CStg2Incident& i) { return i.PatternUTN; }},
};

// Returns a reference into the static table, which the dialog keeps for its whole life. An unknown
// id gets the first row.
const NetMethod& NetMethodOf(UINT idd) {
  for (const NetMethod& m : kNetMethods)
    if (m.idd == idd) return m;
  return kNetMethods[0];
}

constexpr NumSettings kDanNum = {.decimals = 0, .lo = 1, .hi = 99, .integer = true};
constexpr NumSettings kAngleNum = {.decimals = 2, .lo = 0, .hi = 360};
constexpr NumSettings kAnglePitchNum = {.decimals = 2, .lo = 1, .hi = 360};
constexpr NumSettings kTiltNum = {.decimals = 2, .lo = -15, .hi = 15};
constexpr NumSettings kMinAngleNum = {.decimals = 2, .lo = 0, .hi = 15};

DialogTemplate MakeNetTemplate(const NetMethod& m) {
  // The unit net needs more angle lines, so everything below them moves down by 30 and the dialog
  // grows from 258 to 288.
  const int dy = m.unitNet ? 30 : 0;
  DialogTemplate t = {m.idd, "補強材の配置条件", 362, 258 + dy, {}};
  auto& c = t.controls;
  c = {
      {CtlKind::Picture, D::IDC_PICTURE, "", 7, 7, 150, 200},
      {CtlKind::GroupBox, -1, "配置条件", 165, 4, 190, 68 + dy},
      {CtlKind::Static, -1, "ピッチ", 305, 13, 30, 9},
      {CtlKind::Static, -1, "施工段数    n =", 171, 26, 56, 9},
      {CtlKind::NumEdit, D::IDC_DAN_FROM, "", 229, 24, 30, 12, WS_TABSTOP, kDanNum},
      {CtlKind::Static, -1, "～", 262, 26, 8, 9},
      {CtlKind::NumEdit, D::IDC_DAN_TO, "", 271, 24, 30, 12, WS_TABSTOP, kDanNum},
      {CtlKind::NumEdit, D::IDC_DAN_PITCH, "", 305, 24, 30, 12, WS_TABSTOP, kDanNum},
      {CtlKind::Static, -1, "(段)", 338, 26, 16, 9},
  };
  if (m.unitNet) {
    c.push_back({CtlKind::RadioButton, D::IDC_ANGLE_RANGE, "指定   α = ", 171, 41, 56, 10, WS_TABSTOP | WS_GROUP});
    c.push_back({CtlKind::RadioButton, D::IDC_ANGLE_GROUND, "地表面に対して直角", 171, 56, 110, 10});
    c.push_back({CtlKind::RadioButton, D::IDC_ANGLE_UP, "地表面に対して直角から上向きに", 171, 70, 120, 10});
  } else {
    c.push_back({CtlKind::Static, -1, "打設角度   α =", 171, 42, 56, 9});
  }
  const std::vector<ControlItem> angle = {
      {CtlKind::NumEdit, D::IDC_ANGLE_FROM, "", 229, 40, 30, 12, WS_TABSTOP | WS_GROUP, kAngleNum},
      {CtlKind::Static, -1, "～", 262, 42, 8, 9},
      {CtlKind::NumEdit, D::IDC_ANGLE_TO, "", 271, 40, 30, 12, WS_TABSTOP, kAngleNum},
      {CtlKind::NumEdit, D::IDC_ANGLE_PITCH, "", 305, 40, 30, 12, WS_TABSTOP, kAnglePitchNum},
      {CtlKind::Static, -1, "（°）", 338, 42, 16, 9},
  };
  c.insert(c.end(), angle.begin(), angle.end());
  if (m.unitNet) {
    // IDC_TILT and IDC_ANGLE_MIN are the same numbers as IDC_FREE_Y and IDC_FREE_X (11583 and
    // 11584), so a row with unitNet can't also have a free pattern.
    c.push_back({CtlKind::NumEdit, D::IDC_TILT, "", 292, 68, 30, 12, WS_TABSTOP, kTiltNum});
    c.push_back({CtlKind::Static, D::IDC_TILT_UNIT, "(°)", 325, 70, 16, 9});
    c.push_back({CtlKind::Static, D::IDC_MIN_LABEL, "(ただし、打設角度αは", 181, 86, 84, 9});
    c.push_back({CtlKind::NumEdit, D::IDC_ANGLE_MIN, "", 266, 84, 30, 12, WS_TABSTOP, kMinAngleNum});
    c.push_back({CtlKind::Static, D::IDC_MIN_UNIT, "(°) 以上)", 299, 86, 40, 9});
  } else {
    c.push_back({CtlKind::CheckBox, D::IDC_ANGLE_NORMAL, "α = のり面に直角", 229, 56, 80, 10, WS_TABSTOP});
  }
  if (m.angleKaisetu > 0) c.push_back({CtlKind::PushButton, m.angleKaisetu, "解説", 312, 54, 40, 13, WS_TABSTOP});
  const int gy = 76 + dy;
  c.push_back({CtlKind::GroupBox, -1, "配置間隔の検討パターン", 165, gy, 190, 124});
  if (m.layout[0]) {
    c.push_back({CtlKind::Static, -1, "配置構成", 171, gy + 14, 40, 9});
    c.push_back({CtlKind::ComboList, D::IDC_LAYOUT, "", 213, gy + 12, 72, 60, WS_TABSTOP});
  }
  c.push_back({CtlKind::PushButton, m.haitiKaisetu, "解説", 310, gy + 11, 40, 13, WS_TABSTOP});
  for (int i = 0; i < m.patternCount; ++i)
    c.push_back({CtlKind::CheckBox, D::IDC_PATTERN1 + i, m.texts[i], 175, gy + 30 + 14 * m.slot[i], 150, 10, WS_TABSTOP});
  if (m.freePattern >= 0) {
    // The free spacings go one line below their check box: in the first row slot 3 gives 76 + 30 +
    // 14 * 4 = 162.
    const int fy = gy + 30 + 14 * (m.slot[m.freePattern] + 1);
    c.push_back({CtlKind::Static, D::IDC_FREE_Y_LABEL, "縦", 185, fy + 2, 10, 9});
    c.push_back({CtlKind::NumEdit, D::IDC_FREE_Y, "", 197, fy, 30, 12, WS_TABSTOP, m.freeNum});
    c.push_back({CtlKind::Static, D::IDC_FREE_X_LABEL, "m × 横", 230, fy + 2, 26, 9});
    c.push_back({CtlKind::NumEdit, D::IDC_FREE_X, "", 258, fy, 30, 12, WS_TABSTOP, m.freeNum});
    c.push_back({CtlKind::Static, D::IDC_FREE_UNIT, "m", 291, fy + 2, 10, 9});
    if (m.halfMetre)
      c.push_back({CtlKind::Label, D::IDC_FREE_NOTE, "※任意設定の配置間隔は0.5m単位で入力してください", 171, fy + 16, 180, 9});
  }
  c.push_back({CtlKind::Static, -1, "総検討数 =", 165, 212 + dy, 44, 9});
  c.push_back({CtlKind::Static, D::IDC_COUNT, "", 211, 212 + dy, 60, 9});
  c.push_back({CtlKind::DefPushButton, IDOK, "OK", 249, 236 + dy, 50, 14, WS_TABSTOP | WS_GROUP});
  c.push_back({CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 305, 236 + dy, 50, 14, WS_TABSTOP});
  return t;
}

// Static objects in one source file are initialised in the order they stand, so the table, these
// templates and then the registrars must keep this order.
const DialogTemplate kEghTemplate = MakeNetTemplate(kNetMethods[0]);
const DialogTemplate kEsnTemplate = MakeNetTemplate(kNetMethods[1]);
const DialogTemplate kGtfTemplate = MakeNetTemplate(kNetMethods[2]);
const DialogTemplate kHalTemplate = MakeNetTemplate(kNetMethods[3]);
const DialogTemplate kUtnTemplate = MakeNetTemplate(kNetMethods[4]);
const plat::DialogTemplateRegistrar kEghRegistered(kEghTemplate);
const plat::DialogTemplateRegistrar kEsnRegistered(kEsnTemplate);
const plat::DialogTemplateRegistrar kGtfRegistered(kGtfTemplate);
const plat::DialogTemplateRegistrar kHalRegistered(kHalTemplate);
const plat::DialogTemplateRegistrar kUtnRegistered(kUtnTemplate);
}  // namespace

}  // namespace arrange

// Only connects handlers; the controls don't exist yet, so their values are set in OnInitDialog.
CStage2_HaitiNetDlg::CStage2_HaitiNetDlg(UINT templateId, CWnd* parent)
    : CDialog(templateId, parent), m_method(arrange::NetMethodOf(templateId)) {
  const arrange::NetMethod& m = m_method;
  // The unit net's dialog is ended by its buttons only, never by Escape.
  m_bEscapeCloses = !m.unitNet;
  On(BN_CLICKED, IDC_ANGLE_NORMAL, [this] {
    ApplyAngleRule();
    UpdateCount();
  });
  for (int id : {IDC_ANGLE_RANGE, IDC_ANGLE_GROUND, IDC_ANGLE_UP}) {
    if (!m.unitNet) break;
    On(BN_CLICKED, id, [this] {
      ApplyAngleRule();
      UpdateCount();
    });
  }
  On(CBN_SELCHANGE, IDC_LAYOUT, [this] {
    ApplyLayoutRule();
    UpdateCount();
    ShowPicture();
  });
  for (int i = 0; i < m.patternCount; ++i)
    On(BN_CLICKED, IDC_PATTERN1 + i, [this] {
      ApplyLayoutRule();
      UpdateCount();
    });
  // The loop counts on consecutive ids: 11577 to 11582 are the rows and angles, 11583 and 11584
  // the free spacings. In the unit net those last two are the tilt and the least angle, which the
  // count leaves out, so its row has recountFree false.
  const int lastRecount = m.recountFree ? IDC_FREE_X : IDC_ANGLE_PITCH;
  for (int id = IDC_DAN_FROM; id <= lastRecount; ++id) On(EN_KILLFOCUS, id, [this] { UpdateCount(); });
  const int angleTemplate = m.angleKaisetuTemplate;
  const int haitiTemplate = m.haitiKaisetuTemplate;
  if (m.angleKaisetu > 0) On(BN_CLICKED, m.angleKaisetu, [angleTemplate] { ShowFixedKaisetu(angleTemplate); });
  On(BN_CLICKED, m.haitiKaisetu, [haitiTemplate] { ShowFixedKaisetu(haitiTemplate); });
}

// Keeps borrowed pointers, so both objects must outlive the dialog. A null case leaves the engine
// null, and OnInitDialog then loads nothing.
void CStage2_HaitiNetDlg::SetDataPtr(CCase* pCase, CKikaku* kikaku) {
  m_pCase = pCase;
  m_pKikaku = kikaku;
  m_pEngine = pCase ? pCase->GetStg2EnginePtr() : nullptr;
}

CDPoint* CStage2_HaitiNetDlg::Patterns(CStg2Engine& engine) const { return m_method.patterns(engine.Incident); }

// Gives the index of the layout entry, 0 for a method without a list. With nothing selected it
// gives 1, which Collect stores as HaitiKousei 0.
int CStage2_HaitiNetDlg::Layout() const {
  if (!m_method.layout[0]) return 0;
  const int sel = Item<CComboBox>(IDC_LAYOUT)->GetCurSel();
  return sel < 0 ? 1 : sel;
}

// Reduces the check box or the radio buttons to one number: 0 for the typed range, 1 for
// perpendicular, 2 for perpendicular with a tilt, which only the unit net can give.
int CStage2_HaitiNetDlg::AngleRule() const {
  if (!m_method.unitNet) return IsDlgButtonChecked(IDC_ANGLE_NORMAL) ? 1 : 0;
  const int checked = GetCheckedRadioButton(IDC_ANGLE_RANGE, IDC_ANGLE_UP);
  return checked == IDC_ANGLE_GROUND ? 1 : checked == IDC_ANGLE_UP ? 2 : 0;
}

BOOL CStage2_HaitiNetDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  const arrange::NetMethod& m = m_method;
  if (m.layout[0]) {
    auto* layout = Item<CComboBox>(IDC_LAYOUT);
    layout->AddString(m.layout[0]);
    layout->AddString(m.layout[1]);
  }
  if (m_pEngine) {
    CStg2Engine& e = *m_pEngine;
    arrange::SetEditInt(*this, IDC_DAN_FROM, e.DanFrom);
    arrange::SetEditInt(*this, IDC_DAN_TO, e.DanTo);
    arrange::SetEditInt(*this, IDC_DAN_PITCH, e.DanPitch);
    arrange::SetEditValue(*this, IDC_ANGLE_FROM, e.KakudoFrom);
    arrange::SetEditValue(*this, IDC_ANGLE_TO, e.KakudoTo);
    arrange::SetEditValue(*this, IDC_ANGLE_PITCH, e.KakudoPitch);
    if (m.unitNet) {
      // The tilt counts only along with KakudoChokkaku: a set UtnKatamuki beside KakudoChokkaku 0
      // still selects the range. The rule is then added to IDC_ANGLE_RANGE, which needs the three
      // radio ids in a row.
      const int rule = e.KakudoChokkaku && e.UtnKatamuki ? 2 : e.KakudoChokkaku ? 1 : 0;
      CheckRadioButton(IDC_ANGLE_RANGE, IDC_ANGLE_UP, IDC_ANGLE_RANGE + rule);
      arrange::SetEditValue(*this, IDC_TILT, e.UtnKatamukiKakudo);
      arrange::SetEditValue(*this, IDC_ANGLE_MIN, e.UtnKakudoMin);
    } else {
      CheckDlgButton(IDC_ANGLE_NORMAL, e.KakudoChokkaku ? 1 : 0);
    }
    if (m.layout[0]) Item<CComboBox>(IDC_LAYOUT)->SetCurSel(e.HaitiKousei ? 0 : 1);
    const CDPoint* p = Patterns(e);
    for (int i = 0; i < m.patternCount; ++i) CheckDlgButton(IDC_PATTERN1 + i, p[i].GetFlag() ? 1 : 0);
    if (m.freePattern >= 0) {
      arrange::SetEditValue(*this, IDC_FREE_X, p[m.freePattern].x);
      arrange::SetEditValue(*this, IDC_FREE_Y, p[m.freePattern].y);
    }
  }
  // These read the controls, not the engine, so they come after the loading above.
  ApplyAngleRule();
  ApplyLayoutRule();
  UpdateCount();
  ShowPicture();
  return TRUE;
}

// Greyed fields keep their numbers, and OK stores them whichever rule is chosen.
void CStage2_HaitiNetDlg::ApplyAngleRule() {
  const int rule = AngleRule();
  arrange::EnableIds(*this, {IDC_ANGLE_FROM, IDC_ANGLE_TO, IDC_ANGLE_PITCH}, rule == 0);
  if (m_method.unitNet)
    arrange::EnableIds(*this, {IDC_TILT, IDC_TILT_UNIT, IDC_MIN_LABEL, IDC_ANGLE_MIN, IDC_MIN_UNIT}, rule == 2);
}

// Shows only the checks of the chosen layout. With layout entry 1 of the first row, (0b111000 >>
// 3) & 1 is 1, so pattern 4 appears on the line that pattern 1 gives up. A hidden check keeps its
// mark and is still collected.
void CStage2_HaitiNetDlg::ApplyLayoutRule() {
  const arrange::NetMethod& m = m_method;
  const unsigned shown = m.shown[Layout() == 0 ? 0 : 1];
  for (int i = 0; i < m.patternCount; ++i) arrange::ShowIds(*this, {IDC_PATTERN1 + i}, (shown >> i) & 1u);
  if (m.freePattern >= 0) {
    const bool on = IsDlgButtonChecked(IDC_PATTERN1 + m.freePattern) != 0;
    arrange::EnableIds(*this, {IDC_FREE_X, IDC_FREE_Y, IDC_FREE_X_LABEL, IDC_FREE_Y_LABEL, IDC_FREE_UNIT}, on);
  }
}

void CStage2_HaitiNetDlg::ShowPicture() {
  const arrange::NetMethod& m = m_method;
  const int type = m_pCase ? m_pCase->GetKohoType() : -1;
  // Without a case the type is -1, so a row bound to one case type paints nothing then either.
  if (m.pictureOnlyType >= 0 && type != m.pictureOnlyType) return;
  ChangePic(this, IDC_PICTURE, m.picture[Layout() == 0 ? 0 : 1], 0, true);
}

// Copies the controls into e, be it the scratch engine of UpdateCount or the case's own. With
// forCount the tilt and the least angle stay as they are in e, so the count runs without them.
void CStage2_HaitiNetDlg::Collect(CStg2Engine& e, bool forCount) const {
  const arrange::NetMethod& m = m_method;
  e.DanFrom = arrange::EditInt(*this, IDC_DAN_FROM);
  e.DanTo = arrange::EditInt(*this, IDC_DAN_TO);
  e.DanPitch = arrange::EditInt(*this, IDC_DAN_PITCH);
  e.KakudoFrom = arrange::EditValue(*this, IDC_ANGLE_FROM);
  e.KakudoTo = arrange::EditValue(*this, IDC_ANGLE_TO);
  e.KakudoPitch = arrange::EditValue(*this, IDC_ANGLE_PITCH);
  const int rule = AngleRule();
  e.KakudoChokkaku = rule != 0 ? 1 : 0;
  if (m.unitNet && !forCount) {
    e.UtnKatamuki = rule == 2 ? 1 : 0;
    e.UtnKatamukiKakudo = arrange::EditValue(*this, IDC_TILT);
    e.UtnKakudoMin = arrange::EditValue(*this, IDC_ANGLE_MIN);
  }
  if (m.layout[0]) e.HaitiKousei = Layout() == 0 ? 1 : 0;
  CDPoint* p = Patterns(e);
  for (int i = 0; i < m.patternCount; ++i) p[i].SetFlag(IsDlgButtonChecked(IDC_PATTERN1 + i) ? 1 : 0);
  if (m.freePattern >= 0) {
    p[m.freePattern].x = arrange::EditValue(*this, IDC_FREE_X);
    p[m.freePattern].y = arrange::EditValue(*this, IDC_FREE_Y);
  }
}

void CStage2_HaitiNetDlg::UpdateCount() {
  CStg2Engine scratch;
  Collect(scratch, true);
  // These dialogs have no field for KankakuNini or KankakuList, so both get a fixed state before
  // the count.
  scratch.KankakuNini = 0;
  for (double& v : scratch.KankakuList) v = NO_VALUE;
  if (m_pEngine) arrange::TakeLengths(scratch, *m_pEngine);
  const int type = m_method.countType >= 0 ? m_method.countType : (m_pCase ? m_pCase->GetKohoType() : 0);
  SetDlgItemText(IDC_COUNT, IntStr(arrange::CountTrials(scratch, m_pEngine, m_pKikaku, type)));
}

void CStage2_HaitiNetDlg::OnOK() {
  const arrange::NetMethod& m = m_method;
  // Only a checked free pattern is tested; its spacings may stand unfinished while it is off.
  if (m.halfMetre && IsDlgButtonChecked(IDC_PATTERN1 + m.freePattern)) {
    // An empty spacing is refused with the same message (ten times the
    // no-value number is no whole number of decimetres).
    const double y = arrange::EditValue(*this, IDC_FREE_Y);
    const double x = arrange::EditValue(*this, IDC_FREE_X);
    auto onHalfMetre = [](double v) {
      // 1.5 gives 15 and passes; 1.7 gives 17, remainder 2, and is refused. Half metres are exact
      // in binary, so cutting to a whole number can't spoil a right one. The bounds are tested
      // before the cast, because casting a double beyond the range of long long is undefined.
      return v != NO_VALUE && v > -1e6 && v < 1e6 && static_cast<long long>(10.0 * v) % 5 == 0;
    };
    if (!onHalfMetre(y) || !onHalfMetre(x)) {
      AfxMessageBox("任意設定の配置間隔は 0.5m 単位で入力してください。", MB_OK);
      return;
    }
  }
  // Made before Collect overwrites the engine and asked after it. When Confirm says no, the dialog
  // stays open and SendModified is not called.
  CStage2ConditionsKept kept(m_pCase, m_pEngine);
  if (m_pEngine) Collect(*m_pEngine, false);
  if (!kept.Confirm("補強材の配置条件")) return;
  stage::SendModified();
  EndDialog(IDOK);
}

// The unit net hands Enter to the base class on OK and on the pattern checks, and moves to the
// next control from anywhere else. The other methods move on from the pattern checks and the
// perpendicular box and leave the rest to EnterMovesFrom.
void CStage2_HaitiNetDlg::OnEnterKey(CWnd* focus) {
  const arrange::NetMethod& m = m_method;
  const int id = focus ? focus->GetDlgCtrlID() : 0;
  // patternCount bounds the range: in the unit net 11805 is the help button, not a pattern.
  const bool pattern = id >= IDC_PATTERN1 && id < IDC_PATTERN1 + m.patternCount;
  if (m.unitNet) {
    if (id == IDOK || pattern) {
      CDialog::OnEnterKey(focus);
      return;
    }
    NextDlgCtrl();
    return;
  }
  if (pattern || id == IDC_ANGLE_NORMAL) {
    NextDlgCtrl();
    return;
  }
  arrange::EnterMovesFrom(*this, focus, {});
}
