/*
 * Lays out and runs two frame pages, one for the horizontal span count and the four overhangs, one
 * for a plate width and an area method. On the first, loading copies the frame record into members
 * and then into controls, and saving goes the other way, with UpdateData as the step between
 * members and controls. The table kSides, the member arrays and the pointer arrays into the record
 * share one order: upper, lower, left, right. The choice of open value edits is made in one
 * method, which runs again after loading, after enabling and after a radio click.
 */
#include "facing/dialogs/han_jouken_frm_keijou_dlg.h"

#include "platform/core/ui.h"

namespace {
using HanJoukenFrmKeijouDlgT = CHanJoukenFrmKeijouDlg;

// The field takes whole numbers, so the cast to int in DoDataExchange drops no fraction, and the
// lower limit of 0 leaves -1 free to mean no entry.
constexpr NumSettings kSpanNum = {.decimals = 0, .lo = 0.0, .hi = 99.0, .integer = true};
constexpr NumSettings kRatioNum = {.decimals = 2, .lo = 0.01, .hi = 9.99};
constexpr NumSettings kLenNum = {.decimals = 2, .lo = 0.0, .hi = 9.99};

// One side's controls: group, link radio, factor edit and label, fixed radio, length edit and label.
struct HariSide {
  int group, link, ratio, ratioLabel, fix, len, lenLabel;
};
// Entries 0 and 1 are the overhangs of the vertical beams, 2 and 3 those of the horizontal beams.
// ApplyValueEdits relies on this split with its i < 2 test.
constexpr HariSide kSides[4] = {
    {HanJoukenFrmKeijouDlgT::IDC_UP_GROUP, HanJoukenFrmKeijouDlgT::IDC_UP_LINK, HanJoukenFrmKeijouDlgT::IDC_UP_RATIO, HanJoukenFrmKeijouDlgT::IDC_UP_RATIO_L, HanJoukenFrmKeijouDlgT::IDC_UP_FIX, HanJoukenFrmKeijouDlgT::IDC_UP_LEN, HanJoukenFrmKeijouDlgT::IDC_UP_LEN_L},
    {HanJoukenFrmKeijouDlgT::IDC_DN_GROUP, HanJoukenFrmKeijouDlgT::IDC_DN_LINK, HanJoukenFrmKeijouDlgT::IDC_DN_RATIO, HanJoukenFrmKeijouDlgT::IDC_DN_RATIO_L, HanJoukenFrmKeijouDlgT::IDC_DN_FIX, HanJoukenFrmKeijouDlgT::IDC_DN_LEN, HanJoukenFrmKeijouDlgT::IDC_DN_LEN_L},
    {HanJoukenFrmKeijouDlgT::IDC_LT_GROUP, HanJoukenFrmKeijouDlgT::IDC_LT_LINK, HanJoukenFrmKeijouDlgT::IDC_LT_RATIO, HanJoukenFrmKeijouDlgT::IDC_LT_RATIO_L, HanJoukenFrmKeijouDlgT::IDC_LT_FIX, HanJoukenFrmKeijouDlgT::IDC_LT_LEN, HanJoukenFrmKeijouDlgT::IDC_LT_LEN_L},
    {HanJoukenFrmKeijouDlgT::IDC_RT_GROUP, HanJoukenFrmKeijouDlgT::IDC_RT_LINK, HanJoukenFrmKeijouDlgT::IDC_RT_RATIO, HanJoukenFrmKeijouDlgT::IDC_RT_RATIO_L, HanJoukenFrmKeijouDlgT::IDC_RT_FIX, HanJoukenFrmKeijouDlgT::IDC_RT_LEN, HanJoukenFrmKeijouDlgT::IDC_RT_LEN_L},
};

// The two radios must stay adjacent with the link radio first. It opens a WS_GROUP and the factor
// edit opens the next one, so DDX_Radio sees just these two and yields 0 for linked and 1 for
// fixed. Positions are offsets from the group's corner: x 13, y 66 puts the link radio at 21, 78.
std::vector<ControlItem> SideControls(const HariSide& s, const char* caption, const char* spacing, int x, int y) {
  return {
      {CtlKind::GroupBox, s.group, caption, x, y, 170, 44},
      {CtlKind::RadioButton, s.link, "スパン長に連動", x + 8, y + 12, 70, 10, WS_TABSTOP | WS_GROUP},
      {CtlKind::RadioButton, s.fix, "固定値", x + 8, y + 28, 70, 10},
      {CtlKind::NumEdit, s.ratio, "", x + 80, y + 10, 30, 12, WS_TABSTOP | WS_GROUP, kRatioNum},
      {CtlKind::Static, s.ratioLabel, spacing, x + 114, y + 12, 50, 9},
      {CtlKind::NumEdit, s.len, "", x + 80, y + 26, 30, 12, WS_TABSTOP, kLenNum},
      {CtlKind::Static, s.lenLabel, "(m)", x + 114, y + 28, 20, 9},
  };
}

DialogTemplate KeijouTemplate() {
  std::vector<ControlItem> c = {
      {CtlKind::GroupBox, HanJoukenFrmKeijouDlgT::IDC_SPAN_GROUP, "横スパン数", 7, 7, 366, 28},
      {CtlKind::Static, HanJoukenFrmKeijouDlgT::IDC_SPAN_LABEL, "横枠における補強材のスパン数 ＝", 15, 20, 130, 9},
      {CtlKind::NumEdit, HanJoukenFrmKeijouDlgT::IDC_SPAN, "", 148, 18, 25, 12, WS_TABSTOP, kSpanNum},
      {CtlKind::Static, HanJoukenFrmKeijouDlgT::IDC_SPAN_UNIT, "(スパン)", 177, 20, 40, 9},
      {CtlKind::GroupBox, HanJoukenFrmKeijouDlgT::IDC_TATE_GROUP, "縦枠の張出し長", 7, 40, 366, 80},
      {CtlKind::Static, HanJoukenFrmKeijouDlgT::IDC_TATE_NOTE, "※のり枠の延長をしない配置のり面のみ有効", 15, 52, 300, 9},
  };
  for (auto& item : SideControls(kSides[0], "上側", "×縦間隔", 13, 66)) c.push_back(item);
  for (auto& item : SideControls(kSides[1], "下側", "×縦間隔", 193, 66)) c.push_back(item);
  c.push_back({CtlKind::GroupBox, HanJoukenFrmKeijouDlgT::IDC_YOKO_GROUP, "横枠の張出し長", 7, 126, 366, 80});
  c.push_back({CtlKind::Static, HanJoukenFrmKeijouDlgT::IDC_YOKO_NOTE, "※「張出し部を考慮した設計とする」の場合に有効", 15, 138, 300, 9});
  for (auto& item : SideControls(kSides[2], "左側", "×水平間隔", 13, 152)) c.push_back(item);
  for (auto& item : SideControls(kSides[3], "右側", "×水平間隔", 193, 152)) c.push_back(item);
  return {HanJoukenFrmKeijouDlgT::IDD, "", 380, 215, std::move(c), DS_CHILD};
}
// Must stay above its registrar, because objects in one source file are initialised in order of
// definition and the registrar needs a finished template.
const DialogTemplate kKeijouTemplate = KeijouTemplate();
const plat::DialogTemplateRegistrar kKeijouRegistered(kKeijouTemplate);

using P = CHanJoukenFrmPlateDlg;
constexpr NumSettings kWidthNum = {.decimals = 0, .lo = 0.0, .hi = 9999.0};
// The group caption and the labels 5382 and 5383 start empty because their text depends on the
// facing kind; ShowCaptions fills them.
const DialogTemplate kPlatePageTemplate = {
    P::IDD, "", 380, 200,
    {
        {CtlKind::Label, -1, "プレートの幅       u ＝", 15, 12, 80, 9},
        {CtlKind::NumEdit, P::IDC_WIDTH, "", 98, 10, 40, 12, WS_TABSTOP, kWidthNum},
        {CtlKind::Static, -1, "(mm)", 142, 12, 20, 9},
        {CtlKind::GroupBox, P::IDC_GROUP, "", 7, 30, 366, 44},
        {CtlKind::RadioButton, P::IDC_AREA0, "A ＝", 15, 42, 30, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, P::IDC_AREA1, "A ＝", 15, 58, 30, 10},
        {CtlKind::Label, 5382, "", 48, 42, 150, 9},
        {CtlKind::Label, 5383, "", 48, 58, 150, 9},
        {CtlKind::GroupBox, P::IDC_NOTE_GROUP, "", 7, 80, 366, 110},
        {CtlKind::Picture, 1080, "", 15, 92, 170, 90},
        {CtlKind::Picture, 1282, "", 195, 92, 170, 90},
    },
    DS_CHILD};
const plat::DialogTemplateRegistrar kPlatePageRegistered(kPlatePageTemplate);
}  // namespace

