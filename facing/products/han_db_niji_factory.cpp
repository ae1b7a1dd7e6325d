// The factory rows of the 29 secondary-product families, from the makers'
// catalogues. Each Init function overwrites every row of its family.
#include <climits>
#include <functional>
#include <initializer_list>
#include <string>

#include "facing/products/han_db_niji.h"

namespace {

// Shorthand for a real-valued field that has no value. It is kept apart from 0, which some
// families set on purpose, for instance as a thickness or a weight.
constexpr double N = NO_VALUE;

// One factory row by field; what a row does not name keeps the row default,
// except the shape code and the integer parameter, which default to 0.
struct FactoryRow {
  // The row holds a bare pointer, so its text must outlive the call to Fill. The string literals
  // used below do.
  const char* kikaku = "";
  int keijou = 0;
  double tate = N, yoko = N, atusa = N;
  // Its meaning changes from family to family: a 0/1 variant flag in InitLlh, the plate size in
  // InitUtn, the number after □ in InitEsn. Do not compare it across families.
  int intPrm = 0;
  double a = N, ta0 = N, ta1 = N, w = N, phi = N;
  const char* tekkin = "";
  double sekou1 = N, sekou2 = N, sekou3 = N;
  // A cost left out goes to SetData as -1. InitLlh and InitHal also store INT_MIN in cost1, so a
  // test for -1 alone does not catch every cost without a price.
  int cost1 = -1, cost2 = -1, cost3 = -1, cost4 = -1, cost5 = -1;
  double netPhi = N, tun = N;
};

// Writes rows in index order; every applies the family's common values
// (its "every row" values) to each row before it is set.
template <int Rows>
void Fill(CDataNiji (&family)[Rows], int productNo, const char* hanName, std::initializer_list<FactoryRow> rows,
          const std::function<void(FactoryRow&)>& every = nullptr) {
  // Rows takes its value from the member array, while the list length is not checked against it. A
  // list that is too short leaves the last rows as they were, and extra entries are dropped
  // without a message, so both must change together.
  int i = 0;
  // Taken by value because the elements of an initializer_list are const and every has to write to
  // the row.
  for (FactoryRow s : rows) {
    if (i >= Rows) break;
    // Runs after the row's own initialisers, so a field set in both places ends up with the common
    // value. An empty function is skipped, since calling one would throw.
    if (every) every(s);
    // The arguments go by position, with long runs of double and int next to each other. Two
    // swapped fields would still compile, so check any change against the order of SetData.
    family[i++].SetData(productNo, hanName, s.kikaku, s.keijou, s.tate, s.yoko, s.atusa, s.intPrm, s.a, s.ta0,
                        s.ta1, s.w, s.phi, s.tekkin, s.sekou1, s.sekou2, s.sekou3, s.cost1, s.cost2, s.cost3,
                        s.cost4, s.cost5, s.netPhi, s.tun);
  }
}

}  // namespace

void CHanDBNiji::InitKitFrame() {
  Fill(m_dataKitFrame, 1, "KITフレーム",
       {{.kikaku = "KIT13-55", .tate = 1300, .yoko = 1300, .atusa = 50, .a = 0.48, .ta0 = 55, .w = 40, .sekou1 = 25, .cost1 = 4740, .cost2 = 85000},
        {.kikaku = "KIT13-84", .tate = 1300, .yoko = 1300, .atusa = 50, .a = 0.48, .ta0 = 84, .w = 52, .sekou1 = 25, .cost1 = 4740, .cost2 = 93600},
        {.kikaku = "KIT13-144", .tate = 1300, .yoko = 1300, .atusa = 100, .a = 0.48, .ta0 = 144, .w = 59, .sekou1 = 25, .cost1 = 4740, .cost2 = 108900},
        {.kikaku = "KIT18-51", .tate = 1800, .yoko = 1800, .atusa = 50, .a = 0.68, .ta0 = 51, .w = 71, .sekou1 = 20, .cost1 = 5930, .cost2 = 108600},
        {.kikaku = "KIT18-87", .tate = 1800, .yoko = 1800, .atusa = 100, .a = 0.68, .ta0 = 87, .w = 78, .sekou1 = 20, .cost1 = 5930, .cost2 = 109500},
        {.kikaku = "KIT18-133", .tate = 1800, .yoko = 1800, .atusa = 100, .a = 0.68, .ta0 = 133, .w = 99, .sekou1 = 20, .cost1 = 5930, .cost2 = 128400}});
}

