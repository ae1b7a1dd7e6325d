/*
 * Lays out, fills and saves eleven settings pages from one table of configs. SetteiControls turns
 * a config into a template, and the constructor, DoDataExchange, OnInitDialog and SaveJouken test
 * the same config values, so a new option has to be handled in all of them. Checks and radios pass
 * through members, while numeric edits are read and written directly. The machine choice from
 * Live() selects the scaffold's reference text and picture and decides which groups are enabled,
 * again at each showing unless showSetsTextOnly is set.
 */
#include "estimate/dialogs/jouken_settei_pages.h"

#include <algorithm>
#include <cmath>

#include "estimate/dialogs/reference_dialogs.h"
#include "estimate/model/jouken_gaisan.h"
#include "platform/core/format.h"
#include "platform/core/numfix.h"
#include "estimate/dialogs/estimate_pictures.h"
#include "platform/core/ui.h"

namespace {
using ST = CJoukenSetteiDlg;

constexpr NumSettings kRelocLen = {.decimals = 1, .lo = 0.1, .hi = 999.9};
constexpr NumSettings kPitch = {.decimals = 3, .lo = 0.001, .hi = 99.999};
constexpr NumSettings kHosei = {.decimals = 3, .lo = 0.001, .hi = 9.999};
constexpr NumSettings kWidth = {.decimals = 1, .lo = 1.0, .hi = 9.9};
// The height is the width times the tangent of this angle, and the upper limit of 80 stays clear
// of 90 degrees, where the tangent grows without bound. The widest case, 9.9 m at 80 degrees,
// gives about 56.1 m, still inside kHeight.
constexpr NumSettings kSlope = {.decimals = 1, .lo = 10.0, .hi = 80.0};
constexpr NumSettings kHeight = {.decimals = 1, .lo = 1.0, .hi = 99.9};
constexpr NumSettings kHikou = {.decimals = 1, .lo = 0.0, .hi = 9.9};
constexpr NumSettings kArea = {.decimals = 1, .lo = 0.1, .hi = 999.9};
// Whole numbers, because SaveJouken stores these costs in int fields.
constexpr NumSettings kYen = {.decimals = 0, .lo = 0, .hi = 99999, .integer = true};

const char* const kRefRope = "参考： 命綱施工により通常は不要";
const char* const kRefSkid = "参考： スキッド型の設置スペースとして 4.5～5.0m 必要";
const char* const kRefSoil = "参考： 土足場により通常は不要";
const char* const kRefWide3 = "参考： 作業面の足場幅として 3.0m を標準とする";
const char* const kRefWide2 = "参考： 作業面の足場幅として 2.0m を標準とする";

// The reference texts and pictures are indexed by the machine choice: choice 1 here shows kRefSkid
// with picture 4193. The {1} before them lists the choices that allow relocation. The empty list
// after them means that scaffolding is open to every choice.
const JoukenSetteiConfig kDobokuSettei = {4105, 1, "ボーリングマシン移設工", "移設工を考慮する", 1, true, "足場工", "足場工を考慮する", 0,
                                          {1}, {kRefRope, kRefSkid, kRefSoil}, {4195, 4193, 4195}, {}, false, false, false, false};
const JoukenSetteiConfig kKensetusyouSettei = {4106, 1, "ボーリングマシン移設工", "移設工を考慮する", 1, true, "足場工", "足場工を考慮する", 0,
                                               {1}, {kRefRope, kRefSkid, kRefSoil}, {4195, 4193, 4195}, {}, false, false, false, false};
// The 1 after the scaffold's check caption is the extra that adds the correction factor group;
// this is the one page that has it.
const JoukenSetteiConfig kSijoSettei = {4205, 1, "削孔機械の上下移動", "上下移動費を考慮する", 1, true, "仮設足場の設置・撤去", "設置・撤去費を考慮する", 1,
                                        {1}, {kRefSoil, kRefWide3, kRefRope}, {4195, 4192, 4194}, {}, false, false, false, false};
// Relocation is open for choice 3 only, scaffolding for choices 1 and 3. Texts and pictures cover
// choices 0 to 4; the remaining slots stay null and 0.
const JoukenSetteiConfig kUtnSettei = {4213, 1, "削孔機械の移設工", "移設工を考慮する", 2, true, "仮設足場の設置・撤去", "設置・撤去費を考慮する", 0,
                                       {3}, {kRefRope, kRefWide2, kRefSoil, kRefWide2, kRefRope}, {4194, 4194, 4195, 4192, 4194},
                                       {1, 3}, true, false, false, false};
const JoukenSetteiConfig kEsnSettei = {4295, 1, "削孔機械の移設工", "移設工を考慮する", 1, true, "仮設足場の設置・撤去", "設置・撤去費を考慮する", 0,
                                       {2, 3}, {kRefRope, kRefWide2, kRefWide2, kRefWide2}, {4194, 4194, 4194, 4194},
                                       {1, 2, 3}, true, false, false, false};
const JoukenSetteiConfig kEghSettei = {4302, 1, "削孔機械の移設工", "移設工を考慮する", 1, true, "仮設足場の設置・撤去", "設置・撤去費を考慮する", 0,
                                       {2, 3}, {kRefRope, kRefWide2, kRefWide2, kRefWide2}, {4194, 4194, 4194, 4194},
                                       {1, 2, 3}, true, true, false, false};
// Relocation kind 2 does not depend on the machine, so its empty list of choices does not close
// the group as it would for kind 1.
const JoukenSetteiConfig kNnfSettei = {4217, 2, "移設工", "移設工を考慮する", 3, true, "仮設足場の設置・撤去", "設置・撤去費を考慮する", 0,
                                       {}, {kRefRope, kRefWide2, kRefWide2}, {4194, 4194, 4192}, {1, 2}, true, false, true, false};
// Fills all seven slots of the texts and pictures, the most that SetReferenceText and
// CurrentPicture will look up. Its extra 2 adds the water swivel group.
const JoukenSetteiConfig kRockBolt2Settei = {4114, 0, "", "", 0, true, "足場工", "足場工を考慮する", 2, {},
                                             {"参考： 人員の作業スペースとして 2.0m 必要", "参考： 人員の作業スペースとして 2.0m 必要", kRefSoil, kRefRope,
                                              kRefRope, "参考： 安全性、施工性から幅 3.0m とするのが望ましい", kRefSkid},
                                             {4194, 4194, 4195, 4195, 4195, 4192, 4193}, {}, false, false, false, false};
const JoukenSetteiConfig kSoilNail2Settei = {4198, 0, "", "", 5, true, "足場工", "足場工を考慮する", 0, {},
                                             {kRefSoil, kRefRope, kRefRope, kRefWide3}, {4195, 4195, 4195, 4192}, {}, false, false, false, true};
// Without scaffolding the text and picture tables are never read, so they can stay empty.
const JoukenSetteiConfig kAirSettei = {4188, 0, "", "", 4, false, "", "", 0, {}, {}, {}, {}, false, false, false, false};
const JoukenSetteiConfig kHalSettei = {4308, 0, "", "", 1, false, "", "", 0, {}, {}, {}, {}, false, false, false, false};

// Here y is the top of the edit; the label and unit sit 2 units lower to line up with the typed
// text.
void AddMaterialsRow(std::vector<ControlItem>& c, int y, const char* label, int id) {
  c.push_back({CtlKind::Static, -1, label, 12, y + 2, 60, 9});
  c.push_back({CtlKind::NumEdit, id, "", 75, y, 40, 12, WS_TABSTOP, kPitch});
  c.push_back({CtlKind::Static, -1, "（m）", 118, y + 2, 20, 9});
}

// One row of the scaffold's sizes: its label, numeric edit and unit (a label
// for the markup); a hidden row hides all three.
struct SizeRowIds {
  int label, edit, unit;
};
void AddSizeRow(std::vector<ControlItem>& c, int y, SizeRowIds ids, const char* label, const char* unit,
                const NumSettings& num, UINT style) {
  // The label and unit take over only the hidden bit. Tab stop and disabled styles belong to the
  // edit alone, as in the height row, which passes WS_DISABLED.
  const UINT hidden = style & WS_HIDDEN;
  c.push_back({CtlKind::Static, ids.label, label, 16, y + 2, 52, 9, hidden});
  c.push_back({CtlKind::NumEdit, ids.edit, "", 70, y, 35, 12, style, num});
  c.push_back({CtlKind::Label, ids.unit, unit, 108, y + 2, 24, 9, hidden});
}

// Stacks the groups from top to bottom, with y as the top of the next one; each block adds its own
// height plus a gap of 4. For page 4205, y goes from 3 to 41 after the relocation, 69 after the
// factor and 111 after the materials, so the scaffold group ends at 229. A changed box height
// needs the matching change in its step.
std::vector<ControlItem> SetteiControls(const JoukenSetteiConfig& k) {
  std::vector<ControlItem> c;
  int y = 3;
  if (k.extra == 2) {
    c.push_back({CtlKind::GroupBox, ST::IDC_SWIVEL_GROUP, "削孔ツールス損耗", 5, y, 285, 24});
    c.push_back({CtlKind::CheckBox, ST::IDC_SWIVEL, "ｳｫｰﾀｽｲﾍﾞﾙを計上する", 12, y + 10, 150, 10, WS_TABSTOP});
    y += 28;
  }
  if (k.relocation == 1) {
    c.push_back({CtlKind::GroupBox, ST::IDC_RELOC_GROUP, k.relocGroup, 5, y, 285, 34});
    c.push_back({CtlKind::CheckBox, ST::IDC_RELOC, k.relocCheck, 12, y + 10, 150, 10, WS_TABSTOP});
    c.push_back({CtlKind::Static, ST::IDC_RELOC_L1, "施工延長", 12, y + 22, 36, 9});
    c.push_back({CtlKind::NumEdit, ST::IDC_RELOC_LEN, "", 50, y + 20, 40, 12, WS_TABSTOP, kRelocLen});
    c.push_back({CtlKind::Static, ST::IDC_RELOC_L2, "（m）毎に実施する", 94, y + 22, 80, 9});
    c.push_back({CtlKind::PushButton, ST::IDC_KAISETU, "解説", 235, y + 9, 45, 14, WS_TABSTOP});
    y += 38;
  } else if (k.relocation == 2) {
    c.push_back({CtlKind::GroupBox, ST::IDC_RELOC_GROUP, k.relocGroup, 5, y, 285, 22});
    c.push_back({CtlKind::CheckBox, ST::IDC_RELOC, k.relocCheck, 12, y + 9, 150, 10, WS_TABSTOP});
    y += 26;
  }
  if (k.extra == 1) {
    c.push_back({CtlKind::GroupBox, ST::IDC_HOSEI_GROUP, "適用区分による補正係数", 5, y, 285, 24});
    c.push_back({CtlKind::Static, -1, "補正係数 =", 12, y + 11, 40, 9});
    c.push_back({CtlKind::NumEdit, ST::IDC_HOSEI, "", 55, y + 9, 40, 12, WS_TABSTOP, kHosei});
    c.push_back({CtlKind::PushButton, ST::IDC_SANKOUTI, "参考値", 105, y + 8, 45, 14, WS_TABSTOP});
    y += 28;
  }
  // Kinds 1, 2 and 4 share one box of two pitches. Kind 4 has no injection pipe check, so the
  // pedestal check moves up into its place. Kind 0 matches no case and adds nothing.
  switch (k.materials) {
    case 1:
    case 2:
    case 4:
      c.push_back({CtlKind::GroupBox, -1, "使用材料", 5, y, 285, 38});
      AddMaterialsRow(c, y + 9, "カップラーピッチ", ST::IDC_COUPLER);
      AddMaterialsRow(c, y + 22, "スペーサーピッチ", ST::IDC_SPACER);
      if (k.materials != 4) c.push_back({CtlKind::CheckBox, ST::IDC_PIPE, "注入パイプを使用する", 150, y + 10, 130, 10, WS_TABSTOP});
      // Kind 2 hides this check but still creates it, because DoDataExchange and SaveJouken handle
      // it for kinds 1 to 4.
      c.push_back({CtlKind::CheckBox, ST::IDC_DAIZA, "角度調整台座を使用する", 150, k.materials == 4 ? y + 10 : y + 23, 130, 10,
                   WS_TABSTOP | (k.materials == 2 ? WS_HIDDEN : 0u)});
      y += 42;
      break;
    case 3:
      c.push_back({CtlKind::GroupBox, -1, "使用材料", 5, y, 285, 46});
      AddMaterialsRow(c, y + 9, "カップラーピッチ", ST::IDC_COUPLER);
      c.push_back({CtlKind::Static, -1, "【参考】カップラーピッチの目安", 150, y + 10, 130, 9});
      c.push_back({CtlKind::Static, -1, "異形棒鋼 ： 3.0m", 160, y + 21, 120, 9});
      c.push_back({CtlKind::Static, -1, "自穿工    ： 1.5m", 160, y + 32, 120, 9});
      // The spacer edit and the two checks are hidden but must exist. OnInitDialog loads the
      // stored values into them and SaveJouken writes them back; without the edit, EditValue would
      // return NO_VALUE and the stored spacer pitch would be lost.
      c.push_back({CtlKind::NumEdit, ST::IDC_SPACER, "", 75, y + 22, 40, 12, WS_HIDDEN, kPitch});
      c.push_back({CtlKind::CheckBox, ST::IDC_PIPE, "注入パイプを使用する", 12, y + 34, 130, 10, WS_HIDDEN});
      c.push_back({CtlKind::CheckBox, ST::IDC_DAIZA, "角度調整台座を使用する", 12, y + 34, 130, 10, WS_HIDDEN});
      y += 50;
      break;
    case 5:
      c.push_back({CtlKind::GroupBox, -1, "使用材料", 5, y, 285, 50});
      c.push_back({CtlKind::Static, -1, "ｶｯﾌﾟﾗｰ、ｾﾝﾄﾗｲｻﾞｰﾋﾟｯﾁ", 12, y + 11, 90, 9});
      // Shows a pitch that the conditions calculate. It is a plain text, and SaveJouken does not
      // read it.
      c.push_back({CtlKind::Static, ST::IDC_SNL_PITCH, "", 105, y + 11, 38, 9, SS_RIGHT});
      c.push_back({CtlKind::Static, -1, "（m）", 148, y + 11, 20, 9});
      c.push_back({CtlKind::Static, -1, "ﾋﾞｯﾄ、ｾﾝﾄﾗｲｻﾞｰ固定費", 12, y + 24, 90, 9});
      c.push_back({CtlKind::NumEdit, ST::IDC_BIT_COST, "", 105, y + 22, 40, 12, WS_TABSTOP, kYen});
      c.push_back({CtlKind::Static, -1, "(円/式)", 148, y + 24, 30, 9});
      c.push_back({CtlKind::Static, -1, "ｳｪｯｼﾞ + ﾃｰﾊﾟｰ加工費", 12, y + 37, 90, 9});
      c.push_back({CtlKind::NumEdit, ST::IDC_WEDGE_COST, "", 105, y + 35, 40, 12, WS_TABSTOP, kYen});
      c.push_back({CtlKind::Static, -1, "(円/本)", 148, y + 37, 30, 9});
      c.push_back({CtlKind::Static, -1, "※SR型のみ計上", 185, y + 37, 80, 9});
      y += 54;
      break;
    default: break;
  }
  if (k.scaffolding) {
    c.push_back({CtlKind::GroupBox, ST::IDC_SCAF_GROUP, k.scafGroup, 5, y, 285, 118});
    c.push_back({CtlKind::Static, ST::IDC_SCAF_REF, "", 12, y + 10, 180, 9});
    c.push_back({CtlKind::CheckBox, ST::IDC_SCAF, k.scafCheck, 12, y + 21, 150, 10, WS_TABSTOP});
    // First button of the radio group, so m_nMode is 0 for the simple calculation and 1 for the
    // area from the cross section.
    c.push_back({CtlKind::RadioButton, ST::IDC_MODE0, "１段当たりの簡易計算", 12, y + 33, 88, 10, WS_TABSTOP | WS_GROUP});
    c.push_back({CtlKind::RadioButton, ST::IDC_MODE1, "配置断面から面積計算", 102, y + 33, 88, 10});
    c.push_back({CtlKind::GroupBox, ST::IDC_SCAF_FRAME, "", 10, y + 44, 180, 70});
    AddSizeRow(c, y + 54, {ST::IDC_WIDTH_L, ST::IDC_WIDTH, ST::IDC_WIDTH_U}, "足場の幅", "(m)", kWidth, WS_TABSTOP);
    AddSizeRow(c, y + 68, {ST::IDC_SLOPE_L, ST::IDC_SLOPE, ST::IDC_SLOPE_U}, "平均傾斜角", "(°)", kSlope, WS_TABSTOP);
    // Takes the same place as the slope row above and starts hidden; ApplyScaffolding shows one of
    // the two by mode.
    AddSizeRow(c, y + 68, {ST::IDC_HIKOU_L, ST::IDC_HIKOU, ST::IDC_HIKOU_U}, "補強材との比高", "(m)", kHikou, WS_TABSTOP | WS_HIDDEN);
    // Disabled because the height is calculated from width and slope and not typed.
    AddSizeRow(c, y + 82, {ST::IDC_HEIGHT_L, ST::IDC_HEIGHT, ST::IDC_HEIGHT_U}, "高さ", "(m)", kHeight, WS_DISABLED);
    AddSizeRow(c, y + 96, {ST::IDC_AREA_L, ST::IDC_AREA, ST::IDC_AREA_U}, "1段当たりの面積", "(m{^2})", kArea, WS_TABSTOP);
    c.push_back({CtlKind::PushButton, ST::IDC_CALC, "計算", 138, y + 95, 45, 14, WS_TABSTOP});
    c.push_back({CtlKind::Picture, ST::IDC_PICTURE, "", 195, y + 10, 90, 104});
  }
  return c;
}

// Objects at namespace scope are initialised in the order they are defined here, so configs,
// templates and registrars must keep this sequence. Each number must also equal the idd in its
// config, which is the one the dialog is created with.
const DialogTemplate kSettei4105 = PageTemplate(4105, SetteiControls(kDobokuSettei));
const DialogTemplate kSettei4106 = PageTemplate(4106, SetteiControls(kKensetusyouSettei));
const DialogTemplate kSettei4205 = PageTemplate(4205, SetteiControls(kSijoSettei));
const DialogTemplate kSettei4213 = PageTemplate(4213, SetteiControls(kUtnSettei));
const DialogTemplate kSettei4295 = PageTemplate(4295, SetteiControls(kEsnSettei));
const DialogTemplate kSettei4302 = PageTemplate(4302, SetteiControls(kEghSettei));
const DialogTemplate kSettei4217 = PageTemplate(4217, SetteiControls(kNnfSettei));
const DialogTemplate kSettei4114 = PageTemplate(4114, SetteiControls(kRockBolt2Settei));
const DialogTemplate kSettei4198 = PageTemplate(4198, SetteiControls(kSoilNail2Settei));
const DialogTemplate kSettei4188 = PageTemplate(4188, SetteiControls(kAirSettei));
const DialogTemplate kSettei4308 = PageTemplate(4308, SetteiControls(kHalSettei));
const plat::DialogTemplateRegistrar kSetteiReg1(kSettei4105), kSetteiReg2(kSettei4106), kSetteiReg3(kSettei4205),
    kSetteiReg4(kSettei4213), kSetteiReg5(kSettei4295), kSetteiReg6(kSettei4302), kSetteiReg7(kSettei4217),
    kSetteiReg8(kSettei4114), kSetteiReg9(kSettei4198), kSetteiReg10(kSettei4188), kSetteiReg11(kSettei4308);

// An empty list contains nothing, so the callers decide what empty means: ApplyScaffolding treats
// it as open to every choice, ApplyRelocation as open to none.
bool HasChoice(const std::vector<int>& list, int v) { return std::find(list.begin(), list.end(), v) != list.end(); }
}  // namespace

