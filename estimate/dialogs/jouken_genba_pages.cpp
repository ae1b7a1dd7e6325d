/*
 * Builds the six variants of the site page and ties the chosen site or machine to the pictures,
 * the texts and the diameter warning. One class serves them all, with m_kind selecting the stored
 * field, the first radio button and the diameter rules. SetJoukenPointer loads the choice,
 * DDX_Radio carries it between m_nChoice and the buttons, OnChoice publishes it in KikaiSelect for
 * the other tabs, and SaveJouken stores it. The choice is a position in the radio group, so the
 * order in which the builders add the buttons is part of the stored data. The Hal variant has no
 * choice at all.
 */
#include "estimate/dialogs/jouken_genba_pages.h"

#include "estimate/dialogs/jouken_sakkou_pages.h"
#include "estimate/model/jouken_gaisan.h"
#include "estimate/dialogs/estimate_pictures.h"

namespace {
using GB = CJoukenGenbaDlg;
using GKind = CJoukenGenbaDlg::Kind;
// The columns lie 93 units apart and a picture is 88 wide, which leaves a gap of 5.
constexpr int kGenbaX[3] = {10, 103, 196};
constexpr int kGenbaPicY = 59;
constexpr int kGenbaTextY = 131;

// The lines are 11 units apart, so five texts start at 131, 142, 153, 164 and 175. Texts that are
// rewritten later need their own id; fixed ones can pass -1.
void AddGenbaTexts(std::vector<ControlItem>& c, int col, std::initializer_list<std::pair<int, const char*>> texts) {
  int y = kGenbaTextY;
  for (const auto& t : texts) {
    c.push_back({CtlKind::Static, t.first, t.second, kGenbaX[col], y, 90, 9});
    y += 11;
  }
}
// A picture ends at 59 + 68 = 127, just above the first text line at 131. Its content is painted
// by OnDrawItem.
void AddGenbaPicture(std::vector<ControlItem>& c, int col, int id, UINT style = 0) {
  c.push_back({CtlKind::Picture, id, "", kGenbaX[col], kGenbaPicY, 88, 68, style});
}
std::vector<ControlItem> GenbaHeader() {
  std::vector<ControlItem> c = DiameterHeaderControls("現場条件に対応している削孔径ではありません。");
  c.push_back({CtlKind::GroupBox, -1, "現場条件", 5, 18, 285, 190});
  return c;
}

// The five radio buttons form one group across two headings, and only the first carries WS_GROUP.
// Their positions are the stored values: 0 rope, 1 simple scaffolding, and 2 to 4 for site
// conditions Ⅰ to Ⅲ.
std::vector<ControlItem> UtnControls() {
  std::vector<ControlItem> c = GenbaHeader();
  c.push_back({CtlKind::RadioButton, GB::IDC_ROPE, "ロープ足場", kGenbaX[0], 42, 80, 10, WS_TABSTOP | WS_GROUP});
  c.push_back({CtlKind::RadioButton, GB::IDC_SIMPLE, "簡易足場", kGenbaX[1], 42, 80, 10});
  c.push_back({CtlKind::RadioButton, GB::IDC_COND1, "Ⅰ", kGenbaX[2], 42, 28, 10});
  c.push_back({CtlKind::RadioButton, GB::IDC_COND2, "Ⅱ", kGenbaX[2] + 29, 42, 28, 10});
  c.push_back({CtlKind::RadioButton, GB::IDC_COND3, "Ⅲ", kGenbaX[2] + 58, 42, 28, 10});
  c.push_back({CtlKind::Static, -1, "ユニットネット方式", kGenbaX[0], 29, 150, 9});
  c.push_back({CtlKind::Static, -1, "市場単価方式", kGenbaX[2], 29, 50, 9});
  c.push_back({CtlKind::Static, -1, "現場条件", kGenbaX[2] + 52, 29, 36, 9});
  c.push_back({CtlKind::Static, 2195, "自穿孔適用外", kGenbaX[2], 192, 90, 9});
  AddGenbaPicture(c, 0, GB::IDC_PIC_LEFT);
  AddGenbaPicture(c, 1, GB::IDC_PIC_MIDDLE);
  // The three right-hand pictures share one rectangle. ApplyRightColumn leaves only the one for
  // the chosen condition visible.
  AddGenbaPicture(c, 2, GB::IDC_PIC_RIGHT1);
  AddGenbaPicture(c, 2, GB::IDC_PIC_RIGHT2);
  AddGenbaPicture(c, 2, GB::IDC_PIC_RIGHT3);
  // The texts of this variant start empty because OnInitDialog fills them by id.
  AddGenbaTexts(c, 0, {{2318, ""}, {2319, ""}, {2320, ""}, {2321, ""}, {2322, ""}});
  AddGenbaTexts(c, 1, {{2326, ""}, {2328, ""}, {2330, ""}, {2332, ""}, {2334, ""}});
  AddGenbaTexts(c, 2, {{2327, ""}, {2329, ""}, {2331, ""}, {2333, ""}, {2335, ""}});
  return c;
}

// The first index is the site condition, Ⅰ to Ⅲ, and the second the text line. Two variants use
// it: the market price page shows all three sets side by side, and the unit-net page shows one at
// a time in its right column.
const char* const kSijoTexts[3][5] = {
    {"削孔時足場： なし", "作業足場： ロープ足場", "法面垂直高： 30m以下", "削孔長： 1m～5m", "削孔径： 42mm～65mm"},
    {"削孔時足場： 単管・土足場", "作業足場： 単管・土足場", "法面垂直高： 40m以下", "削孔長： 1m～5m", "削孔径： 42mm～65mm"},
    {"削孔時足場： ロープ足場", "作業足場： ロープ足場", "法面垂直高： 40m以下", "削孔長： 1m～2m", "削孔径： 42mm～50mm"}};

std::vector<ControlItem> SijoControls() {
  std::vector<ControlItem> c = GenbaHeader();
  const char* const names[3] = {"現場条件Ⅰ", "現場条件Ⅱ", "現場条件Ⅲ"};
  const int radios[3] = {GB::IDC_COND1, GB::IDC_COND2, GB::IDC_COND3};
  // WS_GROUP on the first button alone keeps the three together, so the stored values here are 0
  // to 2 for conditions Ⅰ to Ⅲ, not 2 to 4 as on the unit-net page.
  for (int i = 0; i < 3; ++i)
    c.push_back({CtlKind::RadioButton, radios[i], names[i], kGenbaX[i], 34, 80, 10, i == 0 ? WS_TABSTOP | WS_GROUP : 0u});
  const int pics[3] = {GB::IDC_PIC_RIGHT1, GB::IDC_PIC_RIGHT2, GB::IDC_PIC_RIGHT3};
  for (int i = 0; i < 3; ++i) {
    AddGenbaPicture(c, i, pics[i]);
    AddGenbaTexts(c, i, {{-1, kSijoTexts[i][0]}, {-1, kSijoTexts[i][1]}, {-1, kSijoTexts[i][2]}, {-1, kSijoTexts[i][3]},
                         {-1, kSijoTexts[i][4]}});
  }
  return c;
}

// The button ids are reused by position: IDC_ROPE and IDC_SIMPLE are both leg hammers here, on
// rope and on pipe scaffolding, and IDC_ROTARY is choice 2.
std::vector<ControlItem> NnfControls() {
  std::vector<ControlItem> c = GenbaHeader();
  c.push_back({CtlKind::RadioButton, GB::IDC_ROPE, "レッグハンマ", kGenbaX[0], 30, 80, 10, WS_TABSTOP | WS_GROUP});
  c.push_back({CtlKind::RadioButton, GB::IDC_SIMPLE, "レッグハンマ", kGenbaX[1], 30, 80, 10});
  c.push_back({CtlKind::RadioButton, GB::IDC_ROTARY, "ロータリー軽量型", kGenbaX[2], 30, 80, 10});
  c.push_back({CtlKind::Static, -1, "(ロープ足場)", kGenbaX[0] + 10, 41, 80, 9});
  c.push_back({CtlKind::Static, -1, "(単管足場)", kGenbaX[1] + 10, 41, 80, 9});
  c.push_back({CtlKind::Static, -1, "(単管足場)", kGenbaX[2] + 10, 41, 80, 9});
  c.push_back({CtlKind::Static, 2195, "自穿孔適用外", kGenbaX[2], 192, 90, 9});
  AddGenbaPicture(c, 0, GB::IDC_PIC_LEFT);
  AddGenbaPicture(c, 1, GB::IDC_PIC_MIDDLE);
  AddGenbaPicture(c, 2, GB::IDC_PIC_RIGHT3);
  // The empty entry 2322, like 2334 in the next column, gets its diameter in OnInitDialog, where
  // it depends on the material type.
  AddGenbaTexts(c, 0, {{2319, "作業足場： ロープ足場"}, {2321, "削孔長： 2mまで"}, {2322, ""}});
  AddGenbaTexts(c, 1, {{2328, "作業足場： 単管足場"}, {2332, ""}, {2334, ""}});
  AddGenbaTexts(c, 2, {{2329, "作業足場： 単管足場"}, {2333, ""}, {2335, "削孔径： 90mm"}});
  return c;
}

// One builder for two variants whose third and fourth buttons ask different questions: use of a
// casing, or whether the hole wall stands by itself.
std::vector<ControlItem> EsnEghControls(bool egh) {
  std::vector<ControlItem> c = GenbaHeader();
  c.push_back({CtlKind::RadioButton, GB::IDC_ROPE, "ロープ足場", kGenbaX[0], 42, 80, 10, WS_TABSTOP | WS_GROUP});
  c.push_back({CtlKind::RadioButton, GB::IDC_SIMPLE, "簡易足場", kGenbaX[1], 42, 80, 10});
  // The captions are swapped on purpose of the stored value: choice 2 is "しない" for the casing but
  // "する" for the standing wall. In both variants choice 2 is therefore the case that takes 65 mm.
  c.push_back({CtlKind::RadioButton, egh ? GB::IDC_WALL_YES : GB::IDC_CASING_NO, egh ? "する" : "しない", kGenbaX[2] + 46, 38, 44, 10});
  c.push_back({CtlKind::RadioButton, egh ? GB::IDC_WALL_NO : GB::IDC_CASING_YES, egh ? "しない" : "する", kGenbaX[2] + 46, 48, 44, 10});
  c.push_back({CtlKind::Static, -1, "さく岩機", kGenbaX[0], 29, 60, 9});
  if (!egh) c.push_back({CtlKind::Static, 2394, "自穿孔のみ適用", kGenbaX[1], 29, 80, 9});
  c.push_back({CtlKind::Static, -1, "ボーリングマシン", kGenbaX[2], 29, 90, 9});
  c.push_back({CtlKind::Static, -1, egh ? "孔壁の自立" : "ｹｰｼﾝｸﾞ併用", kGenbaX[2], 43, 44, 9});
  c.push_back({CtlKind::Static, 2195, egh ? "自穿孔適用外" : "他穿孔のみ適用", kGenbaX[2], 192, 90, 9});
  AddGenbaPicture(c, 0, GB::IDC_PIC_LEFT);
  AddGenbaPicture(c, 1, GB::IDC_PIC_MIDDLE);
  AddGenbaPicture(c, 2, GB::IDC_PIC_BORING);
  if (egh) {
    AddGenbaTexts(c, 0, {{2319, "作業足場： ロープ足場"}, {2322, "削孔径： 45mm～50mm"}});
    AddGenbaTexts(c, 1, {{2328, "作業足場： 単管足場"}, {2334, "削孔径： 45mm～50mm"}});
    AddGenbaTexts(c, 2, {{2329, "作業足場： 単管足場"}, {2335, "削孔径： 65mm (自立する)"}, {2338, "削孔径： 90mm (自立しない)"}});
  } else {
    AddGenbaTexts(c, 0, {{2319, "作業足場： ロープ足場"}, {2321, "削孔長： 2mまで"}, {2322, "削孔径： 45mm～50mm"}});
    AddGenbaTexts(c, 1, {{2328, "作業足場： 単管足場"}, {2332, "削孔長： 3mまで"}, {2334, "削孔径： 45mm～50mm"}});
    AddGenbaTexts(c, 2, {{2329, "作業足場： 単管足場"}, {2333, "削孔長： 7mまで"}, {2335, "削孔径： 65mm"},
                         {2338, "(ケーシング併用 65・90mm)"}});
  }
  return c;
}

// There are no radio buttons here: machine and diameter are fixed texts. The picture starts hidden
// and is shown by OnInitDialog.
std::vector<ControlItem> HalControls() {
  std::vector<ControlItem> c = {
      {CtlKind::Static, -1, "削孔径", 7, 6, 30, 9},
      {CtlKind::Static, GB::IDC_DIA_TEXT, "90.0", 38, 6, 30, 9, SS_RIGHT},
      {CtlKind::Static, GB::IDC_DIA_UNIT, "(mm)", 70, 6, 20, 9},
      {CtlKind::Label, GB::IDC_DIA_WARNING, "現場条件に対応している削孔径ではありません。", 95, 6, 195, 9, WS_HIDDEN},
      {CtlKind::GroupBox, -1, "削孔機械", 5, 18, 160, 60},
      {CtlKind::Static, -1, "■ﾎﾞｰﾘﾝｸﾞﾏｼﾝ （ﾛｰﾀﾘｰﾊﾟｰｶｯｼｮﾝ式）", 12, 30, 150, 9},
      {CtlKind::Static, -1, "ﾎﾞｰﾘﾝｸﾞﾏｼﾝ（ｸﾛｰﾗ型）", 20, 44, 140, 9},
      {CtlKind::Static, -1, "削孔径： 90mm (二重管)", 20, 58, 140, 9},
      {CtlKind::Static, -1, "削孔機械の例", 172, 20, 110, 9},
      {CtlKind::Picture, GB::IDC_PIC_HAL, "", 172, 31, 115, 95, WS_HIDDEN},
      {CtlKind::Static, GB::IDC_CREDIT, "", 172, 128, 115, 9},
      {CtlKind::PushButton, GB::IDC_KIKAI_INFO, "削孔機械の情報", 172, 218, 115, 14, WS_HIDDEN},
  };
  return c;
}

// The templates stand before their registrars because objects at namespace scope are initialised
// in file order.
const DialogTemplate kGenba4214 = PageTemplate(4214, UtnControls());
const DialogTemplate kGenba4204 = PageTemplate(4204, SijoControls());
const DialogTemplate kGenba4216 = PageTemplate(4216, NnfControls());
const DialogTemplate kGenba4252 = PageTemplate(4252, EsnEghControls(false));
const DialogTemplate kGenba4303 = PageTemplate(4303, EsnEghControls(true));
const DialogTemplate kGenba4304 = PageTemplate(4304, HalControls());
const plat::DialogTemplateRegistrar kGenbaReg1(kGenba4214), kGenbaReg2(kGenba4204), kGenbaReg3(kGenba4216),
    kGenbaReg4(kGenba4252), kGenbaReg5(kGenba4303), kGenbaReg6(kGenba4304);

// Some ids show another picture on the Nnf page. The result 0 means that the id is no picture of
// this page, and OnDrawItem relies on that to pass the control on.
int GenbaBitmap(GKind kind, int id) {
  switch (id) {
    case GB::IDC_PIC_LEFT: return kind == GKind::Nnf ? 4233 : 4200;
    case GB::IDC_PIC_MIDDLE: return kind == GKind::Nnf ? 4235 : 4232;
    case GB::IDC_PIC_RIGHT1: return 4202;
    case GB::IDC_PIC_RIGHT2: return 4201;
    case GB::IDC_PIC_RIGHT3: return kind == GKind::Nnf ? 4234 : 4200;
    case GB::IDC_PIC_BORING: return 4201;
    case GB::IDC_PIC_HAL: return 4163;
    default: return 0;
  }
}
}  // namespace

