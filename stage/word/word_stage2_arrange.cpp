// The chapter "自動配置の条件" of the stage-2 Word report: the member
// specifications tried, the slope ranges, the arrangement conditions in the
// form of the construction method and the additional length rules, all read
// from the stage-2 engine. Its blocks follow one another without page checks.

#include "core/case/case.h"
#include "core/geometry/numeric_text.h"
#include "core/stages/hokyo_area.h"
#include "core/stages/kikaku_hani.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/format.h"
#include "platform/core/no_value.h"
#include "stage/controller/stage2.h"
#include "stage/word/stage_print_word.h"

namespace {
// These numbers pick the conditions form in WordStage2Arrange; SERAC's also adds the maximum
// length line at the end of the chapter.
constexpr int kArrSerac = 3;    // SERAC工法
constexpr int kArrUnitNet = 8;  // ユニットネット工法
constexpr int kArrGtf = 10;     // ＧＴＦ受圧板工法
constexpr int kArrEsNet = 11;   // ESネット工法
constexpr int kArrEgh = 12;     // イーグルホールド工法
}  // namespace

// Members and slope ranges come first, then one conditions form, then the length rules. The null
// test here covers the whole chapter: the writers called below use m_pCase without testing it
// again.
void CStagePrintWord::WordStage2Arrange() {
  if (!m_pCase) return;
  HanBlock("ＺＰ＿ＡＲＲＡＮＧＥ", 4);
  WordStage2ArrangeBar();
  WordStage2ArrangeArea();
  switch (m_pCase->GetKohoType()) {
    case kArrGtf: WordStage2ArrangeCondGtf(); break;
    case kArrSerac: WordStage2ArrangeCondSvl(); break;
    case kArrEsNet: WordStage2ArrangeCondEsn(); break;
    case kArrUnitNet: WordStage2ArrangeCondUtn(); break;
    case kArrEgh: WordStage2ArrangeCondEgh(); break;
    // A method without a form of its own gets the general one, with rows, horizontal spacing,
    // vertical spacing, angle and length.
    default: WordStage2ArrangeCond(); break;
  }
  WordStage2ArrangeAdd();
}

void CStagePrintWord::WordStage2ArrangeBar() {
  CStg2Engine* e = m_pCase->GetStg2EnginePtr();
  HanBlock("ＺＰ＿ＡＲＲＡＮＧＥ＿ＢＡＲ", 2);
  HanBlock("ＺＰ＿ＡＲＲＡＮＧＥ＿ＢＡＲ＿ＨＥＡＤ", 2);
  // Decided once from the standard selected in the stage and repeated on every row. Without a
  // stage object the text reads "考慮しない".
  const bool corrosion = m_pStage2 && e->GetKikakuFusyoku(m_pStage2->GetKikaku()) != 0;
  for (int i = 0; i < e->GetKikakuHaniSize(); ++i) {
    CKikakuHani* r = e->GetKikakuHani(i);
    // An empty entry is passed over, so the table can have fewer rows than GetKikakuHaniSize().
    if (!r) continue;
    HanField("Ｂａｒ", SetWordStr(r->GetSyubetu()));
    HanField("ＢａｒＭ", SetWordStr(r->GetZaisitu()));
    HanField("ＢａｒＤ１", SetWordStr(r->GetYobikei1()));
    HanField("ＢａｒＤ２", SetWordStr(r->GetYobikei2()));
    // The value comes from the engine rather than from the entry, so it is the same on every row.
    HanField("Ｄ", FixedStr(e->GetSakukouVal(), 1));
    HanField("Ｃｏｒ", corrosion ? "考慮する" : "考慮しない");
    HanBlock("ＺＰ＿ＡＲＲＡＮＧＥ＿ＢＡＲ＿ＤＡＴＡ", 1);
  }
}

