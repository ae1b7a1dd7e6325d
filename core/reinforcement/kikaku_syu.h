// One kind of reinforcing member (種別) with its materials (owned).
#pragma once

#include <cstddef>
#include <functional>

#include "core/reinforcement/kikaku_zai.h"
#include "platform/core/arrays.h"
#include "platform/core/cstring.h"

class CArchive;

class CKikakuSyu : public CTypedPtrArray<CObArray, CKikakuZai*> {
 public:
  // Fewest bytes a kind takes in a project file or a spec file: a count and
  // an empty name.
  static constexpr std::size_t kMinStoredBytes = 4 + 1;

  int m_nZaiCount = 0;  // material count: the list size after a read, copy or write
  CString m_strName;

  CKikakuSyu() = default;
  // Deletes the materials still in the list, with their sizes.
  ~CKikakuSyu() override { DeleteZaiData(); }
  CKikakuSyu(const CKikakuSyu&) = delete;
  // The name only.
  CKikakuSyu& operator=(const CKikakuSyu& src);

  // Deletes every material with its sizes and empties the list.
  void DeleteZaiData();
  // The name becomes src's and deep copies of its materials are appended;
  // the material count then tells the materials held.
  void Copy(const CKikakuSyu* src);
  // Names, material counts, then the materials up to the count.
  int IsSame(const CKikakuSyu* other) const;
  // The first material of that name, null when none.
  CKikakuZai* GetZaisitu(const CString& name) const;

  // The project layout of the document version: the current one above 715,
  // else Serialize7. Reading replaces the materials by those read; a failed
  // read leaves the kind as it was.
  void Serialize(CArchive& ar) override;
  void Serialize7(CArchive& ar);
  // The kind in a spec file of that version: material count, name, then the
  // materials in the spec-file layout. Reading as above.
  void Serializekkk(CArchive& ar, int version);

 private:
  // Count and name, the old values when asked to skip them, then each
  // material through material(), which reads or writes one.
  void Transfer(CArchive& ar, bool skipOldValues, std::size_t minMaterialBytes,
                const std::function<void(CKikakuZai&)>& material);
};
