#include "facing/products/han_db_cjm.h"

#include <iterator>

#include "facing/products/han_db_file.h"

namespace {

constexpr double N = NO_VALUE;

struct Size {
  const char* name;
  double atusa;
  int cost1, cost2, cost3;
  double sekou1, sekou2, sekou3;
};

template <int Rows>
void FillTable(CDataCjm (&table)[Rows], int id, const char* hanName, std::initializer_list<Size> sizes) {
  int i = 0;
  for (const Size& s : sizes)
    table[i++].SetData(id, hanName, s.name, s.atusa, s.cost1, s.cost2, s.cost3, s.sekou1, s.sekou2, s.sekou3);
  for (; i < Rows; ++i) table[i].SetData(id, hanName, "", N, -1, -1, -1, N, N, N);
}

}  // namespace

void CHanDBCjm::InitData() {
  m_strFileName = "";
  m_strPathName = "";
  InitSyokusei();
  InitMortar();
}

// The sprayed rows count the wire mesh alone in the laying cost, their laying
// work being in the spraying price; only the non-sprayed row lays at a rate.
void CHanDBCjm::InitSyokusei() {
  FillTable(m_dataSyokusei, 1, "植生型",
            {{"非吹付(自然遷移タイプ)", 0, 0, 4370, 11560, 0, 143, 80},
             {"植生基材吹付工(t=3cm)", 3, 4050, 3290, 11560, 140, 0, 80},
             {"植生基材吹付工(t=4cm)", 4, 4450, 3290, 11560, 140, 0, 80},
             {"植生基材吹付工(t=5cm)", 5, 5050, 3290, 11560, 140, 0, 80},
             {"植生基材吹付工(t=6cm)", 6, 5750, 3290, 11560, 110, 0, 80},
             {"植生基材吹付工(t=7cm)", 7, 6400, 3290, 11560, 110, 0, 80},
             {"植生基材吹付工(t=8cm)", 8, 6900, 3290, 11560, 110, 0, 80},
             {"植生基材吹付工(t=10cm)", 10, 8100, 3290, 11560, 100, 0, 80}});
}

void CHanDBCjm::InitMortar() {
  FillTable(m_dataMortar, 2, "モルタル吹付型",
            {{"モルタル吹付工(t=5cm)", 5, 5150, 3290, 9490, 120, 0, 80},
             {"モルタル吹付工(t=6cm)", 6, 5400, 3290, 9490, 120, 0, 80},
             {"モルタル吹付工(t=7cm)", 7, 5500, 3290, 9490, 120, 0, 80},
             {"モルタル吹付工(t=8cm)", 8, 6300, 3290, 9490, 100, 0, 80},
             {"モルタル吹付工(t=9cm)", 9, 6550, 3290, 9490, 100, 0, 80},
             {"モルタル吹付工(t=10cm)", 10, 6750, 3290, 9490, 100, 0, 80}});
}

int CHanDBCjm::Serialize(CArchive& ar) {
  return han_db_file::Serialize(*this, ar, kMagic, kVersion, &CHanDBCjm::SerializeRows);
}

void CHanDBCjm::SerializeRows(CArchive& ar, int version) {
  const bool old = !ar.IsStoring() && version < kVersion;
  const int vegetation = old ? 8 : static_cast<int>(std::size(m_dataSyokusei));
  for (int i = 0; i < vegetation; ++i) m_dataSyokusei[i].Serialize(ar, version);
  for (CDataCjm& row : m_dataMortar) row.Serialize(ar, version);
  if (old)
    for (int i = 0; i < 2; ++i) {
      CDataCjm dropped;
      dropped.Serialize(ar, version);
    }
}

int CHanDBCjm::GetCjmID(int kind) { return kind == 33 ? 1 : 2; }

int CHanDBCjm::GetCjmDataMax(int kind) const {
  return GetCjmID(kind) == 1 ? static_cast<int>(std::size(m_dataSyokusei)) : static_cast<int>(std::size(m_dataMortar));
}

CDataCjm CHanDBCjm::GetCjmData(int kind, int index) const {
  if (index < 0 || index >= GetCjmDataMax(kind)) return CDataCjm();
  return GetCjmID(kind) == 1 ? m_dataSyokusei[index] : m_dataMortar[index];
}
