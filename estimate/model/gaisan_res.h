// The estimate of one reinforcement pattern: its construction quantities, the
// method estimate of the chosen standard and the facing-works estimate beside
// it. The pattern owns one, fills the quantities and asks it to run.
//
// The calculators of the estimate standards are not in the program yet: the
// quantities and the owner's flags are here, while choosing, running, copying
// and storing the calculators answer through NotBuiltYet.
#pragma once

#include "estimate/model/jouken_sekou.h"

class CArchive;
class CUtiwake;

class CGaisanRes {
 public:
  CGaisanRes() = default;
  CGaisanRes(const CGaisanRes&) = delete;
  CGaisanRes& operator=(const CGaisanRes&) = delete;
  virtual ~CGaisanRes() = default;

  CJoukenSekou& GetJoukenSekou() { return m_JoukenSekou; }
  const CJoukenSekou& GetJoukenSekou() const { return m_JoukenSekou; }
  CTypedPtrArray<CPtrArray, CSakkoutyou*>& GetArySakkoutyou() { return m_JoukenSekou.ArySakkoutyou; }

  // Set by the owner when the used members mix standard and self-drilling steel.
  void SetKouzaiKonzai(bool mixed) { m_isKouzaiKonzai = mixed; }
  bool IsKouzaiKonzai() const { return m_isKouzaiKonzai; }
  // Set by the owner when a used member's special part is missing.
  void SetPartsErr(bool missing) { m_isPartsErr = missing; }
  bool IsPartsErr() const { return m_isPartsErr; }
  // The table a breakdown viewer last asked to print (borrowed).
  void SetPrintUtiwake(CUtiwake* table) { m_pPrintUtiwake = table; }
  CUtiwake* GetPrintUtiwake() const { return m_pPrintUtiwake; }
  // The quantities carry a facing.
  bool IsHan() const { return m_JoukenSekou.KindHan != -1; }

  // Replaces the method estimate by the calculator of the standard 0-10.
  void CreateGaisan(int standard);
  // Runs both estimates (detail non-zero: with breakdown rows; days non-zero:
  // with construction days) and numbers the tables.
  void Keisan(int detail, int days);
  // Copies another run of the same standard.
  void Copy(const CGaisanRes* other);
  // The run in the project file. Until the calculators exist this refuses
  // with CArchiveException after saying so, so nothing is read or written
  // half-way.
  int Serialize(CArchive& ar, int version);

 private:
  CJoukenSekou m_JoukenSekou;
  CUtiwake* m_pPrintUtiwake = nullptr;
  bool m_isKouzaiKonzai = false;
  bool m_isPartsErr = false;
};