// The label gives the width and then ta0. The area a is close to that of a regular octagon of that
// width, 0.8284 × width²: 0.8284 × 0.36 = 0.298 for 600 and 0.8284 × 1.69 = 1.4 for 1300. It must
// not be recomputed as tate × yoko.
void CHanDBNiji::InitKtbOctFrame() {
  Fill(m_dataKtbOctFrame, 2, "KTB・オクトフレーム",
       {{.kikaku = "OF 600-354", .tate = 600, .yoko = 600, .a = 0.298, .ta0 = 354, .w = 24.3, .cost2 = 50000},
        {.kikaku = "OF 900-220", .tate = 900, .yoko = 900, .a = 0.671, .ta0 = 220, .w = 43.4, .cost2 = 77500},
        {.kikaku = "OF 900-354", .tate = 900, .yoko = 900, .a = 0.671, .ta0 = 354, .w = 50.5, .cost2 = 88500},
        {.kikaku = "OF 1100-220", .tate = 1100, .yoko = 1100, .a = 1.003, .ta0 = 220, .w = 71.4, .cost2 = 99500},
        {.kikaku = "OF 1100-354", .tate = 1100, .yoko = 1100, .a = 1.003, .ta0 = 354, .w = 91.1, .cost2 = 110500},
        {.kikaku = "OF 1100-470", .tate = 1100, .yoko = 1100, .a = 1.003, .ta0 = 470, .w = 103.4, .cost2 = 121500},
        {.kikaku = "OF 1300-157", .tate = 1300, .yoko = 1300, .a = 1.4, .ta0 = 157, .w = 93.1, .cost2 = 127000},
        {.kikaku = "OF 1300-220", .tate = 1300, .yoko = 1300, .a = 1.4, .ta0 = 220, .w = 119.6, .cost2 = 143500},
        {.kikaku = "OF 1300-354", .tate = 1300, .yoko = 1300, .a = 1.4, .ta0 = 354, .w = 134.8, .cost2 = 160000},
        {.kikaku = "OF 1300-470", .tate = 1300, .yoko = 1300, .a = 1.4, .ta0 = 470, .w = 176.5, .cost2 = 176500}},
       [](FactoryRow& s) {
         // The thickness is not part of the label, and sizes and strengths all share it.
         s.atusa = 160;
         s.sekou1 = 20;
         s.cost1 = 5600;
       });
}

// LoadRows drops the two records of a file below 1004 and calls this, because they do not match
// the three rows here. The area a is the full square cut to three decimals: 0.967² = 0.935 and
// 0.647² = 0.4186, stored as 0.418. The rate and cost1 move against each other: 50 × 2410 = 120500
// and 75 × 1610 = 120750.
void CHanDBNiji::InitGreenPanel() {
  Fill(m_dataGreenPanel, 3, "グリーンパネル",
       {{.kikaku = "レギュラーサイズ", .tate = 967, .yoko = 967, .a = 0.935, .w = 17.5, .sekou1 = 50, .cost1 = 2410, .cost2 = 28000},
        {.kikaku = "ミドルサイズ", .tate = 647, .yoko = 647, .a = 0.418, .w = 7.8, .sekou1 = 50, .cost1 = 2410, .cost2 = 22000},
        {.kikaku = "ハーフサイズ", .tate = 407, .yoko = 407, .a = 0.165, .w = 3.1, .sekou1 = 75, .cost1 = 1610, .cost2 = 13000}},
       [](FactoryRow& s) {
         s.atusa = 40;
         // The same for the three sizes, so ta0 cannot tell these rows apart.
         s.ta0 = 123;
       });
}

// The label gives the size in tens, so 53× 83 stands for 530 by 830, but its last number is not
// ta0: the row ending in 239 has 50. Rates and costs are left out and go on as N and -1.
void CHanDBNiji::InitDuctileFrame() {
  Fill(m_dataDuctileFrame, 4, "ダクタイルフレーム　スクエアミニ",
       {{.kikaku = "DSM53× 83-239", .tate = 530, .yoko = 830, .atusa = 18, .a = 0.21, .ta0 = 50, .w = 20},
        {.kikaku = "DSM50× 70-304", .tate = 500, .yoko = 700, .atusa = 22, .a = 0.33, .ta0 = 100, .w = 42},
        {.kikaku = "DSM70×100-221", .tate = 700, .yoko = 1000, .atusa = 26, .a = 0.68, .ta0 = 150, .w = 86}});
}

// Files below version 1117 hold one or six records here, which do not fit these two rows. The
// readers drop those records to keep their place in the archive and then call this.
void CHanDBNiji::InitMkFrame() {
  Fill(m_dataMkFrame, 5, "MK受圧板",
       {{.kikaku = "SQ60kN", .tate = 660, .yoko = 660, .atusa = 60, .a = 0.44, .ta0 = 60, .w = 9, .sekou1 = 75, .cost1 = 1610, .cost2 = 18000},
        {.kikaku = "SQ130kN", .tate = 1000, .yoko = 1000, .atusa = 35, .a = 1, .ta0 = 133, .w = 21, .sekou1 = 50, .cost1 = 2410, .cost2 = 26500}});
}

