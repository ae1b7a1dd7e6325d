// The stage-2 Word report's middle chapters: the list of the arrangement
// candidates of the design run (landscape, per load case), the
// specifications and the arrangement of the reported pattern, the tensile
// and pull-out conditions and the formulas of the resisting force. The
// specification, arrangement and formula writers serve the stage-3 report
// too.
#include <climits>
#include <cmath>

#include "core/case/case.h"
#include "core/geometry/numeric_text.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/section/soil_props.h"
#include "core/stages/hokyo_res_array.h"
#include "core/stages/stg2_engine.h"
#include "facing/check/han_jouken.h"
#include "platform/core/format.h"
#include "platform/core/no_value.h"
#include "platform/core/word_module.h"
#include "stage/controller/stage2.h"
#include "stage/controller/stage_base.h"
#include "stage/report/report_text.h"
#include "stage/report/trial_cost_text.h"
#include "stage/word/stage_print_word.h"

namespace {
constexpr int kListSerac = 3;     // SERAC工法
constexpr int kListUnitNet = 8;   // ユニットネット工法
constexpr int kListNoTd = 9;      // the method whose facing speaks of To
constexpr int kListPageFull = 30; // a list row needs the page below this count
// The note under the rows of a page of which some read "未算定".
constexpr const char* kListNotEstimatedNote = "ＺＰ＿ＡＲＲＡＮＧＥ＿ＭＩＳＡＮＴＥＩ";
const CRect kArrangeFigure(0, 0, 960, 600);

}  // namespace

// Gives null without a case, so the chapters test the result before they write. The slot is 2
// while m_bPrnFromDlg is set and 3 otherwise; the chapters that ask here agree on the pattern as
// long as that flag keeps its value.
CHokyoPattern* CStagePrintWord::Stage2Pattern() const {
  if (!m_pCase) return nullptr;
  return m_pCase->GetHkPattern(m_bPrnFromDlg ? 2 : 3);
}

// Runs sub for the load cases m_nModel stands for and sets Ｍｏｄｅ before each run, so the writer
// need not know the wording. Load case 0 is normal, 1 earthquake and 2 temporary. A model outside
// 0 to 3 runs nothing.
void CStagePrintWord::EachStage2LoadCase(const std::function<void(int)>& sub) {
  switch (m_nModel) {
    case 0:
      HanField("Ｍｏｄｅ", "常時");
      sub(0);
      break;
    case 1:
      HanField("Ｍｏｄｅ", "地震時");
      sub(1);
      break;
    case 2:
      HanField("Ｍｏｄｅ", "常時");
      sub(0);
      // Separates the two passes of model 2; the models with a single pass add no break of their
      // own here.
      PageReturn();
      HanField("Ｍｏｄｅ", "地震時");
      sub(1);
      break;
    // Model 3 is load case 2, while model 2 means cases 0 and 1 in turn. The two numberings
    // differ, so m_nModel cannot be handed on as a load case.
    case 3:
      HanField("Ｍｏｄｅ", "仮設");
      sub(2);
      break;
    default: break;
  }
}

// The indices of the arcs with a non-zero count, in rising order, empty when there are none.
// Counts of 4, 0 and 2 give {0, 2}: the position in the result is the column, the value is the
// arc.
std::vector<int> CStagePrintWord::Stage2RegisteredArcs() const {
  std::vector<int> arcs;
  const int counts[3] = {m_nArcA, m_nArcB, m_nArcC};
  for (int a = 0; a < 3; ++a)
    if (counts[a] != 0) arcs.push_back(a);
  return arcs;
}

// ---- The list of the candidates ----

void CStagePrintWord::WordStage2List() {
  EachStage2LoadCase([this](int loadCase) { WordStage2ListSub(loadCase); });
}

