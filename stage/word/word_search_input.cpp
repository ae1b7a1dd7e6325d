// The search-input chapters of the Word reports: before the result list of a
// repeated slip-surface search, the search range (circle grids with radii,
// depths or pass points, or the straight-line trial sets), the pass and
// no-pass conditions, the tension crack, the calculation and output
// conditions and, in the later stages, the reinforcing members. Shared by
// the searches of stages 1 and 4 and, for the pass and crack sections, the
// back-analysis search.
#include <climits>
#include <vector>

#include "core/case/case.h"
#include "core/geometry/numeric_text.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/section/crack.h"
#include "core/stability/arc_limit.h"
#include "core/stability/arc_not_line.h"
#include "core/stability/arc_set.h"
#include "core/stability/arc_set_depth_pass.h"
#include "core/stability/arc_set_line.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_key.h"
#include "core/stages/stg1_engine.h"
#include "core/stages/stg4_engine.h"
#include "platform/core/no_value.h"
#include "platform/core/word_module.h"
#include "stage/word/stage_print_word.h"

namespace {
// Fills the fields of the Word template for each input chapter and inserts the chapter's block,
// switching on stage, model and the kind of trial set. Two counters run through the methods:
// m_nLine, the lines used on the page, which the page checks compare with the limit below, and
// m_nRepChap, the chapter number. WordRepeatInpTitle has to come first because it restarts the
// numbering; after it, the chapters number themselves in the order they are called. Fields are set
// before the block that shows them, and a block's line count must match its template, or later
// page breaks fall in the wrong place.
constexpr int kInpPageLines = 46;
}  // namespace

// A page check: a page break when k or fewer lines are left.
void CStagePrintWord::InpPageCheck(int k) {
  // With k = 4 the break comes once 42 lines are used; at 41 used, five are left and the text
  // stays on the page. A caller passing the height of its text therefore keeps at least one line
  // spare.
  if (kInpPageLines - m_nLine <= k) PageReturn();
}

void CStagePrintWord::InpChap() {
  // Shows the current number, then moves on, so each call uses up one number. Call it once per
  // chapter, and not in a branch that prints nothing, or the printed numbers skip.
  HanField("Ｃｈａｐ", SetWordInt(m_nRepChap, INT_MIN));
  ++m_nRepChap;
}

void CStagePrintWord::InpBlank(const char* block, int lines) {
  // Only the insertion depends on the Word module; the lines are counted either way.
  if (m_pWord) m_pWord->InsertBlock(block);
  m_nLine += lines;
}

// The stage-4 option that puts the pass point at each step's lower end.
bool CStagePrintWord::InpStage4Katan() const {
  return m_nStage == 4 && m_pCase && m_pCase->GetStg4EnginePtr() && m_pCase->GetStg4EnginePtr()->GetKatan();
}

void CStagePrintWord::WordRepeatInpTitle() {
  const bool circle = m_pCase && m_pCase->IsRepeatEnkoCase();
  const char* block = nullptr;
  // Stages 1 and 4 have separate titles for circle and straight-line searches, while stage 3 has a
  // single one. For another stage no title is inserted, but the chapter number still restarts at
  // 1.
  if (m_nStage == 1) block = circle ? "ＺＰ＿ＲＥＰＥＡＴ＿ＩＮＰ＿ＴＩＴＬＥ" : "ＺＰ＿ＲＥＰＥＡＴ＿ＩＮＰ＿ＴＩＴＬＥ＿ＬＩＮＥ";
  if (m_nStage == 3) block = "ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＩＮＰ＿ＴＩＴＬＥ";
  if (m_nStage == 4) block = circle ? "ＺＰ＿ＷＯＲＫＩＮＧ＿ＩＮＰ＿ＴＩＴＬＥ" : "ＺＰ＿ＷＯＲＫＩＮＧ＿ＩＮＰ＿ＴＩＴＬＥ＿ＬＩＮＥ";
  if (block) HanBlock(block, 2);
  m_nRepChap = 1;
}

void CStagePrintWord::WordRepeatInpChase(CArcSetRadius* r) {
  if (!r) return;
  // The half-pitch mesh and the tracking of the outer edge are independent options joined in one
  // text. A count of 0 means no tracking, -1 tracking without limit, and a positive count the
  // number of rounds: half pitch with 3 gives "ピッチ1/2のメッシュ作成、外周追跡する(3回)".
  const bool half = r->m_bInnerMesh == 1;
  const int count = r->m_nOuterCount;
  CString text;
  if (count == 0) {
    text = half ? "ピッチ1/2のメッシュ作成" : "なし";
  } else {
    if (half) text = "ピッチ1/2のメッシュ作成、";
    if (count == -1) text += "外周追跡する(回数制限なし)";
    else if (count > 0) text += Format("外周追跡する(%d回)", count);
  }
  HanField("Ｃｈａｓｅ", text);
}

