#include "facing/products/han_db_fuki.h"

#include <iterator>

#include "facing/products/han_db_file.h"

void CHanDBFuki::InitData() {
  m_strFileName = "";
  m_strPathName = "";
  InitMortar();
  InitConc();
  InitSyokusei();
}

namespace {

struct Size {
  const char* name;
  double atusa;  // cm
  int cost;      // yen/m2
  double sekou;  // m2/day
};

// The sizes of a table in order, then empty slots to its end.
template <int Rows>
void FillTable(CDataFuki (&table)[Rows], int id, const char* hanName, std::initializer_list<Size> sizes) {
  int i = 0;
  for (const Size& s : sizes) table[i++].SetData(id, hanName, s.name, 0, s.atusa, 0, s.cost, s.sekou);
  for (; i < Rows; ++i) table[i].SetData(id, hanName, "", 0, NO_VALUE, -1, -1, NO_VALUE);
}

}  // namespace

void CHanDBFuki::InitMortar() {
  FillTable(m_dataMortar, 1, "モルタル吹付工",
            {{"モルタル吹付工(t=5cm)", 5, 5150, 120},
             {"モルタル吹付工(t=6cm)", 6, 5400, 120},
             {"モルタル吹付工(t=7cm)", 7, 5500, 120},
             {"モルタル吹付工(t=8cm)", 8, 6300, 100},
             {"モルタル吹付工(t=9cm)", 9, 6550, 100},
             {"モルタル吹付工(t=10cm)", 10, 6750, 100}});
}

void CHanDBFuki::InitConc() {
  FillTable(m_dataConc, 2, "コンクリート吹付工",
            {{"コンクリート吹付工(t=10cm)", 10, 6600, 100},
             {"コンクリート吹付工(t=15cm)", 15, 8700, 60},
             {"コンクリート吹付工(t=20cm)", 20, 10700, 50}});
}

void CHanDBFuki::InitSyokusei() {
  FillTable(m_dataSyokusei, 3, "植生基材吹付工",
            {{"植生基材吹付工(t=3cm)", 3, 4050, 140},
             {"植生基材吹付工(t=4cm)", 4, 4450, 140},
             {"植生基材吹付工(t=5cm)", 5, 5050, 140},
             {"植生基材吹付工(t=6cm)", 6, 5750, 110},
             {"植生基材吹付工(t=7cm)", 7, 6400, 110},
             {"植生基材吹付工(t=8cm)", 8, 6900, 110},
             {"植生基材吹付工(t=10cm)", 10, 8100, 100}});
}

int CHanDBFuki::Serialize(CArchive& ar) {
  return han_db_file::Serialize(*this, ar, kMagic, kVersion, &CHanDBFuki::SerializeRows);
}

void CHanDBFuki::SerializeRows(CArchive& ar, int version) {
  for (CDataFuki& row : m_dataMortar) row.Serialize(ar, version);
  for (CDataFuki& row : m_dataConc) row.Serialize(ar, version);
  for (CDataFuki& row : m_dataSyokusei) row.Serialize(ar, version);
}

int CHanDBFuki::GetFukiID(int kind) {
  if (kind == 13) return 2;
  if (kind == 14) return 3;
  return 1;
}

const CDataFuki* CHanDBFuki::GetTable(int kind, int& rows) const {
  switch (GetFukiID(kind)) {
    case 2:
      rows = static_cast<int>(std::size(m_dataConc));
      return m_dataConc;
    case 3:
      rows = static_cast<int>(std::size(m_dataSyokusei));
      return m_dataSyokusei;
    default:
      rows = static_cast<int>(std::size(m_dataMortar));
      return m_dataMortar;
  }
}

int CHanDBFuki::GetFukiDataMax(int kind) const {
  int rows = 0;
  GetTable(kind, rows);
  return rows;
}

CDataFuki CHanDBFuki::GetFukiData(int kind, int index) const {
  int rows = 0;
  const CDataFuki* table = GetTable(kind, rows);
  if (index < 0 || index >= rows) return CDataFuki();
  return table[index];
}
