/*
 * Shows which labour-rate table and which unit-price table the conditions point to, and lists the
 * work items of the standard in use. SetJoukenPointer collects the descriptions and file names
 * while no window exists yet, DoDataExchange carries them to the labels, and OnInitDialog fills in
 * the title and the work items. The two load buttons read a chosen file straight into the table
 * behind the conditions, with no pending copy in between, and then refresh the labels. The page
 * has no input of its own to save, so it does not override SaveJouken.
 */
#include "estimate/dialogs/jouken_kijun_dlg.h"

#include "estimate/dialogs/jouken_gaisan_dlg.h"
#include "estimate/dialogs/table_files.h"
#include "estimate/master/buga_air_gurauto.h"
#include "estimate/master/buga_doboku_tanka.h"
#include "estimate/master/buga_egh.h"
#include "estimate/master/buga_esn.h"
#include "estimate/master/buga_hal.h"
#include "estimate/master/buga_kensetusyou.h"
#include "estimate/master/buga_nnf.h"
#include "estimate/master/buga_rock_bolt.h"
#include "estimate/master/buga_sijo_tanka.h"
#include "estimate/master/buga_soil_nails.h"
#include "estimate/master/buga_utn.h"
#include "estimate/master/tanka.h"
#include "estimate/model/jouken_gaisan.h"
#include "platform/core/common_dialogs.h"
#include "platform/core/format.h"
#include "platform/core/ui.h"

namespace {
using KJD = CJoukenKijunDlg;

// Builds the layout with empty labels for everything that depends on the conditions; the texts
// arrive at run time by control id.
std::vector<ControlItem> KijunControls() {
  std::vector<ControlItem> c = {
      {CtlKind::GroupBox, KJD::IDC_GROUP, "歩掛・単価ファイルの設定", 7, 5, 280, 80},
      {CtlKind::Static, -1, "歩掛ファイル", 15, 20, 50, 9},
      {CtlKind::Static, KJD::IDC_BUGA_EDITION, "", 70, 20, 150, 9},
      {CtlKind::Static, KJD::IDC_BUGA_FILE, "", 70, 32, 150, 9},
      {CtlKind::PushButton, KJD::IDC_BUGA_LOAD, "参照", 228, 22, 50, 14, WS_TABSTOP},
      {CtlKind::Static, -1, "単価ファイル", 15, 52, 50, 9},
      {CtlKind::Static, KJD::IDC_TANKA_EDITION, "", 70, 52, 150, 9},
      {CtlKind::Static, KJD::IDC_TANKA_FILE, "", 70, 64, 150, 9},
      {CtlKind::PushButton, KJD::IDC_TANKA_LOAD, "参照", 228, 54, 50, 14, WS_TABSTOP},
      {CtlKind::GroupBox, -1, "施工概要", 7, 92, 280, 110},
  };
  // Fills the left column downwards before the right one, six rows each. Item 7 gives column 1 and
  // row 1, so it lands at x = 15 + 136 = 151 and y = 106 + 15 = 121.
  for (int i = 0; i < 12; ++i) {
    const int col = i / 6, row = i % 6;
    c.push_back({CtlKind::Static, KJD::kItemIds[i], "", 15 + col * 136, 106 + row * 15, 130, 9, SS_CENTER});
  }
  return c;
}
// Must stay above the registrar: objects of one source file are constructed in the order of their
// definition, and the registrar is handed the finished template.
const DialogTemplate kKijunTemplate = PageTemplate(KJD::IDD, KijunControls());
const plat::DialogTemplateRegistrar kKijunRegistered(kKijunTemplate);

// The work items of each standard: L1-L6 then R1-R6; null stays hidden.
const char* const kKijunItems[11][12] = {
    {"鉄筋挿入工(手間のみ)", "鋼材材料費", "注入材料費", "頭部材料費", "移設工", "足場工"},
    {"削孔工", "鉄筋挿入工", "グラウト注入工", "頭部処理工", "ボーリングマシン移設工", "足場工"},
    {"削孔工", "鋼材挿入工", "注入打設工", "頭部締付工", "頭部処理工", "確認試験", "機械分解組立工", "ボーリングマシン移設工", "足場工"},
    {"削孔工", "鉄筋挿入工", "グラウト注入工", "頭部処理工", "ボーリングマシン移設工", "足場工"},
    {"削孔工", "芯材材料費", "注入打設工", "頭部締付工", "頭部処理工", "確認試験工", "移設工(上下移動)", "足場工"},
    {"【 直接工事費 】", "削孔・注入・鉄筋挿入工", "頭部処理工", "頭部締付工", "確認試験工", nullptr, nullptr, "特許料",
     nullptr, nullptr, "※間接工事費は計上しません。", nullptr},
    {"位置決め工", "削孔工", "孔内清掃工", "鉄筋挿入工", "移設工", "注入工", "確認試験工", "支圧板設置工", "頭部連結材取付工", "足場工"},
    {"ネット敷設工", "削孔工", "鉄筋挿入工", "注入打設工", "頭部締付工", "支圧板設置工", "確認試験工", "移設工", "足場工"},
    {"芯出し工", "削孔工", "鉄筋挿入工", "注入打設工", "ケーブル設置工", "ESプレート設置工", "確認試験工", "足場工", "ボーリングマシン移設工"},
    {"割付工", "削孔工", "鉄筋挿入工", "グラウト注入工", "支圧板設置工", "法面敷設工", "頭部締付工", "確認試験工", "足場工", "ボーリングマシン移設工"},
    {"墨出しブロック据付工", "HALUパネル据付工", "背面注入材注入工", "削孔工", "定着材注入工", "芯材組立て・挿入工", "受入れ試験工",
     "頭部処理工", "天端コンクリート工", "埋め戻しコンクリート工", "型枠工"},
};

}  // namespace

