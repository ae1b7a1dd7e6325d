// The editors of the facing product databases.
#include "facing/dialogs/han_niji_dlg.h"
#include "facing/dialogs/han_sijiryoku_dlg.h"
#include "facing/dialogs/han_waku_dlg.h"
#include "facing/products/han_db_bask.h"
#include "facing/products/han_db_cjm.h"
#include "facing/products/han_db_fuki.h"
#include "facing/products/han_db_niji.h"
#include "facing/products/han_db_waku.h"
#include "platform/core/not_built.h"

void CHanDBWaku::OuryokuDlgShow() { NotBuiltYet("のり枠の許容応力度"); }

void CHanDBWaku::TekkinDlgShow() { NotBuiltYet("異形鉄筋の規格"); }

void CHanDBWaku::HakonukiDlgShow() { NotBuiltYet("箱抜き径"); }

void CHanDBWaku::SijiryokuDlgShow() {
  CHanSijiryokuDlg dlg;
  dlg.SetData(this, FALSE, 0);
  dlg.DoModal();
}

void CHanDBWaku::WakuDlgShow() {
  CHanWakuDlg dlg;
  dlg.SetData(this, 0, 0, 0);
  dlg.DoModal();
}

void CHanDBWaku::AnzenDlgShow() { NotBuiltYet("安全係数"); }

void CHanDBNiji::NijiDlgShow(int kind) {
  // The editor opens on the product of the kind; the menu passes 0, which
  // opens the first entry of the editor's product list.
  const int productNo = kind == 0 ? 24 : GetNijiID(kind);
  CHanNijiDlg dlg;
  dlg.SetData(this, productNo);
  dlg.DoModal();
}

void CHanDBFuki::FukiDlgShow(int /*kind*/) { NotBuiltYet("吹付工"); }

void CHanDBCjm::CjmDlgShow(int /*kind*/) { NotBuiltYet("長寿命補強土"); }

void CHanDBBask::BaskDlgShow(int /*kind*/) { NotBuiltYet("バスク工法wide"); }
