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
    kSounyuu,  // the insertion of the bar, priced per bar by the caller
    kBit,      // one bit: the rock bit (kind 1) for a tier reaching rock when the style says so, else kind
    kNone,     // priced at quantity 0 and never listed
  };
  struct SSlot {
    int kind;  // material kind of GetDataZairyou; -1 the steel record
    int err;   // cost flag of a missing price
    Qty qty;
  };
  // The texts and the slots of one standard's materials.
  struct SStyle {
    const char* headName;    // the summary row
    const char* headTitle;   // its table
    const char* tierTitle;   // a tier's table, before "（%d段目）"
    const char* lengthText;  // the drilling-length text of a tier, "%.3lfm" after it
    int headDays;            // the summary row's table is also its day table (2: when days are counted)
    std::vector<SSlot> slots;
    int bars = 10;              // bars of a tier's table: 10, or 1 (price per bar = its total)
    int bitByRock = 0;          // kBit takes the rock bit for a tier reaching rock
    int spacerOverFull = 0;     // spacers counted on the full bar length, not the drilling length
    int spacerSelfDrilling = 1; // 0: no spacers on self-drilling bars
    int spacerPitchErr = 117;   // flag of a missing spacer pitch; 0: the pitch is not needed
    int kapplerRowByCount = 0;  // the coupler row is listed when its count is not 0 (else: pitch below T)
    int totalBarsText = 1;      // the summary row's spec names the total bar count
  };
  // Market unit prices: the steel and thirteen parts, in row order.
  static const SStyle& SijoTanka();
  // Civil-works unit prices: the insertion with its bar, coupler, sheath,
  // spacer and injection pipe.
  static const SStyle& DobokuTanka();
  // Non-frame method: one bar, the bit by the ground, spacers on the full
  // length, every missing price under one flag.
  static const SStyle& Nnf();
  // Unit-net method: the steel, the bit by the ground, coupler, sheath,
  // spacer and injection pipe.
  static const SStyle& Utn();
  // ES-net method: the market slots with the bit by the ground and no head plate.
  static const SStyle& Esn();
  // Eagle Hold and HALU panel methods: the market slots with the bit by the
  // ground, no days on the summary row.
  static const SStyle& Egh();

  CBarMaterials(CGaisanDays& owner, const SStyle& style) : m_g(owner), m_style(style) {}

  // The insertion price per bar of a tier (slot kSounyuu); -1 = not set.
  std::function<int(const CSakkoutyou& tier)> sounyuuTanka;

  // The days of one tier of n bars per 10 m (construction-day mode only).
  using DaysOfTier = std::function<CGaisanDays::SDays(const CSakkoutyou& tier, double n)>;
  // Prices every tier and returns the amount per 10 m; with makeRows the
  // summary row is appended to the owner's summary. Days are counted only
  // with withDays and a daysOf.
  int Keisan(int makeRows, int withDays, const DaysOfTier& daysOf);

 private:
  CGaisanDays& m_g;
  const SStyle& m_style;
};

}  // namespace talcost
