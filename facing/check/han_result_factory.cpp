// The result factory: a result kind (HanType) to a new, empty result.
#include "facing/check/han_result.h"
#include "facing/check/han_result_fuki.h"
#include "facing/check/han_result_niji.h"
#include "platform/core/archive.h"
#include "platform/core/not_built.h"

namespace {

// Stands for a result of a kind whose class the program does not have yet:
// it carries the range data like any result, but it neither judges (it fails)
// nor stores or reads its block (the archive refuses), so nothing passes a
// check or reaches a file as if it had been computed.
class CHanResultUnbuilt : public CHanResult {
 public:
  explicit CHanResultUnbuilt(int kind) : kind_(kind) {}
  int WhatKind() const override { return kind_; }
  int Serialize(CArchive& /*ar*/, int /*version*/) override {
    NotBuiltYet("CHanResult::Serialize");
    throw CArchiveException(CArchiveException::badSchema, "facing result of a kind not in the program");
  }
  int GetAllJudge(CHanHokyoArray* /*rows*/) override { return NotBuiltYet("CHanResult::GetAllJudge"); }
  int CheckInHan(CHanHokyoArray* /*rows*/) override { return NotBuiltYet("CHanResult::CheckInHan"); }

 private:
  int kind_;
};

}  // namespace

CHanResult* CHanResult::CreateHanResult(int hanType) {
  switch (hanType) {
    case 1:  // secondary product
      return new CHanResultNiji;
    case 2:  // sprayed facing
      return new CHanResultFuki;
    case 6:  // long-life facing
      return new CHanResultCjm;
    case 7:  // Bask facing
      return new CHanResultBask;
    case 0:  // cast frame
    case 3:  // trapezoid frame
    case 4:  // RT frame
      return new CHanResultUnbuilt(hanType);
    default:
      return new CHanResult;
  }
}
