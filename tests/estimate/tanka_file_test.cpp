// The unit-price file: its layout, the machine-price and tool-wear gates of
// older versions, refusals that change nothing, and the drill rods that the
// published layout has no place for.
#include <gtest/gtest.h>

#include <string>

#include "estimate/master/tanka.h"
#include "estimate/model/tanka_version.h"
#include "platform/core/ui.h"
#include "tests/estimate/estimate_test_util.h"

using namespace esttest;

namespace {

// A unit-price file of the given version written field by field from the
// layout table, with the values of src.
std::string TankaFileOfVersion(int version, CTanka& src) {
  return testutil::StoredWith([&](CArchive& ar) {
    ar << CString(CTanka::kMagic) << version << src.Setumei;
    for (int v : src.RoumuTanka) ar << v;
    ar << src.UntensyuTanka;
    for (int i = 0; i < CTanka::kMachines; ++i) {
      if (version < 402 && i == 7) continue;
      if (version >= 402 && version < 510 && i == 24) continue;
      ar << src.KikaiTanka[i];
    }
    CTankaSonmou& s = src.Sonmou;
    ar << s.SakuganBitSel << s.SakuganRodSel << s.SakuganShankSel << s.CrawlerRodSel;
    for (CDataZairyou& r : s.SakuganBit) r.Serialize(ar);
    for (CDataZairyou& r : s.SakuganRod) r.Serialize(ar);
    for (CDataZairyou& r : s.SakuganShank) r.Serialize(ar);
    s.CrawlerBit.Serialize(ar);
    for (int i = 0; i < 5; ++i) s.SonmouBuhin[0].Serialize(ar);
    for (int i = 0; i <= 8; ++i) s.SonmouBuhin[i].Serialize(ar);
    if (version >= 1100) {
      for (int i = 9; i <= 13; ++i) s.SonmouBuhin[i].Serialize(ar);
    } else {
      CDataZairyou older;
      older.SetData("old", "", "", 1, 0, "");
      for (int i = 0; i < 8; ++i) older.Serialize(ar);
    }
    for (int i = 14; i <= 45; ++i) s.SonmouBuhin[i].Serialize(ar);
    if (version >= 401) {
      for (int i = 46; i <= 52; ++i) s.SonmouBuhin[i].Serialize(ar);
      if (version >= 906) s.SonmouBuhin[53].Serialize(ar);
      for (int y : s.Yobi) ar << y;
    }
    src.Zairyou.Serialize(ar);
  });
}

int Read(CTanka& t, const std::string& bytes) {
  CMemFile f(bytes);
  CArchive ar(&f, CArchive::load);
  return t.Serialize(ar);
}

// A table whose every checked value differs from the factory one.
void MarkFile(CTanka& t) {
  t.Setumei = "file";
  for (int i = 0; i < CTanka::kMachines; ++i) t.KikaiTanka[i] = 100000 + i;
  t.UntensyuTanka = 1;
  for (int i = 0; i < CTankaSonmou::kBuhinCount; ++i) t.Sonmou.SonmouBuhin[i].Tanka = 500 + i;
  t.Sonmou.Yobi[0] = 9;
}

struct TankaVerGuard {
  int saved = _talGetTankaVer();
  ~TankaVerGuard() { _talSetTankaVer(saved); }
};

}  // namespace

TEST(TankaFile, FactoryFileLayout) {
  CTanka t;
  const std::string bytes = Store(t);
  // magic (42 bytes), 1100, "平成31年度", 24600 27000 26800 24200 21100, 23800.
  const std::string head = Hex("2A") + CTanka::kMagic + H({I(1100), "0A 95 BD 90 AC 33 31 94 4E 93 78", I(24600),
                                                            I(27000), I(26800), I(24200), I(21100), I(23800)});
  ASSERT_EQ(ToHex(bytes.substr(0, head.size())), ToHex(head));
  // The machine prices 0-2, and 12 (no machine), 24 (the torque-wrench hire).
  const size_t m = head.size();
  EXPECT_EQ(ToHex(bytes.substr(m, 12)), ToHex(H({I(879), I(1020), I(15814)})));
  EXPECT_EQ(ToHex(bytes.substr(m + 12 * 4, 4)), ToHex(H({I(-1)})));
  EXPECT_EQ(ToHex(bytes.substr(m + 24 * 4, 4)), ToHex(H({I(1600)})));

  // The tool-wear block as written: 4 ints, 85 records, 3 ints and nothing else.
  const std::string block = Store(t.Sonmou);
  CMemFile f(block);
  CArchive ar(&f, CArchive::load);
  EXPECT_EQ(ToHex(block.substr(0, 16)), ToHex(H({I(0), I(0), I(0), I(0)})));
  ar.Seek(16);
  CDataZairyou r;
  for (int i = 0; i < 85; ++i) r.Serialize(ar);
  int yobi[3];
  ar >> yobi[0] >> yobi[1] >> yobi[2];
  EXPECT_EQ(ar.Remaining(), 0u);
  // The last record before Yobi is the protector, place 53.
  EXPECT_EQ(r.Meisyou, "プロテクター");
  EXPECT_EQ(r.Tanka, 13000);
}