void CStagePrintWord::WordStage2ArrangeArea() {
  CStg2Engine* e = m_pCase->GetStg2EnginePtr();
  HanBlock("ＺＰ＿ＡＲＲＡＮＧＥ＿ＡＲＥＡ", 3);
  HanBlock("ＺＰ＿ＡＲＲＡＮＧＥ＿ＡＲＥＡ＿ＨＥＡＤ", 2);
  for (int i = 0; i < CStg2Engine::AREA_COUNT; ++i) {
    CHokyoArea* a = e->GetAreaPtrFromID(i);
    // A range without a slope length counts as not entered. The numbering follows the index, so if
    // the second is unset the table shows 範囲 1 and then 範囲 3.
    if (!a || a->NoriLength == NO_VALUE) continue;
    HanField("Ｒａｎｇｅ", ::Format("範囲 %d", i + 1));
    HanField("Ｘ１", SetWordDbl(a->LowerPt.x, 33));
    HanField("Ｙ１", SetWordDbl(a->LowerPt.y, 34));
    HanField("Ｘ２", SetWordDbl(a->UpperPt.x, 33));
    HanField("Ｙ２", SetWordDbl(a->UpperPt.y, 34));
    HanField("Ｌ", SetWordDbl(a->NoriLength, 57));
    HanField("Ｌｉｎｅ", a->LineType == 0 ? "単線" : "連続線");
    CString rule;
    // Types 1 to 4 read StartValue at one less than the type: type 3 with StartValue[2] = 1.5
    // prints "上から縦間隔×1.50". Type 0 needs no value, and an unknown type leaves the text empty while
    // the row is still written.
    switch (a->StartType) {
      case 0: rule = "範囲内で中央割付"; break;
      case 1: rule = "上から固定長=" + FixedStr(a->StartValue[0], 3) + "m"; break;
      case 2: rule = "下から固定長=" + FixedStr(a->StartValue[1], 3) + "m"; break;
      case 3: rule = "上から縦間隔×" + FixedStr(a->StartValue[2], 2); break;
      case 4: rule = "下から縦間隔×" + FixedStr(a->StartValue[3], 2); break;
      default: break;
    }
    HanField("Ａｒｒａｎｇｅ", rule);
    HanBlock("ＺＰ＿ＡＲＲＡＮＧＥ＿ＡＲＥＡ＿ＤＡＴＡ", 1);
  }
}

// The rows tried (step 2 of every form but SERAC's).
void CStagePrintWord::Stage2ArrRows() {
  const CStg2Engine& e = *m_pCase->GetStg2EnginePtr();
  // -1 is handed over as the marker for a number that is not known.
  HanField("ｎ１", SetWordInt(e.DanFrom, -1));
  HanField("ｎ２", SetWordInt(e.DanTo, -1));
  HanField("ｎｐ", SetWordInt(e.DanPitch, -1));
  HanBlock("ＺＰ＿ＡＲＲＡＮＧＥ＿ＣＯＮＤ＿Ｎ＿ＴＲＩＡＬ", 2);
}

// The driving angle (step 5): perpendicular with its text, or the range tried.
void CStagePrintWord::Stage2ArrAngle(const char* perpendicular) {
  const CStg2Engine& e = *m_pCase->GetStg2EnginePtr();
  // The perpendicular case leaves early with its own block, so the range fields are not set. The
  // caller supplies the wording, which differs by method.
  if (e.KakudoChokkaku) {
    HanField("α", perpendicular);
    HanBlock("ＺＰ＿ＡＲＲＡＮＧＥ＿ＣＯＮＤ＿α＿ＣＲＯＳＳ", 1);
    return;
  }
  HanField("α１", SetWordDbl(e.KakudoFrom, 39));
  HanField("α２", SetWordDbl(e.KakudoTo, 39));
  // One angle tried has no pitch entered: "－", not a blank.
  const bool single = e.KakudoPitch == NO_VALUE && e.KakudoFrom != NO_VALUE && e.KakudoFrom == e.KakudoTo;
  HanField("αｐ", single ? CString("－") : SetWordDbl(e.KakudoPitch, 39));
  HanBlock("ＺＰ＿ＡＲＲＡＮＧＥ＿ＣＯＮＤ＿α＿ＴＲＩＡＬ", 1);
}

// The member length (step 6): the insertion length or the anchorage length tried.
void CStagePrintWord::Stage2ArrLength() {
  const CStg2Engine& e = *m_pCase->GetStg2EnginePtr();
  // Mode 0 prints the range of the insertion length, any other mode that of the anchorage length.
  // The same mode also decides in WordStage2ArrangeAdd whether Lmin is shown.
  if (e.NagasaMode == 0) {
    HanField("ＬＢ１", SetWordDbl(e.LFrom, 64));
    HanField("ＬＢ２", SetWordDbl(e.LTo, 64));
    HanField("ＬＢｐ", SetWordDbl(e.LPitch, 64));
    HanBlock("ＺＰ＿ＡＲＲＡＮＧＥ＿ＣＯＮＤ＿ＬＢ", 1);
  } else {
    HanField("Ｌ２１", SetWordDbl(e.L2From, 64));
    HanField("Ｌ２２", SetWordDbl(e.L2To, 64));
    HanField("Ｌ２ｐ", SetWordDbl(e.L2Pitch, 64));
    HanBlock("ＺＰ＿ＡＲＲＡＮＧＥ＿ＣＯＮＤ＿Ｌ２", 1);
  }
}