// Works in two steps: it sets the title fields and puts together the block names that fit the
// columns, then hands the names to Stage2ListRows with a callback that fills the columns peculiar
// to this shape of table.
void CStagePrintWord::WordStage2ListSub(int loadCase) {
  if (!m_pCase) return;
  CCase* c = m_pCase;
  // SERAC has blocks of its own with a fixed shape, so its writer takes over the whole chapter and
  // nothing of the general list may follow it.
  if (c->GetKohoType() == kListSerac) {
    WordStage2ListSubSvl(loadCase);
    return;
  }
  CStg2Engine* e = c->GetStg2EnginePtr();
  HanBlock("ＺＰ＿ＡＲＲＡＮＧＥ＿ＬＩＳＴ", 2);
  HanField("Ｆｓｐ", SetWordDbl(c->GetPFs(loadCase), 14));
  const bool facing = c->IsHanCalc(2, 0) != 0;
  if (facing) HanField("Ｆｒａｍｅ", SetWordStr(HanConditions()->GetHanNameFull()));
  const bool esty = CanWord(2, 13) != 0;
  // The day columns depend on the cost columns, so there are three variants: neither, cost alone,
  // or cost and days. The block names below have no form for days alone.
  const bool days = esty && m_pStage2 && m_pStage2->CanPrint(20);

  // The slip columns: the registered arcs packed to the left, or the
  // specified slip alone.
  std::vector<int> arcs;
  if (c->IsRepeatCase()) {
    arcs = Stage2RegisteredArcs();
    // Column number and arc index part ways here. With arcs {0, 2} the fields numbered 1 and 2
    // take the name and safety factor of arcs 0 and 2, so look up by arcs[n] and number by n + 1.
    for (size_t n = 0; n < arcs.size(); ++n) {
      const CString digit = GetFullCharNum(static_cast<int>(n) + 1);
      HanField(("Ａｒｃ" + digit).c_str(), slideName0(arcs[n]));
      HanField(("Ｆ" + digit).c_str(), SetWordDbl(c->GetRegFs(loadCase, arcs[n]), 13));
    }
  } else {
    // The specified slip goes in as index 0, so the row callback can read its safety factor with
    // the same loop as for the registered arcs.
    arcs.push_back(0);
    HanField("Ａｒｃ１", "指定すべり");
    HanField("Ｆ１", SetWordDbl(c->GetSiteiFs(loadCase), 13));
  }
  // Without a column there is no table of that shape.
  if (arcs.empty() || arcs.size() > 3) return;

  // The suffixes must come in this order to match the template. Two arcs with facing and costs but
  // no days give ＺＰ＿ＡＲＲＡＮＧＥ＿ＡＲＣ２＿ＦＲＡＭＥ＿ＥＳＴＹ, to which ＿ＨＥＡＤ or ＿ＤＡＴＡ is added.
  CString base = "ＺＰ＿ＡＲＲＡＮＧＥ＿ＡＲＣ" + GetFullCharNum(static_cast<int>(arcs.size()));
  if (facing) base += "＿ＦＲＡＭＥ";
  if (days)
    base += "＿ＥＳＴＹ＿ＤＡＹ";
  else if (esty)
    base += "＿ＥＳＴＹ";
  const CString head = base + "＿ＨＥＡＤ";
  const CString row = base + "＿ＤＡＴＡ";
  // The foot depends on the method and the facing, not on the number of arcs or the cost columns,
  // so it is chosen apart from the base name.
  const char* foot = c->GetKohoType() == kListUnitNet
                         ? (facing ? "ＺＰ＿ＵＴＮ＿ＡＲＲＡＮＧＥ＿ＦＲＡＭＥ＿ＦＯＯＴ" : "ＺＰ＿ＵＴＮ＿ＡＲＲＡＮＧＥ＿ＦＯＯＴ")
                         : (facing ? "ＺＰ＿ＡＲＲＡＮＧＥ＿ＦＲＡＭＥ＿ＦＯＯＴ" : "ＺＰ＿ＡＲＲＡＮＧＥ＿ＦＯＯＴ");
  // A candidate's safety factor is asked for by two kinds, so the temporary case (2) is read as
  // kind 0 like the normal one. The calls on the case above take the load case itself.
  const int kind = loadCase == 1 ? 1 : 0;
  // The callback holds the locals by reference. That works because Stage2ListRows calls it before
  // returning and does not keep it.
  Stage2ListRows(head, row, foot, [&](CHokyoPattern* p) {
    HanField("ＳＨ", SetWordDbl(p->GetSuiheiKankaku(), 38));
    HanField("ｎ", SetWordInt(p->GetDansuu(), INT_MIN));
    HanField("α", e->KakudoChokkaku ? CString("-") : SetWordDbl(p->GetKakudo(), 39));
    HanField("Ｌ", SetWordDbl(p->GetLengthMax(), 64));
    for (size_t n = 0; n < arcs.size(); ++n)
      HanField(("Ｆｓ" + GetFullCharNum(static_cast<int>(n) + 1)).c_str(), SetWordDbl(p->GetFs(kind, arcs[n]), 13));
    // Stays empty without facing, so the comparison with "OUT" in the last line is then false.
    CString size;
    if (facing) {
      size = p->GetHanSizeNameMax();
      // The name is changed before the field is set, and for this one method; the other methods
      // show the name as the pattern gives it.
      if (c->GetKohoType() == kListNoTd && size == "Td なし") size = "To なし";
      HanField("ＦｒｍＴｙｐｅ", SetWordStr(size));
    }
    HanField("ΣＬＢ", SetWordDbl(p->GetSigmaLB(), 57));
    // The empty text is what a candidate without an estimate shows in its cost and day columns.
    return WordListCostFields(p, esty, days, size == "OUT", CString());
  });
}