CHanJoukenFrmKeijouDlg::CHanJoukenFrmKeijouDlg(CWnd* parent) : CHanFramePage(IDD, parent) {
  for (const HariSide& s : kSides) {
    On(BN_CLICKED, s.link, &HanJoukenFrmKeijouDlgT::OnMode);
    On(BN_CLICKED, s.fix, &HanJoukenFrmKeijouDlgT::OnMode);
  }
}

void CHanJoukenFrmKeijouDlg::DoDataExchange(CDataExchange* pDX) {
  // The member uses -1 for no span count and the edit uses NO_VALUE, so the value is translated
  // before the exchange and back after it. The same lines serve both directions: a stored 3 goes
  // out as 3.0 and comes back as 3.
  double span = m_nYokoSpan == -1 ? NO_VALUE : m_nYokoSpan;
  DDX_Text(pDX, IDC_SPAN, span);
  m_nYokoSpan = span == NO_VALUE ? -1 : static_cast<int>(span);
  for (int i = 0; i < 4; ++i) {
    DDX_Radio(pDX, kSides[i].link, m_nMode[i]);
    DDX_Text(pDX, kSides[i].ratio, m_dRatio[i]);
    DDX_Text(pDX, kSides[i].len, m_dLen[i]);
  }
}

// Copies between the frame record and the page, and does nothing when there is no record. The
// pointer arrays let one loop serve all four sides, so their order must match kSides.
void CHanJoukenFrmKeijouDlg::UpdateCtrlData(BOOL save) {
  CHanJoukenFrm* f = Frm();
  if (!f) return;
  int* modes[4] = {&f->m_nHariModeU, &f->m_nHariModeD, &f->m_nHariModeL, &f->m_nHariModeR};
  double* ratios[4] = {&f->m_dHariRatioU, &f->m_dHariRatioD, &f->m_dHariRatioL, &f->m_dHariRatioR};
  double* lens[4] = {&f->m_dHariLenU, &f->m_dHariLenD, &f->m_dHariLenL, &f->m_dHariLenR};
  // UpdateData(TRUE) has to come first, otherwise the record would receive the members' old values
  // instead of what the controls show.
  if (save) {
    UpdateData(TRUE);
    f->m_nYokoSpan = m_nYokoSpan;
    for (int i = 0; i < 4; ++i) {
      *modes[i] = m_nMode[i];
      *ratios[i] = m_dRatio[i];
      *lens[i] = m_dLen[i];
    }
  } else {
    m_nYokoSpan = f->m_nYokoSpan;
    for (int i = 0; i < 4; ++i) {
      m_nMode[i] = *modes[i];
      m_dRatio[i] = *ratios[i];
      m_dLen[i] = *lens[i];
    }
    UpdateData(FALSE);
    ApplyValueEdits();
  }
}