CJoukenGenbaDlg::CJoukenGenbaDlg(UINT idd, Kind kind, CWnd* parent) : CJoukenPageDlg(idd, parent), m_kind(kind) {
  // The site pages keep the dialog's own Enter.
  m_bEnterMovesOn = false;
  // The ids of all variants are registered at once. A template contains only some of them, and the
  // handler of an absent button is simply not called.
  for (int id : {IDC_ROPE, IDC_SIMPLE, IDC_COND1, IDC_COND2, IDC_COND3, IDC_ROTARY, IDC_CASING_NO, IDC_CASING_YES,
                 IDC_WALL_YES, IDC_WALL_NO})
    On(BN_CLICKED, id, &GB::OnChoice);
}

// Returns the address inside the object passed in, so the same mapping serves loading from the
// case and saving into the working copy. Hal has no such field and gets null, which both callers
// must test.
int* CJoukenGenbaDlg::ChoiceField(CJoukenGaisan& j) const {
  switch (m_kind) {
    case Kind::SijoTanka: return &j.GenbaJouken;
    case Kind::Nnf: return &j.KikaiNnf;
    case Kind::Utn: return &j.KikaiUtn;
    case Kind::Esn: return &j.KikaiEsn;
    case Kind::Egh: return &j.KikaiEgh;
    default: return nullptr;
  }
}

