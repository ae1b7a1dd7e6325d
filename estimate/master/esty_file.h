// The application-wide master data of the estimate: the eleven labour-rate
// tables, the unit-price table and the estimate settings. The application
// owns exactly one, loads the tables at start, links them into every case
// and opens their editors from its menus.
#pragma once

#include "estimate/master/buga_air_gurauto.h"
#include "estimate/master/buga_doboku_tanka.h"
#include "estimate/master/buga_egh.h"
#include "estimate/master/buga_esn.h"
#include "estimate/master/buga_hal.h"
#include "estimate/master/buga_kensetusyou.h"
#include "estimate/master/buga_nnf.h"
#include "estimate/master/buga_rock_bolt.h"
#include "estimate/master/buga_sijo_tanka.h"
#include "estimate/master/buga_soil_nails.h"
#include "estimate/master/buga_utn.h"
#include "estimate/master/tanka.h"
#include "estimate/model/master_tables.h"
#include "estimate/model/settei.h"

class CEstyFile {
 public:
  CBugaSijoTanka m_BugaSijoTanka;
  CBugaKensetusyou m_BugaKensetusyou;
  CBugaRockBolt m_BugaRockBolt;
  CBugaDobokuTanka m_BugaDobokuTanka;
  CBugaAirGurauto m_BugaAirGurauto;
  CBugaSoilNails m_BugaSoilNails;
  CBugaNnf m_BugaNnf;
  CBugaUtn m_BugaUtn;
  CBugaEsn m_BugaEsn;
  CBugaEgh m_BugaEgh;
  CBugaHal m_BugaHal;
  CTanka m_Tanka;
  CSettei m_Settei;

  // Every table with its factory values; every library-wide file version set
  // to the current one.
  CEstyFile();
  CEstyFile(const CEstyFile&) = default;
  CEstyFile& operator=(const CEstyFile&) = default;
  virtual ~CEstyFile() = default;

  // The thirteen tables in the order every estimate links them.
  CEstyTablePointers GetTables();
  // The eleven labour-rate tables in that order.
  CBuga* GetBuga(int index);
  static constexpr int kBugaCount = 11;

  // The application folder of the eleven labour-rate tables and of the
  // unit-price table; the settings have none.
  void SetAppPath(const CString& path);

  // The editors of the tables, each modal on the table it edits.
  void BugaSijoTankaDlgShow();
  void BugaKensetusyouDlgShow();
  // 0 crew make-up, 1 drilling, 2 drilling-tool wear, 3 other work types; any
  // other value opens nothing.
  void BugaRockBoltDlgShow(int part);
  void BugaDobokuTankaDlgShow();
  void BugaAirGurautoDlgShow();
  void BugaSoilNailsDlgShow();
  void BugaNnfDlgShow();
  void BugaUtnDlgShow();
  void BugaEsnDlgShow();
  void BugaEghDlgShow();
  void BugaHalDlgShow();
  void TankaDlgShow();
  void TankaSonmouDlgShow();
  void TankaZairyouDlgShow();
  void SetteiDlgShow();
};
