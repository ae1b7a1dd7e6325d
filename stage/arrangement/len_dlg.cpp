/*
 * Runs the reinforcement length conditions for three dialog templates with one class: the standard
 * one, SERAC and the unit net. MakeLenTemplate builds each template from a common block plus its
 * own controls, and the methods ask IsSerac and IsUnitNet which controls and rules apply.
 * OnInitDialog copies the engine into members and edit fields, the Enable and Show methods derive
 * the dialog's state from the members, and UpdateCount tries the entries on a temporary engine.
 * OnOK writes to the case's engine and asks for confirmation afterwards. SetDataPtr must be called
 * before the dialog opens.
 */
#include "stage/arrangement/len_dlg.h"

#include "core/case/case.h"
#include "core/case/result_inputs.h"
#include "core/stages/stg2_engine.h"
#include "estimate/model/esty_manager.h"
#include "platform/core/dialog_helpers.h"
#include "platform/core/format.h"
#include "platform/core/ui.h"
#include "stage/arrangement/arrangement_common.h"
#include "stage/arrangement/arrangement_pictures.h"
#include "stage/arrangement/trial_count.h"
#include "stage/conditions/kaisetu_fixed_dlg.h"
#include "stage/controller/stage_messages.h"

namespace len_layout {
using D = CStage2_LenDlg;
constexpr NumSettings kRangeNum = {.decimals = 2, .lo = 0, .hi = 99.99};
constexpr NumSettings kPitchNum = {.decimals = 2, .lo = 0, .hi = 9.99};
// Also limits the rounding unit of the total length, which therefore takes one decimal and at most
// 9.9.
constexpr NumSettings kMinNum = {.decimals = 1, .lo = 0, .hi = 9.9};
constexpr NumSettings kYochoNum = {.decimals = 2, .lo = 0, .hi = 9.99};
constexpr NumSettings kMaxNum = {.decimals = 1, .lo = 0, .hi = 99.9};

enum class Kind { Standard, Serac, UnitNet };

// The kind decides both the dialog id and the set of controls. Code that touches a control outside
// the common block has to allow for the kinds that lack it.
DialogTemplate MakeLenTemplate(Kind kind) {
  const UINT id = kind == Kind::Serac ? UINT{CStage2_LenSeracDlg::IDD}
                  : kind == Kind::UnitNet ? UINT{CStage2_LenUtnDlg::IDD}
                                          : UINT{D::IDD};
  DialogTemplate t = {id, "補強材の長さ条件", 414, 302, {}};
  auto& c = t.controls;
  c.push_back({CtlKind::GroupBox, -1, "長さ条件", 7, 4, 250, 96});
  if (kind != Kind::Serac) {
    // The order of the two buttons gives m_nLenType its meaning: 0 is the insertion length, 1 the
    // effective anchorage length L2. WS_GROUP on the next edit field closes the group.
    c.push_back({CtlKind::RadioButton, D::IDC_TYPE_LB, "挿入長 （削孔長）", 14, 14, 90, 10, WS_TABSTOP | WS_GROUP});
    c.push_back({CtlKind::RadioButton, D::IDC_TYPE_L2, "不動地山の有効定着長", 14, 52, 100, 10});
    c.push_back({CtlKind::Label, D::IDC_LB_LABEL, "L{_B} =", 26, 38, 24, 9});
    c.push_back({CtlKind::NumEdit, D::IDC_LB_FROM, "", 54, 36, 34, 12, WS_TABSTOP | WS_GROUP, kRangeNum});
    c.push_back({CtlKind::Static, D::IDC_LB_TILDE, "～", 91, 38, 8, 9});
    c.push_back({CtlKind::NumEdit, D::IDC_LB_TO, "", 101, 36, 34, 12, WS_TABSTOP, kRangeNum});
    c.push_back({CtlKind::NumEdit, D::IDC_LB_PITCH, "", 139, 36, 30, 12, WS_TABSTOP, kPitchNum});
    c.push_back({CtlKind::Static, D::IDC_LB_UNIT, "(m)", 172, 38, 16, 9});
  } else {
    // SERAC works with L2 only, so a plain caption stands where the other kinds have the second
    // radio button.
    c.push_back({CtlKind::Static, -1, "不動地山の有効定着長", 14, 52, 100, 9});
  }
  const std::vector<ControlItem> common = {
      {CtlKind::Static, -1, "開始", 58, 26, 30, 9},
      {CtlKind::Static, -1, "終了", 105, 26, 30, 9},
      {CtlKind::Static, -1, "ピッチ", 141, 26, 30, 9},
      {CtlKind::Static, D::IDC_L2_LABEL, "L2 =", 26, 66, 24, 9},
      {CtlKind::NumEdit, D::IDC_L2_FROM, "", 54, 64, 34, 12, WS_TABSTOP | WS_GROUP, kRangeNum},
      {CtlKind::Static, D::IDC_L2_TILDE, "～", 91, 66, 8, 9},
      {CtlKind::NumEdit, D::IDC_L2_TO, "", 101, 64, 34, 12, WS_TABSTOP, kRangeNum},
      {CtlKind::NumEdit, D::IDC_L2_PITCH, "", 139, 64, 30, 12, WS_TABSTOP, kPitchNum},
      {CtlKind::Static, D::IDC_L2_UNIT, "(m)", 172, 66, 16, 9},
      {CtlKind::Static, D::IDC_SLIP_TITLE, "L2算出時の対象すべり面：", 14, 84, 96, 9},
      {CtlKind::Static, D::IDC_SLIP_SITEI, "指定すべり面", 112, 84, 60, 9},
      {CtlKind::CheckBox, D::IDC_SLIP_A, "円弧A", 112, 83, 40, 10, WS_TABSTOP},
      {CtlKind::CheckBox, D::IDC_SLIP_B, "円弧B", 154, 83, 40, 10, WS_TABSTOP},
      {CtlKind::CheckBox, D::IDC_SLIP_C, "円弧C", 196, 83, 40, 10, WS_TABSTOP},
      {CtlKind::GroupBox, -1, "補足条件", 7, 104, 250, 78},
      {CtlKind::CheckBox, D::IDC_MIN_L2, "min[T1pa,Tsa] ≦ T2pa　となる最小のL2 を求める", 14, 116, 236, 10, WS_TABSTOP},
      {CtlKind::Static, D::IDC_L2MIN_LABEL, "不動地山への挿入最低長    L2min =", 14, 132, 130, 9},
      {CtlKind::NumEdit, D::IDC_L2MIN, "", 146, 130, 30, 12, WS_TABSTOP, kMinNum},
      {CtlKind::Static, D::IDC_L2MIN_UNIT, "（m）", 180, 132, 20, 9},
      {CtlKind::Static, D::IDC_LMIN_LABEL, "全長の最低長                    Lmin =", 14, 148, 130, 9},
      {CtlKind::NumEdit, D::IDC_LMIN, "", 146, 146, 30, 12, WS_TABSTOP, kMinNum},
      {CtlKind::Static, D::IDC_LMIN_UNIT, "（m）", 180, 148, 20, 9},
      {CtlKind::GroupBox, -1, "余長、丸め条件", 7, 186, 250, 52},
      {CtlKind::CheckBox, D::IDC_YOCHO_ON, "余長 = ", 14, 200, 78, 10, WS_TABSTOP},
      {CtlKind::NumEdit, D::IDC_YOCHO, "", 96, 198, 30, 12, WS_TABSTOP, kYochoNum},
      {CtlKind::Static, D::IDC_YOCHO_UNIT, "（m）", 130, 200, 20, 9},
      {CtlKind::CheckBox, D::IDC_MARUME_ON, "全長の丸め単位 = ", 14, 218, 78, 10, WS_TABSTOP},
      {CtlKind::NumEdit, D::IDC_MARUME, "", 96, 216, 30, 12, WS_TABSTOP, kMinNum},
      {CtlKind::Static, D::IDC_MARUME_UNIT, "（m）", 130, 218, 20, 9},
      {CtlKind::Static, D::IDC_FORMULA, "", 152, 218, 104, 9},
      {CtlKind::Static, D::IDC_NOTE, "", 7, 244, 250, 18},
      {CtlKind::Picture, D::IDC_FIGURE1, "", 264, 7, 143, 120},
      {CtlKind::Picture, D::IDC_FIGURE2, "", 264, 132, 143, 120},
      {CtlKind::Static, -1, "総検討数 =", 264, 262, 44, 9},
      {CtlKind::Static, D::IDC_COUNT, "", 310, 262, 60, 9},
      {CtlKind::DefPushButton, IDOK, "OK", 300, 282, 50, 14, WS_TABSTOP | WS_GROUP},
      {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 356, 282, 50, 14, WS_TABSTOP},
  };
  c.insert(c.end(), common.begin(), common.end());
  if (kind == Kind::Standard) {
    // These three labels exist in the standard template alone, which is why ShowPartsNote returns
    // early for the other two kinds.
    c.push_back({CtlKind::Label, D::IDC_PARTS_NOTE, "※特殊部品が適用される補強材は以下の余長になります", 7, 266, 250, 9});
    c.push_back({CtlKind::Label, D::IDC_PARTS_NAME, "", 14, 278, 120, 9});
    c.push_back({CtlKind::Label, D::IDC_PARTS_YOCHO, "余長　　：0.00(m)", 140, 278, 100, 9});
  }
  if (kind == Kind::Serac) {
    c.push_back({CtlKind::Static, -1, "全長の最大長                    Lmax =", 14, 164, 130, 9});
    c.push_back({CtlKind::NumEdit, D::IDC_LMAX, "", 146, 162, 30, 12, WS_TABSTOP, kMaxNum});
    c.push_back({CtlKind::Static, -1, "（m）", 180, 164, 20, 9});
    c.push_back({CtlKind::PushButton, D::IDC_KAISETU, "解説", 210, 162, 40, 13, WS_TABSTOP});
  }
  if (kind == Kind::UnitNet) {
    c.push_back({CtlKind::GroupBox, -1, "頭部部材", 7, 264, 250, 26});
    // The order matters again: m_nHead is 0 for the CS nut and 1 for the UN cap, the old type.
    c.push_back({CtlKind::RadioButton, D::IDC_HEAD_CS, "CSナット     [新タイプ]", 14, 276, 110, 10, WS_TABSTOP | WS_GROUP});
    c.push_back({CtlKind::RadioButton, D::IDC_HEAD_UN, "UNキャップ [旧タイプ]", 130, 276, 110, 10});
  }
  return t;
}
// The templates must be defined before their registrars, since initialisation within a source file
// follows the order of definition.
const DialogTemplate kLenTemplate = MakeLenTemplate(Kind::Standard);
const DialogTemplate kLenSeracTemplate = MakeLenTemplate(Kind::Serac);
const DialogTemplate kLenUtnTemplate = MakeLenTemplate(Kind::UnitNet);
const plat::DialogTemplateRegistrar kLenRegistered(kLenTemplate);
const plat::DialogTemplateRegistrar kLenSeracRegistered(kLenSeracTemplate);
const plat::DialogTemplateRegistrar kLenUtnRegistered(kLenUtnTemplate);
}  // namespace len_layout