// Reads the flag from the record, not from a control, so a changed overhang setting counts here
// only once it is stored there. Without a record the answer is no overhangs.
bool CHanJoukenFrmKeijouDlg::Haridasi() const {
  const CHanJoukenFrm* f = Frm();
  return f && f->m_bHaridasi != 0;
}

// Left and right also need the overhang flag, while the span count and the upper and lower sides
// follow the argument alone. The factor and length edits are left to ApplyValueEdits, which tests
// the facing data instead of the argument.
void CHanJoukenFrmKeijouDlg::SetEnableControl(BOOL enable) {
  const bool on = enable != FALSE;
  const bool h = Haridasi();
  EnableIds({IDC_SPAN_GROUP, IDC_SPAN_LABEL, IDC_SPAN_UNIT, IDC_SPAN}, on);
  EnableIds({IDC_TATE_GROUP, IDC_UP_GROUP, IDC_DN_GROUP, IDC_UP_LINK, IDC_UP_FIX, IDC_DN_LINK, IDC_DN_FIX}, on);
  EnableIds({IDC_YOKO_GROUP, IDC_TATE_NOTE, IDC_YOKO_NOTE}, on);
  EnableIds({IDC_LT_GROUP, IDC_RT_GROUP, IDC_LT_LINK, IDC_LT_FIX, IDC_RT_LINK, IDC_RT_FIX}, on && h);
  ApplyValueEdits();
}