// The cost and day columns of a candidate on the basis of the result list on
// screen: the members (1), the facing (2) and their total (3). A candidate
// without an estimate shows the blank text in every column, a part whose
// estimate could not be worked out "未算定" (the facing keeps its cost when
// only the members' prices are missing), never the values of the row before.
// Says whether a column reads "未算定".
bool CStagePrintWord::WordListCostFields(CHokyoPattern* p, bool esty, bool days, bool facingOut,
                                         const CString& blank) {
  auto fields = [&](const char* name, bool dayCount) {
    // Part -1 is the total and goes to field 3, while parts 0 and 1 go to fields 1 and 2. The cost
    // and day fields share this numbering.
    for (int part : {0, 1, -1}) {
      const CString field = CString(name) + GetFullCharNum(part < 0 ? 3 : part + 1);
      HanField(field.c_str(), p->IsGaisan() ? report::TrialEstimateText(*p, part, dayCount, facingOut, "-") : blank);
    }
  };
  if (esty) fields("Ｅｓｔｙ", false);
  if (days) fields("Ｄａｙ", true);
  // Asks just about the groups that are shown: a day count that could not be worked out does not
  // call for the note in a table without day columns.
  return (esty && report::TrialNotEstimated(*p, false)) || (days && report::TrialNotEstimated(*p, true));
}

// The frame shared by the general and the SERAC list: head, page breaks, the columns common to
// both, and foot. The callback sets the remaining fields of a row and returns whether one of them
// reads "未算定". An empty list still gets its head and foot.
void CStagePrintWord::Stage2ListRows(const CString& head, const CString& row, const char* foot,
                                     const std::function<bool(CHokyoPattern*)>& fields) {
  HanBlock(head.c_str(), 5);
  CHokyoResArray list;
  m_pCase->GetStg2EnginePtr()->GetResultOutFs(m_pCase, &list);
  // A page whose rows read "未算定" says why under its rows, as the printed
  // list says it under its closing rule: the note takes a line of the page.
  bool unpriced = false;
  // Ends a page: the note if it is due, then the foot. Clearing the flag makes the next page
  // answer for its own rows, so the note does not spread to pages without such a row.
  auto close = [&]() {
    if (unpriced) HanBlock(kListNotEstimatedNote, 1);
    HanBlock(foot, 2);
    unpriced = false;
  };
  for (int i = 0; i < list.GetSize(); ++i) {
    CHokyoPattern* p = list.GetHokyoPtn(i);
    if (!p) continue;
    if (m_nLine >= kListPageFull - (unpriced ? 1 : 0)) {
      close();
      PageReturn();
      HanBlock(head.c_str(), 5);
    }
    // The number is the place in the result list, so an entry skipped as null leaves a gap instead
    // of shifting the numbers after it.
    HanField("Ｎｏ", ::Format("%d", i + 1));
    HanField("Ｒｅｇ", p->GetRegist() ? "○" : "");
    // Just the first specification is named, even for a candidate with several; without one both
    // names are blank.
    const KikakuPac* pac = p->GetKikakuPacPtr(0);
    HanField("ＢａｒＭ", SetWordStr(pac ? pac->Zai.m_strName : CString()));
    HanField("ＢａｒＤ", SetWordStr(pac ? pac->Kei.m_strName : CString()));
    HanField("ＳＶ", SetWordDbl(p->GetTateKankaku(), 38));
    // The call has to stand on the left. Written as unpriced || fields(p), it would be skipped
    // once the flag is set, and the later rows of the page would go out without their own columns.
    unpriced = fields(p) || unpriced;
    HanBlock(row.c_str(), 1);
  }
  close();
}