// FIT-M4 and FIT-MG share the 1380 outline but differ in a, ta0 and cost, so a row cannot be found
// by its size. Nor are the rows sorted by ta0, which runs 100, 150, 75.
void CHanDBNiji::InitMiniFitFrame() {
  Fill(m_dataMiniFitFrame, 6, "ミニフィットフレーム",
       {{.kikaku = "FIT-M3", .tate = 1064, .yoko = 1228, .a = 0.45, .ta0 = 100, .w = 25, .sekou1 = 27, .cost1 = 6900, .cost2 = 34600},
        {.kikaku = "FIT-M4", .tate = 1380, .yoko = 1380, .a = 0.63, .ta0 = 150, .w = 34, .sekou1 = 26, .cost1 = 8400, .cost2 = 37000},
        {.kikaku = "FIT-MG", .tate = 1380, .yoko = 1380, .a = 0.35, .ta0 = 75, .w = 32, .sekou1 = 21, .cost1 = 5700, .cost2 = 36000}},
       [](FactoryRow& s) { s.atusa = 178; });
}

// The second number of the label, 200 or 300, is stored as the thickness. ta0 depends on that and
// on the bar together, from 93 for 200 with D-10 to 201 for 300 with D-13.
void CHanDBNiji::InitYsRockbolt() {
  Fill(m_dataYsRockbolt, 7, "YSロックボルト支圧装置",
       {{.kikaku = "支圧装置800×200 D-10", .atusa = 200, .ta0 = 93, .w = 18},
        {.kikaku = "支圧装置800×200 D-13", .atusa = 200, .ta0 = 139, .w = 20},
        {.kikaku = "支圧装置800×300 D-10", .atusa = 300, .ta0 = 158, .w = 18},
        {.kikaku = "支圧装置800×300 D-13", .atusa = 300, .ta0 = 201, .w = 20}},
       [](FactoryRow& s) {
         s.tate = 800;
         s.yoko = 800;
         // The full square of the two sides, 0.8 × 0.8. It must follow if tate or yoko changes.
         s.a = 0.64;
       });
}

