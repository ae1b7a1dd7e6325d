/*
 * Sets the default grout, pipe, fuel and water prices and archives them behind the material lists.
 * No version is consulted, so the stored order and the read order must stay identical.
 */
#include "estimate/model/tanka_zairyou.h"

#include <memory>

#include "platform/core/archive.h"

void CTankaZairyou::InitData() {
  for (CDataZairyou& r : ZairyouList[kHeadCapGroup]) r.Empty();
  TyuunyuuKikaku = "セメントミルク";
  // 1230 kg/m3 / 25 kg x 580 yen = 28536 yen per m3.
  TyuunyuuTanka = 28536;
  PipeKikaku = "内径16mm×外径20mm";
  PipeTanka = 97;
  PipeYotyou = 1.0;
  NenryouTanka = 115;
  YousuiTanka = 0;
}

int CTankaZairyou::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    for (auto& group : ZairyouList)
      for (CDataZairyou& r : group) r.Serialize(ar);
    ar << TyuunyuuKikaku << TyuunyuuTanka << PipeKikaku << PipeTanka << PipeYotyou << NenryouTanka << YousuiTanka;
    return 1;
  }
  // The block holds 12 x 50 = 600 records, so the working copy lives on the heap and not on the
  // stack.
  auto read = std::make_unique<CTankaZairyou>(*this);
  for (auto& group : read->ZairyouList)
    for (CDataZairyou& r : group) r.Serialize(ar);
  ar >> read->TyuunyuuKikaku >> read->TyuunyuuTanka >> read->PipeKikaku >> read->PipeTanka >> read->PipeYotyou >>
      read->NenryouTanka >> read->YousuiTanka;
  *this = *read;
  return 1;
}
