// The settings block of the project file: the program-wide settings that
// live in class-wide values of the libraries (the report selection, the
// calculation options and water unit weight of the cases, the unit and
// rounding rules, the slip-surface extension, the maximum slice width, the
// member numbers). Storing writes the live values; loading reads into the
// fields only, and SetStaticMember hands them on, so a block can be read and
// discarded.
#pragma once

#include <cstdint>

#include "platform/core/cstring.h"

class CArchive;

class CSystemConfig {
 public:
  static constexpr int kStages = 5;
  static constexpr int kPrnItems = 21;
  static constexpr int kCommonFlags = 10;

  CSystemConfig() { InitData(); }
  virtual ~CSystemConfig() = default;

  void InitData();
  // Storing: the block from the live values. Loading: InitData, then the
  // block of the document version in force into the fields (a short block
  // raises CArchiveException).
  void Serialize(CArchive& ar);
  // Hands every field to its class-wide value; does nothing when skip.
  void SetStaticMember(bool skip) const;
  // The fields from the live values (what Serialize would store).
  void Capture();

  std::int32_t m_bPrnForm[kStages][kPrnItems];
  std::int32_t m_bPrnSiteiZai[3];
  std::int32_t m_nPrnZai[3];
  CString m_strPrnTitle;
  std::int32_t m_bCommonPrnFlag[kCommonFlags];
  std::int32_t m_nReserved;
  std::int32_t m_bNU0;
  std::int32_t m_bSikiBunbo;
  std::int32_t m_bSouMaxh;
  double m_gammaW;
  std::int32_t m_bSIUnit;
  std::int32_t m_bRoundValue;
  std::int32_t m_RoundType;
  std::int32_t m_RoundTypeFs;
  std::int32_t m_RoundTypePr;
  std::int32_t m_ValidCoef;
  std::int32_t m_ValidFs;
  std::int32_t m_ValidPr;
  std::int32_t m_ValidC;
  std::int32_t m_ValidFAI;
  std::int32_t m_ValidKh;
  std::int32_t m_ValidMesh;
  std::int32_t m_stretchStrengthTail;
  std::int32_t m_stretchStrengthHead;
  std::int32_t m_stretchTypeTail;
  std::int32_t m_stretchTypeHead;
  double m_stretchAngleTail;
  double m_stretchAngleHead;
  std::int32_t m_bShowABC;
  double m_regDist;
  std::int32_t m_bEnRegDist;
  std::int32_t m_bIsShowNum;
};
