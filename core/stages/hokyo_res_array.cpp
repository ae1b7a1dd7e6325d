// Stand-in definitions until the full trial list arrives with the stage-2
// engine.
#include "core/stages/hokyo_res_array.h"

#include "core/reinforcement/hokyo_pattern.h"

void CHokyoResArray::DeleteItemAll() {
  for (int i = 0; i < GetSize(); ++i) delete GetAt(i);
  RemoveAll();
}

CHokyoPattern* CHokyoResArray::GetHokyoPtn(int i) const { return i >= 0 && i < GetSize() ? GetAt(i) : nullptr; }

CHokyoPattern* CHokyoResArray::GetSelectResultPtr() const { return GetHokyoPtn(SelectResult); }