// The handlers are connected for all three templates alike; one whose control is absent from the
// template in use simply never fires.
CStage2_LenDlg::CStage2_LenDlg(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {
  using D = CStage2_LenDlg;
  On(BN_CLICKED, IDC_TYPE_LB, &D::OnLengthType);
  On(BN_CLICKED, IDC_TYPE_L2, &D::OnLengthType);
  On(BN_CLICKED, IDC_MIN_L2, [this] {
    UpdateData(TRUE);
    EnableMinimum();
  });
  // The parts note depends on the extra-length tick as well as on the selected part, so it is
  // worked out again here.
  On(BN_CLICKED, IDC_YOCHO_ON, [this] {
    UpdateData(TRUE);
    EnableYocho();
    ShowPartsNote();
  });
  On(BN_CLICKED, IDC_MARUME_ON, [this] {
    UpdateData(TRUE);
    EnableMarume();
  });
  // Shared by both head buttons. m_nHead must be read back first, because ShowFigures picks the
  // unit net pictures by it.
  auto head = [this] {
    UpdateData(TRUE);
    ShowFigures();
  };
  On(BN_CLICKED, IDC_HEAD_CS, head);
  On(BN_CLICKED, IDC_HEAD_UN, head);
  On(BN_CLICKED, IDC_KAISETU, [] { ShowFixedKaisetu(11420); });
  for (int id : {IDC_LB_FROM, IDC_LB_TO, IDC_LB_PITCH, IDC_L2_FROM, IDC_L2_TO, IDC_L2_PITCH})
    On(EN_KILLFOCUS, id, [this] { UpdateCount(); });
}

// The template id is the only mark of the kind; there is no separate flag to keep in step.
bool CStage2_LenDlg::IsSerac() const { return GetTemplateId() == CStage2_LenSeracDlg::IDD; }
bool CStage2_LenDlg::IsUnitNet() const { return GetTemplateId() == CStage2_LenUtnDlg::IDD; }

// Only borrows the case, its engine and the project pointer; a null case gives a null engine,
// which the methods check before use.
void CStage2_LenDlg::SetDataPtr(CCase* pCase, CKikaku* kikaku) {
  m_pCase = pCase;
  m_pKikaku = kikaku;
  m_pEngine = pCase ? pCase->GetStg2EnginePtr() : nullptr;
}

// The radio groups are exchanged only where the template has them, so under SERAC m_nLenType keeps
// the value loaded from the engine. The numeric fields are left out altogether and go through
// SetEditValue and EditValue.
void CStage2_LenDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  if (!IsSerac()) DDX_Radio(pDX, IDC_TYPE_LB, m_nLenType);
  DDX_Check(pDX, IDC_SLIP_A, m_bSlide[0]);
  DDX_Check(pDX, IDC_SLIP_B, m_bSlide[1]);
  DDX_Check(pDX, IDC_SLIP_C, m_bSlide[2]);
  DDX_Check(pDX, IDC_MIN_L2, m_bMinL2);
  DDX_Check(pDX, IDC_YOCHO_ON, m_bYocho);
  DDX_Check(pDX, IDC_MARUME_ON, m_bMarume);
  if (IsUnitNet()) DDX_Radio(pDX, IDC_HEAD_CS, m_nHead);
  DDX_Text(pDX, IDC_COUNT, m_strCount);
}

