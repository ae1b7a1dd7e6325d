// The SERAC panel report: the panel types available (S, D and the custom
// panel of the panel settings) and the member rows of the stage-2 pattern
// with their head forces for the normal condition and for earthquake, the
// panel chosen for each and the verdict.
#include <algorithm>
#include <climits>

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "facing/check/han_hokyo.h"
#include "facing/check/han_jouken.h"
#include "facing/check/han_manager.h"
#include "facing/check/han_result_array.h"
#include "facing/products/han_db_niji.h"
#include "platform/core/format.h"
#include "platform/core/word_module.h"
#include "stage/word/stage_print_word.h"

namespace {

// Prints the available panel types and then one table line for each member row, joining the normal
// and the earthquake result arrays by row index. The arrays may differ in length or be missing, so
// the longer one sets the number of lines and each side is read only within its own rows.
// GetParameterSVL supplies forces, panel type and verdict for a row. The range number groups the
// lines: it is printed once per group or page and decides which row block closes the group.
int SvlListRows(const CHanResultArray* a) { return a ? a->m_aHokyo.GetSize() : 0; }

// One of the two forces is enough. The caller still tests To and Pa one by one, because a row with
// a force may lack either.
bool SvlListHasForce(const CHanHokyo* h) { return h->m_dTd != NO_VALUE || h->m_dTdQuake != NO_VALUE; }

}  // namespace

void CStagePrintWord::WordHanReportPanelSvl() { WordHanReportPanelSummarySvl(); }

void CStagePrintWord::WordHanReportPanelSummarySvl() {
  WordHanReportPanelTitle();
  WordHanReportPanelTypeSvl();
  WordHanReportPanelListSvl();
}

void CStagePrintWord::WordHanReportPanelTypeSvl() {
  const CHanJouken* j = HanConditions();
  CHanManager* han = m_pCase->GetHanManager();
  // Without a panel database both types are default-constructed, so the table is still printed
  // with whatever defaults those hold.
  const CDataNiji s = han->m_pDBNiji ? han->m_pDBNiji->GetNijiData(22, 0) : CDataNiji();
  const CDataNiji d = han->m_pDBNiji ? han->m_pDBNiji->GetNijiData(22, 1) : CDataNiji();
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
  // The custom panel adds its own fields and needs the larger block. Either block has a μ variant,
  // taken when m_bToTd is not set.
  if (custom.Custom != 0) {
    HanField("ＮａｍｅＣ", SetWordStr(custom.KikakuName));
    HanField("ＰｎａＣＮ", SetWordDbl(custom.TA[0], 62));
    HanField("ＰｎａＣＱ", SetWordDbl(custom.TA[1], 62));
    HanField("ＡＣ", SetWordDbl(custom.A, 63));
    HanField("ｎＣ", SetWordInt(custom.AnaSu, INT_MIN));
    HanBlock(j->m_bToTd ? "ＺＰ＿ＳＶＬ＿ＦＲＡＭＥ＿ＴＹＰＥ＿ＣＵＳＴＯＭ" : "ＺＰ＿ＳＶＬ＿ＦＲＡＭＥ＿ＴＹＰＥ＿ＣＵＳＴＯＭ＿μ", 22);
  } else {
    HanBlock(j->m_bToTd ? "ＺＰ＿ＳＶＬ＿ＦＲＡＭＥ＿ＴＹＰＥ" : "ＺＰ＿ＳＶＬ＿ＦＲＡＭＥ＿ＴＹＰＥ＿μ", 21);
  }
}

