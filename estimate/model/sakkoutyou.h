// One drilling-length row of the construction quantities: one used member,
// its drilled length in each of the five estimating soil classes and the
// lengths, spacing and diameter the estimate prices it by.
#pragma once

#include <cstddef>

#include "estimate/model/no_value.h"

class CArchive;

class CSakkoutyou {
 public:
  static constexpr int kSoilClasses = 5;

  // Drilled length in each soil class (0 clayey or sandy soil, 1 gravelly
  // soil, 2 soil with boulders, 3 soft rock, 4 hard rock), to 0.001 m.
  double DosituL[kSoilClasses] = {0.0, 0.0, 0.0, 0.0, 0.0};
  double SakkouL = talcost::NO_VALUE;    // drilling length of the member (the hole), m
  double Koubai = talcost::NO_VALUE;     // slope gradient at the member, radians
  double ZenL = talcost::NO_VALUE;       // bar length: drilling length plus the extra length, m
  double HanAtusa = talcost::NO_VALUE;   // facing thickness at the member head
  double Pitch = talcost::NO_VALUE;      // horizontal spacing of the members, m
  double Sakkoukei = talcost::NO_VALUE;  // drilling diameter, mm

  // The oldest stored row: the five lengths, the drilling length and the gradient.
  static constexpr std::size_t kMinStoredBytes = 7 * 8;

  CSakkoutyou() = default;
  CSakkoutyou(const CSakkoutyou&) = default;
  CSakkoutyou& operator=(const CSakkoutyou&) = default;
  virtual ~CSakkoutyou() = default;

  // Soft-rock or hard-rock length greater than 0.
  bool IsRock() const;
  // Slope-gradient class: 0 gentler than 1:1.0 (or not set), 1 between 1:1.0
  // and 1:0.5, 2 steeper than 1:0.5.
  int GetKoubaiKubun() const;

  // Storing writes all eleven values. Loading reads the five lengths, the
  // drilling length and the gradient always, the bar length from version 160,
  // the facing thickness from 404, the spacing from 415 and the diameter from
  // 1114. A failed read leaves the row as it was. Returns 1.
  int Serialize(CArchive& ar, int version);
};