BOOL CStage2_LenDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  const int type = m_pCase ? m_pCase->GetKohoType() : 0;
  // A repeat case offers up to three slip surfaces to choose from by check box; any other case
  // shows only the fixed text for the specified surface.
  const bool repeat = m_pCase && m_pCase->IsRepeatCase();
  arrange::ShowIds(*this, {IDC_SLIP_SITEI}, !repeat);
  arrange::ShowIds(*this, {IDC_SLIP_A, IDC_SLIP_B, IDC_SLIP_C}, repeat);
  if (repeat) {
    // Style 0 means circular slip surfaces; for any other style the same three boxes are captioned
    // as straight ones.
    const bool circle = m_pCase->GetRepeatStyleCase() == 0;
    SetDlgItemText(IDC_SLIP_A, circle ? "円弧A" : "直線A");
    SetDlgItemText(IDC_SLIP_B, circle ? "円弧B" : "直線B");
    SetDlgItemText(IDC_SLIP_C, circle ? "円弧C" : "直線C");
  }
  if (IsSerac()) {
    SetDlgItemText(IDC_FORMULA, "( 余長＋挿入長 )");
    arrange::ShowIds(*this, {IDC_NOTE}, false);
  } else if (IsUnitNet()) {
    arrange::ShowIds(*this, {IDC_FORMULA, IDC_NOTE}, false);
  } else if (type == 2) {
    // No sum is shown for type 2, since this method treats the insertion length as the total
    // length, as the note tells the user.
    SetDlgItemText(IDC_FORMULA, "");
    SetDlgItemText(IDC_NOTE,
                   "※LL補強土工法は、補強材と主筋がＬ字型の鋼材１本からなっていますが\n"
                   "   システムの便宜上、挿入長を全長として扱っています。");
  } else {
    // For these types the facing thickness is part of the total length, so the formula names it;
    // for the others the total is extra length plus insertion length.
    const bool facing = type == 0 || type == 3 || type == 4;
    SetDlgItemText(IDC_FORMULA, facing ? "( 余長＋のり面工厚さ＋挿入長 )" : "( 余長＋挿入長 )");
    SetDlgItemText(IDC_NOTE, "");
    if (type == 0) arrange::ShowIds(*this, {IDC_NOTE}, false);
  }
  if (m_pEngine) {
    const CStg2Engine& e = *m_pEngine;
    m_nLenType = e.NagasaMode;
    arrange::SetEditValue(*this, IDC_LB_FROM, e.LFrom);
    arrange::SetEditValue(*this, IDC_LB_TO, e.LTo);
    arrange::SetEditValue(*this, IDC_LB_PITCH, e.LPitch);
    arrange::SetEditValue(*this, IDC_L2_FROM, e.L2From);
    arrange::SetEditValue(*this, IDC_L2_TO, e.L2To);
    arrange::SetEditValue(*this, IDC_L2_PITCH, e.L2Pitch);
    for (int i = 0; i < 3; ++i) m_bSlide[i] = e.TaisyoSuberi[i];
    m_bMinL2 = e.L2Saiteki;
    arrange::SetEditValue(*this, IDC_L2MIN, e.L2min);
    arrange::SetEditValue(*this, IDC_LMIN, e.Lmin);
    arrange::SetEditValue(*this, IDC_LMAX, e.Lmax);
    m_bYocho = e.YochoOn;
    arrange::SetEditValue(*this, IDC_YOCHO, e.YochoVal);
    m_bMarume = e.MarumeOn;
    arrange::SetEditValue(*this, IDC_MARUME, e.MarumeTani);
  }
  // The head type is stored with the estimate conditions, not in the engine, so it is loaded apart
  // from the block above.
  if (IsUnitNet() && m_pCase) m_nHead = m_pCase->GetEstyManager()->GetJoukenGaisan().UtnHeadOld ? 1 : 0;
  // The members must reach the controls before UpdateCount below, which starts by reading the
  // controls back into the members.
  UpdateData(FALSE);
  EnableLengthType();
  EnableMinimum();
  EnableYocho();
  EnableMarume();
  ShowPartsNote();
  UpdateCount();
  ShowFigures();
  return TRUE;
}

