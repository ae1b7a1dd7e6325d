// The special head-parts catalogue: the built-in products, the size look-ups,
// restoring the factory values, copies and comparisons.
#include <gtest/gtest.h>

#include <string>

#include "core/reinforcement/parts_peculiar.h"
#include "platform/core/format.h"
#include "tests/core/reinforcement/reinforcement_test_util.h"

using namespace hktest;

namespace {

// Each diameter is followed by a blank, so the expected lists end in one, and an empty list gives
// an empty string.
std::string Diameters(const CPartsPeculiarZai& z, int type) {
  std::string out;
  for (int i = 0; i < z.GetSizeKei(type); ++i) out += Format("%.1f ", z.GetKei(type, i)->m_dD).str();
  return out;
}

// One record as "flag name/spec/unit/price".
std::string Record(const CPartsPeculiarKei* k, int place) {
  // An unfilled record prints as "///-1": three empty texts and the price -1. Remarks add a word
  // only when present, so an unexpected one makes the comparison fail.
  const CDataParts& p = k->m_TankaParts.Parts[place];
  return Format("%d %s/%s/%s/%d", p.Tekiyou, p.Meisyou, p.Kikaku, p.Tani, p.Tanka).str() +
         (p.Bikou.IsEmpty() ? "" : " remarks");
}

}  // namespace

TEST(PartsPeculiar, BuiltInProducts) {
  CPartsPeculiar c;
  EXPECT_EQ(c.m_strSetumei, CString("出荷時の初期値"));
  EXPECT_EQ(c.m_strFileName, CString(""));
  struct Product {
    const char* name;
    const char* feature;
    const char* standard;
    const char* selfDrilling;
  };
  const Product products[] = {
      {"UFOキャップ", "頭部余長を抑えられる低床型頭部保護材", "19.1 22.2 25.4 28.6 ", "28.5 "},
      {"ネイブルシステム", "余長管理が簡単で、施工しやすいキャップシステム", "19.1 22.2 25.4 ", "28.5 "},
      {"フラットキャップ", "頭部余長をゼロで設計できる頭部定着部材", "19.1 22.2 25.4 ", "28.5 "},
      {"ベルキャップF", "頭部余長と頭部の突出を抑えられる低床型キャップシステム", "19.1 22.2 25.4 28.6 ", ""},
  };
  for (int slot = 0; slot < 4; ++slot) {
    const CPartsPeculiarZai& z = *c.GetPartsPeculiarZai(slot);
    EXPECT_EQ(z.m_nId, slot);
    EXPECT_EQ(z.m_strName, CString(products[slot].name));
    EXPECT_EQ(z.m_strFeature, CString(products[slot].feature));
    for (int m = 0; m < CPartsPeculiarZai::kKohoCount; ++m) EXPECT_EQ(z.m_nKoho[m], m == 0 ? 1 : 0) << slot;
    EXPECT_EQ(Diameters(z, 0), products[slot].standard);
    EXPECT_EQ(Diameters(z, 1), products[slot].selfDrilling);
    EXPECT_EQ(z.GetSizeKei(2), 0);
  }

  // The records of a few sizes, as the parts list of the estimate reads them.
  const CPartsPeculiarKei* ufo22 = c.m_aZai[0].GetKei(0, 1);
  // Flag 1 with empty texts differs from the "0 ///-1" of an untouched place by the first digit
  // only, and the parts list depends on that digit.
  EXPECT_EQ(Record(ufo22, 3), "1 ///-1");
  EXPECT_EQ(Record(ufo22, 6), "1 ワッシャー付プレート//枚/2940");
  EXPECT_EQ(Record(ufo22, 9), "1 ///-1");
  EXPECT_EQ(Record(ufo22, 10), "1 ASメッキコマナット/D22用、溶融亜鉛メッキ HDZ35/個/520");
  EXPECT_EQ(Record(ufo22, 11), "1 UFOキャップ//個/1600");
  // The price follows from the specification text: 0.14 × 1400 / 0.95 = 206.3, held as 206.
  EXPECT_EQ(Record(ufo22, 12), "1 ベルコート/(0.14kg/補強材1本×1400円/0.95kg)/本/206");
  for (int place : {0, 1, 2, 4, 5}) EXPECT_EQ(Record(ufo22, place), "0 ///-1") << place;
  EXPECT_EQ(Record(c.m_aZai[0].GetKei(0, 3), 10), "1 ASメッキコマナット/D29用、溶融亜鉛メッキ HDZ35/個/700");
  EXPECT_EQ(Record(c.m_aZai[0].GetKei(1, 0), 10), "1 OSDPメッキナット/HDZ35/個/1480");

  const CPartsPeculiarKei* navel19 = c.m_aZai[1].GetKei(0, 0);
  EXPECT_EQ(Record(navel19, 3), "0 ///-1");  // kept: the navel leaves the sheath
  EXPECT_EQ(Record(navel19, 7), "1 ネイブルベース//個/450");
  EXPECT_EQ(Record(navel19, 8), "1 ゴムシール//個/170");
  EXPECT_EQ(Record(navel19, 9), "1 六角ボルト//本/150");
  EXPECT_EQ(Record(navel19, 10), "1 ASメッキコマナット/D19用、溶融亜鉛メッキ HDZ35/個/450");
  EXPECT_EQ(Record(navel19, 12), "1 ベルコート/(0.065kg/補強材1本×950円/0.95kg)/本/65");

  EXPECT_EQ(Record(c.m_aZai[2].GetKei(0, 2), 11), "1 フラットキャップ/D25用パーツ (プレート、ナット込)/組/4350");
  const CPartsPeculiarKei* flat28 = c.m_aZai[2].GetKei(1, 0);
  EXPECT_EQ(Record(flat28, 11), "1 フラットキャップ/自穿孔用パーツ (プレート、ナット込)/組/4850");
  // The set at place 11 already includes plate and nut, so these places are flagged but carry no
  // part and no price.
  for (int place : {3, 6, 7, 8, 9, 10, 12}) EXPECT_EQ(Record(flat28, place), "1 ///-1") << place;

  const CPartsPeculiarKei* bell25 = c.m_aZai[3].GetKei(0, 2);
  EXPECT_EQ(Record(bell25, 6), "1 亜鉛メッキ付角座金/150×150×9mm、HDZ55/枚/900");
  EXPECT_EQ(Record(bell25, 10), "1 ASメッキコマナット/D25用、溶融亜鉛メッキ HDZ35/個/590");
  EXPECT_EQ(Record(bell25, 11), "1 ベルキャップF/溶融亜鉛メッキ HDZ55/個/4300");
  // 0.13 × 1400 / 0.95 = 191.6 is held as 192, so the prices are rounded to the nearest yen and
  // not cut off.
  EXPECT_EQ(Record(bell25, 12), "1 ベルコート/(0.13kg/補強材1本×1400円/0.95kg)/本/192");
}

