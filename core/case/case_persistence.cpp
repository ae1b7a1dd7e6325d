// The record of a case in the project file.
#include "core/case/case.h"
#include "platform/core/archive.h"
#include "platform/core/not_built.h"

void CCase::Serialize(CArchive& ar) {
  NotBuiltYet("ケースの保存と読み込み");
  throw CArchiveException(CArchiveException::generic, "case record");
}

void CCase::Serialize10(CArchive& ar) { Serialize(ar); }

void CCase::Serialize7(CArchive& ar) { Serialize(ar); }
