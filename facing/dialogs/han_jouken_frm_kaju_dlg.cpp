/*
 * Edits how the load on a frame is worked out: whether the overhang counts, which of four load
 * formulas applies, and whether the length per member comes from the whole frame or from the span.
 * The values live in the object that Frm() returns, with a copy in the page's members for the
 * controls and the figure. Sharing by whole length is offered only while the overhang counts, a
 * rule kept by ApplyWholeLength. UpdateCtrlData(FALSE) has to run before SetEnableControl, which
 * applies that rule to the loaded values.
 */
#include "facing/dialogs/han_jouken_frm_kaju_dlg.h"

#include "facing/dialogs/han_frame_explain_dlgs.h"
#include "platform/core/ui.h"

namespace {
using HanJoukenFrmKajuDlgT = CHanJoukenFrmKajuDlg;

// The formula labels of each load method and length option.
constexpr int kLoadLabels[] = {5021, 5025, 5023, 5031, 5027, 5029, 5037, 5033, 5035,
                               5043, 5039, 5041, 5049, 5045, 5047, 5054, 5051, 5053};
// These formula labels are greyed together with the whole-length radio button they explain,
// whereas the labels 5014 and 5019 of the span choice follow the page alone.
constexpr int kTateWholeLabels[] = {5011, 5032, 5034};
constexpr int kYokoWholeLabels[] = {5017, 5036, 5038};

// The first radio button of each set carries WS_GROUP, and DDX_Radio counts from there, so the
// order of the buttons decides the stored number. Each fraction is made of three labels, as in the
// first one: the bar at height 34, the numerator at 28 and the denominator at 41.
const DialogTemplate kKajuTemplate = {
    HanJoukenFrmKajuDlgT::IDD, "", 400, 250,
    {
        {CtlKind::CheckBox, HanJoukenFrmKajuDlgT::IDC_HARIDASI, "張出し部を考慮した設計とする", 7, 7, 150, 10, WS_TABSTOP},
        {CtlKind::PushButton, HanJoukenFrmKajuDlgT::IDC_EXPLAIN_HARI, "解説", 160, 5, 40, 14, WS_TABSTOP},
        {CtlKind::Static, HanJoukenFrmKajuDlgT::IDC_COMMENT, "※コメント", 205, 8, 192, 9},
        {CtlKind::GroupBox, HanJoukenFrmKajuDlgT::IDC_LOAD_GROUP, "等分布荷重", 7, 22, 366, 104},
        {CtlKind::RadioButton, HanJoukenFrmKajuDlgT::IDC_LOAD0, "縦・横枠で均等算出（交点部を考慮しない）", 15, 34, 190, 10,
         WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, HanJoukenFrmKajuDlgT::IDC_LOAD1, "縦・横枠で均等算出（交点部を考慮する）", 15, 56, 190, 10},
        {CtlKind::RadioButton, HanJoukenFrmKajuDlgT::IDC_LOAD2, "縦・横枠で各々算出（１方向で荷重負担）", 15, 78, 190, 10},
        {CtlKind::RadioButton, HanJoukenFrmKajuDlgT::IDC_LOAD3, "縦・横枠で各々算出（２方向で荷重負担）", 15, 100, 190, 10},
        {CtlKind::Label, 5021, "w ＝ ―――――", 215, 34, 60, 10},
        {CtlKind::Label, 5025, "To", 250, 28, 30, 8},
        {CtlKind::Label, 5023, "l{_1} ＋ l{_2}", 240, 41, 50, 9},
        {CtlKind::Label, 5031, "w ＝ ――――――――――", 215, 56, 90, 10},
        {CtlKind::Label, 5027, "To", 260, 50, 30, 8},
        {CtlKind::Label, 5029, "（l{_1} ＋ l{_2}） － b", 240, 63, 70, 9},
        {CtlKind::Label, 5037, "w{_1} ＝ ――", 215, 78, 45, 10},
        {CtlKind::Label, 5033, "To", 243, 72, 20, 8},
        {CtlKind::Label, 5035, "l{_1}", 243, 85, 20, 9},
        {CtlKind::Label, 5043, "w{_2} ＝ ――", 290, 78, 45, 10},
        {CtlKind::Label, 5039, "To", 318, 72, 20, 8},
        {CtlKind::Label, 5041, "l{_2}", 318, 85, 20, 9},
        {CtlKind::Label, 5049, "w{_1} ＝ ―――", 215, 100, 50, 10},
        {CtlKind::Label, 5045, "To/2", 243, 94, 25, 8},
        {CtlKind::Label, 5047, "l{_1}", 246, 107, 20, 9},
        {CtlKind::Label, 5054, "w{_2} ＝ ―――", 290, 100, 50, 10},
        {CtlKind::Label, 5051, "To/2", 318, 94, 25, 8},
        {CtlKind::Label, 5053, "l{_2}", 321, 107, 20, 9},
        {CtlKind::PushButton, HanJoukenFrmKajuDlgT::IDC_EXPLAIN_LOAD, "解説", 328, 30, 40, 14, WS_TABSTOP},
        {CtlKind::GroupBox, HanJoukenFrmKajuDlgT::IDC_SHARE_GROUP, "１本あたりの荷重分担", 7, 130, 230, 114},
        {CtlKind::GroupBox, HanJoukenFrmKajuDlgT::IDC_TATE_GROUP, "縦枠長さ", 13, 142, 218, 48},
        {CtlKind::RadioButton, HanJoukenFrmKajuDlgT::IDC_TATE0, "縦枠の全長で均等配分", 19, 154, 100, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, HanJoukenFrmKajuDlgT::IDC_TATE1, "スパンで均等配分", 19, 174, 100, 10},
        {CtlKind::Label, 5011, "l{_1} ＝ ―――――――", 120, 154, 60, 10},
        {CtlKind::Label, 5032, "縦枠の全長", 150, 148, 60, 8},
        {CtlKind::Label, 5034, "補強材の本数", 150, 161, 60, 9},
        {CtlKind::Label, 5014, "l{_1} ＝ 補強材の縦スパン長", 120, 174, 105, 10},
        {CtlKind::GroupBox, HanJoukenFrmKajuDlgT::IDC_YOKO_GROUP, "横枠長さ", 13, 192, 218, 48},
        {CtlKind::RadioButton, HanJoukenFrmKajuDlgT::IDC_YOKO0, "横枠の全長で均等配分", 19, 204, 100, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, HanJoukenFrmKajuDlgT::IDC_YOKO1, "スパンで均等配分", 19, 224, 100, 10},
        {CtlKind::Label, 5017, "l{_2} ＝ ―――――――", 120, 204, 60, 10},
        {CtlKind::Label, 5036, "横枠の全長", 150, 198, 60, 8},
        {CtlKind::Label, 5038, "補強材の本数", 150, 211, 60, 9},
        {CtlKind::Label, 5019, "l{_2} ＝ 補強材の横スパン長", 120, 224, 105, 10},
        {CtlKind::Picture, HanJoukenFrmKajuDlgT::IDC_FIGURE, "", 243, 134, 130, 110},
    },
    DS_CHILD};
const plat::DialogTemplateRegistrar kKajuRegistered(kKajuTemplate);
}  // namespace

