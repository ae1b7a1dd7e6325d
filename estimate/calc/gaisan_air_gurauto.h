// The estimate of the air-grout drill method (standard 5): the direct cost of
// the reinforcement works per 10 m of construction length from the working
// time of drilling, injection and bar insertion (crew, tool wear, machine
// set, grout, steel, water and fuel), then head treatment, head tightening,
// confirmation tests, slime disposal and the patent fee.
#pragma once

#include "estimate/model/gaisan_base.h"

class CBugaAirGurauto;

class CGaisanAirGurauto : public CGaisanBase {
 public:
  // Grout per 10 m of construction length, m3, worked out by KeisanSagyouTime:
  // consumed while drilling, and injected into the finished holes. Not stored.
  double SakkouTyuunyuuRyou = 0.0;
  double TyuunyuuRyou = 0.0;

  CGaisanAirGurauto() = default;
  ~CGaisanAirGurauto() override = default;
  // The base part, and the two grout volumes when other is one of these.
  CGaisanBase& operator=(const CGaisanBase& other) override;
  CGaisanAirGurauto& operator=(const CGaisanAirGurauto& other);

  // Every row only with detail; days is not used by this standard. A tier
  // whose steel is not the standard type, or missing tables, stop the run
  // with no rows, no flags, total -1 and the days unset.
  void Keisan(int detail, int days) override;

  // Working days per 10 m (to 0.001); resets and fills the grout volumes.
  double KeisanSagyouTime();
  int KeisanRoumu(int detail, double days);
  int KeisanSonmou(int detail);
  int KeisanUnten(int detail, double days);
  int KeisanTyuunyuu(int detail);
  int KeisanKouzai(int detail);
  int KeisanYousui(int detail, double days);
  int KeisanNenryou(int detail, double days);
  int KeisanSlime(int detail);
  int KeisanSyori(int detail);
  int KeisanSimetuke(int detail);
  int KeisanSiken(int detail);
  int KeisanTokkyo(int detail);

 private:
  bool HasTables() const;
  // Head treatment (0), head tightening (1) and confirmation tests (2).
  int KeisanHead(int detail, int work);
  // The closing row of a breakdown table.
  void AddKei(CUtiwake& table, int amount) const;
};
