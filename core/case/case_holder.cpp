#include "core/case/case_holder.h"

#include <algorithm>
#include <cstddef>
#include <new>
#include <vector>

namespace {
std::vector<CCaseHolder*>& Holders() {
  static std::vector<CCaseHolder*> holders;
  return holders;
}

bool IsHolder(const CCaseHolder* h) { return std::find(Holders().begin(), Holders().end(), h) != Holders().end(); }
}  // namespace

CCaseHolder::CCaseHolder() { Holders().push_back(this); }

CCaseHolder::~CCaseHolder() {
  auto& holders = Holders();
  holders.erase(std::remove(holders.begin(), holders.end(), this), holders.end());
}

void CCaseHolder::TellAll(CCase* c) {
  std::vector<CCaseHolder*> told;
  try {
    told = Holders();
  } catch (const std::bad_alloc&) {
    // No room for the list (a case's destructor calls this, also after the
    // memory has run out): each holder is told in place, from the first
    // again whenever the list changed under one (a second word does no harm).
    auto& holders = Holders();
    for (std::size_t i = 0; i < holders.size();) {
      CCaseHolder* h = holders[i];
      const std::size_t before = holders.size();
      h->LetGoOf(c);
      i = holders.size() == before && holders[i] == h ? i + 1 : 0;
    }
    return;
  }
  for (CCaseHolder* h : told)
    if (IsHolder(h)) h->LetGoOf(c);
}
