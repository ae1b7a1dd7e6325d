// The estimate reports in Word: the cost table on display in a breakdown
// viewer with every breakdown below it, the scaffolding quantity table, and
// the construction-day table with the calendar-day rate. Each table starts a
// page; its breakdowns follow depth first, each on a new page.
#include <cmath>
#include <vector>

#include "core/case/case.h"
#include "estimate/model/asiba_data.h"
#include "estimate/model/esty_manager.h"
#include "estimate/model/gaisan_print.h"
#include "estimate/model/gaisan_res.h"
#include "estimate/model/jouken_gaisan.h"
#include "estimate/model/koujihi_data.h"
#include "platform/core/format.h"
#include "platform/core/word_module.h"
#include "stage/word/stage_print_word.h"

namespace {
// The three reports open this same template and differ only in the blocks they insert. A block is
// printed by setting its fields first and inserting it by name afterwards, so a field set too late
// would not reach its row.
constexpr const char* kEstyTemplate = "TAL_GAISAN.docx";
// Compared with m_nLine before each row. Counting from 0, a cost page takes 2 + 1 lines of heading
// and 19 rows of 2 lines: the count then stands at 41 and the next row goes to a new page.
constexpr int kEstyPageLines = 42;
constexpr int kEstyDigits3 = 63;  // 3 decimals
constexpr int kEstyDigits1 = 62;  // 1 decimal
constexpr int kEstyDigits2 = 64;  // 2 decimals
constexpr int kEstyAsibaRows = 17;

// Null without a case, and the callers test the result again before they use it.
CGaisanRes* EstyRun(CCase* c) { return c ? c->GetEstyManager()->GetGaisanResShown() : nullptr; }

// The unit column as the printed tables write it: the exponent of the
// estimate's unit text ("m^3") as its character ("m³"), the superscript
// field next to it left empty, so that the document says m³ as it shows it.
void EstyUnitFields(CWordOutModule* word, const CString& unit) {
  word->SetField("Ｕｎｉｔ", ShownUnitText(unit).c_str());
  word->SetField("Ｕｎｉｔ２", "");
}

CString EstyJoin(const CString& a, const CString& b, const char* sep) { return b.IsEmpty() ? a : a + sep + b; }
}  // namespace

// Without a run or a table to print, the document still opens and ends properly, only with nothing
// between.
void CStagePrintWord::WordEsty() {
  CGaisanRes* run = EstyRun(m_pCase);
  m_pWord->OpenTemplate((m_strPath + kEstyTemplate).c_str(), TRUE);
  if (run && run->GetPrintUtiwake()) WordEstySub(run->GetPrintUtiwake());
  m_pWord->InsertBlock("Ｅｎｄ");
}

void CStagePrintWord::WordEstyAsiba() {
  m_pWord->OpenTemplate((m_strPath + kEstyTemplate).c_str(), TRUE);
  WordEstyAsibaSub();
  m_pWord->InsertBlock("Ｅｎｄ");
}

void CStagePrintWord::WordEstyDay() {
  CGaisanRes* run = EstyRun(m_pCase);
  m_pWord->OpenTemplate((m_strPath + kEstyTemplate).c_str(), TRUE);
  // The rate is set before the table is printed, and only when the run has its conditions; the
  // table itself does not depend on it.
  if (const CJoukenGaisan* j = run ? run->GetJoukenGaisan() : nullptr)
    m_pWord->SetField("Ｒａｔｅ", SetWordDbl(j->GetKoyomiRate(), kEstyDigits3).c_str());
  if (run && run->GetPrintUtiwake()) WordEstyDaySub(run->GetPrintUtiwake());
  m_pWord->InsertBlock("Ｅｎｄ");
}

