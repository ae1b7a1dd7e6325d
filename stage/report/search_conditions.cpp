// The conditions of a repeated slip-surface search as the reports print
// them: the method with its ranges and pitches, the secondary tracing, the
// lines and strata a slip must or must not pass, the limits on its ends, a
// tension crack, the planned safety factors, the strength on the slip and
// the keys of the result display.
#include <algorithm>

#include "core/case/case.h"
#include "core/geometry/numeric_text.h"
#include "core/geometry/shape.h"
#include "core/geometry/shape_array.h"
#include "core/geometry/unit_filter.h"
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
#include "platform/core/print_job.h"
#include "stage/controller/stage_base.h"

namespace {
const char* const kCondForm = "Enko_Syousa_Ichran.gfm";
const char* const kCondGyaku = "Enko_Syousa_Ichran_Gyaku.gfm";
const char* const kCondForm2 = "Enko_Syousa_Ichran2.gfm";
const char* const kCondForm3 = "Enko_Syousa_Ichran3.gfm";
const char* const kLineForm = "Enko_Syousa_Line.gfm";

// The secondary tracing of a circle search as one sentence.
CString TracingText(int half, int count) {
  // A count of 0 means no tracing and a negative count means tracing without a limit. For example,
  // half 1 with count 3 gives "ピッチ1/2のメッシュ作成、外周追跡する(3回)", while half 0 with count 0 gives "なし".
  if (count == 0) return half ? "ピッチ1/2のメッシュ作成" : "なし";
  CString text = half ? "ピッチ1/2のメッシュ作成、" : "";
  if (count < 0) return text + "外周追跡する(回数制限なし)";
  return text + ::Format("外周追跡する(%d回)", count);
}

// Holds only in stage 4 with a non-zero GetKatan. The circle page then prints a default point
// instead of the stored pass point, and the line page prints "-" and takes m_SingleSet instead of
// the list.
bool FootOfFaceMode(CStageBase& s, CCase* c) {
  return s.GetStageNum() == 4 && c && c->GetStg4EnginePtr() && c->GetStg4EnginePtr()->GetKatan() != 0;
}
}  // namespace

// The same unit kind, 3 for c and 10 for fai, goes to the rounding and to the text, so that the
// two steps agree.
CString CStageBase::StrCFai(double c, double fai) {
  return "C = " + CUnitFilter::ValidValStr(CUnitFilter::RoundUnit(c, 3), 3) + "、φ = " +
         CUnitFilter::ValidValStr(CUnitFilter::RoundUnit(fai, 10), 10);
}