TEST(TankaFile, FactoryPrices) {
  CTankaSonmou s;
  EXPECT_EQ(s.SakuganBit[7].Tanka, 11900);
  EXPECT_EQ(s.SakuganRod[6].Kikaku, "サイズ22mm､有効長さ 2.9m");
  EXPECT_EQ(s.SakuganShank[0].Tanka, 41000);
  EXPECT_EQ(s.CrawlerRod[2].Tanka, 97000);
  EXPECT_EQ(s.SonmouBuhin[9].Tanka, 367500);
  EXPECT_EQ(s.SonmouBuhin[13].Tanka, 420000);
  for (int i = 14; i <= 26; ++i) {
    EXPECT_EQ(s.SonmouBuhin[i + 13].Meisyou, s.SonmouBuhin[i].Meisyou);
    EXPECT_EQ(s.SonmouBuhin[i + 13].Tanka, s.SonmouBuhin[i].Tanka);
  }
  EXPECT_EQ(s.SonmouBuhin[14].Tanka, 67200);
  EXPECT_EQ(s.SonmouBuhin[38].Tanka, 31500);
  EXPECT_EQ(s.SonmouBuhin[44].Tanka, 183000);
  EXPECT_EQ(s.SonmouBuhin[48].Meisyou, "");
  EXPECT_EQ(s.SonmouBuhin[53].Tanka, 13000);
  EXPECT_EQ(s.SonmouBuhin[0].Suuti, NO_VALUE);
}

