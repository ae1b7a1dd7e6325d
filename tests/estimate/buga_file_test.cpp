// The labour-rate table files: the frame (magic, version, description, body),
// the body layouts against bytes written out from the layout tables, the
// version gates of every kind, refusals that change nothing and the values
// the published layout has no place for.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "estimate/master/esty_file.h"
#include "platform/core/cp932.h"
#include "platform/core/ui.h"
#include "tests/estimate/estimate_test_util.h"

using namespace esttest;

namespace {

const char* const kWrongFormat = "ファイル形式が正しくありません。このファイルは読み込めませんでした。";

// One kind of table file, for the tables of cases.
struct Kind {
  const char* ext;
  int index;  // in CEstyFile::GetBuga
  const char* magic;
  int version;
  int words;  // four-byte words after the description
  int (*getVersion)();
  void (*setVersion)(int);
  const char* title;
  const char* edition;
};

const Kind kKinds[] = {
    {"bui", 0, "KORVENTA_SIJOTANKA_BUGAKARI_FILE_TAVIR_DEVELOPMENT_CORP", 902, 24, _talGetBugaIVer, _talSetBugaIVer,
     "市場単価", "平成31年度"},
    {"buk", 1, "KORVENTA_KENSETUSYOU_BUGAKARI_FILE_TAVIR_DEVELOPMENT_CORP", 904, 207, _talGetBugaKVer,
     _talSetBugaKVer, "国土交通省土木工事積算基準", "平成17年度"},
    {"bur", 2, "KORVENTA_ROCKBOLT_BUGAKARI_FILE_TAVIR_DEVELOPMENT_CORP", 1100, 903, _talGetBugaRVer,
     _talSetBugaRVer, "ロックボルト工積算資料（参考）", "平成27年度"},
    {"bud", 3, "KORVENTA_DOBOKUTANKA_BUGAKARI_FILE_TAVIR_DEVELOPMENT_CORP", 904, 25, _talGetBugaDVer,
     _talSetBugaDVer, "土木工事積算標準単価", "平成17年度"},
    {"bua", 4, "KORVENTA_AIRGURAUTO_BUGAKARI_FILE_TAVIR_DEVELOPMENT_CORP", 902, 101, _talGetBugaAVer,
     _talSetBugaAVer, "エアグラウトドリル工法", "平成17年度"},
    {"bus", 5, "KORVENTA_SOILNAILS_BUGAKARI_FILE_TAVIR_DEVELOPMENT_CORP", 906, 291, _talGetBugaSVer,
     _talSetBugaSVer, "SPソイルネイル工法", "平成31年度"},
    {"bun", 6, "KORVENTA_NONFRAME_BUGAKARI_FILE_TAVIR_DEVELOPMENT_CORP", 902, 50, _talGetBugaNnfVer,
     _talSetBugaNnfVer, "ノンフレーム工法", "平成31年度"},
    {"buu", 7, "KORVENTA_UNITNET_BUGAKARI_FILE_TAVIR_DEVELOPMENT_CORP", 1006, 122, _talGetBugaUtnVer,
     _talSetBugaUtnVer, "ユニットネット工法", "平成31年度"},
    {"bue", 8, "KORVENTA_ESNET_BUGAKARI_FILE_TAVIR_DEVELOPMENT_CORP", 915, 114, _talGetBugaEsnVer,
     _talSetBugaEsnVer, "ESネット工法", "平成31年度"},
    {"buh", 9, "KORVENTA_EAGLEHOLD_BUGAKARI_FILE_TAVIR_DEVELOPMENT_CORP", 1100, 129, _talGetBugaEghVer,
     _talSetBugaEghVer, "イーグルホールド工法", "平成31年度"},
    {"bul", 10, "KORVENTA_HALUPANEL_BUGAKARI_FILE_TAVIR_DEVELOPMENT_CORP", 1208, 49, _talGetBugaHalVer,
     _talSetBugaHalVer, "HALUパネル工法", "平成31年度"},
};

// An archive string as its bytes: one length byte (all texts here are short).
std::string Str(const std::string& utf8) {
  const std::string cp = Utf8ToCp932(utf8);
  return std::string(1, static_cast<char>(cp.size())) + cp;
}

// The frame head of a kind at a version.
std::string Head(const Kind& k, int version, const std::string& setumei) {
  return Str(k.magic) + H({I(version)}) + Str(setumei);
}

int Read(CBuga& table, const std::string& bytes) {
  CMemFile f(bytes);
  CArchive ar(&f, CArchive::load);
  return table.Serialize(ar);
}

// A fresh table of each kind, each with one value away from the factory so
// that a change shows.
std::string Image(CBuga& t) {
  return Store(t) + "|" + t.FileName.str() + "|" + t.PathName.str() + "|" + t.AppPath.str();
}

// Restores every library-wide version afterwards.
struct VersionGuard {
  int saved[11];
  VersionGuard() {
    for (const Kind& k : kKinds) saved[k.index] = k.getVersion();
  }
  ~VersionGuard() {
    for (const Kind& k : kKinds) k.setVersion(saved[k.index]);
  }
};

}  // namespace

