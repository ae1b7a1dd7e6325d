/*
 * Runs the frame section editor as a host window with three child pages, of which the type combo
 * shows one. SetData copies the caller's database into m_DB and gives the pages pointers into that
 * copy, so it has to run before the window is created. UpdatePages moves values between the grids
 * and m_DB; StoreAndCheck does this before OK or a save goes on. Loading, resetting and saving
 * replace the contents of m_DB in place, which keeps the pages' pointers valid.
 */
#include "facing/dialogs/han_waku_dlg.h"

#include "facing/dialogs/han_jouken_daik_danmen_dlg.h"
#include "facing/dialogs/han_waku_danmen_dlg.h"
#include "facing/dialogs/han_waku_rtf_dlg.h"
#include "platform/core/common_dialogs.h"
#include "platform/core/file.h"
#include "platform/core/format.h"
#include "platform/core/ui.h"

namespace {
using HanWakuDlgT = CHanWakuDlg;
constexpr const char* kWakuFilter = "のり枠・台形フレームの規格 (*.hwk)|*.hwk|All Files (*.*)|*.*|";

const DialogTemplate kWakuTemplate = {
    HanWakuDlgT::IDD, "標準断面の登録", 490, 300,
    {
        {CtlKind::Static, -1, "標準断面", 7, 9, 36, 9},
        {CtlKind::ComboList, HanWakuDlgT::IDC_TYPE, "", 46, 7, 150, 80, WS_TABSTOP},
        {CtlKind::Static, -1, "ファイル名", 210, 9, 40, 9},
        {CtlKind::Static, HanWakuDlgT::IDC_FILE_NAME, "", 252, 9, 190, 9},
        {CtlKind::PushButton, HanWakuDlgT::IDC_LOAD, "・・・", 446, 6, 36, 13, WS_TABSTOP},
        {CtlKind::Static, HanWakuDlgT::IDC_FRAME, "", 5, 24, 480, 232, WS_HIDDEN},
        {CtlKind::Static, HanWakuDlgT::IDC_NOTE, "※データを変更した場合は保存してください。", 7, 262, 220, 9},
        {CtlKind::PushButton, HanWakuDlgT::IDC_RESET, "初期値に戻す", 7, 278, 60, 15, WS_TABSTOP},
        {CtlKind::PushButton, HanWakuDlgT::IDC_SAVE_CLOSE, "保存して閉じる", 300, 278, 70, 15, WS_TABSTOP},
        {CtlKind::DefPushButton, IDOK, "OK", 376, 278, 50, 15, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 432, 278, 50, 15, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kWakuRegistered(kWakuTemplate);

// The position in this list is the value of m_nType, and SetData and ShowPage map 0, 1 and 2 to
// the pages in the same order.
const char* const kWakuTypeNames[3] = {"のり枠工", "台形フレーム (フリーフレーム)", "RTフレーム工法 (強化簡易法枠)"};
}  // namespace

CHanWakuDlg::CHanWakuDlg(CWnd* parent)
    : CDialog(IDD, parent),
      m_pWaku(std::make_unique<CHanWakuDanmenDlg>()),
      m_pDaik(std::make_unique<CHanJoukenDaikDanmenDlg>()),
      m_pRtf(std::make_unique<CHanWakuRtfDlg>()) {
  On(CBN_SELCHANGE, IDC_TYPE, [this] {
    m_nType = Item<CComboBox>(IDC_TYPE)->GetCurSel();
    ShowPage();
  });
  On(BN_CLICKED, IDC_RESET, &HanWakuDlgT::OnReset);
  On(BN_CLICKED, IDC_SAVE_CLOSE, &HanWakuDlgT::OnSaveClose);
  On(BN_CLICKED, IDC_LOAD, &HanWakuDlgT::OnLoad);
}

CHanWakuDlg::~CHanWakuDlg() { DestroyPages(); }

// Closes the page windows while the page objects still exist; the unique_ptr members free those
// after the destructor body. The IsCreated test covers a dialog that was set up but not shown.
void CHanWakuDlg::DestroyPages() {
  if (m_pWaku && m_pWaku->IsCreated()) m_pWaku->DestroyWindow();
  if (m_pDaik && m_pDaik->IsCreated()) m_pDaik->DestroyWindow();
  if (m_pRtf && m_pRtf->IsCreated()) m_pRtf->DestroyWindow();
}

void CHanWakuDlg::SetData(CHanDBWaku* db, int mode, int type, int select) {
  m_pDB = db;
  if (db) m_DB = *db;
  m_nMode = mode;
  // A type outside 0 to 2 falls back to the first page, so 3 or -1 becomes 0.
  m_nType = type >= 0 && type < 3 ? type : 0;
  m_pWaku->SetData(&m_DB.m_AryWaku, &m_DB, mode, nullptr);
  m_pDaik->SetData(&m_DB.m_AryDaik, &m_DB, mode, nullptr);
  m_pRtf->SetData(&m_DB.m_AryRtf, &m_DB, mode, nullptr);
  if (m_nType == 0) m_pWaku->SetCurrentRow(select);
  if (m_nType == 1) m_pDaik->SetCurrentRow(select);
  if (m_nType == 2) m_pRtf->SetCurrentRow(select);
  m_nSelect = select;
}

BOOL CHanWakuDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CRect frame;
  GetDlgItem(IDC_FRAME)->GetWindowRect(&frame);
  // GetWindowRect gives screen coordinates, while MoveWindow places a child in the client
  // coordinates of its parent.
  ScreenToClient(&frame);
  m_pWaku->Create(CHanWakuDanmenDlg::IDD, this);
  m_pWaku->MoveWindow(frame);
  m_pDaik->Create(CHanJoukenDaikDanmenDlg::IDD, this);
  m_pDaik->MoveWindow(frame);
  m_pRtf->Create(CHanWakuRtfDlg::IDD, this);
  m_pRtf->MoveWindow(frame);
  auto* combo = Item<CComboBox>(IDC_TYPE);
  for (const char* name : kWakuTypeNames) combo->AddString(name);
  combo->SetCurSel(m_nType);
  ShowPage();
  // The pages need their windows before this, because the values go straight into their grids.
  UpdatePages(FALSE);
  if (m_nMode == 0) {
    GetDlgItem(IDOK)->ShowWindow(SW_HIDE);
    SetDlgItemText(IDCANCEL, "閉じる");
  } else {
    SetWindowText("参考値：　標準断面");
    for (int id : {IDC_RESET, IDC_SAVE_CLOSE, IDC_NOTE}) GetDlgItem(id)->ShowWindow(SW_HIDE);
    combo->EnableWindow(FALSE);
    SetDlgItemText(IDOK, m_nMode == 2 ? "一括代入" : "代入");
  }
  return TRUE;
}

void CHanWakuDlg::ShowPage() {
  m_pWaku->ShowWindow(m_nType == 0 ? SW_SHOW : SW_HIDE);
  m_pDaik->ShowWindow(m_nType == 1 ? SW_SHOW : SW_HIDE);
  m_pRtf->ShowWindow(m_nType == 2 ? SW_SHOW : SW_HIDE);
}

void CHanWakuDlg::UpdatePages(BOOL save) {
  m_pWaku->UpdateCtrlData(save);
  m_pDaik->UpdateCtrlData(save);
  m_pRtf->UpdateCtrlData(save);
  if (!save) SetDlgItemText(IDC_FILE_NAME, m_DB.m_strFileName);
}

CString CHanWakuDlg::DefaultPath() const {
  return m_DB.m_strPathName.IsEmpty() ? plat::ExecutableFolder() + "SystemData/TalverdWaku.hwk" : m_DB.m_strPathName;
}

bool CHanWakuDlg::StoreAndCheck() {
  UpdatePages(TRUE);
  if (!m_DB.m_AryWaku.IsValidWaku(-1)) {
    AfxMessageBox(kInvalidTable, MB_OK);
    return false;
  }
  return true;
}

void CHanWakuDlg::OnOK() {
  if (!StoreAndCheck()) return;
  if (m_pDB) *m_pDB = m_DB;
  // Mode 3 reports the row picked on the visible page; in the other modes m_nSelect keeps the
  // value from SetData.
  if (m_nMode == 3 && m_nType == 0) m_nSelect = m_pWaku->GetCurrentRow();
  if (m_nMode == 3 && m_nType == 1) m_nSelect = m_pDaik->GetCurrentRow();
  if (m_nMode == 3 && m_nType == 2) m_nSelect = m_pRtf->GetCurrentRow();
  EndDialog(IDOK);
}

void CHanWakuDlg::OnReset() {
  if (AfxMessageBox("標準断面を出荷時の初期値に戻します。\nよろしいですか？", MB_OKCANCEL) != IDOK) return;
  // With a caller's database the reset is done there and copied back, so it takes effect at once
  // and does not wait for OK.
  if (m_pDB) {
    m_pDB->InitKikaku();
    m_DB = *m_pDB;
  } else {
    m_DB.InitKikaku();
  }
  UpdatePages(FALSE);
}

void CHanWakuDlg::OnSaveClose() {
  // A table that the check refuses is not written anywhere.
  if (!StoreAndCheck()) return;
  CFileDialog fd(FALSE, "hwk", DefaultPath(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kWakuFilter, this);
  if (fd.DoModal() != IDOK) return;
  // The new name goes into a copy first, so a failed write leaves m_DB and the shown file name
  // unchanged and the dialog open.
  CHanDBWaku saved = m_DB;
  saved.m_strFileName = fd.GetFileName();
  saved.m_strPathName = fd.GetPathName();
  try {
    saved.WriteHanWaku();
  } catch (const CFileException&) {
    AfxMessageBox(Format("ファイル %s を保存できませんでした。", saved.m_strPathName.c_str()), MB_OK);
    return;
  }
  m_DB = saved;
  // OnOK stores and checks the pages once more, then hands m_DB with its new file name to the
  // caller.
  OnOK();
}

void CHanWakuDlg::OnLoad() {
  CFileDialog fd(TRUE, "hwk", DefaultPath(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kWakuFilter, this);
  if (fd.DoModal() != IDOK) return;
  // The file is read into a copy: a refused file leaves the tables, the file
  // name and the caller's database as they were.
  CHanDBWaku loaded = m_DB;
  loaded.m_strFileName = fd.GetFileName();
  loaded.m_strPathName = fd.GetPathName();
  if (!loaded.ReadHanWaku()) return;
  m_DB = loaded;
  UpdatePages(FALSE);
  // A loaded file reaches the caller's database here, without waiting for OK.
  if (m_pDB) *m_pDB = m_DB;
}