// These constructors add nothing but the config, so differences between the pages belong in the
// tables above.
CJoukenSetteiDobokuTankaDlg::CJoukenSetteiDobokuTankaDlg(CWnd* parent) : CJoukenSetteiDlg(kDobokuSettei, parent) {}
CJoukenSetteiKensetusyouDlg::CJoukenSetteiKensetusyouDlg(CWnd* parent) : CJoukenSetteiDlg(kKensetusyouSettei, parent) {}
CJoukenSetteiSijoTankaDlg::CJoukenSetteiSijoTankaDlg(CWnd* parent) : CJoukenSetteiDlg(kSijoSettei, parent) {}
CJoukenSetteiUtnDlg::CJoukenSetteiUtnDlg(CWnd* parent) : CJoukenSetteiDlg(kUtnSettei, parent) {}
CJoukenSetteiEsnDlg::CJoukenSetteiEsnDlg(CWnd* parent) : CJoukenSetteiDlg(kEsnSettei, parent) {}
CJoukenSetteiEghDlg::CJoukenSetteiEghDlg(CWnd* parent) : CJoukenSetteiDlg(kEghSettei, parent) {}
CJoukenSetteiNnfDlg::CJoukenSetteiNnfDlg(CWnd* parent) : CJoukenSetteiDlg(kNnfSettei, parent) {}
CJoukenSettei2RockBoltDlg::CJoukenSettei2RockBoltDlg(CWnd* parent) : CJoukenSetteiDlg(kRockBolt2Settei, parent) {}
CJoukenSettei2SoilNailsDlg::CJoukenSettei2SoilNailsDlg(CWnd* parent) : CJoukenSetteiDlg(kSoilNail2Settei, parent) {}
CJoukenSetteiAirGurautoDlg::CJoukenSetteiAirGurautoDlg(CWnd* parent) : CJoukenSetteiDlg(kAirSettei, parent) {}
CJoukenSetteiHalDlg::CJoukenSetteiHalDlg(CWnd* parent) : CJoukenSetteiDlg(kHalSettei, parent) {}

