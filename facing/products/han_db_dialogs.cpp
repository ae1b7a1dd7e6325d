// The editors of the facing product databases.
#include "facing/products/han_db_bask.h"
#include "facing/products/han_db_cjm.h"
#include "facing/products/han_db_fuki.h"
#include "facing/products/han_db_niji.h"
#include "facing/products/han_db_waku.h"
#include "platform/core/not_built.h"

void CHanDBWaku::OuryokuDlgShow() { NotBuiltYet("CHanOuryokuDlg"); }

void CHanDBWaku::TekkinDlgShow() { NotBuiltYet("CHanTekkinDlg"); }

void CHanDBWaku::HakonukiDlgShow() { NotBuiltYet("CHanHakonukiDlg"); }

void CHanDBWaku::SijiryokuDlgShow() { NotBuiltYet("CHanSijiryokuDlg"); }

void CHanDBWaku::WakuDlgShow() { NotBuiltYet("CHanWakuDlg"); }

void CHanDBWaku::AnzenDlgShow() { NotBuiltYet("CHanAnzenDlg"); }

void CHanDBNiji::NijiDlgShow(int kind) {
  // The editor opens on the product of the kind; the menu passes 0, which
  // opens the first entry of the editor's product list.
  const int productNo = kind == 0 ? 24 : GetNijiID(kind);
  (void)productNo;
  NotBuiltYet("CHanNijiDlg");
}

void CHanDBFuki::FukiDlgShow(int /*kind*/) { NotBuiltYet("CHanFukiDlg"); }

void CHanDBCjm::CjmDlgShow(int /*kind*/) { NotBuiltYet("CHanCjmDlg"); }

void CHanDBBask::BaskDlgShow(int /*kind*/) { NotBuiltYet("CHanBaskDlg"); }
