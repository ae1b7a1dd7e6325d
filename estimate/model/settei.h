// The estimate settings that belong to no one estimating standard: how far a
// table total may be rounded when its miscellaneous costs (諸雑費) are added.
// The application keeps one, read from "Talcost.sti" in the system folder at
// start and written there at exit.
#pragma once

class CArchive;
class CString;

// The version of the settings file last read, shared by the whole library;
// 902 until a file sets it. No layout depends on it.
int _talGetSetteiVer();
void _talSetSetteiVer(int version);

class CSettei {
 public:
  // Rounding of a table total when the miscellaneous costs are added
  // ("諸雑費による丸め"): 0 "最大1000の桁まで丸める。", 1 "最大100の桁まで丸める。",
  // 2 "最大10の桁まで丸める。", 3 "そのまま計上する。". Any other value is
  // kept as read; the rounding treats values above 3 like 3.
  int ZatuhiMarume = 3;

  static constexpr int kVersion = 902;
  static constexpr const char* kMagic = "KORVENTA_SETTEI_FILE_TAVIR_DEVELOPMENT_CORP";
  static constexpr const char* kFileName = "Talcost.sti";

  CSettei() { InitData(); }
  CSettei(const CSettei&) = default;
  CSettei& operator=(const CSettei&) = default;
  virtual ~CSettei() = default;

  // Writes the magic, the version 902 and the setting. Reading: a wrong magic
  // shows "ファイル形式が正しくありません。このファイルは読み込めませんでした。"
  // and gives 0 with nothing changed; otherwise the version (none is refused)
  // and the setting are read, and the library-wide settings version takes the
  // file's version. A stream that ends early throws CArchiveException and
  // changes nothing. Returns 1 when written or read.
  virtual int Serialize(CArchive& ar);
  // The factory value: 3.
  virtual void InitData() { ZatuhiMarume = 3; }
};

// The settings file at path read whole into new settings, which replace
// settei only when the file was read: a missing file is announced with
// "概算工事費の諸設定ファイル '%s'が見つかりませんでした。\n初期設定値を使用します。"
// and a wrong or damaged one with the wrong-format message. Returns 1 when read.
int LoadSetteiFile(const CString& path, CSettei& settei);
// Writes the settings file at path through a temporary file beside it, so a
// failure leaves the old file as it was. Returns 1 when written.
int SaveSetteiFile(const CString& path, const CSettei& settei);

// Settings dialog 4149 "概算工事費の諸設定" on the settings given: the four
// rounding choices, OK stores the choice, cancel leaves it. Returns the
// dialog's result.
int SetteiDlgShow(CSettei* settei);