void CStagePrintWord::InpCentreGrid(CArcSetRadius* r) {
  // Shared by the circle kinds that search over a grid of centres. It only sets fields, so the
  // caller must insert the block afterwards.
  const CCenterMesh& m = r->m_CenterMesh;
  HanField("Ｘ１", SetWordDbl(m.m_dXStart, 33));
  HanField("Ｘ２", SetWordDbl(m.m_dXEnd, 33));
  HanField("Ｘｐ", SetWordDbl(m.m_dXPitch, 33));
  HanField("Ｙ１", SetWordDbl(m.m_dYStart, 34));
  HanField("Ｙ２", SetWordDbl(m.m_dYEnd, 34));
  HanField("Ｙｐ", SetWordDbl(m.m_dYPitch, 34));
}

void CStagePrintWord::WordRepeatInpArcSet(CRepEngine* engine) {
  InpArcSet(engine, false);
}

void CStagePrintWord::InpArcSet(CRepEngine* engine, bool rev) {
  // Common body of the search report and of its rev variant, which uses the REPREV blocks with
  // their own line counts and leaves out the chase text. Straight-line cases branch off before a
  // chapter number is taken, because InpLineSet takes its own.
  if (!engine || !m_pCase) return;
  if (!m_pCase->IsRepeatEnkoCase()) {
    if (rev)
      WordRepRevInpLineSet(engine);
    else
      WordRepeatInpLineSet(engine);
    return;
  }
  InpChap();
  const int kind = engine->GetSelArcSet();
  // The range check keeps an unselected or unknown kind from reaching GetArcSet. Kind 6 is the
  // straight-line set, which InpLineSet prints, so the switch below has no case for it.
  CArcSetRadius* r = kind >= 0 && kind <= 6 ? engine->GetArcSet(kind) : nullptr;
  if (!r) return;
  auto point = [&](const char* fx, const char* fy, CDPoint p) {
    HanField(fx, SetWordDbl(p.x, 33));
    HanField(fy, SetWordDbl(p.y, 34));
  };
  auto block = [&](const char* repeat, const char* reprev, int lines, int revLines, bool chase) {
    // The chase text is a field of the block, so it has to be set before the block goes in.
    if (chase && !rev) WordRepeatInpChase(r);
    HanBlock(rev ? reprev : repeat, rev ? revLines : lines);
  };
  switch (kind) {
    case 0:
      InpCentreGrid(r);
      HanField("ｒ１", SetWordDbl(r->m_dRadStart, 33));
      HanField("ｒ２", SetWordDbl(r->m_dRadEnd, 33));
      HanField("ｒｐ", SetWordDbl(r->m_dRadPitch, 33));
      block("ＺＰ＿ＲＥＰＥＡＴ＿ＩＮＰ＿ＣＩＲＣＬＥ＿ＲＡＤＩＵＳ", "ＺＰ＿ＲＥＰＲＥＶ＿ＩＮＰ＿ＣＩＲＣＬＥ＿ＲＡＤＩＵＳ", 8, 7, true);
      break;
    case 1:
      InpCentreGrid(r);
      // Same members as the radius kind, but here they hold the range of depths, hence the d
      // fields and a different block.
      HanField("ｄ１", SetWordDbl(r->m_dRadStart, 33));
      HanField("ｄ２", SetWordDbl(r->m_dRadEnd, 33));
      HanField("ｄｐ", SetWordDbl(r->m_dRadPitch, 33));
      block("ＺＰ＿ＲＥＰＥＡＴ＿ＩＮＰ＿ＣＩＲＣＬＥ＿ＤＥＰＴＨ", "ＺＰ＿ＲＥＰＲＥＶ＿ＩＮＰ＿ＣＩＲＣＬＥ＿ＤＥＰＴＨ", 8, 7, true);
      break;
    case 2: {
      InpCentreGrid(r);
      auto* p = dynamic_cast<CArcSetPass1*>(r);
      CDPoint pass = p ? p->m_ptPass : CDPoint(NO_VALUE, NO_VALUE);
      // With the lower-end option the pass point moves with each construction step, so no single
      // point is given here. The rev variant prints the stored point regardless.
      if (!rev && InpStage4Katan()) pass = CDPoint(NO_VALUE, NO_VALUE);
      point("Ｘｐ１", "Ｙｐ１", pass);
      block("ＺＰ＿ＲＥＰＥＡＴ＿ＩＮＰ＿ＣＩＲＣＬＥ＿ＰＡＳＳ１", "ＺＰ＿ＲＥＰＲＥＶ＿ＩＮＰ＿ＣＩＲＣＬＥ＿ＰＡＳＳ１", 8, 7, true);
      break;
    }
    case 3: {
      auto* p = dynamic_cast<CArcSetPass2*>(r);
      // This kind has no centre grid: two pass points and a range of radii define its circles.
      // That is why InpCentreGrid is not called and the chase text is switched off.
      if (p) {
        point("Ｘｐ１", "Ｙｐ１", p->m_ptPass1);
        point("Ｘｐ２", "Ｙｐ２", p->m_ptPass2);
        HanField("ｒ１", SetWordDbl(p->m_dPassRadStart, 33));
        HanField("ｒ２", SetWordDbl(p->m_dPassRadEnd, 33));
        HanField("ｒｐ", SetWordDbl(p->m_dPassRadPitch, 33));
      }
      block("ＺＰ＿ＲＥＰＥＡＴ＿ＩＮＰ＿ＣＩＲＣＬＥ＿ＰＡＳＳ２", "ＺＰ＿ＲＥＰＲＥＶ＿ＩＮＰ＿ＣＩＲＣＬＥ＿ＰＡＳＳ２", 7, 6, false);
      break;
    }
    case 4: {
      InpCentreGrid(r);
      auto* p = dynamic_cast<CArcSetPass3*>(r);
      if (p) {
        point("Ｘｐ１", "Ｙｐ１", p->m_ptPass1);
        point("Ｘｐ２", "Ｙｐ２", p->m_ptPass2);
        HanField("ｒｐ", SetWordDbl(p->m_dPassRadPitch, 33));
      }
      block("ＺＰ＿ＲＥＰＥＡＴ＿ＩＮＰ＿ＣＩＲＣＬＥ＿ＰＡＳＳ３", "ＺＰ＿ＲＥＰＲＥＶ＿ＩＮＰ＿ＣＩＲＣＬＥ＿ＰＡＳＳ３", 10, 8, true);
      break;
    }
    case 5: {
      InpCentreGrid(r);
      // The grid block goes in before the point list because the list's rows follow it on the
      // page.
      block("ＺＰ＿ＲＥＰＥＡＴ＿ＩＮＰ＿ＣＩＲＣＬＥ＿ＰＡＳＳ４", "ＺＰ＿ＲＥＰＲＥＶ＿ＩＮＰ＿ＣＩＲＣＬＥ＿ＰＡＳＳ４", 6, 5, true);
      auto* p = dynamic_cast<CArcSetPass4*>(r);
      if (p) InpPassPointList(p->m_PassPoints, rev ? "ＺＰ＿ＲＥＰＲＥＶ＿ＰＡＳＳＰＯＩＮＴ＿ＬＩＳＴ" : "ＺＰ＿ＲＥＰＥＡＴ＿ＰＡＳＳＰＯＩＮＴ＿ＬＩＳＴ");
      break;
    }
    default: break;
  }
}