// Differs from the general list in that the facing is always named, there is one slip column and
// there are no cost columns. The rows still go through Stage2ListRows.
void CStagePrintWord::WordStage2ListSubSvl(int loadCase) {
  if (!m_pCase) return;
  CCase* c = m_pCase;
  CStg2Engine* e = c->GetStg2EnginePtr();
  HanBlock("ＺＰ＿ＡＲＲＡＮＧＥ＿ＬＩＳＴ", 2);
  HanField("Ｆｓｐ", SetWordDbl(c->GetPFs(loadCase), 14));
  HanField("Ｆｒａｍｅ", SetWordStr(HanConditions()->GetHanNameFull()));

  const int rule = e->GetIncident()->SeracRule;
  // Rule 4 selects the _CUSTOM blocks, which take one spacing and one row count (ＳＨ, ｎ) in place
  // of the pair ｎ１ and ｎ２.
  const bool custom = rule == 4;
  const CString head = custom ? "ＺＰ＿ＳＶＬ＿ＡＲＲＡＮＧＥ＿ＡＲＣ１＿ＦＲＡＭＥ＿ＨＥＡＤ＿ＣＵＳＴＯＭ"
                              : "ＺＰ＿ＳＶＬ＿ＡＲＲＡＮＧＥ＿ＡＲＣ１＿ＦＲＡＭＥ＿ＨＥＡＤ";
  const CString row = custom ? "ＺＰ＿ＳＶＬ＿ＡＲＲＡＮＧＥ＿ＡＲＣ１＿ＦＲＡＭＥ＿ＤＡＴＡ＿ＣＵＳＴＯＭ"
                             : "ＺＰ＿ＳＶＬ＿ＡＲＲＡＮＧＥ＿ＡＲＣ１＿ＦＲＡＭＥ＿ＤＡＴＡ";
  const char* foot = "ＺＰ＿ＡＲＲＡＮＧＥ＿ＦＯＯＴ";
  HanField("ｎ１Ｈ", "n1(0.9m)");
  HanField("ｎ２Ｈ", "n2(1.8m)");
  const double free = e->GetIncident()->SeracNini.x;
  // Replaces the first heading set above when the custom spacing is neither of the two standard
  // ones: 1.5 gives "n(1.50m)", 0.9 keeps "n1(0.9m)". The comparison is exact, without a
  // tolerance.
  if (custom && free != 1.8 && free != 0.9) HanField("ｎ１Ｈ", "n(" + FixedStr(free, 2) + "m)");

  // One slip column: arc A for the normal and temporary cases, arc B for
  // the earthquake case; a missing arc ends the chapter here.
  int arc = 0;
  if (c->IsRepeatCase()) {
    arc = loadCase == 1 ? 1 : 0;
    if ((arc == 0 ? m_nArcA : m_nArcB) == 0) return;
    HanField("Ａｒｃ１", slideName0(arc));
    HanField("Ｆ１", SetWordDbl(c->GetRegFs(loadCase, arc), 13));
  } else {
    HanField("Ａｒｃ１", "指定すべり");
    HanField("Ｆ１", SetWordDbl(c->GetSiteiFs(loadCase), 13));
  }
  const int kind = loadCase == 1 ? 1 : 0;
  Stage2ListRows(head, row, foot, [&](CHokyoPattern* p) {
    CStringArray texts;
    p->GetSuiheiKankakuInfo(c, kListSerac, rule, &texts);
    // The texts are taken by position: 2 is the facing type, 3 and 4 the two counts. A list that
    // is too short gives an empty text instead of a read past its end.
    auto text = [&texts](int k) { return k < texts.GetSize() ? texts.GetAt(k) : CString(); };
    if (custom) {
      HanField("ＳＨ", SetWordDbl(p->GetSuiheiKankaku(), 38));
      HanField("ｎ", SetWordInt(p->GetDansuu(), INT_MIN));
    } else {
      HanField("ｎ１", text(3));
      HanField("ｎ２", text(4));
    }
    HanField("α", e->KakudoChokkaku ? CString("-") : SetWordDbl(p->GetKakudo(), 39));
    HanField("Ｌ", SetWordDbl(p->GetLengthMax(), 64));
    HanField("Ｆｓ１", SetWordDbl(p->GetFs(kind, arc), 13));
    HanField("ＦｒｍＴｙｐｅ", SetWordStr(text(2)));
    HanField("ΣＬＢ", SetWordDbl(p->GetSigmaLB(), 57));
    return false;  // no estimate columns
  });
}