// The first 16 rows have intPrm 0 and the last six have 1. Those six repeat earlier rows in every
// field but the label and intPrm (L12C-D19 and L12C-PN-D19, for example), so a search by size and
// bar must compare intPrm too. ta0 follows the bar: 40.1 for D19, 54.2 for D22, 70.9 for D25.
// Files from version 759 on store the 22 rows by position, so a row put in between would shift the
// later ones.
void CHanDBNiji::InitLlh() {
  Fill(m_dataLlh, 8, "LL補強土工法",
       {{.kikaku = "L12C-PN-D19", .tate = 300, .yoko = 1400, .intPrm = 0, .a = 0.42, .ta0 = 40.1, .phi = 1.2, .tekkin = "D19", .sekou1 = 33, .cost2 = 52640},
        {.kikaku = "L12D-PN-D22", .tate = 300, .yoko = 1400, .intPrm = 0, .a = 0.42, .ta0 = 54.2, .phi = 1.2, .tekkin = "D22", .sekou1 = 33, .cost2 = 55900},
        {.kikaku = "L13C-PN-D19", .tate = 300, .yoko = 1500, .intPrm = 0, .a = 0.45, .ta0 = 40.1, .phi = 1.3, .tekkin = "D19", .sekou1 = 31, .cost2 = 56650},
        {.kikaku = "L13D-PN-D22", .tate = 300, .yoko = 1500, .intPrm = 0, .a = 0.45, .ta0 = 54.2, .phi = 1.3, .tekkin = "D22", .sekou1 = 31, .cost2 = 58130},
        {.kikaku = "L14C-PN-D19", .tate = 300, .yoko = 1600, .intPrm = 0, .a = 0.48, .ta0 = 40.1, .phi = 1.4, .tekkin = "D19", .sekou1 = 29, .cost2 = 58790},
        {.kikaku = "L14D-PN-D22", .tate = 300, .yoko = 1600, .intPrm = 0, .a = 0.48, .ta0 = 54.2, .phi = 1.4, .tekkin = "D22", .sekou1 = 29, .cost2 = 60360},
        {.kikaku = "L14E-PN-D25", .tate = 300, .yoko = 1600, .intPrm = 0, .a = 0.48, .ta0 = 70.9, .phi = 1.4, .tekkin = "D25", .sekou1 = 29, .cost2 = 60360},
        {.kikaku = "L15C-PN-D19", .tate = 300, .yoko = 1700, .intPrm = 0, .a = 0.51, .ta0 = 40.1, .phi = 1.5, .tekkin = "D19", .sekou1 = 27, .cost2 = 60940},
        {.kikaku = "L15D-PN-D22", .tate = 300, .yoko = 1700, .intPrm = 0, .a = 0.51, .ta0 = 54.2, .phi = 1.5, .tekkin = "D22", .sekou1 = 27, .cost2 = 62600},
        {.kikaku = "L15E-PN-D25", .tate = 300, .yoko = 1700, .intPrm = 0, .a = 0.51, .ta0 = 70.9, .phi = 1.5, .tekkin = "D25", .sekou1 = 27, .cost2 = 62600},
        {.kikaku = "H17C-PN-D19", .tate = 900, .yoko = 2000, .intPrm = 0, .a = 0.96, .ta0 = 40.1, .phi = 1.7, .tekkin = "D19", .sekou1 = 14, .cost2 = 92292},
        {.kikaku = "H17D-PN-D22", .tate = 900, .yoko = 2000, .intPrm = 0, .a = 0.96, .ta0 = 54.2, .phi = 1.7, .tekkin = "D22", .sekou1 = 14, .cost2 = 93810},
        {.kikaku = "H17E-PN-D25", .tate = 900, .yoko = 2000, .intPrm = 0, .a = 0.96, .ta0 = 70.9, .phi = 1.7, .tekkin = "D25", .sekou1 = 14, .cost2 = 95680},
        {.kikaku = "H20C-PN-D19", .tate = 900, .yoko = 2300, .intPrm = 0, .a = 1.05, .ta0 = 40.1, .phi = 2, .tekkin = "D19", .sekou1 = 13, .cost2 = 98712},
        {.kikaku = "H20D-PN-D22", .tate = 900, .yoko = 2300, .intPrm = 0, .a = 1.05, .ta0 = 54.2, .phi = 2, .tekkin = "D22", .sekou1 = 13, .cost2 = 100410},
        {.kikaku = "H20E-PN-D25", .tate = 900, .yoko = 2300, .intPrm = 0, .a = 1.05, .ta0 = 70.9, .phi = 2, .tekkin = "D25", .sekou1 = 13, .cost2 = 102280},
        {.kikaku = "L12C-D19", .tate = 300, .yoko = 1400, .intPrm = 1, .a = 0.42, .ta0 = 40.1, .phi = 1.2, .tekkin = "D19", .sekou1 = 33, .cost2 = 52640},
        {.kikaku = "L12D-D22", .tate = 300, .yoko = 1400, .intPrm = 1, .a = 0.42, .ta0 = 54.2, .phi = 1.2, .tekkin = "D22", .sekou1 = 33, .cost2 = 55900},
        {.kikaku = "L14C-D19", .tate = 300, .yoko = 1600, .intPrm = 1, .a = 0.48, .ta0 = 40.1, .phi = 1.4, .tekkin = "D19", .sekou1 = 29, .cost2 = 58790},
        {.kikaku = "L14D-D22", .tate = 300, .yoko = 1600, .intPrm = 1, .a = 0.48, .ta0 = 54.2, .phi = 1.4, .tekkin = "D22", .sekou1 = 29, .cost2 = 60360},
        {.kikaku = "L15C-D19", .tate = 300, .yoko = 1700, .intPrm = 1, .a = 0.51, .ta0 = 40.1, .phi = 1.5, .tekkin = "D19", .sekou1 = 27, .cost2 = 60940},
        {.kikaku = "L15D-D22", .tate = 300, .yoko = 1700, .intPrm = 1, .a = 0.51, .ta0 = 54.2, .phi = 1.5, .tekkin = "D22", .sekou1 = 27, .cost2 = 62600}},
       [](FactoryRow& s) {
         // The shape code is set here because the row default of 0 is the code of the plain panels
         // and frames above.
         s.keijou = 1;
         s.atusa = 300;
         // A marker that no price can equal, and different from the -1 of a cost left out. Code
         // that adds up costs must test for it first, since adding a negative number to it
         // overflows.
         s.cost1 = INT_MIN;
       });
}

// The number in the label is yoko, not ta0: CMPL-400 is 180 by 400 with ta0 75. ta0 does not rise
// with the size, as CMPL-550 has 50.
void CHanDBNiji::InitKmn() {
  Fill(m_dataKmn, 9, "クモの巣ネット工法",
       {{.kikaku = "CMPL-200", .tate = 200, .yoko = 200, .intPrm = 2, .a = 0.034, .ta0 = 30, .w = 2.9, .cost2 = 9100},
        {.kikaku = "CMPL-400", .tate = 180, .yoko = 400, .intPrm = 4, .a = 0.055, .ta0 = 75, .w = 6, .cost2 = 11900},
        {.kikaku = "CMPL-550", .tate = 180, .yoko = 550, .intPrm = 6, .a = 0.066, .ta0 = 50, .w = 6.9, .cost2 = 13600}},
       [](FactoryRow& s) {
         s.keijou = 2;
         // A stated zero, not N, so the thickness counts as given.
         s.atusa = 0;
         // This family fills two rates, sekou1 and sekou2, where the panel families give just the
         // first.
         s.sekou1 = 77;
         s.sekou2 = 100;
         s.cost1 = 9865;
       });
}

