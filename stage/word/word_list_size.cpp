// The size of the result lists a Word report is about to write, told before
// it starts: a list of hundreds of thousands of rows makes a document of
// thousands of pages that takes minutes to write and to open, and one past
// what a .docx file can hold is refused before anything is asked or
// written, rather than after minutes of writing.
#include <string>

#include "core/case/case.h"
#include "core/stability/rep_engine.h"
#include "platform/core/format.h"
#include "platform/core/ui.h"
#include "platform/core/zip_archive.h"
#include "stage/controller/stage_manage.h"
#include "stage/word/stage_print_word.h"

namespace {
// The rows of one list page (46 lines): the search list's head takes 3 and
// its foot 1; the back-analysis list has no foot.
constexpr long long kSearchListRowsPerPage = 42;
constexpr long long kBackListRowsPerPage = 43;
// The title and head of a list's first page, in rows.
constexpr long long kListFirstPageRows = 2;

// A number with thousands separators: "582,959".
CString Grouped(long long n) {
  const std::string digits = std::to_string(n);
  std::string out;
  out.reserve(digits.size() + digits.size() / 3);
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && digits[i] != '-' && digits[i - 1] != '-' && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

long long ListPages(long long rows, long long perPage) {
  return rows > 0 ? (rows + kListFirstPageRows + perPage - 1) / perPage : 0;
}
}  // namespace

int CStagePrintWord::ReportModel(CCase* c) {
  const int chosen = CStageManage::GetCommonPrnFlag(4);
  if (!c) return chosen;
  if (c->IsKasetu()) return 3;
  if (!c->IsQuake()) return 0;
  return chosen;
}

CStagePrintWord::ListSize CStagePrintWord::ReportListSize(int stage, int type) {
  ListSize size;
  if (type != 0 || stage != 1 || !m_pCase) return size;
  auto add = [&size](long long rows, long long perPage, unsigned long long rowBytes) {
    if (rows <= 0) return;
    ++size.lists;
    size.rows += rows;
    size.pages += ListPages(rows, perPage);
    size.bytes += static_cast<unsigned long long>(rows) * rowBytes;
  };
  // The search list, once a model: both models write it twice.
  if (CanWord(1, 2)) {
    CRepEngine* engine = m_pCase->GetStg1RepEng();
    const long long rows = engine ? engine->GetSerialSize() : 0;
    const int lists = ReportModel(m_pCase) == 2 ? 2 : 1;
    for (int i = 0; i < lists; ++i) add(rows, kSearchListRowsPerPage, kSearchListRowBytes);
  }
  // The back-analysis list's rows count in its pages only: a document too
  // large for them is refused by the writer as it saves.
  if (CanWord(1, 7)) {
    CRepEngine* engine = m_pCase->GetStg1RepGyakuEng();
    add(engine ? engine->GetSerialSize() : 0, kBackListRowsPerPage, 0);
  }
  return size;
}

bool CStagePrintWord::ConfirmWordSize(int stage, int type) {
  const ListSize size = ReportListSize(stage, type);
  // "結果一覧が 92,853 行あり", "結果一覧が 2 表、計 185,706 行あり"
  const CString lists = size.lists > 1 ? Format("結果一覧が %d 表、計 %s 行あり", size.lists, Grouped(size.rows).c_str())
                                       : Format("結果一覧が %s 行あり", Grouped(size.rows).c_str());
  if (size.bytes >= plat::kZipMaxBytes) {
    AfxMessageBox(lists + "、\nWord文書が 4 GB を超えるため出力できません。\n一覧の行数を減らしてから出力してください。",
                  MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  if (size.pages < kAskListPages) return true;
  return AfxMessageBox(lists + Format("、一覧だけで約 %s 頁になります。\n出力と、文書を開くのに時間がかかります。\n\n出力しますか？",
                                      Grouped(size.pages).c_str()),
                       MB_YESNO | MB_ICONQUESTION) == IDYES;
}
