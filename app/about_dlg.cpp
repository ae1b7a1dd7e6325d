#include "app/about_dlg.h"

#include "app/application/help_files.h"
#include "core/geometry/library_globals.h"
#include "platform/core/dc.h"

namespace {
// The template: the picture frame, the version text, the Readme and OK
// buttons; the legal notices are the program's own text.
const DialogTemplate kAbout = {
    CAboutDlg::IDD, "バージョン情報", 250, 122,
    {
        {CtlKind::Picture, CAboutDlg::IDC_PICTURE, "", 7, 7, 100, 70, SS_SUNKEN},
        {CtlKind::Static, -1, "", 114, 7, 129, 10},
        {CtlKind::Static, CAboutDlg::IDC_VERSION, "", 114, 20, 129, 10},
        {CtlKind::GroupBox, -1, "", 114, 32, 129, 52},
        {CtlKind::Static, -1, "本プログラムの著作権は開発元に帰属します。\n無断で複製・配布することを禁じます。", 119, 42,
         119, 38},
        {CtlKind::PushButton, CAboutDlg::IDC_README, "Readme表示", 7, 100, 60, 15, WS_TABSTOP},
        {CtlKind::DefPushButton, 1, "OK", 183, 100, 60, 15, WS_TABSTOP | WS_GROUP},
    }};
const plat::DialogTemplateRegistrar kRegister(kAbout);
}  // namespace

CAboutDlg::CAboutDlg() : CDialog(IDD) {
  brush_.CreateSolidBrush(kBackground);
  On(BN_CLICKED, IDC_README, &CAboutDlg::OnReadme);
}

BOOL CAboutDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // The product name in the first text.
  for (CControl* c : Controls())
    if (c->Kind() == CtlKind::Static && c->GetDlgCtrlID() == -1 && c->GetWindowText().IsEmpty()) {
      c->SetWindowText(GetAppTitleStr());
      break;
    }
  SetDlgItemText(IDC_VERSION, "Version " + GetAppVersionStr(2) + GetAppSubTitleStr(0));
  return TRUE;
}

bool CAboutDlg::OnCtlColor(CWnd* ctl, COLORREF* background) {
  auto* c = dynamic_cast<CControl*>(ctl);
  if (ctl && (!c || c->Kind() != CtlKind::Static)) return false;
  *background = brush_.GetLogBrush().color;
  return true;
}

void CAboutDlg::OnDrawItem(int id, LPDRAWITEMSTRUCT dis) {
  if (id == IDC_PICTURE) DrawPicture(dis->pDC, dis->rcItem);
  else CDialog::OnDrawItem(id, dis);
}

void CAboutDlg::DrawPicture(CDC* dc, const CRect& frame) {
  // The frame's border stays; the picture fills the inside from (1, 1).
  // The program carries no picture resource yet: the inside takes the dialog's grey.
  dc->FillSolidRect(frame.left + 1, frame.top + 1, frame.Width() - 2, frame.Height() - 2, kBackground);
  CPen pen(PS_SOLID, 1, RGB(128, 128, 128));
  CPen* old = dc->SelectObject(&pen);
  CBrush* oldBrush = static_cast<CBrush*>(dc->SelectStockObject(NULL_BRUSH));
  dc->Rectangle(frame.left, frame.top, frame.right, frame.bottom);
  dc->SelectObject(oldBrush);
  dc->SelectObject(old);
}

void CAboutDlg::OnReadme() { OpenHelpFile(_GetAppPath() + "Readme.txt", "Readme"); }