// A file below version 1209 has a record of the same length here, but LoadRows drops it and calls
// this, so the row replaces old values and not an old layout. Changing the numbers here does not
// alter what a file from 1209 on loads; that would need a new version limit in LoadRows.
void CHanDBNiji::InitCrossBridge() {
  Fill(m_dataCrossBridge, 10, "ジオメトリーパネル",
       {{.kikaku = "GEOP-R", .tate = 970, .yoko = 970, .atusa = 40, .intPrm = 0, .a = 0.94, .ta0 = 130, .w = 27, .sekou1 = 50, .cost1 = 2810, .cost2 = 28000}});
}

// The area a is the full square cut to two decimals: 0.65² = 0.4225, stored as 0.42. The smaller
// two panels are thicker, 43 against 40, so the thickness stays in the rows.
void CHanDBNiji::InitDenPanel() {
  Fill(m_dataDenPanel, 11, "田パネル",
       {{.kikaku = "DP-R1000", .tate = 1000, .yoko = 1000, .atusa = 40, .a = 1, .w = 27, .sekou1 = 50, .cost1 = 2680, .cost2 = 25000},
        {.kikaku = "DP-M650", .tate = 650, .yoko = 650, .atusa = 43, .a = 0.42, .w = 13, .sekou1 = 50, .cost1 = 2680, .cost2 = 20000},
        {.kikaku = "DP-Q500", .tate = 500, .yoko = 500, .atusa = 43, .a = 0.25, .w = 7.5, .sekou1 = 75, .cost1 = 1780, .cost2 = 12000}},
       [](FactoryRow& s) { s.ta0 = 130; });
}

// The label reads size, then ta0: 750 and 55. The area is the full square, 0.75² = 0.5625, kept as
// 0.56.
void CHanDBNiji::InitRsPanel() {
  Fill(m_dataRsPanel, 12, "RSパネル",
       {{.kikaku = "RS750-55", .tate = 750, .yoko = 750, .atusa = 60, .intPrm = 0, .a = 0.56, .ta0 = 55, .w = 23, .sekou1 = 50, .cost1 = 2580, .cost2 = 22800}});
}

// The label puts ta0 before the size, the reverse of the KIT and RS labels: E-50-620 is 620 wide
// with ta0 50. The area is less than the square, 0.27 against 0.62² = 0.384.
void CHanDBNiji::InitEpBan() {
  Fill(m_dataEpBan, 13, "EP受圧板",
       {{.kikaku = "E-50-620", .tate = 620, .yoko = 620, .atusa = 50, .a = 0.27, .ta0 = 50, .w = 12.5, .sekou1 = 75, .cost1 = 1610, .cost2 = 18000},
        {.kikaku = "E-70-900", .tate = 900, .yoko = 900, .atusa = 65, .a = 0.41, .ta0 = 70, .w = 24, .sekou1 = 50, .cost1 = 2410, .cost2 = 24000}});
}

// The label carries ta0, not a size. The second plate is not square, 340 by 390, so tate and yoko
// cannot be swapped here.
void CHanDBNiji::InitHdn() {
  Fill(m_dataHdn, 14, "HDネット工法",
       {{.kikaku = "HDP-50", .tate = 260, .yoko = 260, .intPrm = 4, .a = 0.064, .ta0 = 50, .w = 7.1, .sekou2 = 44, .cost2 = 12430},
        {.kikaku = "HDP-75", .tate = 340, .yoko = 390, .intPrm = 8, .a = 0.122, .ta0 = 75, .w = 14, .sekou2 = 33, .cost2 = 18520}},
       [](FactoryRow& s) {
         s.keijou = 3;
         s.atusa = 0;
         // Common to both plates, while sekou2 falls from 44 to 33 with the larger one and so
         // stays in the rows.
         s.sekou1 = 67;
         s.cost1 = 8470;
       });
}

