// The result lists of the three frame families (cast, trapezoid and RT
// frame): one landscape table per reported array, a group of rows per facing
// range (layout, section, bars and judgement) with a row per member row.
#include "facing/check/han_result_daik.h"
#include "facing/check/han_result_rtf.h"
#include "facing/check/han_result_waku.h"
#include "platform/core/word_module.h"
#include "stage/word/stage_print_word.h"
#include "stage/word/word_han_rows.h"

// Fills the list tables of the frame families through one template, WordHanListFrameTable, which
// the three Sub methods instantiate with a result class and a set of block names. For a range that
// passes the filters, the RangeTexts overload of its class gathers the family's columns as field
// name and text pairs. Those go out through HanField before HanBlock or HanListRangeRows writes
// the rows, so fields have to be set ahead of their block. The line position m_nLine, a member
// shared with the other print methods, decides when a range without member rows starts a new page.
struct CStagePrintWord::FrameListStyle {
  // Handed to HanListHead at the start of the table and written again by newPage after a page
  // break.
  const char* head;
  const char* data1;
  // Doubles as the block of the single row that a range without member rows gets; data1 is used by
  // HanListRangeRows alone.
  const char* data2;
};

namespace {

// The columns of a range that depend on the frame family.
struct FrameRangeTexts {
  std::vector<std::pair<const char*, CString>> always;   // shown on frame-only rows too
  std::vector<std::pair<const char*, CString>> members;  // "-" on a frame-only row
};

// Bars is the family's own reinforcement type, of which the template needs just m_bStirrup and
// m_dKankaku. A null pointer and a set without stirrups end the same way, with "-" in both
// columns.
template <class Bars>
void AddStirrupTexts(FrameRangeTexts& t, const Bars* bars, const CString& stirrupName) {
  const bool use = bars && bars->m_bStirrup;
  t.members.emplace_back("Ｄｗ", use ? CStagePrintWord::SetWordStr(stirrupName) : CString("-"));
  // bars is read here under use, which already implies that it is not null.
  t.members.emplace_back("ｓ", use ? CStagePrintWord::SetWordDbl(bars->m_dKankaku, 61) : CString("-"));
}

// Span index 0 feeds ｎ１ and ｌ１, index 1 feeds ｎ２ and ｌ２. ｎ１ goes to members although ｌ１ stays in
// always, so a frame-only row shows both lengths but "-" for ｎ１.
template <class Bars>
void AddLayoutTexts(FrameRangeTexts& t, const CHanResFrame& g, const Bars* bars, const CString& barName) {
  // The second argument is INT_MIN written as an int expression: 2147483648 does not fit an int,
  // so a plain -2147483648 would get a wider type.
  t.always.emplace_back("ｎ２", CStagePrintWord::SetWordInt(g.GetSpan(1), -2147483647 - 1));
  t.always.emplace_back("ｌ１", CStagePrintWord::SetWordDbl(g.m_dSpan[0], 63));
  t.always.emplace_back("ｌ２", CStagePrintWord::SetWordDbl(g.m_dSpan[1], 63));
  t.members.emplace_back("ｎ１", CStagePrintWord::SetWordInt(g.GetSpan(0), -2147483647 - 1));
  t.members.emplace_back("ｌａ", CStagePrintWord::SetWordDbl(g.Getla(0), 63));
  t.members.emplace_back("ｌｂ", CStagePrintWord::SetWordDbl(g.Getlb(0), 63));
  t.members.emplace_back("Ｄ", barName);
  // With no bar set the value passed equals the second argument, which keeps "no bars" apart from
  // a count of 0.
  t.members.emplace_back("ｎ", CStagePrintWord::SetWordInt(bars ? bars->m_nHonsu : -2147483647 - 1,
                                                         -2147483647 - 1));
}

// Overloading on the result class lets the table template call RangeTexts(r) without knowing the
// family. A null bar set is allowed, since both helpers handle it.
FrameRangeTexts RangeTexts(CHanResultWaku* r) {
  FrameRangeTexts t;
  const CHanResTekkin* bars = r->GetResTekkin(-1);
  AddLayoutTexts(t, r->m_ResWaku, bars, r->GetTekkinName());
  t.always.emplace_back("ｂ", CStagePrintWord::SetWordDbl(r->m_ResWaku.Get_b(), 61));
  t.always.emplace_back("ｈ", CStagePrintWord::SetWordDbl(r->m_ResWaku.Get_h(), 61));
  AddStirrupTexts(t, bars, r->GetStirrupName());
  return t;
}

// This family adds three widths and a height but no stirrup columns, so ｄｗ and ｓ are not set for
// its blocks.
FrameRangeTexts RangeTexts(CHanResultDaik* r) {
  FrameRangeTexts t;
  const CHanResTekkinDaik* bars = r->GetResTekkin(-1);
  AddLayoutTexts(t, r->m_ResDaik, bars, r->GetTekkinName());
  const CHanResFrame& g = r->m_ResDaik;
  t.always.emplace_back("ｂ", CStagePrintWord::SetWordDbl(g.Get_b(), 61));
  t.always.emplace_back("ｂ１", CStagePrintWord::SetWordDbl(g.Get_b1(), 61));
  t.always.emplace_back("ｂ２", CStagePrintWord::SetWordDbl(g.Get_b2(), 61));
  t.always.emplace_back("ｈ", CStagePrintWord::SetWordDbl(g.Get_h(), 61));
  return t;
}

// Unlike the two overloads above, this one has no ｂ column, just ｂ１ and ｂ２; the stirrup columns
// are present.
FrameRangeTexts RangeTexts(CHanResultRtf* r) {
  FrameRangeTexts t;
  const CHanResTekkinRtf* bars = r->GetResTekkin(-1);
  AddLayoutTexts(t, r->m_ResRtf, bars, r->GetTekkinName());
  const CHanResFrame& g = r->m_ResRtf;
  t.always.emplace_back("ｂ１", CStagePrintWord::SetWordDbl(g.Get_b1(), 61));
  t.always.emplace_back("ｂ２", CStagePrintWord::SetWordDbl(g.Get_b2(), 61));
  t.always.emplace_back("ｈ", CStagePrintWord::SetWordDbl(g.Get_h(), 61));
  AddStirrupTexts(t, bars, r->GetStirrupName());
  return t;
}

template <class Result>
Result* FrameResultOf(CHanResult* r) {
  // Null results from a null entry as well as from an object of another class; the table skips
  // both.
  return dynamic_cast<Result*>(r);
}

}  // namespace

