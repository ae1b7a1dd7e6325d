// The complete Word report's writer on a case of the straight slope, as the
// stage manager joins them, and the recording module for one chapter at a
// time outside a run. Shared by the complete report's test files.
#pragma once

#include <pugixml.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "core/case/case.h"
#include "platform/core/desktop.h"
#include "platform/core/ui.h"
#include "platform/core/word_module.h"
#include "platform/core/word_recording.h"
#include "stage/controller/stage0.h"
#include "stage/controller/stage1.h"
#include "stage/controller/stage_manage.h"
#include "stage/word/stage_print_word.h"
#include "tests/core/stability/slope_case.h"
#include "tests/support/test_util.h"
#include "tests/support/word_docs.h"

namespace word_stage0_fixture {

struct PrintSettingsReset {
  PrintSettingsReset() { CStageManage::ResetPrintSettings(); }
  ~PrintSettingsReset() { CStageManage::ResetPrintSettings(); }
};

// The stage-0 report items of a case that has its stage-1 and stage-2
// results; which items those results allow is the printed report's own
// concern, tested with it. The writer here is told every item can be made.
struct Stage0WithResults : CStage0 {
  int CanPrint(int) override { return 1; }
};

struct Stage0WordBase {
  PrintSettingsReset guard;
  slope_test::SettingsGuard settings;
  plat::ScopedHeadlessUi ui;
  plat::ScopedHeadlessDesktop desk;
  testutil::ScratchDir dir;
  slope_test::SlopeCase slope;
  CCase* c = slope.get();
  Stage0WithResults stage;
  CStage1 stage1;
  CStagePrintWord writer;

  explicit Stage0WordBase(const slope_test::Section& section) : slope(section) {
    stage.SetCasePtr(c);
    stage1.SetCasePtr(c);
    writer.SetCase(c);
    writer.SetStage(&stage, &stage1, nullptr, nullptr, nullptr);
    writer.SetPath((dir.Path() / "").string());
  }
  WordCallLog Record() {
    ScopedWordRecorder rec;
    desk->ScriptFile(dir.File("out.docx").c_str());
    writer.WordStart(0, 0, 0);
    return std::move(rec.log);
  }
  bool Write(pugi::xml_document& doc) {
    worddocs::PackTemplate(worddocs::TemplateFolder("TAL_HOUKOKU"), dir.File("TAL_HOUKOKU.docx"));
    desk->ScriptFile(dir.File("out.docx").c_str());
    if (writer.WordStart(0, 0, 0) != 1) return false;
    worddocs::Package p = worddocs::ReadPackage(dir.File("out.docx"));
    const plat::ZipEntry* part = p.Part("word/document.xml");
    return part && worddocs::LoadXml(doc, std::string(part->data.begin(), part->data.end()));
  }
};

// The writer on the recording module outside a run, one chapter at a time.
template <class Word>
struct Stage0ChapterRun {
  ScopedWordRecorder rec;
  CWordOutModule word;
  Word& w;
  explicit Stage0ChapterRun(Word& owner) : w(owner) {
    EXPECT_TRUE(word.CreateDispatch(plat::kWordModuleProgId));
    w.writer.m_pWord = &word;
    w.writer.m_nStage = 0;
    w.writer.m_nLine = 0;
  }
  ~Stage0ChapterRun() { w.writer.m_pWord = nullptr; }
  std::vector<CString> Blocks() const { return rec.log.Blocks(); }
  size_t Count(const char* block) const {
    const auto b = Blocks();
    return static_cast<size_t>(std::count(b.begin(), b.end(), CString(block)));
  }
  size_t Find(const char* block, size_t n = 0) const {
    const auto b = Blocks();
    for (size_t i = 0; i < b.size(); ++i)
      if (b[i] == block && n-- == 0) return i;
    return std::string::npos;
  }
  CString At(size_t block, const char* field) const { return rec.log.FieldAtBlock(block, field); }
};

}  // namespace word_stage0_fixture