void CStagePrintWord::InpPassPointList(const CShape& points, const char* rowBlock) {
  const int n = points.GetSize();
  static const char* const kX[3] = {"Ｘｐ１", "Ｘｐ２", "Ｘｐ３"};
  static const char* const kY[3] = {"Ｙｐ１", "Ｙｐ２", "Ｙｐ３"};
  // Rounds up to whole rows of three: 4 points give (4 + 2) / 3 = 2 rows, and 0 points give none,
  // leaving just the closing blank line.
  for (int row = 0; row < (n + 2) / 3; ++row) {
    if (kInpPageLines - m_nLine <= 1) {
      PageReturn();
      InpBlank("ＳｐａｃｅＬｉｎｅ３", 2);
    }
    // Dashes go into all three pairs first, so that a last row that is not full shows them instead
    // of coordinates. With 4 points, the second row has one point and two dashed pairs.
    for (int j = 0; j < 3; ++j) {
      HanField(kX[j], "-");
      HanField(kY[j], "-");
    }
    for (int j = 0; j < 3 && 3 * row + j < n; ++j) {
      const CDPoint* p = points.GetAt(3 * row + j);
      HanField(kX[j], SetWordDbl(p->x, 33));
      HanField(kY[j], SetWordDbl(p->y, 34));
    }
    HanBlock(rowBlock, 1);
  }
  InpBlank("ＳｐａｃｅＬｉｎｅ２", 1);
}

