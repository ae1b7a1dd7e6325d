// The construction-method defaults of a design case: what each of the 15
// methods sets (and that it leaves everything else alone), the reference
// sources and the selectable source lists, the arrangement text, and the
// bringing of the estimate and facing managers in line with the method.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <type_traits>

#include "core/reinforcement/hokyo_pattern.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_key.h"
#include "core/stability/rep_point.h"
#include "core/stages/kikaku_hani.h"
#include "tests/core/case/case_fixture.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

namespace {

// No number in Expected() equals 77, so an int that a method sets to a listed number cannot be
// mistaken for an untouched one, nor the other way round.
constexpr int kKept = 77;        // what an untouched int holds
// 7.25 has an exact binary form, so it survives the round trip through a getter and setter and can
// be compared with EXPECT_EQ. Method 6 rounds this very preset to 7.0 in FixedAlfa, so changing it
// here also means changing that expected value.
constexpr double kKeptD = 7.25;  // what an untouched double holds

// One value the method defaults may set, read and preset as a double.
struct Field {
  // Joins a field to its entry in Expected(), so the spelling has to match exactly. For stage-2
  // members it is the macro argument as written, index included, as in "Futyaku[0]".
  std::string name;
  // Looks the engine or key up afresh from the case passed in, so one table of fields serves the
  // separate CCase built for each method.
  std::function<double(CCase&)> get;
  std::function<void(CCase&, double)> set;
  // Picks the preset, 77 or 7.25. An int member flagged false would store 7.25 as 7 and then fail
  // as an untouched value.
  bool isInt;
};

// A member of the stage-2 engine.
#define S2(member, isInt)                                                                  \
  Field {                                                                                  \
    #member, [](CCase& c) { return static_cast<double>(c.GetStg2EnginePtr()->member); },  \
        [](CCase& c, double v) {                                                           \
          auto& m = c.GetStg2EnginePtr()->member;                                          \
          m = static_cast<std::remove_reference_t<decltype(m)>>(v);                        \
        },                                                                                 \
        isInt                                                                              \
  }

// Builds the list of watched values. A value that is not listed here is not checked at all, so a
// new default needs an entry here as well as one in Expected().
std::vector<Field> Fields() {
  std::vector<Field> f = {
      S2(SakukouSelect, true), S2(SakukouVal, false), S2(AlfaType, true), S2(TypeSendan, true),
      S2(Myu, false), S2(Ramda, false), S2(HikinukiType, true), S2(HikitomeType, true), S2(TeikoType, true),
      S2(Kyodo, false), S2(Futyaku[0], false), S2(Futyaku[1], false), S2(Futyaku[2], false),
      S2(Fsa[0], false), S2(Fsa[1], false), S2(Fsa[2], false), S2(ZeroHosei, true), S2(HokyoHosei, true),
      S2(HoseiAngle, false), S2(FixedAlfa, false), S2(FixedAlfaCenterSlide, false),
      S2(KankakuFrom, false), S2(KankakuTo, false), S2(KankakuPitch, false), S2(KankakuNini, true),
      S2(KankakuList[0], false), S2(KankakuList[1], false), S2(KankakuList[2], false),
      S2(KankakuList[3], false), S2(KankakuList[4], false), S2(KakudoChokkaku, true), S2(TateMode, true),
      S2(TateBairitu, false), S2(TateKotei, false), S2(NagasaMode, true), S2(LFrom, false), S2(LTo, false),
      S2(Lmin, false), S2(L2From, false), S2(L2To, false), S2(L2Pitch, false), S2(L2min, false),
      S2(TaisyoSuberi[0], true), S2(TaisyoSuberi[1], true), S2(TaisyoSuberi[2], true), S2(MarumeOn, true),
      S2(MarumeTani, false), S2(YochoOn, true), S2(YochoVal, false), S2(HaitiKousei, true), S2(Lmax, false),
      S2(NnfTryAll, true), S2(SortKey[0], true), S2(SortKey[1], true),
  };
  // Adapts int accessors to the double-based Field. The name is copied into a std::string, which
  // is why callers may pass c_str() of a temporary: it lives until the call ends.
  auto intField = [&f](const char* name, std::function<int(CCase&)> get, std::function<void(CCase&, int)> set) {
    // The accessors are captured by value because the parameters of this helper are gone by the
    // time the field is used.
    f.push_back({name, [get](CCase& c) { return static_cast<double>(get(c)); },
                 [set](CCase& c, double v) { set(c, static_cast<int>(v)); }, true});
  };
  // Doubles need no cast, so the accessors are stored as they come.
  auto dblField = [&f](const char* name, std::function<double(CCase&)> get,
                       std::function<void(CCase&, double)> set) { f.push_back({name, get, set, false}); };

  // Methods that do not list Model, such as 2 and 13, must leave the 77 in place, so the setter
  // has to store numbers outside the usual choice unchanged.
  intField("Model", [](CCase& c) { return c.GetModel(); }, [](CCase& c, int v) { c.SetModel(v); });
  // Only method 3 sets this. For the other methods the getter has to give back the stored 77
  // itself, not a plain 0 or 1.
  intField("Suiatu1", [](CCase& c) { return c.IsSuiatu1(); }, [](CCase& c, int v) { c.SetSuiatu1(v); });
  // Only method 6 expects a change here, to 1.
  intField("KeisanSiki", [](CCase& c) { return c.GetKeisanSiki(); }, [](CCase& c, int v) { c.SetKeisanSiki(v); });
  // Stage 4.
  intField("S4.HikinukiType", [](CCase& c) { return c.GetStg4EnginePtr()->GetHikinukiType(); },
           [](CCase& c, int v) { c.GetStg4EnginePtr()->SetHikinukiType(v); });
  intField("S4.Katan", [](CCase& c) { return c.GetStg4EnginePtr()->GetKatan(); },
           [](CCase& c, int v) { c.GetStg4EnginePtr()->SetKatan(v); });
  // Gives three pairs of fields, S4.TypeKussaku0 to 2 and S4.Syanaga0 to 2. Method 3 sets them to
  // 1 and 0.6; the other methods must keep 77 and 7.25.
  for (int i = 0; i < 3; ++i) {
    // The index is captured by value, since the lambdas are called long after the loop has ended.
    intField(("S4.TypeKussaku" + std::to_string(i)).c_str(),
             [i](CCase& c) { return c.GetStg4EnginePtr()->GetTypeKussaku(i); },
             [i](CCase& c, int v) { c.GetStg4EnginePtr()->SetTypeKussaku(i, v); });
    dblField(("S4.Syanaga" + std::to_string(i)).c_str(),
             [i](CCase& c) { return c.GetStg4EnginePtr()->GetSyanaga(i); },
             [i](CCase& c, double v) { c.GetStg4EnginePtr()->SetSyanaga(i, v); });
  }
  // This value sits in the stage-4 result engine, not in the stage-4 engine used by the fields
  // above.
  intField("S4.SelArcSet", [](CCase& c) { return c.GetStg4RepEng()->GetSelArcSet(); },
           [](CCase& c, int v) { c.GetStg4RepEng()->SetSelArcSet(v); });
  // The result engines of stages 1, 3 and 4: key switches and sort order.
  const std::pair<const char*, std::function<CRepEngine*(CCase&)>> engines[] = {
      {"E1", [](CCase& c) { return c.GetStg1RepEng(); }},
      {"E3", [](CCase& c) { return c.GetStg3RepEng(); }},
      {"E4", [](CCase& c) { return c.GetStg4RepEng(); }}};
  // Each engine yields five fields named by prefix, such as "E1.SortNum". No method lists
  // E4.SortNum or E4.SortFlg, so these two check that method 3, which sets the sort order of
  // stages 1 and 3, leaves stage 4 alone.
  for (const auto& entry : engines) {
    const std::string t = entry.first;
    // A copy that the lambdas capture by value, because the engines array is local and does not
    // outlive this function.
    const std::function<CRepEngine*(CCase&)> engine = entry.second;
    intField((t + ".ExclOverhang").c_str(), [engine](CCase& c) { return engine(c)->GetRepKey()->m_bExclOverhang; },
             [engine](CCase& c, int v) { engine(c)->GetRepKey()->m_bExclOverhang = v; });
    intField((t + ".ExclAbnormal").c_str(), [engine](CCase& c) { return engine(c)->GetRepKey()->m_bExclAbnormal; },
             [engine](CCase& c, int v) { engine(c)->GetRepKey()->m_bExclAbnormal = v; });
    intField((t + ".ShowValue").c_str(), [engine](CCase& c) { return engine(c)->GetRepKey()->m_bShowValue; },
             [engine](CCase& c, int v) { engine(c)->GetRepKey()->m_bShowValue = v; });
    intField((t + ".SortNum").c_str(), [engine](CCase& c) { return engine(c)->GetSortNum(); },
             [engine](CCase& c, int v) { engine(c)->SetSortNum(v); });
    intField((t + ".SortFlg").c_str(), [engine](CCase& c) { return engine(c)->GetSortFlg(); },
             [engine](CCase& c, int v) { engine(c)->SetSortFlg(v); });
  }
  // Registered safety factors and forces of the three slip groups.
  for (int load = 0; load < 3; ++load)
    for (int g = 0; g < 3; ++g) {
      // Load first, then slip group: "RegFs12" is load 1, group 2. Expected() relies on this order
      // when it clears a whole group, as in RegFs02, RegFs12 and RegFs22.
      const std::string s = std::to_string(load) + std::to_string(g);
      // The setter takes the value first and the indices after it, while the getter takes the
      // indices alone. The same holds for RegPr below.
      dblField(("RegFs" + s).c_str(), [load, g](CCase& c) { return c.GetRegFs(load, g); },
               [load, g](CCase& c, double v) { c.SetRegFs(v, load, g); });
      dblField(("RegPr" + s).c_str(), [load, g](CCase& c) { return c.GetRegPr(load, g); },
               [load, g](CCase& c, double v) { c.SetRegPr(v, load, g); });
    }
  // The facing areas take the method's defaults, which clear the frame extension.
  for (int a : {0, 9})
    intField(("Area" + std::to_string(a) + ".ExtendFrame").c_str(),
             [a](CCase& c) { return c.GetStg2EnginePtr()->GetAreaPtrFromID(a)->ExtendFrame; },
             [a](CCase& c, int v) { c.GetStg2EnginePtr()->GetAreaPtrFromID(a)->ExtendFrame = v; });
  // Kept apart from ExtendFrame because the two do not go together: method 14 clears the frame
  // extension but leaves LineType as it was.
  intField("Area0.LineType", [](CCase& c) { return c.GetStg2EnginePtr()->GetAreaPtrFromID(0)->LineType; },
           [](CCase& c, int v) { c.GetStg2EnginePtr()->GetAreaPtrFromID(0)->LineType = v; });
  // Reference sources.
  intField("SyFsp", [](CCase& c) { return c.GetSyuttenFsp(); }, [](CCase& c, int v) { c.SetSyuttenFsp(v); });
  intField("SyTauP", [](CCase& c) { return c.GetSyuttenTauP(); }, [](CCase& c, int v) { c.SetSyuttenTauP(v); });
  intField("SyFsa", [](CCase& c) { return c.GetSyuttenFsa(); }, [](CCase& c, int v) { c.SetSyuttenFsa(v); });
  intField("SyTauC", [](CCase& c) { return c.GetSyuttenTauC(); }, [](CCase& c, int v) { c.SetSyuttenTauC(v); });
  intField("SyMyu", [](CCase& c) { return c.GetSyuttenMyu(); }, [](CCase& c, int v) { c.SetSyuttenMyu(v); });
  intField("SyD", [](CCase& c) { return c.GetSyuttenD(); }, [](CCase& c, int v) { c.SetSyuttenD(v); });
  intField("SyKh", [](CCase& c) { return c.GetSyuttenKh(); }, [](CCase& c, int v) { c.SetSyuttenKh(v); });
  return f;
}

#undef S2

using Expect = std::map<std::string, double>;

// The reference sources of a method, in the order Fsp, τp, Fsa, τc, μ, D, Kh.
Expect Sources(std::initializer_list<int> s) {
  // The order must match the argument order of Sources(). For example {0, 0, 0, 3, 1, 0, 0} gives
  // SyTauC 3 and SyMyu 1.
  static const char* const kNames[] = {"SyFsp", "SyTauP", "SyFsa", "SyTauC", "SyMyu", "SyD", "SyKh"};
  Expect e;
  int i = 0;
  // Callers pass exactly seven numbers. An eighth would read past kNames, and a missing one would
  // leave its source out of the map, so the test would expect 77 there.
  for (int v : s) e[kNames[i++]] = v;
  return e;
}

// insert() does not overwrite, so the earlier part would win if a name came twice. The parts
// joined below share no names, so their order does not matter.
Expect Join(std::initializer_list<Expect> parts) {
  Expect e;
  for (const Expect& p : parts) e.insert(p.begin(), p.end());
  return e;
}

// Part of every method except 0, 3 and 4, which keep the preset.
const Expect kCondSpare = {{"FixedAlfaCenterSlide", NO_VALUE}};
// Shared by methods 5, 6, 8, 9 and 11. The others touch neither the switch nor the unit.
const Expect kRoundHalf = {{"MarumeOn", 1}, {"MarumeTani", 0.5}};
// Used by methods 1, 5, 8, 9, 10, 11, 12 and 14; the rest leave the model alone.
const Expect kPermanent = {{"Model", 0}};
// LineType is not included because its value depends on the method: 0 for method 3, 1 for methods
// 6, 7, 8, 11 and 12, and untouched for method 14.
const Expect kAreas = {{"Area0.ExtendFrame", 0}, {"Area9.ExtendFrame", 0}};

// Every value each method sets; everything else keeps what it held.
Expect Expected(int method) {
  // Each source number given to Sources() also occurs in the list that SelectableSourceLists
  // expects for the same method. The one exception is the -1 of method 9, whose μ list is empty. A
  // change to a default source should be checked against that table too.
  switch (method) {
    // Ramda is missing on purpose: this method must leave it at 7.25, which is one of the two
    // differences from method 4.
    case 0:
      return Join({{{"SakukouSelect", 0}, {"AlfaType", 0}, {"TypeSendan", 1}, {"Myu", NO_VALUE},
                    {"HikinukiType", 0}, {"HaitiKousei", 0}, {"TateMode", 0}, {"TateBairitu", 1.0},
                    {"YochoOn", 0}, {"YochoVal", 0.1}},
                   Sources({0, 0, 0, 0, 0, 0, 0})});
    case 1:
      return Join({{{"SakukouSelect", 0}, {"AlfaType", 0}, {"Myu", 0.7}, {"Ramda", 0.7}, {"HikinukiType", 0},
                    {"TypeSendan", 1}, {"KakudoChokkaku", 1}, {"TateMode", 0}, {"TateBairitu", 2.0},
                    {"HaitiKousei", 1}, {"YochoOn", 1}, {"YochoVal", 0.15}},
                   kCondSpare, kPermanent, Sources({0, 0, 0, 0, 0, 0, 0})});
    // Turns KankakuNini on and fills the five list entries, while KankakuFrom, KankakuTo and
    // KankakuPitch stay untouched. Method 7 does the reverse. Likewise NagasaMode 0 comes with
    // LFrom and LTo here, and NagasaMode 1 with the L2 values in method 3.
    case 2:
      return Join({{{"SakukouSelect", 0}, {"AlfaType", 0}, {"Ramda", 0.7}, {"HikinukiType", 0},
                    {"TypeSendan", 1}, {"Myu", NO_VALUE}, {"KakudoChokkaku", 1}, {"KankakuNini", 1},
                    {"KankakuList[0]", 1.2}, {"KankakuList[1]", 1.3}, {"KankakuList[2]", 1.4},
                    {"KankakuList[3]", 1.5}, {"KankakuList[4]", 2.0}, {"HaitiKousei", 0}, {"NagasaMode", 0},
                    {"LFrom", 2.0}, {"LTo", 5.0}, {"YochoOn", 0}, {"YochoVal", 0}, {"TateMode", 0},
                    {"TateBairitu", 1.0}},
                   kCondSpare, Sources({0, 0, 0, 3, 1, 0, 0})});
    // The widest set of defaults, reaching the stage-4 engine and the result engines of stages 1,
    // 3 and 4. TateMode is 1 here and comes with TateKotei, so TateBairitu must keep its preset.
    case 3:
      return Join({{{"SakukouSelect", 0}, {"AlfaType", 0}, {"Kyodo", 24.0}, {"Futyaku[0]", 1.6},
                    {"Futyaku[1]", 2.4}, {"Futyaku[2]", 2.4}, {"Fsa[0]", 2.0}, {"Fsa[1]", 1.5}, {"Fsa[2]", 1.5},
                    {"Myu", 1.0}, {"Ramda", 0.7}, {"HikinukiType", 1}, {"TypeSendan", 1}, {"TeikoType", 0},
                    {"HikitomeType", 1}, {"KakudoChokkaku", 1}, {"TateMode", 1}, {"TateKotei", 1.2},
                    {"HaitiKousei", 0}, {"NagasaMode", 1}, {"L2From", 2.0}, {"L2To", 10.0}, {"L2Pitch", 0.5},
                    {"Lmin", 3.0}, {"Lmax", 10.0}, {"YochoOn", 0}, {"YochoVal", 0}, {"TaisyoSuberi[0]", 1},
                    {"TaisyoSuberi[1]", 0}, {"TaisyoSuberi[2]", 0}, {"SortKey[0]", 14}, {"SortKey[1]", 0},
                    {"Suiatu1", 1}, {"Area0.LineType", 0},
                    // Construction stage and the search results.
                    {"S4.SelArcSet", 2}, {"S4.Katan", 1}, {"S4.TypeKussaku0", 1}, {"S4.TypeKussaku1", 1},
                    {"S4.TypeKussaku2", 1}, {"S4.Syanaga0", 0.6}, {"S4.Syanaga1", 0.6}, {"S4.Syanaga2", 0.6},
                    {"E1.ExclOverhang", 1}, {"E1.ExclAbnormal", 1}, {"E1.ShowValue", 0},
                    {"E3.ExclOverhang", 1}, {"E3.ExclAbnormal", 1}, {"E3.ShowValue", 0},
                    {"E4.ExclOverhang", 1}, {"E4.ExclAbnormal", 1}, {"E4.ShowValue", 0}, {"E1.SortNum", 8},
                    {"E1.SortFlg", 1}, {"E3.SortNum", 9}, {"E3.SortFlg", 0},
                    // Slip group C unregistered.
                    {"RegFs02", NO_VALUE}, {"RegFs12", NO_VALUE}, {"RegFs22", NO_VALUE}, {"RegPr02", NO_VALUE},
                    {"RegPr12", NO_VALUE}, {"RegPr22", NO_VALUE}},
                   kAreas, Sources({2, 1, 1, 2, 0, 5, 1})});
    // Method 0 with two differences: Ramda becomes 0.7 and the τp source is 2, the only one its
    // selectable list offers.
    case 4:
      return Join({{{"SakukouSelect", 0}, {"AlfaType", 0}, {"Ramda", 0.7}, {"TypeSendan", 1}, {"Myu", NO_VALUE},
                    {"HikinukiType", 0}, {"HaitiKousei", 0}, {"TateMode", 0}, {"TateBairitu", 1.0},
                    {"YochoOn", 0}, {"YochoVal", 0.1}},
                   Sources({0, 2, 0, 0, 0, 0, 0})});
    // Follows method 1, but also sets HikitomeType and the rounding, uses 0.1 for YochoVal and
    // takes μ from source 2.
    case 5:
      return Join({{{"SakukouSelect", 0}, {"AlfaType", 0}, {"Myu", 0.7}, {"Ramda", 0.7}, {"HikinukiType", 0},
                    {"TypeSendan", 1}, {"HikitomeType", 1}, {"KakudoChokkaku", 1}, {"TateMode", 0},
                    {"TateBairitu", 2.0}, {"HaitiKousei", 1}, {"YochoOn", 1}, {"YochoVal", 0.1}},
                   kCondSpare, kRoundHalf, kPermanent, Sources({0, 0, 0, 0, 2, 0, 0})});
    // Futyaku[1] is absent between its two neighbours: it must stay at 7.25 while [0] and [2] are
    // set. This is also the only method that sets AlfaType to something other than 0 or TypeSendan
    // to 0.
    case 6:
      return Join({{{"SakukouSelect", 1}, {"SakukouVal", 50.0}, {"AlfaType", 3}, {"TypeSendan", 0},
                    {"TeikoType", 0}, {"Kyodo", 24.0}, {"Futyaku[0]", 1.6}, {"Futyaku[2]", 2.4}, {"ZeroHosei", 1},
                    {"HokyoHosei", 1}, {"HoseiAngle", -10.0},
                    // 7.25 rounded to whole degrees.
                    {"FixedAlfa", 7.0}, {"KakudoChokkaku", 0}, {"HaitiKousei", 0}, {"L2min", 1.0}, {"Lmin", 2.0},
                    {"Lmax", 99.9}, {"NnfTryAll", 0}, {"YochoOn", 1}, {"YochoVal", 0.17}, {"KeisanSiki", 1},
                    {"Area0.LineType", 1},
                    // Slip groups B and C unregistered.
                    {"RegFs01", NO_VALUE}, {"RegFs11", NO_VALUE}, {"RegFs21", NO_VALUE}, {"RegPr01", NO_VALUE},
                    {"RegPr11", NO_VALUE}, {"RegPr21", NO_VALUE}, {"RegFs02", NO_VALUE}, {"RegFs12", NO_VALUE},
                    {"RegFs22", NO_VALUE}, {"RegPr02", NO_VALUE}, {"RegPr12", NO_VALUE}, {"RegPr22", NO_VALUE}},
                   kCondSpare, kRoundHalf, kAreas, Sources({0, 0, 0, 4, 0, 2, 0})});
    case 7:
      return Join({{{"SakukouSelect", 0}, {"AlfaType", 0}, {"Myu", 1.0}, {"Ramda", 0.7}, {"HikinukiType", 1},
                    {"TypeSendan", 1}, {"KankakuFrom", 1.5}, {"KankakuTo", 2.0}, {"KankakuPitch", 0.1},
                    {"KankakuNini", 0}, {"KakudoChokkaku", 1}, {"TateMode", 0}, {"TateBairitu", 1.0},
                    {"HaitiKousei", 0}, {"YochoOn", 1}, {"YochoVal", 0.14}, {"Area0.LineType", 1}},
                   kCondSpare, kAreas, Sources({0, 0, 0, 0, 0, 3, 0})});
    // SakukouVal becomes 50 although SakukouSelect is 0, so the value is set regardless of the
    // switch. TateMode and TateBairitu are left alone.
    case 8:
      return Join({{{"SakukouSelect", 0}, {"SakukouVal", 50.0}, {"AlfaType", 0}, {"Ramda", 0.7},
                    {"TypeSendan", 1}, {"HikitomeType", 1}, {"Myu", NO_VALUE}, {"HikinukiType", 0},
                    {"KakudoChokkaku", 1}, {"HaitiKousei", 1}, {"YochoOn", 1}, {"YochoVal", 0.1},
                    {"Area0.LineType", 1}},
                   kCondSpare, kRoundHalf, kPermanent, kAreas, Sources({0, 0, 0, 0, 3, 4, 0})});
    // The μ source is -1 because no source can be selected for this method, and Myu itself keeps
    // its preset. It is the only method that sets S4.HikinukiType.
    case 9:
      return Join({{{"SakukouSelect", 0}, {"AlfaType", 0}, {"Ramda", 0.7}, {"HikinukiType", 1}, {"TypeSendan", 1},
                    {"HikitomeType", 1}, {"KakudoChokkaku", 1}, {"TateMode", 0}, {"TateBairitu", 2.0},
                    {"HaitiKousei", 1}, {"YochoOn", 1}, {"YochoVal", 0.1}, {"S4.HikinukiType", 1}},
                   kCondSpare, kRoundHalf, kPermanent, Sources({0, 0, 0, 0, -1, 0, 0})});
    case 10:
      return Join({{{"SakukouSelect", 0}, {"AlfaType", 0}, {"Myu", NO_VALUE}, {"HikinukiType", 0}, {"Ramda", 0.7},
                    {"TypeSendan", 1}, {"KakudoChokkaku", 1}, {"HaitiKousei", 0}, {"YochoOn", 1},
                    {"YochoVal", 0.15}},
                   kCondSpare, kPermanent, Sources({0, 0, 0, 0, 4, 0, 0})});
    case 11:
      return Join({{{"SakukouSelect", 0}, {"AlfaType", 0}, {"Myu", 0.7}, {"Ramda", 0.7}, {"TypeSendan", 1},
                    {"HikitomeType", 1}, {"KakudoChokkaku", 1}, {"HaitiKousei", 1}, {"YochoOn", 1},
                    {"YochoVal", 0.1}, {"Area0.LineType", 1}},
                   kCondSpare, kRoundHalf, kPermanent, kAreas, Sources({0, 3, 0, 0, 5, 0, 0})});
    // SakukouSelect, AlfaType, Myu, HikinukiType and TypeSendan are not set here, unlike in most
    // methods, so they must still hold their presets. The same is true of method 13.
    case 12:
      return Join({{{"Ramda", 0.7}, {"HikitomeType", 1}, {"KakudoChokkaku", 1}, {"HaitiKousei", 0}, {"YochoOn", 1},
                    {"YochoVal", 0.15}, {"Area0.LineType", 1}},
                   kCondSpare, kPermanent, kAreas, Sources({0, 0, 0, 0, 0, 0, 0})});
    case 13:
      return Join({{{"Ramda", 0.7}, {"KakudoChokkaku", 1}, {"HaitiKousei", 1}, {"TateMode", 0}, {"TateBairitu", 1.0},
                    {"YochoOn", 1}, {"YochoVal", 0.1}},
                   kCondSpare, Sources({0, 0, 0, 0, 0, 0, 0})});
    // SakukouVal is set to 90 without SakukouSelect, which must keep 77.
    case 14:
      return Join({{{"SakukouVal", 90.0}, {"AlfaType", 0}, {"Myu", 1.0}, {"Ramda", 0.7}, {"HikinukiType", 1},
                    {"TypeSendan", 1}, {"KakudoChokkaku", 1}, {"HaitiKousei", 1}, {"YochoOn", 1},
                    {"YochoVal", 0.2}},
                   kCondSpare, kPermanent, kAreas, Sources({0, 0, 0, 0, 0, 6, 0})});
    // Not reached by the loop over 0 to 14. An empty map would mean that every watched value stays
    // as it was.
    default: return {};
  }
}

// Fills every watched field with its preset, applies the defaults of one method and then reads all
// fields back, so a value set by mistake fails just like one that was forgotten.
TEST(CaseMethodDefaults, EveryMethodSetsItsValuesAndKeepsTheRest) {
  const std::vector<Field> fields = Fields();
  for (int method = 0; method <= 14; ++method) {
    SCOPED_TRACE("method " + std::to_string(method));
    // Created anew for each method, so the check for shown notices at the end covers this method
    // only.
    plat::ScopedHeadlessUi ui;
    CCase c;
    c.CreateBasicShapeSet();
    // Has to come after CreateBasicShapeSet and before DefKouhou: whatever the first one wrote is
    // overwritten by the presets, and whatever differs afterwards comes from the steps that
    // follow.
    for (const Field& f : fields) f.set(c, f.isInt ? kKept : kKeptD);
    c.SetKohoType(method);
    c.DefKouhou();

    const Expect expected = Expected(method);
    for (const auto& [name, value] : expected) {
      // Without this check a misspelt name in Expected() would never be looked up, and its
      // expectation would be dropped unnoticed.
      bool known = false;
      for (const Field& f : fields) known = known || f.name == name;
      EXPECT_TRUE(known) << name;
    }
    for (const Field& f : fields) {
      auto it = expected.find(f.name);
      // For method 0, for example, AlfaType is listed and must be 0, while Ramda is not listed and
      // must still be 7.25.
      const double want = it != expected.end() ? it->second : (f.isInt ? kKept : kKeptD);
      EXPECT_EQ(f.get(c), want) << f.name;
    }
    // The managers follow the method.
    EXPECT_TRUE(c.GetEstyManager()->CheckKoho(method));
    EXPECT_TRUE(c.GetHanManager()->CheckKoho(method));
    // Nothing to sort and nothing missing: no notices.
    EXPECT_TRUE(ui->Shown().empty());
  }
}

// Gives the case a non-zero ground type and a pattern first, so that the 0 and the null pointer
// afterwards show a real reset.
TEST(CaseMethodDefaults, DefaultsStartFromAnEmptyLayout) {
  plat::ScopedHeadlessUi ui;
  CCase c;
  c.CreateBasicShapeSet();
  c.SetTypeFixGround(2);
  c.SetHkPattern(new CHokyoPattern, true);
  c.SetKohoType(2);
  c.DefKouhou();
  EXPECT_EQ(c.GetTypeFixGround(), 0);
  EXPECT_EQ(c.GetHkPattern(3), nullptr);
  EXPECT_FALSE(c.IsKohoTidoriA());
  EXPECT_EQ(c.GetEstyManager()->GetJoukenGaisan().KohoType, 2);

  // A code outside the methods still resets the results and the sources
  // stay as they were.
  c.SetSyuttenMyu(4);
  // The first DefKouhou has already removed the earlier pattern, so the second check needs a new
  // one.
  c.SetHkPattern(new CHokyoPattern, true);
  // 15 is the first code past the last method. The 4 stored in the μ source above differs from the
  // 1 that method 2 had set, so it shows that this call did not touch the sources.
  c.SetKohoType(15);
  c.DefKouhou();
  EXPECT_EQ(c.GetHkPattern(3), nullptr);
  EXPECT_EQ(c.GetSyuttenMyu(), 4);
}

// Registers a slip line and a marked result point for all three groups, then checks that line and
// mark disappear together. The cleared groups are the ones whose RegFs and RegPr become NO_VALUE
// in Expected().
TEST(CaseMethodDefaults, RegisteredSlipGroupsOfSeracAndNonFrame) {
  struct Row {
    int method;
    // Only the middle group differs between the two methods: group 0 survives in both and group 2
    // is cleared in both.
    bool keepB;
  } rows[] = {{3, true}, {6, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.method);
    plat::ScopedHeadlessUi ui;
    // Declared before the case so that the points outlive it, since the stage-1 result array holds
    // their addresses.
    CRepPoint marked[3];
    CCase c;
    c.CreateBasicShapeSet();
    CStg1Engine* s1 = c.GetStg1EnginePtr();
    for (int g = 0; g < 3; ++g) {
      marked[g].SetABC(g);
      c.GetStg1RepEng()->m_arySerial.Add(&marked[g]);
      auto* slip = new CSpSuberi;
      slip->Add(0, 0);
      slip->Add(5, -5);
      s1->SetEnkoABC(g, slip, true);
    }
    c.SetKohoType(r.method);
    c.DefKouhou();
    EXPECT_NE(s1->GetEnkoABC(0), nullptr);
    EXPECT_EQ(marked[0].GetABC(), 0);
    EXPECT_EQ(s1->GetEnkoABC(1) != nullptr, r.keepB);
    // -1 is the mark of a point that belongs to no group. With method 6 the second point goes from
    // 1 to -1; with method 3 it stays 1.
    EXPECT_EQ(marked[1].GetABC(), r.keepB ? 1 : -1);
    EXPECT_EQ(s1->GetEnkoABC(2), nullptr);
    EXPECT_EQ(marked[2].GetABC(), -1);
    // SERAC sorts the stage-1 results; nothing is missing for that.
    EXPECT_EQ(casefix::CountShown(*ui, "この機能はまだ組み込まれていません。"), 0);
    // The points are locals of this test, so they are taken out of the array before the case that
    // holds it is destroyed.
    c.GetStg1RepEng()->m_arySerial.RemoveAll();
  }
}

// NormalizeKouhou acts only if one of the two managers does not fit the current method. The ground
// type and the pattern serve as markers that show whether it acted.
TEST(CaseMethodDefaults, NormalizeOnlyWhenAManagerDoesNotFit) {
  CCase c;
  c.CreateBasicShapeSet();
  c.SetKohoType(6);
  c.DefKouhou();
  // Differs from the 2.0 that method 6 sets by default, so running those defaults again would be
  // noticed.
  c.GetStg2EnginePtr()->Lmin = 4.5;
  c.SetTypeFixGround(1);
  c.SetHkPattern(new CHokyoPattern, true);
  c.NormalizeKouhou();  // both managers fit: nothing happens
  EXPECT_EQ(c.GetTypeFixGround(), 1);
  EXPECT_NE(c.GetHkPattern(3), nullptr);

  c.SetKohoType(8);  // the managers still hold method 6
  // Resets the layout and brings both managers to method 8.
  c.NormalizeKouhou();
  EXPECT_EQ(c.GetTypeFixGround(), 0);
  EXPECT_EQ(c.GetHkPattern(3), nullptr);
  EXPECT_TRUE(c.GetEstyManager()->CheckKoho(8));
  EXPECT_TRUE(c.GetHanManager()->CheckKoho(8));
  EXPECT_EQ(c.GetStg2EnginePtr()->Lmin, 4.5);  // the arrangement conditions stay
}

// Calls DefKouhouRR directly, without setting a method or creating the shapes first.
TEST(CaseMethodDefaults, LinkOfTheRRMethod) {
  CCase c;
  c.SetModel(1);
  // None of these four names may turn up in the range read back below, which has its own fixed
  // names and D22 at both ends.
  c.GetStg2EnginePtr()->AddMatName("a", "b", "c", "d");
  c.DefKouhouRR();
  EXPECT_EQ(c.GetModel(), 0);
  // ASSERT rather than EXPECT, so that the test stops before reading range 0 if there is none.
  ASSERT_EQ(c.GetStg2EnginePtr()->GetKikakuHaniSize(), 1);
  const CKikakuHani* range = c.GetStg2EnginePtr()->GetKikakuHani(0);
  EXPECT_EQ(range->GetSyubetu(), CString("ネジ節棒鋼"));
  EXPECT_EQ(range->GetZaisitu(), CString("ネジ節棒鋼（SD345）"));
  EXPECT_EQ(range->GetYobikei1(), CString("D22"));
  EXPECT_EQ(range->GetYobikei2(), CString("D22"));
}

// Runs one list-filling method on a buffer of n ints. The method receives only a pointer, so n has
// to be at least the number of entries it writes.
std::vector<int> List(void (CCase::*fill)(int*), CCase& c, int n) {
  // 99 occurs in no expected list, so a slot that the method leaves unwritten shows up as a
  // mismatch instead of passing for the -1 filler.
  std::vector<int> out(static_cast<size_t>(n), 99);
  (c.*fill)(out.data());
  return out;
}

TEST(CaseMethodDefaults, SelectableSourceLists) {
  using V = std::vector<int>;
  struct Table {
    const char* name;
    void (CCase::*fill)(int*);
    // Full length of the list including the -1 slots, and the same number that the row passes to
    // pad().
    int n;
    std::function<V(int)> expected;
  };
  // Unused slots at the end hold -1: pad({2}, 4) gives {2, -1, -1, -1}, and an empty list gives
  // four times -1.
  auto pad = [](V v, int n) {
    v.resize(static_cast<size_t>(n), -1);
    return v;
  };
  // Every list but the last is empty for method 15, the code past the valid methods. The Kh list
  // is the same for every code.
  const Table tables[] = {
      {"Fsp", &CCase::SetSyuttenFspList, 4, [&](int m) { return pad(m <= 14 ? V{0, 1, 2} : V{}, 4); }},
      {"TauP", &CCase::SetSyuttenTaupList, 4,
       [&](int m) {
         if (m == 0 || m == 3 || m == 6 || m == 7 || m == 14) return pad({0, 1, 2, 3}, 4);
         // Source 2 is the only choice here, whereas the methods handled by the next line lack
         // exactly that one.
         if (m == 4) return pad({2}, 4);
         return pad(m <= 14 ? V{0, 1, 3} : V{}, 4);
       }},
      {"Fsa", &CCase::SetSyuttenFsaList, 4,
       [&](int m) {
         if (m == 0 || m == 3 || m == 6 || m == 7 || m == 14) return pad({0, 1, 2, 3}, 4);
         return pad(m <= 14 ? V{0, 1, 3} : V{}, 4);
       }},
      {"TauC", &CCase::SetSyuttenTaucList, 5,
       [&](int m) {
         if (m == 2) return pad({3}, 5);
         if (m == 3 || m == 7) return pad({0, 1, 2}, 5);
         if (m == 6) return pad({4}, 5);
         return pad(m <= 14 ? V{0, 1} : V{}, 5);
       }},
      {"Myu", &CCase::SetSyuttenMyuList, 6,
       [&](int m) {
         switch (m) {
           case 2: return pad({1}, 6);
           case 5: return pad({2}, 6);
           case 8: return pad({3}, 6);
           // Nothing can be selected for method 9, which agrees with its default μ source of -1.
           case 9: return pad({}, 6);
           case 10: return pad({4}, 6);
           case 11: return pad({5}, 6);
           default: return pad(m <= 14 ? V{0} : V{}, 6);
         }
       }},
      {"D", &CCase::SetSyuttenDList, 7,
       [&](int m) {
         switch (m) {
           case 3: return pad({5}, 7);
           case 6: return pad({2}, 7);
           case 7: return pad({3}, 7);
           // Method 8 keeps the two general sources and adds its own, unlike methods 3, 6, 7 and
           // 14, which offer a single one.
           case 8: return pad({0, 1, 4}, 7);
           case 14: return pad({6}, 7);
           default: return pad(m <= 14 ? V{0, 1} : V{}, 7);
         }
       }},
      {"Esty", &CCase::SetSyuttenEstyList, 11,
       [&](int m) {
         switch (m) {
           case 0: case 2: case 13: return pad({0, 1, 2, 5}, 11);
           case 3: return pad({0}, 11);
           case 4: return pad({4}, 11);
           case 6: return pad({6}, 11);
           case 8: return pad({7}, 11);
           case 11: return pad({8}, 11);
           case 12: return pad({9}, 11);
           case 14: return pad({10}, 11);
           // Reached by methods 1, 5, 7, 9 and 10, and by 15 with an empty list.
           default: return pad(m <= 14 ? V{0, 1, 2} : V{}, 11);
         }
       }},
      {"Kh", &CCase::SetSyuttenKhList, 2, [](int) { return V{0, 1}; }},
  };
  // One case serves all tables and methods, since each fill has to depend only on the method set
  // just before it. DefKouhou is not needed for that.
  CCase c;
  for (const Table& t : tables)
    for (int m = 0; m <= 15; ++m) {
      c.SetKohoType(m);
      EXPECT_EQ(List(t.fill, c, t.n), t.expected(m)) << t.name << " method " << m;
    }
}

// A staggered arrangement overrides the text of the method: method 8 gives 正方配置 with 0 but 千鳥配置
// with 2. Method 0 has no text of its own and gives an empty string in every form unless
// staggered.
TEST(CaseMethodDefaults, ArrangementText) {
  struct Row {
    int method;
    // Written to HaitiKousei. Any non-zero value counts as staggered, which is why the rows use
    // both 1 and 2.
    int staggered;
    const char* form0;
    const char* form1;
    const char* form2;
  } rows[] = {
      {8, 0, "正方配置", "(正方配置)", "補強材は正方配置とする。"},
      {0, 0, "", "", ""},
      {11, 0, "格子配置", "(格子配置)", "補強材は格子配置とする。"},
      {13, 0, "格子配置", "(格子配置)", "補強材は格子配置とする。"},
      {14, 0, "長方形配置", "(長方形配置)", "補強材は長方形配置とする。"},
      {0, 1, "千鳥配置", "(千鳥配置)", "補強材は千鳥配置とする。"},
      {8, 2, "千鳥配置", "(千鳥配置)", "補強材は千鳥配置とする。"},
  };
  for (const Row& r : rows) {
    CCase c;
    c.SetKohoType(r.method);
    c.GetStg2EnginePtr()->HaitiKousei = r.staggered;
    EXPECT_EQ(c.IsKohoTidoriA(), r.staggered != 0);
    EXPECT_EQ(c.GetKohoHaitiText(0), CString(r.form0)) << r.method;
    EXPECT_EQ(c.GetKohoHaitiText(1), CString(r.form1)) << r.method;
    EXPECT_EQ(c.GetKohoHaitiText(2), CString(r.form2)) << r.method;
    // Form 3 lies past the three defined forms and gives the plain text of form 0.
    EXPECT_EQ(c.GetKohoHaitiText(3), CString(r.form0)) << r.method;
  }
}

}  // namespace

}  // namespace TALUSK_UNITY_ID
