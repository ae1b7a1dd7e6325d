// The factory contents of the frame database's reference tables.
#include "facing/products/han_db_waku.h"

namespace {
constexpr double N = NO_VALUE;
}  // namespace

void CHanDBWaku::InitOuryoku() {
  // Clears every row first, so those not set below do not keep earlier contents.
  for (auto& source : m_Ouryoku)
    for (CDataOuryoku& row : source) row.InitData();
  // The first index is the source and the second the row. SetData takes its numbers by position,
  // and the fourth has no value in any row here.
  m_Ouryoku[0][0].SetData(15.0, 5.0, 0.33, N, 1.3, 160.0, "旧指針(H15.3)より引用");
  m_Ouryoku[0][1].SetData(18.0, 7.0, 0.4, N, 1.4, 176.0, "鉄筋: SD295(土木学会より引用)");
  // Differs from the row before in the last stress alone, 196 for SD345 against 176 for SD295.
  m_Ouryoku[0][2].SetData(18.0, 7.0, 0.4, N, 1.4, 196.0, "鉄筋: SD345(本指針計算例)");
  m_Ouryoku[1][0].SetData(15.0, 5.0, 0.33, N, 1.3, 160.0, "");
  m_Ouryoku[1][1].SetData(18.0, 6.0, 0.4, N, 1.4, 180.0, "");
  m_Ouryoku[2][0].SetData(15.0, 5.0, 0.3, N, 1.0, 180.0, "");
}

void CHanDBWaku::InitTekkin() {
  struct Bar {
    const char* name;
    double mass, phi, area, perimeter;
  };
  // The order is the index that GetTekkin takes: 2 gives D16. The area is a table value, not
  // computed from phi: D10 has 0.7133, while a circle of diameter 1.0 has 0.785.
  static const Bar kBars[kTekkinRows] = {
      {"D10", 0.56, 10, 0.7133, 3.0}, {"D13", 0.995, 13, 1.267, 4.0}, {"D16", 1.56, 16, 1.986, 5.0},
      {"D19", 2.25, 19, 2.865, 6.0},  {"D22", 3.04, 22, 3.871, 7.0},  {"D25", 3.98, 25, 5.067, 8.0},
      {"D29", 5.04, 29, 6.424, 9.0},  {"D32", 6.23, 32, 7.942, 10.0}, {"D35", 7.51, 35, 9.566, 11.0},
      {"D38", 8.95, 38, 11.4, 12.0},  {"D41", 10.5, 41, 13.4, 13.0},  {"D51", 15.9, 51, 20.27, 16.0},
  };
  for (int i = 0; i < kTekkinRows; ++i)
    m_Tekkin[i].SetData(kBars[i].name, kBars[i].mass, kBars[i].phi, kBars[i].area, kBars[i].perimeter);
}

void CHanDBWaku::InitHakonuki() {
  struct Pipe {
    double nominal, inner, outer;
  };
  // The first two kinds share nominal and outer sizes but not the inner ones: nominal 40 has inner
  // 44 or 40, both with outer 48. A pipe therefore needs its kind as well as its nominal size.
  // Rows filled with N pad each kind to ten and must be skipped.
  static const Pipe kPipes[kHakonukiKinds][kRows] = {
      {{40, 44, 48}, {50, 56, 60}, {65, 71, 76}, {75, 83, 89}, {100, 107, 114}, {125, 131, 140},
       {150, 154, 165}, {200, 202, 216}, {N, N, N}, {N, N, N}},
      {{40, 40, 48}, {50, 51, 60}, {65, 67, 76}, {75, 77, 89}, {100, 100, 114}, {125, 125, 140},
       {150, 146, 165}, {200, 194, 216}, {N, N, N}, {N, N, N}},
      {{50, 50, 55}, {75, 75, 81}, {100, 100, 105}, {125, 125, 132}, {150, 150, 157}, {175, 175, 183},
       {200, 200, 209}, {N, N, N}, {N, N, N}, {N, N, N}},
  };
  for (int k = 0; k < kHakonukiKinds; ++k)
    for (int i = 0; i < kRows; ++i) m_Hakonuki[k][i].SetData(kPipes[k][i].nominal, kPipes[k][i].inner, kPipes[k][i].outer);
}

void CHanDBWaku::InitSijiryoku() {
  struct Bearing {
    double normal, quake;
    // Text, because these entries are ranges or a dash and cannot be calculated with.
    const char* n;
    const char* qu;
  };
  // Rows by ground class: hard rock with few cracks, hard rock with many
  // cracks, soft rock; dense and loose gravel; dense and medium sand; very
  // stiff, stiff and medium clay. Unconfined strength in N/mm2 in source 0,
  // in kN/m2 in source 1.
  static const Bearing kRowsBySource[kSijiryokuSources][kRows] = {
      {{1000, 1500, "－", "10以上"},
       {600, 900, "－", "10以上"},
       {300, 450, "－", "1以上"},
       {600, 900, "－", "－"},
       {300, 450, "－", "－"},
       {300, 450, "30～50", "－"},
       {200, 300, "15～30", "－"},
       {200, 300, "15～30", "0.2～0.4"},
       {100, 150, "8～15", "0.1～0.2"},
       {50, 75, "4～8", "0.05～0.1"}},
      {{1000, 1500, "－", "10000以上"},
       {600, 900, "－", "10000以上"},
       {300, 450, "－", "1000以上"},
       {600, 900, "－", "－"},
       {300, 450, "－", "－"},
       {300, 450, "30～50", "－"},
       {200, 300, "20～30", "－"},
       {200, 300, "15～30", "200～400"},
       {100, 150, "10～15", "100～200"},
       {N, N, "", ""}},
  };
  // quake is one and a half times normal in every filled row, such as 50 and 75. The last row of
  // source 1 has no values, so its N must be tested for.
  for (int s = 0; s < kSijiryokuSources; ++s)
    for (int i = 0; i < kRows; ++i) {
      const Bearing& b = kRowsBySource[s][i];
      m_Sijiryoku[s][i].SetData(b.normal, b.quake, b.n, b.qu);
    }
}

void CHanDBWaku::InitAnzen() {
  // Set 0 alone gets Default; the other three get InitData.
  m_Anzen[0].Default();
  for (int i = 1; i < kAnzenSets; ++i) m_Anzen[i].InitData();
}
