// The special head-parts catalogue: the four products (UFO cap, navel
// system, flat cap, bell cap F) with their sizes, the name, path and
// description of the parts file ("*.pats") it was read from, its copies and
// comparisons, the built-in values, reading and writing the parts file, and
// what the program does with it at start.
#pragma once

#include <string>

#include "core/reinforcement/parts_peculiar_zai.h"
#include "platform/core/cstring.h"
#include "platform/core/object.h"

class CArchive;
class CTanka;

class CPartsPeculiar : public CObject {
 public:
  static constexpr int kZaiCount = 4;
  static constexpr const char* kMagic = "KORVENTA_PARTS_FILE_TAVIR_DEVELOPMENT_CORP";
  static constexpr int kFileVersion = 102;
  static constexpr const char* kFactoryFileName = "tlParts.pats";
  static constexpr const char* kFactoryDescription = "出荷時の初期値";

  CString m_strFileName;  // the file's name as shown
  CString m_strFilePath;  // full path that ReadParts reads and WriteParts writes
  CString m_strSetumei;   // ファイルの説明
  // The unit prices of the estimate master (borrowed; set by the application
  // after the catalogue is read at start): the part prices of the sizes are
  // edited through it. Copies and reads leave it as it is.
  CTanka* m_pTanka = nullptr;
  CPartsPeculiarZai m_aZai[kZaiCount];

  // The built-in values.
  CPartsPeculiar() { Default(); }
  ~CPartsPeculiar() override { DeleteZaiData(); }
  CPartsPeculiar(const CPartsPeculiar&) = delete;
  CPartsPeculiar& operator=(const CPartsPeculiar&) = delete;

  // Names no file, the factory description, and the built-in products in
  // place of the ones held.
  void Default();
  // Deletes every size of every product.
  void DeleteZaiData();
  // The product of slot 0-3, else null.
  CPartsPeculiarZai* GetPartsPeculiarZai(int slot);
  // Name, path and description, then deep copies of the products.
  void Copy(const CPartsPeculiar* src);
  // Names, paths, descriptions, then the products.
  int IsSame(const CPartsPeculiar* other) const;

  // The whole parts file. Storing writes the current version and returns 1.
  // Loading returns 0 after its message when the file is not a parts file or
  // is newer than this program; an older file is read after a notice. The
  // catalogue changes only when the whole file was read: a damaged file
  // raises CArchiveException and leaves it as it was.
  int SerializePats(CArchive& ar);
  // Reads the file of the path field. Returns 1 when it was read; otherwise
  // the catalogue is unchanged and the user was told why.
  int ReadParts();
  // Writes the catalogue to the path field through a temporary file beside
  // it. Returns 1 when written; otherwise the user sees the system's reason
  // and any file already there is kept.
  int WriteParts();

  // At start: reads the parts file registered for the program, or, when none
  // is, the factory file of the system folder. A missing file leaves the
  // built-in values silently. A file other than the factory one is kept as
  // the catalogue's name and path.
  void LoadAtStart(const CString& registeredPath);
  void LoadAtStart(const CString& registeredPath, const CString& systemFolder);

  // The factory file of a system folder (ending with a separator).
  static CString FactoryPath(const CString& systemFolder);

  // Nothing of the catalogue goes into a project.
  void Serialize(CArchive&) override {}

 private:
  // Reads a whole file's bytes through SerializePats; a damaged file is
  // reported with the file's name. Returns what SerializePats gave, 0 when
  // damaged.
  int ReadBytes(const std::string& bytes, const CString& path);
};
