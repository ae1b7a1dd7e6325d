/*
 * Gathers the master tables in one object and gives access to them as a group, by index or through
 * their editors. The constructor sets the library-wide file versions, GetTables and GetBuga hand
 * out addresses of the members, and each dialog method forwards its own table to a free function.
 * All pointers refer to this very object, so they must not outlive it, and a copy has tables of
 * its own.
 */
#include "estimate/master/esty_file.h"

#include "estimate/dialogs/buga_editors.h"
#include "estimate/dialogs/tanka_editor.h"
#include "estimate/model/tanka_version.h"

// The members are already built when this body runs. The versions are shared by the whole library,
// so building another CEstyFile sets all thirteen again, whereas copying one leaves them alone.
CEstyFile::CEstyFile() {
  _talSetBugaIVer(CBugaSijoTanka::kVersion);
  _talSetBugaKVer(CBugaKensetusyou::kVersion);
  _talSetBugaRVer(CBugaRockBolt::kVersion);
  _talSetBugaDVer(CBugaDobokuTanka::kVersion);
  _talSetBugaAVer(CBugaAirGurauto::kVersion);
  _talSetBugaSVer(CBugaSoilNails::kVersion);
  _talSetBugaNnfVer(CBugaNnf::kVersion);
  _talSetBugaUtnVer(CBugaUtn::kVersion);
  _talSetBugaEsnVer(CBugaEsn::kVersion);
  _talSetBugaEghVer(CBugaEgh::kVersion);
  _talSetBugaHalVer(CBugaHal::kVersion);
  _talSetTankaVer(CTanka::kVersion);
  _talSetSetteiVer(CSettei::kVersion);
}

// The list is matched by position with the fields of CEstyTablePointers, so a new table must go
// into the same place in both.
CEstyTablePointers CEstyFile::GetTables() {
  return {&m_BugaSijoTanka, &m_BugaKensetusyou, &m_BugaRockBolt, &m_BugaDobokuTanka, &m_BugaAirGurauto,
          &m_BugaSoilNails, &m_BugaNnf,         &m_BugaUtn,      &m_BugaEsn,         &m_BugaEgh,
          &m_BugaHal,       &m_Tanka,           &m_Settei};
}

// The index is not the estimate standard number: the soil-nail table is standard 4 but index 5.
// The array is built on each call because the addresses belong to this instance. Raising
// kBugaCount without adding an entry leaves a null pointer at the end, which SetAppPath would
// dereference.
CBuga* CEstyFile::GetBuga(int index) {
  CBuga* const tables[kBugaCount] = {&m_BugaSijoTanka, &m_BugaKensetusyou, &m_BugaRockBolt, &m_BugaDobokuTanka,
                                     &m_BugaAirGurauto, &m_BugaSoilNails,  &m_BugaNnf,      &m_BugaUtn,
                                     &m_BugaEsn,        &m_BugaEgh,        &m_BugaHal};
  return index >= 0 && index < kBugaCount ? tables[index] : nullptr;
}

void CEstyFile::SetAppPath(const CString& path) {
  for (int i = 0; i < kBugaCount; ++i) GetBuga(i)->AppPath = path;
  m_Tanka.AppPath = path;
}

// The leading :: is needed because each method has the name of the free function it calls; without
// it the lookup would stop at the member, which takes other arguments.
void CEstyFile::BugaSijoTankaDlgShow() { ::BugaSijoTankaDlgShow(&m_BugaSijoTanka); }
void CEstyFile::BugaKensetusyouDlgShow() { ::BugaKensetusyouDlgShow(&m_BugaKensetusyou); }
void CEstyFile::BugaRockBoltDlgShow(int part) { ::BugaRockBoltDlgShow(&m_BugaRockBolt, part); }
void CEstyFile::BugaDobokuTankaDlgShow() { ::BugaDobokuTankaDlgShow(&m_BugaDobokuTanka); }
void CEstyFile::BugaAirGurautoDlgShow() { ::BugaAirGurautoDlgShow(&m_BugaAirGurauto); }
void CEstyFile::BugaSoilNailsDlgShow() { ::BugaSoilNailsDlgShow(&m_BugaSoilNails); }
void CEstyFile::BugaNnfDlgShow() { ::BugaNnfDlgShow(&m_BugaNnf); }
void CEstyFile::BugaUtnDlgShow() { ::BugaUtnDlgShow(&m_BugaUtn); }
void CEstyFile::BugaEsnDlgShow() { ::BugaEsnDlgShow(&m_BugaEsn); }
void CEstyFile::BugaEghDlgShow() { ::BugaEghDlgShow(&m_BugaEgh); }
void CEstyFile::BugaHalDlgShow() { ::BugaHalDlgShow(&m_BugaHal); }
// This editor and the next two work on the same m_Tanka, so a change made in one is there when
// another opens.
void CEstyFile::TankaDlgShow() { ::TankaDlgShow(&m_Tanka); }
void CEstyFile::TankaSonmouDlgShow() { ::TankaSonmouDlgShow(&m_Tanka); }
void CEstyFile::TankaZairyouDlgShow() { ::TankaZairyouDlgShow(&m_Tanka); }
void CEstyFile::SetteiDlgShow() { ::SetteiDlgShow(&m_Settei); }
