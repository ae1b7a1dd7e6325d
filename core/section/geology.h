// The soil-type list: reference soil constants by soil kind and state that the
// soil-constant dialogs offer as reference values ("参考値"). One list serves
// the whole application; it lives in the text file "GeoProp.txt" beside the
// program, one line per soil type:
//
//   kind w1 w2 w2 phi c spare w1SI w2SI cSI state CR LF
//
// eleven tokens separated by single spaces, each number "%7.3lf", the spaces
// of the kind written as '@', the state as it is (empty: the line ends with
// the space before it). The file is CP932 on disk.
//
// Every list read from a file is written back so that it reads as the same
// list: a number that three decimals would change is written with the digits
// it needs; unset numbers at the end of a line without a state are left out
// (a blank line stays blank); an empty kind leaves the line starting with the
// separator, which the reader takes for "no kind".
#pragma once

#include <string>

#include "core/geometry/dpoint.h"
#include "platform/core/arrays.h"
#include "platform/core/cstring.h"
#include "platform/core/object.h"

class CArchive;

class CGeology : public CObject {
 public:
  // Longest kind and state a line of the file holds, in CP932 bytes; a
  // longer token is cut at a character boundary when the file is read.
  static constexpr int kMaxKindBytes = 35;
  static constexpr int kMaxStateBytes = 39;

  CGeology() = default;
  CGeology(const CGeology&) = default;
  CGeology& operator=(const CGeology&) = default;

  void SetData(const CString& kind, double moist, double saturate, double phi, double c, double spare,
               double moistSI, double saturateSI, double cSI, const CString& state);
  // toSpace: every '@' of the kind becomes a space; otherwise every space '@'.
  void NameCnv(bool toSpace);
  // The kind and the eight values (not the state).
  void Serialize(CArchive& ar) override;

  // Unit weights and cohesion in the unit system in force (CUnitFilter).
  double Get_moist() const;
  double Get_saturate() const;
  double Get_c() const;
  void Set_moist(double v);
  void Set_saturate(double v);
  void Set_c(double v);

  // One line of the file, without its line end (UTF-8).
  CString FormatLine() const;
  // Reads the fields of one line (UTF-8, line end removed) into this soil
  // type, as "%s %lf %lf %lf %lf %lf %lf %lf %lf %lf %s" would: tokens 3 and 4
  // both give the saturated weight, the state is read up to its first white
  // space, and reading stops at the first token that does not fit, leaving
  // the later fields as they are. '@' of the kind are not converted here.
  // A line that starts with white space followed by a whole number has an
  // empty kind and starts with the numbers.
  void ParseLine(const CString& line);

  CString m_kind;                // 種類
  double m_moist = NO_VALUE;     // wet unit weight (tf/m3)
  double m_saturate = NO_VALUE;  // saturated unit weight (tf/m3)
  double m_phi = NO_VALUE;       // friction angle (degrees)
  double m_c = NO_VALUE;         // cohesion (tf/m2)
  double m_spare = NO_VALUE;     // fifth value, read by nothing
  double m_moistSI = NO_VALUE;   // wet unit weight (kN/m3)
  double m_saturateSI = NO_VALUE;
  double m_cSI = NO_VALUE;       // cohesion (kN/m2)
  CString m_state;               // 状態
};

class CGeologyArray : public CObArray {
 public:
  // Name of the list file and the largest file the reader accepts (a
  // reference table edited in a dialog; the default list takes under 2 KB).
  static constexpr const char* kFileName = "GeoProp.txt";
  static constexpr long long kMaxFileBytes = 1 << 20;

  CGeologyArray() = default;
  ~CGeologyArray() override;
  CGeologyArray(const CGeologyArray&) = delete;
  CGeologyArray& operator=(const CGeologyArray&) = delete;

  CGeology* GetGeology(int index) const;

  // Deletes every soil type.
  void Init();
  // Appends the fifteen default soil types.
  void Default();
  CGeology* AddNew(const CString& kind, double moist, double saturate, double phi, double c, double spare,
                   double moistSI, double saturateSI, double cSI, const CString& state);

  // Reads the file into a new list and puts it in place of this one only
  // when it was read: a file that cannot be read, is larger than
  // kMaxFileBytes or holds no line leaves this list as it was and returns
  // false. A file without any line or too large shows a message first.
  bool Load(const CString& path);
  // Load of the file's bytes.
  bool LoadBytes(const std::string& bytes);
  // Writes every soil type, one line each (temporary file and rename);
  // false when the file cannot be written. A list whose file would be
  // larger than kMaxFileBytes is not written (the old file stays) and the
  // user is told. A name CP932 cannot hold is not written as "?": the
  // list is not saved (false).
  bool Save(const CString& path) const;
  // The file's bytes as Save writes them.
  std::string SaveBytes() const;
  // The list from GeoProp.txt in folder (the program's folder when omitted),
  // or the default list when that cannot be read.
  void ReadData();
  void ReadData(const CString& folder);
  // Writes the list to GeoProp.txt in folder (the program's folder when omitted).
  bool WriteData() const;
  bool WriteData(const CString& folder) const;
  // Init, then a copy of every soil type of source.
  void Copy(const CGeologyArray* source);

  // The application's list (not owned here).
  static void SetGeoList(CGeologyArray* list) { m_pGeoList = list; }
  static CGeologyArray* GetGeoList() { return m_pGeoList; }

 private:
  static CString FilePath(const CString& folder);
  static CGeologyArray* m_pGeoList;
};
