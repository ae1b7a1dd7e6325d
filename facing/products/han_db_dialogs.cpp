// The editors of the facing product databases.
#include "facing/dialogs/han_niji_dlg.h"
#include "facing/dialogs/han_sijiryoku_dlg.h"
#include "facing/dialogs/han_spray_db_dlgs.h"
#include "facing/dialogs/han_waku_dlg.h"
#include "facing/dialogs/han_waku_table_dlgs.h"
#include "facing/products/han_db_bask.h"
#include "facing/products/han_db_cjm.h"
#include "facing/products/han_db_fuki.h"
#include "facing/products/han_db_niji.h"
#include "facing/products/han_db_waku.h"

void CHanDBWaku::OuryokuDlgShow() {
  CHanOuryokuDlg dlg;
  dlg.SetData(this, FALSE);
  dlg.DoModal();
}

void CHanDBWaku::TekkinDlgShow() {
  CHanTekkinDlg dlg;
  dlg.SetData(this);
  dlg.DoModal();
}

void CHanDBWaku::HakonukiDlgShow() {
  CHanHakonukiDlg dlg;
  dlg.SetData(this, FALSE, FALSE);
  dlg.DoModal();
}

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

void CHanDBWaku::AnzenDlgShow() {
  CHanAnzenDlg dlg;
  dlg.SetData(this, FALSE);
  dlg.DoModal();
}

void CHanDBNiji::NijiDlgShow(int kind) {
  // The editor opens on the product of the kind; the menu passes 0, which
  // opens the first entry of the editor's product list.
  const int productNo = kind == 0 ? 24 : GetNijiID(kind);
  CHanNijiDlg dlg;
  dlg.SetData(this, productNo);
  dlg.DoModal();
}

void CHanDBFuki::FukiDlgShow(int kind) {
  CHanFukiDlg dlg;
  dlg.SetData(this, GetFukiID(kind));
  dlg.DoModal();
}

void CHanDBCjm::CjmDlgShow(int kind) {
  CHanCjmDlg dlg;
  dlg.SetData(this, GetCjmID(kind));
  dlg.DoModal();
}

void CHanDBBask::BaskDlgShow(int kind) {
  CHanBaskDlg dlg;
  dlg.SetData(this, GetBaskID(kind));
  dlg.DoModal();
}