void CStagePrintWord::WordRepeatInpLineSet(CRepEngine* engine) { InpLineSet(engine, false); }
void CStagePrintWord::WordRepRevInpLineSet(CRepEngine* engine) { InpLineSet(engine, true); }

void CStagePrintWord::InpLineSet(CRepEngine* engine, bool rev) {
  InpChap();
  auto* r = engine ? dynamic_cast<CArcSetLine1*>(engine->GetArcSet(6)) : nullptr;
  if (!r) return;
  auto name = [rev](const char* tail) { return CString(rev ? "ＺＰ＿ＲＥＰＲＥＶ＿" : "ＺＰ＿ＲＥＰＥＡＴ＿") + tail; };
  // With the lower-end option the stage-4 search uses one set of angles for the moving end point,
  // so m_SingleSet replaces the list and the number and coordinates are printed as dashes.
  const bool toe = !rev && InpStage4Katan();
  std::vector<const CLineRepeatSet*> sets;
  if (toe) {
    sets.push_back(&r->m_SingleSet);
  } else {
    // Empty entries are dropped here, before numbering. Both tables below run over this same
    // vector, so a number means the same set in each.
    for (int i = 0; i < r->m_aryLine.GetSize(); ++i)
      if (r->m_aryLine.GetSet(i)) sets.push_back(r->m_aryLine.GetSet(i));
  }
  HanBlock(name("ＩＮＰ＿ＬＩＮＥ１").c_str(), 3);
  const CString endHead = name("ＩＮＰ＿ＬＩＮＥ１＿ＥＮＤＰＴ＿ＨＥＡＤ");
  HanBlock(endHead.c_str(), 2);
  for (size_t i = 0; i < sets.size(); ++i) {
    const CLineRepeatSet* s = sets[i];
    if (kInpPageLines - m_nLine <= 1) {
      PageReturn();
      HanBlock(endHead.c_str(), 2);
    }
    if (toe) {
      HanField("Ｎｏ", "-");
      HanField("Ｘ１", "-");
      HanField("Ｙ１", "-");
    } else {
      HanField("Ｎｏ", SetWordInt(static_cast<int>(i) + 1, INT_MIN));
      HanField("Ｘ１", SetWordDbl(s->m_ptLast.x, 33));
      HanField("Ｙ１", SetWordDbl(s->m_ptLast.y, 34));
    }
    HanField("Ｒａｎｇｅ", RightStr(FixedStr(s->m_dAngleFrom, 2), 6) + " ～" + RightStr(FixedStr(s->m_dAngleTo, 2), 6));
    HanField("Ｐｉｔｃｈ", SetWordDbl(s->m_dAnglePitch, 64));
    HanBlock(name("ＩＮＰ＿ＬＩＮＥ１＿ＥＮＤＰＴ＿ＤＡＴＡ").c_str(), 1);
  }
  if (toe) m_pWord->InsertBlock("ＺＰ＿ＲＥＰＥＡＴ＿ＩＮＰ＿ＬＩＮＥ１＿ＥＮＤＰＴ＿ＦＯＯＴ");
  const bool allSingle = r->IsAllSingleLine(rev ? false : toe);
  if (!allSingle) {
    // The limit leaves room for the blank line, the heading and one row: 1 + 3 + 1 = 5 lines, or 1
    // + 2 + 1 = 4 for rev. After a page break the blank line is not needed.
    if (kInpPageLines - m_nLine <= (rev ? 3 : 4))
      PageReturn();
    else
      InpBlank("ＳｐａｃｅＬｉｎｅ２", 1);
    const CString headHead = name("ＩＮＰ＿ＬＩＮＥ１＿ＨＥＡＤＰＴ＿ＨＥＡＤ");
    HanBlock(headHead.c_str(), rev ? 2 : 3);
    for (size_t i = 0; i < sets.size(); ++i) {
      const CLineRepeatSet* s = sets[i];
      if (kInpPageLines - m_nLine <= 1) {
        PageReturn();
        HanBlock(headHead.c_str(), 3);
      }
      // Each row starts from dashes and empty range fields, since the line type decides which are
      // filled. Without this a row could show values set for the row before it.
      for (const char* f : {"Ｓｔｙｌｅ", "ＨＸ", "ＨＹ", "Ａｎｇｌｅ", "Ｋｙｏｄｏ", "Ｍａｒｋ"}) HanField(f, "-");
      HanField("ＸＳｔａｒｔ", "");
      HanField("ＸＥｎｄ", "");
      HanField("Ｎｏ", SetWordInt(static_cast<int>(i) + 1, INT_MIN));
      HanField("Ｓｔｙｌｅ", s->StrLineType());
      // Type 0 has no second segment and shows only its style. The others add angle and strength;
      // type 1 then gives an X range for the head, type 2 one fixed head point.
      if (s->m_nLineType != 0) {
        HanField("Ａｎｇｌｅ", SetWordDbl(s->m_dAngle2, 64));
        HanField("Ｋｙｏｄｏ", s->StrStrength());
        if (s->m_nLineType == 1) {
          HanField("Ｍａｒｋ", s->m_bHeadRange ? "○" : "-");
          HanField("ＸＳｔａｒｔ", SetWordDbl(s->m_dHeadXFrom, 33));
          HanField("ＸＥｎｄ", SetWordDbl(s->m_dHeadXTo, 33));
        } else if (s->m_nLineType == 2) {
          HanField("ＨＸ", SetWordDbl(s->m_ptHead.x, 33));
          HanField("ＨＹ", SetWordDbl(s->m_ptHead.y, 34));
        }
      }
      HanBlock(name("ＩＮＰ＿ＬＩＮＥ１＿ＨＥＡＤＰＴ＿ＤＡＴＡ").c_str(), 1);
    }
    // The edited head points are listed only when they are the chosen source, and only if some set
    // has a bent line, since this sits inside the same branch as the head table.
    if (r->m_nHeadSource == 1 && r->m_HeadList.GetSize() > 0) {
      if (kInpPageLines - m_nLine <= 4)
        PageReturn();
      else
        InpBlank("ＳｐａｃｅＬｉｎｅ２", 1);
      const CString editHead = name("ＩＮＰ＿ＬＩＮＥ１＿ＨＥＡＤＥＤＩＴ＿ＨＥＡＤ");
      HanBlock(editHead.c_str(), 2);
      for (int i = 0; i < r->m_HeadList.GetSize(); ++i) {
        if (kInpPageLines - m_nLine <= 1) {
          PageReturn();
          HanBlock(editHead.c_str(), 2);
        }
        const CDPoint* p = r->m_HeadList.GetAt(i);
        HanField("Ｎｏ", SetWordInt(i + 1, INT_MIN));
        HanField("Ｘ１", SetWordDbl(p->x, 33));
        HanField("Ｙ１", SetWordDbl(p->y, 34));
        HanBlock(name("ＩＮＰ＿ＬＩＮＥ１＿ＨＥＡＤＥＤＩＴ＿ＤＡＴＡ").c_str(), 1);
      }
    }
  }
  // Says that no set has a head part. It is left out with the lower-end option, whose end table
  // has already been closed by its own foot block.
  if (allSingle && (rev || !toe)) HanBlock(name("ＩＮＰ＿ＬＩＮＥ１＿ＨＥＡＤＰＴ＿ＨＥＡＤＮＯ").c_str(), 1);
  InpBlank("ＳｐａｃｅＬｉｎｅ２", 1);
}