// Prints the conditions of a circle search, or hands over to PrintLineJouken when the key's
// m_bAveH is 1. The title is a copy, so changing 円弧 to 直線 in it leaves the caller's text alone.
// After the block of the selected arc set come the parts that both kinds of search share,
// PrintRepeatInpPass and PrintJoukenTail.
void CStageBase::PrintEnkoJouken(int both, CString title, int back) {
  if (!m_pInsAll || !m_pCase) return;
  CRepEngine* engine = GetRepEngine(back);
  if (!engine) return;
  CRepKey* key = engine->GetRepKey();
  if (key && key->m_bAveH == 1) {
    title.Replace("円弧", "直線");
    PrintLineJouken(both, title, back);
    return;
  }
  SetPrintStr(0, title);
  m_pInsAll->SetPage(kCondForm, 1, "0");
  const int kind = engine->GetSelArcSet();
  // A selection outside 0 to 6 leaves set null: the ranges are skipped, and PrintJoukenTail also
  // stops after the tension crack.
  CArcSetRadius* set = kind >= 0 && kind <= 6 ? engine->GetArcSet(kind) : nullptr;
  // Indexed by kind, so it needs an entry for each value from 0 to 6 that the range test above
  // lets through.
  static const char* const kKindBlock[] = {"1", "2", "3", "4", "5", "13", ""};
  if (set) {
    const CCenterMesh& m = set->m_CenterMesh;
    auto centre = [&] {
      SetPrintValue(1, m.m_dXStart, 9, 33);
      SetPrintValue(2, m.m_dXEnd, 9, 33);
      SetPrintValue(3, m.m_dXPitch, 9, 33);
      SetPrintValue(4, m.m_dYStart, 9, 34);
      SetPrintValue(5, m.m_dYEnd, 9, 34);
      SetPrintValue(6, m.m_dYPitch, 9, 34);
    };
    switch (kind) {
      case 0:
      case 1:
        centre();
        SetPrintValue(7, set->m_dRadStart, 9, 33);
        SetPrintValue(8, set->m_dRadEnd, 9, 33);
        SetPrintValue(9, set->m_dRadPitch, 9, 33);
        break;
      case 2: {
        centre();
        CDPoint p = static_cast<CArcSetPass1*>(set)->m_ptPass;
        if (FootOfFaceMode(*this, m_pCase)) p = CDPoint();
        SetPrintValue(10, p.x, 9, 33);
        SetPrintValue(11, p.y, 9, 34);
        break;
      }
      // Two pass points and a radius range describe this search. It has no centre mesh to show, so
      // centre() is not called; kind 4 below has the mesh and two points, but only a pitch for the
      // radius.
      case 3: {
        auto* s = static_cast<CArcSetPass2*>(set);
        SetPrintValue(10, s->m_ptPass1.x, 9, 33);
        SetPrintValue(11, s->m_ptPass1.y, 9, 34);
        SetPrintValue(12, s->m_ptPass2.x, 9, 33);
        SetPrintValue(13, s->m_ptPass2.y, 9, 34);
        SetPrintValue(7, s->m_dPassRadStart, 9, 34);
        SetPrintValue(8, s->m_dPassRadEnd, 9, 33);
        SetPrintValue(9, s->m_dPassRadPitch, 9, 34);
        break;
      }
      case 4: {
        centre();
        auto* s = static_cast<CArcSetPass3*>(set);
        SetPrintValue(10, s->m_ptPass1.x, 9, 33);
        SetPrintValue(11, s->m_ptPass1.y, 9, 34);
        SetPrintValue(12, s->m_ptPass2.x, 9, 33);
        SetPrintValue(13, s->m_ptPass2.y, 9, 34);
        SetPrintValue(9, s->m_dPassRadPitch, 9, 34);
        break;
      }
      case 5: centre(); break;
      default: break;
    }
    if (back == 0) {
      // Slot 15 carries the tracing text only until the block on the next line is printed. The
      // pass-point rows of kind 5 use the same slot again, so they have to come later.
      SetPrintStr(15, TracingText(set->m_bInnerMesh, set->m_nOuterCount));
      m_pInsAll->SetPage(kCondForm, 1, kKindBlock[kind]);
    } else {
      m_pInsAll->SetPage(kCondGyaku, 1, kKindBlock[kind]);
    }
    if (kind == 5) {
      const CPolygon& pts = static_cast<CArcSetPass4*>(set)->m_PassPoints;
      const int n = pts.GetSize();
      // Three points go on a row. Seven points give (7 + 2) / 3 = 3 rows, the last with its point
      // in slots 10 and 11 and dashes in 12 to 15; no points give no rows.
      for (int r = 0; r < (n + 2) / 3; ++r) {
        if (CheckPrintBottomOver(1080)) {
          KaiPage(false);
          PrintGyokan(5);
        }
        for (int slot = 10; slot <= 15; ++slot) SetPrintStr(slot, "   －");
        for (int j = 0; j < 3 && 3 * r + j < n; ++j) {
          const CDPoint* p = pts.GetAt(3 * r + j);
          SetPrintValue(10 + 2 * j, p->x, 9, 33);
          SetPrintValue(11 + 2 * j, p->y, 9, 34);
        }
        m_pInsAll->SetPage(kCondForm, 1, "14");
      }
      PrintGyokan(3);
    }
  }
  if (CheckPrintBottomOver(3600)) {
    KaiPage(false);
    PrintGyokan(5);
  }
  PrintRepeatInpPass(engine);
  PrintJoukenTail(engine, both, back, kCondForm, "7", "8");
}