// Attaches handlers under the same config tests that SetteiControls uses to create the controls.
CJoukenSetteiDlg::CJoukenSetteiDlg(const JoukenSetteiConfig& config, CWnd* parent)
    : CJoukenPageDlg(config.idd, parent), m_config(config) {
  if (config.relocation) {
    On(BN_CLICKED, IDC_RELOC, [this] {
      UpdateData(TRUE);
      ApplyRelocation();
    });
  }
  if (config.relocation == 1) On(BN_CLICKED, IDC_KAISETU, [] { RunKaisetuIsetuDlg(); });
  if (config.extra == 1) On(BN_CLICKED, IDC_SANKOUTI, &ST::OnSankouti);
  if (config.scaffolding) {
    // One handler serves the check box and both mode buttons, since each can change which rows are
    // live. The picture is redrawn as well because CurrentPicture depends on the mode.
    for (int id : {IDC_SCAF, IDC_MODE0, IDC_MODE1})
      On(BN_CLICKED, id, [this] {
        UpdateData(TRUE);
        ApplyScaffolding();
        if (CWnd* pic = GetDlgItem(IDC_PICTURE)) pic->Invalidate();
      });
    On(EN_CHANGE, IDC_WIDTH, &ST::OnHeightInputs);
    On(EN_CHANGE, IDC_SLOPE, &ST::OnHeightInputs);
    On(BN_CLICKED, IDC_CALC, &ST::OnCalcArea);
  }
}