void CStagePrintWord::InpLineRows(const CArcNotLine& lines) {
  for (int i = 0; i < lines.m_Lines.GetSize(); ++i) {
    const CShape* line = lines.m_Lines.GetAt(i);
    // A missing line is skipped but keeps its index, so the next one is still numbered by its
    // place in the list.
    if (!line) continue;
    bool first = true;
    for (int j = 0; j < line->GetSize(); ++j) {
      // Rows may fill the page to its last line, because the foot block is inserted directly and
      // not counted in m_nLine. After the break, first is set again so the line's number is
      // repeated at the top of the new page.
      if (kInpPageLines - m_nLine <= 0) {
        m_pWord->InsertBlock("ＺＰ＿ＲＥＰＥＡＴ＿ＩＮＰ＿ＰＡＳＳ＿ＣＯＮＴＩ＿ＦＯＯＴ");
        PageReturn();
        HanBlock("ＺＰ＿ＲＥＰＥＡＴ＿ＩＮＰ＿ＰＡＳＳ＿ＣＯＮＴＩ＿ＨＥＡＤ", 1);
        first = true;
      }
      HanField("ＬＮｏ", first ? Format("No.%d", i + 1) : CString());
      first = false;
      HanField("Ｎｏ", Format("%d", j + 1));
      const CDPoint* p = line->GetAt(j);
      HanField("Ｘ１", SetWordDbl(p->x, 33));
      HanField("Ｙ１", SetWordDbl(p->y, 34));
      // The last point of a line uses a different row block from the others, so the end of each
      // line can be told apart.
      HanBlock(j == line->GetSize() - 1 ? "ＺＰ＿ＲＥＰＥＡＴ＿ＩＮＰ＿ＰＡＳＳ＿ＣＯＮＴＩ＿ＤＡＴＡ２" : "ＺＰ＿ＲＥＰＥＡＴ＿ＩＮＰ＿ＰＡＳＳ＿ＣＯＮＴＩ＿ＤＡＴＡ", 1);
    }
  }
}