CHanJoukenFrmKajuDlg::CHanJoukenFrmKajuDlg(CWnd* parent) : CHanFramePage(IDD, parent) {
  On(BN_CLICKED, IDC_HARIDASI, &HanJoukenFrmKajuDlgT::OnHaridasi);
  // The four length buttons share a handler because each of them changes the figure. The load
  // buttons have none: their choice is picked up by the next save.
  for (int id : {IDC_TATE0, IDC_TATE1, IDC_YOKO0, IDC_YOKO1}) On(BN_CLICKED, id, &HanJoukenFrmKajuDlgT::OnLength);
  On(BN_CLICKED, IDC_EXPLAIN_HARI, &HanJoukenFrmKajuDlgT::OnExplainHari);
  On(BN_CLICKED, IDC_EXPLAIN_LOAD, &HanJoukenFrmKajuDlgT::OnExplainLoad);
}

// The radio values count from 0: 0 to 3 for the load formula, and 0 for whole length or 1 for span
// in the two length sets.
void CHanJoukenFrmKajuDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Check(pDX, IDC_HARIDASI, m_bHaridasi);
  DDX_Radio(pDX, IDC_LOAD0, m_nToubunpu);
  DDX_Radio(pDX, IDC_TATE0, m_nBunpuTate);
  DDX_Radio(pDX, IDC_YOKO0, m_nBunpuYoko);
}

BOOL CHanJoukenFrmKajuDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  return TRUE;
}

void CHanJoukenFrmKajuDlg::UpdateCtrlData(BOOL save) {
  CHanJoukenFrm* f = Frm();
  // Without a frame the page neither loads nor saves.
  if (!f) return;
  if (save) {
    // Brings the controls into the members first; otherwise the old values would be stored again.
    UpdateData(TRUE);
    f->m_bHaridasi = m_bHaridasi;
    f->m_nToubunpu = m_nToubunpu;
    f->m_nBunpuTate = m_nBunpuTate;
    f->m_nBunpuYoko = m_nBunpuYoko;
  } else {
    m_bHaridasi = f->m_bHaridasi;
    m_nToubunpu = f->m_nToubunpu;
    m_nBunpuTate = f->m_nBunpuTate;
    m_nBunpuYoko = f->m_nBunpuYoko;
    // Comes after the members are set, as it shows what they hold.
    UpdateData(FALSE);
  }
}