// Nine plates with three bars each fill rows 0 to 26, and two single rows follow as 27 and 28.
// Files below version 1207 store at most the first 27, so the two single rows must stay last.
// SetData is called directly, without the bounds check of Fill, so a longer table here would write
// past the array.
void CHanDBNiji::InitPsn() {
  struct Plate {
    const char* part;
    // size goes to both tate and yoko, for a round plate as its diameter.
    double size, a, w, sekou2;
    int cost2;
  };
  struct Bar {
    const char* part;
    double ta, phi;
    // cost1 comes from the bar and cost2 from the plate. φ600 with φ14.5SS400 thus gets 24706 and
    // 33541.
    int cost1;
  };
  // The area follows the sign in the label: a circle for φ, π/4 × 0.4² = 0.126, and a square for
  // □, 0.75² = 0.5625, kept as 0.562. A new plate must use the matching formula.
  static const Plate kPlates[] = {
      {"φ400", 400, 0.126, 8.2, 22, 26518}, {"φ450", 450, 0.159, 9.7, 22, 27018},
      {"φ500", 500, 0.196, 11.5, 22, 28018}, {"φ550", 550, 0.238, 13.4, 22, 31728},
      {"φ600", 600, 0.283, 15.5, 20, 33541}, {"φ650", 650, 0.332, 18.2, 20, 35141},
      {"φ700", 700, 0.384, 21, 20, 38541},   {"□750", 750, 0.562, 31.9, 13, 50522},
      {"□900", 900, 0.81, 44.4, 13, 53422},
  };
  // Two bars share the diameter 14.5 and differ in steel, with ta 80 and 105, so the diameter
  // alone does not identify a bar.
  static const Bar kBars[] = {
      {"φ12.5SS400", 58, 12.5, 19416}, {"φ14.5SS400", 80, 14.5, 24706}, {"φ14.5SNR490", 105, 14.5, 28166}};
  const char* han = "プレストネット工法";
  int i = 0;
  for (const Plate& p : kPlates)
    for (const Bar& b : kBars) {
      // Plate 0 with bar 0 gives "PN-φ400-φ12.5SS400".
      const std::string name = std::string("PN-") + p.part + "-" + b.part;
      // The plate is the outer loop, so the row is plate × 3 + bar: φ550 is plate 3, and with bar
      // 1 it lands in row 10. Swapping the loops would reorder the rows against the saved files.
      m_dataPsn[i++].SetData(15, han, name.c_str(), 4, p.size, p.size, 0, 0, p.a, b.ta, N, p.w, b.phi, "", 29,
                             p.sekou2, N, b.cost1, p.cost2, -1, -1, -1, N, N);
    }
  // These rows reuse the φ400 plate but stay out of the loop because more than the bar differs:
  // intPrm is 1, sekou1 is 200 and not 29, and cost2 is 25318 and not 26518.
  m_dataPsn[27].SetData(15, han, "PN-φ400-WRφ10", 4, 400, 400, 0, 1, 0.126, 61, N, 8.2, 10, "", 200, 22, N, 2959,
                        25318, -1, -1, -1, N, N);
  m_dataPsn[28].SetData(15, han, "PN-φ400-WRφ12", 4, 400, 400, 0, 1, 0.126, 87, N, 8.2, 12, "", 200, 22, N, 3403,
                        25318, -1, -1, -1, N, N);
}

// Two wires with six plates each give the 12 rows, at wire × 6 + plate: φ7.8 with φ400 is 1 × 6 +
// 2 = row 8. A file with 16 records here is dropped and replaced by these rows.
void CHanDBNiji::InitUtn() {
  struct Wire {
    const char* part;
    // The first three costs belong to the wire and the last two to the plate, so each row joins a
    // price set from both tables.
    int cost1, cost2, cost3;
    double netPhi, tun;
  };
  struct Plate {
    int size, cost4, cost5;
  };
  // The diameter stands twice, as label text and as netPhi; change both together.
  static const Wire kWires[] = {{"φ6.0", 1170, 770, 4465, 6, 10}, {"φ7.8", 1210, 790, 6270, 7.8, 15}};
  static const Plate kPlates[] = {{300, 19696, 17000}, {350, 20396, 17800}, {400, 21396, 18800},
                                  {450, 22396, 19800}, {500, 23596, 21000}, {600, 27996, 25400}};
  int i = 0;
  for (const Wire& w : kWires)
    for (const Plate& p : kPlates) {
      const std::string name = std::string(w.part) + "-φ" + std::to_string(p.size);
      // The plate size is passed three times, as tate, yoko and intPrm. Area, ta0 and ta1 have no
      // value, but the weight is a stated 0. Nothing checks the index, so the two tables must
      // together give no more rows than the array has.
      m_dataUtn[i++].SetData(16, "ユニットネット工法", name.c_str(), 5, p.size, p.size, 9, p.size, N, N, N, 0, N,
                             "", N, N, N, w.cost1, w.cost2, w.cost3, p.cost4, p.cost5, w.netPhi, w.tun);
    }
}

// Apart from its name and shape code the row is empty: sizes, area, ta0 and rates are N and costs
// are -1. Calculations must test for that before using them.
void CHanDBNiji::InitNnf() { Fill(m_dataNnf, 17, "ノンフレーム工法", {{.kikaku = "NNF", .keijou = 6, .intPrm = 0}}); }

// intPrm and ta0 balance each other: 1800 × 36.4 and 900 × 72.8 both give 65520. ta1 is about one
// and a half times ta0.
void CHanDBNiji::InitSvl() {
  Fill(m_dataSvl, 18, "SERAC工法",
       {{.kikaku = "Sタイプ(1穴)", .intPrm = 1800, .ta0 = 36.4, .ta1 = 54.6},
        {.kikaku = "Dタイプ(2穴)", .intPrm = 900, .ta0 = 72.8, .ta1 = 109.1}},
       [](FactoryRow& s) {
         s.keijou = 7;
         s.tate = 1200;
         s.yoko = 1800;
         s.atusa = 120;
         // 1.2 × 1.8, the full outline in tate and yoko.
         s.a = 2.16;
         s.w = 800;
       });
}