// The spacing patterns of a patterned form: every column emptied first,
// then the entries with both spacings set (vertical × horizontal), "○" for
// a selected one.
void CStagePrintWord::Stage2ArrPatterns(const CDPoint* patterns, const int* entries, int columns, const char* format,
                                        const char* block) {
  // The loop below skips unused columns, so without this step their fields would not be set before
  // the block is inserted.
  for (int k = 1; k <= columns; ++k) {
    HanField(("ＨＶ" + GetFullCharNum(k)).c_str(), "");
    HanField(("Ｓ" + GetFullCharNum(k)).c_str(), "");
  }
  for (int k = 0; k < columns; ++k) {
    // A negative entry marks a column that the form does not use; it must be caught before it
    // serves as an index.
    if (entries[k] < 0) continue;
    const CDPoint& pt = patterns[entries[k]];
    if (pt.x == NO_VALUE || pt.y == NO_VALUE) continue;
    // The point holds the horizontal spacing in x and the vertical in y, so y is passed first: x =
    // 1.5 and y = 1.2 with "%3.2f×%3.2f" print 1.20×1.50. format must take exactly two doubles.
    HanField(("ＨＶ" + GetFullCharNum(k + 1)).c_str(), ::Format(format, pt.y, pt.x));
    if (pt.flag) HanField(("Ｓ" + GetFullCharNum(k + 1)).c_str(), "○");
  }
  HanBlock(block, 5);
}

void CStagePrintWord::WordStage2ArrangeCond() {
  const CStg2Engine& e = *m_pCase->GetStg2EnginePtr();
  HanField("Ｚｉｇｚａｇ", m_pCase->IsKohoTidoriA() ? "補強材は千鳥配置とする。" : "");
  HanBlock("ＺＰ＿ＡＲＲＡＮＧＥ＿ＣＯＮＤ", 2);
  Stage2ArrRows();
  // Freely entered spacings are printed as a list, otherwise as from, to and pitch; each form has
  // its own block.
  if (e.KankakuNini) {
    CString spacings;
    for (double v : e.KankakuList) {
      if (v == NO_VALUE) continue;
      // Tested on the text built so far, not on the position, so an unset first value leaves no
      // leading comma: unset, 1.0, 1.5 gives "1.00, 1.50".
      if (!spacings.IsEmpty()) spacings += ", ";
      spacings += FixedStr(v, 2);
    }
    HanField("ＳＨ", spacings);
    HanBlock("ＺＰ＿ＡＲＲＡＮＧＥ＿ＣＯＮＤ＿ＳＨ＿ＩＮＰ", 1);
  } else {
    HanField("ＳＨ１", SetWordDbl(e.KankakuFrom, 38));
    HanField("ＳＨ２", SetWordDbl(e.KankakuTo, 38));
    HanField("ＳＨｐ", SetWordDbl(e.KankakuPitch, 38));
    HanBlock("ＺＰ＿ＡＲＲＡＮＧＥ＿ＣＯＮＤ＿ＳＨ＿ＴＲＩＡＬ", 1);
  }
  // The vertical spacing is either a fixed length or a multiple of the horizontal spacing;
  // TateMode tells which of the two values counts.
  HanField("ＳＶ", e.TateMode ? "固定長 " + FixedStr(e.TateKotei, 2) : "水平間隔 × " + FixedStr(e.TateBairitu, 2));
  HanBlock("ＺＰ＿ＡＲＲＡＮＧＥ＿ＣＯＮＤ＿ＳＶ", 1);
  Stage2ArrAngle("のり面に直角");
  Stage2ArrLength();
}

void CStagePrintWord::WordStage2ArrangeCondGtf() {
  CStg2Engine& e = *m_pCase->GetStg2EnginePtr();
  HanField("Ｚｉｇｚａｇ", m_pCase->IsKohoTidoriA() ? "補強材は千鳥配置とする。" : "");
  HanBlock("ＺＰ＿ＡＲＲＡＮＧＥ＿ＣＯＮＤ", 3);
  // The three patterns are used in order whether staggered or not; the arrangement changes only
  // the sentence above.
  static const int kColumns[3] = {0, 1, 2};
  Stage2ArrPatterns(e.GetIncident()->PatternGTF, kColumns, 3, "%3.2f×%3.2f", "ＺＰ＿ＡＲＲＡＮＧＥ＿ＣＯＮＤ＿ＨＶ");
  Stage2ArrRows();
  Stage2ArrAngle("のり面に直角");
  Stage2ArrLength();
}