// What a file of each version carries; the rest keeps the live table's value.
TEST(TankaFile, VersionGates) {
  plat::ScopedHeadlessUi ui;
  TankaVerGuard guard;
  struct Case {
    int version;
    bool machine7, machine24, buhin9, buhin46, buhin53, yobi;
  };
  const Case cases[] = {
      {400, false, true, false, false, false, false}, {401, false, true, false, true, false, true},
      {402, true, false, false, true, false, true},   {500, true, false, false, true, false, true},
      {510, true, true, false, true, false, true},    {906, true, true, false, true, true, true},
      {1000, true, true, false, true, true, true},    {1100, true, true, true, true, true, true},
      {1300, true, true, true, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    CTanka src;
    MarkFile(src);
    const std::string bytes = TankaFileOfVersion(c.version, src);
    CTanka live;
    ASSERT_EQ(Read(live, bytes), 1);
    EXPECT_EQ(_talGetTankaVer(), c.version);
    EXPECT_EQ(live.Setumei, "file");
    EXPECT_EQ(live.UntensyuTanka, 1);
    EXPECT_EQ(live.KikaiTanka[6], 100006);
    EXPECT_EQ(live.KikaiTanka[7], c.machine7 ? 100007 : 22760);
    EXPECT_EQ(live.KikaiTanka[24], c.machine24 ? 100024 : 1600);
    EXPECT_EQ(live.Sonmou.SonmouBuhin[8].Tanka, 508);
    EXPECT_EQ(live.Sonmou.SonmouBuhin[9].Tanka, c.buhin9 ? 509 : 367500);
    EXPECT_EQ(live.Sonmou.SonmouBuhin[14].Tanka, 514);
    EXPECT_EQ(live.Sonmou.SonmouBuhin[45].Tanka, 545);
    EXPECT_EQ(live.Sonmou.SonmouBuhin[46].Tanka, c.buhin46 ? 546 : 47500);
    EXPECT_EQ(live.Sonmou.SonmouBuhin[53].Tanka, c.buhin53 ? 553 : 13000);
    EXPECT_EQ(live.Sonmou.Yobi[0], c.yobi ? 9 : 0);
    // Written again it is a complete current file that reads back the same.
    const std::string again = Store(live);
    CTanka back;
    ASSERT_EQ(Read(back, again), 1);
    EXPECT_EQ(Store(back), again);
  }
  EXPECT_TRUE(ui->Shown().empty());
}

TEST(TankaFile, RefusalsChangeNothing) {
  plat::ScopedHeadlessUi ui;
  TankaVerGuard guard;
  CTanka src;
  MarkFile(src);
  struct Case {
    std::string bytes;
    const char* message;
  };
  const std::string good = TankaFileOfVersion(1100, src);
  std::string otherMagic = good;
  otherMagic[10] = 'X';
  const Case cases[] = {
      {TankaFileOfVersion(399, src), "この単価ファイルは[KORVENTA Version12]に対応していません。"},
      {otherMagic, "ファイル形式が正しくありません。このファイルは読み込めませんでした。"},
      {std::string(300, '\x7F'), "ファイル形式が正しくありません。このファイルは読み込めませんでした。"},
      {"", "ファイル形式が正しくありません。このファイルは読み込めませんでした。"},
  };
  for (const Case& c : cases) {
    CTanka live;
    live.AppPath = "/sys/";
    const std::string before = Store(live);
    _talSetTankaVer(1100);
    ui->ClearShown();
    EXPECT_EQ(Read(live, c.bytes), 0);
    EXPECT_EQ(Store(live), before);
    EXPECT_EQ(_talGetTankaVer(), 1100);
    ASSERT_EQ(ui->Shown().size(), 1u);
    EXPECT_EQ(ui->Shown()[0].text, c.message);
  }
  // Files that end early, cut at places across the whole file.
  for (size_t n = 0; n < good.size(); n += (n < 150 ? 1 : 211)) {
    CTanka live;
    const std::string before = Store(live);
    ASSERT_EQ(Read(live, good.substr(0, n)), 0) << n;
    ASSERT_EQ(Store(live), before) << n;
  }
}

// The drill rods of the crawler, backhoe and crane drills: the published
// layout writes five copies of place 0 where they would be, so they travel
// after the material block behind the marker.
TEST(TankaFile, CrawlerDrillRodsSurviveAFile) {
  plat::ScopedHeadlessUi ui;
  TankaVerGuard guard;
  CTanka t;
  t.Sonmou.CrawlerRod[1].Tanka = 80000;
  t.Sonmou.CrawlerRod[3].SetData("ドリルロッド", "l= 6.0m", "本", 120000, NO_VALUE, "");
  CTanka assigned;
  assigned = t;
  EXPECT_EQ(assigned.Sonmou.CrawlerRod[1].Tanka, 80000);
  const std::string bytes = Store(t);
  CTanka read;
  ASSERT_EQ(Read(read, bytes), 1);
  EXPECT_EQ(read.Sonmou.CrawlerRod[1].Tanka, 80000);
  EXPECT_EQ(read.Sonmou.CrawlerRod[3].Kikaku, "l= 6.0m");
  // A file of the published layout leaves them as they are.
  CTanka older;
  older.Sonmou.CrawlerRod[1].Tanka = 1;
  ASSERT_EQ(Read(older, TankaFileOfVersion(1100, t)), 1);
  EXPECT_EQ(older.Sonmou.CrawlerRod[1].Tanka, 1);
}

// A selection index outside its list is kept and picks nothing.
TEST(TankaFile, SelectionIndexesOutsideTheirListsAreKept) {
  plat::ScopedHeadlessUi ui;
  TankaVerGuard guard;
  CTanka src;
  src.Sonmou.SakuganBitSel = -1;
  src.Sonmou.SakuganRodSel = 10;
  src.Sonmou.SakuganShankSel = 1;
  src.Sonmou.CrawlerRodSel = 99999;
  CTanka t;
  ASSERT_EQ(Read(t, Store(src)), 1);
  EXPECT_EQ(t.Sonmou.SakuganBitSel, -1);
  EXPECT_EQ(t.Sonmou.GetSakuganBit(), nullptr);
  EXPECT_EQ(t.Sonmou.GetSakuganRod(), nullptr);
  EXPECT_EQ(t.Sonmou.CrawlerRodSel, 99999);
  EXPECT_EQ(t.Sonmou.GetCrawlerRod(), nullptr);
  ASSERT_NE(t.Sonmou.GetSakuganShank(), nullptr);
  EXPECT_EQ(t.Sonmou.GetSakuganShank()->Tanka, 32000);
}

TEST(TankaFile, InitDataAndFiles) {
  plat::ScopedHeadlessUi ui;
  TankaVerGuard guard;
  testutil::ScratchDir dir;
  CTanka t;
  t.AppPath = "/sys/";
  t.KikaiTanka[0] = 1;
  const CString path = dir.File("Tanka.tnk");
  ASSERT_EQ(SaveTankaFile(path, t), 1);
  EXPECT_EQ(t.FileName, "Tanka.tnk");
  t.InitData();
  EXPECT_EQ(t.AppPath, "/sys/");
  EXPECT_EQ(t.FileName, "");
  EXPECT_EQ(t.KikaiTanka[0], 879);
  ASSERT_EQ(LoadTankaFile(path, t), 1);
  EXPECT_EQ(t.KikaiTanka[0], 1);
  EXPECT_EQ(t.PathName, path);
  EXPECT_EQ(LoadTankaFile(dir.File("none.tnk"), t), 0);
  ASSERT_EQ(ui->Shown().size(), 1u);
  EXPECT_EQ(ui->Shown()[0].text,
            Format("単価のデータファイル '%s'が見つかりませんでした。\n初期設定値を使用します。", dir.File("none.tnk")));
}
