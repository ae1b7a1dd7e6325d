// The list of check results of the stage-3 report on paper, read back word
// by word from the PDF: every mark of an extreme stands in the column of the
// value it marks, right of that value; every column has its own head; the
// judgement column says what the facing check found.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/case/case.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_mesh.h"
#include "core/stability/rep_point.h"
#include "facing/check/han_manager.h"
#include "platform/core/dc.h"
#include "platform/core/format.h"
#include "platform/core/no_value.h"
#include "platform/core/print_job.h"
#include "platform/core/ui.h"
#include "platform/qt/print_output.h"
#include "tests/desktop/qt_env.h"
#include "tests/documents/document_walk.h"
#include "tests/stage/report/stage_figure_case.h"
#include "tests/support/stage3_list_mesh.h"

using desktop_test::OutputDir;

namespace {

class ListStage3 : public CStage3 {
 public:
  using CStage3::SetInsatu3_8;
  using CStageBase::m_nQuakePrn;
};

// A column of the list's row, left and right edge in the template's twips
// (the table starts at the page's left margin).
struct ListColumn {
  const char* name;
  int left, right;
};
// Enko_kekka3.gfm and Enko_kekka3_Pwn.gfm; Enko_kekka2.gfm has no To and
// no judgement, its "○" after Td.
const std::vector<ListColumn> kFacingColumns = {{"Sr", 6700, 7800},     {"Fs前", 7800, 8900}, {"Fs後", 8900, 10100},
                                                {"Td", 10100, 11500},   {"To", 11500, 12900}, {"判定", 12900, 13900},
                                                {"選択", 13900, 14400}};
const std::vector<ListColumn> kPlainColumns = {{"Sr", 6700, 7800},   {"Fs前", 7800, 8900}, {"Fs後", 8900, 10100},
                                               {"Td", 10100, 11500}, {"選択", 11500, 12000}};

// The page's words by column: what each column reads, and whether each
// word stays inside its column.
struct ListPage {
  std::vector<std::map<std::string, std::string>> rows;  // column -> text, list order
  std::map<std::string, std::string> heads;
  std::vector<std::string> outside;  // words running over their column's edge
  std::vector<std::string> shrunk;   // words printed smaller than the list's 9 pt
};

ListPage ReadListPage(const documents::Document& d, const std::vector<ListColumn>& columns) {
  ListPage out;
  int page = 0;
  for (const documents::PdfWord& w : d.words)
    if (w.text.find("安全率照査結果一覧") != std::string::npos) page = w.page;
  if (page == 0) return out;
  const auto lines = documents::PdfLines(d, page);
  // The table's left edge from the head "No", centred over 0-700 twips.
  double origin = -1;
  for (const auto& line : lines)
    for (const documents::PdfWord* w : line)
      if (w->text == "No" && origin < 0) origin = (w->xMin + w->xMax) / 2 - 350 / 20.0;
  if (origin < 0) return out;
  auto columnOf = [&](const documents::PdfWord* w) -> const ListColumn* {
    const double mid = ((w->xMin + w->xMax) / 2 - origin) * 20;
    for (const ListColumn& c : columns)
      if (mid >= c.left && mid < c.right) return &c;
    return nullptr;
  };
  auto place = [&](const documents::PdfWord* w, std::map<std::string, std::string>& into) {
    const ListColumn* c = columnOf(w);
    if (!c) return;
    into[c->name] += w->text;
    if (w->Size() < 8.5) out.shrunk.push_back(w->text + " (" + c->name + ")");
    // Half a point of slack for the glyphs' side bearings.
    if ((w->xMin - origin) * 20 < c->left - 10 || (w->xMax - origin) * 20 > c->right + 10)
      out.outside.push_back(w->text + " (" + c->name + ")");
  };
  bool inHead = false;
  for (const auto& line : lines) {
    const std::string first = line.empty() ? "" : line.front()->text;
    std::string all;
    for (const documents::PdfWord* w : line) all += w->text;
    if (all.find("安全率照査結果一覧") != std::string::npos) {
      inHead = true;
      continue;
    }
    if (line.size() >= 8 && !first.empty() && std::isdigit(static_cast<unsigned char>(first[0]))) {
      inHead = false;
      out.rows.emplace_back();
      for (const documents::PdfWord* w : line) place(w, out.rows.back());
    } else if (inHead) {
      for (const documents::PdfWord* w : line) place(w, out.heads);
    }
  }
  return out;
}

// The slope of the report tests with the four listed stage-3 results of
// ListStage3FourRows (row 1 the stage-3 slip), its list printed to a PDF and
// read back.
ListPage PrintList(int koho, bool facing, int facingKind, const std::string& name) {
  plat::ScopedHeadlessUi ui;
  stage_figures::StageCase sc;
  CCase* c = sc.c;
  int curStage = 3;
  c->AttachCurStage(&curStage);
  c->SetKohoType(koho);
  c->GetHanManager()->m_JoukenCalc.m_bCalc = facing ? 1 : 0;
  c->GetHanManager()->m_JoukenCalc.m_nKindHan = facingKind;
  CRepEngine* engine = c->GetStg3RepEng();
  ListStage3FourRows(engine, 3);
  EXPECT_EQ(engine->GetSerialSize(), 4);
  ListStage3 stage;
  stage.SetCasePtr(c);
  CInsAll3 job;
  job.BeginPrinting();
  stage.SetInsAll(&job);
  stage.CStageBase::SetInsatu();
  stage.m_nQuakePrn = -1;
  stage.NewPage(0, 0, false);
  stage.SetInsatu3_8();
  job.SetEnd();
  for (const CString& e : job.GetErrors()) ADD_FAILURE() << e.str();
  const std::string path = OutputDir() + "/" + name + ".pdf";
  std::filesystem::remove(path);
  CString error;
  EXPECT_TRUE(plat::qt::WritePrintJobPdf(job, path.c_str(), [&](CDC* dc, int) { stage.DrawPrintPict(dc, nullptr); },
                                         &error))
      << error.str();
  job.EndPrinting();
  c->AttachCurStage(nullptr);
  desktop_test::RunCommand("pdftoppm -png -r 60 -f 2 -l 2 '" + path + "' '" + OutputDir() + "/" + name + "' 2>/dev/null");
  documents::Document d;
  EXPECT_TRUE(documents::ReadDocument(path, d));
  return ReadListPage(d, facing ? kFacingColumns : kPlainColumns);
}

}  // namespace