void CStagePrintWord::WordStage2ArrangeCondSvl() {
  CStg2Engine& e = *m_pCase->GetStg2EnginePtr();
  // The shared block carries this field in the other forms, so it is set to empty here rather than
  // left out.
  HanField("Ｚｉｇｚａｇ", "");
  HanBlock("ＺＰ＿ＡＲＲＡＮＧＥ＿ＣＯＮＤ", 3);
  // The rows the slope ranges take, as the SERAC dialog shows them (-1 not known).
  HanField("ｎ", SetWordInt(e.GetIncident()->SeracEnableRows, -1));
  HanBlock("ＺＰ＿ＡＲＲＡＮＧＥ＿ＣＯＮＤ＿Ｎ＿ＩＮＰ", 2);
  // Printed as the descriptive text that the engine supplies, since this form shows no list or
  // range of spacings.
  HanField("ＳＨ", SetWordStr(e.GetIncident()->GetSuiheiSetumei()));
  HanBlock("ＺＰ＿ＡＲＲＡＮＧＥ＿ＣＯＮＤ＿ＳＨ＿ＩＮＰ", 1);
  // TateMode is not consulted: this form prints the fixed length whatever the mode.
  HanField("ＳＶ", "固定長 " + FixedStr(e.TateKotei, 2));
  HanBlock("ＺＰ＿ＡＲＲＡＮＧＥ＿ＣＯＮＤ＿ＳＶ", 1);
  Stage2ArrAngle("のり面に直角 (最低10°とする)");
  Stage2ArrLength();
}

void CStagePrintWord::WordStage2ArrangeCondEsn() {
  CStg2Engine& e = *m_pCase->GetStg2EnginePtr();
  const bool zig = m_pCase->IsKohoTidoriA();
  HanField("Ｚｉｇｚａｇ", zig ? "補強材は千鳥配置とする。" : "補強材は格子配置とする。");
  HanBlock("ＺＰ＿ＡＲＲＡＮＧＥ＿ＣＯＮＤ", 3);
  // The pattern table holds the staggered entries at 0 to 2 and the grid ones at 3 and 4. A grid
  // therefore fills two columns, and -1 leaves the third blank.
  const int columns[3] = {zig ? 0 : 3, zig ? 1 : 4, zig ? 2 : -1};
  Stage2ArrPatterns(e.GetIncident()->PatternESN, columns, 3, "%3.1f×%3.1f", "ＺＰ＿ＡＲＲＡＮＧＥ＿ＣＯＮＤ＿ＨＶ");
  Stage2ArrRows();
  Stage2ArrAngle("のり面に直角");
  Stage2ArrLength();
}

void CStagePrintWord::WordStage2ArrangeCondUtn() {
  CStg2Engine& e = *m_pCase->GetStg2EnginePtr();
  const bool zig = m_pCase->IsKohoTidoriA();
  HanField("Ｚｉｇｚａｇ", zig ? "補強材は千鳥配置とする。" : "補強材は正方配置とする。");
  HanBlock("ＺＰ＿ＡＲＲＡＮＧＥ＿ＣＯＮＤ", 3);
  // Same layout as the ES net form: staggered takes entries 0, 1 and 2, square takes 3 and 4 with
  // the third column blank.
  const int columns[3] = {zig ? 0 : 3, zig ? 1 : 4, zig ? 2 : -1};
  Stage2ArrPatterns(e.GetIncident()->PatternUTN, columns, 3, "%3.1f×%3.1f", "ＺＰ＿ＡＲＲＡＮＧＥ＿ＣＯＮＤ＿ＨＶ");
  Stage2ArrRows();
  // The upward tilt applies on top of the perpendicular setting, so both flags are needed. With
  // the tilt flag alone the angle is printed through Stage2ArrAngle as the range tried.
  const bool upward = e.KakudoChokkaku && e.UtnKatamuki;
  if (upward) {
    HanField("α", "地表面に対して直角から上向きに" + FixedStr(e.UtnKatamukiKakudo, 2) + "(°)");
    HanBlock("ＺＰ＿ＡＲＲＡＮＧＥ＿ＣＯＮＤ＿α＿ＩＮＰ", 1);
  } else {
    Stage2ArrAngle("地表面に対して直角");
  }
  Stage2ArrLength();
  // Tested a second time because the length block has to come between the angle and its lower
  // limit.
  if (upward) {
    HanField("αＬｉｍ", "(※α≧" + FixedStr(e.UtnKakudoMin, 2) + ")");
    HanBlock("ＺＰ＿ＡＲＲＡＮＧＥ＿ＣＯＮＤ＿α＿ＬＩＭＩＴ", 1);
  }
}

