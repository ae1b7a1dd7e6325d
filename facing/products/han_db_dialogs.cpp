// The editors of the facing product databases.
#include "facing/products/han_db_bask.h"
#include "facing/products/han_db_cjm.h"
#include "facing/products/han_db_fuki.h"
#include "facing/products/han_db_niji.h"
#include "facing/products/han_db_waku.h"
#include "platform/core/not_built.h"

void CHanDBWaku::OuryokuDlgShow() { NotBuiltYet("のり枠の許容応力度"); }

void CHanDBWaku::TekkinDlgShow() { NotBuiltYet("異形鉄筋の規格"); }

void CHanDBWaku::HakonukiDlgShow() { NotBuiltYet("箱抜き径"); }

void CHanDBWaku::SijiryokuDlgShow() { NotBuiltYet("地盤の許容支持力"); }

void CHanDBWaku::WakuDlgShow() { NotBuiltYet("標準断面の登録"); }

void CHanDBWaku::AnzenDlgShow() { NotBuiltYet("安全係数"); }

void CHanDBNiji::NijiDlgShow(int kind) {
  // The editor opens on the product of the kind; the menu passes 0, which
  // opens the first entry of the editor's product list.
  const int productNo = kind == 0 ? 24 : GetNijiID(kind);
  (void)productNo;
  NotBuiltYet("２次製品の規格");
}

void CHanDBFuki::FukiDlgShow(int /*kind*/) { NotBuiltYet("吹付工"); }

void CHanDBCjm::CjmDlgShow(int /*kind*/) { NotBuiltYet("長寿命補強土"); }

void CHanDBBask::BaskDlgShow(int /*kind*/) { NotBuiltYet("バスク工法wide"); }