// Opens at most one value per side: the factor in mode 0, the length in mode 1, neither in mode
// -1. With IsHan true, no overhangs and modes 0, 1, 0, 1, the upper factor and the lower length
// are open and both horizontal sides stay closed.
void CHanJoukenFrmKeijouDlg::ApplyValueEdits() {
  const bool han = m_pJouken && m_pJouken->IsHan();
  const bool h = Haridasi();
  for (int i = 0; i < 4; ++i) {
    const HariSide& s = kSides[i];
    const bool side = han && (i < 2 || h);
    EnableIds({s.ratio, s.ratioLabel}, side && m_nMode[i] == 0);
    EnableIds({s.len, s.lenLabel}, side && m_nMode[i] == 1);
  }
}

// The members still hold the previous choice when the click arrives, so the controls are read
// before the edits are switched.
void CHanJoukenFrmKeijouDlg::OnMode() {
  UpdateData(TRUE);
  ApplyValueEdits();
}

// ---- 1060 ----

CHanJoukenFrmPlateDlg::CHanJoukenFrmPlateDlg(CWnd* parent) : CHanFrameDbPage(IDD, parent) {}

void CHanJoukenFrmPlateDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, IDC_WIDTH, m_dWidth);
  DDX_Radio(pDX, IDC_AREA0, m_nArea);
}

void CHanJoukenFrmPlateDlg::SetEnableControl(BOOL enable) {
  for (CControl* c : Controls()) c->EnableWindow(enable);
}

// The area is a square of b, a rectangle b by b1 or a square of b1, depending on the facing kind.
// The second method subtracts a circle of diameter D: for b = 300 and D = 100 that is 90000 - 7854
// = 82146.
void CHanJoukenFrmPlateDlg::ShowCaptions() {
  const CHanJoukenFrm* f = Frm();
  SetDlgItemText(IDC_GROUP, (f ? f->GetWakuzaiName(false) : CString()) + "面の全面積の算出方法");
  const bool waku = m_pJouken && m_pJouken->IsWaku();
  const bool daik = m_pJouken && m_pJouken->IsDaik();
  SetDlgItemText(5382, waku ? "b{^2}" : daik ? "b・b1" : "b1{^2}");
  SetDlgItemText(5383, waku ? "b{^2}－π・D{^2} / 4" : daik ? "b・b1－π・D{^2} / 4" : "b1{^2}－π・D{^2} / 4");
}