// Prints the conditions of a straight-line search: the lower ends, the line shapes and, where
// used, the list of heads, followed by the shared parts. It reads arc set 6 whatever GetSelArcSet
// says. If that set is not a CArcSetLine1, the title is followed directly by the shared parts.
void CStageBase::PrintLineJouken(int both, CString title, int back) {
  if (!m_pInsAll || !m_pCase) return;
  CRepEngine* engine = GetRepEngine(back);
  if (!engine) return;
  SetPrintStr(0, title);
  m_pInsAll->SetPage(kLineForm, 1, "0");
  auto* line = dynamic_cast<CArcSetLine1*>(engine->GetArcSet(6));
  // A new page when the next part needs more than is left, else a gap.
  auto breakOrGap = [&](int h) {
    if (CheckPrintBottomOver(h)) {
      KaiPage(false);
      PrintGyokan(5);
    } else {
      PrintGyokan(2);
    }
  };
  // Unlike breakOrGap this adds no gap when there is room, so it suits the rows of one table.
  // After a break it prints the block named by again, which repeats the table's heading on the new
  // page.
  auto check = [&](int h, const char* again) {
    if (CheckPrintBottomOver(h)) {
      KaiPage(false);
      PrintGyokan(5);
      if (again) m_pInsAll->SetPage(kLineForm, 1, again);
    }
  };
  if (line) {
    const bool foot = FootOfFaceMode(*this, m_pCase);
    // Both tables below walk this vector, so a line has the same number in each. Null entries are
    // left out before numbering: a list of three whose second entry is null prints as 1 and 2.
    std::vector<CLineRepeatSet*> sets;
    if (foot) {
      sets.push_back(&line->m_SingleSet);
    } else {
      for (int i = 0; i < line->m_aryLine.GetSize(); ++i)
        if (line->m_aryLine.GetSet(i)) sets.push_back(line->m_aryLine.GetSet(i));
    }
    m_pInsAll->SetPage(kLineForm, 1, "1");
    m_pInsAll->SetPage(kLineForm, 1, "2");
    for (size_t i = 0; i < sets.size(); ++i) {
      const CLineRepeatSet* s = sets[i];
      check(1080, "2");
      if (foot) {
        SetPrintStr(0, "-");
        SetPrintStr(1, CString());
        SetPrintStr(2, CString());
      } else {
        SetPrintValueInt(0, static_cast<int>(i) + 1, 3, 61);
        SetPrintValue(1, s->m_ptLast.x, 9, 33);
        SetPrintValue(2, s->m_ptLast.y, 9, 34);
      }
      SetPrintStr(3, RightStr(FixedStr(s->m_dAngleFrom, 2), 6) + " ～" + RightStr(FixedStr(s->m_dAngleTo, 2), 6));
      SetPrintValue(4, s->m_dAnglePitch, 6, 64);
      m_pInsAll->SetPage(kLineForm, 1, "3");
    }
    if (foot) m_pInsAll->SetPage(kLineForm, 1, "15");
    // The shapes get a table only if some line is not a single one. Otherwise block 6 takes its
    // place under the same item heading 16, so the item is present in either case.
    if (!line->IsAllSingleLine(foot)) {
      breakOrGap(1800);
      // The shapes are item (2), between the lower ends (1) and the strata
      // not passed (3).
      m_pInsAll->SetPage(kLineForm, 1, "16");
      m_pInsAll->SetPage(kLineForm, 1, "4");
      for (size_t i = 0; i < sets.size(); ++i) {
        const CLineRepeatSet* s = sets[i];
        check(1080, "4");
        if (foot)
          SetPrintStr(0, "-");
        else
          SetPrintValueInt(0, static_cast<int>(i) + 1, 3, 61);
        SetPrintStr(1, s->StrLineType());
        // The line type decides which slots are filled, so each row first resets them all. Type 0
        // keeps the dashes, type 1 adds the second angle, the strength and the x range of the
        // head, and type 2 adds the angle, the strength and the head point.
        SetPrintStr(2, "-   ");
        SetPrintStr(3, "-   ");
        SetPrintStr(4, "-  ");
        SetPrintStr(5, "-");
        SetPrintStr(6, "-");
        SetPrintStr(7, CString());
        SetPrintStr(8, CString());
        if (s->m_nLineType != 0) {
          SetPrintValue(4, s->m_dAngle2, 6, 64);
          SetPrintStr(5, s->StrStrength());
        }
        if (s->m_nLineType == 1) {
          // The flag only changes the mark; the two x values are printed whether it is set or not.
          SetPrintStr(6, s->m_bHeadRange ? "○" : "-");
          SetPrintValue(7, s->m_dHeadXFrom, 9, 33);
          SetPrintValue(8, s->m_dHeadXTo, 9, 33);
        } else if (s->m_nLineType == 2) {
          SetPrintValue(2, s->m_ptHead.x, 9, 33);
          SetPrintValue(3, s->m_ptHead.y, 9, 34);
        }
        m_pInsAll->SetPage(kLineForm, 1, "5");
      }
      const CShape& heads = line->m_HeadList;
      // The heads are listed only when they come from this list (m_nHeadSource 1) and it has
      // points. Being inside this branch, the list is also left out when all lines are single.
      if (line->m_nHeadSource == 1 && heads.GetSize() > 0) {
        breakOrGap(1800);
        m_pInsAll->SetPage(kLineForm, 1, "13");
        for (int i = 0; i < heads.GetSize(); ++i) {
          check(1080, "13");
          SetPrintValueInt(0, i + 1, 3, 61);
          SetPrintValue(1, heads.GetAt(i)->x, 9, 33);
          SetPrintValue(2, heads.GetAt(i)->y, 9, 34);
          m_pInsAll->SetPage(kLineForm, 1, "14");
        }
      }
    } else {
      breakOrGap(720);
      m_pInsAll->SetPage(kLineForm, 1, "16");
      m_pInsAll->SetPage(kLineForm, 1, "6");
    }
  }
  breakOrGap(3600);
  PrintRepeatInpPass(engine);
  PrintJoukenTail(engine, both, back, kLineForm, "9", "10");
}

