// Facing manager: the condition, reference and result dialogs.
#include "facing/check/han_manager.h"
#include "facing/check/han_result_array.h"
#include "platform/core/not_built.h"
#include "platform/core/ui.h"


void CHanManager::HanJoukenDlgShow() { NotBuiltYet("のり面工の条件設定"); }

void CHanManager::HanJoukenSvlDlgShow() { NotBuiltYet("パネル設定"); }

CDataWaku* CHanManager::HanReferenceSunpouDlgShow() {
  if (!m_pDBWaku) return nullptr;
  NotBuiltYet("参考値：標準枠断面の寸法");
  return nullptr;
}

double CHanManager::HanReferenceGammaDlgShow(int /*kind*/) {
  if (!m_pDBWaku) return NO_VALUE;
  NotBuiltYet("参考値：単位体積重量");
  return NO_VALUE;
}

double CHanManager::NijiRefZyuatuDlgShow(int /*kohoType*/) {
  NotBuiltYet("参考値：補強材1本当たりの受圧面積");
  return NO_VALUE;
}

void CHanManager::HanResultDlgShow(int /*caller*/, int /*flag*/, int /*repeat*/, int /*repeatStyle*/, int slipMaxTd,
                                   CHanResultArray* a, CHanResultArray* b, CHanResultArray* c, int /*kohoType*/) {
  if (slipMaxTd == -1) {
    AfxMessageBox("のり面工の結果がありません。");
    return;
  }
  for (CHanResultArray* set : {a, b, c})
    if (set && !set->m_pJouken)
      set->SetData(&m_JoukenCalc, m_pDBWaku, m_pDBNiji, m_pDBFuki, m_pDBCjm, m_pDBBask, -1, NO_VALUE, -1, NO_VALUE);
  NotBuiltYet("のり面工の結果情報");
}

int CHanManager::HanResultPrintDlgShow(CHanResultArray* /*array*/) { return NotBuiltYet("印刷するのり面工範囲の選択"); }

int CHanManager::HanResultPwnSelectDlgShow(int /*repeatStyle*/, CHanResultArray* /*a*/, CHanResultArray* /*b*/,
                                           CHanResultArray* /*c*/, int* select) {
  if (select) *select = -1;
  return NotBuiltYet("のり面工登録する円弧の選択");
}
