// The values of a case that the specified-slip dialog writes: the slip's
// safety factors and required forces, the planned safety factors, the
// assumed safety factor Fs0, the back-calculated strength with its type and
// condition, and the entered sums with their option and kind. The
// arrangement and every stage after it were worked with them. Kept before a
// change, they tell whether it changed anything and are put back on No.
#pragma once

#include <array>
#include <cstddef>
#include <iterator>

#include "core/stages/stg1_engine.h"

class CSiteiKeisanValues {
 public:
  explicit CSiteiKeisanValues(const CStg1Engine& e);
  // True when the engine holds another value now (a number by more than 1e-9).
  bool DiffersFrom(const CStg1Engine& e) const;
  void PutBack(CStg1Engine& e) const;

 private:
  static constexpr int kCases = CStg1Engine::kLoadCases;
  using PerCase = double (CStg1Engine::*)[kCases];
  static constexpr PerCase kPerCase[] = {
      &CStg1Engine::PFs,      &CStg1Engine::SiteiFs,  &CStg1Engine::SiteiPr,   &CStg1Engine::GyakuC,
      &CStg1Engine::GyakuFai, &CStg1Engine::KaisekiS, &CStg1Engine::KaisekiT,  &CStg1Engine::KaisekiMr,
      &CStg1Engine::KaisekiMd, &CStg1Engine::KaisekiR};
  static constexpr int CStg1Engine::*kInts[] = {&CStg1Engine::GyakuType, &CStg1Engine::GyakuNQK,
                                                &CStg1Engine::InpKaiseki, &CStg1Engine::TypeKaiseki};

  std::array<std::array<double, kCases>, std::size(kPerCase)> perCase_{};
  std::array<int, std::size(kInts)> ints_{};
  double fs0_;
};