void CStagePrintWord::WordHanReportPanelListSvl() {
  CHokyoPattern* pattern = m_pCase->GetHkPattern(2);
  if (!pattern) return;
  CHanResultArray* normal = pattern->GetHanResultArray(0);
  CHanResultArray* quake = pattern->GetHanResultArray(1);
  // In these cases the earthquake columns are read from the normal array too, so both sides have
  // the same rows and nQ equals nN.
  if ((m_nStage == 2 && m_pCase->IsRepeatCase() == 0) || (m_nStage == 3 && m_pCase->GetSuberiST3(4)))
    quake = normal;
  const int nN = SvlListRows(normal);
  const int nQ = SvlListRows(quake);
  const int n = std::max(nN, nQ);
  if (n < 1) return;
  CHanDBNiji* db = m_pCase->GetHanManager()->m_pDBNiji;
  CHanJouken* conditions = normal && normal->m_pJouken ? normal->m_pJouken : HanConditions();
  // Needs k below n. Since n is the larger count, a k past the normal rows lies within the
  // earthquake rows, so quake is not null there. A null row counts as range -1.
  auto rangeOf = [&](int k) {
    const CHanHokyo* h = k < nN ? normal->m_aHokyo[k] : quake->m_aHokyo[k];
    return h ? h->m_nAreaNo : -1;
  };
  HanField("Ｓｌｉｄｅ", "");
  HanBlock("ＺＰ＿ＳＶＬ＿ＦＲＡＭＥ＿ＬＩＳＴ＿ＴＩＴＬＥ", 2);
  HanBlock("ＺＰ＿ＳＶＬ＿ＦＲＡＭＥ＿ＬＩＳＴ＿ＨＥＡＤ", 3);
  int prev = -1;
  for (int k = 0; k < n; ++k) {
    if (46 - m_nLine <= 0) {
      PageReturn();
      HanBlock("ＺＰ＿ＳＶＬ＿ＦＲＡＭＥ＿ＬＩＳＴ＿ＨＥＡＤ", 3);
      // Forgetting the last range makes the first line of the new page name its range again, even
      // in the middle of a group.
      prev = -1;
    }
    const int range = rangeOf(k);
    // Area numbers count from zero and are shown from one: m_nAreaNo 0 prints "範囲 1", and further
    // lines of that range print a blank.
    HanField("Ｒｎｇ", range == prev ? CString(" ") : Format("範囲 %d", range + 1));
    HanField("Ｎｏ", Format("%d段目", k + 1));
    // Resets all four cells, since a field not set again would still show the previous row's
    // value.
    for (const char* f : {"ＴｏＮ", "ＰｎｉＮ", "ＴｏＱ", "ＰｎｉＱ"}) HanField(f, "-");
    int verdict = 0;
    bool evaluated = false;
    sHanParamSVL p;
    // Print type 1 leaves out the normal side and 0 the earthquake side; any other value evaluates
    // both.
    if (k < nN && m_nPrnType != 1 && normal->m_aHokyo[k]) {
      CHanHokyo* h = normal->m_aHokyo[k];
      // The row is given the database before GetParameterSVL is called on it, and keeps the
      // pointer afterwards.
      h->m_pDBNiji = db;
      verdict = h->GetParameterSVL(conditions, p);
      evaluated = true;
      if (SvlListHasForce(h)) {
        if (p.m_dTo != NO_VALUE) HanField("ＴｏＮ", SetWordDbl(p.m_dTo, 63));
        if (p.m_dPa != NO_VALUE) HanField("ＰｎｉＮ", SetWordDbl(p.m_dPa, 64));
      }
    }
    if (k < nQ && m_nPrnType != 0 && quake->m_aHokyo[k]) {
      CHanHokyo* h = quake->m_aHokyo[k];
      h->m_pDBNiji = db;
      verdict = h->GetParameterSVL(conditions, p);
      evaluated = true;
      if (SvlListHasForce(h)) {
        if (p.m_dToQuake != NO_VALUE) HanField("ＴｏＱ", SetWordDbl(p.m_dToQuake, 63));
        if (p.m_dPaQuake != NO_VALUE) HanField("ＰｎｉＱ", SetWordDbl(p.m_dPaQuake, 64));
      }
    }
    // If no side was evaluated, p holds nothing from a row, so the type is left empty.
    HanField("ＦｒｍＴｙｐｅ", evaluated ? p.m_strType : CString());
    HanField("Ｅｖａ", verdict ? "OK" : "OUT");
    // For ranges 0, 0, 1 the second and third lines close their groups. The test for the last row
    // comes first, so rangeOf is never asked for row n.
    const bool closes = k == n - 1 || rangeOf(k + 1) != range;
    // The closing block is also used on the last line of a page, so the table is ended there even
    // in the middle of a range.
    HanBlock(closes || 46 - m_nLine <= 1 ? "ＺＰ＿ＳＶＬ＿ＦＲＡＭＥ＿ＬＩＳＴ＿ＤＡＴＡ２" : "ＺＰ＿ＳＶＬ＿ＦＲＡＭＥ＿ＬＩＳＴ＿ＤＡＴＡ１", 1);
    prev = range;
  }
}
