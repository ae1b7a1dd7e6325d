// The built-in special head parts: the four products with their sizes and
// the materials each size puts in place of the bar's own.
#include <initializer_list>
#include <memory>

#include "core/reinforcement/parts_peculiar_zai.h"

namespace {

// Steel types of the size lists.
constexpr int kStandard = 0;
constexpr int kSelfDrilling = 1;

// Places of the parts list (the roles of the steel list's attached materials).
constexpr int kSheath = 3;
constexpr int kPlate = 6;
constexpr int kBuhin1 = 7;
constexpr int kBuhin2 = 8;
constexpr int kBuhin3 = 9;
constexpr int kNut = 10;
constexpr int kHeadCap = 11;
constexpr int kBousei = 12;

// The self-drilling bar of every product's second list.
constexpr double kSelfDrillingD = 28.5;

// One applied record: the part puts this material in place of the bar's; an
// empty name with no price removes the bar's material.
struct Record {
  int place;
  const char* name;
  const char* spec;
  const char* unit;
  int price;
};

Record Removed(int place) { return {place, "", "", "", -1}; }

// The nut that goes with a bar: by the standard diameters, or the
// self-drilling bar's own.
Record Nut(double d) {
  if (d == kSelfDrillingD) return {kNut, "OSDPメッキナット", "HDZ35", "個", 1480};
  if (d == 19.1) return {kNut, "ASメッキコマナット", "D19用、溶融亜鉛メッキ HDZ35", "個", 450};
  if (d == 22.2) return {kNut, "ASメッキコマナット", "D22用、溶融亜鉛メッキ HDZ35", "個", 520};
  if (d == 25.4) return {kNut, "ASメッキコマナット", "D25用、溶融亜鉛メッキ HDZ35", "個", 590};
  return {kNut, "ASメッキコマナット", "D29用、溶融亜鉛メッキ HDZ35", "個", 700};
}

// A product emptied and named, usable with the cut-slope reinforcement
// method only.
void Begin(CPartsPeculiarZai& z, int id, const char* name, const char* feature) {
  z.DeleteKeiData();
  z.InitData();
  z.m_nId = id;
  z.m_strName = name;
  z.m_strFeature = feature;
  z.m_nKoho[0] = 1;
}

void AddSize(CPartsPeculiarZai& z, int type, double d, std::initializer_list<Record> records) {
  auto k = std::make_unique<CPartsPeculiarKei>();
  k->m_dD = d;
  for (const Record& r : records) k->m_TankaParts.Parts[r.place].SetData(1, r.name, r.spec, r.unit, r.price, "");
  z.AddKei(type, k.get());
  k.release();
  // The counts tell the lists, as after a read.
  z.m_nKeiCount[type] = z.GetSizeKei(type);
}

}  // namespace

void CPartsPeculiarZai::DefaultUfoCap() {
  Begin(*this, 0, "UFOキャップ", "頭部余長を抑えられる低床型頭部保護材");
  for (double d : {19.1, 22.2, 25.4, 28.6, kSelfDrillingD}) {
    AddSize(*this, d == kSelfDrillingD ? kSelfDrilling : kStandard, d,
            {Removed(kSheath), {kPlate, "ワッシャー付プレート", "", "枚", 2940}, Removed(kBuhin1), Removed(kBuhin2),
             Removed(kBuhin3), Nut(d), {kHeadCap, "UFOキャップ", "", "個", 1600},
             {kBousei, "ベルコート", "(0.14kg/補強材1本×1400円/0.95kg)", "本", 206}});
  }
}

void CPartsPeculiarZai::DefaultNavel() {
  Begin(*this, 1, "ネイブルシステム", "余長管理が簡単で、施工しやすいキャップシステム");
  for (double d : {19.1, 22.2, 25.4, kSelfDrillingD}) {
    AddSize(*this, d == kSelfDrillingD ? kSelfDrilling : kStandard, d,
            {{kPlate, "ネイブルプレートC", "", "枚", 2800},
             {kBuhin1, "ネイブルベース", "", "個", 450},
             {kBuhin2, "ゴムシール", "", "個", 170},
             {kBuhin3, "六角ボルト", "", "本", 150},
             Nut(d),
             {kHeadCap, "ネイブルキャップ", "", "個", 800},
             {kBousei, "ベルコート", "(0.065kg/補強材1本×950円/0.95kg)", "本", 65}});
  }
}

void CPartsPeculiarZai::DefaultFlatCap() {
  Begin(*this, 2, "フラットキャップ", "頭部余長をゼロで設計できる頭部定着部材");
  struct Cap {
    double d;
    const char* spec;
    int price;
  };
  const Cap caps[] = {{19.1, "D19用パーツ (プレート、ナット込)", 4250},
                      {22.2, "D22用パーツ (プレート、ナット込)", 4300},
                      {25.4, "D25用パーツ (プレート、ナット込)", 4350},
                      {kSelfDrillingD, "自穿孔用パーツ (プレート、ナット込)", 4850}};
  for (const Cap& c : caps) {
    AddSize(*this, c.d == kSelfDrillingD ? kSelfDrilling : kStandard, c.d,
            {Removed(kSheath), Removed(kPlate), Removed(kBuhin1), Removed(kBuhin2), Removed(kBuhin3), Removed(kNut),
             {kHeadCap, "フラットキャップ", c.spec, "組", c.price}, Removed(kBousei)});
  }
}

void CPartsPeculiarZai::DefaultBellCapF() {
  Begin(*this, 3, "ベルキャップF", "頭部余長と頭部の突出を抑えられる低床型キャップシステム");
  for (double d : {19.1, 22.2, 25.4, 28.6}) {
    AddSize(*this, kStandard, d,
            {Removed(kSheath), {kPlate, "亜鉛メッキ付角座金", "150×150×9mm、HDZ55", "枚", 900}, Removed(kBuhin1),
             Removed(kBuhin2), Removed(kBuhin3), Nut(d), {kHeadCap, "ベルキャップF", "溶融亜鉛メッキ HDZ55", "個", 4300},
             {kBousei, "ベルコート", "(0.13kg/補強材1本×1400円/0.95kg)", "本", 192}});
  }
}