TEST(PartsPeculiar, SizeLookUpsOfTheBuiltInProducts) {
  CPartsPeculiar c;
  CPartsPeculiarZai* ufo = c.GetPartsPeculiarZai(0);
  struct Case {
    int type;
    double d;
    double found;  // 0: none
  };
  // The first list holds 19.1 to 28.6: 20.0 goes up to 22.2, exact values match themselves, and
  // 28.7 is past the end. Zero and negative diameters find nothing, although each size would be
  // large enough. The self-drilling list has only 28.5, which serves 19.1 but not 28.6. List
  // numbers outside 0 to 2 give null.
  const Case cases[] = {{0, 20.0, 22.2}, {0, 19.1, 19.1}, {0, 28.6, 28.6}, {0, 28.7, 0}, {0, 0.0, 0},
                        {0, -5.0, 0},    {1, 19.1, 28.5}, {1, 28.6, 0},    {2, 19.1, 0}, {-1, 19.1, 0},
                        {3, 19.1, 0}};
  for (const Case& t : cases) {
    const CPartsPeculiarKei* k = ufo->GetPartsPeculiarKei(t.type, t.d);
    if (t.found == 0)
      EXPECT_EQ(k, nullptr) << t.type << " " << t.d;
    else
      ASSERT_NE(k, nullptr) << t.type << " " << t.d;
    // The guard is for the cases without a match, where k is null and there is no diameter to
    // compare.
    if (k) { EXPECT_EQ(k->m_dD, t.found) << t.type << " " << t.d; }
  }
  EXPECT_EQ(c.GetPartsPeculiarZai(4), nullptr);
  EXPECT_EQ(c.GetPartsPeculiarZai(-1), nullptr);
  EXPECT_EQ(c.GetPartsPeculiarZai(3)->GetKei(1, 0), nullptr);
  EXPECT_EQ(c.GetPartsPeculiarZai(3)->GetSizeKei(1), 0);
}

