// The facing chapter's member for the SERAC panels: the panel types (S, D
// and the custom panel of the current conditions), then one list line per
// member row with the head forces of the normal and the earthquake condition
// (slips A and B of a repeated search), the panel chosen and the verdict,
// fitted to the page with its head repeated after a break.
#include <algorithm>

#include "core/case/case.h"
#include "facing/check/han_hokyo.h"
#include "facing/check/han_jouken.h"
#include "facing/check/han_manager.h"
#include "facing/check/han_result_array.h"
#include "facing/products/han_db_niji.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "platform/core/format.h"
#include "platform/core/no_value.h"
#include "platform/core/word_module.h"
#include "stage/word/stage_print_word.h"

namespace {
// Compared with m_nLine to find the lines left for the list; both the page break and the choice of
// the last row's block on a page depend on it.
constexpr int kStage0SvlPageLines = 46;

// A missing array counts as zero rows, so the loops can test k against the count alone and never
// touch a null array.
int Stage0SvlRows(const CHanResultArray* a) { return a ? a->m_aHokyo.GetSize() : 0; }

// One set force is enough, normal or earthquake.
bool Stage0SvlHasForce(const CHanHokyo* h) { return h->m_dTd != NO_VALUE || h->m_dTdQuake != NO_VALUE; }
}  // namespace