// 39 (the magic's length), the 57 magic bytes, 904, the description
// "平成17年度" (10 CP932 bytes) and 207 words: 1 + 57 + 4 + 1 + 10 + 828 = 901.
TEST(BugaFile, FactoryMinistryFileByteByByte) {
  CBugaKensetusyou t;
  const std::string bytes = Store(t);
  ASSERT_EQ(bytes.size(), 901u);
  const std::string head = Hex("39") + "KORVENTA_KENSETUSYOU_BUGAKARI_FILE_TAVIR_DEVELOPMENT_CORP" +
                           Hex("88 03 00 00  0A 95 BD 90 AC 31 37 94 4E 93 78");
  EXPECT_EQ(ToHex(bytes.substr(0, head.size())), ToHex(head));
  // Hensei 1, -1, -1, 1, 2; SakkouCrane 63; SakkouSkid single tube 0.21, 0.31, 0.46, -, -.
  const std::string body = H({I(1), I(-1), I(-1), I(1), I(2), I(63), "E17A14AE47E1CA3F", "D7A3703D0AD7D33F",
                              "713D0AD7A370DD3F", kNV, kNV});
  EXPECT_EQ(ToHex(bytes.substr(head.size(), body.size())), ToHex(body));
  // The last fields: DrifterSonryou 1.27, DrifterZatuhi 0, CompNenryou 164,
  // CompChinryou 1.27, CompZatuhi 0, BoringNenryou 0.151, BoringZatuhi 0,
  // AsibaTanka 4100.
  const std::string tail = H({"52B81E85EB51F43F", I(0), I(164), "52B81E85EB51F43F", I(0), "8716D9CEF753C33F", I(0),
                              I(4100)});
  EXPECT_EQ(ToHex(bytes.substr(bytes.size() - tail.size())), ToHex(tail));
}

TEST(BugaFile, EveryKindWritesItsMagicVersionEditionAndBody) {
  CEstyFile file;
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.ext);
    CBuga& t = *file.GetBuga(k.index);
    EXPECT_STREQ(t.Extension(), k.ext);
    EXPECT_STREQ(t.TableTitle(), k.title);
    const std::string bytes = Store(t);
    const std::string head = Head(k, k.version, k.edition);
    ASSERT_EQ(bytes.substr(0, head.size()), head);
    size_t bodyBytes = bytes.size() - head.size();
    // The soil-nail file carries the jack hire of test kinds 2 and 3 after
    // its body: the marker text and two doubles.
    if (k.index == 5) bodyBytes -= 1 + 14 + 16;
    EXPECT_EQ(bodyBytes, static_cast<size_t>(k.words) * 4);
  }
}

TEST(BugaFile, VersionGates) {
  plat::ScopedHeadlessUi ui;
  VersionGuard guard;
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.ext);
    CEstyFile source;
    const std::string good = Store(*source.GetBuga(k.index));
    const std::string head = Head(k, k.version, k.edition);
    const std::string body = good.substr(head.size());
    struct Case {
      int version;
      bool read;
    };
    for (const Case c : {Case{k.version - 1, false}, Case{k.version, true}, Case{2000, true}}) {
      SCOPED_TRACE(c.version);
      CEstyFile live;
      CBuga& t = *live.GetBuga(k.index);
      t.Setumei = "live";
      t.PathName = "/data/live.bud";
      t.AppPath = "/app/";
      const std::string before = Image(t);
      k.setVersion(k.version);
      ui->ClearShown();
      const int result = Read(t, Head(k, c.version, "read") + body);
      if (c.read) {
        EXPECT_EQ(result, 1);
        EXPECT_EQ(t.Setumei, "read");
        EXPECT_EQ(k.getVersion(), c.version);
        EXPECT_EQ(t.AppPath, "/app/");
        EXPECT_TRUE(ui->Shown().empty());
      } else {
        EXPECT_EQ(result, 0);
        if (k.index == 3) {
          // The civil-works table alone returns to its factory values (its
          // own folder kept, no file named).
          CEstyFile factory;
          CBuga& f = *factory.GetBuga(k.index);
          f.AppPath = "/app/";
          EXPECT_EQ(Image(t), Image(f));
        } else {
          EXPECT_EQ(Image(t), before);
        }
        EXPECT_EQ(k.getVersion(), k.version);
        ASSERT_EQ(ui->Shown().size(), 1u);
        EXPECT_EQ(ui->Shown()[0].text, Format("この%sの歩掛ファイルは[KORVENTA Version12]に対応していません。", k.title));
      }
    }
  }
}