// The group starts at IDC_COND1 only on the market price page. Elsewhere that id may be in the
// middle of a group, and counting from it would shift the stored values.
int CJoukenGenbaDlg::FirstRadio() const { return m_kind == Kind::SijoTanka ? IDC_COND1 : IDC_ROPE; }

void CJoukenGenbaDlg::SetJoukenPointer(CJoukenGaisan* jouken) {
  CJoukenPageDlg::SetJoukenPointer(jouken);
  if (!jouken) return;
  if (int* field = ChoiceField(*jouken)) {
    m_nChoice = *field;
    // Published at once rather than on the first click, so the soil page finds the right machine
    // even if this tab was never opened.
    jouken->KikaiSelect = m_nChoice;
  }
}

void CJoukenGenbaDlg::DoDataExchange(CDataExchange* pDX) {
  // DDX_Radio counts from the first button of the group and uses -1 when none is checked. Hal is
  // left out because it has no group to count.
  if (m_kind != Kind::Hal) DDX_Radio(pDX, FirstRadio(), m_nChoice);
}

BOOL CJoukenGenbaDlg::OnInitDialog() {
  CJoukenPageDlg::OnInitDialog();
  // Hal leaves early: it has its own fixed diameter text, so the shared header is not applied.
  if (m_kind == Kind::Hal) {
    Show(IDC_PIC_HAL, true);
    SetDlgItemText(IDC_CREDIT, PhotoCredit(1));
    if (auto* w = Item<CZ_Label>(IDC_DIA_WARNING)) w->SetForeColor(RGB(255, 0, 0));
    ApplyWarning();
    return TRUE;
  }
  ApplyDiameterHeader();
  if (m_kind == Kind::Utn) {
    const std::pair<int, const char*> texts[] = {
        {2318, "削孔時足場： ロープ足場"}, {2319, "作業足場： ロープ足場"}, {2320, ""}, {2321, "削孔長： 5m程度まで"},
        {2322, "削孔径： 42mm～65mm"},     {2326, "削孔時足場： 単管足場"}, {2328, "作業足場： 単管足場"}, {2330, ""},
        {2332, "削孔長： 5m程度まで"},     {2334, "削孔径： 42mm～65mm"}};
    for (const auto& t : texts) SetDlgItemText(t.first, t.second);
    const int right[5] = {IDC_R2327, IDC_R2329, IDC_R2331, IDC_R2333, IDC_R2335};
    // The texts of condition Ⅲ fill the right column first, so it is not blank when choice 0 or 1
    // is stored. ApplyRightColumn then replaces them for choices 2 to 4.
    for (int i = 0; i < 5; ++i) SetDlgItemText(right[i], kSijoTexts[2][i]);
    for (int id : {IDC_PIC_RIGHT1, IDC_PIC_RIGHT2, IDC_PIC_RIGHT3}) Show(id, true);
    ApplyRightColumn();
  }
  if (m_kind == Kind::Nnf) {
    // The texts follow the same test as ApplyWarning: material type 1 allows 50 mm alone, the
    // others 50 or 65 mm. A change to one needs the same change in the other.
    const bool self = m_pJouken && m_pJouken->GetKouzaiType() == 1;
    SetDlgItemText(IDC_T2322, self ? "削孔径： 50mm" : "削孔径： 50・65mm");
    SetDlgItemText(IDC_T2334, self ? "削孔径： 50mm" : "削孔径： 50・65mm");
  }
  ApplyWarning();
  return TRUE;
}

