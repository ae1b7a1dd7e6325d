// How the catalogue editors read their number cells back: a cell still
// showing the stored value (rounded to the cell's decimals) gives the stored
// value itself, so that looking at a material or part never rounds what the
// catalogue holds; a changed or emptied cell gives what it now shows.
#pragma once

#include "platform/core/grid.h"

class CKikaku;

namespace catalogue_values {
double CellValue(CSpreadSheet60& g, long col, long row, double stored, int decimals);
// The Delete key outside a cell's editor empties the selected block up to
// lastCol (the editor's own Delete is left to it).
void ClearBlockOnDelete(CSpreadSheet60& g, short* key, long lastCol);
// The kind, material and size counts of the catalogue made the sizes of
// their lists again after the editor added or removed entries (the counts
// are what the catalogue's own totals and comparisons go by).
void SyncCounts(CKikaku* kikaku);
}  // namespace catalogue_values
