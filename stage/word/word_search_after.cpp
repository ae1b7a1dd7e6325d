// The search chapters of the reinforced slope (stage 3) in the Word reports:
// the output conditions of the search after reinforcement, the slope-face
// works of the search input, and the result lists with the safety factor
// after reinforcement, the design force Td and, when the case checks its
// facing, the head force To and the facing judgement on landscape pages.
#include <climits>

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_key.h"
#include "core/stability/rep_point.h"
#include "core/stages/hokyo_area.h"
#include "core/stages/stg2_engine.h"
#include "facing/check/han_jouken.h"
#include "facing/check/han_manager.h"
#include "facing/check/han_res_tekkin.h"
#include "facing/check/han_result.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_result_waku.h"
#include "facing/products/data_svl.h"
#include "facing/products/han_db_niji.h"
#include "platform/core/no_value.h"
#include "platform/core/word_module.h"
#include "stage/report/facing_result_set.h"
#include "stage/word/stage_print_word.h"

namespace {
constexpr int kAfterPortraitLines = 46;
constexpr int kAfterLandscapeLines = 30;
constexpr int kAfterSerac = 3;     // SERAC: slips 4 (normal) and 5 (earthquake)
constexpr int kAfterPowerNet = 9;  // the power net names the head force To
constexpr int kAfterOwnPanel = 4;  // the SERAC panel type of the case's own panel
constexpr int kAfterSeracPanelKind = 22;
const char* const kAfterLandscape1 = "ＺＰ＿ＳＥＣＴＩＯＮ＿ＬＡＮＤＳＣＡＰＥ１";
const char* const kAfterPortrait1 = "ＺＰ＿ＳＥＣＴＩＯＮ＿ＰＯＲＴＲＡＩＴ１";

// The name of the reinforcement area of a facing range ("" without one).
CString AfterAreaName(CCase* c, int i) {
  // The place of a result in the facing result array is used as the ID of its area.
  const CHokyoArea* area = c->GetStg2EnginePtr()->GetAreaPtrFromID(i);
  return area ? area->Name : CString();
}
}  // namespace

void CStagePrintWord::WordRepeatInpOutputAfter(CRepEngine* engine) {
  // Room for the 6 lines of the output block is asked for before the chapter is opened.
  InpPageCheck(6);
  InpChap();
  CRepKey* key = engine ? engine->GetRepKey() : nullptr;
  if (!key || !m_pCase) return;
  const bool line = !m_pCase->IsRepeatEnkoCase();
  // For a key without settings for the reinforced state this is null; the block is still written,
  // with "ＯｕｔｐｕｔＦｓＡ" empty.
  auto* after = dynamic_cast<CRepKeyHokyo*>(key);
  HanField("ＯｕｔｐｕｔＦｓ", key->GetPrintMoji_Fs());
  HanField("ＯｕｔｐｕｔＦｓＡ", after ? after->GetPrintMoji_FsAfter() : CString());
  HanField("ＯｕｔｐｕｔＴ", key->GetPrintMoji_T());
  HanField("ＯｕｔｐｕｔＤ", line ? key->GetPrintMoji_AveH() : key->GetPrintMoji_Depth());
  HanBlock(line ? "ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＩＮＰ＿ＯＵＴＰＵＴ＿ＬＩＮＥ" : "ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＩＮＰ＿ＯＵＴＰＵＴ", 6);
}