void CJoukenGenbaDlg::ApplyRightColumn() {
  // Choices 0 and 1 belong to the other two columns, so the right column keeps what it last
  // showed.
  if (m_kind != Kind::Utn || m_nChoice < 2 || m_nChoice > 4) return;
  // Choice 3 gives k = 1, which shows IDC_PIC_RIGHT2 and the texts of condition Ⅱ.
  const int k = m_nChoice - 2;
  const int pics[3] = {IDC_PIC_RIGHT1, IDC_PIC_RIGHT2, IDC_PIC_RIGHT3};
  for (int i = 0; i < 3; ++i) Show(pics[i], i == k);
  const int right[5] = {IDC_R2327, IDC_R2329, IDC_R2331, IDC_R2333, IDC_R2335};
  for (int i = 0; i < 5; ++i) SetDlgItemText(right[i], kSijoTexts[k][i]);
}

void CJoukenGenbaDlg::ApplyWarning() {
  const double d = m_kind == Kind::Hal ? (m_pJouken ? m_pJouken->Sakkoukei : NO_VALUE) : Diameter();
  if (m_kind == Kind::Hal) {
    // Only 90 mm fits this machine. A diameter that is not set raises no warning.
    Show(IDC_DIA_WARNING, d != NO_VALUE && d != 90);
    return;
  }
  const int c = m_nChoice;
  if (c < 0) return;  // no choice: the warning keeps its state
  bool fits = true;
  switch (m_kind) {
    // Condition Ⅲ has the narrower limit of 50 mm. It is choice 4 here but choice 2 on the market
    // price page below, because two other buttons come first in this group.
    case Kind::Utn: fits = c == 4 ? DiameterIn(d, 42, 50) : DiameterIn(d, 42, 65); break;
    case Kind::SijoTanka: fits = c == 2 ? DiameterIn(d, 42, 50) : DiameterIn(d, 42, 65); break;
    case Kind::Nnf: {
      const bool self = m_pJouken && m_pJouken->GetKouzaiType() == 1;
      // Choice 2 is the rotary machine, which takes 90 mm only. For the leg hammers the material
      // type decides.
      fits = c == 2 ? d == 90 : (self ? d == 50 : DiameterIs(d, 50, 65));
      break;
    }
    // A 65 mm hole does not fit choices 0 and 1, which end at 50 mm, but fits choice 2. With the
    // casing, choice 3, both 65 and 90 mm are accepted.
    case Kind::Esn: fits = c <= 1 ? DiameterIn(d, 45, 50) : (c == 2 ? d == 65 : DiameterIs(d, 65, 90)); break;
    // Differs from the line above in choice 3 only: a wall that does not stand by itself takes 90
    // mm and not 65.
    case Kind::Egh: fits = c <= 1 ? DiameterIn(d, 45, 50) : (c == 2 ? d == 65 : d == 90); break;
    default: break;
  }
  ShowDiameterWarning(fits);
}

