// The arrangement conditions of the complete Word report's reinforcement
// chapter: the ranges the stage-2 design loop tried (rows, angle, spacing,
// lengths), the member material and the pull-out values, how the restraining
// force and the angle are taken, the figure of the arrangement areas, and the
// lists of the trial arrangements per load case with the registered one.
#include <climits>
#include <vector>

#include "core/case/case.h"
#include "core/geometry/numeric_text.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/stages/hokyo_res_array.h"
#include "core/stages/kikaku_hani.h"
#include "core/stages/stg2_engine.h"
#include "estimate/model/esty_manager.h"
#include "estimate/model/jouken_gaisan.h"
#include "facing/check/han_manager.h"
#include "platform/core/format.h"
#include "platform/core/no_value.h"
#include "platform/core/word_module.h"
#include "stage/report/report_text.h"
#include "stage/word/stage_print_word.h"

namespace {
constexpr int kArrangeSerac = 3;
constexpr int kArrangePrestNet = 7;
constexpr int kArrangeUnitNet = 8;
constexpr int kArrangePowerNet = 9;
constexpr int kArrangeGtf = 10;
constexpr int kArrangeEsNet = 11;
constexpr int kArrangeEagle = 12;
constexpr int kArrangeHalu = 14;
constexpr int kArrangeListPage = 56;  // lines of a page of the trial lists

// "a unit" for equal ends, else "a ～ b unit", the ends with two decimals;
// an unset end is left out, and with both unset the text is empty.
CString ArrangeRange(double from, double to, const char* unit) {
  // Equal ends of 1.2 with the unit " (m)" give "1.20 (m)". The caller supplies any space as part
  // of the unit, and an empty range gets no unit.
  const CString range = RangeStr(FixedStr(from, 2), FixedStr(to, 2));
  return range.IsEmpty() ? range : range + unit;
}

// The set values of a list with two decimals, joined by "、".
CString ArrangeJoined(const std::vector<double>& values) {
  // Unset entries are passed over without leaving a separator: 1.5, unset and 2 give "1.50、2.00".
  CString out;
  for (double v : values) {
    if (IsNoValueMark(v)) continue;
    if (!out.IsEmpty()) out += "、";
    out += FixedStr(v, 2);
  }
  return out;
}

const char* ArrangeModeName(int m) {
  if (m == 1) return "地震時";
  if (m == 2) return "仮設";
  return "常時";
}
}  // namespace

// Needs a case, which WordStage0ArrangeCond checks before calling. Each construction method keeps
// its spacings in a different place; the default branch serves the types without a case label.
CString CStagePrintWord::ArrangeCondSpacingText() {
  CStg2Engine* e = m_pCase->GetStg2EnginePtr();
  const CStg2Incident& inc = e->Incident;
  switch (m_pCase->GetKohoType()) {
    case kArrangeUnitNet:
    case kArrangeEsNet: {
      const CDPoint* table = m_pCase->GetKohoType() == kArrangeUnitNet ? inc.PatternUTN : inc.PatternESN;
      // HaitiKousei chooses the part of the pattern table that applies: entries 0 to 2 when set, 3
      // and 4 when not. Only flagged entries take part.
      const int first = e->HaitiKousei ? 0 : 3;
      const int last = e->HaitiKousei ? 2 : 4;
      double least = 5.0;
      double most = 0.0;
      for (int i = first; i <= last; ++i) {
        if (!table[i].flag) continue;
        if (table[i].x < least) least = table[i].x;
        if (table[i].x > most) most = table[i].x;
      }
      // One flagged spacing of 1.5 sets both ends to 1.5 and is written once; 1.5 and 2.0 give
      // "1.50、2.00 (m)".
      if (least == most) return FixedStr(least, 2) + " (m)";
      return FixedStr(least, 2) + "、" + FixedStr(most, 2) + " (m)";
    }
    case kArrangeEagle: return inc.GetStrSuiheiEGH(e->HaitiKousei) + " (m)";
    case kArrangeHalu: return inc.GetStrSuiheiHAL(e->HaitiKousei) + " (m)";
    case kArrangeSerac: return inc.GetSuiheiSetumei();
    case kArrangeGtf: {
      std::vector<double> chosen;
      for (const CDPoint& p : inc.PatternGTF)
        if (p.flag == 1) chosen.push_back(p.x);
      return ArrangeJoined(chosen) + " (m)";
    }
    default:
      // Freely chosen spacings are a list of five values in which unset ones are skipped;
      // otherwise the spacing is a range from one end to the other.
      if (e->KankakuNini) return ArrangeJoined(std::vector<double>(e->KankakuList, e->KankakuList + 5)) + " (m)";
      return ArrangeRange(e->KankakuFrom, e->KankakuTo, " (m)");
  }
}