namespace {

// A quantity of a cost row: a whole one (a count, one set) without decimals,
// any other with the table's three.
CString EstyQuantity(double v) {
  // NO_VALUE is tested first so that the mark for a missing value goes to SetWordDbl instead of
  // being printed as a number. 12.0 gives "12", while 12.5 keeps the three decimals.
  if (v != talcost::NO_VALUE && v == std::floor(v) && std::fabs(v) < 1e9) return Format("%.0f", v);
  return CStagePrintWord::SetWordDbl(v, kEstyDigits3);
}

}  // namespace

// Sets the heading fields but inserts nothing: the caller's title block shows them. The title is
// passed in because the cost table uses Title and the day table TitleDays.
void CStagePrintWord::WordEstyHeader(const CUtiwake& table, const CString& title) {
  m_pWord->SetField("Ｎｏ", table.Label.c_str());
  // The titles and conditions name their units as the pages do
  // ("吹付工1m²当たり単価表", not the estimate's "1m^2").
  m_pWord->SetField("Ｔｉｔｌｅ", SetWordStr(ShownUnitText(title)).c_str());
  m_pWord->SetField("Ｉｎｆｏ１", SetWordStr(ShownUnitText(table.Jouken1)).c_str());
  m_pWord->SetField("Ｉｎｆｏ２", SetWordStr(ShownUnitText(table.Jouken2)).c_str());
}

// Prints one table completely, then calls itself for the breakdowns gathered from its rows. The
// descent ends at tables whose rows have none.
void CStagePrintWord::WordEstySub(const CUtiwake* table) {
  if (!table) return;
  WordEstyHeader(*table, table->Title);
  const char* titleBlock = table->Jouken2.IsEmpty() ? "ＺＰ＿ＴＩＴＬＥ" : "ＺＰ＿ＴＩＴＬＥ２";
  // A summary is known only by its title text. Heading and data blocks are chosen together here
  // because their columns belong together, so a new kind of table needs both.
  const bool summary = table->Title.Find("総括表") >= 0;
  const char* head = summary ? "ＺＰ＿ＥＳＴＹ＿ＨＥＡＤ" : "ＺＰ＿ＥＳＴＹ＿ＳＵＢ＿ＨＥＡＤ";
  const char* data = summary ? "ＺＰ＿ＥＳＴＹ＿ＤＡＴＡ" : "ＺＰ＿ＥＳＴＹ＿ＳＵＢ＿ＤＡＴＡ";
  m_pWord->InsertBlock(titleBlock);
  m_nLine += 2;
  m_pWord->InsertBlock(head);
  m_nLine += 1;
  // The breakdowns wait until the table is finished, because printing one sets the heading fields
  // anew and a later page break of this table inserts its title block again without setting them.
  // The pointers lead into the rows, which must stay unchanged meanwhile.
  std::vector<const CUtiwake*> children;
  for (const CKoujihiData* row : table->AryKoujihi) {
    // A row needs 2 lines, so the break comes once m_nLine reaches 40. Title and heading are
    // repeated on the new page and counted as the same 3 lines as on the first.
    if (kEstyPageLines - m_nLine <= 2) {
      PageReturn();
      m_pWord->InsertBlock(titleBlock);
      m_pWord->InsertBlock(head);
      m_nLine += 3;
    }
    m_pWord->SetField("Ｋｉｎｄ", SetWordStr(ShownUnitText(row->Kousyu)).c_str());
    m_pWord->SetField("Ｎａｍｅ", SetWordStr(ShownUnitText(row->Meisyou)).c_str());
    m_pWord->SetField("Ｓｔａｎｄａｒｄ", SetWordStr(ShownCostText(EstyJoin(row->Kikaku[0], row->Kikaku[1], "、"))).c_str());
    EstyUnitFields(m_pWord, row->Tani);
    m_pWord->SetField("Ｑｔｙ", EstyQuantity(row->Suuryou).c_str());
    m_pWord->SetField("Ｐｒｉｃｅ", SetWordComma3(row->Tanka, -1).c_str());
    m_pWord->SetField("Ａｍｏｕｎｔ", SetWordComma3(row->Kingaku, -1).c_str());
    m_pWord->SetField("Ｒｅｍａｒｋ", SetWordStr(ShownUnitText(row->Bikou[0] + row->Bikou[1])).c_str());
    m_pWord->InsertBlock(data);
    m_nLine += 2;
    if (row->IsUtiwake || row->IsSuuryou) children.push_back(&row->Utiwake);
  }
  for (const CUtiwake* child : children) {
    PageReturn();
    // The scaffolding table is recognised by its title and printed from the run's own list of
    // scaffolds, not from the rows of this breakdown.
    if (child->Title == "足場工")
      WordEstyAsibaSub();
    else
      WordEstySub(child);
  }
}