void CStagePrintWord::WordRepeatInpFrame() {
  if (!m_pCase) return;
  CHokyoPattern* p = m_pCase->GetHkPattern(m_nStage);
  // A stage without a pattern, or one whose pattern has no facing, leaves out the whole chapter
  // before it is opened.
  if (!p || !p->IsHan()) return;
  InpPageCheck(5);
  InpChap();
  CHanResultArray* set = stage_report::ReportFacingResults(p);
  CHanManager* han = m_pCase->GetHanManager();
  // The conditions stored with the results come first, so that the chapter shows those the results
  // belong to. The manager's current conditions serve when there is no result set or it holds
  // none. The panel database below is chosen in the same way.
  CHanJouken* j = set && set->m_pJouken ? set->m_pJouken : &han->m_JoukenCalc;
  HanField("μ", SetWordDbl(j->m_dMyu, 43));
  HanField("Ｆｒａｍｅ", j->GetHanNameGroup("%s"));
  HanBlock("ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＩＮＰ＿ＦＲＡＭＥ", 3);
  auto row = [this](const CString& range, const CString& type, const CString& size) {
    HanField("Ｒｎｇ", range);
    HanField("ＦｒｍＴｙｐｅ", type);
    HanField("ＦｒｍＳｉｚｅ", size);
    HanBlock("ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＩＮＰ＿ＦＲＡＭＥ＿ＲＡＮＧＥ", 1);
  };
  if (j->IsNijiSvl()) {
    CStg2Engine* stg2 = m_pCase->GetStg2EnginePtr();
    const int panelType = stg2->GetIncident()->SeracRule;
    CStringArray counts;
    p->GetSuiheiKankakuInfo(m_pCase, m_pCase->GetKohoType(), panelType, &counts);
    CHanDBNiji* db = set && set->m_pDBNiji ? set->m_pDBNiji : han->m_pDBNiji;
    for (int k = 0; k < 2; ++k) {
      // The two rows read entries 4 and 3 of the list, in that order. The text "0" drops a row,
      // while a list too short for the entry gives an empty count, and that row is still written.
      const CString count = 4 - k < counts.GetSize() ? counts.GetAt(4 - k) : CString();
      if (count == "0") continue;
      CDataNiji panel;
      // The case's own panel is the same for both rows. Otherwise k picks the panel in the
      // database, and without a database the panel keeps its initial values.
      if (panelType == kAfterOwnPanel)
        panel = j->m_Niji.m_Svl;
      else if (db)
        panel = db->GetNijiData(kAfterSeracPanelKind, k);
      row("配置" + count + "段", SetWordStr("規格: " + panel.KikakuName),
          Format("寸法: %.0f×%.0f×%.0f", panel.Tate, panel.Yoko, panel.Atusa));
    }
    // The panel rows do not need the result set, which is why its null test comes after this
    // branch.
    return;
  }
  if (!set) return;
  for (int i = 0; i < set->GetSize(); ++i) {
    CHanResult* res = set->GetAt(i);
    if (!res || !res->IsValid()) continue;
    if (j->IsWaku()) {
      // If the result is not of the frame class, the row still names its area and leaves both
      // texts empty. A frame without a bar result shows 0 bars.
      auto* frame = dynamic_cast<CHanResultWaku*>(res);
      const CHanResTekkin* bars = frame ? frame->GetResTekkin(-1) : nullptr;
      row(AfterAreaName(m_pCase, i),
          frame ? Format("枠断面: %.0lf×%.0lf(mm)", frame->m_ResWaku.Get_b(), frame->m_ResWaku.Get_h()) : CString(),
          frame ? Format("主鉄筋: %s-%d(本)", frame->GetTekkinName().c_str(), bars ? bars->m_nHonsu : 0) : CString());
    } else {
      row(AfterAreaName(m_pCase, i), SetWordStr("規格: " + res->GetHanKikakuName()), "寸法: " + res->GetHanSizeName());
    }
  }
}

void CStagePrintWord::WordRepeatListAfter() {
  if (!m_pCase) return;
  int normal = 3;
  int quake = 3;
  if (m_pCase->GetKohoType() == kAfterSerac) {
    normal = 4;
    // The earthquake list marks slip 4 as registered when there is no slip 5.
    quake = m_pCase->GetSuberiST3(5) ? 5 : 4;
  }
  switch (m_nModel) {
    case 0:
      HanField("Ｍｏｄｅ", "常時");
      WordRepeatListAfterSub(0, normal);
      break;
    case 1:
      HanField("Ｍｏｄｅ", "地震時");
      WordRepeatListAfterSub(1, quake);
      break;
    case 2:
      HanField("Ｍｏｄｅ", "常時");
      WordRepeatListAfterSub(0, normal);
      // The list with facing ends by turning back to portrait, so the second list needs a new
      // landscape section, which also resets the line count. WordRepeatListAfterSubFrame then
      // finds orientation 2 already set and inserts no second section. The list without facing
      // just needs a new page.
      if (m_pCase->IsHanCalc(3, 0))
        CheckPageOrient(2, kAfterLandscape1);
      else
        PageReturn();
      HanField("Ｍｏｄｅ", "地震時");
      WordRepeatListAfterSub(1, quake);
      break;
    case 3:
      HanField("Ｍｏｄｅ", "仮設");
      WordRepeatListAfterSub(2, normal);
      break;
    default: break;
  }
}