void CJoukenGenbaDlg::OnChoice() {
  // Has to come first, because everything below works from m_nChoice and not from the buttons.
  UpdateData(TRUE);
  // Only the live selection changes here. The stored field of this variant waits for SaveJouken,
  // so cancelling the dialog leaves it as it was.
  if (m_pJouken) m_pJouken->KikaiSelect = m_nChoice;
  ApplyWarning();
  ApplyRightColumn();
  Invalidate();
}

void CJoukenGenbaDlg::SaveJouken(CJoukenGaisan& into) {
  // Reads the buttons once more, so the value saved is the one on screen.
  UpdateData(TRUE);
  int* field = ChoiceField(into);
  if (!field) return;
  *field = m_nChoice;
  const int c = m_nChoice;
  switch (m_kind) {
    case Kind::Utn:
      // Choices 1 and 3, simple scaffolding and condition Ⅱ, are the ones not worked from ropes
      // and store 1; 0, 2 and 4 store 0. With no choice the earlier value stays.
      if (c >= 0) into.SagyouAsiba = (c == 1 || c == 3) ? 1 : 0;
      break;
    case Kind::Nnf:
    case Kind::Esn:
    case Kind::Egh:
      // In these variants only the first button is rope scaffolding, so 0 stores 0 and every later
      // choice stores 1.
      if (c >= 0) into.SagyouAsiba = c == 0 ? 0 : 1;
      // Only the two boring machine choices say anything about the hole wall: 2, standing, stores
      // 0 and 3 stores 1. Under choices 0 and 1 the earlier value is kept.
      if (m_kind == Kind::Egh && (c == 2 || c == 3)) into.Koukabe = c == 3 ? 1 : 0;
      break;
    default: break;
  }
}

void CJoukenGenbaDlg::OnDrawItem(int id, LPDRAWITEMSTRUCT dis) {
  // A non-zero bitmap number means the page paints the control itself; everything else goes to the
  // base class.
  if (const int bitmap = GenbaBitmap(m_kind, id)) DrawEstimatePicture(dis->pDC, dis->rcItem, bitmap);
  else CDialog::OnDrawItem(id, dis);
}
