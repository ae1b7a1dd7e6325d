#include "facing/products/han_db_niji.h"

#include <iterator>

#include "facing/products/han_db_file.h"
#include "platform/core/archive.h"

namespace {

// The facing kind of each product number 1-29.
constexpr int kKindOfProduct[CHanDBNiji::kProducts] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                                       11, 15, 16, 18, 19, 20, 21, 22, 24, 25,
                                                       26, 27, 28, 29, 30, 31, 32, 36, 37};

}  // namespace

#define HAN_NIJI_FAMILY(rows) \
  { rows, static_cast<int>(std::size(rows)) }

CDataNiji* CHanDBNiji::GetFamily(int productNo, int& rows) {
  struct Family {
    CDataNiji* rows;
    int count;
  };
  const Family families[kProducts] = {
      HAN_NIJI_FAMILY(m_dataKitFrame),   HAN_NIJI_FAMILY(m_dataKtbOctFrame), HAN_NIJI_FAMILY(m_dataGreenPanel),
      HAN_NIJI_FAMILY(m_dataDuctileFrame), HAN_NIJI_FAMILY(m_dataMkFrame),   HAN_NIJI_FAMILY(m_dataMiniFitFrame),
      HAN_NIJI_FAMILY(m_dataYsRockbolt), HAN_NIJI_FAMILY(m_dataLlh),         HAN_NIJI_FAMILY(m_dataKmn),
      HAN_NIJI_FAMILY(m_dataCrossBridge), HAN_NIJI_FAMILY(m_dataDenPanel),   HAN_NIJI_FAMILY(m_dataRsPanel),
      HAN_NIJI_FAMILY(m_dataEpBan),      HAN_NIJI_FAMILY(m_dataHdn),         HAN_NIJI_FAMILY(m_dataPsn),
      HAN_NIJI_FAMILY(m_dataUtn),        HAN_NIJI_FAMILY(m_dataNnf),         HAN_NIJI_FAMILY(m_dataSvl),
      HAN_NIJI_FAMILY(m_dataPwn),        HAN_NIJI_FAMILY(m_dataGtf),         HAN_NIJI_FAMILY(m_dataNinjaPanel),
      HAN_NIJI_FAMILY(m_dataChronoPanel), HAN_NIJI_FAMILY(m_dataEsn),        HAN_NIJI_FAMILY(m_dataEscon),
      HAN_NIJI_FAMILY(m_dataAlumiDisc),  HAN_NIJI_FAMILY(m_dataEgh),         HAN_NIJI_FAMILY(m_dataWds),
      HAN_NIJI_FAMILY(m_dataFfu),        HAN_NIJI_FAMILY(m_dataHal),
  };
  if (productNo < 1 || productNo > kProducts) {
    rows = 0;
    return nullptr;
  }
  rows = families[productNo - 1].count;
  return families[productNo - 1].rows;
}

#undef HAN_NIJI_FAMILY

void CHanDBNiji::InitData() {
  m_strFileName = "";
  m_strPathName = "";
  InitKitFrame();
  InitKtbOctFrame();
  InitGreenPanel();
  InitDuctileFrame();
  InitMkFrame();
  InitMiniFitFrame();
  InitYsRockbolt();
  InitLlh();
  InitKmn();
  InitCrossBridge();
  InitDenPanel();
  InitRsPanel();
  InitEpBan();
  InitHdn();
  InitPsn();
  InitUtn();
  InitNnf();
  InitSvl();
  InitPwn();
  InitGtf();
  InitNinjaPanel();
  InitChronoPanel();
  InitEsn();
  InitEscon();
  InitAlumiDisc();
  InitEgh();
  InitWds();
  InitFfu();
  InitHal();
}

int CHanDBNiji::GetNijiID(int kind) {
  for (int p = 0; p < kProducts; ++p)
    if (kKindOfProduct[p] == kind) return p + 1;
  return 0;
}

int CHanDBNiji::GetNijiDataMax(int kind) const {
  int rows = 0;
  const_cast<CHanDBNiji*>(this)->GetFamily(GetNijiID(kind), rows);
  return rows;
}

CDataNiji CHanDBNiji::GetNijiData(int kind, int index) const {
  int rows = 0;
  const CDataNiji* family = const_cast<CHanDBNiji*>(this)->GetFamily(GetNijiID(kind), rows);
  if (!family || index < 0 || index >= rows) return CDataNiji();
  return family[index];
}

int CHanDBNiji::Serialize(CArchive& ar) {
  return han_db_file::Serialize(*this, ar, kMagic, kVersion, &CHanDBNiji::SerializeRows);
}

void CHanDBNiji::SerializeRows(CArchive& ar, int version) {
  if (ar.IsStoring()) {
    for (int p = 1; p <= kProducts; ++p) {
      int rows = 0;
      CDataNiji* family = GetFamily(p, rows);
      for (int i = 0; i < rows; ++i) family[i].Serialize(ar, version);
    }
  } else if (version >= 1000) {
    LoadRows(ar, version);
  } else {
    Serialize10(ar, version);
  }
}
