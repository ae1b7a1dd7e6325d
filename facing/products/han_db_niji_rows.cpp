// Reading the rows of a secondary-product file of each age. A family is read
// row by row, or its records are read and dropped and the family takes its
// factory rows; families a file does not reach keep their rows.
#include "facing/products/han_db_niji.h"

namespace {

// count row records into rows first, first + 1, ...
template <int N>
void Read(CArchive& ar, CDataNiji (&rows)[N], int count, int version, int first = 0) {
  for (int i = first; i < first + count && i < N; ++i) rows[i].Serialize(ar, version);
}

// count row records read and thrown away.
void Drop(CArchive& ar, int count, int version) {
  for (int i = 0; i < count; ++i) {
    CDataNiji row;
    row.Serialize(ar, version);
  }
}

}  // namespace

// Products 11-14 (田 panel, RS, EP, HD net), read whole by every file that reaches them.
void CHanDBNiji::ReadDenToHdn(CArchive& ar, int v) {
  Read(ar, m_dataDenPanel, 3, v);
  Read(ar, m_dataRsPanel, 1, v);
  Read(ar, m_dataEpBan, 2, v);
  Read(ar, m_dataHdn, 2, v);
}

// Products 17 and 18 (non-frame, SERAC), likewise.
void CHanDBNiji::ReadNnfSvl(CArchive& ar, int v) {
  Read(ar, m_dataNnf, 1, v);
  Read(ar, m_dataSvl, 2, v);
}

// Versions 1000-1209.
void CHanDBNiji::LoadRows(CArchive& ar, int v) {
  Read(ar, m_dataKitFrame, 6, v);
  Read(ar, m_dataKtbOctFrame, 10, v);
  if (v >= 1004) {
    Read(ar, m_dataGreenPanel, 3, v);
  } else {
    Drop(ar, 2, v);
    InitGreenPanel();
  }
  Read(ar, m_dataDuctileFrame, 3, v);
  if (v >= 1117) {
    Read(ar, m_dataMkFrame, 2, v);
  } else {
    Drop(ar, v >= 1030 ? 1 : 6, v);
    InitMkFrame();
  }
  Read(ar, m_dataMiniFitFrame, 3, v);
  Read(ar, m_dataYsRockbolt, 4, v);
  Read(ar, m_dataLlh, 22, v);
  Read(ar, m_dataKmn, 3, v);
  if (v >= 1209) {
    Read(ar, m_dataCrossBridge, 1, v);
  } else {
    Drop(ar, 1, v);
    InitCrossBridge();
  }
  ReadDenToHdn(ar, v);
  Read(ar, m_dataPsn, v >= 1207 ? 29 : 27, v);
  if (v >= 1005) {
    Read(ar, m_dataUtn, 12, v);
  } else {
    Drop(ar, 16, v);
    InitUtn();
  }
  ReadNnfSvl(ar, v);
  Read(ar, m_dataPwn, 1, v);
  Read(ar, m_dataGtf, 1, v);
  Read(ar, m_dataNinjaPanel, 2, v);
  Read(ar, m_dataChronoPanel, 3, v);
  Read(ar, m_dataEsn, 8, v);
  if (v >= 1001) Read(ar, m_dataEscon, 1, v);
  if (v >= 1101) Read(ar, m_dataAlumiDisc, 1, v);
  if (v >= 1102) Read(ar, m_dataEgh, 1, v);
  if (v >= 1103) Read(ar, m_dataWds, 1, v);
  if (v >= 1200) Read(ar, m_dataFfu, 5, v);
  if (v >= 1208) Read(ar, m_dataHal, 2, v);
}

// Versions 730-999; older ones go on to Serialize7.
int CHanDBNiji::Serialize10(CArchive& ar, int v) {
  if (v < 730) return Serialize7(ar, v);
  Read(ar, m_dataKitFrame, 6, v);
  Read(ar, m_dataKtbOctFrame, 10, v);
  Read(ar, m_dataGreenPanel, 2, v);
  Read(ar, m_dataDuctileFrame, 3, v);
  Drop(ar, 6, v);
  InitMkFrame();
  Read(ar, m_dataMiniFitFrame, 3, v);
  Read(ar, m_dataYsRockbolt, 4, v);
  if (v >= 759) {
    Read(ar, m_dataLlh, 22, v);
  } else {
    Drop(ar, v == 758 ? 18 : 14, v);
    InitLlh();
  }
  Read(ar, m_dataKmn, 3, v);
  Drop(ar, 1, v);
  InitCrossBridge();
  ReadDenToHdn(ar, v);
  Drop(ar, v >= 758 ? 27 : 24, v);
  InitPsn();
  Drop(ar, 16, v);
  InitUtn();
  ReadNnfSvl(ar, v);
  if (v >= 760) Read(ar, m_dataPwn, 1, v);
  if (v >= 910) Read(ar, m_dataGtf, 1, v);
  if (v >= 916) {
    Read(ar, m_dataNinjaPanel, 2, v);
  } else if (v >= 913) {
    Read(ar, m_dataNinjaPanel, 1, v);
    InitEsn();
  }
  if (v >= 913) Read(ar, m_dataChronoPanel, 3, v);
  if (v >= 915) Read(ar, m_dataEsn, 8, v);
  return 1;
}

// Versions below 730.
int CHanDBNiji::Serialize7(CArchive& ar, int v) {
  if (v >= 700) {
    Drop(ar, 1, v);
    Read(ar, m_dataKitFrame, 6, v);
  } else if (v >= 670) {
    Read(ar, m_dataKitFrame, 6, v);
  } else {
    Read(ar, m_dataKitFrame, 5, v, 1);
  }
  Read(ar, m_dataKtbOctFrame, 10, v);
  Read(ar, m_dataGreenPanel, 2, v);
  Read(ar, m_dataDuctileFrame, 3, v);
  Drop(ar, 6, v);
  InitMkFrame();
  Read(ar, m_dataMiniFitFrame, 3, v);
  Read(ar, m_dataYsRockbolt, 4, v);
  Read(ar, m_dataLlh, 14, v);
  Read(ar, m_dataKmn, 3, v);
  if (v < 700) {
    Drop(ar, 1, v);
    if (v >= 600) {
      Drop(ar, 1, v);
      InitCrossBridge();
      Read(ar, m_dataDenPanel, 3, v);
    }
    return 1;
  }
  Drop(ar, 1, v);
  InitCrossBridge();
  ReadDenToHdn(ar, v);
  Read(ar, m_dataPsn, 24, v);
  Read(ar, m_dataUtn, 12, v);
  ReadNnfSvl(ar, v);
  return 1;
}
