/*
 * Turns the catalogue into a tickable list and keeps the user's choice in a working range that
 * outlives the rows. Attach comes first, since the methods that touch the grid rely on its
 * pointer; Prepare hooks the click handler, and TakeRange must precede Fill for the engine's range
 * to show as ticked. Fill rebuilds the rows and restores the tick from the working range, while
 * clicks update that range. Check and Save read the cells themselves, not the working range.
 */
#include "stage/members/spec_grid.h"

#include "core/reinforcement/kikaku.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/grid_paint_held.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"

namespace members {

namespace spec_grid_detail {
constexpr COLORREF kNoCorrosion = RGB(202, 0, 202);

GridColumn StaticColumn(const char* heading, double width) {
  return {.heading = heading, .width = width, .type = GRID_TYPE_STATIC, .locked = true};
}
}  // namespace spec_grid_detail

// Each span gives column, row, columns and rows: most headings take both heading rows, while 呼び径
// takes three columns of the upper row, above 開始, ～ and 終了.
const GridDesign& SpecGridDesign() {
  static const GridDesign design = {
      .rows = 0,
      .columns = {spec_grid_detail::StaticColumn("種類", 10),
                  {.heading = "選\n択", .width = 3, .type = GRID_TYPE_CHECK},
                  spec_grid_detail::StaticColumn("材料名", 16),
                  {.heading = "腐食\n考慮", .width = 5, .type = GRID_TYPE_STATIC, .locked = true,
                   .hAlign = GRID_ALIGN_CENTER},
                  {.heading = "呼び径", .width = 8, .type = GRID_TYPE_COMBO},
                  {.heading = "", .width = 2, .type = GRID_TYPE_STATIC, .locked = true, .hAlign = GRID_ALIGN_CENTER},
                  {.heading = "", .width = 8, .type = GRID_TYPE_COMBO},
                  spec_grid_detail::StaticColumn("備考", 24)},
      .headerRows = 2,
      .rowHeaderCols = 0,
      .rowNumbers = false,
      .texts = {{SPEC_FIRST, -999, "開始"}, {SPEC_TILDE, -999, "～"}, {SPEC_LAST, -999, "終了"}},
      .spans = {{SPEC_KIND, 0, 1, 2},
                {SPEC_PICK, 0, 1, 2},
                {SPEC_MATERIAL, 0, 1, 2},
                {SPEC_CORROSION, 0, 1, 2},
                {SPEC_FIRST, 0, 3, 1},
                {SPEC_REMARKS, 0, 1, 2}},
  };
  return design;
}

// Only pointers are kept, so the grid and the catalogue must outlive their use here. A null
// catalogue is allowed and gives an empty grid in Fill.
void SpecGrid::Attach(CSpreadSheet60* grid, CKikaku* kikaku, int kohoType, std::function<void()> picked) {
  m_pGrid = grid;
  m_pKikaku = kikaku;
  m_nKohoType = kohoType;
  m_picked = std::move(picked);
}

void SpecGrid::Prepare() {
  CSpreadSheet60& g = *m_pGrid;
  const char* upper[] = {"種類", "選\n択", "材料名", "腐食\n考慮", "呼び径", "", "", "備考"};
  for (long c = SPEC_KIND; c <= SPEC_REMARKS; ++c)
    if (*upper[c - 1]) sheet::SetText(g, c, GRID_HEADER, CString(upper[c - 1]));
  sheet::SetText(g, SPEC_FIRST, -999, CString("開始"));
  sheet::SetText(g, SPEC_TILDE, -999, CString("～"));
  sheet::SetText(g, SPEC_LAST, -999, CString("終了"));
  sheet::GuardActiveCell(g, [](long& col, long&) { return col == SPEC_PICK || col == SPEC_FIRST || col == SPEC_LAST; });
  // The handler captures this object, which must therefore stay in place while the grid can still
  // raise clicks.
  g.Events().buttonClicked = [this](long col, long row, short state) { OnButtonClicked(col, row, state); };
}

void SpecGrid::TakeRange(const CStg2Engine* engine) {
  // With no range or several, no single row can stand for them, so the working range stays as it
  // was.
  if (!engine || engine->GetKikakuHaniSize() != 1) return;
  const CKikakuHani* range = engine->GetKikakuHani(0);
  if (range) m_working.SetNames(range->GetSyubetu(), range->GetZaisitu(), range->GetYobikei1(), range->GetYobikei2());
}

void SpecGrid::Fill() {
  CSpreadSheet60& g = *m_pGrid;
  long r = 1;
  long chosen = 0;
  const GridPaintHeld paintHeld(g);
  {
    // The grid's own events wait while its rows are written (as before the
    // first writing), and are answered once the writing ends, however it
    // ends.
    struct Filling {
      bool& filling;
      explicit Filling(bool& f) : filling(f) { filling = true; }
      ~Filling() { filling = false; }
    } filling(m_bFilling);
    g.SetMaxRows(0);
    // A row for every material the catalogue holds (its stored counts may
    // lag behind an edit that has not been saved).
    long materials = 0;
    for (int s = 0; m_pKikaku && s < m_pKikaku->GetSize(); ++s) materials += m_pKikaku->GetAt(s)->GetSize();
    // Sized for the unfiltered total and trimmed after the loop. With kinds of 3 and 2 materials,
    // one of them not applicable, 5 rows are made, r ends at 5 and 4 rows remain.
    g.SetMaxRows(materials);
    // A method number outside the table falls back to entry 0 instead of indexing past m_nKoho.
    const int koho = m_nKohoType >= 0 && m_nKohoType < CKikakuZai::kKohoCount ? m_nKohoType : 0;
    for (int s = 0; m_pKikaku && s < m_pKikaku->GetSize(); ++s) {
      CKikakuSyu* syu = m_pKikaku->GetAt(s);
      const long first = r;
      for (int z = 0; z < syu->GetSize(); ++z) {
        CKikakuZai* zai = syu->GetAt(z);
        if (!zai->m_nKoho[koho]) continue;
        sheet::SetText(g, SPEC_KIND, r, syu->m_strName);
        sheet::SetText(g, SPEC_MATERIAL, r, zai->m_strName);
        if (zai->m_nUseFushoku)
          sheet::SetTextAndColor(g, SPEC_CORROSION, r, RGB(0, 0, 0), CString("する"));
        else
          sheet::SetTextAndColor(g, SPEC_CORROSION, r, spec_grid_detail::kNoCorrosion, CString("しない"));
        sheet::SetText(g, SPEC_TILDE, r, CString("～"));
        sheet::SetText(g, SPEC_REMARKS, r, zai->m_strBikou);
        // Both combo cells get the same tab-separated list, which lets Check compare their indexes
        // directly.
        CString items;
        for (int k = 0; k < zai->GetSize(); ++k) {
          if (k) items += "\t";
          items += zai->GetAt(k)->m_strName;
        }
        const int sizes = zai->GetSize();
        for (long c : {static_cast<long>(SPEC_FIRST), static_cast<long>(SPEC_LAST)}) {
          g.SetCol(c);
          g.SetRow(r);
          g.SetTypeComboBoxList(items);
        }
        // Sizes are matched by name, so the choice survives a reordered catalogue. A name not
        // found opens that end of the range: with 5 sizes, an unknown first becomes index 0 and an
        // unknown last index 4.
        if (m_working.GetSyubetu() == syu->m_strName && m_working.GetZaisitu() == zai->m_strName) {
          chosen = r;
          const int a = zai->GetIDfromName(m_working.GetYobikei1());
          const int b = zai->GetIDfromName(m_working.GetYobikei2());
          sheet::SetValueCombo(g, SPEC_FIRST, r, a >= 0 ? a : 0);
          sheet::SetValueCombo(g, SPEC_LAST, r, b >= 0 ? b : sizes - 1);
        } else if (sizes > 0) {
          sheet::SetValueCombo(g, SPEC_FIRST, r, 0);
          sheet::SetValueCombo(g, SPEC_LAST, r, sizes - 1);
        }
        ++r;
      }
      // The kind's rows share one merged cell; a kind with a single applicable material, or none,
      // needs no span.
      if (r - first > 1) g.AddCellSpan(SPEC_KIND, first, 1, r - first);
    }
    g.SetMaxRows(r - 1);
  }
  // When the working range matches no listed row, chosen is still 0 and nothing is ticked, but the
  // range itself is kept for a later Fill.
  if (chosen > 0) {
    sheet::SetText(g, SPEC_PICK, chosen, CString("1"));
    PaintRow(chosen, SPEC_MATERIAL, kChosenRow);
  }
  g.SetReDraw(TRUE);
  if (g.GetMaxRows() > 0) g.SetActiveCell(SPEC_PICK, 1);
}

// Callers start at the tick or material column, never at the kind column, whose cell may span the
// rows of other materials.
void SpecGrid::PaintRow(long row, long firstCol, COLORREF colour) {
  sheet::SetBackColorBlock(*m_pGrid, firstCol, row, SPEC_REMARKS, row, colour);
}

void SpecGrid::OnButtonClicked(long col, long row, short state) {
  // The flag starts out true, so clicks are ignored before the first Fill as well as during one.
  if (m_bFilling || col != SPEC_PICK || row < 1) return;
  CSpreadSheet60& g = *m_pGrid;
  if (state == 0) {
    PaintRow(row, SPEC_PICK, kPlainRow);
    m_working.Clear();
  } else {
    // Keeps at most one row ticked by clearing all the others before the new choice is recorded.
    for (long r = 1; r <= g.GetMaxRows(); ++r) {
      if (r == row) continue;
      sheet::SetText(g, SPEC_PICK, r, CString("0"));
      PaintRow(r, SPEC_PICK, kPlainRow);
    }
    PaintRow(row, SPEC_MATERIAL, kChosenRow);
    m_working.Clear();
    // The sizes are those showing at the moment of the tick. Save reads the cells again, so a size
    // changed afterwards still reaches the engine.
    m_working.SetNames(sheet::GetTextStr(g, SPEC_KIND, row), sheet::GetTextStr(g, SPEC_MATERIAL, row),
                       sheet::GetTextStr(g, SPEC_FIRST, row), sheet::GetTextStr(g, SPEC_LAST, row));
  }
  if (m_picked) m_picked();
}

// Compares list positions, not texts: first 3 with last 2 is refused, 3 with 3 passes. With no row
// ticked the result is true, so a caller that needs a choice must test for one itself.
bool SpecGrid::Check() const {
  CSpreadSheet60& g = *m_pGrid;
  for (long r = 1; r <= g.GetMaxRows(); ++r) {
    if (sheet::GetTextInt(g, SPEC_PICK, r, 0) != 1) continue;
    const int first = sheet::GetValueCombo(g, SPEC_FIRST, r);
    const int last = sheet::GetValueCombo(g, SPEC_LAST, r);
    if (first < 0 || last < 0) {
      AfxMessageBox("呼び径が選択されていません。", MB_OK);
      return false;
    }
    if (last < first) {
      AfxMessageBox("呼び径の選択は、開始 ≦ 終了となるように設定してください。", MB_OK);
      return false;
    }
  }
  return true;
}

// Nothing is validated here, so Check belongs before this call. Resetting first makes the ticked
// rows replace the earlier ranges instead of adding to them.
void SpecGrid::Save(CStg2Engine* engine) const {
  if (!engine) return;
  CSpreadSheet60& g = *m_pGrid;
  engine->ResetMatName();
  for (long r = 1; r <= g.GetMaxRows(); ++r) {
    if (sheet::GetTextInt(g, SPEC_PICK, r, 0) != 1) continue;
    const CString kind = sheet::GetTextStr(g, SPEC_KIND, r), material = sheet::GetTextStr(g, SPEC_MATERIAL, r);
    const CString first = sheet::GetTextStr(g, SPEC_FIRST, r), last = sheet::GetTextStr(g, SPEC_LAST, r);
    engine->AddMatName(kind.GetString(), material.GetString(), first.GetString(), last.GetString());
  }
}

void SpecGrid::FirstTicked(CString* kind, CString* material) const {
  // Emptied first so that a grid without a tick does not leave the caller's old texts in place.
  kind->Empty();
  material->Empty();
  CSpreadSheet60& g = *m_pGrid;
  for (long r = 1; r <= g.GetMaxRows(); ++r) {
    if (sheet::GetTextInt(g, SPEC_PICK, r, 0) != 1) continue;
    *kind = sheet::GetTextStr(g, SPEC_KIND, r);
    *material = sheet::GetTextStr(g, SPEC_MATERIAL, r);
    return;
  }
}

}  // namespace members
