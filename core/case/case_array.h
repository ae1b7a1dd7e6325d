// The ten design cases of a project: the slots that own them, the active
// slot, the comparison record of the cases, the links of every case to the
// application's estimate and facing master data, and the case block of the
// project file.
#pragma once

#include <memory>
#include <vector>

#include "core/case/case_compare.h"
#include "platform/core/cstring.h"
#include "platform/core/object.h"
#include "platform/core/types.h"

class CArchive;
class CCase;
class CEstyFile;
class CHanFile;

class CCaseArray : public CObject {
 public:
  static constexpr int kSlots = 10;

  // The comparison record, then ten cases with their basic shapes.
  CCaseArray();
  ~CCaseArray() override;
  CCaseArray(const CCaseArray&) = delete;
  CCaseArray& operator=(const CCaseArray&) = delete;

  // Deletes the present cases and makes ten new ones (with the basic shape
  // set when withBasicShapes); slot 0 active, default names, comparison
  // record reset.
  void CreateCase(bool withBasicShapes);
  int GetSize() const { return static_cast<int>(m_cases.size()); }
  // The case of slot 0-9; null outside.
  CCase* GetCase(int slot) const;
  int GetActiveCaseId() const { return m_activeCase; }
  CCase* GetActiveCasePtr() const { return GetCase(m_activeCase); }
  // Marks the case of the slot as the active one (and no other). A slot
  // outside 0-9 changes nothing.
  void SetActiveCaseId(int slot);
  // The slot holding the case, -1 when none does.
  int FindMatchPtr(const CCase* c) const;
  // "No.1" to "No.10" as name and default name of the slots.
  void SetDefaultCaseName();
  // The case of the first slot whose name is exactly name; null when none.
  CCase* CaseNameToPtr(const CString& name) const;
  // wanted itself, else wanted followed by "(2)", "(3)" … : the first that
  // no slot bears.
  CString GetUniqeCaseName(const CString& wanted) const;

  // Links the estimate master data into every case (null unlinks).
  void SetEstyFile(CEstyFile* file);
  static void SetEstyFile(CCase* c, CEstyFile* file);
  // Lends the five facing databases of the master data to every case.
  void SetHanFile(CHanFile* file);
  static void SetHanFile(CCase* c, CHanFile* file);

  CCaseCompare* GetCaseCompare() { return &m_compare; }

  // The cases of the open project, which the settings shared by all cases
  // (the detailed calculation conditions) reach; the application names its
  // array. Null while none is named.
  static CCaseArray* Project();
  static void SetProject(CCaseArray* cases);

  // Not used for the project file.
  void Serialize(CArchive&) override {}
  // The case block of the project file at the document version. Reading is
  // all or nothing: the ten cases are read into new cases (which take over
  // the stage link and facing databases lent to the old ones) that replace
  // the present ones, with the active slot and the comparison record (read
  // from the defaults of a new project), only when the whole block was read.
  // A short or corrupt block, a case start outside the file or an active slot
  // outside 0-9 raises CArchiveException and leaves every case, and the
  // class-wide options of the cases, as they were. What a successful read
  // has to tell (the notice of outdated facing kinds, the results cleared
  // with a condition read as no value) waits for TellRead.
  void Serialize(CArchive& ar, CEstyFile* esty);
  // Shows, once, what the last read has to tell: called once the project
  // read is shown (a message lets the windows paint while it is up, and
  // until then they hold the cases the read replaced).
  void TellRead();
  // Whether the project the last read made differs from its file: it
  // cleared results worked with a condition it read as no value or found
  // stored blank, or put a display value back within what its dialog gives
  // (a contour pitch, level or display bound, a grid pitch).
  bool IsChangedOnRead() const { return m_bChangedOnRead; }

 private:
  void Store(CArchive& ar);
  void Load(CArchive& ar, CEstyFile* esty);

  std::vector<std::unique_ptr<CCase>> m_cases;  // always ten after construction
  CCaseCompare m_compare;
  int m_activeCase = 0;
  bool m_bChangedOnRead = false;
  struct Notice {
    CString text;
    UINT type;
  };
  std::vector<Notice> m_readNotices;
};