// Writes the tried ranges, the material and pull-out values, the area figure and then the trial
// lists. The load cases follow from one selector: 0 is normal, 1 is normal and seismic, 2 is
// temporary.
void CStagePrintWord::WordStage0ArrangeCond() {
  PageReturn();
  CCase* c = m_pCase;
  if (!c) return;
  CStg2Engine* e = c->GetStg2EnginePtr();
  const int type = c->GetKohoType();

  // An unset count (-1) is left out as an unset value is.
  const CString rows = type == kArrangeSerac ? CountStr(e->Incident.SeracEnableRows)
                                             : RangeStr(CountStr(e->DanFrom), CountStr(e->DanTo));
  HanField("Ｔｒｉａｌｎ", rows.IsEmpty() ? rows : rows + " (段)");

  CString angle;
  // The special wordings for two construction methods come before the general right-angle text,
  // which would otherwise catch them. A range of angles is written only when KakudoChokkaku is not
  // set.
  if (e->KakudoChokkaku && type == kArrangeUnitNet) {
    angle = e->UtnKatamuki ? "地表面に対して直角から上向きに" + FixedStr(e->UtnKatamukiKakudo, 2) + "(°) (ただしα≧" +
                                 FixedStr(e->UtnKakudoMin, 2) + "°)"
                           : CString("地表面に対して直角");
  } else if (e->KakudoChokkaku && type == kArrangeSerac) {
    angle = "のり面に直角 (水平から10°より小さくなる場合は10°とする)";
  } else if (e->KakudoChokkaku) {
    angle = "のり面に直角";
  } else {
    angle = ArrangeRange(e->KakudoFrom, e->KakudoTo, " (°)");
  }
  HanField("Ｔｒｉａｌα", angle);
  HanField("ＴｒｉａｌＳＨ", ArrangeCondSpacingText());
  HanBlock("ＺＰ＿ＡＲＲＡＮＧＥ＿ＣＯＮＤ", 10);

  // The length was tried either as L2 or as LB, so only the matching field and block are written.
  if (e->NagasaMode) {
    HanField("ＴｒｉａｌＬ２", ArrangeRange(e->L2From, e->L2To, "(m) "));
    HanBlock("ＺＰ＿ＡＲＲＡＮＧＥ＿ＣＯＮＤ＿Ｌ２", 3);
  } else {
    HanField("ＴｒｉａｌＬＢ", ArrangeRange(e->LFrom, e->LTo, "(m)"));
    HanBlock("ＺＰ＿ＡＲＲＡＮＧＥ＿ＣＯＮＤ＿ＬＢ", 3);
  }
  if (type == kArrangePrestNet && c->IsNoEffectZone()) HanBlock("ＺＰ＿ＰＳＮ＿ＡＲＲＡＮＧＥ＿ＣＯＮＤ＿ＳＥＡＬ", 3);

  CKikakuHani* range = e->GetKikakuHani(0);
  // Without a range for the material both fields are set to empty texts and the block is still
  // written. When both ends name the same size, that size stands once.
  HanField("ＢａｒＭ", range ? SetWordStr(range->GetZaisitu()) : CString());
  if (range)
    HanField("ＴｒｉａｌＢａｒＤ", range->GetYobikei1() == range->GetYobikei2()
                                       ? SetWordStr(range->GetYobikei1())
                                       : SetWordStr(range->GetYobikei1() + " ～ " + range->GetYobikei2()));
  else
    HanField("ＴｒｉａｌＢａｒＤ", CString());
  HanBlock("ＺＰ＿ＡＲＲＡＮＧＥ＿ＢＡＲ", 4);

  HanField("σｃｋ", SetWordDbl(e->GetKyodo(), 61));
  HanField("μ", SetWordDbl(e->GetMyu(false), 43));
  HanField("λ", SetWordDbl(e->GetRamda(), 44));
  const int selector = c->GetKentouNQK(2);
  // The first set of values belongs to the temporary case for selector 2 and to the normal case
  // otherwise. Selector 1 adds the seismic values in the fields ending in ２, and only the template
  // ending in ＮＱ is used with them.
  const int m = selector == 2 ? 2 : 0;
  HanField("Ｆｓａ", SetWordDbl(e->GetFsa(m), 59));
  HanField("τｃ", SetWordDbl(e->GetFutyaku(m), 42));
  if (selector == 1) {
    HanField("Ｆｓａ２", SetWordDbl(e->GetFsa(1), 59));
    HanField("τｃ２", SetWordDbl(e->GetFutyaku(1), 42));
  }
  HanField("Ｍｏｄｅ", selector == 2 ? "仮設" : "常時");
  HanBlock(selector == 1 ? "ＺＰ＿ＡＲＲＡＮＧＥ＿ＴＥＮＳＩＬＥ＿ＮＱ" : "ＺＰ＿ＡＲＲＡＮＧＥ＿ＴＥＮＳＩＬＥ＿Ｎ", 3);

  switch (e->GetTeikoType()) {
    case 0: HanField("Ｆｏｒｃｅ", "引き止め力 Sh 、締め付け力 Ss 両方考慮"); break;
    case 1: HanField("Ｆｏｒｃｅ", "引き止め力 Sh のみ考慮"); break;
    case 2: HanField("Ｆｏｒｃｅ", "締め付け力 Ss のみ考慮"); break;
    default: break;
  }
  switch (e->GetAlfaType()) {
    case 0: HanField("Ａｎｇｌｅ", "各補強材で算出"); break;
    case 1: HanField("Ａｎｇｌｅ", "単純平均で算出"); break;
    case 2: HanField("Ａｎｇｌｅ", "作図平均で算出"); break;
    case 3: HanField("Ａｎｇｌｅ", "角度指定 (θ＝" + FixedStr(e->GetFixedAlfa(), 2) + "°)"); break;
    default: break;
  }
  HanBlock("ＺＰ＿ＡＲＲＡＮＧＥ＿ＲＥＤＵＣＥ", 5);
  PageReturn();
  CreateBitmapWord("DANMEN_AREA", CRect(0, 0, 960, 600));
  HanBlock("ＺＰ＿ＡＲＲＡＮＧＥ＿ＡＲＥＡ", 24);

  CHokyoResArray list;
  e->GetResultOutFs(c, &list);
  // Returning before the page break keeps an empty list page out of the report. There is nothing
  // to take out of the list in this case.
  if (list.GetSize() == 0) return;
  CHokyoPattern* first = list.GetHokyoPtn(0);
  KikakuPac* pac = first ? first->GetKikakuPacPtr(0) : nullptr;
  HanField("Ｆｒａｍｅ", pac ? SetWordStr(pac->Zai.m_strName) : CString());
  PageReturn();
  if (c->IsHanCalc(2, 0)) {
    // For a case with a facing calculation, the facing's full name takes the place of the member
    // material set above, so the order of the two matters.
    HanField("Ｆｒａｍｅ", c->GetHanManager()->m_Jouken.GetHanNameFull());
    HanBlock("ＺＰ＿ＡＲＲＡＮＧＥ＿ＬＩＳＴ＿ＦＲＡＭＥ", 5);
  } else {
    HanBlock("ＺＰ＿ＡＲＲＡＮＧＥ＿ＬＩＳＴ", 5);
  }
  // Sets the title for one load case and hands over to the list method that suits the construction
  // method. Seismic results follow the normal ones on a new page.
  auto one = [&](int model) {
    HanField("Ｍｏｄｅ", ArrangeModeName(model));
    if (type == kArrangeSerac)
      WordStage0ArrangeCondListSvl(model);
    else
      WordStage0ArrangeCondList(model);
  };
  if (selector == 0) {
    one(0);
  } else if (selector == 1) {
    one(0);
    PageReturn();
    one(1);
  } else if (selector == 2) {
    one(2);
  }
  // The list only borrows the engine's arrangements.
  list.RemoveAll();
}

