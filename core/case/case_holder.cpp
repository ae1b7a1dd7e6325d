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

// Each holder registered now, as long as it stays registered.
template <typename Tell>
void EachHolder(Tell tell) {
  std::vector<CCaseHolder*> told;
  try {
    told = Holders();
  } catch (const std::bad_alloc&) {
    // No room for the list (a case's destructor tells its holders, also
    // after the memory has run out): each holder is told in place, from the
    // first again whenever the list changed under one (a second word does
    // no harm).
    auto& holders = Holders();
    for (std::size_t i = 0; i < holders.size();) {
      CCaseHolder* h = holders[i];
      const std::size_t before = holders.size();
      tell(*h);
      i = holders.size() == before && holders[i] == h ? i + 1 : 0;
    }
    return;
  }
  for (CCaseHolder* h : told)
    if (IsHolder(h)) tell(*h);
}
}  // namespace

CCaseHolder::CCaseHolder() { Holders().push_back(this); }

CCaseHolder::~CCaseHolder() {
  auto& holders = Holders();
  holders.erase(std::remove(holders.begin(), holders.end(), this), holders.end());
}

void CCaseHolder::LetGoOfPart(CCase*, const CaseLoss&) {}

void CCaseHolder::CaseActivated(CCase*) {}

void CCaseHolder::TellAll(CCase* c) {
  EachHolder([c](CCaseHolder& h) { h.LetGoOf(c); });
}

void CCaseHolder::TellAllOfPart(CCase* c, const CaseLoss& loss) {
  if (loss.fromStage > 4 && !loss.arrangement) return;
  EachHolder([c, &loss](CCaseHolder& h) { h.LetGoOfPart(c, loss); });
}

void CCaseHolder::TellAllActivated(CCase* active) {
  EachHolder([active](CCaseHolder& h) { h.CaseActivated(active); });
}
