/*
 * Turns the error flags of an estimate run into a read-only list of messages. SetGaisanPointer has
 * to be called before the dialog runs, because OnInitDialog passes the stored pointers and mode to
 * Messages and writes one grid row per text returned. The dialog keeps plain pointers, so both
 * estimates must outlive it.
 */
#include "estimate/dialogs/gaisan_err_dlg.h"

#include "estimate/model/gaisan_base.h"
#include "estimate/model/gaisan_han_base.h"
#include "estimate/model/gaisan_messages.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"

namespace {
using ErrD = CGaisanErrDlg;

const GridDesign kGaisanErrGrid = {
    .rows = 0,
    .columns = {{.heading = "エラーメッセージ", .width = 90, .type = GRID_TYPE_STATIC, .locked = true}},
    .rowNumbers = true,
    .rowHeaderWidth = 4,
    .operationMode = GRID_OP_READ,
};

const DialogTemplate kGaisanErrTemplate = {
    ErrD::IDD, "概算工事費のエラー情報", 361, 229,
    {
        {CtlKind::Grid, ErrD::IDC_GRID, "", 7, 7, 347, 194, WS_TABSTOP, {}, &kGaisanErrGrid},
        {CtlKind::DefPushButton, IDCANCEL, "閉じる", 304, 208, 50, 14, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kGaisanErrRegistered(kGaisanErrTemplate);

// The day flag without a message of its own shows an empty row.
constexpr int kGaisanErrDaysBlank = 49;
}  // namespace

CGaisanErrDlg::CGaisanErrDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CGaisanErrDlg::SetGaisanPointer(CGaisanBase* gaisan, CGaisanHanBase* han, int mode) {
  m_pGaisan = gaisan;
  m_pGaisanHan = han;
  m_nMode = mode;
}

void CGaisanErrDlg::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, IDC_GRID, m_grid); }

// Index 0 is passed over in both flag arrays, and a null estimate adds nothing. Any mode other
// than 0 selects the day errors, whose texts are looked up 500 higher: day flag 12 takes message
// 512.
std::vector<CString> CGaisanErrDlg::Messages(const CGaisanBase* gaisan, const CGaisanHanBase* han, int mode) {
  std::vector<CString> out;
  if (mode == 0) {
    if (gaisan)
      for (int i = 1; i < CGaisanBase::kErrCount; ++i)
        if (gaisan->m_Err[i] != 0) out.push_back(GetGaisanMessage(i));
    if (han && han->CheckGaisanErr() != 0) out.push_back(CGaisanHanBase::kErrText);
  } else {
    // Flag 49 adds an empty string instead of being dropped, so the list still has one row for
    // each raised flag.
    if (gaisan)
      for (int j = 1; j < CGaisanBase::kDaysErrCount; ++j)
        if (gaisan->m_DaysErr[j] != 0) out.push_back(j == kGaisanErrDaysBlank ? CString() : GetGaisanMessage(500 + j));
    if (han && han->CheckGaisanDaysErr() != 0) out.push_back(CGaisanHanBase::kDaysErrText);
  }
  return out;
}

BOOL CGaisanErrDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  const std::vector<CString> messages = Messages(m_pGaisan, m_pGaisanHan, m_nMode);
  // Without messages the grid has no rows.
  m_grid.SetMaxRows(static_cast<long>(messages.size()));
  for (size_t i = 0; i < messages.size(); ++i) sheet::SetText(m_grid, 1, static_cast<long>(i + 1), messages[i]);
  return TRUE;
}