// Enables the row of fields for the chosen length type and greys the other. With neither button
// selected (-1) both rows are grey. SERAC has no choice to make, so its L2 row stays as created.
void CStage2_LenDlg::EnableLengthType() {
  if (IsSerac()) return;
  const bool lb = m_nLenType == 0;
  const bool l2 = m_nLenType == 1;
  arrange::EnableIds(*this, {IDC_LB_LABEL, IDC_LB_FROM, IDC_LB_TILDE, IDC_LB_TO, IDC_LB_PITCH, IDC_LB_UNIT}, lb);
  arrange::EnableIds(*this, {IDC_L2_LABEL, IDC_L2_FROM, IDC_L2_TILDE, IDC_L2_TO, IDC_L2_PITCH, IDC_L2_UNIT}, l2);
}

void CStage2_LenDlg::EnableMinimum() {
  // The total minimum and the slip surfaces matter as soon as L2 plays a part: under SERAC, with
  // L2 as the length type, or when the smallest L2 is sought. With the insertion length chosen and
  // that box clear, everything here is grey; switching to L2 enables Lmin and the surfaces, but
  // L2min still waits for the box.
  const bool f = IsSerac() || m_nLenType == 1 || m_bMinL2;
  arrange::EnableIds(*this, {IDC_LMIN_LABEL, IDC_LMIN, IDC_LMIN_UNIT}, f);
  arrange::EnableIds(*this, {IDC_L2MIN_LABEL, IDC_L2MIN, IDC_L2MIN_UNIT}, m_bMinL2 != 0);
  arrange::EnableIds(*this, {IDC_SLIP_SITEI}, f);
  const int ids[3] = {IDC_SLIP_A, IDC_SLIP_B, IDC_SLIP_C};
  // A box also needs its slip surface to exist in the case, so a surface that was never set up
  // cannot be ticked.
  for (int i = 0; i < 3; ++i)
    arrange::EnableIds(*this, {ids[i]}, f && m_pCase && m_pCase->GetSuberiST1(i) != nullptr);
}