// ta0 is left out here, unlike in the other net families with a plate weight, so it reaches
// SetData as N. The area 0.036 is about half the outline, 0.205 × 0.33 = 0.068.
void CHanDBNiji::InitPwn() {
  Fill(m_dataPwn, 19, "パワーネット工法",
       {{.kikaku = "スパイクプレート", .keijou = 8, .tate = 205, .yoko = 330, .atusa = 0, .intPrm = 0, .a = 0.036, .w = 2.3, .sekou1 = 77, .sekou2 = 22, .cost1 = 9865, .cost2 = 16600}});
}

// The one row in these tables that fills sekou3. The area is again less than the outline: 0.43² =
// 0.185 against 0.11.
void CHanDBNiji::InitGtf() {
  Fill(m_dataGtf, 20, "ＧＴＦ受圧板工法",
       {{.kikaku = "430×430", .keijou = 9, .tate = 430, .yoko = 430, .atusa = 0, .intPrm = 0, .a = 0.11, .ta0 = 100, .w = 12.5, .sekou1 = 50, .sekou2 = 160, .sekou3 = 103, .cost1 = 24090, .cost2 = 2550, .cost3 = 5430}});
}

// Files of versions 913 to 915 hold just the first record, so Sタイプ must stay in row 0; the second
// row then keeps its contents. The areas are the full squares, rounded: 0.911² = 0.83.
void CHanDBNiji::InitNinjaPanel() {
  Fill(m_dataNinjaPanel, 21, "NINJAパネル",
       {{.kikaku = "Sタイプ", .tate = 634, .yoko = 634, .atusa = 50, .a = 0.4, .ta0 = 50, .w = 8.5, .sekou1 = 75, .cost1 = 1610, .cost2 = 18000},
        {.kikaku = "Mタイプ", .tate = 911, .yoko = 911, .atusa = 55, .a = 0.83, .ta0 = 75, .w = 16.7, .sekou1 = 50, .cost1 = 2410, .cost2 = 24000}});
}

// The label number is ta0. The three panels share outline and area and differ in thickness, so ta0
// or the label must be used to choose one.
void CHanDBNiji::InitChronoPanel() {
  Fill(m_dataChronoPanel, 22, "クロノパネル",
       {{.kikaku = "KP20", .atusa = 35, .ta0 = 20, .w = 6.2, .sekou1 = 120, .cost1 = 1000, .cost2 = 8400},
        {.kikaku = "KP50", .atusa = 70, .ta0 = 50, .w = 12.6, .sekou1 = 60, .cost1 = 2010, .cost2 = 17000},
        {.kikaku = "KP80", .atusa = 105, .ta0 = 80, .w = 19.1, .sekou1 = 45, .cost1 = 2680, .cost2 = 22000}},
       [](FactoryRow& s) {
         s.tate = 745;
         s.yoko = 745;
         s.a = 0.4;
       });
}

// ta0 follows tate alone, at 51.5 per 1000: 1500 gives 77.25, kept as 77.3, and 2000 gives 103.
// cost3 follows intPrm, the □ number of the label, with 19450 for 300 and 26650 for 400. The label
// gives tate and yoko in thousands.
void CHanDBNiji::InitEsn() {
  Fill(m_dataEsn, 23, "ESネット工法",
       {{.kikaku = "1.0×2.0-□300", .tate = 1000, .yoko = 2000, .intPrm = 300, .a = 0.154, .ta0 = 51.5, .cost3 = 19450},
        {.kikaku = "1.5×1.5-□300", .tate = 1500, .yoko = 1500, .intPrm = 300, .a = 0.164, .ta0 = 77.3, .cost3 = 19450},
        {.kikaku = "1.5×2.0-□300", .tate = 1500, .yoko = 2000, .intPrm = 300, .a = 0.194, .ta0 = 77.3, .cost3 = 19450},
        {.kikaku = "2.0×2.0-□300", .tate = 2000, .yoko = 2000, .intPrm = 300, .a = 0.234, .ta0 = 103, .cost3 = 19450},
        {.kikaku = "1.0×2.0-□400", .tate = 1000, .yoko = 2000, .intPrm = 400, .a = 0.214, .ta0 = 51.5, .cost3 = 26650},
        {.kikaku = "1.5×1.5-□400", .tate = 1500, .yoko = 1500, .intPrm = 400, .a = 0.224, .ta0 = 77.3, .cost3 = 26650},
        {.kikaku = "1.5×2.0-□400", .tate = 1500, .yoko = 2000, .intPrm = 400, .a = 0.254, .ta0 = 77.3, .cost3 = 26650},
        {.kikaku = "2.0×2.0-□400", .tate = 2000, .yoko = 2000, .intPrm = 400, .a = 0.294, .ta0 = 103, .cost3 = 26650}},
       [](FactoryRow& s) {
         s.keijou = 10;
         s.atusa = 0;
         // A stated zero, so a sum of weights can include this family, whereas N would have to be
         // skipped.
         s.w = 0;
         s.cost1 = 800;
         s.cost2 = 750;
       });
}