// ---- Specifications and arrangement ----

void CStagePrintWord::WordStage2Result() {
  CHokyoPattern* pattern = Stage2Pattern();
  if (!pattern) return;
  WordStage2Title();
  CreateBitmapWord("DANMEN_ARRANGE", kArrangeFigure);
  HanBlock("ＺＰ＿ＡＲＲＡＮＧＥ＿ＤＡＮＭＥＮ", 21);
  WordStage2ResultStd(pattern);
  HanBlock("ＳｐａｃｅＬｉｎｅ２", 1);
  WordStage2ResultArrange(pattern);
}

// Walks the specifications up to the first null. The label "材-1" for index 0 is what the
// arrangement table refers to, since it prints a member's specification index plus one; change
// both together.
void CStagePrintWord::WordStage2ResultStd(CHokyoPattern* pattern) {
  if (!pattern) return;
  HanBlock("ＺＰ＿ＡＲＲＡＮＧＥ＿ＳＴＤ＿ＨＥＡＤ", 3);
  for (int i = 0; pattern->GetKikakuPacPtr(i); ++i) {
    const KikakuPac* pac = pattern->GetKikakuPacPtr(i);
    // One flag decides the wording, the diameter and the area, so the row cannot say that
    // corrosion is considered and show values without it.
    const int corroded = CStageBase::SpecCorroded(pac);
    HanField("ＳｔｄＮｏ", ::Format("材-%d", i + 1));
    HanField("ＢａｒＭ", SetWordStr(pac->Zai.m_strName));
    HanField("ＢａｒＤ", SetWordStr(pac->Kei.m_strName));
    HanField("Ｃｏｒ", corroded ? "考慮する" : "考慮しない");
    HanField("ｄ", SetWordDbl(pac->Kei.Getd(corroded), 62));
    HanField("Ａｓ", SetWordDbl(pac->Kei.GetAs(corroded), 63));
    HanField("Ｗ", SetWordDbl(pac->Kei.m_dW, 64));
    HanBlock("ＺＰ＿ＡＲＲＡＮＧＥ＿ＳＴＤ＿ＤＡＴＡ", 1);
  }
}

// Writes a line per member. The vertical spacing is not read from the member but found as the
// difference from the row before, which is why the loop carries the last area and position along.
void CStagePrintWord::WordStage2ResultArrange(CHokyoPattern* pattern) {
  if (!pattern || !m_pCase) return;
  CCase* c = m_pCase;
  CStg2Engine* e = c->GetStg2EnginePtr();
  HanField("Ａｒｒａｎｇｅ", SetWordStr(c->GetKohoHaitiText(1)));
  HanBlock("ＺＰ＿ＡＲＲＡＮＧＥ＿ＲＥＳ＿ＨＥＡＤ", 3);
  const bool rightUp = c->IsRightUpper();
  int prevArea = -1;
  double prevPos = NO_VALUE;
  for (int i = 0; i < pattern->GetSize(); ++i) {
    CHokyozai* h = pattern->GetHokyozaiPtr(i);
    if (!h) continue;
    // The head is repeated, but prevArea and prevPos are kept, so the first row of a new page
    // still shows its distance from the last row of the old one.
    if (m_nLine >= 46) {
      PageReturn();
      HanBlock("ＺＰ＿ＡＲＲＡＮＧＥ＿ＲＥＳ＿ＨＥＡＤ", 3);
    }
    HanField("Ｎｏ", ::Format("[%d]", i + 1));
    HanField("ＳｔｄＮｏ", ::Format("材-%d", h->GetKikakuPacIndex() + 1));
    HanField("Ｄ", SetWordDbl(h->GetSakkou(), 62));
    HanField("Ｘ", SetWordDbl(h->GetTopPoint().x, 33));
    HanField("Ｙ", SetWordDbl(h->GetTopPoint().y, 34));
    HanField("ＳＨ", SetWordDbl(h->GetSuiheiKankaku(), 64));
    double pos = NO_VALUE;
    const int area = e->GetHanAreaID(c, pattern, i, &pos);
    // A spacing exists between two neighbours of the same area with known positions. Areas 0, 0, 1
    // at positions 1.0, 2.5, 4.0 read "-", 1.5, "-".
    const bool sameArea = area != -1 && area == prevArea && pos != NO_VALUE && prevPos != NO_VALUE;
    HanField("ＳＶ", sameArea ? SetWordDbl(pos - prevPos, 64) : CString("-"));
    prevArea = area;
    prevPos = pos;
    const double angle = h->GetAngleDeg();
    // On a slope that does not rise to the right the angle is turned by half a circle, so 20 reads
    // 200. NO_VALUE passes unchanged, since adding 180 would make an ordinary number of the
    // marker.
    HanField("α", SetWordDbl(angle == NO_VALUE || rightUp ? angle : angle + 180, 39));
    HanField("Ｌ", SetWordDbl(h->GetTotalLength(), 57));
    HanField("ＬＢ", SetWordDbl(h->GetLength(), 57));
    HanField("Ｒａｎｇｅ", area == -1 ? CString("-") : ::Format("範囲 %d", area + 1));
    HanBlock("ＺＰ＿ＡＲＲＡＮＧＥ＿ＲＥＳ＿ＤＡＴＡ", 1);
  }
}

