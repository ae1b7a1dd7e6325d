/*
 * Fills the unit-price table with its factory values, and writes and reads it as a versioned file.
 * Serialize handles the header, the description and the labour and machine prices itself and hands
 * the rest to Sonmou and Zairyou, which find the layout through the library-wide unit-price
 * version. The load and save functions pass path and table to the shared master-file routines, and
 * the dialog methods lend the table to a modal dialog.
 */
#include "estimate/master/tanka.h"

#include <algorithm>

#include "estimate/dialogs/tanka_kouzai_dlg.h"
#include "estimate/master/buga_extra.h"
#include "estimate/master/buga_frame.h"
#include "estimate/master/master_file.h"
#include "estimate/model/tanka_version.h"
#include "platform/core/archive.h"
#include "platform/core/format.h"

namespace {
// The position is the machine index and also the order in the file, so entries cannot be moved.
const int kFactoryMachines[CTanka::kMachines] = {
    879,   1020,  15814, 46300, 46300, 55500, 22760, 22760, 77000, 89500,  // 0-9
    89500, 15300, -1,    4060,  2150,  2690,  4570,  2690,  324,   333,    // 10-19
    714,   342,   488,   306,   1600,  1590,  10000, 11900, 17400, 18300,  // 20-29
    1600,  2200,  2300,  6300,  4900,  7000,  9700,  9700,  8290,  923,    // 30-39
    41000, 44000, 48000, 50000, 53000, 63000, 73000, 90000, 95000, 53000,  // 40-49
};

// The machine prices a file of this version holds: all from 510, all but 24
// from 402, all but 7 before.
bool MachineInFile(int index, int version) {
  if (version >= 510) return true;
  if (version >= 402) return index != 24;
  return index != 7;
}
}  // namespace

void CTanka::InitData() {
  Setumei = "平成31年度";
  FileName.Empty();
  PathName.Empty();
  const int roumu[5] = {24600, 27000, 26800, 24200, 21100};
  std::copy(roumu, roumu + 5, RoumuTanka);
  UntensyuTanka = 23800;
  std::copy(kFactoryMachines, kFactoryMachines + kMachines, KikaiTanka);
  Sonmou.InitData();
  Zairyou.InitData();
}

int CTanka::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << CString(kMagic) << kVersion << Setumei;
    for (int v : RoumuTanka) ar << v;
    ar << UntensyuTanka;
    for (int v : KikaiTanka) ar << v;
    Sonmou.Serialize(ar);
    Zairyou.Serialize(ar);
    talcost::StoreExtraMarker(ar);
    for (CDataZairyou& rod : Sonmou.CrawlerRod) rod.Serialize(ar);
    return 1;
  }
  CString magic;
  int version = 0;
  try {
    ar >> magic;
    if (magic != kMagic) return talcost::RefuseBuga(talcost::kWrongFormat);
    ar >> version;
  } catch (const CArchiveException&) {
    return talcost::RefuseBuga(talcost::kWrongFormat);
  }
  if (version < kOldestVersion)
    return talcost::RefuseBuga("この単価ファイルは[KORVENTA Version12]に対応していません。");
  // Everything is read into a copy: a stream that breaks off leaves this table untouched, and
  // prices the version lacks keep their present values.
  CTanka read(*this);
  try {
    // The sub-tables read the layout of the file's version.
    CTankaVerScope scope(version);
    ar >> read.Setumei;
    for (int& v : read.RoumuTanka) ar >> v;
    ar >> read.UntensyuTanka;
    // A skipped machine takes no bytes: a version 450 file holds 49 prices, 25 following directly
    // on 23.
    for (int i = 0; i < kMachines; ++i)
      if (MachineInFile(i, version)) ar >> read.KikaiTanka[i];
    read.Sonmou.Serialize(ar);
    read.Zairyou.Serialize(ar);
    // Without the marker the rods keep the values they had before the load.
    if (talcost::LoadExtraMarker(ar))
      for (CDataZairyou& rod : read.Sonmou.CrawlerRod) rod.Serialize(ar);
  } catch (const CArchiveException&) {
    return talcost::RefuseBuga(talcost::kWrongFormat);
  }
  // The scope ended with the try block, so the file's version is set for good here, after a
  // complete read.
  _talSetTankaVer(version);
  *this = read;
  return 1;
}

void CTanka::TankaKouzaiDlgShow(CTankaKouzai* kouzai) {
  if (!kouzai) return;
  CTankaKouzaiDlg dlg;
  dlg.SetTankaPointer(this, kouzai);
  dlg.DoModal();
}

void CTanka::TankaPartsDlgShow(CTankaParts* parts) {
  if (!parts) return;
  CTankaPartsDlg dlg;
  dlg.SetTankaPointer(this, parts);
  dlg.DoModal();
}

int LoadTankaFile(const CString& path, CTanka& tanka) {
  return talcost::LoadMasterFile(
      path, Format("単価のデータファイル '%s'が見つかりませんでした。\n初期設定値を使用します。", path), tanka);
}

int SaveTankaFile(const CString& path, CTanka& tanka) { return talcost::SaveMasterFile(path, tanka); }