// Without conditions the choice is 0, a valid index, so the first text and picture apply. No list
// of choices in the tables contains 0, so groups restricted to certain machines stay closed.
int CJoukenSetteiDlg::Live() const { return m_pJouken ? m_pJouken->KikaiSelect : 0; }

// An edit that is not on the page reads as NO_VALUE instead of failing, and SetEditValue likewise
// ignores it.
double CJoukenSetteiDlg::EditValue(int id) const {
  auto* e = Item<CZ_Edit>(id);
  return e ? e->GetValue() : NO_VALUE;
}

void CJoukenSetteiDlg::SetEditValue(int id, double v) {
  if (auto* e = Item<CZ_Edit>(id)) e->SetValue(v);
}

void CJoukenSetteiDlg::SetJoukenPointer(CJoukenGaisan* jouken) {
  CJoukenPageDlg::SetJoukenPointer(jouken);
  // Materials kind 4 takes the pedestal check here, and OnInitDialog skips it; for the other kinds
  // OnInitDialog loads it.
  if (jouken && m_config.materials == 4) m_bDaiza = jouken->Daiza;
}

// The tests mirror the layout, so only controls present on the page are exchanged. Numeric edits
// are left out; EditValue and SetEditValue handle them.
void CJoukenSetteiDlg::DoDataExchange(CDataExchange* pDX) {
  if (m_config.relocation) DDX_Check(pDX, IDC_RELOC, m_bReloc);
  if (m_config.materials >= 1 && m_config.materials <= 4) {
    if (m_config.materials != 4) DDX_Check(pDX, IDC_PIPE, m_bPipe);
    DDX_Check(pDX, IDC_DAIZA, m_bDaiza);
  }
  if (m_config.extra == 2) DDX_Check(pDX, IDC_SWIVEL, m_bSwivel);
  if (m_config.scaffolding) {
    DDX_Check(pDX, IDC_SCAF, m_bScaf);
    DDX_Radio(pDX, IDC_MODE0, m_nMode);
  }
}