// Each mark in its own value's column, right of it, at the list's letter size (the least Fs's "＊" stood
// right of the Sr before it, "12.288＊"; the least Fs after's "＊＊" right of
// the Fs before; the greatest Td's "＊＊＊" right of the Fs after); the
// facing force headed To, not a second Td; the judgement of the facing check:
// "OK" and "OUT" for a frame, "－" for a sprayed facing that passes (it has
// no check of its own in the list), "Td なし" ("To なし" for the power net)
// where no member force reaches the facing.
TEST(ReportPdfStage3List, MarksStandBesideTheirValuesUnderTheirOwnHeads) {
  struct Case {
    const char* name;
    int koho;
    bool facing;
    int kind;  // facing kind: 0 cast frame, 13 sprayed
    std::vector<std::string> fsBefore, fsAfter, td, to, judge;
  };
  const Case cases[] = {
      {"stage3_list_frame", 0, true, 0, {"1.205＊", "1.341", "1.372", "1.500"}, {"1.349", "1.300＊＊", "1.420", "1.600"},
       {"17.682", "14.352", "18.403＊＊＊", "－"}, {"12.378", "10.046", "12.882", "－"}, {"OK", "OUT", "OK", "Tdなし"}},
      {"stage3_list_sprayed", 0, true, 13, {"1.205＊", "1.341", "1.372", "1.500"},
       {"1.349", "1.300＊＊", "1.420", "1.600"}, {"17.682", "14.352", "18.403＊＊＊", "－"},
       {"12.378", "10.046", "12.882", "－"}, {"－", "OUT", "－", "Tdなし"}},
      // The power net marks its greatest To, not Td.
      {"stage3_list_powernet", 9, true, 0, {"1.205＊", "1.341", "1.372", "1.500"},
       {"1.349", "1.300＊＊", "1.420", "1.600"}, {"17.682", "14.352", "18.403", "－"},
       {"12.378", "10.046", "12.882＊＊＊", "－"}, {"OK", "OUT", "OK", "Toなし"}},
      {"stage3_list_plain", 0, false, 0, {"1.205＊", "1.341", "1.372", "1.500"},
       {"1.349", "1.300＊＊", "1.420", "1.600"}, {"17.682", "14.352", "18.403＊＊＊", "－"}, {}, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const ListPage page = PrintList(k.koho, k.facing, k.kind, k.name);
    ASSERT_EQ(page.rows.size(), 4u);
    for (const std::string& w : page.outside) ADD_FAILURE() << "over its column's edge: " << w;
    // Each value keeps the list's letter size: its slot holds it whole.
    for (const std::string& w : page.shrunk) ADD_FAILURE() << "fitted smaller: " << w;
    for (size_t i = 0; i < 4; ++i) {
      SCOPED_TRACE(i + 1);
      const auto& row = page.rows[i];
      auto at = [&](const char* col) {
        const auto it = row.find(col);
        return it == row.end() ? std::string() : it->second;
      };
      EXPECT_EQ(at("Sr"), Format("%.3f", kStage3FourRowsSr[i]).str());
      EXPECT_EQ(at("Fs前"), k.fsBefore[i]);
      EXPECT_EQ(at("Fs後"), k.fsAfter[i]);
      EXPECT_EQ(at("Td"), k.td[i]);
      if (k.facing) {
        EXPECT_EQ(at("To"), k.to[i]);
        EXPECT_EQ(at("判定"), k.judge[i]);
      }
      EXPECT_EQ(at("選択"), i == 0 ? "○" : "");
    }
    // Every column its own head.
    auto head = [&](const char* col) {
      const auto it = page.heads.find(col);
      return it == page.heads.end() ? std::string() : it->second;
    };
    EXPECT_EQ(head("Sr"), "Sr(kN/m)");
    EXPECT_EQ(head("Fs前"), "Fs補強前");
    EXPECT_EQ(head("Fs後"), "Fs補強後");
    EXPECT_EQ(head("Td"), "Td(kN/本)");
    if (k.facing) {
      EXPECT_EQ(head("To"), "To(kN/本)");
      EXPECT_EQ(head("判定"), "判定");
    }
  }
}
