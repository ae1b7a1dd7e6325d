// The unit-price table every estimate prices from: the day rates of the labour
// grades and the special operator, the running prices of fifty machines, the
// drilling-tool wear prices and the material price lists with the grout,
// pipe, fuel and water prices. The application keeps one, read from a
// unit-price file ("*.tnk"). All prices are whole yen; -1 is not set.
#pragma once

#include "estimate/master/tanka_sonmou.h"
#include "estimate/model/tanka_zairyou.h"
#include "platform/core/cstring.h"

class CArchive;
class CTankaKouzai;
class CTankaParts;

class CTanka {
 public:
  static constexpr int kVersion = 1100;
  static constexpr int kOldestVersion = 400;
  static constexpr int kMachines = 50;
  static constexpr const char* kMagic = "KORVENTA_TANKA_FILE_TAVIR_DEVELOPMENT_CORP";

  CString Setumei;    // description of the file, stored
  CString FileName;   // not stored
  CString PathName;   // not stored
  CString AppPath;    // not stored
  // Labour day rates: 0 世話役, 1 とび工, 2 法面工, 3 特殊作業員, 4 普通作業員.
  int RoumuTanka[5];
  int UntensyuTanka;  // special operator (特殊運転手)
  int KikaiTanka[kMachines];  // machine running prices, yen per day; 12 holds no machine
  CTankaSonmou Sonmou;
  CTankaZairyou Zairyou;

  CTanka() { InitData(); }
  CTanka(const CTanka&) = default;
  CTanka& operator=(const CTanka&) = default;
  virtual ~CTanka() = default;

  // The unit-price file. Writing: the magic, 1100, the description, labour
  // and machine prices, the tool-wear and material blocks, and after them the
  // drill rods of the crawler, backhoe and crane drills (which the published
  // layout has no place for) behind the extra marker. Reading refuses a wrong
  // magic ("ファイル形式が正しくありません。このファイルは読み込めませんでした。")
  // and a version below 400 ("この単価ファイルは[KORVENTA Version12]に対応して
  // いません。"), and reads a file that ends early or holds garbage into
  // nothing (the wrong-format message). Machine prices a version does not
  // carry (index 7 before 402, index 24 before 510) keep their values. On
  // success the library-wide unit-price version is the file's. A refusal
  // changes nothing. Returns 1 when read or written.
  virtual int Serialize(CArchive& ar);
  // Factory values; AppPath stays, FileName and PathName are emptied.
  void InitData();

  // The estimate-data dialogs of a steel list (4119) and of a parts list
  // (4300), on this table's material lists.
  void TankaKouzaiDlgShow(CTankaKouzai* kouzai);
  void TankaPartsDlgShow(CTankaParts* parts);
};

// The unit-price file at path read whole into tanka (a missing file is
// announced with "単価のデータファイル '%s'が見つかりませんでした。\n初期設定値を
// 使用します。"), and written at path through a temporary file. On success
// FileName and PathName name the file. Each returns 1 when it succeeded.
int LoadTankaFile(const CString& path, CTanka& tanka);
int SaveTankaFile(const CString& path, CTanka& tanka);
