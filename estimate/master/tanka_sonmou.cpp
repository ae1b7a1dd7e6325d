/*
 * Holds the factory tool-wear prices, picks the selected record of each list and moves the whole
 * block to or from the unit-price file. InitData first blanks the lists and then fills the places
 * that have a factory tool. Serialize writes one fixed layout but reads by version, in groups
 * whose order must match the writing order exactly, because the stream carries no marks between
 * records. The getters look up the selection index at each call, so a changed selection takes
 * effect at once.
 */
#include "estimate/master/tanka_sonmou.h"

#include "estimate/model/no_value.h"
#include "estimate/model/tanka_version.h"
#include "platform/core/archive.h"

namespace {

// Valid indexes run from 0 to count - 1: in a list of 10, index 9 gives the last record, while 10
// and -1 give null. The pointer aims into the table itself, so it must not outlive the table.
const CDataZairyou* Pick(const CDataZairyou* list, int count, int index) {
  return index >= 0 && index < count ? &list[index] : nullptr;
}

// A factory record: remarks empty, no real value.
void Set(CDataZairyou& r, const char* name, const char* spec, const char* unit, int price) {
  r.SetData(name, spec, unit, price, talcost::NO_VALUE, "");
}

// Writes or reads count records in a row; the archive decides the direction, since each record's
// Serialize asks it.
void Records(CArchive& ar, CDataZairyou* first, int count) {
  for (int i = 0; i < count; ++i) first[i].Serialize(ar);
}

// The thirteen rotary-percussion tools (5 single tube, 8 double tube) from place first.
void SetRotary(CDataZairyou* p) {
  Set(p[0], "シャンクロッド", "φ95mm用", "個", 67200);
  Set(p[1], "打込アダプター", "φ95mm用", "個", 64000);
  Set(p[2], "ドリルパイプ", "φ95mm×1500mm", "本", 54600);
  Set(p[3], "リングビット", "φ95mm用", "個", 56000);
  Set(p[4], "ウォータスイベル", "φ95mm用", "個", 126000);
  Set(p[5], "シャンクロッド", "φ95mm用", "個", 67200);
  Set(p[6], "クリーニングアダプター", "φ95mm用", "個", 112000);
  Set(p[7], "エキステンションロッド", "φ95mm用", "個", 37800);
  Set(p[8], "ドリルパイプ", "φ95mm×1500mm", "本", 54600);
  Set(p[9], "インナーロッド", "φ95mm用、1500mm", "本", 36800);
  Set(p[10], "リングビット", "φ95mm用", "個", 56000);
  Set(p[11], "インナービット", "φ95mm用", "個", 31500);
  Set(p[12], "ウォータスイベル", "φ95mm用", "個", 126000);
}

}  // namespace

const CDataZairyou* CTankaSonmou::GetSakuganBit() const { return Pick(SakuganBit, 10, SakuganBitSel); }
const CDataZairyou* CTankaSonmou::GetSakuganRod() const { return Pick(SakuganRod, 10, SakuganRodSel); }
const CDataZairyou* CTankaSonmou::GetSakuganShank() const { return Pick(SakuganShank, 5, SakuganShankSel); }
const CDataZairyou* CTankaSonmou::GetCrawlerRod() const { return Pick(CrawlerRod, 5, CrawlerRodSel); }