void CStagePrintWord::WordRepeatInpPass(CRepEngine* engine) {
  if (!engine) return;
  // Remembers whether a table stands above, so that the blank line is used as a separator and not
  // at the start of the section.
  bool written = false;
  if (engine->m_PassLine.GetLineSize() > 0) {
    InpChap();
    HanField("ＡｎｄＯｒ", engine->m_PassLine.m_nAllMode ? "(条件：全て通過したすべりのみ採用)" : "(条件：1本でも通過したすべりを採用)");
    HanBlock("ＺＰ＿ＲＥＰＥＡＴ＿ＩＮＰ＿ＰＡＳＳ", 1);
    HanBlock("ＺＰ＿ＲＥＰＥＡＴ＿ＩＮＰ＿ＰＡＳＳ＿ＣＯＮＴＩ＿ＨＥＡＤ", 1);
    InpLineRows(engine->m_PassLine);
    written = true;
  }
  if (engine->m_NotLine.GetLineSize() > 0) {
    InpChap();
    if (kInpPageLines - m_nLine <= 4)
      PageReturn();
    else if (written)
      InpBlank("ＳｐａｃｅＬｉｎｅ２", 1);
    // The all-or-any condition belongs to the pass lines alone; clearing it keeps their text out
    // of this heading.
    HanField("ＡｎｄＯｒ", "");
    HanBlock("ＺＰ＿ＲＥＰＥＡＴ＿ＩＮＰ＿ＰＡＳＳ＿ＮＯ", 1);
    HanBlock("ＺＰ＿ＲＥＰＥＡＴ＿ＩＮＰ＿ＰＡＳＳ＿ＣＯＮＴＩ＿ＨＥＡＤ", 1);
    InpLineRows(engine->m_NotLine);
    written = true;
  }
  if (kInpPageLines - m_nLine <= 4)
    PageReturn();
  else if (written)
    InpBlank("ＳｐａｃｅＬｉｎｅ２", 1);
  InpChap();
  // This chapter is written even when no stratum is excluded, and then reads "なし".
  const CString strata = engine->GetStrFutuukaSou();
  HanField("Ｌａｙｅｒ", strata.IsEmpty() ? CString("なし") : SetWordStr(strata));
  HanBlock("ＺＰ＿ＲＥＰＥＡＴ＿ＩＮＰ＿ＳＴＲＡＴＵＭ＿ＮＯ", 3);
  const CArcLimit& limit = engine->m_Limit;
  // The chapter needs at least one axis in use and a valid range. With both axes it takes 1 + 1 +
  // 1 + 1 = 4 lines, which the page check covers.
  if ((limit.m_bUseX || limit.m_bUseY) && limit.IsValid()) {
    InpPageCheck(4);
    InpChap();
    HanBlock("ＺＰ＿ＲＥＰＥＡＴ＿ＩＮＰ＿ＡＲＥＡ", 1);
    if (limit.m_bUseX) {
      HanField("Ｘ１", SetWordDbl(limit.m_dXMin, 33));
      HanField("Ｘ２", SetWordDbl(limit.m_dXMax, 33));
      HanBlock("ＺＰ＿ＲＥＰＥＡＴ＿ＩＮＰ＿ＡＲＥＡ＿Ｘ", 1);
    }
    if (limit.m_bUseY) {
      HanField("Ｙ１", SetWordDbl(limit.m_dYMin, 33));
      HanField("Ｙ２", SetWordDbl(limit.m_dYMax, 33));
      HanBlock("ＺＰ＿ＲＥＰＥＡＴ＿ＩＮＰ＿ＡＲＥＡ＿Ｙ", 1);
    }
    InpBlank("ＳｐａｃｅＬｉｎｅ２", 1);
  }
}

