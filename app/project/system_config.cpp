/*
 * Carries the program-wide settings between the live class-wide values, the fields of a
 * CSystemConfig and the archive. The two directions differ: storing takes the live values and
 * ignores the fields, while loading fills the fields and leaves the live values alone until
 * SetStaticMember. The layout that is loaded follows the global document version, so that must be
 * set before Serialize is called. The project reader uses Capture before it reads and
 * SetStaticMember after a failure to put the old settings back.
 */
#include "app/project/system_config.h"

#include "core/case/case.h"
#include "core/geometry/library_globals.h"
#include "core/geometry/unit_filter.h"
#include "core/reinforcement/hokyozai.h"
#include "core/section/suberi.h"
#include "core/stability/slice_list.h"
#include "platform/core/archive.h"
#include "platform/core/file.h"
#include "stage/controller/stage_manage.h"

namespace {
// Files before this version hold 20 print items per stage.
constexpr int kVersionPrnItem20 = 905;
// Files before this version get common print flag 4 set to 2.
constexpr int kVersionCommonFlag4 = 800;
// Files from this version hold the digits of Kh.
constexpr int kVersionKh = 1020;
// Capture reads back what the storing branch has just written, so this must be a version whose
// load layout equals that branch: 21 print items per stage and the digits of Kh.
constexpr int kCurrentVersion = 1209;
}  // namespace

// Gives every field a defined value before a load, which matters where an older block is shorter:
// below version 905, print item 20 of each stage is not in the file and keeps the 0 set here.
void CSystemConfig::InitData() {
  for (auto& stage : m_bPrnForm)
    for (auto& item : stage) item = 0;
  for (int i = 0; i < 3; ++i) {
    m_bPrnSiteiZai[i] = 0;
    m_nPrnZai[i] = -1;
  }
  m_strPrnTitle = "切土補強土工法";
  for (auto& flag : m_bCommonPrnFlag) flag = 0;
  m_bCommonPrnFlag[4] = 2;
  m_nReserved = 0;
  m_bNU0 = 0;
  m_bSikiBunbo = 0;
  m_bSouMaxh = 1;
  m_gammaW = 10.0;
  m_bSIUnit = 1;
  m_bRoundValue = 1;
  m_RoundType = 2;
  m_RoundTypeFs = 2;
  m_RoundTypePr = 0;
  m_ValidCoef = -1;
  m_ValidFs = 3;
  m_ValidPr = 1;
  m_ValidC = 2;
  m_ValidFAI = 4;
  m_ValidKh = 2;
  m_ValidMesh = 0;
  m_stretchStrengthTail = -1;
  m_stretchStrengthHead = -1;
  m_stretchTypeTail = -1;
  m_stretchTypeHead = -1;
  m_stretchAngleTail = 0.0;
  m_stretchAngleHead = 90.0;
  m_bShowABC = 1;
  m_regDist = 2.0;
  m_bEnRegDist = 1;
  m_bIsShowNum = 1;
}

