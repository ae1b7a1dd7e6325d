// The grid of member specifications to place (control 11505) that the
// spec-and-conditions windows of every method share: the materials of the
// catalogue applicable to the case's method, one row each, with the first
// and last nominal size of the range chosen in two drop-down cells; one row
// can be ticked at a time, and the ticked rows become the engine's spec
// ranges.
#pragma once

#include <functional>

#include "core/stages/kikaku_hani.h"
#include "platform/core/grid.h"

class CKikaku;
class CStg2Engine;

namespace members {

enum SpecCols { SPEC_KIND = 1, SPEC_PICK, SPEC_MATERIAL, SPEC_CORROSION, SPEC_FIRST, SPEC_TILDE, SPEC_LAST, SPEC_REMARKS };
constexpr int IDC_SPEC_GRID = 11505;
constexpr COLORREF kChosenRow = RGB(255, 255, 192);
constexpr COLORREF kPlainRow = RGB(255, 255, 255);

// The grid's design: eight columns under two heading rows.
const GridDesign& SpecGridDesign();

class SpecGrid {
 public:
  // The grid of the dialog, the catalogue and the method whose materials it
  // lists; picked is told after every tick or untick of a row.
  void Attach(CSpreadSheet60* grid, CKikaku* kikaku, int kohoType, std::function<void()> picked = {});
  // Writes the headings and keeps the active cell in columns 2, 5 and 7.
  void Prepare();
  // The working range from the engine when it holds exactly one range.
  void TakeRange(const CStg2Engine* engine);
  // Builds the rows from the catalogue (the working range's row ticked).
  void Fill();
  // Every ticked row has both sizes chosen, the first not after the last;
  // otherwise the first failing row's message. False then.
  bool Check() const;
  // The engine's spec ranges become the ticked rows, in row order.
  void Save(CStg2Engine* engine) const;
  const CKikakuHani& Working() const { return m_working; }
  bool IsFilling() const { return m_bFilling; }
  // The kind and material of the first ticked row (empty texts when none).
  void FirstTicked(CString* kind, CString* material) const;

 private:
  void OnButtonClicked(long col, long row, short state);
  void PaintRow(long row, long firstCol, COLORREF colour);

  CSpreadSheet60* m_pGrid = nullptr;
  CKikaku* m_pKikaku = nullptr;
  int m_nKohoType = 0;
  std::function<void()> m_picked;
  CKikakuHani m_working;
  bool m_bFilling = true;
};

}  // namespace members
