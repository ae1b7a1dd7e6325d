#include "core/stages/hokyo_res_array.h"

#include <memory>
#include <utility>
#include <vector>

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/stages/stg2_method_types.h"

void CHokyoResArray::DeleteItemAll() {
  for (CHokyoPattern* p : *this) delete p;
  RemoveAll();
}

CHokyoPattern* CHokyoResArray::GetSelectResultPtr() const { return GetHokyoPtn(SelectResult); }

CHokyoPattern* CHokyoResArray::GetHokyoPtn(int i) const {
  if (i < 0 || i >= GetSize()) return nullptr;
  return GetAt(i);
}

void CHokyoResArray::SetD(CCase* c, double D) {
  for (CHokyoPattern* p : *this) {
    if (p == nullptr) continue;
    for (int i = 0; i < p->GetSize(); ++i)
      if (CHokyozai* row = p->GetHokyozaiPtr(i)) row->SetSakkou(D);
    if (p->IsHan() && c != nullptr && c->GetKohoType() != stg2::kMethodNonFrame) p->CalcHanOne(c, 2, 1, 0);
  }
}

void CHokyoResArray::SortCalcResult(int key, int order, int sub) {
  const bool ascending = order == 0;
  const int n = GetSize();
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      CHokyoPattern* a = GetAt(i);
      CHokyoPattern* b = GetAt(j);
      if (a == nullptr || b == nullptr) continue;
      // The pair stays when slot i's value already comes first (or the two
      // are equal); otherwise they change places and slot i goes on with
      // its new arrangement.
      if (!a->CompareData(key - 1, sub, ascending, b)) {
        SetAt(i, b);
        SetAt(j, a);
      }
    }
  }
}

void CHokyoResArray::CopyObject(CHokyoResArray* src) {
  // A list copied onto itself would delete the arrangements it copies.
  if (src == nullptr || src == this) return;
  std::vector<std::unique_ptr<CHokyoPattern>> copies;
  copies.reserve(static_cast<size_t>(src->GetSize()));
  for (CHokyoPattern* p : *src) copies.emplace_back(p != nullptr ? p->CopyObject(true) : nullptr);
  // Room for them first: none is let go of before the array holds it.
  vec().reserve(copies.size());
  DeleteItemAll();
  for (auto& p : copies) Add(p.release());
}
