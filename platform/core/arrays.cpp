/*
 * Archives a string array as a count followed by its texts.
 */
#include "platform/core/arrays.h"

#include "platform/core/archive.h"

void CStringArray::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar.WriteCount(static_cast<std::uint32_t>(GetSize()));
    for (const CString& s : *this) ar << s;
    return;
  }
  const int n = ar.ReadCount(1);  // each text takes at least its length prefix
  // Loading fills a local array, so a failed read leaves this one unchanged.
  CArrayT<CString> texts;
  texts.SetSize(n);
  for (int i = 0; i < n; ++i) ar >> texts[i];
  CArrayT<CString>::Copy(texts);
}