// Built like WordEstySub, but with the day titles, units and quantities, and with a foot block
// that closes the table on each page.
void CStagePrintWord::WordEstyDaySub(const CUtiwake* table) {
  if (!table) return;
  WordEstyHeader(*table, table->TitleDays);
  const char* titleBlock = table->Jouken2.IsEmpty() ? "ＺＰ＿ＴＩＴＬＥ" : "ＺＰ＿ＴＩＴＬＥ２";
  const bool summary = table->TitleDays.Find("総括表") >= 0;
  const char* head = summary ? "ＺＰ＿ＤＡＹ＿ＨＥＡＤ" : "ＺＰ＿ＤＡＹ＿ＳＵＢ＿ＨＥＡＤ";
  const char* data = summary ? "ＺＰ＿ＤＡＹ＿ＤＡＴＡ" : "ＺＰ＿ＤＡＹ＿ＳＵＢ＿ＤＡＴＡ";
  const char* foot = "ＺＰ＿ＤＡＹ＿ＦＯＯＴ";
  m_pWord->InsertBlock(titleBlock);
  m_nLine += 2;
  m_pWord->InsertBlock(head);
  m_nLine += 2;
  std::vector<const CUtiwake*> children;
  for (const CKoujihiData* row : table->AryKoujihi) {
    // One line more is kept free than in the cost table, for the foot. With 4 heading lines a page
    // counted from 0 takes 18 rows and stops at 40.
    if (kEstyPageLines - m_nLine <= 3) {
      m_pWord->InsertBlock(foot);
      PageReturn();
      m_pWord->InsertBlock(titleBlock);
      m_pWord->InsertBlock(head);
      m_nLine += 4;
    }
    m_pWord->SetField("Ｋｉｎｄ", SetWordStr(ShownUnitText(row->Kousyu)).c_str());
    m_pWord->SetField("Ｎａｍｅ", SetWordStr(ShownUnitText(row->Meisyou)).c_str());
    m_pWord->SetField("Ｓｔａｎｄａｒｄ", SetWordStr(ShownCostText(EstyJoin(row->Kikaku[0], row->Kikaku[1], "、"))).c_str());
    EstyUnitFields(m_pWord, row->DaysTani);
    m_pWord->SetField("Ｑｔｙ", EstyQuantity(row->DaysSuuryou).c_str());
    // A row without days shows a dash in the three day columns. Both branches set the same three
    // fields, so no row can show the days of the one before.
    if (row->Days == talcost::NO_VALUE) {
      for (const char* f : {"Ｄａｙ", "Ｗｏｒｋ", "Ｃａｌｅｎｄｅｒ"}) m_pWord->SetField(f, "-");
    } else {
      m_pWord->SetField("Ｄａｙ", SetWordDbl(row->DaysRate, kEstyDigits3).c_str());
      m_pWord->SetField("Ｗｏｒｋ", SetWordDbl(row->Days, kEstyDigits1).c_str());
      m_pWord->SetField("Ｃａｌｅｎｄｅｒ", SetWordDbl(row->Koyomi, kEstyDigits1).c_str());
    }
    m_pWord->SetField("Ｐｒｉｃｅ", SetWordComma3(row->Tanka, -1).c_str());
    m_pWord->SetField("Ａｍｏｕｎｔ", SetWordComma3(row->Kingaku, -1).c_str());
    // Rows with a day breakdown or a quantity table show both remark parts and are followed up
    // below; the others show only the second part.
    const bool own = row->IsDays || row->IsSuuryou;
    m_pWord->SetField("Ｒｅｍａｒｋ", SetWordStr(ShownUnitText(own ? row->Bikou[0] + row->Bikou[1] : row->Bikou[1])).c_str());
    m_pWord->InsertBlock(data);
    m_nLine += 2;
    if (own) children.push_back(&row->Utiwake);
  }
  m_pWord->InsertBlock(foot);
  for (const CUtiwake* child : children) {
    PageReturn();
    if (child->Title == "足場工")
      WordEstyAsibaSub();
    else
      WordEstyDaySub(child);
  }
}