void CHanJoukenFrmKajuDlg::SetEnableControl(BOOL enable) {
  const bool on = enable != FALSE;
  const bool rtf = m_pJouken && m_pJouken->IsRtf();
  // For an RTF frame the overhang box stays grey even on an enabled page, and the comment beside
  // it says why; for other frames the comment is emptied.
  GetDlgItem(IDC_HARIDASI)->EnableWindow(on && !rtf);
  SetDlgItemText(IDC_COMMENT, rtf ? "※RTフレーム工法では張出し部を考慮しない設計となります。" : "");
  GetDlgItem(IDC_COMMENT)->EnableWindow(on);
  EnableIds({IDC_EXPLAIN_LOAD, IDC_EXPLAIN_HARI, IDC_LOAD0, IDC_LOAD1, IDC_LOAD2, IDC_LOAD3, IDC_LOAD_GROUP,
             IDC_SHARE_GROUP, IDC_TATE1, IDC_YOKO1, 5014, 5019, IDC_TATE_GROUP, IDC_YOKO_GROUP},
            on);
  for (int id : kLoadLabels) GetDlgItem(id)->EnableWindow(on);
  // On an enabled page the whole-length controls depend on the overhang switch, so they are left
  // out of the list above. On a disabled page they are greyed whatever the switch says.
  if (on) {
    ApplyWholeLength();
  } else {
    EnableIds({IDC_TATE0, IDC_YOKO0}, false);
    for (int id : kTateWholeLabels) GetDlgItem(id)->EnableWindow(false);
    for (int id : kYokoWholeLabels) GetDlgItem(id)->EnableWindow(false);
  }
}

// With the overhang off both lengths are forced to span: 0 and 0 become 1 and 1, and the radio
// buttons are redrawn to match. The forced values are set in the page's members and reach the
// conditions with the next save.
void CHanJoukenFrmKajuDlg::ApplyWholeLength() {
  if (!m_bHaridasi) {
    m_nBunpuTate = 1;
    m_nBunpuYoko = 1;
    UpdateData(FALSE);
  }
  const bool whole = m_bHaridasi != 0;
  GetDlgItem(IDC_TATE0)->EnableWindow(whole);
  GetDlgItem(IDC_YOKO0)->EnableWindow(whole);
  for (int id : kTateWholeLabels) GetDlgItem(id)->EnableWindow(whole);
  for (int id : kYokoWholeLabels) GetDlgItem(id)->EnableWindow(whole);
}

void CHanJoukenFrmKajuDlg::OnHaridasi() {
  // The save also reads the box into m_bHaridasi, which ApplyWholeLength tests, so it has to come
  // first.
  UpdateCtrlData(TRUE);
  ApplyWholeLength();
  // Redrawn after the rule was applied, since the lengths, and with them the figure, may have
  // changed.
  GetDlgItem(IDC_FIGURE)->Invalidate();
}

void CHanJoukenFrmKajuDlg::OnLength() {
  // Refreshes the members that FigureBitmap reads before the figure is redrawn.
  UpdateCtrlData(TRUE);
  GetDlgItem(IDC_FIGURE)->Invalidate();
}

// The vertical choice picks the pair and the horizontal one the picture in it: vertical 0 with
// horizontal 1 gives 1130, and 1 with 0 gives 1131. Any value other than 0 counts as span.
int CHanJoukenFrmKajuDlg::FigureBitmap() const {
  if (m_nBunpuTate == 0) return m_nBunpuYoko == 0 ? 1129 : 1130;
  return m_nBunpuYoko == 0 ? 1131 : 1132;
}

void CHanJoukenFrmKajuDlg::OnDrawItem(int id, LPDRAWITEMSTRUCT dis) {
  // Other owner-drawn controls are left to the base class.
  if (id != IDC_FIGURE) {
    CDialog::OnDrawItem(id, dis);
    return;
  }
  const int bmp = FigureBitmap();
  // The title is chosen from the bitmap number and not from the members again, so the caption and
  // the picture cannot disagree.
  const char* title = bmp == 1129   ? "縦：全長／横：全長"
                      : bmp == 1130 ? "縦：全長／横：スパン"
                      : bmp == 1131 ? "縦：スパン／横：全長"
                                    : "縦：スパン／横：スパン";
  DrawFigure(dis, bmp, title);
}

// The explanation changes no value on the page, so nothing is saved before or reloaded after it;
// the same holds for the load explanation below.
void CHanJoukenFrmKajuDlg::OnExplainHari() {
  CHanKaisetuHaridasiDlg dlg(this);
  dlg.DoModal();
}

void CHanJoukenFrmKajuDlg::OnExplainLoad() {
  CHanKaisetuToubunpuDlg dlg(this);
  dlg.DoModal();
}