void CStagePrintWord::WordStage0FrameSubSvl() {
  CHokyoPattern* pattern = m_pCase->GetHkPattern(2);
  const CHanJouken* j = HanConditions();
  if (!pattern || !j) return;
  CHanManager* han = m_pCase->GetHanManager();
  CHanDBNiji* db = han->m_pDBNiji;
  // Both standard panels come from the product database, or are default-constructed without one.
  // The type table is written before the result arrays are looked at, so it appears even when
  // there are no rows to list.
  const CDataNiji s = db ? db->GetNijiData(22, 0) : CDataNiji();
  const CDataNiji d = db ? db->GetNijiData(22, 1) : CDataNiji();
  HanField("μ", SetWordDbl(j->m_dMyu, 64));
  HanField("ＰｎａＳＮ", SetWordDbl(s.TA[0], 62));
  HanField("ＰｎａＳＱ", SetWordDbl(s.TA[1], 62));
  HanField("ＡＳ", SetWordDbl(s.A, 63));
  HanField("ｎＳ", SetWordInt(1, INT_MIN));
  HanField("ＰｎａＤＮ", SetWordDbl(d.TA[0], 62));
  HanField("ＰｎａＤＱ", SetWordDbl(d.TA[1], 62));
  HanField("ＡＤ", SetWordDbl(d.A, 63));
  HanField("ｎＤ", SetWordInt(2, INT_MIN));
  const CDataSvl& custom = han->m_Jouken.m_Niji.m_Svl;
  // The custom panel's fields are set only when it is switched on, and a block with room for them
  // is chosen together with the formula variant given by m_bToTd.
  if (custom.Custom != 0) {
    HanField("ＮａｍｅＣ", SetWordStr(custom.KikakuName));
    HanField("ＰｎａＣＮ", SetWordDbl(custom.TA[0], 62));
    HanField("ＰｎａＣＱ", SetWordDbl(custom.TA[1], 62));
    HanField("ＡＣ", SetWordDbl(custom.A, 63));
    HanField("ｎＣ", SetWordInt(custom.AnaSu, INT_MIN));
    HanBlock(j->m_bToTd ? "ＺＰ＿ＳＶＬ＿ＰＡＮＥＬ＿ＴＹＰＥ＿ＣＵＳＴＯＭ" : "ＺＰ＿ＳＶＬ＿ＰＡＮＥＬ＿ＴＹＰＥ＿ＣＵＳＴＯＭ＿μ", 21);
  } else {
    HanBlock(j->m_bToTd ? "ＺＰ＿ＳＶＬ＿ＰＡＮＥＬ＿ＴＹＰＥ" : "ＺＰ＿ＳＶＬ＿ＰＡＮＥＬ＿ＴＹＰＥ＿μ", 20);
  }

  CHanResultArray* a = pattern->GetHanResultArray(0);
  const bool repeat = m_pCase->IsRepeatCase() != 0;
  CHanResultArray* b = repeat ? pattern->GetHanResultArray(1) : nullptr;
  const int nA = Stage0SvlRows(a);
  const int nB = Stage0SvlRows(b);
  // The list runs to the longer of the two slips. With 5 rows in A and 7 in B it has 7 lines, the
  // last two filled from B only.
  const int n = std::max(nA, nB);
  if (n < 1) return;
  // The conditions stored with slip A's array take precedence over the current ones, and rows of
  // both slips are evaluated with them.
  CHanJouken* conditions = a && a->m_pJouken ? a->m_pJouken : HanConditions();
  // Takes the range from slip A as long as it has a row at k and turns to slip B only beyond its
  // end; -1 means no row object.
  auto rangeOf = [&](int k) {
    const CHanHokyo* h = k < nA ? a->m_aHokyo[k] : (k < nB ? b->m_aHokyo[k] : nullptr);
    return h ? h->m_nAreaNo : -1;
  };
  HanField("Ｓｌｉｄｅ", "");
  HanBlock("ＺＰ＿ＳＶＬ＿ＰＡＮＥＬ＿ＬＩＳＴ＿ＴＩＴＬＥ", 1);
  HanBlock("ＺＰ＿ＳＶＬ＿ＰＡＮＥＬ＿ＬＩＳＴ＿ＨＥＡＤ", 3);
  int prev = -1;
  bool first = true;
  for (int k = 0; k < n; ++k) {
    // Breaks before the row is written and repeats the head. Setting first makes the next row name
    // its range again, although it may be the same as on the page before.
    if (kStage0SvlPageLines - m_nLine <= 0) {
      PageReturn();
      HanBlock("ＺＰ＿ＳＶＬ＿ＰＡＮＥＬ＿ＬＩＳＴ＿ＨＥＡＤ", 3);
      first = true;
    }
    const int range = rangeOf(k);
    // The range is named once per group: ranges 0, 0, 1 print "範囲 1", a blank and "範囲 2".
    HanField("Ｒｎｇ", !first && range == prev ? CString(" ") : Format("範囲 %d", range + 1));
    HanField("Ｎｏ", Format("%d段目", k + 1));
    // All four cells start as dashes, and fill replaces only those that have a value.
    for (const char* f : {"ＴｏＮ", "ＰｎｉＮ", "ＴｏＱ", "ＰｎｉＱ"}) HanField(f, "-");
    int verdict = 0;
    sHanParamSVL p;
    auto fill = [&](CHanHokyo* h, bool normal, bool quake) {
      // The row gets the database before GetParameterSVL is called on it. The struct p lives
      // outside the lambda because the panel type is read from it after the last call.
      h->m_pDBNiji = db;
      verdict = h->GetParameterSVL(conditions, p);
      // A row without any force keeps its dashes; the verdict has already been taken at this
      // point.
      if (!Stage0SvlHasForce(h)) return;
      if (normal && p.m_dTo != NO_VALUE) HanField("ＴｏＮ", SetWordDbl(p.m_dTo, 63));
      if (normal && p.m_dPa != NO_VALUE) HanField("ＰｎｉＮ", SetWordDbl(p.m_dPa, 64));
      if (quake && p.m_dToQuake != NO_VALUE) HanField("ＴｏＱ", SetWordDbl(p.m_dToQuake, 63));
      if (quake && p.m_dPaQuake != NO_VALUE) HanField("ＰｎｉＱ", SetWordDbl(p.m_dPaQuake, 64));
    };
    if (!repeat) {
      if (k < nA && a->m_aHokyo[k]) fill(a->m_aHokyo[k], true, true);
    } else {
      // In a repeated search slip A supplies the normal columns and slip B the earthquake columns
      // of the same line.
      if (k < nA && a->m_aHokyo[k]) fill(a->m_aHokyo[k], true, false);
      if (k < nB && b->m_aHokyo[k]) fill(b->m_aHokyo[k], false, true);
    }
    HanField("ＦｒｍＴｙｐｅ", p.m_strType);
    HanField("Ｅｖａ", verdict ? "OK" : "OUT");
    const bool marked = k == n - 1 || rangeOf(k + 1) != range;
    // ＤＡＴＡ２ goes to the last row of a range, of the list or of a page. With m_nLine at 45 one line
    // is left, so this row closes the page and the next pass breaks it.
    HanBlock(marked || kStage0SvlPageLines - m_nLine <= 1 ? "ＺＰ＿ＳＶＬ＿ＰＡＮＥＬ＿ＬＩＳＴ＿ＤＡＴＡ２" : "ＺＰ＿ＳＶＬ＿ＰＡＮＥＬ＿ＬＩＳＴ＿ＤＡＴＡ１", 1);
    prev = range;
    first = false;
  }
}