void CStagePrintWord::WordRepeatInpCrack() {
  if (!m_pCase) return;
  auto* crack = dynamic_cast<CSpKiretu*>(m_pCase->GetActiveShape(6));
  // Leaving before InpChap means that a crack that is absent, switched off or invalid uses no
  // chapter number, and the chapters after it stay consecutive.
  if (!crack || crack->m_bUse != 1 || !crack->IsValidSetting()) return;
  InpPageCheck(5);
  InpChap();
  // The lower end is not stored but computed from top, angle and depth, and depends on which side
  // of the slope is higher.
  const CDPoint bottom = crack->CalcBottomPos(m_pCase->IsRightUpper() ? 1 : 0);
  HanField("Ｘ１", SetWordDbl(crack->m_top.x, 33));
  HanField("Ｙ１", SetWordDbl(crack->m_top.y, 34));
  HanField("Ａｎｇｌｅ", SetWordDbl(crack->m_angle, 62));
  HanField("Ｌｅｎ", SetWordDbl(crack->m_depth, 34));
  HanField("Ｘ２", SetWordDbl(bottom.x, 33));
  HanField("Ｙ２", SetWordDbl(bottom.y, 34));
  const int kind = crack->m_strengthType;
  if (kind == 3) {
    HanField("Ｓｔｒｅｎｇｔｈ", "地層値 C = 0.0");
    HanBlock("ＺＰ＿ＲＥＰＥＡＴ＿ＩＮＰ＿ＣＲＡＣＫ＿ＶＡＬＵＥ", 5);
  } else if (kind == 4 || kind == 5) {
    // Kinds 4 and 5 select the fixed strength pairs 0 and 1.
    const Ccf* cf = m_pCase->GetFixCF(kind - 4);
    HanField("Ｃ", SetWordDbl(cf->C, 3));
    HanField("φ", SetWordDbl(cf->Fai, 10));
    HanBlock("ＺＰ＿ＲＥＰＥＡＴ＿ＩＮＰ＿ＣＲＡＣＫ＿Ｃφ", 5);
  }
  // Another strength kind inserts no block and takes no lines.
}

void CStagePrintWord::WordRepeatInpCalc() {
  if (!m_pCase) return;
  // The longest case is the earthquake one: 4 lines here and 2 for the strength, 6 in all, kept
  // together on one page.
  InpPageCheck(6);
  InpChap();
  const CString method = m_pCase->GetSikiName(0);
  // The model number is not the index of the planned safety factor: model 2 prints both 0 and 1,
  // and model 3 uses index 2. Models 0 and 3 share a block and differ by the mode text.
  switch (m_nModel) {
    case 0:
      HanField("Ｍｏｄｅ", "常時");
      HanField("Ｆｓｐ", SetWordDbl(m_pCase->GetPFs(0), 14));
      HanField("Ｍｅｔｈｏｄ", method);
      HanBlock("ＺＰ＿ＲＥＰＥＡＴ＿ＩＮＰ＿ＣＡＬＣ＿Ｎ", 3);
      break;
    case 1:
      HanField("Ｆｓｐ", SetWordDbl(m_pCase->GetPFs(1), 14));
      HanField("Ｋｈ", SetWordDbl(m_pCase->GetKh(), 21));
      HanField("Ｍｅｔｈｏｄ", method);
      HanBlock("ＺＰ＿ＲＥＰＥＡＴ＿ＩＮＰ＿ＣＡＬＣ＿Ｑ", 4);
      break;
    case 2:
      HanField("ＦｓｐＮ", SetWordDbl(m_pCase->GetPFs(0), 14));
      HanField("ＦｓｐＱ", SetWordDbl(m_pCase->GetPFs(1), 14));
      HanField("Ｋｈ", SetWordDbl(m_pCase->GetKh(), 21));
      HanField("Ｍｅｔｈｏｄ", method);
      HanBlock("ＺＰ＿ＲＥＰＥＡＴ＿ＩＮＰ＿ＣＡＬＣ＿ＮＱ", 3);
      break;
    case 3:
      HanField("Ｍｏｄｅ", "仮設");
      HanField("Ｆｓｐ", SetWordDbl(m_pCase->GetPFs(2), 14));
      HanField("Ｍｅｔｈｏｄ", method);
      HanBlock("ＺＰ＿ＲＥＰＥＡＴ＿ＩＮＰ＿ＣＡＬＣ＿Ｎ", 3);
      break;
    default: break;
  }
  WordRepeatInpCalcStrength();
}