TEST(BugaFile, AFileOfAnotherKindIsRefusedAndChangesNothing) {
  plat::ScopedHeadlessUi ui;
  CBugaKensetusyou buk;
  CBugaAirGurauto bua;
  bua.Setumei = "mine";
  const std::string before = Store(bua);
  EXPECT_EQ(Read(bua, Store(buk)), 0);
  EXPECT_EQ(Store(bua), before);
  ASSERT_EQ(ui->Shown().size(), 1u);
  EXPECT_EQ(ui->Shown()[0].text, kWrongFormat);
}

// Every proper prefix of a factory file, and garbage, is refused with the
// wrong-format message (or the version message when only the version is
// wrong), and the table keeps every value.
TEST(BugaFile, ShortOrGarbageFilesAreRefusedCleanly) {
  plat::ScopedHeadlessUi ui;
  VersionGuard guard;
  CBugaKensetusyou source;
  source.SakkouCrane = 70;
  const std::string bytes = Store(source);
  for (size_t n = 0; n < bytes.size(); ++n) {
    CBugaKensetusyou t;
    t.Setumei = "live";
    const std::string before = Store(t);
    ui->ClearShown();
    ASSERT_EQ(Read(t, bytes.substr(0, n)), 0) << n;
    EXPECT_EQ(Store(t), before) << n;
    ASSERT_EQ(ui->Shown().size(), 1u) << n;
    EXPECT_EQ(ui->Shown()[0].text, kWrongFormat) << n;
  }
  CBugaKensetusyou t;
  EXPECT_EQ(Read(t, std::string(5000, '\xFF')), 0);
  EXPECT_EQ(t.SakkouCrane, 63);
}

// Every stored field comes back; FileName, PathName and AppPath are not in
// the file.
TEST(BugaFile, EveryKindRoundTripsEditedValues) {
  plat::ScopedHeadlessUi ui;
  VersionGuard guard;
  CEstyFile edited;
  edited.m_BugaKensetusyou.SonmouNijuukan[7][4] = 0.125;
  edited.m_BugaRockBolt.BunkaiCraneCrane[1][4] = 9.5;
  edited.m_BugaRockBolt.AsibaTanka = 4200;
  edited.m_BugaSoilNails.AsibaNouritu = 41;
  edited.m_BugaUtn.AsibaNouritu = 42;
  edited.m_BugaHal.KataNouritu = 16;
  edited.m_BugaEgh.IsetuNouritu = 3.5;
  edited.m_BugaEsn.IsetuNouritu = 2.5;
  edited.m_BugaNnf.ZentaiZatuhi = 5;
  edited.m_BugaSijoTanka.AsibaNouritu = 39;
  edited.m_BugaDobokuTanka.AsibaTanka = 3100;
  edited.m_BugaAirGurauto.Tokkyoryou = 290;
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.ext);
    CBuga& src = *edited.GetBuga(k.index);
    src.Setumei = "説明";
    src.FileName = "a.x";
    src.PathName = "/p/a.x";
    const std::string bytes = Store(src);
    CEstyFile fresh;
    CBuga& dst = *fresh.GetBuga(k.index);
    ASSERT_EQ(Read(dst, bytes), 1);
    EXPECT_EQ(Store(dst), bytes);
    EXPECT_EQ(dst.FileName, "");
    EXPECT_EQ(dst.PathName, "");
  }
}

namespace {
// The body words of a stored table, after the frame head.
std::string BodyOf(CBuga& t) {
  const std::string bytes = Store(t);
  const std::string magicLen(1, bytes[0]);
  const size_t setumeiAt = 1 + static_cast<unsigned char>(bytes[0]) + 4;
  return bytes.substr(setumeiAt + 1 + static_cast<unsigned char>(bytes[setumeiAt]));
}
}  // namespace