// ---- Tensile and pull-out conditions ----

void CStagePrintWord::WordStage2Tensile() {
  EachStage2LoadCase([this](int loadCase) { WordStage2TensileSub(loadCase); });
}

// Goes from the members to the ground: the stresses of each specification, the bond and safety
// values, then a line for each stratum. The load case enters through the stresses, τc and Fsa.
void CStagePrintWord::WordStage2TensileSub(int loadCase) {
  CHokyoPattern* pattern = Stage2Pattern();
  if (!pattern || !m_pCase) return;
  CCase* c = m_pCase;
  CStg2Engine* e = c->GetStg2EnginePtr();
  HanBlock("ＺＰ＿ＴＥＮＳＩＬＥ", 3);
  // The count is needed before the first line is written, because a lone specification uses
  // another block than the first of several.
  int specs = 0;
  while (pattern->GetKikakuPacPtr(specs)) ++specs;
  // The allowable stresses of each specification, σsa then (shear type 0) τsa.
  auto stresses = [&](const char* field, int code, bool shear, const char* single, const char* first,
                      const char* other) {
    for (int i = 0; i < specs; ++i) {
      const KikakuPac* pac = pattern->GetKikakuPacPtr(i);
      HanField(field, SetWordDbl(shear ? pac->Zai.GetTauSa(loadCase) : pac->Zai.GetSigmaSa(loadCase), code));
      HanField("ＢａｒＭ", SetWordStr(pac->Zai.m_strName + " " + pac->Kei.m_strName));
      // Three specifications take ＭＵＬＴＩ１, ＭＵＬＴＩ２, ＭＵＬＴＩ２; one takes ＳＩＮＧＬＥ.
      HanBlock(specs == 1 ? single : i == 0 ? first : other, 1);
    }
  };
  stresses("σｓａ", 40, false, "ＺＰ＿ＴＥＮＳＩＬＥ＿σＳＡ＿ＳＩＮＧＬＥ", "ＺＰ＿ＴＥＮＳＩＬＥ＿σＳＡ＿ＭＵＬＴＩ１",
           "ＺＰ＿ＴＥＮＳＩＬＥ＿σＳＡ＿ＭＵＬＴＩ２");
  if (pattern->GetTypeSendan() == 0)
    stresses("τｓａ", 41, true, "ＺＰ＿ＴＥＮＳＩＬＥ＿τＳＡ＿ＳＩＮＧＬＥ", "ＺＰ＿ＴＥＮＳＩＬＥ＿τＳＡ＿ＭＵＬＴＩ１",
             "ＺＰ＿ＴＥＮＳＩＬＥ＿τＳＡ＿ＭＵＬＴＩ２");

  HanField("τｃ", SetWordDbl(e->GetFutyaku(loadCase), 42));
  HanField("Ｆｓａ", SetWordDbl(e->GetFsa(loadCase), 59));
  HanField("μ", SetWordDbl(e->GetMyu(false), 43));
  HanField("λ", SetWordDbl(e->GetRamda(), 44));
  HanField("σｃｋ", SetWordIntCut(e->GetKyodo()));
  HanBlock("ＺＰ＿ＴＥＮＳＩＬＥ＿τＣ", 4);

  // The skin friction of the strata, numbered anew after a page break.
  const int strata = c->GetBaseTisoPropCount();
  // m is the number of strata still to write when the page began and j the row within it. With
  // five strata and a break before s = 3, m becomes 2 and j 0, so the last two rows take ＭＵＬＴＩ１
  // and ＭＵＬＴＩ３; a single row left over takes ＳＩＮＧＬＥ.
  int m = strata, j = 0;
  for (int s = 0; s < strata; ++s, ++j) {
    if (m_nLine >= 45) {
      PageReturn();
      HanBlock("ＺＰ＿ＴＥＮＳＩＬＥ", 3);
      m = strata - s;
      j = 0;
    }
    const CTisoProp* layer = c->GetBaseTisoProp(s);
    // A stratum without properties still gets its row, with no value and no name, so the count
    // behind the choice of block holds.
    HanField("τｐ", SetWordDbl(layer ? layer->m_tauP : NO_VALUE, 45));
    HanField("ＧｅｏＮａｍｅ", SetWordStr(layer ? layer->m_name : CString()));
    const char* block = m == 1       ? "ＺＰ＿ＴＥＮＳＩＬＥ＿τＰ＿ＳＩＮＧＬＥ"
                        : j == 0     ? "ＺＰ＿ＴＥＮＳＩＬＥ＿τＰ＿ＭＵＬＴＩ１"
                        : j == m - 1 ? "ＺＰ＿ＴＥＮＳＩＬＥ＿τＰ＿ＭＵＬＴＩ３"
                                     : "ＺＰ＿ＴＥＮＳＩＬＥ＿τＰ＿ＭＵＬＴＩ２";
    HanBlock(block, 1);
  }
  // The formula chapter tests the same two conditions to pick its block, so the note here and the
  // formula there go together.
  if (c->GetKohoType() == kListSerac && pattern->IsHokyozaiTaupTeigen())
    HanBlock("ＺＰ＿ＳＶＬ＿ＴＥＮＳＩＬＥ＿ＲＥＤＵＣＥ", 1);
}

