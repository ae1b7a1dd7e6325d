// Archive bytes of the facing conditions (CHanJouken) and of the per-case
// facing manager (CHanManager) in the layouts of older document versions,
// written out field by field from the layout tables at factory values.
#pragma once

#include <gtest/gtest.h>

#include "tests/facing/default_blocks.h"

namespace facingtest {

// The common frame block as files before 1109 carry it (a dropped double and int).
inline Bytes FrameCommonBefore1107(int koushiki, const Bytes& anzen, const Bytes& tokusei) {
  Bytes b;
  b.Is({0, 0, 0, 1, 1, 1}).Then(OuryokuInit()).Is({0, 0, 0}).D(0.0).I(koushiki).D(NV);
  b.D(0.0).I(0);
  b.Is({4, 0, 0, 0, 0}).Ds({0.5, 0.5, 0.5, 0.5, 0.0, 0.0, 0.0, 0.0}).I(0);
  return b.Then(anzen).Then(tokusei);
}

// Cast, trapezoid and RT frames at factory values, versions 906 to 1106.
inline Bytes FramesBefore1107() {
  const Bytes rtfAnzen = Bytes().Ds({1.3, 1.0, 1.15, 1.3, 1.1, 1.3, 1.0, 1.2, 1.2}).S("");
  const Bytes rtfTokusei = Bytes().Ds({18.0, NV}).S("").Ds({NV, 200.0}).S("").D(NV);
  return FrameCommonBefore1107(2, AnzenInit(), TokuseiInit())
      .Then(AryWakuDefault())
      .Then(FrameCommonBefore1107(1, AnzenInit(), TokuseiInit()))
      .Then(AryDaikDefault())
      .Then(FrameCommonBefore1107(2, rtfAnzen, rtfTokusei))
      .Then(AryRtfDefault());
}

// Secondary-product block of 910 to 1144 at factory values (no prest-net type, no SERAC panel).
inline Bytes NijiBefore1145(bool bearing) {
  Bytes b = Bytes().Is({0, 0, 0}).Then(KmnDefault()).Then(HdnDefault()).I(1).Ds({10.0, 0.25});
  b.Then(PwnDefault()).Then(GtfDefault());
  if (bearing) b.I(1).D(250.0);
  return b;
}

// The cast-frame table before 902 (no rates): ten rows, the second checked, and the covers.
inline Bytes AryWakuBefore902() {
  Bytes b;
  for (int i = 0; i < 10; ++i)
    b.I(i == 1 ? 1 : 0).Ds({200, 200, 155, 120, NV}).Is({0, 1, 2, 0, 10300}).Is({0, -1, -1}).Ds({NV, NV});
  return b.Ds({36.0, 40.0, 50.0});
}

// The trapezoid-frame table before 902: ten empty rows and the cover.
inline Bytes AryDaikBefore902() {
  Bytes b;
  for (int i = 0; i < 10; ++i) b.I(0).RepeatD(7, NV).Is({-1, -1, 2, -1, -1});
  return b.D(36.0);
}

// The RT-frame table before 906 (no rates): five checked rows with six prices.
inline Bytes AryRtfBefore906() {
  Bytes b;
  for (int i = 0; i < 5; ++i)
    b.I(1).S("RT").RepeatD(6, 100.0).Is({0, 0, 2, -1}).Repeat(6, 9000).Is({0, -1, -1}).RepeatD(2, NV);
  return b;
}

// A frame block of version 716: no rates before 902, Tokusei with Ec from 700.
inline Bytes FrameAt716(int koushiki, bool daik) {
  return FrameCommonBefore1107(koushiki, AnzenInit(), TokuseiInit()).Then(daik ? AryDaikBefore902() : AryWakuBefore902());
}

// The number of usage flags that conditions of the version (700 on) hold.
inline int UseFlagCount(int version) {
  if (version >= 1000) {
    int n = 172;
    if (version < 1004) n -= 1;                              // kind 3: two
    if (version < 1117) n += (version >= 1030 ? 1 : 6) - 2;  // kind 5: dropped ints
    if (version < 1200) n -= 5;                              // kind 36
    if (version < 1207) n -= 2;                              // kind 19: 27 dropped
    if (version < 1005) n += 4;                              // kind 20: 16 dropped
    if (version < 1001) n -= 1;                              // kinds 29 to 32
    if (version < 1101) n -= 1;
    if (version < 1102) n -= 1;
    if (version < 1111) n -= 1;
    if (version < 1208) n -= 2;                              // kind 37
    if (version < 1113) n -= 9 + 7;                          // kinds 33 and 34
    if (version < 1119) n -= 2;                              // kind 35
    return n;
  }
  if (version >= 730) {
    // 1, 2, two of 3, 4, six dropped, 6, 7, then 8.
    int n = 6 + 10 + 2 + 3 + 6 + 3 + 4 + (version >= 806 ? 22 : version >= 760 ? 18 : 14);
    n += 3 + 1 + 3 + 1 + 2 + 2;          // 9, 10, 11, 15, 16, 18
    n += version >= 760 ? 27 : 24;       // 19
    n += 12 + 4 + 1 + 2;                 // 20, four dropped, 21, 22
    if (version >= 804) n += 1;          // 24
    if (version >= 910) n += 1;          // 25
    if (version >= 913) n += (version >= 916 ? 2 : 1) + 3;  // 26, 27
    if (version >= 915) n += 8;          // 28
    return n + 7 + 4 + 8;                // 12, 13, 14
  }
  // One dropped, 1, 2, two of 3, 4, six dropped, 6, 7, fourteen of 8, 9-18,
  // from 716 19-22, then 12-14.
  int n = 1 + 6 + 10 + 2 + 3 + 6 + 3 + 4 + 14 + 12;
  if (version >= 716) n += 24 + 12 + 1 + 2;
  return n + 19;
}

// Facing conditions at factory values with the given facing kind, in the
// layout of the version (700 to 901, 906 to 1106, 1109 on), every usage flag
// set.
inline Bytes HanJouken(int version, int kind) {
  Bytes b = Bytes().Repeat(5, 0).RepeatD(3, NV).Is({kind, 1});  // check, selections, correction, ζ, ψ, μ, kind, reserve
  if (version < 730) {
    b.I(0).D(NV);                     // ground bearing
    if (version >= 716) b.I(0);       // temporary
    b.Repeat(UseFlagCount(version), 1);
    b.Then(FrameAt716(2, false));
    if (version < 710) b.Then(AryDaikBefore902());  // a trapezoid table read and dropped
    if (version >= 715) b.Then(FrameAt716(1, true));
    b.I(0).Then(KmnDefault()).Then(HdnDefault());  // option cost, spider and HD nets
    if (version >= 716) b.I(1).Ds({10.0, 0.25});
    return b;
  }
  if (version <= 913) b.I(0).D(NV);  // ground bearing
  b.I(0);                            // temporary
  if (version >= 1208) b.I(0);       // earthquake
  if (version >= 762 && version <= 1106) b.I(0);  // parts option
  if (version >= 804) b.Is({0, 0});  // To selections
  if (version >= 1208) b.Is({0, 0});  // earthquake Td selections
  b.Repeat(UseFlagCount(version), 1);
  if (version >= 1109) {
    b.Then(WakuBlockDefault()).Then(DaikBlockDefault()).Then(RtfBlockDefault());
  } else if (version >= 906 && version <= 1106) {
    b.Then(FramesBefore1107());
  } else if (version <= 760) {
    b.Then(FrameAt716(2, false)).Then(FrameAt716(1, true));
  } else if (version <= 901) {
    b.Then(FrameAt716(2, false)).Then(FrameAt716(1, true));
    b.Then(FrameCommonBefore1107(2, AnzenInit(), TokuseiInit())).Then(AryRtfBefore906());
  } else {
    ADD_FAILURE() << "no frame blocks for version " << version;
  }
  if (version >= 1145) {
    b.Is({0, 0, 0}).Then(KmnDefault()).Then(HdnDefault()).I(1).Ds({10.0, 0.25});
    if (version >= 1207) b.I(0);  // prest-net wire type
    b.Then(PwnDefault()).Then(GtfDefault()).Then(SvlDefault()).I(0).D(NV);
  } else if (version >= 914) {
    b.Then(NijiBefore1145(true));
  } else if (version >= 804 && version < 910) {
    b.Repeat(version >= 806 ? 3 : 2, 0).Then(KmnDefault()).Then(HdnDefault()).I(1).Ds({10.0, 0.25});
    b.Then(PwnDefault());
  } else if (version >= 725 && version < 804) {
    b.Is({0, 0}).Then(KmnDefault()).Then(HdnDefault()).I(1).Ds({10.0, 0.25});
  } else {
    ADD_FAILURE() << "no secondary-product block for version " << version;
  }
  return b;
}

// The facing manager: the input conditions with the given kind, then the
// conditions of the last check.
inline Bytes HanManager(int version, int kind = 0) { return HanJouken(version, kind).Then(HanJouken(version, 0)); }

}  // namespace facingtest