BOOL CJoukenSetteiDlg::OnInitDialog() {
  CJoukenPageDlg::OnInitDialog();
  if (!m_pJouken) return TRUE;
  CJoukenGaisan& j = *m_pJouken;
  // A missing scaffold width becomes 2.0 in the conditions themselves, before the edits are
  // filled. A width that is already set is kept, and pages with other materials do not get this
  // default.
  if (m_config.materials == 5 && j.AsibaHaba == NO_VALUE) j.AsibaHaba = 2.0;
  // Members are loaded whether or not the page has the control, which does no harm because
  // SaveJouken writes only the fields its config covers.
  m_bReloc = j.IsIsetu;
  if (m_config.materials != 4) m_bPipe = j.TyuunyuuPipe;
  if (m_config.materials != 4) m_bDaiza = j.Daiza;
  m_bSwivel = j.IsWaterSwivel;
  m_bScaf = j.IsAsiba;
  m_nMode = j.AsibaKeisan;
  if (m_config.relocation == 1) SetEditValue(IDC_RELOC_LEN, j.IsetuKyori);
  if (m_config.materials >= 1 && m_config.materials <= 4) {
    SetEditValue(IDC_COUPLER, j.KapplerPitch);
    SetEditValue(IDC_SPACER, j.SpacerPitch);
  }
  if (m_config.materials == 5) {
    SetDlgItemText(IDC_SNL_PITCH, Format("%.3lf", j.GetSnlKappler()));
    SetEditValue(IDC_BIT_COST, j.BitKoteihi);
    SetEditValue(IDC_WEDGE_COST, j.WedgeKakouhi);
  }
  if (m_config.extra == 1) SetEditValue(IDC_HOSEI, j.HoseiKeisuu);
  if (m_config.scaffolding) {
    SetEditValue(IDC_WIDTH, j.AsibaHaba);
    SetEditValue(IDC_SLOPE, j.AsibaKeisya);
    // Set after the width and slope, whose change handler calculates a height; in this order the
    // stored height is the one that remains.
    SetEditValue(IDC_HEIGHT, j.AsibaTakasa);
    SetEditValue(IDC_AREA, j.AsibaMenseki);
    SetEditValue(IDC_HIKOU, j.AsibaHikou);
  }
  // The members were loaded after the base class initialisation, so they are pushed to the
  // controls here. This has to come before any UpdateData(TRUE), which would overwrite them with
  // what the controls still hold.
  UpdateData(FALSE);
  if (m_config.relocation) ApplyRelocation();
  if (m_config.scaffolding) ApplyScaffolding();
  // Blocks editing only; the check keeps its stored state and is saved again.
  if (m_config.selfDrillingLocksPipe && j.GetKouzaiType() == 1) Enable(IDC_PIPE, false);
  return TRUE;
}

