// Writing the exchanges' text files.
#include "app/exchange/text_export.h"

#include "platform/core/cp932.h"
#include "platform/core/file.h"

namespace xchg {

bool WriteExportText(const CString& path, const std::string& utf8) {
  try {
    plat::WriteFileBytes(path, Utf8ToCp932(utf8));
    return true;
  } catch (const CFileException&) {
    return false;
  }
}

}  // namespace xchg