// The heading is fixed text because no table is passed in. Without a case or run the page still
// appears, with 17 empty rows.
void CStagePrintWord::WordEstyAsibaSub() {
  m_pWord->SetField("Ｎｏ", "第1号");
  m_pWord->SetField("Ｔｉｔｌｅ", "足場工 1断面当たり数量表");
  m_pWord->SetField("Ｉｎｆｏ１", "");
  m_pWord->SetField("Ｉｎｆｏ２", "");
  m_pWord->InsertBlock("ＺＰ＿ＴＩＴＬＥ");
  m_nLine += 2;
  CGaisanRes* run = EstyRun(m_pCase);
  const CJoukenSekou* q = run ? &run->GetJoukenSekou() : nullptr;
  const int n = q ? q->AryAsiba.GetSize() : 0;
  m_pWord->InsertBlock("ＺＰ＿ＳＣＡＦＦＯＬＤ＿ＨＥＡＤ");
  m_nLine += 3;
  static const char* const kFields[3][4] = {{"Ｎｏ１", "Ｂ１", "Ｈ１", "Ａ１"},
                                            {"Ｎｏ２", "Ｂ２", "Ｈ２", "Ａ２"},
                                            {"Ｎｏ３", "Ｂ３", "Ｈ３", "Ａ３"}};
  for (int r = 0; r < kEstyAsibaRows; ++r) {
    for (const auto& group : kFields)
      for (const char* f : group) m_pWord->SetField(f, "");
    for (int g = 0; g < 3; ++g) {
      // The entries run down the first group of columns, then the second and third, 17 to a group.
      // Row 2 of group 1 is index 2 + 17 = 19 and is printed as number 20.
      const int k = r + kEstyAsibaRows * g;
      if (k >= n) continue;
      const CAsibaData* a = q->AryAsiba[k];
      m_pWord->SetField(kFields[g][0], Format("%d", k + 1).c_str());
      m_pWord->SetField(kFields[g][1], SetWordDbl(a->Haba, kEstyDigits3).c_str());
      m_pWord->SetField(kFields[g][2], SetWordDbl(a->Takasa, kEstyDigits3).c_str());
      m_pWord->SetField(kFields[g][3], SetWordDbl(a->Menseki, kEstyDigits2).c_str());
    }
    m_pWord->InsertBlock("ＺＰ＿ＳＣＡＦＦＯＬＤ＿ＤＡＴＡ");
    m_nLine += 1;
  }
  // The total stands under the group that holds the last entry and the other area columns show a
  // dash: 20 entries put it in the second group, none at all in the first.
  for (int g = 0; g < 3; ++g) m_pWord->SetField(kFields[g][3], "-");
  if (n <= 3 * kEstyAsibaRows) {
    const int group = n <= kEstyAsibaRows ? 0 : n <= 2 * kEstyAsibaRows ? 1 : 2;
    m_pWord->SetField(kFields[group][3], SetWordDbl(q ? q->GetTotalAsibaArea() : talcost::NO_VALUE, kEstyDigits2).c_str());
  }
  m_pWord->InsertBlock("ＺＰ＿ＳＣＡＦＦＯＬＤ＿ＦＯＯＴ");
  m_nLine += 1;
}
