// The result factory: a result kind (HanType) to a new, empty result.
#include "facing/check/han_result.h"
#include "facing/check/han_result_daik.h"
#include "facing/check/han_result_fuki.h"
#include "facing/check/han_result_niji.h"
#include "facing/check/han_result_rtf.h"
#include "facing/check/han_result_waku.h"

CHanResult* CHanResult::CreateHanResult(int hanType) {
  switch (hanType) {
    case 0:  // cast frame
      return new CHanResultWaku;
    case 1:  // secondary product
      return new CHanResultNiji;
    case 2:  // sprayed facing
      return new CHanResultFuki;
    case 3:  // trapezoid frame
      return new CHanResultDaik;
    case 4:  // RT frame
      return new CHanResultRtf;
    case 6:  // long-life facing
      return new CHanResultCjm;
    case 7:  // Bask facing
      return new CHanResultBask;
    default:
      return new CHanResult;
  }
}