template <class Result>
void CStagePrintWord::WordHanListFrameTable(CHanResultArray* array, const CString& slipName,
                                            const FrameListStyle& style) {
  using hanword::kListPageLines;
  const auto lists = hanword::RowsByRange(*array);
  // Td of index 0 is read once and serves the heading and the judgement of all ranges.
  const double td = array->GetTd(0);
  HanListHead("ＺＰ＿ＦＲＡＭＥ＿ＬＩＳＴ＿ＴＩＴＬＥ", style.head, td, slipName);

  for (int i = 0; i < array->GetSize(); ++i) {
    Result* r = FrameResultOf<Result>(array->GetAt(i));
    // A skipped range leaves a gap in the numbering, because the number comes from i: if the
    // second of three ranges is skipped, the list shows 1 and 3.
    if (!r || !r->IsValidWakuOnly() || r->Frame()->GetSpan(0) == -1) continue;
    // The bound check keeps the index inside the row lists. A range from kRangeLists on gets an
    // empty list and so prints as a range without member rows.
    const std::vector<int> rows = i < hanword::kRangeLists ? lists[i] : std::vector<int>();
    const CString rng = Format("%d", i + 1);
    const CString eva = hanword::RangeJudgement(td, rows.empty(), r, *array);
    const FrameRangeTexts texts = RangeTexts(r);
    auto setRange = [&](bool members) {
      HanField("Ｒｎｇ", rng);
      HanField("Ｅｖａ", eva);
      for (const auto& f : texts.always) HanField(f.first, f.second);
      if (members)
        for (const auto& f : texts.members) HanField(f.first, f.second);
    };
    auto newPage = [&] {
      PageReturn();
      HanBlock(style.head, 3);
    };

    if (rows.empty()) {
      // The page break has to come before setRange, so that the head block is out before the row's
      // fields are filled. It happens once m_nLine has reached kListPageLines.
      if (kListPageLines - m_nLine <= 0) newPage();
      setRange(false);
      for (const auto& f : texts.members) HanField(f.first, "-");
      HanMemberRowNone();
      HanBlock(style.data2, 1);
      continue;
    }
    // HanListRangeRows gets the first row's range columns from here; its page-break callback is
    // what fills them again later.
    setRange(true);
    HanListRangeRows(
        array, rows, style.data1, style.data2,
        [&] {
          newPage();
          setRange(true);
        },
        [&](const CHanHokyo& row, int k, double previous) {
          // The spacing is the distance from the previous position: a row at 3.5 after one at 2.0
          // shows 1.5.
          HanMemberRow(row, k, SetWordDbl(row.m_dAreaPos - previous, 63), row.m_dTd);
        },
        [&] {
          // The range's columns show on its first row only (and after a page break).
          HanField("Ｒｎｇ", "");
          HanField("Ｅｖａ", "");
          for (const auto& f : texts.always) HanField(f.first, "");
          for (const auto& f : texts.members) HanField(f.first, "");
        });
  }
}

void CStagePrintWord::WordHanListFrameSub(CHanResultArray* array, const CString& slipName) {
  static const FrameListStyle style{"ＺＰ＿ＦＲＡＭＥ＿ＬＩＳＴ＿ＨＥＡＤ", "ＺＰ＿ＦＲＡＭＥ＿ＬＩＳＴ＿ＤＡＴＡ１",
                                    "ＺＰ＿ＦＲＡＭＥ＿ＬＩＳＴ＿ＤＡＴＡ２"};
  WordHanListFrameTable<CHanResultWaku>(array, slipName, style);
}

void CStagePrintWord::WordHanListFrameSubDkf(CHanResultArray* array, const CString& slipName) {
  static const FrameListStyle style{"ＺＰ＿ＤＫＦ＿ＦＲＡＭＥ＿ＬＩＳＴ＿ＨＥＡＤ",
                                    "ＺＰ＿ＤＫＦ＿ＦＲＡＭＥ＿ＬＩＳＴ＿ＤＡＴＡ１",
                                    "ＺＰ＿ＤＫＦ＿ＦＲＡＭＥ＿ＬＩＳＴ＿ＤＡＴＡ２"};
  WordHanListFrameTable<CHanResultDaik>(array, slipName, style);
}

void CStagePrintWord::WordHanListFrameSubRtf(CHanResultArray* array, const CString& slipName) {
  static const FrameListStyle style{"ＺＰ＿ＲＴＦ＿ＦＲＡＭＥ＿ＬＩＳＴ＿ＨＥＡＤ",
                                    "ＺＰ＿ＲＴＦ＿ＦＲＡＭＥ＿ＬＩＳＴ＿ＤＡＴＡ１",
                                    "ＺＰ＿ＲＴＦ＿ＦＲＡＭＥ＿ＬＩＳＴ＿ＤＡＴＡ２"};
  WordHanListFrameTable<CHanResultRtf>(array, slipName, style);
}