CJoukenKijunDlg::CJoukenKijunDlg(CWnd* parent) : CJoukenPageDlg(IDD, parent) {
  On(BN_CLICKED, IDC_BUGA_LOAD, &KJD::OnBugaFile);
  On(BN_CLICKED, IDC_TANKA_LOAD, &KJD::OnTankaFile);
}

// Returns the table itself as its base class, so loading a file through the result changes the
// table the conditions use. The numbers here are also the row numbers of kKijunItems, so a new
// standard needs an entry in both. Callers test for null, which covers an unknown standard as well
// as a table pointer that is not set.
CBuga* CJoukenKijunDlg::BugaOf(const CJoukenGaisan& j, int kijun) {
  const CEstyTablePointers& t = j.Tables;
  switch (kijun) {
    case 0: return t.m_pBugaSijoTanka;
    case 1: return t.m_pBugaKensetusyou;
    case 2: return t.m_pBugaRockBolt;
    case 3: return t.m_pBugaDobokuTanka;
    case 4: return t.m_pBugaSoilNails;
    case 5: return t.m_pBugaAirGurauto;
    case 6: return t.m_pBugaNnf;
    case 7: return t.m_pBugaUtn;
    case 8: return t.m_pBugaEsn;
    case 9: return t.m_pBugaEgh;
    case 10: return t.m_pBugaHal;
    default: return nullptr;
  }
}

void CJoukenKijunDlg::SetJoukenPointer(CJoukenGaisan* jouken) {
  CJoukenPageDlg::SetJoukenPointer(jouken);
  if (!jouken) return;
  // Without a table the two strings stay as they are, empty on a new page, and the labels show
  // nothing.
  if (CBuga* b = BugaOf(*jouken, jouken->SekisanKijun)) {
    m_strBugaEdition = b->Setumei;
    m_strBugaFile = b->FileName;
  }
  if (CTanka* t = jouken->Tables.m_pTanka) {
    m_strTankaEdition = t->Setumei;
    m_strTankaFile = t->FileName;
  }
}

void CJoukenKijunDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, IDC_BUGA_EDITION, m_strBugaEdition);
  DDX_Text(pDX, IDC_BUGA_FILE, m_strBugaFile);
  DDX_Text(pDX, IDC_TANKA_EDITION, m_strTankaEdition);
  DDX_Text(pDX, IDC_TANKA_FILE, m_strTankaFile);
}

BOOL CJoukenKijunDlg::OnInitDialog() {
  CJoukenPageDlg::OnInitDialog();
  // With no conditions the value -1 skips the block below, which leaves the template's own group
  // title and empty item labels.
  const int kijun = m_pJouken ? m_pJouken->SekisanKijun : -1;
  if (kijun >= 0 && kijun <= 10) {
    SetDlgItemText(IDC_GROUP, CJoukenGaisanDlg::KijunName(kijun));
    // Entries left out of a row are null as well, so standard 0 with its six items hides the whole
    // right column. In standard 5, items 5 and 6 are null while item 7 is shown, which leaves a
    // gap on purpose instead of moving the later items up.
    for (int i = 0; i < 12; ++i) {
      const char* text = kKijunItems[kijun][i];
      SetDlgItemText(kItemIds[i], text ? text : "");
      Show(kItemIds[i], text != nullptr);
    }
  }
  return TRUE;
}

void CJoukenKijunDlg::OnBugaFile() {
  if (!m_pJouken) return;
  // Looks the table up again at each click, so the file goes to the standard that is set at that
  // moment.
  CBuga* table = BugaOf(*m_pJouken, m_pJouken->SekisanKijun);
  if (!table) return;
  const CString ext = table->Extension();
  const CString path = talcost::ChooseTableFile(
      true, ext, talcost::BugaFileFilter(ext), talcost::ProposedFile(table->PathName, table->AppPath, table->ProposedName()),
      this);
  // An empty path means that no file was chosen, and testing it first keeps the loader from being
  // called with it. After a failed load the labels keep their former texts.
  if (path.IsEmpty() || !talcost::LoadTableFile(path, *table)) return;
  m_strBugaEdition = table->Setumei;
  m_strBugaFile = table->FileName;
  UpdateData(FALSE);
}

// Works like OnBugaFile, but needs no standard: a single unit-price table serves them all, and its
// extension is fixed.
void CJoukenKijunDlg::OnTankaFile() {
  CTanka* table = m_pJouken ? m_pJouken->Tables.m_pTanka : nullptr;
  if (!table) return;
  const CString path = talcost::ChooseTableFile(true, "tnk", "単価ファイル (*.tnk)|*.tnk|All Files (*.*)|*.*|",
                                                talcost::ProposedFile(table->PathName, table->AppPath, "Tanka"), this);
  if (path.IsEmpty() || !talcost::LoadTableFile(path, *table)) return;
  m_strTankaEdition = table->Setumei;
  m_strTankaFile = table->FileName;
  UpdateData(FALSE);
}
