// A cost table: a header (total, base quantity, standard name or table
// number, the cost and day titles, two condition lines, the day totals) and
// the ordered list of its cost rows. Each row owns a child table with its own
// breakdown, so the tables of an estimate form a tree under the summary table
// ("総括表"). The kind of a table is carried in words by its titles: "集計表",
// "内訳書", "単価表", "日数表", "数量表".
#pragma once

#include "estimate/model/no_value.h"
#include "platform/core/arrays.h"
#include "platform/core/cstring.h"

class CArchive;
class CKoujihiData;

class CUtiwake {
 public:
  int Goukei = -1;                        // total amount, yen; -1 = not computed
  double Value = 0.0;                     // a real value carried with the header
  int Kijun = -1;                         // base quantity: 10 per 10 m, 100 per 100 bars, 1 per unit
  CString Label;                          // standard name, or the table's number ("第%d号")
  CString Title;                          // title as a cost table
  CString TitleDays;                      // title as a days table
  CString Jouken1;                        // first condition line under the title
  CString Jouken2;                        // second condition line
  CString Text6;                          // a sixth text carried with the header
  double DaysValue = talcost::NO_VALUE;   // first day value, carried with the header
  double DaysGoukei = talcost::NO_VALUE;  // working days of the whole table
  double KoyomiGoukei = talcost::NO_VALUE;  // calendar days of the whole table
  // The rows in display order; the table owns them.
  CTypedPtrArray<CPtrArray, CKoujihiData*> AryKoujihi;

  CUtiwake() = default;
  // A deep copy of the header and every row with its subtree.
  CUtiwake(const CUtiwake& other);
  CUtiwake& operator=(const CUtiwake& other);
  virtual ~CUtiwake();

  // The header back to its defaults and every row deleted.
  void Clear();
  // Every row deleted; the header stays.
  void RemoveAllKoujihi();
  int GetSize() const { return AryKoujihi.GetSize(); }
  CKoujihiData* GetAt(int i) const { return AryKoujihi[i]; }

  // Base quantity, label, the title as both cost and day title, and the two
  // condition lines.
  void SetTitle(int kijun, const CString& label, const CString& title, const CString& jouken1,
                const CString& jouken2);
  void SetTitleDays(int kijun, const CString& label, const CString& title, const CString& titleDays,
                    const CString& jouken1, const CString& jouken2);

  // New rows filled by the row's setter of the same name and appended; the
  // table keeps ownership of the row returned.
  CKoujihiData* AddSoukatu(const CString& kousyu, const CString& name, const CString& kikaku, int kingaku,
                           const CString& bikou);
  CKoujihiData* AddSoukatuDays(const CString& kousyu, const CString& name, const CString& kikaku, int kingaku,
                               double days, double koyomi, const CString& bikou);
  CKoujihiData* AddData(const CString& name, const CString& kikaku1, const CString& kikaku2, const CString& tani,
                        double suuryou, int tanka, int kingaku, const CString& bikou1, const CString& bikou2);
  CKoujihiData* AddDataDays(const CString& name, const CString& kikaku1, const CString& kikaku2,
                            const CString& tani, double suuryou, int tanka, int kingaku, double daysRate,
                            double days, double koyomi, const CString& bikou1, const CString& bikou2);
  // Appends a deep copy of the row and returns the copy.
  CKoujihiData* AddCopy(const CKoujihiData& row);
  // Appends a row the table takes over (null is ignored); returns it.
  CKoujihiData* Add(CKoujihiData* row);

  // The header of other, and deep copies of its rows in place of this table's
  // rows (the copies are made before anything is replaced). Returns the number
  // of rows copied.
  int Copy(const CUtiwake& other);
  // The header fields of other only; the rows stay.
  void CopyHeader(const CUtiwake& other);

  // Stores the whole header, or loads the fields the project-file version
  // holds: the day title from 910, the second condition line from 420, the
  // sixth text from 440, the first day value and working days from 902, the
  // calendar days from 909; fields not read keep their values. Rows are
  // neither stored nor loaded. A short stream throws CArchiveException and
  // leaves the header as it was. Returns 1.
  int Serialize(CArchive& ar, int version);
};
