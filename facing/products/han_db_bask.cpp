#include "facing/products/han_db_bask.h"

#include <iterator>

#include "facing/products/han_db_file.h"

void CHanDBBask::InitData() {
  m_strFileName = "";
  m_strPathName = "";
  InitFuki();
}

void CHanDBBask::InitFuki() {
  const char* han = "バスク吹付工";
  m_dataFuki[0].SetData(1, han, "バスク(拡張・補修工なし)", 0.2, 710, 0, 4630, 219, 0, 84);
  m_dataFuki[1].SetData(1, han, "バスク(拡張・補修工あり)", 0.2, 1060, 2440, 4630, 146, 64, 84);
}

int CHanDBBask::Serialize(CArchive& ar) {
  return han_db_file::Serialize(*this, ar, kMagic, kVersion, &CHanDBBask::SerializeRows);
}

void CHanDBBask::SerializeRows(CArchive& ar, int version) {
  for (CDataBask& row : m_dataFuki) row.Serialize(ar, version);
}

int CHanDBBask::GetBaskDataMax(int /*kind*/) const { return static_cast<int>(std::size(m_dataFuki)); }

CDataBask CHanDBBask::GetBaskData(int kind, int index) const {
  if (index < 0 || index >= GetBaskDataMax(kind)) return CDataBask();
  return m_dataFuki[index];
}
