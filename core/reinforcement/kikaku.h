// The member-spec catalogue: the kinds of reinforcing member (owned), each
// with its materials and their nominal sizes; the name, path and description
// of the spec file ("*.kkk") it was read from; its look-ups, copies and
// comparisons; reading and writing the spec file, the factory catalogue
// "tlDefZai.rdf" of the system folder, and what the program does with them at
// start.
#pragma once

#include <string>

#include "core/reinforcement/kikaku_syu.h"
#include "platform/core/arrays.h"
#include "platform/core/cstring.h"

class CArchive;
class CTanka;

class CKikaku : public CTypedPtrArray<CObArray, CKikakuSyu*> {
 public:
  static constexpr const char* kMagic = "KORVENTA_KIKAKU_FILE_TAVIR_DEVELOPMENT_CORP";
  static constexpr int kFileVersion = 106;
  static constexpr const char* kFactoryFileName = "tlDefZai.rdf";

  CString m_strFileName;  // the file's name as shown; empty for the factory catalogue
  CString m_strFilePath;  // full path that ReadKikaku reads and WriteKikaku writes
  CString m_strSetumei;   // ファイルの説明
  int m_nSyuCount = 0;    // kind count: the list size after a read, copy or write
  // The unit prices of the estimate master (borrowed; set by the application
  // after the catalogue is read at start): the steel prices of the sizes are
  // edited through it. Copies and reads leave it as it is.
  CTanka* m_pTanka = nullptr;

  CKikaku() = default;
  ~CKikaku() override { DeleteSyuData(); }
  CKikaku(const CKikaku&) = delete;
  CKikaku& operator=(const CKikaku&) = delete;

  // Deletes every kind with its materials and sizes and empties the list.
  void DeleteSyuData();
  // Takes src's count, name, path and description and appends deep copies of
  // its kinds; the count then tells the kinds held.
  void Copy(const CKikaku* src);
  // Descriptions, list sizes, then the kinds pairwise; not the name or path.
  int IsSame(const CKikaku* other) const;
  // The first kind of that name, null when none.
  CKikakuSyu* GetSyubetu(CString name) const;
  // Steel-type code of the named size, -1 when the kind, material or size is
  // not in the catalogue.
  int GetKouzaiType(CString kind, CString material, CString size) const;
  // Total of the material counts of the kinds, and of the size counts of
  // their materials.
  int GetZaisituNum() const;
  int GetYobikeiNum() const;

  // The whole spec file. Storing writes the current version and returns 1.
  // Loading returns 0 after its message when the file is not a spec file or
  // is newer than this program; an older file is read after a notice. The
  // catalogue changes only when the whole file was read: a damaged file
  // raises CArchiveException and leaves it as it was.
  int Serializekkk(CArchive& ar);

  // Reads the file of the path field (the factory file when the path is
  // empty). Returns 1 when it was read; otherwise the catalogue is unchanged
  // and the user was told why.
  int ReadKikaku();
  int ReadKikaku(const CString& systemFolder);
  // Writes the catalogue to the path field through a temporary file beside
  // it. Returns 1 when written; otherwise the user sees the system's reason
  // and any file already there is kept.
  int WriteKikaku();
  // Reads the factory catalogue; on success the catalogue names no file.
  void Default();
  void Default(const CString& systemFolder);
  // Reader of the earlier catalogue file form (kinds in their project layout,
  // no description), appending to the kinds held.
  void ReadKikaku7();

  // At start: reads the spec file registered for the program, or the factory
  // catalogue when none is registered, the registered file is gone or it was
  // refused.
  void LoadAtStart(const CString& registeredPath);
  void LoadAtStart(const CString& registeredPath, const CString& systemFolder);

  // The factory file of a system folder (ending with a separator).
  static CString FactoryPath(const CString& systemFolder);

 private:
  // Reads a whole file's bytes through Serializekkk; a damaged file is
  // reported with the file's name. Returns what Serializekkk gave, 0 when
  // damaged.
  int ReadBytes(const std::string& bytes, const CString& path);
  // Puts read's description, count and kinds in place of ours.
  void TakeFrom(CKikaku& read);
};