// ---- Trial lists ----

void CStagePrintWord::WordStage0ArrangeCondList(int m) {
  CCase* c = m_pCase;
  if (!c) return;
  HanField("Ｆｓｐ", SetWordDbl(c->GetPFs(m), 14));
  HanField("Ｍｏｄｅ", ArrangeModeName(m));
  std::vector<int> arcs;
  if (c->IsRepeatCase()) {
    // A nonzero member means the surface is registered. arcs keeps the original indices, while the
    // fields are numbered without gaps: with the first and third registered, arcs holds 0 and 2,
    // and the columns are 1 and 2.
    const int registered[3] = {m_nArcA, m_nArcB, m_nArcC};
    for (int arc = 0; arc < 3; ++arc) {
      if (!registered[arc]) continue;
      arcs.push_back(arc);
      const CString n = GetFullCharNum(static_cast<int>(arcs.size()));
      HanField(("Ａｒｃ" + n).c_str(), SetWordStr(slideName0(arc)));
      HanField(("Ｆ" + n).c_str(), SetWordDbl(c->GetRegFs(m, arc), 13));
    }
  } else {
    arcs.push_back(0);
    HanField("Ａｒｃ１", "指定すべり");
    HanField("Ｆ１", SetWordDbl(c->GetSiteiFs(m), 13));
  }
  // No registered surface gives no column, and no table to write.
  if (arcs.empty()) return;

  const bool facing = c->IsHanCalc(2, 0) != 0;
  CEstyManager* esty = c->GetEstyManager();
  const bool cost = esty->IsGaisan() != 0;
  const bool days = esty->IsDays() && esty->GetJoukenGaisan().IsDaysKijun();
  // The name is put together from the columns needed, and head and row must share it. Two surfaces
  // with facing, costs and days give "ＺＰ＿ＡＲＲＡＮＧＥ＿ＡＲＣ２＿ＦＲＡＭＥ＿ＥＳＴＹ＿ＤＡＹ" before the ending. Days
  // count only together with costs.
  CString name = "ＺＰ＿ＡＲＲＡＮＧＥ＿ＡＲＣ" + GetFullCharNum(static_cast<int>(arcs.size()));
  if (facing) name += "＿ＦＲＡＭＥ";
  if (cost) name += days ? "＿ＥＳＴＹ＿ＤＡＹ" : "＿ＥＳＴＹ";
  const CString head = name + "＿ＨＥＡＤ";
  const CString row = name + "＿ＤＡＴＡ";
  const char* foot = c->GetKohoType() == kArrangeUnitNet ? "ＺＰ＿ＵＴＮ＿ＡＲＲＡＮＧＥ＿ＦＯＯＴ" : "ＺＰ＿ＡＲＲＡＮＧＥ＿ＦＯＯＴ";
  // The safety factors of an arrangement are read by 0 or 1, not by load case: the temporary case
  // 2 uses index 0 like the normal one.
  const int q = m == 1 ? 1 : 0;
  CStg2Engine* e = c->GetStg2EnginePtr();

  HanBlock(head.c_str(), 5);
  CHokyoResArray list;
  e->GetResultOutFs(c, &list);
  CHokyoPattern* registered = nullptr;
  for (int j = 0; j < list.GetSize(); ++j) {
    CHokyoPattern* p = list.GetHokyoPtn(j);
    if (!p) continue;
    // Two lines are kept for the foot. At m_nLine 54 of 56 the foot closes the page and the head
    // is repeated; at 53 one more row still fits. The foot after the loop therefore needs no
    // check.
    if (kArrangeListPage - m_nLine <= 2) {
      HanBlock(foot, 2);
      PageReturn();
      HanBlock(head.c_str(), 5);
    }
    HanField("Ｎｏ", Format("%d", j + 1));
    HanField("Ｒｅｇ", p->GetRegist() ? "○" : "");
    // Kept for the selection text below the table. If several arrangements are marked, the last
    // one is described there.
    if (p->GetRegist()) registered = p;
    KikakuPac* pac = p->GetKikakuPacPtr(0);
    HanField("ＢａｒＭ", pac ? SetWordStr(pac->Zai.m_strName) : CString());
    HanField("ＢａｒＤ", pac ? SetWordStr(pac->Kei.m_strName) : CString());
    HanField("ＳＶ", SetWordDbl(p->GetTateKankaku(), 38));
    HanField("ＳＨ", SetWordDbl(p->GetSuiheiKankaku(), 38));
    HanField("ｎ", SetWordInt(p->GetDansuu(), INT_MIN));
    // With bars at right angles to the slope there is no common angle to show, so a dash is
    // written.
    HanField("α", e->KakudoChokkaku ? CString("-") : SetWordDbl(p->GetKakudo(), 39));
    HanField("Ｌｐ", SetWordDbl(p->GetKentouL(), 64));
    HanField("Ｌ", SetWordDbl(p->GetLengthMax(), 64));
    // Column k + 1 takes the surface arcs[k], matching the titles set above; using k itself would
    // read the wrong surface when one is not registered.
    for (size_t k = 0; k < arcs.size(); ++k)
      HanField(("Ｆｓ" + GetFullCharNum(static_cast<int>(k) + 1)).c_str(), SetWordDbl(p->GetFs(q, arcs[k]), 13));
    // Declared outside the facing branch because the cost fields below test it for "OUT". Without
    // facing it stays empty and that test is false.
    CString size;
    if (facing) {
      size = p->GetHanSizeNameMax();
      if (c->GetKohoType() == kArrangePowerNet && size == "Td なし") size = "To なし";
      HanField("ＦｒｍＴｙｐｅ", size);
    }
    HanField("ΣＬＢ", SetWordDbl(p->GetSigmaLB(), 57));
    // The costs as the result list on screen shows them (members, facing,
    // total), a cost not worked out marked as such.
    WordListCostFields(p, cost, cost && days, size == "OUT", report::kNotEstimated);
    HanBlock(row.c_str(), 1);
  }
  HanBlock(foot, 2);
  // A choice is described only when there was more than one arrangement to choose from and one of
  // them is registered.
  if (list.GetSize() > 1 && registered) {
    KikakuPac* pac = registered->GetKikakuPacPtr(0);
    HanField("ＺＡＩ", pac ? SetWordStr(pac->Zai.m_strName + pac->Kei.m_strName) : CString());
    HanField("ＴｒｉａｌＳＶ", Format("縦間隔 %.2f(m)", registered->GetTateKankaku()));
    HanField("ＴｒｉａｌＳＨ", Format("水平間隔 %.2f(m)", registered->GetSuiheiKankaku()));
    HanField("Ｔｒｉａｌｎ", Format("%d段配置", registered->GetDansuu()));
    HanBlock("ＺＰ＿ＡＲＲＡＮＧＥ＿ＳＥＬＥＣＴ", 3);
  }
  // The patterns are borrowed from the engine here too, so they are taken out before the list goes
  // out of scope.
  list.RemoveAll();
}

