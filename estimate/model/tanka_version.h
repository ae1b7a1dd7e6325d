// The library-wide version of the unit-price file being read. Readers of the
// unit-price sub-tables consult it to tell which layout the data has; it is
// the current version (1100) until a unit-price file sets it.
#pragma once

int _talGetTankaVer();
void _talSetTankaVer(int version);

// Sets the unit-price version for the lifetime of the object and puts the
// previous value back afterwards, also when a read fails.
class CTankaVerScope {
 public:
  explicit CTankaVerScope(int version) : saved_(_talGetTankaVer()) { _talSetTankaVer(version); }
  ~CTankaVerScope() { _talSetTankaVer(saved_); }
  CTankaVerScope(const CTankaVerScope&) = delete;
  CTankaVerScope& operator=(const CTankaVerScope&) = delete;

 private:
  int saved_;
};