void CStagePrintWord::WordRepeatInpCalcWorking() {
  if (!m_pCase) return;
  InpPageCheck(5);
  InpChap();
  CStg4Engine* e4 = m_pCase->GetStg4EnginePtr();
  HanField("Ｍｏｄｅ", "施工時");
  // The planned factor comes from the stage-4 engine, not from the case as in WordRepeatInpCalc;
  // without an engine the no-value mark is passed on.
  HanField("Ｆｓｐ", SetWordDbl(e4 ? e4->GetPfs() : NO_VALUE, 14));
  HanField("Ｍｅｔｈｏｄ", m_pCase->GetSikiName(0));
  HanBlock("ＺＰ＿ＲＥＰＥＡＴ＿ＩＮＰ＿ＣＡＬＣ＿Ｎ", 3);
  WordRepeatInpCalcStrength();
}

void CStagePrintWord::WordRepeatInpCalcStrength() {
  if (!m_pCase) return;
  // Kind 6 is one C and φ for the whole search; any other kind is reported as the strata's own
  // values. The text continues the caller's chapter, so no number is taken here, and the caller's
  // page check must include these 2 lines.
  if (m_pCase->GetRepKyoudo() == 6) {
    const Ccf* cf = m_pCase->GetRepCF();
    HanField("Ｃ", SetWordDbl(cf->C, 3));
    HanField("φ", SetWordDbl(cf->Fai, 10));
    HanBlock("ＺＰ＿ＲＥＰＥＡＴ＿ＩＮＰ＿ＣＡＬＣ＿Ｃφ", 2);
  } else {
    HanField("Ｓｔｒｅｎｇｔｈ", "地層値");
    HanBlock("ＺＰ＿ＲＥＰＥＡＴ＿ＩＮＰ＿ＣＡＬＣ＿ＶＡＬＵＥ", 2);
  }
}

void CStagePrintWord::WordRepeatInpOutput(CRepEngine* engine) {
  InpPageCheck(6);
  InpChap();
  CRepKey* key = engine ? engine->GetRepKey() : nullptr;
  if (!key || !m_pCase) return;
  const bool line = !m_pCase->IsRepeatEnkoCase();
  HanField("ＯｕｔｐｕｔＦｓ", key->GetPrintMoji_Fs());
  HanField("ＯｕｔｐｕｔＰｒ", key->GetPrintMoji_Pr());
  HanField("ＯｕｔｐｕｔＴ", key->GetPrintMoji_T());
  // Straight-line slips are limited by average thickness, circles by depth, so the field and the
  // block change together.
  HanField("ＯｕｔｐｕｔＤ", line ? key->GetPrintMoji_AveH() : key->GetPrintMoji_Depth());
  HanBlock(line ? "ＺＰ＿ＲＥＰＥＡＴ＿ＩＮＰ＿ＯＵＴＰＵＴ＿ＬＩＮＥ" : "ＺＰ＿ＲＥＰＥＡＴ＿ＩＮＰ＿ＯＵＴＰＵＴ", 6);
}

void CStagePrintWord::WordRepeatInpBar() {
  if (!m_pCase) return;
  CHokyoPattern* p = m_pCase->GetHkPattern(m_nStage);
  const int m = p ? p->m_aryKikakuPac.GetSize() : 0;
  // The table is one heading line, m rows and one foot line. The loop has no page check of its
  // own, so the room is tested here: with m = 3 it needs 5 lines and moves to a new page when 5 or
  // fewer are left.
  if (m + 2 >= kInpPageLines - m_nLine) PageReturn();
  InpChap();
  HanBlock("ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＩＮＰ＿ＢＡＲ", 1);
  for (int i = 0; i < m; ++i) {
    const KikakuPac* k = p->GetKikakuPacPtr(i);
    int count = 0;
    // Counts the rows of members that use this specification; one that no row uses is still
    // listed, with 0.
    for (int j = 0; j < p->GetSize(); ++j) {
      const CHokyozai* row = p->GetHokyozaiPtr(j);
      if (row && row->GetKikakuPacIndex() == i) ++count;
    }
    HanField("ＢａｒＭ", SetWordStr(k ? k->Zai.m_strName : CString()));
    HanField("ＢａｒＤ", SetWordStr(k ? k->Kei.m_strName : CString()));
    HanField("ｎ", SetWordInt(count, INT_MIN));
    HanBlock("ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＩＮＰ＿ＢＡＲ＿ＤＡＴＡ", 1);
  }
  HanBlock("ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＩＮＰ＿ＢＡＲ＿ＦＯＯＴ", 1);
}