TEST(PartsPeculiar, FactoryValuesReplaceTheSizesHeld) {
  const CPartsPeculiar fresh;
  CPartsPeculiar c;
  c.m_strFileName = "mine.pats";
  c.m_strFilePath = "/x/mine.pats";
  c.m_aZai[1].m_strMaker = "typed";
  c.m_aZai[2].m_nKoho[5] = 1;
  c.m_aZai[3].AddKei(2, new CPartsPeculiarKei);
  // Default must undo every change made above: name and path, a maker, a method flag and an added
  // size. It has to empty the lists before filling them, or the first product would end up with
  // eight standard sizes.
  c.Default();
  EXPECT_EQ(c.IsSame(&fresh), 1);
  EXPECT_EQ(c.m_aZai[0].GetSizeKei(0), 4);  // not twice the built-in sizes
  EXPECT_EQ(c.m_aZai[3].GetSizeKei(2), 0);
  // After emptying, the same.
  c.DeleteZaiData();
  // DeleteZaiData leaves the four products in place and removes their sizes, so Default has to
  // work from empty lists too.
  EXPECT_EQ(c.m_aZai[0].GetSizeKei(0), 0);
  c.Default();
  EXPECT_EQ(c.IsSame(&fresh), 1);
}

TEST(PartsPeculiar, CopiesAreDeepAndComparedInFull) {
  CPartsPeculiar src;
  src.m_strFileName = "a.pats";
  src.m_strFilePath = "/x/a.pats";
  // A size in the third list, which the built-in products leave empty, makes Copy and IsSame prove
  // themselves on that list as well.
  src.m_aZai[2].AddKei(2, new CPartsPeculiarKei);
  CPartsPeculiar copy;
  copy.Copy(&src);
  EXPECT_EQ(copy.IsSame(&src), 1);
  EXPECT_EQ(copy.m_aZai[0].GetSizeKei(0), 4);  // the copy's own sizes were replaced
  EXPECT_NE(copy.m_aZai[0].GetKei(0, 0), src.m_aZai[0].GetKei(0, 0));
  // Name, path, description, the method flags and every record count.
  copy.m_strFilePath = "/y/a.pats";
  EXPECT_EQ(copy.IsSame(&src), 0);
  // Each change is taken back before the next one, so every result of 0 has a single cause.
  copy.m_strFilePath = src.m_strFilePath;
  copy.m_aZai[1].m_nKoho[14] = 1;
  EXPECT_EQ(copy.IsSame(&src), 0);
  copy.m_aZai[1].m_nKoho[14] = 0;
  // The last size of the last product, at place 12: a comparison that stopped early in the
  // products, sizes or records would miss it.
  copy.m_aZai[3].GetKei(0, 3)->m_TankaParts.Parts[12].Bikou = "x";
  EXPECT_EQ(copy.IsSame(&src), 0);
}

TEST(PartsPeculiar, ProductReadFromAProjectHoldsOnlyTheSizesRead) {
  CPartsPeculiar c;
  CPartsPeculiarZai& ufo = c.m_aZai[0];
  const std::string bytes = StoreAt(ufo, 1209);
  // The product is loaded over itself while still holding its sizes. A read that only added would
  // leave eight in the first list.
  LoadAt(ufo, bytes, 1209);
  EXPECT_EQ(ufo.GetSizeKei(0), 4);
  EXPECT_EQ(ufo.GetSizeKei(1), 1);
  // A product of an older project has only its first list.
  LoadAt(ufo, StoreAt(ufo, 1111), 1111);
  // The 1111 layout carries the first list alone. The self-drilling size held before the read must
  // go, together with its count, and not linger from the earlier state.
  EXPECT_EQ(ufo.GetSizeKei(0), 4);
  EXPECT_EQ(ufo.GetSizeKei(1), 0);
  EXPECT_EQ(ufo.m_nKeiCount[1], 0);
}