void CTankaSonmou::InitData() {
  SakuganBitSel = SakuganRodSel = SakuganShankSel = CrawlerRodSel = 0;
  // The lists are blanked first because the factory data fill only part of them: 8 of 10 bits, 7
  // of 10 rods, 2 of 5 shank rods and 3 of 5 drill rods. The remaining places stay empty at price
  // -1.
  for (CDataZairyou& r : SakuganBit) Set(r, "", "", "", -1);
  for (CDataZairyou& r : SakuganRod) Set(r, "", "", "", -1);
  for (CDataZairyou& r : SakuganShank) Set(r, "", "", "", -1);
  for (CDataZairyou& r : CrawlerRod) Set(r, "", "", "", -1);
  for (int i = 0; i < kBuhinCount; ++i)
    if (i != 48 && i != 49 && i != 51) Set(SonmouBuhin[i], "", "", "", -1);

  const char* const bitSpec[8] = {"サイズ22､チップ8×10､φ42mm", "サイズ22､チップ8×10､φ44mm",
                                  "サイズ22､チップ6×10､φ42mm", "サイズ22､チップ8×12､φ42mm",
                                  "サイズ22､チップ8×12､φ44mm", "サイズ22､チップ8×12､φ46mm",
                                  "サイズ22､チップ8×12､φ48mm", "サイズ22､チップ8×12､φ50mm"};
  const int bitPrice[8] = {5180, 5370, 6640, 10600, 10900, 11200, 11600, 11900};
  for (int i = 0; i < 8; ++i) Set(SakuganBit[i], i < 2 ? "カービット" : "クロスビット", bitSpec[i], "個", bitPrice[i]);
  const char* const rodSpec[7] = {"サイズ22mm､有効長さ 1.1m", "サイズ22mm､有効長さ 1.4m", "サイズ22mm､有効長さ 1.7m",
                                  "サイズ22mm､有効長さ 2.0m", "サイズ22mm､有効長さ 2.3m", "サイズ22mm､有効長さ 2.6m",
                                  "サイズ22mm､有効長さ 2.9m"};
  const int rodPrice[7] = {7830, 8800, 9770, 10700, 11700, 13400, 13600};
  for (int i = 0; i < 7; ++i) Set(SakuganRod[i], "テーパーロッド", rodSpec[i], "本", rodPrice[i]);
  Set(SakuganShank[0], "打込アダプタ", "シャンクアダプター､OSDP用", "個", 41000);
  Set(SakuganShank[1], "打込アダプタ", "打込みシャンク､IBO用", "個", 32000);
  Set(CrawlerBit, "ビット", "φ65mm", "個", 31000);
  Set(CrawlerRod[0], "ドリルロッド", "l= 3.0m", "本", 45000);
  Set(CrawlerRod[1], "ドリルロッド", "l= 4.0m", "本", 73000);
  Set(CrawlerRod[2], "ドリルロッド", "l= 5.0m", "本", 97000);

  CDataZairyou* b = SonmouBuhin;
  Set(b[0], "シャンクロッド", "", "個", 23000);
  Set(b[1], "スリーブ", "", "個", 9000);
  Set(b[2], "シャンクロッド", "", "個", 23000);
  Set(b[3], "打込アダプター", "", "個", 50000);
  Set(b[4], "ウォータスイベル", "", "個", 60000);
  Set(b[5], "ハンマービット", "φ65mm用", "個", 93000);
  Set(b[6], "ハンマージョイント", "φ65mm用", "個", 72000);
  Set(b[7], "ボーリングロッド", "φ50mm用、l= 1.0m", "本", 45000);
  Set(b[8], "ロッドレジューサー", "φ50mm用", "個", 90000);
  Set(b[9], "二重管スイベル", "φ90mm用", "個", 367500);
  Set(b[10], "ケーシングパイプ", "φ90mm用", "個", 42000);
  Set(b[11], "リングビット", "φ90mm用", "本", 152000);
  Set(b[12], "ボーリングロッド", "φ50mm用、l= 1.0m", "本", 45000);
  Set(b[13], "インナービット", "φ90mm用", "本", 420000);
  // Each call fills 13 places: from 14 it ends at 26, from 27 at 39, just before the next entry at
  // 40.
  SetRotary(b + 14);
  SetRotary(b + 27);
  Set(b[40], "ドリルロッド（L=4.0m）", "", "本", 73000);
  Set(b[41], "クロスビット", "", "個", 27200);
  Set(b[42], "シャンクロッド", "", "個", 23000);
  Set(b[43], "スリーブ", "", "個", 9000);
  Set(b[44], "スイベル", "", "個", 183000);
  Set(b[45], "注入ホース類", "", "本", 126000);
  Set(b[46], "シャンクロッド", "φ45", "個", 47500);
  Set(b[47], "先導外管", "φ63.5×5t、L=1.5m", "本", 32000);
  Set(b[50], "引抜スリーブ", "", "本", 25500);
  Set(b[52], "スイーベル", "", "個", 86000);
  Set(b[53], "プロテクター", "", "個", 13000);
}

int CTankaSonmou::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << SakuganBitSel << SakuganRodSel << SakuganShankSel << CrawlerRodSel;
    Records(ar, SakuganBit, 10);
    Records(ar, SakuganRod, 10);
    Records(ar, SakuganShank, 5);
    CrawlerBit.Serialize(ar);
    // Place 0 goes out five extra times to fill five slots of the layout that the reader expects
    // before the numbered places.
    for (int i = 0; i < 5; ++i) SonmouBuhin[0].Serialize(ar);
    // 46 and 8 records make up the 54 places. The reader takes the same run as 9 + 5 + 13 + 19 and
    // 7 + 1, so that it can treat single groups by version.
    Records(ar, SonmouBuhin, 46);
    Records(ar, SonmouBuhin + 46, 8);
    for (int y : Yobi) ar << y;
    return 1;
  }
  // The block carries no version of its own, so the caller must have set the library-wide one to
  // the file's version before reading.
  const int version = _talGetTankaVer();
  CTankaSonmou r(*this);
  ar >> r.SakuganBitSel >> r.SakuganRodSel >> r.SakuganShankSel >> r.CrawlerRodSel;
  Records(ar, r.SakuganBit, 10);
  Records(ar, r.SakuganRod, 10);
  Records(ar, r.SakuganShank, 5);
  r.CrawlerBit.Serialize(ar);
  // Each pass overwrites the one before, and the first of the next nine records replaces the last,
  // so these five only move the stream on.
  for (int i = 0; i < 5; ++i) r.SonmouBuhin[0].Serialize(ar);
  Records(ar, r.SonmouBuhin, 9);
  if (version >= 1100) {
    Records(ar, r.SonmouBuhin + 9, 5);
  } else {
    // The eight records are read and dropped to keep the stream in step; places 9-13 keep the
    // prices they had.
    CDataZairyou older[8];
    Records(ar, older, 8);
  }
  Records(ar, r.SonmouBuhin + 14, 13);
  if (version >= 300) Records(ar, r.SonmouBuhin + 27, 19);
  if (version >= 401) {
    Records(ar, r.SonmouBuhin + 46, 7);
    // In a version from 401 to 905 Yobi follows place 52 directly, and place 53 keeps its present
    // record.
    if (version >= 906) r.SonmouBuhin[53].Serialize(ar);
    for (int& y : r.Yobi) ar >> y;
  }
  *this = r;
  return 1;
}
