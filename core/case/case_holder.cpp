#include "core/case/case_holder.h"

#include <algorithm>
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
  const std::vector<CCaseHolder*> told = Holders();
  for (CCaseHolder* h : told)
    if (IsHolder(h)) h->LetGoOf(c);
}
