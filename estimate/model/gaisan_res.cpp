#include "estimate/model/gaisan_res.h"

#include "platform/core/archive.h"
#include "platform/core/not_built.h"

void CGaisanRes::CreateGaisan(int) { NotBuiltYet("CGaisanRes::CreateGaisan 概算工事費の算出"); }

void CGaisanRes::Keisan(int, int) { NotBuiltYet("CGaisanRes::Keisan 概算工事費の算出"); }

void CGaisanRes::Copy(const CGaisanRes*) { NotBuiltYet("CGaisanRes::Copy 概算工事費の算出"); }

int CGaisanRes::Serialize(CArchive&, int) {
  NotBuiltYet("CGaisanRes::Serialize 概算工事費の算出");
  throw CArchiveException(CArchiveException::generic, "the estimate run cannot be stored or read yet");
}
