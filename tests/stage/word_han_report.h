// The facing reports in the Word tests: a part of the facing report run as
// the result dialog asks for it (the arrays as they stand), recorded or
// written from a packed template, and the chapter numbers of a recorded run.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/word_docx.h"
#include "platform/core/word_module.h"
#include "platform/core/word_recording.h"
#include "stage/word/stage_print_word.h"
#include "tests/support/test_util.h"
#include "tests/support/word_docs.h"

namespace hanreport {

// Runs part of the facing report from the result dialog of stage 2 on the
// writer's module, its templates in folder.
inline void RunFromDialog(CStagePrintWord& writer, int part, const std::string& folder = "/prn/") {
  writer.SetPath(folder.c_str());
  writer.m_nStage = 2;
  writer.m_bDlgSt2 = 1;
  writer.WordHanDirect(part);
}

// Writes part of the facing report into dir/file from the packed template
// (TAL_WAKU or TAL_NIJI) and keeps a copy in word_out/ as keep; the
// document's path.
inline std::string Write(CStagePrintWord& writer, const testutil::ScratchDir& dir, int part, const char* tpl,
                         const std::string& file, const std::string& keep) {
  worddocs::PackTemplate(worddocs::TemplateFolder(tpl), dir.File(std::string(tpl) + ".docx"));
  plat::ScopedWordOutput builtIn{[] { return std::unique_ptr<WordOutput>(new DocxWordOutput()); }};
  CWordOutModule word;
  EXPECT_TRUE(word.CreateDispatch(plat::kWordModuleProgId));
  CWordOutModule* before = writer.m_pWord;
  writer.m_pWord = &word;
  RunFromDialog(writer, part, dir.Path().string() + "/");
  const std::string out = dir.File(file);
  EXPECT_EQ(word.SaveAs(out.c_str()), 1) << file;
  writer.m_pWord = before;
  worddocs::KeepForLooking(out, keep);
  return out;
}

// The chapter numbers of a recorded frame report, in the order set.
inline std::vector<CString> ChapterNumbers(const WordCallLog& log) {
  std::vector<CString> numbers;
  for (const WordCall& call : log.calls)
    if (call.kind == WordCall::SetField && call.name == "Ｃｈａｐｔｅｒ") numbers.push_back(call.text);
  return numbers;
}

// The chapters are numbered 1 to count without a gap.
inline void ExpectChaptersNumbered(const WordCallLog& log, int count, const std::string& label) {
  const std::vector<CString> numbers = ChapterNumbers(log);
  ASSERT_EQ(numbers.size(), static_cast<size_t>(count)) << label;
  for (int i = 0; i < count; ++i) EXPECT_EQ(numbers[static_cast<size_t>(i)], std::to_string(i + 1).c_str()) << label;
}

}  // namespace hanreport