// The columns the two stage-3 lists share: number through Td and the three
// marks of the extremes.
void CStagePrintWord::AfterListRow(int index, CRepPoint* p, int e, int reg, bool circle, const AfterListExtremes& x) {
  // A point that is not of the reinforced kind keeps its row: its safety factor after
  // reinforcement and its Td are NO_VALUE and show "-".
  auto* h = dynamic_cast<CRepPointHokyo*>(p);
  const double t = p->GetT(e);
  const double fsA = h ? h->GetFsAfter(e) : NO_VALUE;
  const double td = h ? h->GetTd(e) : NO_VALUE;
  HanField("Ｎｏ", Format("%d", index + 1));
  HanField("Ｒｅｇ", p->GetABC() == reg ? "○" : "");
  HanField("Ｘ", SetWordDbl(p->GetPoint().x, 33));
  HanField("Ｙ", SetWordDbl(p->GetPoint().y, 34));
  HanField("ｒ", SetWordDbl(p->GetRadius(), circle ? 33 : 64));
  HanField("ｄ", SetWordDbl(p->GetDepth(), 34));
  HanField("Ｓ", SetWordDbl(p->GetS(e), 28));
  HanField("Ｔ", SetWordDbl(t, 29));
  HanField("Ｓｒ", SetWordDbl(h ? h->GetSr(e) : NO_VALUE, 56));
  // A mass that does not slide has no Fs: "-" as without a driving sum.
  // Each mark stands beside a value it marks, never beside a "-".
  const double fs = p->GetFs(e);
  const bool showFs = t != 0 && fs != NO_VALUE;
  const bool showFsA = t != 0 && fsA != NO_VALUE;
  HanField("Ｆｓ", showFs ? SetWordDbl(fs, 13) : CString("-"));
  HanField("ＦｓＡ", showFsA ? SetWordDbl(fsA, 13) : CString("-"));
  HanField("Ｔｄ", td == NO_VALUE ? CString("-") : SetWordDbl(td, 47));
  // The marks go by exact equality with the extreme, so two rows that share the smallest Fs are
  // both marked.
  HanField("ＦｓＭ", showFs && fs == x.minFs ? "※" : "");
  HanField("ＦｓＡＭ", showFsA && fsA == x.minFsA ? "※" : "");
  HanField("ＴｄＭ", td != NO_VALUE && td == x.maxTd ? "※" : "");
}

// The first argument picks the quantity: 7 is Fs, 9 is Fs after reinforcement, 21 is Td and 14 is
// To. The callers take these once over the whole list before the first row. Without an engine the
// initial values are returned.
CStagePrintWord::AfterListExtremes CStagePrintWord::AfterExtremes(CRepEngine* engine, int e) {
  AfterListExtremes x;
  if (!engine) return x;
  x.minFs = engine->GetMinVal(7, e);
  x.minFsA = engine->GetMinVal(9, e);
  x.maxTd = engine->GetMaxVal(21, e);
  x.maxTo = engine->GetMaxVal(14, e);
  return x;
}

void CStagePrintWord::WordRepeatListAfterSub(int model, int reg) {
  if (!m_pCase) return;
  // When the case checks its facing, the wider landscape list replaces this one altogether.
  if (m_pCase->IsHanCalc(3, 0)) {
    WordRepeatListAfterSubFrame(model, reg);
    return;
  }
  const bool circle = m_pCase->IsRepeatEnkoCase();
  const char* head = circle ? "ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＬＩＳＴ＿ＨＥＡＤ" : "ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＬＩＳＴ＿ＨＥＡＤ＿ＬＩＮＥ";
  HanBlock("ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＬＩＳＴ＿ＴＩＴＬＥ", 2);
  HanBlock(head, 3);
  const int e = model == 1 ? 1 : 0;
  CRepEngine* engine = m_pCase->GetStg3RepEng();
  const AfterListExtremes x = AfterExtremes(engine, e);
  for (int i = 0; engine && i < engine->GetSerialSize(); ++i) {
    CRepPoint* p = engine->GetSerialAt(i);
    if (!p) continue;
    if (kAfterPortraitLines - m_nLine <= 1) {
      HanBlock("ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＬＩＳＴ＿ＦＯＯＴ", 1);
      PageReturn();
      HanBlock(head, 3);
    }
    AfterListRow(i, p, e, reg, circle, x);
    HanBlock("ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＬＩＳＴ＿ＤＡＴＡ", 1);
  }
  HanBlock("ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＬＩＳＴ＿ＦＯＯＴ", 1);
  WordRepeatIsoline(model);
}

