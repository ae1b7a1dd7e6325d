// The front end of the slice-method calculation: makes the calculator of the
// case's formula and computes safety factors and required restraining forces
// of a slice list with or without a reinforcement pattern.
#pragma once

class CCase;
class CHokyoPattern;
class CSliceList;

// The calculator of one slice-method formula.
class CCalcBase {
 public:
  virtual ~CCalcBase() = default;
};

class CCalcDriver {
 public:
  CCalcDriver() = default;
  ~CCalcDriver();
  CCalcDriver(const CCalcDriver&) = delete;
  CCalcDriver& operator=(const CCalcDriver&) = delete;

  // The calculator of the case's formula (0, 1, 2); the driver owns it.
  CCalcBase* CreateCalc(CCase* c);
  // Safety factors of the slices with the pattern's restraining forces. With
  // no slice list every output becomes NO_VALUE.
  void KeisanFsPr(double* out1, double* out2, double* out3, double* out4, double pfsNormal, double pfsQuake,
                  CSliceList* slices, CHokyoPattern* pattern, double* fsNormal, double* fsQuake, int mode);

 private:
  CCalcBase* m_pCalc = nullptr;  // owned
};