// Prints the end that circle and line searches share: tension crack, planned factors, strength,
// key texts and the members. form is used only when back is 0; otherwise the block comes from
// kCondGyaku, as backBlockBoth if both is 1 and as backBlock if not. A missing arc set or key ends
// the method early, and the member rows are then left out too.
void CStageBase::PrintJoukenTail(CRepEngine* engine, int both, int back, const char* form, const char* backBlock,
                                 const char* backBlockBoth) {
  auto check = [&](int h) {
    if (CheckPrintBottomOver(h)) {
      KaiPage(false);
      PrintGyokan(5);
    }
  };
  // The tension crack; a strength kind without a text prints the slot empty.
  auto* crack = dynamic_cast<CSpKiretu*>(m_pCase->GetActiveShape(6));
  if (crack && crack->m_bUse && crack->IsValidSetting()) {
    check(2700);
    SetPrintValue(36, crack->m_top.x, 9, 33);
    SetPrintValue(37, crack->m_top.y, 9, 34);
    SetPrintValue(38, crack->m_angle, 8, 62);
    SetPrintValue(39, crack->m_depth, 8, 34);
    // The bottom point is worked out from the crack for the side the slope rises to, not read from
    // a stored value.
    const CDPoint bottom = crack->CalcBottomPos(m_pCase->IsRightUpper() ? 1 : 0);
    SetPrintValue(40, bottom.x, 9, 33);
    SetPrintValue(41, bottom.y, 9, 34);
    // Types 4 and 5 read the fixed strengths 0 and 1, hence k - 4.
    const int k = crack->m_strengthType;
    if (k == 3) {
      SetPrintStr(42, "地層値 C = 0.0");
    } else if (k == 4 || k == 5) {
      const Ccf* cf = m_pCase->GetFixCF(k - 4);
      SetPrintStr(42, StrCFai(cf->C, cf->Fai));
    } else {
      SetPrintStr(42, CString());
    }
    m_pInsAll->SetPage(kCondForm2, 1, "9");
  }
  const int kind = engine->GetSelArcSet();
  if (kind < 0 || kind > 6 || !engine->GetArcSet(kind)) return;

  const int s = GetStageNum();
  // The planned factor has three sources: stage 4 has its own, back 1 takes GyakuRepFs from the
  // stage-1 engine, and the rest read the case. There GetModel() 1 selects factor 2 instead of 0,
  // and the label in slot 26 changes with it.
  if (s == 4) {
    SetPrintStr(26, "計画安全率(施工時)");
    SetPrintValue(27, m_pCase->GetStg4EnginePtr()->GetPfs(), 6, 14);
  } else if (back == 1) {
    SetPrintValue(27, m_pCase->GetStg1EnginePtr()->GyakuRepFs, 6, 14);
  } else {
    const bool temp = m_pCase->GetModel() == 1;
    SetPrintStr(26, temp ? "計画安全率(仮設)" : "計画安全率(常時)");
    SetPrintValue(27, m_pCase->GetPFs(temp ? 2 : 0), 6, 14);
    if (both == 1) {
      SetPrintValue(30, m_pCase->GetPFs(1), 6, 14);
      SetPrintValue(31, m_pCase->GetKh(), 5, 21);
    }
  }
  SetPrintStr(28, m_pCase->GetSikiName(0));
  // Only kind 6 has one c and φ for the whole slip to print; other kinds are shown as the values
  // of the strata.
  if (m_pCase->GetRepKyoudo() == 6) {
    double c = NO_VALUE;
    double fai = NO_VALUE;
    m_pCase->GetRepCF(&c, &fai);
    SetPrintStr(29, StrCFai(c, fai));
  } else {
    SetPrintStr(29, "地層値");
  }
  CRepKey* key = engine->GetRepKey();
  if (!key) return;
  SetPrintStr(35, key->m_bAveH == 1 ? key->GetPrintMoji_AveH() : key->GetPrintMoji_Depth());
  // Slot 36 held the x of the crack's top. The crack block is already printed by now, so the slot
  // is free for the model label; moving this line above that block would lose the co-ordinate.
  SetPrintStr(36, m_pCase->GetModel() == 1 ? "(仮設)" : "(常時)");
  if (back == 0) {
    SetPrintStr(32, key->GetPrintMoji_Fs());
    const char* extra = "11";
    // Stage 3 shows the key's text for the factor after reinforcement and uses block 12 for it. A
    // key that is not a CRepKeyHokyo leaves the slot empty.
    if (s == 3) {
      auto* hk = dynamic_cast<CRepKeyHokyo*>(key);
      SetPrintStr(33, hk ? hk->GetPrintMoji_FsAfter() : CString());
      extra = "12";
    } else {
      SetPrintStr(33, key->GetPrintMoji_Pr());
    }
    SetPrintStr(34, key->GetPrintMoji_T());
    // m_nQuakePrn matters only when both is 1: 0 gives block 7, 1 gives 9 and any other value 8.
    // Without both it is block 7 again.
    const char* block = both == 1 ? (m_nQuakePrn == 0 ? "7" : m_nQuakePrn == 1 ? "9" : "8") : "7";
    check(4000);
    m_pInsAll->SetPage(form, 1, block);
    m_pInsAll->SetPage(form, 1, extra);
  } else {
    auto* gk = dynamic_cast<CRepKeyGyaku*>(key);
    SetPrintStr(32, gk ? gk->GetPrintMoji_C0() : CString());
    SetPrintStr(33, gk ? gk->GetPrintMoji_Fai0() : CString());
    SetPrintValue(31, m_pCase->GetKh(), 5, 21);
    check(4000);
    m_pInsAll->SetPage(kCondGyaku, 1, both == 1 ? backBlockBoth : backBlock);
  }
  // The members of the stage's arrangement, one row per specification.
  CHokyoPattern* pattern = s >= 2 ? m_pCase->GetHkPattern(s) : nullptr;
  if (pattern) {
    const int n = pattern->m_aryKikakuPac.GetSize();
    // Room for the whole table is asked for at once, since the rows below make no check of their
    // own: three specifications ask for 300 * 3 + 1000 = 1900.
    check(300 * n + 1000);
    m_pInsAll->SetPage(kCondForm2, 1, "0");
    for (int j = 0; j < n; ++j) {
      const KikakuPac* pack = pattern->GetKikakuPacPtr(j);
      if (!pack) continue;
      // The count comes from a pass over all members, matching their specification index to j. A
      // specification that no member uses is still listed, with 0.
      int count = 0;
      for (int i = 0; i < pattern->GetSize(); ++i) {
        const CHokyozai* member = pattern->GetHokyozaiPtr(i);
        if (member && member->GetKikakuPacIndex() == j) ++count;
      }
      SetPrintStr(51, pack->Zai.m_strName);
      SetPrintStr(52, pack->Kei.m_strName);
      SetPrintStr(53, ::Format("%d", count));
      m_pInsAll->SetPage(kCondForm2, 1, "1");
    }
  }
  // The facing lines belong to stage 3 alone; PrintJoukenHan itself returns if the pattern has no
  // facing.
  if (s == 3 && pattern) PrintJoukenHan(pattern);
}

