// The size table of the secondary-product editor: the 21-column grid shared
// by every product, its columns rearranged per product, and the 11-column
// grid of the HALU panel; how a product row is written into a grid row and
// read back.
#pragma once

#include "platform/core/grid.h"

class CDataNiji;

namespace niji_grid {
constexpr int kHalProduct = 29;
constexpr int kLlProduct = 8;
constexpr int kPsnProduct = 15;

// The grid designs of the two grids (their heading texts from the design).
const GridDesign& MainDesign();
const GridDesign& HalDesign();

// Lays the grids out for the product: the main grid's columns, headings,
// widths and locks, or the HALU grid shown in its place.
void Layout(CSpreadSheet60& main, CSpreadSheet60& hal, int product, int psnType);

void WriteRow(CSpreadSheet60& g, long row, const CDataNiji& d);
void ReadRow(CSpreadSheet60& g, long row, CDataNiji& d);
// Reads one column of a row (a cell the user changed).
void ReadCell(CSpreadSheet60& g, long col, long row, CDataNiji& d);
void WriteHalRow(CSpreadSheet60& g, long row, const CDataNiji& d);
void ReadHalRow(CSpreadSheet60& g, long row, CDataNiji& d);
}  // namespace niji_grid
