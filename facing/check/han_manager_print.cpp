// Facing manager: the sections of the facing calculation report.
#include "facing/check/han_manager.h"
#include "platform/core/not_built.h"

int CHanManager::PrintHani(CInsAll3*, CStringArray*, int, int, CHanResultArray*, CHanResultArray*, CHanResultArray*,
                           int) {
  return NotBuiltYet("CHanManager::PrintHani");
}

int CHanManager::PrintTekkinItiran(CInsAll3*, CStringArray*, CHanResultArray*) {
  return NotBuiltYet("CHanManager::PrintTekkinItiran");
}

int CHanManager::PrintTekkin(CInsAll3*, CStringArray*, CHanResultArray*) {
  return NotBuiltYet("CHanManager::PrintTekkin");
}

int CHanManager::PrintNiji(CInsAll3*, CStringArray*, CHanResultArray*) { return NotBuiltYet("CHanManager::PrintNiji"); }

int CHanManager::PrintDaikei(CInsAll3*, CStringArray*, CHanResultArray*) {
  return NotBuiltYet("CHanManager::PrintDaikei");
}

int CHanManager::PrintRtf(CInsAll3*, CStringArray*, CHanResultArray*) { return NotBuiltYet("CHanManager::PrintRtf"); }

int CHanManager::PrintTekkinKani(CInsAll3*, CStringArray*, CHanResultArray*) {
  return NotBuiltYet("CHanManager::PrintTekkinKani");
}

int CHanManager::PrintNijiKani(CInsAll3*, CStringArray*, CHanResultArray*) {
  return NotBuiltYet("CHanManager::PrintNijiKani");
}

int CHanManager::PrintDaikeiKani(CInsAll3*, CStringArray*, CHanResultArray*) {
  return NotBuiltYet("CHanManager::PrintDaikeiKani");
}

int CHanManager::PrintRtfKani(CInsAll3*, CStringArray*, CHanResultArray*) {
  return NotBuiltYet("CHanManager::PrintRtfKani");
}

int CHanManager::PrintNijiKaniPwn(CInsAll3*, CStringArray*, CHanResultArray*) {
  return NotBuiltYet("CHanManager::PrintNijiKaniPwn");
}

int CHanManager::PrintNijiPwnNakanuke(CInsAll3*, CStringArray*, CHanResultArray*) {
  return NotBuiltYet("CHanManager::PrintNijiPwnNakanuke");
}

int CHanManager::PrintNijiHal(CInsAll3*, CStringArray*, CHanResultArray*, int) {
  return NotBuiltYet("CHanManager::PrintNijiHal");
}

int CHanManager::PrintNijiKaniHal(CInsAll3*, CStringArray*, CHanResultArray*, int) {
  return NotBuiltYet("CHanManager::PrintNijiKaniHal");
}

int CHanManager::PrintNijiSvl(CInsAll3*, CStringArray*, CHanResultArray*, CHanResultArray*, CHanResultArray*, int, int,
                              int) {
  return NotBuiltYet("CHanManager::PrintNijiSvl");
}

int CHanManager::PrintNijiSvlQuakeAB(CInsAll3*, CStringArray*, CHanResultArray*, CHanResultArray*, int) {
  return NotBuiltYet("CHanManager::PrintNijiSvlQuakeAB");
}

int CHanManager::PrintNijiKaniSvl(CInsAll3*, CStringArray*, CHanResultArray*, CHanResultArray*, CHanResultArray*, int,
                                  int) {
  return NotBuiltYet("CHanManager::PrintNijiKaniSvl");
}

int CHanManager::PrintNijiKaniSvlQuakeAB(CInsAll3*, CStringArray*, CHanResultArray*, CHanResultArray*) {
  return NotBuiltYet("CHanManager::PrintNijiKaniSvlQuakeAB");
}

int CHanManager::PrintNijiPwn(CInsAll3*, CStringArray*, CHanResultArray*, int, int, double) {
  return NotBuiltYet("CHanManager::PrintNijiPwn");
}