// File orders that differ from the declaration order are part of the format.
TEST(BugaFile, BodiesInTheirFileOrders) {
  // .bud: SakkouCrane, then skid and crawler alternately per soil class.
  CBugaDobokuTanka bud;
  EXPECT_EQ(ToHex(BodyOf(bud).substr(0, 6 * 4)),
            ToHex(H({I(2898), I(5572), I(5533), I(9267), I(9193), I(14320)})));
  // .bun: per soil class single-tube drilling, self-drilling, grouting of the
  // rope scaffold; at 35 the double-tube drilling; at 40 the rope scaffold's
  // insertion, cleaning, test, relocation.
  CBugaNnf bun;
  const std::string nnf = BodyOf(bun);
  EXPECT_EQ(ToHex(nnf.substr(0, 6 * 4)), ToHex(H({I(5498), I(8797), I(1028890), I(-1), I(11152), I(1714447)})));
  EXPECT_EQ(ToHex(nnf.substr(30 * 4, 5 * 4)), ToHex(H({I(9720), I(13000), I(16644), I(12266), I(18378)})));
  EXPECT_EQ(ToHex(nnf.substr(35 * 4, 15 * 4)),
            ToHex(H({I(568), I(783), I(15267), I(1886), I(323), I(491), I(6784), I(1317), I(323), I(4277), I(2005),
                     I(7633), I(3691), I(4692), I(0)})));
  // .buu: the rope scaffold's drilled-hole and self-drilling prices per soil,
  // then its insertion, grouting and tightening prices.
  CBugaUtn buu;
  const std::string utn = BodyOf(buu);
  EXPECT_EQ(ToHex(utn.substr(0, 13 * 4)),
            ToHex(H({I(8542), I(4149), I(9296), I(6114), I(10426), I(11254), I(8919), I(10649), I(-1), I(-1),
                     I(569), I(320380), I(3027)})));
  // .bua: the head-treatment crews come before the head-tightening crews.
  CBugaAirGurauto bua;
  bua.SyoriHensei[0][0] = 7;
  bua.SimetukeHensei[0][0] = 8;
  const std::string air = BodyOf(bua);
  EXPECT_EQ(ToHex(air.substr(5 * 4, 4)), ToHex(H({I(7)})));
  EXPECT_EQ(ToHex(air.substr(15 * 4, 4)), ToHex(H({I(8)})));
  // A civil-works file in declaration order reads skid 1 into crawler 0.
  plat::ScopedHeadlessUi ui;
  VersionGuard guard;
  std::string swapped = Head(kKinds[3], 904, "x") + H({I(2898), I(5572), I(9267), I(14320), I(11490), I(15190)}) +
                        BodyOf(bud).substr(6 * 4);
  CBugaDobokuTanka read;
  ASSERT_EQ(Read(read, swapped), 1);
  EXPECT_EQ(read.SakkouCrawler[0], 9267);
}

TEST(BugaFile, FactoryValuesAtTheEdges) {
  CBugaKensetusyou k;
  EXPECT_EQ(k.SakkouSkid[0][3], NO_VALUE);
  EXPECT_EQ(k.SonmouTankan[4][4], NO_VALUE);
  EXPECT_EQ(k.SonmouNijuukan[3][4], 0.47);
  CBugaAirGurauto a;
  EXPECT_EQ(a.Syoumouritu[5], 0.000013);
  EXPECT_EQ(a.SakkouJikan[2], NO_VALUE);
  CBugaRockBolt r;
  EXPECT_EQ(r.BunkaiCraneCrane[0][0], 2.1);
  EXPECT_EQ(r.BunkaiCraneCrane[1][4], NO_VALUE);
  EXPECT_EQ(r.KousyuHensei[1][1][3], 2);  // grouting, work group 1, 特殊作業員
  EXPECT_EQ(r.SkidSonmou2[3][4], 0.047);
  CBugaSoilNails s;
  EXPECT_EQ(s.SikenHensei[3][2], 4);
  EXPECT_EQ(s.JackSonryou[3], 2);
  CBugaNnf n;
  EXPECT_EQ(n.SakkouTankan[1][2], -1);
  CBugaEsn e;
  EXPECT_EQ(e.TyuunyuuTanka[1][4], 174856);
  EXPECT_EQ(e.TyuunyuuTanka[0][4], -1);
}