// Kind 2 is open for every machine, kind 1 only for the listed choices. On page 4213 the check box
// is live for choice 3 alone, and the length needs the box to be checked too.
void CJoukenSetteiDlg::ApplyRelocation() {
  if (!m_config.relocation) return;
  const bool avail = m_config.relocation == 2 || HasChoice(m_config.relocChoices, Live());
  for (int id : {IDC_RELOC_GROUP, IDC_RELOC, IDC_KAISETU}) Enable(id, avail);
  for (int id : {IDC_RELOC_LEN, IDC_RELOC_L1, IDC_RELOC_L2}) Enable(id, avail && m_bReloc);
}

// Three conditions combine: the machine opens the group, the check box opens the inputs, and the
// mode picks the rows. Rows are shown or hidden by mode even while the group is closed, so the two
// rows that share one place never appear together.
void CJoukenSetteiDlg::ApplyScaffolding() {
  if (!m_config.scaffolding) return;
  const bool avail = m_config.scafChoices.empty() || HasChoice(m_config.scafChoices, Live());
  for (int id : {IDC_SCAF_GROUP, IDC_SCAF_REF, IDC_SCAF}) Enable(id, avail);
  const bool on = avail && m_bScaf;
  for (int id : {IDC_SCAF_FRAME, IDC_MODE0, IDC_MODE1, IDC_WIDTH_L, IDC_WIDTH, IDC_WIDTH_U}) Enable(id, on);
  const bool mode1 = m_nMode == 1;
  for (int id : {IDC_SLOPE_L, IDC_SLOPE, IDC_SLOPE_U, IDC_HEIGHT_L, IDC_HEIGHT, IDC_HEIGHT_U, IDC_AREA_L, IDC_AREA,
                 IDC_AREA_U, IDC_CALC}) {
    Show(id, !mode1);
    // The height is excluded, so it stays read-only in every state.
    Enable(id, on && id != IDC_HEIGHT);
  }
  for (int id : {IDC_HIKOU_L, IDC_HIKOU, IDC_HIKOU_U}) {
    Show(id, mode1);
    Enable(id, on);
  }
}

