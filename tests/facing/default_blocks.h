// The factory records of the facing conditions as archive bytes, written out
// field by field from the layout tables and factory values (current layout).
#pragma once

#include <climits>

#include "tests/facing/facing_test_util.h"

namespace facingtest {

// Allowable stresses: six unset doubles and an empty note.
inline Bytes OuryokuInit() { return Bytes().RepeatD(6, NV).S(""); }

// Safety factors: nine unset doubles and an empty comment.
inline Bytes AnzenInit() { return Bytes().RepeatD(9, NV).S(""); }

// Member strengths (version 700 on): f'ck, Ec, bar grade, fyk, Es, stirrup grade, fwyk.
inline Bytes TokuseiInit() { return Bytes().Ds({NV, NV}).S("").Ds({NV, NV}).S("").D(NV); }

// The common frame block with the given coefficient set, safety factors and strengths.
inline Bytes FrameCommon(int koushiki, const Bytes& anzen, const Bytes& tokusei) {
  Bytes b;
  b.Is({0, 0, 0, 1, 1, 1});              // material, method, overhang design, load split x3
  b.Then(OuryokuInit());
  b.Is({0, 0, 0}).D(0.0).I(koushiki).D(NV);  // shear: stress, Sc formula, position; x; set; box-out D
  b.Is({4, 0, 0, 0, 0});                 // spans, four overhang modes
  b.Ds({0.5, 0.5, 0.5, 0.5, 0.0, 0.0, 0.0, 0.0});
  b.I(0);                                // placement mode
  b.Then(anzen).Then(tokusei);
  return b;
}

// One cast-frame section row: check, b, h, d, length, cover, bars, count,
// correction, cost, rate, then the stirrups.
inline Bytes WakuRow(int check, double b, double h, double d, double len, double cover, int barMin, int barMax,
                     int count, int correction, int cost, double rate, int stUse, int stBar, int stCount,
                     double stMin, double stMax) {
  return Bytes()
      .I(check)
      .Ds({b, h, d, len, cover})
      .Is({barMin, barMax, count, correction, cost})
      .D(rate)
      .Is({stUse, stBar, stCount})
      .Ds({stMin, stMax});
}

inline Bytes WakuEmptyRow() { return WakuRow(0, NV, NV, NV, NV, NV, -1, -1, -1, -1, -1, NV, 0, -1, -1, NV, NV); }

// The factory cast-frame table.
inline Bytes AryWakuDefault() {
  Bytes b;
  b.Then(WakuEmptyRow());
  b.Then(WakuRow(1, 200, 200, 155, 120, NV, 0, 1, 2, 0, 10300, 77.0, 0, -1, -1, NV, NV));
  b.Then(WakuRow(1, 300, 300, 235, 186, NV, 1, 2, 2, 0, 15800, 51.0, 0, 0, 2, 250, 250));
  b.Then(WakuRow(1, 400, 400, 315, 286, NV, 2, 3, 4, 0, 25700, 30.0, 1, 1, 2, 250, 300));
  b.Then(WakuRow(0, 500, 500, 410, 366, NV, 2, 5, 4, 0, 35000, 26.0, 1, 1, 2, 250, 400));
  b.Then(WakuRow(0, 600, 600, 510, 456, NV, 4, 5, 4, 0, 46700, 20.0, 1, 2, 2, 250, 500));
  for (int i = 6; i < 10; ++i) b.Then(WakuEmptyRow());
  return b.Ds({36.0, 40.0, 50.0});
}

inline Bytes DaikRow(int check, double top, double bottom, double vw, double h, double d, double len, double cover,
                     int barMin, int barMax, int count, int correction, int cost, double rate) {
  return Bytes().I(check).Ds({top, bottom, vw, h, d, len, cover}).Is({barMin, barMax, count, correction, cost}).D(rate);
}

inline Bytes DaikEmptyRow() { return DaikRow(0, NV, NV, NV, NV, NV, NV, NV, -1, -1, 2, -1, -1, NV); }

inline Bytes AryDaikDefault() {
  Bytes b;
  b.Then(DaikEmptyRow());
  b.Then(DaikRow(0, 150, 250, 200, 200, 155, 120, NV, 0, 1, 2, 0, 12205, 20.0));
  b.Then(DaikRow(1, 200, 400, 300, 300, 235, 186, NV, 1, 2, 2, 0, 19520, 11.0));
  for (int i = 3; i < 10; ++i) b.Then(DaikEmptyRow());
  return b.D(36.0);
}

// One RT row: check, name, six dimensions, bar, grade, count, stirrup grade,
// six prices, six rates, then the stirrup record.
inline Bytes RtfRow(const char* name, double top, double bottom, double h, double ew, double eh, double cover, int bar,
                    int grade, int stGrade, std::initializer_list<int> prices, std::initializer_list<double> rates,
                    int stUse, int stBar, int stCount, double spacing) {
  return Bytes()
      .I(1)
      .S(name)
      .Ds({top, bottom, h, ew, eh, cover})
      .Is({bar, grade, 2, stGrade})
      .Is(prices)
      .Ds(rates)
      .Is({stUse, stBar, stCount})
      .Ds({spacing, spacing});
}

inline Bytes AryRtfDefault() {
  Bytes b;
  b.Then(RtfRow("RTⅡ型", 130, 400, 150, 220, 105, 40, 0, 0, -1, {9800, 8800, 7300, 6700, 6000, -1},
                {26.7, 29.7, 35.7, 41.0, 43.3, NV}, 0, -1, -1, NV));
  b.Then(RtfRow("RTⅢ型A", 150, 450, 170, 260, 125, 40, 0, 0, -1, {-1, 10800, 9000, 8100, 7200, -1},
                {NV, 23.8, 28.7, 33.2, 36.2, NV}, 0, -1, -1, NV));
  b.Then(RtfRow("RTⅢ型B", 150, 450, 170, 260, 125, 37, 1, 1, -1, {-1, 12300, 10300, 9200, 8200, -1},
                {NV, 19.5, 23.4, 26.9, 29.7, NV}, 0, -1, -1, NV));
  b.Then(RtfRow("RTⅣ型", 200, 500, 250, 320, 205, 37, 1, 1, -1, {-1, 17700, 15100, 13200, 11600, -1},
                {NV, 14.4, 17.3, 20.2, 22.4, NV}, 0, -1, -1, NV));
  b.Then(RtfRow("RTⅣ型S", 200, 500, 250, 320, 195, 47, 1, 1, 0, {-1, 19700, 16600, 14400, 12500, -1},
                {NV, 12.9, 15.4, 18.6, 21.0, NV}, 1, 0, 2, 200));
  return b;
}

inline Bytes WakuBlockDefault() { return FrameCommon(2, AnzenInit(), TokuseiInit()).Then(AryWakuDefault()); }
inline Bytes DaikBlockDefault() { return FrameCommon(1, AnzenInit(), TokuseiInit()).Then(AryDaikDefault()); }
inline Bytes RtfBlockDefault() {
  const Bytes anzen = Bytes().Ds({1.3, 1.0, 1.15, 1.3, 1.1, 1.3, 1.0, 1.2, 1.2}).S("");
  const Bytes tokusei = Bytes().Ds({18.0, NV}).S("").Ds({NV, 200.0}).S("").D(NV);
  return FrameCommon(2, anzen, tokusei).Then(AryRtfDefault());
}

// The net conditions of the spider and HD nets.
inline Bytes NetDefault() {
  return Bytes().I(1).Ds({NV, NV, 1, 85, 1, NV, NV, NV}).D(0.5).I(1).Ds({NV, NV, 30, 0});
}
inline Bytes KmnDefault() {
  return NetDefault().S("テコネット").Ds({3.0, 143, 83, 49, 1770, 2.5, 0.585}).I(1).D(17.5);
}
inline Bytes HdnDefault() { return NetDefault().S("HDネット").Ds({3.2, 93, 88, 85, 880, 2.5, 0.6}).I(1).D(25.0); }
inline Bytes PsnDefault() { return Bytes().I(1).Ds({10.0, 0.25}).I(0); }
inline Bytes PwnDefault() {
  return Bytes()
      .Ds({NV, 0.7, 0.7})
      .I(1)
      .Ds({NV, NV, 1, 85, 1, NV, NV, NV, 0.5, 30, 0})
      .D(90)
      .I(1)
      .Ds({NV, 0.1})
      .I(0)
      .D(NV)
      .S("テコネット")
      .Ds({180, 1.5, 1.5, 90, 30, 0.5});
}
inline Bytes GtfDefault() {
  return Bytes()
      .Ds({0.5, 0.15, 0.053})
      .I(0)
      .Ds({0.5, 0})
      .I(0)
      .Ds({0.5, 0})
      .I(0)
      .Ds({NV, NV, NV, 0.5})
      .I(0)
      .Ds({NV, NV, NV})
      .S("ＧＴフォームⅠ")
      .Ds({0.5, 13, 40, 1.1, 2.0, 1.1, 1.3, 1.0, 1.0, 1.2, 0.25});
}
inline Bytes SvlDefault() {
  return Bytes()
      .I(18)
      .S("SERAC工法")
      .S("切断タイプ")
      .I(7)
      .Ds({1200, 1800, 120})
      .I(INT_MIN)
      .Ds({2.16, 36.4, 54.6, NV, NV})
      .S("")
      .Repeat(5, -1)
      .RepeatD(5, NV)
      .Is({0, 1});
}
inline Bytes NijiBlockDefault() {
  return Bytes()
      .Is({0, 0, 0})
      .Then(KmnDefault())
      .Then(HdnDefault())
      .Then(PsnDefault())
      .Then(PwnDefault())
      .Then(GtfDefault())
      .Then(SvlDefault())
      .I(0)
      .D(NV);
}

// The 172 usage flags of fresh conditions, slice by slice in array order.
inline Bytes UseDefault() {
  return Bytes()
      .Repeat(6, 1)                                     // 1
      .Is({1, 1, 1, 1, 1, 0, 1, 1, 1, 0})               // 2
      .Is({1, 0, 0})                                    // 3
      .Repeat(3, 1)                                     // 4
      .Repeat(2, 1)                                     // 5
      .Is({1, 1, 0})                                    // 6
      .Repeat(4, 1)                                     // 7
      .Repeat(22, 1)                                    // 8
      .Repeat(3, 1)                                     // 9
      .I(1)                                             // 10
      .Is({1, 0, 0})                                    // 11
      .I(1)                                             // 15
      .Repeat(2, 1)                                     // 16
      .Repeat(5, 1)                                     // 36
      .Repeat(2, 1)                                     // 18
      .Repeat(29, 1)                                    // 19
      .Repeat(12, 1)                                    // 20
      .Is({1, 1, 1, 1, 1})                              // 21, 22 (2), 24, 25
      .Repeat(2, 1)                                     // 26
      .Repeat(3, 1)                                     // 27
      .Repeat(8, 1)                                     // 28
      .Is({1, 1, 1, 1})                                 // 29, 30, 31, 32
      .Repeat(2, 1)                                     // 37
      .Repeat(7 + 4 + 8 + 9 + 7 + 2, 0);                // 12, 13, 14, 33, 34, 35
}

// Fresh conditions at the current version.
inline Bytes JoukenDefault() {
  return Bytes()
      .Repeat(5, 0)      // check, Td selections 2 and 3, To = Td', correction
      .RepeatD(3, NV)    // ζ, ψ, μ
      .Is({0, 1})        // kind, reserve
      .Repeat(6, 0)      // temporary, earthquake, To selections, earthquake Td selections
      .Then(UseDefault())
      .Then(WakuBlockDefault())
      .Then(DaikBlockDefault())
      .Then(RtfBlockDefault())
      .Then(NijiBlockDefault());
}

}  // namespace facingtest