void CStage2_LenDlg::EnableYocho() { arrange::EnableIds(*this, {IDC_YOCHO, IDC_YOCHO_UNIT}, m_bYocho != 0); }

void CStage2_LenDlg::EnableMarume() { arrange::EnableIds(*this, {IDC_MARUME, IDC_MARUME_UNIT}, m_bMarume != 0); }

// Tells the user that a special part brings its own extra length in place of the one entered. It
// is shown only for method type 0, with the extra length switched on and one of the four parts in
// use.
void CStage2_LenDlg::ShowPartsNote() {
  if (IsSerac() || IsUnitNet()) return;
  const CStg2Engine* e = m_pEngine;
  const bool part = e && (e->IsPartsUfo() || e->IsPartsNavel() || e->IsPartsFlat() || e->IsPartsBell());
  const bool show = m_pCase && m_pCase->GetKohoType() == 0 && m_bYocho && part;
  arrange::ShowIds(*this, {IDC_PARTS_NOTE, IDC_PARTS_NAME, IDC_PARTS_YOCHO}, show);
  // Name and length are looked up only when shown. This also guards the engine pointer, since show
  // can be true only if e is not null.
  if (!show) return;
  static const char* const kNames[4] = {"特殊部品：UFOキャップ", "特殊部品：ネイブルシステム", "特殊部品：フラットキャップ",
                                        "特殊部品：ベルキャップF"};
  const int select = e->GetPartsSelect();
  // An index outside the four names gives an empty caption instead of reading past the table.
  Item<CZ_Label>(IDC_PARTS_NAME)->SetCaption(select >= 0 && select < 4 ? kNames[select] : "");
  Item<CZ_Label>(IDC_PARTS_YOCHO)->SetCaption(Format("余長　　：%.2f(m)", e->GetPartsYocho(select)));
}