// ---- Formulas of the resisting force ----

void CStagePrintWord::WordStage2Formula() {
  if (!m_pCase) return;
  CCase* c = m_pCase;
  CHokyoPattern* pattern = Stage2Pattern();
  // A missing pattern does not end this chapter, unlike the others: it falls to the standard
  // formula.
  if (pattern && c->GetKohoType() == kListSerac && pattern->IsHokyozaiTaupTeigen())
    HanBlock("ＺＰ＿ＳＶＬ＿ＦＯＲＭＵＬＡ＿ＲＥＳＩＳＴ", 42);
  else
    HanBlock("ＺＰ＿ＦＯＲＭＵＬＡ＿ＲＥＳＩＳＴ", 41);
  PageReturn();
  HanBlock("ＺＰ＿ＦＯＲＭＵＬＡ＿ＦＳＡ", 2);
  static const char* const kParam[3] = {"ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿ＵＬ", "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿ＵＢＣＯＳ",
                                        "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿ＵＢ"};
  const int siki = c->GetKeisanSiki();
  // A formula number outside 0 to 2 is read as 0, which also keeps the index inside the table.
  const char* formula = siki >= 0 && siki <= 2 ? kParam[siki] : kParam[0];
  // Inserts in the order of the list and, unlike HanBlock, passes no line count.
  auto insert = [this](std::initializer_list<const char*> blocks) {
    for (const char* b : blocks) m_pWord->InsertBlock(b);
  };
  switch (m_nModel) {
    case 0:
      insert({"ＺＰ＿ＦＯＲＭＵＬＡ＿ＦＳＡ＿Ｎ", "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ", formula, "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿Ｎ"});
      break;
    case 1:
      insert({"ＺＰ＿ＦＯＲＭＵＬＡ＿ＦＳＡ＿Ｑ", "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ", formula, "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿Ｎ",
              "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿Ｑ"});
      break;
    case 2:
      // Both load cases share one chapter here instead of two passes, so the formula block they
      // have in common appears once.
      insert({"ＺＰ＿ＦＯＲＭＵＬＡ＿ＦＳＡ＿Ｎ", "ＺＰ＿ＦＯＲＭＵＬＡ＿ＦＳＡ＿Ｑ", "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ", formula,
              "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿Ｎ", "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿Ｑ"});
      break;
    case 3:
      // The temporary case has its own Fsa block but shares the parameter block of the normal
      // case.
      insert({"ＺＰ＿ＦＯＲＭＵＬＡ＿ＦＳＡ＿Ｋ", "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ", formula, "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿Ｎ"});
      break;
    default: break;
  }
}