// 55 SimetukeZatuhi 2.5 on both scaffolds.
TEST(BugaFile, RockBoltHeadTighteningRate) {
  CBugaRockBolt r;
  struct Case {
    int scaffold;
    double rate;
  };
  for (const Case c : {Case{0, 2.5}, Case{1, 2.5}, Case{2, 0.0}, Case{-1, 0.0}}) EXPECT_EQ(r.GetZappiSimetuke(c.scaffold), c.rate);
  r.SimetukeZatuhi[1] = NO_VALUE;
  EXPECT_EQ(r.GetZappiSimetuke(1), 0.0);
}

// The jack hire of test kinds 2 and 3 travels after the body behind the
// marker; a file of the published layout (without it) leaves them as they are.
TEST(BugaFile, SoilNailJackHireOfAllFourTestKindsIsKept) {
  plat::ScopedHeadlessUi ui;
  VersionGuard guard;
  CBugaSoilNails s;
  s.JackSonryou[2] = 1.5;
  s.JackSonryou[3] = 2.5;
  const std::string bytes = Store(s);
  // "TALUSK_EXTRA_1" (14 bytes), 1.5, 2.5.
  const std::string extra = Hex("0E") + "TALUSK_EXTRA_1" + H({kD1_5, kD2_5});
  ASSERT_EQ(ToHex(bytes.substr(bytes.size() - extra.size())), ToHex(extra));
  CBugaSoilNails fresh;
  ASSERT_EQ(Read(fresh, bytes), 1);
  EXPECT_EQ(fresh.JackSonryou[2], 1.5);
  EXPECT_EQ(fresh.JackSonryou[3], 2.5);
  const std::string published = bytes.substr(0, bytes.size() - extra.size());
  CBugaSoilNails other;
  other.JackSonryou[2] = 4;
  ASSERT_EQ(Read(other, published), 1);
  EXPECT_EQ(other.JackSonryou[2], 4);
  EXPECT_EQ(other.JackSonryou[3], 2);
  // Anything else after the body is passed over, as a reader of the
  // published layout would.
  ASSERT_EQ(Read(other, published + Hex("01 02 03")), 1);
  // A marker with its values cut short is a damaged file.
  EXPECT_EQ(Read(other, bytes.substr(0, bytes.size() - 3)), 0);
}

TEST(BugaFile, InitDataCopyAndAssignment) {
  CBugaHal live;
  live.AppPath = "/sys/";
  live.FileName = "a.bul";
  live.PathName = "/x/a.bul";
  live.KataTanka = 1;
  live.InitData();
  EXPECT_EQ(live.AppPath, "/sys/");
  EXPECT_EQ(live.FileName, "");
  EXPECT_EQ(live.PathName, "");
  EXPECT_EQ(live.KataTanka, 7449);
  CBugaHal work;
  work.AppPath = "/work/";
  work.Setumei = "edited";
  work.FileName = "b.bul";
  work.PathName = "/y/b.bul";
  work.SakkouTanka[4] = 17100;
  live.Copy(&work);
  EXPECT_EQ(live.AppPath, "/sys/");
  EXPECT_EQ(live.Setumei, "edited");
  EXPECT_EQ(live.PathName, "/y/b.bul");
  EXPECT_EQ(live.SakkouTanka[4], 17100);
  live.Copy(nullptr);
  CBugaHal assigned;
  assigned = work;
  EXPECT_EQ(assigned.AppPath, "/work/");
}

TEST(BugaFile, FilesOnDisk) {
  plat::ScopedHeadlessUi ui;
  VersionGuard guard;
  testutil::ScratchDir dir;
  CBugaEgh t;
  t.IsetuNouritu = 4.5;
  const CString path = dir.File("a.buh");
  ASSERT_EQ(SaveBugaFile(path, t), 1);
  EXPECT_EQ(t.FileName, "a.buh");
  CBugaEgh read;
  ASSERT_EQ(LoadBugaFile(path, read), 1);
  EXPECT_EQ(read.IsetuNouritu, 4.5);
  EXPECT_EQ(read.PathName, path);
  CBugaKensetusyou missing;
  EXPECT_EQ(LoadBugaFile(dir.File("none.buk"), missing), 0);
  ASSERT_EQ(ui->Shown().size(), 1u);
  EXPECT_EQ(ui->Shown()[0].text, Format("国土交通省土木工事積算基準の歩掛ファイル '%s'が見つかりませんでした。\n初期設定値を使用します。",
                                        dir.File("none.buk")));
  EXPECT_EQ(missing.FileName, "");
  // A refused file leaves name and path as they were.
  EXPECT_EQ(LoadBugaFile(path, missing), 0);
  EXPECT_EQ(missing.PathName, "");
}