void CStagePrintWord::WordRepeatListAfterSubFrame(int model, int reg) {
  if (!m_pCase) return;
  // When no orientation has been set yet, this turns the current pages to landscape instead of
  // inserting a section block.
  CheckPageOrient(2, kAfterLandscape1);
  const bool powerNet = m_pCase->GetKohoType() == kAfterPowerNet;
  const bool circle = m_pCase->IsRepeatEnkoCase();
  CString head = powerNet ? "ＺＰ＿ＰＷＮ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＦＲＡＭＥ＿ＨＥＡＤ" : "ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＦＲＡＭＥ＿ＨＥＡＤ";
  // Only the head differs between circles and lines; the data and foot blocks are shared.
  if (!circle) head += "＿ＬＩＮＥ";
  const char* data = powerNet ? "ＺＰ＿ＰＷＮ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＦＲＡＭＥ＿ＤＡＴＡ" : "ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＦＲＡＭＥ＿ＤＡＴＡ";
  const char* foot = powerNet ? "ＺＰ＿ＰＷＮ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＦＲＡＭＥ＿ＦＯＯＴ" : "ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＦＲＡＭＥ＿ＦＯＯＴ";
  const char* noForce = powerNet ? "To なし" : "Td なし";
  HanBlock("ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＦＲＡＭＥ＿ＴＩＴＬＥ", 2);
  HanBlock(head.c_str(), 3);
  const int e = model == 1 ? 1 : 0;
  CRepEngine* engine = m_pCase->GetStg3RepEng();
  const AfterListExtremes x = AfterExtremes(engine, e);
  const CHanJouken& j = m_pCase->GetHanManager()->m_JoukenCalc;
  // For these facing kinds a judgement of 0 is shown as "-" instead of "OK".
  const bool sprayed = j.IsFuki() || j.IsCjm() || j.IsBask();
  for (int i = 0; engine && i < engine->GetSerialSize(); ++i) {
    CRepPoint* p = engine->GetSerialAt(i);
    if (!p) continue;
    // The rule of the portrait list with 30 lines: the foot goes in at 29 used lines, so 26 rows
    // fit under a repeated head.
    if (kAfterLandscapeLines - m_nLine <= 1) {
      HanBlock(foot, 1);
      PageReturn();
      HanBlock(head.c_str(), 3);
    }
    AfterListRow(i, p, e, reg, circle, x);
    auto* h = dynamic_cast<CRepPointHokyo*>(p);
    const double to = h ? h->GetTo() : NO_VALUE;
    // To is shown in the normal model only; the mark goes with it.
    const bool showTo = model != 1 && to != NO_VALUE;
    if (model == 1) {
      HanField("Ｔｏ", "-");
      HanField("Ｅｖａ", "-");
    } else if (to == NO_VALUE) {
      HanField("Ｔｏ", "-");
      HanField("Ｅｖａ", noForce);
    } else {
      HanField("Ｔｏ", SetWordDbl(to, 47));
      // h cannot be null here, since a To other than NO_VALUE came from it.
      switch (h->GetHanJudge()) {
        case -1: HanField("Ｅｖａ", "-"); break;
        case 0: HanField("Ｅｖａ", sprayed ? "-" : "OK"); break;
        case 1: HanField("Ｅｖａ", "OUT"); break;
        default: break;
      }
    }
    HanField("ＴｏＭ", showTo && to == x.maxTo ? "※" : "");
    HanBlock(data, 1);
  }
  HanBlock(foot, 1);
  // The foot has to be written before this, on the landscape page it closes. The isolines follow
  // in a portrait section.
  CheckPageOrient(1, kAfterPortrait1);
  WordRepeatIsoline(model);
}
