/*
 * Resets, stores and loads the frame database in two separate streams. Serialize handles the
 * reference tables and SerializeWaku the standard sections, each behind the same magic and version
 * number. One private routine per stream serves both directions, so its order of records is the
 * file layout. Loading works on a copy of the whole object, which replaces it after the last
 * record.
 */
#include "facing/products/han_db_waku.h"

#include "facing/products/han_db_file.h"
#include "platform/core/archive.h"
#include "platform/core/ui.h"

void CHanDBWaku::InitData() {
  InitKikaku();
  InitTables();
}

void CHanDBWaku::InitKikaku() {
  // With the path empty, ReadHanWaku shows its message and returns 0 until a path is set.
  m_strFileName = "";
  m_strPathName = "";
  InitSections();
}

void CHanDBWaku::InitSections() {
  InitWaku();
  InitDaik();
  InitRtf();
}

void CHanDBWaku::InitTables() {
  InitOuryoku();
  InitTekkin();
  InitHakonuki();
  InitSijiryoku();
  InitAnzen();
}

void CHanDBWaku::SerializeTables(CArchive& ar, int version) {
  for (auto& source : m_Ouryoku)
    for (CDataOuryoku& row : source) row.Serialize(ar, version);
  for (CDataTekkin& row : m_Tekkin) row.Serialize(ar, version);
  for (auto& kind : m_Hakonuki)
    for (CDataHakonuki& row : kind) row.Serialize(ar, version);
  for (auto& source : m_Sijiryoku)
    for (CDataSijiryoku& row : source) row.Serialize(ar, version);
  for (CDataAnzen& set : m_Anzen) set.Serialize(ar, version);
}

void CHanDBWaku::SerializeSections(CArchive& ar, int version) {
  // Every copy must be read even though the next overwrites it, or the following table would start
  // inside this one.
  for (int i = 0; i < kWakuCopies; ++i) m_AryWaku.Serialize(ar, version);
  for (int i = 0; i < kDaikCopies; ++i) m_AryDaik.Serialize(ar, version);
  for (int i = 0; i < kRtfCopies; ++i) m_AryRtf.Serialize(ar, version);
}

int CHanDBWaku::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    han_db_file::Magic(ar, kMagic);
    ar << static_cast<std::int32_t>(kVersion);
    SerializeTables(ar, kVersion);
    return 1;
  }
  if (!han_db_file::Magic(ar, kMagic)) return 0;
  // Resets without a message, unlike SerializeWaku.
  if (ar.ReadInt() < kVersion) {
    InitTables();
    return 0;
  }
  // If the archive throws part-way, this object is untouched. The copy also carries the sections
  // and the path through the assignment.
  CHanDBWaku read(*this);
  read.SerializeTables(ar, kVersion);  // a newer file is read in this layout
  *this = read;
  return 1;
}

int CHanDBWaku::SerializeWaku(CArchive& ar) {
  if (ar.IsStoring()) {
    han_db_file::Magic(ar, kMagic);
    ar << static_cast<std::int32_t>(kVersion);
    SerializeSections(ar, kVersion);
    return 1;
  }
  if (!han_db_file::Magic(ar, kMagic)) return 0;
  if (ar.ReadInt() < kVersion) {
    AfxMessageBox(han_db_file::kFormatError, MB_OK);
    // InitKikaku would also clear the path, so it is not used here.
    InitSections();
    return 0;
  }
  CHanDBWaku read(*this);
  read.SerializeSections(ar, kVersion);
  *this = read;
  return 1;
}

void CHanDBWaku::WriteHanWaku() {
  han_db_file::WriteFile(m_strPathName, [this](CArchive& ar) { SerializeWaku(ar); });
}

int CHanDBWaku::ReadHanWaku() {
  if (m_strPathName.IsEmpty()) {
    AfxMessageBox("標準断面情報のファイルが読み込めませんでした。", MB_OK);
    return 0;
  }
  return han_db_file::ReadFile(m_strPathName, [this](CArchive& ar) { return SerializeWaku(ar); });
}

CString CHanDBWaku::GetZaisitu(int grade) {
  if (grade == 0) return "SD295A";
  if (grade == 1) return "SD345";
  return "";
}

CDataTekkin CHanDBWaku::GetTekkin(int index) const {
  if (index < 0 || index >= kTekkinRows) return CDataTekkin();
  return m_Tekkin[index];
}
