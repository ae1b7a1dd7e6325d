// The facing chapter's members for the spider net and the HD net: per range
// the plate's load check and the check against the collapse of the ground
// between the plates, recomputed from the range's product and spacings.
#include "core/case/case.h"
#include "facing/check/han_jouken.h"
#include "facing/check/han_res_net.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_result_niji.h"
#include "facing/products/data_net.h"
#include "facing/products/data_net_nakanuke.h"
#include "platform/core/no_value.h"
#include "platform/core/word_module.h"
#include "stage/word/stage_print_word.h"

namespace {
// What the writer reads of either net's collapse check.
struct Stage0NetCollapse {
  const CDataNet* net = nullptr;
  const CDataNetNakanuke* governing = nullptr;
  bool judge = false;
};

// Recomputes the range's collapse check and returns its governing case.
template <class Res>
Stage0NetCollapse Stage0NetRecalc(Res* res, CHanResultNiji& r) {
  if (!res) return {};
  res->CalcNakanuke(&r.m_Res.Niji, r.m_dTateKankaku, r.m_dSuiheiKankaku);
  return {&res->NetRow, &res->MinNakanuke, res->IsJudge()};
}
}  // namespace

void CStagePrintWord::WordStage0FrameSubKmn() { Stage0FrameNets(true); }
void CStagePrintWord::WordStage0FrameSubHdn() { Stage0FrameNets(false); }

void CStagePrintWord::Stage0FrameNets(bool spider) {
  CHanResultArray* array = Stage0FrameArray();
  const CHanJouken* j = HanConditions();
  if (!array || !j) return;
  double td, tdDash, to;
  Stage0FrameForces(array, &td, &tdDash, &to);
  Stage0FrameRanges(array, [&](CHanResult* range, int) {
    auto* r = dynamic_cast<CHanResultNiji*>(range);
    if (!r) return;
    const Stage0NetCollapse c = spider ? Stage0NetRecalc(r->m_pResKmn, *r) : Stage0NetRecalc(r->m_pResHdn, *r);
    const CString& spec = r->m_Res.Niji.KikakuName;
    HanField("μ", j->m_bToTd ? CString("-") : SetWordDbl(j->m_dMyu, 43));
    HanField("ＦｒｍＴｙｐｅ", SetWordStr(spec));
    HanField("Ｔｄ", SetWordDbl(td, 47));
    HanField("ＴＡ", SetWordDbl(r->m_Res.Niji.TA[0], 62));
    HanBlock(spider ? "ＺＰ＿ＫＭＮ＿ＰＡＮＥＬ＿ＩＮＰ" : "ＺＰ＿ＨＤＮ＿ＰＡＮＥＬ＿ＩＮＰ", 7);
    const bool loadOk = r->m_Res.Judge != 0;
    HanField("Ｔｏ", SetWordDbl(to, 47));
    HanJudge(loadOk);
    HanBlock(j->m_bToTd ? "ＺＰ＿ＰＡＮＥＬ＿ＤＥＳＩＧＮ＿ＦＯＲＭＵＬＡ" : "ＺＰ＿ＰＡＮＥＬ＿ＤＥＳＩＧＮ＿ＦＯＲＭＵＬＡ＿μ", 5);
    if (loadOk) {
      const CString plate = spider ? "したがって、支圧板(クモ用プレ－ト)" : "したがって、支圧板(HDプレ－ト)";
      HanField("Ｒｅｓｕｌｔ", SetWordStr(plate + spec + "を採用する。"));
    } else if (spider) {
      HanField("Ｒｅｓｕｌｔ", SetWordStr("クモの巣ネット工法で当計画に適用する規格が存在しない。"));
    } else {
      HanField("Ｒｅｓｕｌｔ", "HDネット工法で当計画に適用する規格が存在しない。");
    }
    HanBlock("ＺＰ＿ＰＡＮＥＬ＿ＲＥＳＵＬＴ", 2);
    HanField("Ｖｅｇｅｔ", c.net && c.net->Shokusei != 0 ? CString("＋植生工の重量") : CString());
    HanField("Ｒ", SetWordDbl(c.governing ? c.governing->ResistR : NO_VALUE, 63));
    HanField("Ｓ", SetWordDbl(c.governing ? c.governing->SlideS : NO_VALUE, 63));
    HanField("Ｆｓ", SetWordDbl(c.governing ? c.governing->Fs : NO_VALUE, 64));
    HanField("≧", c.judge ? "≧" : "＜");
    HanField("Ｅｖａ", c.judge ? "OK" : "OUT");
    // Each net keeps its own wording of the failed check.
    HanField("Ｒｅｓｕｌｔ", c.judge ? "期待できることとなる。" : (spider ? "期待でない。" : "期待できない。"));
    HanBlock(spider ? "ＺＰ＿ＫＭＮ＿ＰＡＮＥＬ＿ＳＨＡＬＬＯＷ" : "ＺＰ＿ＨＤＮ＿ＰＡＮＥＬ＿ＳＨＡＬＬＯＷ", 14);
  });
}