// A choice outside 0 to 6, or one whose slot is null, has no text. The previous text then stays on
// the page unless emptyRefOutside asks for it to be cleared.
void CJoukenSetteiDlg::SetReferenceText() {
  if (!m_config.scaffolding) return;
  const int live = Live();
  const char* text = live >= 0 && live < 7 ? m_config.refTexts[live] : nullptr;
  if (text) SetDlgItemText(IDC_SCAF_REF, text);
  else if (m_config.emptyRefOutside) SetDlgItemText(IDC_SCAF_REF, "");
}

void CJoukenSetteiDlg::OnShowPage() {
  SetReferenceText();
  // The text is set before this return, so these pages still follow the machine there, while their
  // enabled states stay as the last Apply call left them.
  if (m_config.showSetsTextOnly) return;
  if (m_config.extra == 2 && m_pJouken) {
    const int live = Live();
    // The swivel applies to machine choices 2 to 4 with KoukabeSelect 1. Only the controls are
    // switched; a check made earlier remains and is still saved.
    const bool swivel = (live == 2 || live == 3 || live == 4) && m_pJouken->KoukabeSelect == 1;
    Enable(IDC_SWIVEL_GROUP, swivel);
    Enable(IDC_SWIVEL, swivel);
  }
  ApplyRelocation();
  ApplyScaffolding();
  if (CWnd* pic = GetDlgItem(IDC_PICTURE)) pic->Invalidate();
}

// Mode 1 has one common picture, 4236, for all machines unless pictureByChoiceOnly is set.
// Otherwise the machine's slot decides, so choice 1 on page 4205 gives 4192 in mode 0; a choice
// outside the table gives 0.
int CJoukenSetteiDlg::CurrentPicture() const {
  if (!m_config.scaffolding) return 0;
  if (m_nMode == 1 && !m_config.pictureByChoiceOnly) return 4236;
  const int live = Live();
  return live >= 0 && live < 7 ? m_config.pictures[live] : 0;
}

