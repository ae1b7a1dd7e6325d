// The bar materials of a unit-price estimate, tier by tier: the steel bar and
// the parts that go with every bar, priced for 10 bars, turned into a price
// per bar and multiplied by the bars per 10 m. The tiers add up to one summary
// row "鉄筋材料" whose breakdown holds one row per tier, and under each the
// table of its materials.
#pragma once

#include <functional>
#include <vector>

#include "estimate/calc/gaisan_days.h"

namespace talcost {

class CBarMaterials {
 public:
  // How the quantity of a slot per bar is counted.
  enum class Qty {
    kSteel,    // full length / length per priced unit
    kKappler,  // couplers on the full length
    kSpacer,   // spacers on the drilling length
    kPipe,     // drilling length + the pipe's extra length, when pipes are used
    kOne,      // one piece
  };
  struct SSlot {
    int kind;  // material kind of GetDataZairyou; -1 the steel record
    int err;   // cost flag of a missing price
    Qty qty;
  };
  // The fourteen slots of the market unit-price estimate, in row order.
  static const std::vector<SSlot>& SijoTankaSlots();

  CBarMaterials(CGaisanDays& owner, const std::vector<SSlot>& slots) : m_g(owner), m_slots(slots) {}

  // The days of one tier of n bars per 10 m (construction-day mode only).
  using DaysOfTier = std::function<CGaisanDays::SDays(const CSakkoutyou& tier, double n)>;
  // Prices every tier and returns the amount per 10 m; with makeRows the
  // summary row is appended to the owner's summary.
  int Keisan(int makeRows, int withDays, const DaysOfTier& daysOf);

 private:
  CGaisanDays& m_g;
  const std::vector<SSlot>& m_slots;
};

}  // namespace talcost