// Chooses the two pictures by kind: a fixed pair for SERAC, a pair by head type for the unit net,
// and otherwise the pair LenBitmaps gives for the method type. If it has none, the pictures are
// left as they are.
void CStage2_LenDlg::ShowFigures() {
  int first = 0;
  int second = 0;
  if (IsSerac()) {
    first = 11412;
    second = 11411;
  } else if (IsUnitNet()) {
    first = m_nHead == 1 ? 11380 : 11488;
    second = m_nHead == 1 ? 11377 : 11489;
  } else if (!arrange::LenBitmaps(m_pCase ? m_pCase->GetKohoType() : 0, &first, &second)) {
    return;
  }
  ChangePic(this, IDC_FIGURE1, first, 0, true);
  ChangePic(this, IDC_FIGURE2, second, 0, true);
}

// EnableMinimum has to follow as well, because the length type is one of its conditions.
void CStage2_LenDlg::OnLengthType() {
  UpdateData(TRUE);
  EnableLengthType();
  EnableMinimum();
  UpdateCount();
}

// Reads the controls, counts on a temporary engine and shows the result through m_strCount. The
// closing UpdateData(FALSE) puts back the choices just read along with the new count, and does not
// disturb the edit fields.
void CStage2_LenDlg::UpdateCount() {
  UpdateData(TRUE);
  CStg2Engine scratch;
  // Angles and spacings are not edited here, so the arrangement side comes from the stored engine.
  if (m_pEngine) arrange::TakeArrangement(scratch, *m_pEngine);
  // SERAC is counted by L2 whatever m_nLenType was loaded with, matching the mode OnOK stores.
  scratch.NagasaMode = IsSerac() ? 1 : m_nLenType;
  scratch.LFrom = arrange::EditValue(*this, IDC_LB_FROM);
  scratch.LTo = arrange::EditValue(*this, IDC_LB_TO);
  scratch.LPitch = arrange::EditValue(*this, IDC_LB_PITCH);
  scratch.L2From = arrange::EditValue(*this, IDC_L2_FROM);
  scratch.L2To = arrange::EditValue(*this, IDC_L2_TO);
  scratch.L2Pitch = arrange::EditValue(*this, IDC_L2_PITCH);
  // The SERAC and unit net templates imply their method type, 3 and 8; only the standard one has
  // to ask the case.
  const int type = IsSerac() ? 3 : IsUnitNet() ? 8 : (m_pCase ? m_pCase->GetKohoType() : 0);
  m_strCount = Format("%d", arrange::CountTrials(scratch, m_pEngine, m_pKikaku, type));
  UpdateData(FALSE);
}