// Outline, area and ta0 equal those of RS750-55, so the product number is needed to tell the two
// apart.
void CHanDBNiji::InitEscon() {
  Fill(m_dataEscon, 24, "ESCONパネル",
       {{.kikaku = "ES 750-55", .tate = 750, .yoko = 750, .atusa = 50, .intPrm = 0, .a = 0.56, .ta0 = 55, .w = 49.7, .sekou1 = 25, .cost1 = 4740, .cost2 = 64900}});
}

// The area is that of a circle: π/4 × 0.74² = 0.43. tate and yoko both hold the diameter.
void CHanDBNiji::InitAlumiDisc() {
  Fill(m_dataAlumiDisc, 25, "アルミディスク",
       {{.kikaku = "ALD", .tate = 740, .yoko = 740, .atusa = 27, .intPrm = 0, .a = 0.43, .ta0 = 50, .w = 12.5, .sekou1 = 75, .cost1 = 1610, .cost2 = 25000}});
}

// The label gives thickness, then diameter, and the area is the circle's, π/4 × 0.3² = 0.07. All
// five costs are filled, but no rate is.
void CHanDBNiji::InitEgh() {
  Fill(m_dataEgh, 26, "イーグルホールド工法",
       {{.kikaku = "t9.0×φ300", .keijou = 11, .tate = 300, .yoko = 300, .atusa = 9, .intPrm = 0, .a = 0.07, .ta0 = 90, .w = 5.9, .cost1 = 360, .cost2 = 1800, .cost3 = 15000, .cost4 = 760, .cost5 = 760}});
}

// The area is the circle's, π/4 × 0.35² = 0.096. Four costs are given, and cost5 stays -1.
void CHanDBNiji::InitWds() {
  Fill(m_dataWds, 27, "ウッド筋工法（鉄筋挿入型）",
       {{.kikaku = "φ350×t4.5×H55", .keijou = 12, .tate = 350, .yoko = 350, .atusa = 5, .intPrm = 0, .a = 0.096, .ta0 = 50, .w = 5.2, .sekou1 = 100, .cost1 = 1650, .cost2 = 1625, .cost3 = 1750, .cost4 = 8400}});
}

// The real side is 10 less than the label says, and the area uses the real side: 300S-1 is 290
// wide, 0.29² = 0.084. ta0 rises and then falls with size, from 80 to 120 to 60, so a larger panel
// is not a stronger one.
void CHanDBNiji::InitFfu() {
  Fill(m_dataFfu, 28, "FFU低荷重用受圧板",
       {{.kikaku = "300S-1", .tate = 290, .yoko = 290, .a = 0.084, .ta0 = 80, .w = 4, .sekou1 = 55, .cost1 = 1650, .cost2 = 9200},
        {.kikaku = "450S-1", .tate = 440, .yoko = 440, .a = 0.194, .ta0 = 120, .w = 9, .sekou1 = 45, .cost1 = 2020, .cost2 = 18700},
        {.kikaku = "600S-1", .tate = 590, .yoko = 590, .a = 0.348, .ta0 = 120, .w = 15, .sekou1 = 45, .cost1 = 2020, .cost2 = 28600},
        {.kikaku = "750S-1", .tate = 740, .yoko = 740, .a = 0.548, .ta0 = 80, .w = 24, .sekou1 = 35, .cost1 = 2600, .cost2 = 41800},
        {.kikaku = "900S-1", .tate = 890, .yoko = 890, .a = 0.792, .ta0 = 60, .w = 35, .sekou1 = 35, .cost1 = 2600, .cost2 = 59400}},
       [](FactoryRow& s) { s.atusa = 60; });
}

// The half type halves yoko and so the area: 1.2 × 1.8 = 2.16 and 1.2 × 0.9 = 1.08. Its weight and
// cost2 are not exact halves, and it has no cost3 or cost4, which must be tested before use.
void CHanDBNiji::InitHal() {
  Fill(m_dataHal, 29, "HALUパネル工法",
       {{.kikaku = "標準タイプ", .yoko = 1800, .a = 2.16, .w = 773, .cost2 = 66524, .cost3 = 24280, .cost4 = 28895},
        {.kikaku = "ハーフタイプ", .yoko = 900, .a = 1.08, .w = 382, .cost2 = 42136, .cost3 = -1, .cost4 = -1}},
       [](FactoryRow& s) {
         s.keijou = 13;
         s.tate = 1200;
         s.atusa = 150;
         s.ta0 = 90;
         s.ta1 = 135;
         // The same marker as in InitLlh, not the -1 of a cost left out.
         s.cost1 = INT_MIN;
       });
}
