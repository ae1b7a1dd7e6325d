// The facing chapter's member for the HALU panel: both loading conditions in
// every range, each with the standard type (members 1.80 m apart) and the
// half type (0.90 m apart) checked where members of that spacing stand.
#include "core/case/case.h"
#include "facing/check/han_jouken.h"
#include "facing/check/han_manager.h"
#include "facing/check/han_result_array.h"
#include "facing/products/han_db_niji.h"
#include "platform/core/arrays.h"
#include "platform/core/format.h"
#include "platform/core/no_value.h"
#include "platform/core/word_module.h"
#include "stage/word/stage_print_word.h"

namespace {
constexpr int kStage0HalKind = 37;
// Member spacings in metres. They are passed to GetDanCountBySuihei in this order, so index 0
// means the standard type and index 1 the half type in counts, types and the name lists.
constexpr double kStage0HalStandard = 1.8;
constexpr double kStage0HalHalf = 0.9;

// An index outside the array counts as no member of that spacing, which leads to the ＮＯＮ block
// instead of an invalid read.
int Stage0HalCount(const CUIntArray& counts, int range) {
  return range >= 0 && range < counts.GetSize() ? static_cast<int>(counts[range]) : 0;
}
}  // namespace

void CStagePrintWord::WordStage0FrameSubHal() {
  CHanResultArray* array = Stage0FrameArray();
  const CHanJouken* j = HanConditions();
  if (!array || !j) return;
  const CHanDBNiji* db = m_pCase->GetHanManager()->m_pDBNiji;
  // Without a product database both types stay default-constructed, and the member still writes
  // its blocks from those.
  const CDataNiji types[2] = {db ? db->GetNijiData(kStage0HalKind, 0) : CDataNiji(),
                              db ? db->GetNijiData(kStage0HalKind, 1) : CDataNiji()};
  // Index 0 is the normal condition and index 1 the earthquake; the loop variable model uses the
  // same order for td, TA and judge.
  const double td[2] = {array->GetTd(0), array->GetTd(1)};
  CUIntArray counts[3];
  // The third spacing is passed as NO_VALUE; counts[2] is needed as an output only and is not read
  // afterwards.
  array->GetDanCountBySuihei(kStage0HalStandard, kStage0HalHalf, NO_VALUE, counts[0], counts[1], counts[2]);
  Stage0FrameRanges(array, [&](CHanResult* range, int position) {
    // A result that carries its own range number is looked up by it, otherwise its position
    // serves. With m_nAreaNo = -1 at position 2 the index is 2, printed as range 3.
    const int rangeIndex = range->m_nAreaNo >= 0 ? range->m_nAreaNo : position;
    HanBlock("ＺＰ＿ＨＡＬ＿ＰＡＮＥＬ", 2);
    const int judge[2] = {array->GetJudgeHalArea(position, 1, 0), array->GetJudgeHalArea(position, 0, 1)};
    bool written = false;
    for (int model = 0; model < 2; ++model) {
      if (td[model] == NO_VALUE) continue;
      // The page break goes between two written conditions only. If the normal condition has no
      // force, the earthquake one starts without a break.
      if (written) PageReturn();
      written = true;
      const double tdDash = j->CalcTd_Dash(td[model]);
      // The NO_VALUE marker is passed on as it is, so it never enters the calculation of CalcTo.
      const double to = tdDash == NO_VALUE ? NO_VALUE : j->CalcTo(tdDash);
      HanField("Ｍｏｄｅｌ", model == 0 ? "常時" : "地震時");
      HanBlock("ＺＰ＿ＨＡＬ＿ＰＡＮＥＬ２", 2);
      HanField("Ｔｄ", SetWordDbl(td[model], 47));
      HanField("μ", j->m_bToTd ? CString("-") : SetWordDbl(j->m_dMyu, 43));
      HanField("Ｔｏ", SetWordDbl(to, 47));
      HanBlock("ＺＰ＿ＰＡＮＥＬ＿ＩＮＰ", 7);
      const char* typeBlocks[2] = {"ＺＰ＿ＨＡＬ＿ＰＡＮＥＬ＿ＴＹＰＥ＿Ｎ", "ＺＰ＿ＨＡＬ＿ＰＡＮＥＬ＿ＴＹＰＥ＿Ｈ"};
      // Table values of both types are listed whether or not members of that spacing stand in this
      // range; the distinction follows in the next loop.
      for (int t = 0; t < 2; ++t) {
        HanField("ＴＡ", SetWordDbl(types[t].TA[model], 62));
        HanField("Ａ", SetWordDbl(types[t].A, 63));
        HanField("Ｗ", types[t].W > 0.0 ? SetWordDbl(types[t].W, 62) : CString("-"));
        HanField("ＦｒｍＳｉｚｅ", types[t].GetSunpou());
        HanBlock(typeBlocks[t], 8);
      }
      HanBlock("ＺＰ＿ＨＡＬ＿ＤＥＳＩＧＮ", 2);
      const char* typeNames[2] = {"標準タイプ", "ハーフタイプ"};
      for (int t = 0; t < 2; ++t) {
        HanField("ＭｏｄｅＴｙｐｅ", typeNames[t]);
        // No member of this spacing means there is nothing to judge: the ＮＯＮ block names the
        // range, counted from 1, and the type is skipped without a verdict.
        if (Stage0HalCount(counts[t], rangeIndex) == 0) {
          HanField("Ｒｎｇ", Format("%d", rangeIndex + 1));
          HanBlock("ＺＰ＿ＨＡＬ＿ＤＥＳＩＧＮ＿ＦＯＲＭＵＬＡ＿ＮＯＮ", 5);
          continue;
        }
        const double ta = types[t].TA[model];
        HanField("ＴＡ", SetWordDbl(ta, 62));
        // An unset force or capacity fails the check, while a force equal to the capacity passes.
        HanJudge(to != NO_VALUE && ta != NO_VALUE && to <= ta);
        HanBlock(j->m_bToTd ? "ＺＰ＿ＨＡＬ＿ＤＥＳＩＧＮ＿ＦＯＲＭＵＬＡ" : "ＺＰ＿ＨＡＬ＿ＤＥＳＩＧＮ＿ＦＯＲＭＵＬＡ＿μ", 5);
      }
      // The conclusion uses the judgement fetched for the whole range under this condition, not
      // the per-type comparisons above.
      HanField("Ｒｅｓｕｌｔ", judge[model] != 0 ? "安全である。" : "不安定である。");
      HanBlock("ＺＰ＿ＨＡＬ＿ＤＥＳＩＧＮ＿ＲＥＳＵＬＴ", 2);
    }
  });
}
