/*
 * Keeps one case's estimate options and its two condition sets, and ties them to the master tables
 * and the estimate runs. The setters change only the edited set, m_JoukenGaisan, while LinkPointer
 * gives runs the calculation set, so an edit does not reach a linked run by itself. SetKohoType
 * and SetKouzaiTypeJouken bring the standard into line with the method and the steel type, and
 * CheckKoho tests the result.
 */
#include "estimate/model/esty_manager.h"

#include "platform/core/archive.h"
#include "estimate/master/esty_file.h"
#include "estimate/model/gaisan_res.h"

namespace {
// The product name of the SR-type soil nail.
const char* const kSoilNailSR = "SPソイルネイル-SR型";
}  // namespace

void CEstyManager::Clear() {
  m_JoukenGaisan.Clear();
  // Null keeps the present tables; the call is made to assign them to the freshly cleared
  // conditions.
  SetEstyPointer(nullptr);
  m_JoukenGaisanCalc.Clear();
}

void CEstyManager::SetEstyPointer(CEstyFile* file) {
  if (file) m_tables = file->GetTables();
  m_JoukenGaisan.Tables = m_tables;
}

void CEstyManager::LinkPointer(CGaisanRes* run) {
  if (!run) return;
  if (CGaisanBase* method = run->GetGaisan()) {
    method->SetTables(m_tables);
    // The run borrows the address of a member, so this manager must outlive its use of the
    // conditions. Loading and copying swap contents and leave the address valid.
    method->SetJoukenGaisan(&m_JoukenGaisanCalc);
  }
  if (CGaisanHanBase* han = run->GetGaisanHan()) han->m_pJoukenGaisan = &m_JoukenGaisanCalc;
}

int CEstyManager::Serialize(CArchive& ar, int version) {
  if (ar.IsStoring()) {
    ar << m_isGaisan << m_isDays;
    m_JoukenGaisan.Serialize(ar, version);
    m_JoukenGaisanCalc.Serialize(ar, version);
    return 1;
  }
  int isGaisan = 0;
  // An option or condition set the version lacks keeps its present value: version 500 brings the
  // calculation conditions but not the days option.
  int isDays = m_isDays;
  ar >> isGaisan;
  if (version >= 902) ar >> isDays;
  CJoukenGaisan input(m_JoukenGaisan);
  input.Serialize(ar, version);
  CJoukenGaisan calc(m_JoukenGaisanCalc);
  if (version >= 350) calc.Serialize(ar, version);
  m_isGaisan = isGaisan;
  m_isDays = isDays;
  m_JoukenGaisan.Swap(input);
  m_JoukenGaisanCalc.Swap(calc);
  return 1;
}

void CEstyManager::Copy(const CEstyManager* other) {
  if (!other || other == this) return;
  // Both copies are made before anything is changed, so a failure while copying leaves this
  // manager as it was.
  CJoukenGaisan input(other->m_JoukenGaisan);
  CJoukenGaisan calc(other->m_JoukenGaisanCalc);
  m_isGaisan = other->m_isGaisan;
  m_isDays = other->m_isDays;
  m_JoukenGaisan.Swap(input);
  m_JoukenGaisanCalc.Swap(calc);
}

void CEstyManager::SetKohoType(int method) {
  CJoukenGaisan& j = m_JoukenGaisan;
  j.KohoType = method;
  // The standard is kept when the new method allows it, else it falls back to 0. Standard 5, for
  // example, survives a change to method 2 but becomes 0 under method 1.
  const int s = j.SekisanKijun;
  switch (method) {
    case 0:
    case 2:
    case 13:
      if (!(s == 0 || s == 1 || s == 2 || s == 5)) j.SekisanKijun = 0;
      break;
    case 1:
    case 5:
    case 7:
    case 9:
    case 10:
      if (!(s == 0 || s == 1 || s == 2)) j.SekisanKijun = 0;
      break;
    case 3:
      j.SekisanKijun = 0;
      m_isGaisan = 0;
      m_isDays = 0;
      break;
    case 4:
      j.SekisanKijun = 4;
      j.DasetuHousiki = 0;
      break;
    case 6:
      j.SekisanKijun = 6;
      j.AsibaKeisan = 0;
      m_isDays = 0;
      break;
    case 8:
      j.SekisanKijun = 7;
      break;
    case 11:
      j.SekisanKijun = 8;
      break;
    case 12:
      j.SekisanKijun = 9;
      break;
    case 14:
      j.SekisanKijun = 10;
      break;
    default:  // methods above 14 (and below 0) change nothing else
      break;
  }
}

namespace {
// The standard a method fixes, or -1 when the method leaves it open.
int FixedKijun(int method) {
  switch (method) {
    case 4:
      return 4;
    case 6:
      return 6;
    case 8:
      return 7;
    case 11:
      return 8;
    case 12:
      return 9;
    case 14:
      return 10;
    default:
      return -1;
  }
}
}  // namespace

bool CEstyManager::CheckKoho(int method) const {
  if (method != m_JoukenGaisan.KohoType) return false;
  const int fixed = FixedKijun(method);
  return fixed < 0 || m_JoukenGaisan.SekisanKijun == fixed;
}

void CEstyManager::SetKouzaiTypeJouken(int type) {
  CJoukenGaisan& j = m_JoukenGaisan;
  const int m = j.KohoType;
  if (m > 14) return;
  if (m == 11) {
    j.SekisanKijun = 8;
    // Method 11 is handled before the other fixed standards because the steel type also chooses
    // KikaiEsn here.
    j.KikaiEsn = (type == 0) ? 2 : 0;
    return;
  }
  const int fixed = FixedKijun(m);
  if (fixed >= 0) {
    j.SekisanKijun = fixed;
    return;
  }
  if (type == 1) {
    j.SekisanKijun = 2;
    j.Koukabe = 1;
  } else if (type == 0 && j.SekisanKijun == 2 && j.KikaiRockBolt < 5) {
    j.Koukabe = 0;
  }
}

void CEstyManager::SetKouzaiSR(const CString& product) {
  // Under other methods the flag keeps its last value.
  if (m_JoukenGaisan.KohoType != 4) return;
  m_JoukenGaisan.IsSRType = (product == kSoilNailSR) ? 1 : 0;
}

void CEstyManager::SetSakkou(int fixed, double diameter) {
  m_JoukenGaisan.SakkoukeiKotei = fixed;
  m_JoukenGaisan.Sakkoukei = diameter;
}

CString CEstyManager::CheckKouzaiType(const CString& name, int type) const {
  return m_JoukenGaisan.CheckKouzaiType(name, type);
}
