// Facing manager: the sections of the facing calculation report.
#include "facing/check/han_manager.h"
#include "platform/core/not_built.h"

// The parameters are unnamed because none is read: only the title goes to NotBuiltYet, whose
// return value becomes the result, and neither the print job nor the list is touched.
int CHanManager::PrintTekkinKani(CInsAll3*, CStringArray*, CHanResultArray*) {
  return NotBuiltYet("のり枠工の簡易計算書の印刷");
}

int CHanManager::PrintNijiKani(CInsAll3*, CStringArray*, CHanResultArray*) {
  return NotBuiltYet("２次製品の簡易計算書の印刷");
}

int CHanManager::PrintDaikeiKani(CInsAll3*, CStringArray*, CHanResultArray*) {
  return NotBuiltYet("台形フレームの簡易計算書の印刷");
}

int CHanManager::PrintRtfKani(CInsAll3*, CStringArray*, CHanResultArray*) {
  return NotBuiltYet("RTフレームの簡易計算書の印刷");
}

// The power net has its own entry and title, apart from the general one for secondary products.
int CHanManager::PrintNijiKaniPwn(CInsAll3*, CStringArray*, CHanResultArray*) {
  return NotBuiltYet("パワーネット工法の簡易計算書の印刷");
}

int CHanManager::PrintNijiKaniHal(CInsAll3*, CStringArray*, CHanResultArray*, int) {
  return NotBuiltYet("HALUパネル工法の簡易計算書の印刷");
}

int CHanManager::PrintNijiKaniSvl(CInsAll3*, CStringArray*, CHanResultArray*, CHanResultArray*, CHanResultArray*, int,
                                  int) {
  return NotBuiltYet("SERAC工法の簡易計算書の印刷");
}

// Takes two result sets where PrintNijiKaniSvl takes three, in line with the title's normal case A
// and earthquake case B.
int CHanManager::PrintNijiKaniSvlQuakeAB(CInsAll3*, CStringArray*, CHanResultArray*, CHanResultArray*) {
  return NotBuiltYet("SERAC工法の簡易計算書（常時A・地震時B）の印刷");
}

