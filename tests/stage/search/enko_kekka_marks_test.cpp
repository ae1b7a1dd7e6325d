// The registration marks of the result list after a run of ticks, header
// clicks and the register button: every row's cells and every point's slot
// as the rules give them for the whole list (the rules of reg_marks.h
// applied to every row, a sort carrying the slots and showing the cells
// again from them), although a tick reads and writes only the rows it
// changes.
#include <map>
#include <string>
#include <vector>

#include "core/section/suberi.h"
#include "tests/stage/search/kekka_fixture.h"

namespace {
using kekka_test::Grid;
using kekka_test::K;
using kekka_test::KekkaCase;

// A tick on (column, row); 'h': a tick in column on the row that holds slot
// row; 's': a click on column's header.
struct MarkStep {
  char kind;
  long column, row;
};

struct MarkRun {
  const char* what;
  int method, quake;
  std::vector<std::pair<int, int>> opening;  // (row, slot) held when the list opens
  std::vector<MarkStep> steps;
  bool registers;
};

// The list as the rules see it: each point's slot and the cells of its row.
struct Model {
  std::vector<CRepPoint*> points;
  RegMarks marks;
};

Model Shown(CRepEngine* rep, bool paired) {
  Model m;
  for (int i = 0; i < rep->GetSerialSize(); ++i) {
    m.points.push_back(rep->GetSerialAt(i));
    m.marks.slot.push_back(rep->GetSerialAt(i)->GetABC());
  }
  m.marks.CellsFromSlots(paired, 0);
  return m;
}

std::string Differences(DialogDriver& d, const Model& m) {
  std::string out;
  CSpreadSheet60& g = Grid(d);
  if (g.GetMaxRows() != m.marks.Rows()) out += "rows " + std::to_string(g.GetMaxRows()) + "; ";
  for (int i = 0; i < m.marks.Rows() && i < g.GetMaxRows(); ++i) {
    std::string cells, want;
    for (int c = 0; c < 6; ++c) {
      cells += sheet::GetTextStr(g, c + 1, i + 1) == "1" ? '1' : '0';
      want += m.marks.cell[i][c] ? '1' : '0';
    }
    if (cells != want || m.points[i]->GetABC() != m.marks.slot[i])
      out += "row " + std::to_string(i + 1) + " " + std::to_string(m.points[i]->GetABC()) + ":" + cells + " want " +
             std::to_string(m.marks.slot[i]) + ":" + want + "; ";
  }
  return out;
}

TEST(EnkoKekkaMarks, TicksAndSortsLeaveEveryRowAsTheRulesForTheWholeListGiveIt) {
  constexpr long kLast = -1;  // the list's last row
  const MarkRun runs[] = {
      {"A on row 3, B on the same row, A on another row, C on row 3, A off",
       0, 1, {}, {{'c', K::COL_A, 3}, {'c', K::COL_B, 3}, {'c', K::COL_A, 7}, {'c', K::COL_C, 3}, {'c', K::COL_A, 7}},
       true},
      {"A held at the opening moves to another row; C on the last row, then the first",
       0, 1, {{5, 0}, {9, 2}}, {{'c', K::COL_A, 2}, {'c', K::COL_C, kLast}, {'c', K::COL_C, 1}, {'c', K::COL_B, 5}}, true},
      {"ticks across sorts: the marks follow their results",
       0, 1, {},
       {{'c', K::COL_A, 2}, {'c', K::COL_C, 7}, {'s', K::COL_FS, 0}, {'c', K::COL_A, 1}, {'h', K::COL_C, 2},
        {'s', K::COL_X, 0}, {'s', K::COL_X, 0}, {'c', K::COL_B, 4}, {'h', K::COL_B, 0}},
       true},
      {"a slot met twice at the opening: the first row holds it",
       0, 1, {{4, 0}, {6, 0}}, {{'c', K::COL_A, 1}, {'c', K::COL_A, 6}}, false},
      {"SERAC with earthquake: the pair moves by its rules",
       3, 1, {},
       {{'c', K::COL_B, 2}, {'c', K::COL_A, 4}, {'c', K::COL_B, 4}, {'c', K::COL_A, 4}, {'c', K::COL_C, 5},
        {'c', K::COL_A, 2}, {'c', K::COL_B, 6}, {'s', K::COL_FS, 0}, {'h', K::COL_A, 1}},
       true},
      {"SERAC with A and B held apart at the opening",
       3, 1, {{3, 0}, {8, 1}}, {{'c', K::COL_A, 8}, {'c', K::COL_B, 3}, {'c', K::COL_B, 8}, {'c', K::COL_A, 1}}, true},
  };
  for (const MarkRun& run : runs) {
    SCOPED_TRACE(run.what);
    KekkaCase t;
    t.c()->SetKohoType(run.method);
    t.c()->SetQuake(run.quake);
    const bool paired = run.method == 3 && run.quake != 0;
    const int n = t.rep()->GetSerialSize();
    ASSERT_GE(n, 12);
    for (auto [row, slot] : run.opening) t.At(row)->SetABC(slot);
    Model model;
    t.Run([&](DialogDriver& d) {
      GridDriver g(d.Dialog(), K::IDC_GRID);
      model = Shown(t.rep(), paired);
      EXPECT_EQ(Differences(d, model), "") << "at the opening";
      for (const MarkStep& s : run.steps) {
        SCOPED_TRACE(std::string(1, s.kind) + " " + std::to_string(s.column) + " " + std::to_string(s.row));
        if (s.kind == 's') {
          std::map<CRepPoint*, int> slotOf;
          for (int i = 0; i < n; ++i) slotOf[model.points[static_cast<size_t>(i)]] = model.marks.slot[static_cast<size_t>(i)];
          g.Click(s.column, 0);
          model.points.clear();
          model.marks = RegMarks();
          for (int i = 0; i < n; ++i) {
            model.points.push_back(t.At(i + 1));
            model.marks.slot.push_back(slotOf.at(t.At(i + 1)));
          }
          model.marks.CellsFromSlots(paired, 0);
        } else {
          long row = s.kind == 'h' ? model.marks.Holder(static_cast<int>(s.row)) + 1 : s.row == kLast ? n : s.row;
          ASSERT_GE(row, 1);
          g.Click(s.column, row);
          model.marks.Click(static_cast<int>(s.column), static_cast<int>(row - 1), paired, 0);
        }
        EXPECT_EQ(Differences(d, model), "");
      }
      if (run.registers) d.Click(K::IDC_REGISTER);
      else d.Click(K::IDC_CLOSE);
    });
    if (!run.registers) continue;
    // The register button writes each slot's holder, with its values.
    for (int slot = 0; slot < 3; ++slot) {
      SCOPED_TRACE(slot);
      const int holder = model.marks.Holder(slot);
      const bool secondCopy = paired && slot == 1 && holder < 0 && model.marks.Holder(0) >= 0;
      const int from = secondCopy ? model.marks.Holder(0) : holder;
      if (from < 0) {
        EXPECT_EQ(t.c()->GetSuberiST1(slot), nullptr);
        continue;
      }
      ASSERT_NE(t.c()->GetSuberiST1(slot), nullptr);
      EXPECT_EQ(t.c()->GetRegFs(0, slot), model.points[static_cast<size_t>(from)]->GetFs(0));
      EXPECT_EQ(t.c()->GetRegPr(1, slot), model.points[static_cast<size_t>(from)]->GetPr(1));
    }
  }
}

}  // namespace