void CJoukenSetteiDlg::OnDrawItem(int id, LPDRAWITEMSTRUCT dis) {
  if (id != IDC_PICTURE) {
    CDialog::OnDrawItem(id, dis);
    return;
  }
  // Works on a copy of the rectangle, drawn in by 2 on each side, so the picture keeps a small
  // margin inside its control.
  CRect frame = dis->rcItem;
  frame.DeflateRect(2, 2);
  DrawEstimatePicture(dis->pDC, frame, CurrentPicture());
}

// Runs on each change of width or slope. The area is not touched, so it keeps its old number until
// the calculate button is pressed.
void CJoukenSetteiDlg::OnHeightInputs() {
  const double w = EditValue(IDC_WIDTH);
  const double a = EditValue(IDC_SLOPE);
  SetEditValue(IDC_HEIGHT, JoukenAsibaHeight(w, a));
}

// Replaces whatever was typed as the area; the result can be edited again afterwards.
void CJoukenSetteiDlg::OnCalcArea() { SetEditValue(IDC_AREA, JoukenAsibaArea(EditValue(IDC_WIDTH), EditValue(IDC_HEIGHT))); }

void CJoukenSetteiDlg::OnSankouti() {
  double factor = 0;
  // The factor is taken over only when the reference dialog ends with OK; otherwise the present
  // value stands.
  if (RunSankoutiHoseiDlg(&factor) == IDOK) SetEditValue(IDC_HOSEI, factor);
}

// Writes only the fields that this page's config covers, so values belonging to other pages
// survive. The tests must stay in step with those in OnInitDialog: a field saved but not loaded
// would overwrite the stored value.
void CJoukenSetteiDlg::SaveJouken(CJoukenGaisan& j) {
  UpdateData(TRUE);
  if (m_config.relocation) j.IsIsetu = m_bReloc;
  if (m_config.relocation == 1) j.IsetuKyori = EditValue(IDC_RELOC_LEN);
  if (m_config.materials >= 1 && m_config.materials <= 4) {
    j.KapplerPitch = EditValue(IDC_COUPLER);
    j.SpacerPitch = EditValue(IDC_SPACER);
    // Kind 4 has no pipe check, so the stored flag is left as it is.
    if (m_config.materials != 4) j.TyuunyuuPipe = m_bPipe;
    j.Daiza = m_bDaiza;
  }
  if (m_config.materials == 5) {
    const double bit = EditValue(IDC_BIT_COST), wedge = EditValue(IDC_WEDGE_COST);
    // The costs are int fields and cannot hold NO_VALUE, so an empty edit is stored as -1.
    // Rounding with lround keeps a double just below a whole number from losing a yen in the cast.
    j.BitKoteihi = bit == NO_VALUE ? -1 : static_cast<int>(std::lround(bit));
    j.WedgeKakouhi = wedge == NO_VALUE ? -1 : static_cast<int>(std::lround(wedge));
  }
  if (m_config.extra == 1) j.HoseiKeisuu = EditValue(IDC_HOSEI);
  if (m_config.extra == 2) j.IsWaterSwivel = m_bSwivel;
  // The rows of both modes are saved, including the hidden ones, so switching the mode loses no
  // input.
  if (m_config.scaffolding) {
    j.IsAsiba = m_bScaf;
    j.AsibaKeisan = m_nMode;
    j.AsibaHaba = EditValue(IDC_WIDTH);
    j.AsibaKeisya = EditValue(IDC_SLOPE);
    j.AsibaTakasa = EditValue(IDC_HEIGHT);
    j.AsibaMenseki = EditValue(IDC_AREA);
    j.AsibaHikou = EditValue(IDC_HIKOU);
  }
}

// Treats the scaffold as a right triangle with the width as its base. A width of 2.0 at 60 degrees
// gives 3.464, which becomes 3.5 at the 0.1 step. If either input is missing the result is
// NO_VALUE, which empties the calculation instead of using a false number.
double JoukenAsibaHeight(double width, double degrees) {
  if (width == NO_VALUE || degrees == NO_VALUE) return NO_VALUE;
  return f8_45(width * std::tan(degrees * 3.1415926536 / 180.0), 0.1);
}

// The area of the same triangle, half of width times height: 2.0 by 3.5 gives 3.5. It works from
// the height already rounded to 0.1, so the result agrees with the figures on the page.
double JoukenAsibaArea(double width, double height) {
  if (width == NO_VALUE || height == NO_VALUE) return NO_VALUE;
  return f8_45(width * height / 2.0, 0.1);
}