void CStagePrintWord::WordStage2ArrangeCondEgh() {
  CStg2Engine& e = *m_pCase->GetStg2EnginePtr();
  const bool zig = m_pCase->IsKohoTidoriA();
  HanField("Ｚｉｇｚａｇ", zig ? "補強材は千鳥配置とする。" : "補強材は格子配置とする。");
  HanBlock("ＺＰ＿ＡＲＲＡＮＧＥ＿ＣＯＮＤ", 3);
  // Staggered: entries 1-3 and the freely set sixth; grid: 4, 5 and the sixth.
  static const int kZigzag[4] = {0, 1, 2, 5};
  static const int kGrid[4] = {3, 4, 5, -1};
  // The sixth entry lands in column 4 when staggered and in column 3 for a grid, whose fourth
  // column stays blank. This form needs the four-column block.
  Stage2ArrPatterns(e.GetIncident()->PatternEGH, zig ? kZigzag : kGrid, 4, "%3.1f×%3.1f", "ＺＰ＿ＡＲＲＡＮＧＥ＿ＣＯＮＤ＿ＨＶ４");
  Stage2ArrRows();
  Stage2ArrAngle("のり面に直角");
  Stage2ArrLength();
}

void CStagePrintWord::WordStage2ArrangeAdd() {
  const CStg2Engine& e = *m_pCase->GetStg2EnginePtr();
  HanBlock("ＺＰ＿ＡＲＲＡＮＧＥ＿ＡＤＤ", 3);
  // A rule that is switched off and one that is on without a value both print a dash, so NO_VALUE
  // never reaches the format.
  HanField("ＬＥ", e.YochoOn && e.YochoVal != NO_VALUE ? ::Format("%.2lf m 確保", e.YochoVal) : CString("-"));
  HanBlock("ＺＰ＿ＡＲＲＡＮＧＥ＿ＡＤＤ＿ＬＥ", 2);
  HanField("ＬＲｏｕｎｄ", e.MarumeOn && e.MarumeTani != NO_VALUE ? ::Format("%.1lf m 単位で丸め", e.MarumeTani) : CString("-"));
  HanBlock("ＺＰ＿ＡＲＲＡＮＧＥ＿ＡＤＤ＿ＬＲＯＵＮＤ", 1);
  // The minimum length counts when the anchorage length is tried or L2Saiteki is on. With mode 0,
  // L2Saiteki off and Lmin = 3.0 the line shows a dash.
  const bool lmin = e.Lmin != NO_VALUE && (e.NagasaMode != 0 || e.L2Saiteki);
  HanField("Ｌｍｉｎ", lmin ? ::Format("%.1f m 以上", e.Lmin) : CString("-"));
  HanBlock("ＺＰ＿ＡＲＲＡＮＧＥ＿ＡＤＤ＿ＬＭＩＮ", 1);
  if (m_pCase->GetKohoType() == kArrSerac) {
    HanField("Ｌｍａｘ", FixedStr(e.Lmax, 1) + " m");
    HanBlock("ＺＰ＿ＡＲＲＡＮＧＥ＿ＡＤＤ＿ＬＭＡＸ", 1);
  }
  // Kept in a variable because it decides both the text and whether the comment block follows:
  // L2min = 3.0 with L2Saiteki on prints "3.0 m 以上" and adds the comment.
  const bool l2min = e.L2Saiteki && e.L2min != NO_VALUE;
  HanField("Ｌ２ｍｉｎ", l2min ? ::Format("%.1f m 以上", e.L2min) : CString("-"));
  HanBlock("ＺＰ＿ＡＲＲＡＮＧＥ＿ＡＤＤ＿Ｌ２ＭＩＮ", 1);
  if (l2min) HanBlock("ＺＰ＿ＡＲＲＡＮＧＥ＿ＡＤＤ＿Ｌ２ＭＩＮ＿ＣＯＭＭＥＮＴ", 1);
}