// Prints the lines to pass, the lines not to pass, the strata and the limits on the ends, in that
// order. The first two appear only if they hold lines. The strata and the limits are always there,
// reading "なし" or using block 3 when there is nothing to show.
void CStageBase::PrintRepeatInpPass(CRepEngine* engine) {
  if (!m_pInsAll || !engine) return;
  // The rows of a list of lines, its name on the first row and after a break.
  auto lines = [&](CArcNotLine& set) {
    const int n = set.m_Lines.GetSize();
    for (int i = 0; i < n; ++i) {
      CShape* l = set.m_Lines.GetAt(i);
      const int points = l ? l->GetSize() : 0;
      for (int j = 0; j < points; ++j) {
        bool named = j == 0;
        // A break inside the table closes it with block 10 on the old page and opens it again with
        // block 8 on the new one. The line's name is then repeated, so the rows there can still be
        // told apart.
        if (CheckPrintBottomOver(720)) {
          m_pInsAll->SetPage(kCondForm3, 1, "10");
          KaiPage(false);
          PrintGyokan(5);
          m_pInsAll->SetPage(kCondForm3, 1, "8");
          named = true;
        }
        SetPrintStr(0, named ? ::Format("No.%d", i + 1) : CString());
        SetPrintStr(1, ::Format("%d", j + 1));
        SetPrintValue(17, l->GetAt(j)->x, 9, 33);
        SetPrintValue(18, l->GetAt(j)->y, 9, 33);
        m_pInsAll->SetPage(kCondForm3, 1, "9");
      }
      // Block 10 closes the table after the last line, even if that line has no points. Other
      // lines end with block 11, and an empty one among them prints nothing.
      if (points > 0 || i == n - 1) m_pInsAll->SetPage(kCondForm3, 1, i == n - 1 ? "10" : "11");
    }
  };
  if (engine->m_PassLine.GetLineSize() > 0) {
    SetPrintStr(1, engine->m_PassLine.m_nAllMode ? "(条件：全て通過したすべりのみ採用)"
                                                 : "(条件：1本でも通過したすべりを採用)");
    m_pInsAll->SetPage(kCondForm3, 1, "7");
    m_pInsAll->SetPage(kCondForm3, 1, "8");
    lines(engine->m_PassLine);
  }
  if (engine->m_NotLine.GetLineSize() > 0) {
    if (CheckPrintBottomOver(1680)) {
      KaiPage(false);
      PrintGyokan(5);
    }
    SetPrintStr(1, CString());
    m_pInsAll->SetPage(kCondForm3, 1, "12");
    m_pInsAll->SetPage(kCondForm3, 1, "8");
    lines(engine->m_NotLine);
  }
  if (CheckPrintBottomOver(960)) {
    KaiPage(false);
    PrintGyokan(5);
  }
  CString strata = engine->GetStrFutuukaSou();
  SetPrintStr(25, strata.IsEmpty() ? CString("なし") : strata);
  m_pInsAll->SetPage(kCondForm3, 1, "4");
  const CArcLimit& lim = engine->m_Limit;
  // A limit is printed only if x or y is in use and the setting as a whole is valid; an invalid
  // one reads as no range.
  if ((lim.m_bUseX || lim.m_bUseY) && lim.IsValid()) {
    if (CheckPrintBottomOver(900)) {
      KaiPage(false);
      PrintGyokan(5);
    }
    m_pInsAll->SetPage(kCondForm3, 1, "0");
    // The x and y limits share slots 46 and 47, so the x block has to be printed before the y
    // values are set.
    if (lim.m_bUseX) {
      SetPrintValue(46, lim.m_dXMin, 9, 33);
      SetPrintValue(47, lim.m_dXMax, 9, 33);
      m_pInsAll->SetPage(kCondForm3, 1, "1");
    }
    if (lim.m_bUseY) {
      SetPrintValue(46, lim.m_dYMin, 9, 33);
      SetPrintValue(47, lim.m_dYMax, 9, 33);
      m_pInsAll->SetPage(kCondForm3, 1, "2");
    }
    PrintGyokan(1);
  } else {
    // The item says there is no range, so that the items after it keep
    // their numbers in a row ((3), then (5) stood without a (4)).
    if (CheckPrintBottomOver(480)) {
      KaiPage(false);
      PrintGyokan(5);
    }
    m_pInsAll->SetPage(kCondForm3, 1, "3");
  }
}