// The list for type 3, with a single safety factor column and the spacing split into n1 and n2.
// Rule 4 is the custom layout, whose templates take one spacing and one row count instead.
void CStagePrintWord::WordStage0ArrangeCondListSvl(int m) {
  CCase* c = m_pCase;
  if (!c) return;
  CStg2Engine* e = c->GetStg2EnginePtr();
  HanField("Ｆｓｐ", SetWordDbl(c->GetPFs(m), 14));
  HanField("Ｍｏｄｅ", ArrangeModeName(m));
  const int rule = e->Incident.SeracRule;
  const bool custom = rule == 4;
  const CString head = custom ? "ＺＰ＿ＳＶＬ＿ＡＲＲＡＮＧＥ＿ＡＲＣ１＿ＦＲＡＭＥ＿ＨＥＡＤ＿ＣＵＳＴＯＭ"
                              : "ＺＰ＿ＳＶＬ＿ＡＲＲＡＮＧＥ＿ＡＲＣ１＿ＦＲＡＭＥ＿ＨＥＡＤ";
  const CString row = custom ? "ＺＰ＿ＳＶＬ＿ＡＲＲＡＮＧＥ＿ＡＲＣ１＿ＦＲＡＭＥ＿ＤＡＴＡ＿ＣＵＳＴＯＭ"
                             : "ＺＰ＿ＳＶＬ＿ＡＲＲＡＮＧＥ＿ＡＲＣ１＿ＦＲＡＭＥ＿ＤＡＴＡ";
  const char* foot = "ＺＰ＿ＡＲＲＡＮＧＥ＿ＦＯＯＴ";
  HanField("ｎ１Ｈ", "n1(0.9m)");
  HanField("ｎ２Ｈ", "n2(1.8m)");
  if (custom) {
    const double free = e->Incident.SeracNini.x;
    // The free spacing is named in the heading only when it is neither of the two standard ones. A
    // value of 1.5 gives "n(1.50m)"; 0.9 or 1.8 leaves the standard headings.
    if (free != 1.8 && free != 0.9) {
      HanField("ｎ１Ｈ", "n(" + FixedStr(free, 2) + "m)");
      HanField("ｎ２Ｈ", "n2(1.8m)");
    }
  }
  int arc = 0;
  if (!c->IsRepeatCase()) {
    HanField("Ａｒｃ１", "指定すべり");
    HanField("Ｆ１", SetWordDbl(c->GetSiteiFs(m), 13));
  } else {
    // The seismic list shows surface 1 and the others surface 0. If that surface is not registered
    // the method returns before the head, so no table appears.
    arc = m == 1 ? 1 : 0;
    HanField("Ａｒｃ１", SetWordStr(slideName0(arc)));
    HanField("Ｆ１", SetWordDbl(c->GetRegFs(m, arc), 13));
    if (!(arc == 1 ? m_nArcB : m_nArcA)) return;
  }
  const int q = m == 1 ? 1 : 0;
  HanBlock(head.c_str(), 5);
  CHokyoResArray list;
  e->GetResultOutFs(c, &list);
  for (int j = 0; j < list.GetSize(); ++j) {
    CHokyoPattern* p = list.GetHokyoPtn(j);
    if (!p) continue;
    if (kArrangeListPage - m_nLine <= 2) {
      HanBlock(foot, 2);
      PageReturn();
      HanBlock(head.c_str(), 5);
    }
    CStringArray texts;
    p->GetSuiheiKankakuInfo(c, kArrangeSerac, rule, &texts);
    // Indices past the end give an empty text, so an arrangement with fewer texts leaves blanks in
    // its row. Text 2 is the frame type, 3 and 4 are the two row counts.
    auto text = [&texts](int i) { return i < texts.GetSize() ? texts.GetAt(i) : CString(); };
    HanField("Ｎｏ", Format("%d", j + 1));
    HanField("Ｒｅｇ", p->GetRegist() ? "○" : "");
    KikakuPac* pac = p->GetKikakuPacPtr(0);
    HanField("ＢａｒＭ", pac ? SetWordStr(pac->Zai.m_strName) : CString());
    HanField("ＢａｒＤ", pac ? SetWordStr(pac->Kei.m_strName) : CString());
    HanField("ＳＶ", SetWordDbl(p->GetTateKankaku(), 38));
    // The fields set here must suit the row template chosen by the same flag: spacing and row
    // count for the custom one, n1 and n2 for the other.
    if (custom) {
      HanField("ＳＨ", SetWordDbl(p->GetSuiheiKankaku(), 38));
      HanField("ｎ", SetWordInt(p->GetDansuu(), INT_MIN));
    } else {
      HanField("ｎ１", text(3));
      HanField("ｎ２", text(4));
    }
    HanField("α", e->KakudoChokkaku ? CString("-") : SetWordDbl(p->GetKakudo(), 39));
    HanField("Ｌｐ", SetWordDbl(p->GetKentouL(), 64));
    HanField("Ｌ", SetWordDbl(p->GetLengthMax(), 64));
    HanField("Ｆｓ１", SetWordDbl(p->GetFs(q, arc), 13));
    HanField("ＦｒｍＴｙｐｅ", text(2));
    HanField("ΣＬＢ", SetWordDbl(p->GetSigmaLB(), 57));
    HanBlock(row.c_str(), 1);
  }
  HanBlock(foot, 2);
  list.RemoveAll();
}