void CStage2_LenDlg::OnEnterKey(CWnd* focus) { arrange::EnterMovesUnlessOk(*this, focus); }

void CStage2_LenDlg::OnOK() {
  UpdateData(TRUE);
  // Must be created before the engine is changed, so that it meets the old conditions; Confirm
  // comes after the last engine write.
  CStage2ConditionsKept kept(m_pCase, m_pEngine);
  if (m_pEngine) {
    CStg2Engine& e = *m_pEngine;
    // The SERAC template has no insertion length fields, so the stored range is left untouched
    // rather than overwritten from controls that do not exist.
    if (!IsSerac()) {
      e.NagasaMode = m_nLenType;
      e.LFrom = arrange::EditValue(*this, IDC_LB_FROM);
      e.LTo = arrange::EditValue(*this, IDC_LB_TO);
      e.LPitch = arrange::EditValue(*this, IDC_LB_PITCH);
    }
    e.L2From = arrange::EditValue(*this, IDC_L2_FROM);
    e.L2To = arrange::EditValue(*this, IDC_L2_TO);
    e.L2Pitch = arrange::EditValue(*this, IDC_L2_PITCH);
    for (int i = 0; i < 3; ++i) e.TaisyoSuberi[i] = m_bSlide[i];
    e.L2Saiteki = m_bMinL2;
    e.L2min = arrange::EditValue(*this, IDC_L2MIN);
    e.Lmin = arrange::EditValue(*this, IDC_LMIN);
    // Only SERAC has this field; under the other kinds the stored maximum stays as it was.
    if (IsSerac()) e.Lmax = arrange::EditValue(*this, IDC_LMAX);
    e.YochoOn = m_bYocho;
    e.YochoVal = arrange::EditValue(*this, IDC_YOCHO);
    e.MarumeOn = m_bMarume;
    e.MarumeTani = arrange::EditValue(*this, IDC_MARUME);
    // Fixes the mode to L2, the only length type SERAC offers, even if the engine held the other
    // one.
    if (IsSerac()) e.NagasaMode = 1;
  }
  // A refusal leaves the dialog open, with the user's entries still in the controls.
  if (!kept.Confirm("補強材の長さ条件")) return;
  // Written only once Confirm has passed, so a refusal leaves the estimate's head type unchanged.
  // An unselected head (-1) is stored as 0, the new type.
  if (IsUnitNet() && m_pCase) m_pCase->GetEstyManager()->GetJoukenGaisan().UtnHeadOld = m_nHead == 1 ? 1 : 0;
  stage::SendModified();
  EndDialog(IDOK);
}