void CSystemConfig::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    for (int s = 0; s < kStages; ++s)
      for (int i = 0; i < kPrnItems; ++i) ar << std::int32_t(CStageManage::GetPrnForm(s, i));
    for (int i = 0; i < 3; ++i)
      ar << std::int32_t(CStageManage::GetPrnSiteiZai(i)) << std::int32_t(CStageManage::GetPrnZai(i));
    ar << CStageManage::GetPrnTitle();
    for (int i = 0; i < kCommonFlags; ++i) ar << std::int32_t(CStageManage::GetCommonPrnFlag(i));
    // Together these five calls must write the same values in the same order as the load branch
    // reads from m_nReserved to m_bIsShowNum; a value added to one of them needs its field there
    // and a version test for older files.
    CCase::SerializeStaticMember(ar);
    CUnitFilter::Serialize(ar);
    CSpSuberi::SerializeStaticMember(ar);
    CSliceList::SerializeStaticMember(ar);
    CHokyozai::SerializeStaticMember(ar);
    return;
  }
  InitData();
  const int version = _talGetDocVer();
  // Five stages of 20 items make 100 integers, against 105 with 21. Reading 105 from an older
  // block would take five values of what follows and shift all the rest.
  const int items = version < kVersionPrnItem20 ? 20 : kPrnItems;
  for (int s = 0; s < kStages; ++s)
    for (int i = 0; i < items; ++i) ar >> m_bPrnForm[s][i];
  for (int i = 0; i < 3; ++i) ar >> m_bPrnSiteiZai[i] >> m_nPrnZai[i];
  ar >> m_strPrnTitle;
  for (auto& flag : m_bCommonPrnFlag) ar >> flag;
  // The stored flag is still read above, to keep the position in the block, and only then
  // replaced.
  if (version < kVersionCommonFlag4) m_bCommonPrnFlag[4] = 2;
  ar >> m_nReserved >> m_bNU0 >> m_bSikiBunbo >> m_bSouMaxh >> m_gammaW;
  ar >> m_bSIUnit >> m_bRoundValue >> m_RoundType >> m_ValidCoef >> m_ValidFs >> m_ValidPr >> m_ValidC >>
      m_ValidFAI >> m_RoundTypeFs >> m_RoundTypePr >> m_ValidMesh;
  // An older block has no value at this place, so nothing may be read; such files get 3 digits,
  // not the 2 of InitData.
  if (version >= kVersionKh)
    ar >> m_ValidKh;
  else
    m_ValidKh = 3;
  ar >> m_stretchStrengthTail >> m_stretchStrengthHead >> m_stretchTypeTail >> m_stretchTypeHead >>
      m_stretchAngleTail >> m_stretchAngleHead >> m_bShowABC;
  ar >> m_regDist >> m_bEnRegDist;
  ar >> m_bIsShowNum;
}

// m_nReserved only holds its place in the block and goes to no setter.
void CSystemConfig::SetStaticMember(bool skip) const {
  if (skip) return;
  for (int s = 0; s < kStages; ++s)
    for (int i = 0; i < kPrnItems; ++i) CStageManage::SetPrnForm(s, i, m_bPrnForm[s][i]);
  for (int i = 0; i < 3; ++i) {
    CStageManage::SetPrnSiteiZai(i, m_bPrnSiteiZai[i]);
    CStageManage::SetPrnZai(i, m_nPrnZai[i]);
  }
  CStageManage::SetPrnTitle(m_strPrnTitle);
  for (int i = 0; i < kCommonFlags; ++i) CStageManage::SetCommonPrnFlag(i, m_bCommonPrnFlag[i]);
  CCase::SetSouMaxh(m_bSouMaxh);
  CCase::SetNU0(m_bNU0);
  CCase::SetSikiBunbo(m_bSikiBunbo);
  CCase::SetGammaW(m_gammaW);
  CUnitFilter::EnableSIUnit(m_bSIUnit);
  CUnitFilter::EnableRoundValue(m_bRoundValue);
  CUnitFilter::SetRoundType(m_RoundType);
  CUnitFilter::SetCoefDigit(m_ValidCoef);
  CUnitFilter::SetValidFs(m_ValidFs);
  CUnitFilter::SetValidPr(m_ValidPr);
  CUnitFilter::SetValidC(m_ValidC);
  CUnitFilter::SetValidFAI(m_ValidFAI);
  CUnitFilter::SetValidKh(m_ValidKh);
  CUnitFilter::SetRoundTypeFs(m_RoundTypeFs);
  CUnitFilter::SetRoundTypePr(m_RoundTypePr);
  CUnitFilter::SetValidMesh(m_ValidMesh);
  // The setter takes the head before the tail in each pair, the reverse of the order in the file.
  CSpSuberi::SetStretchParam(m_stretchTypeHead, m_stretchTypeTail, m_stretchAngleHead, m_stretchAngleTail,
                             m_stretchStrengthHead, m_stretchStrengthTail);
  CSpSuberi::SetShowABC(m_bShowABC);
  CSliceList::SetRegDist(m_regDist);
  CSliceList::SetEnRegDist(m_bEnRegDist);
  CHokyozai::SetShowNumber(m_bIsShowNum);
}

void CSystemConfig::Capture() {
  // The block as the writer makes it, read back at the current version.
  const int saved = _talGetDocVer();
  // Serialize picks its load layout by the global version. If a document of version 900 were in
  // force, 21 items per stage would be written but 20 read back.
  _talSetDocVer(kCurrentVersion);
  // The inner scope ends the storing archive before the file is rewound and read through a second
  // one.
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    Serialize(ar);
  }
  file.Seek(0);
  CArchive ar(&file, CArchive::load);
  Serialize(ar);
  _talSetDocVer(saved);
}
