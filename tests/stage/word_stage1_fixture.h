// The stage-1 Word report's test fixtures: a stage-1 object and a writer on
// one case, a writer on the recording module for one chapter at a time, a
// run search with registered arcs, and the block-order checks.
#pragma once

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/case/case.h"
#include "core/section/suberi.h"
#include "core/section/suberi_work.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_point.h"
#include "platform/core/desktop.h"
#include "platform/core/no_value.h"
#include "platform/core/ui.h"
#include "platform/core/word_recording.h"
#include "stage/controller/stage1.h"
#include "stage/controller/stage_manage.h"
#include "stage/word/stage_print_word.h"
#include "tests/core/stability/slope_case.h"
#include "tests/support/registered_search.h"
#include "tests/support/test_util.h"
#include "tests/support/word_docs.h"

namespace word_stage1_fixture {

using slope_test::Section;
using slope_test::SlopeCase;

struct Stage1PrintGuard {
  Stage1PrintGuard() { CStageManage::ResetPrintSettings(); }
  ~Stage1PrintGuard() { CStageManage::ResetPrintSettings(); }
};

// A stage-1 object and a writer on one case, as the stage manager joins them.
struct Stage1Word {
  Stage1PrintGuard guard;
  slope_test::SettingsGuard settings;
  plat::ScopedHeadlessUi ui;
  plat::ScopedHeadlessDesktop desk;
  testutil::ScratchDir dir;
  CStage1 stage;
  CStagePrintWord writer;

  explicit Stage1Word(CCase* c) {
    stage.SetCasePtr(c);
    writer.SetCase(c);
    writer.SetStage(nullptr, &stage, nullptr, nullptr, nullptr);
    writer.SetPath((dir.Path() / "").string());
  }
  static void Tick(std::initializer_list<int> items) {
    for (int i : items) CStageManage::SetPrnForm(1, i, 1);
  }
  // A whole report on the recording module.
  WordCallLog Record() {
    ScopedWordRecorder rec;
    desk->ScriptFile(dir.File("out.docx").c_str());
    EXPECT_EQ(writer.WordStart(1, 0, 0), 1);
    return std::move(rec.log);
  }
  // A whole report written from the template; the body of document.xml.
  bool Write(pugi::xml_document& doc, std::string* raw = nullptr) {
    worddocs::PackTemplate(worddocs::TemplateFolder("TAL_ANTEI"), dir.File("TAL_ANTEI.docx"));
    desk->ScriptFile(dir.File("out.docx").c_str());
    if (writer.WordStart(1, 0, 0) != 1) return false;
    worddocs::Package p = worddocs::ReadPackage(dir.File("out.docx"));
    const plat::ZipEntry* part = p.Part("word/document.xml");
    if (!part) return false;
    if (raw) *raw = std::string(part->data.begin(), part->data.end());
    return worddocs::LoadXml(doc, std::string(part->data.begin(), part->data.end()));
  }
};

// A writer on the recording module outside a run, for one chapter at a time.
struct ChapterWord {
  ScopedWordRecorder rec;
  CWordOutModule word;
  Stage1Word& w;
  explicit ChapterWord(Stage1Word& owner) : w(owner) {
    EXPECT_TRUE(word.CreateDispatch(plat::kWordModuleProgId));
    w.writer.m_pWord = &word;
    w.writer.m_nStage = 1;
  }
  ~ChapterWord() { w.writer.m_pWord = nullptr; }
  std::vector<CString> Blocks() const { return rec.log.Blocks(); }
  size_t Count(const char* block) const {
    const auto b = Blocks();
    return static_cast<size_t>(std::count(b.begin(), b.end(), CString(block)));
  }
  // Position of the n-th block of that name; npos when there is none.
  size_t Find(const char* block, size_t n = 0) const {
    const auto b = Blocks();
    for (size_t i = 0; i < b.size(); ++i)
      if (b[i] == block && n-- == 0) return i;
    return std::string::npos;
  }
  CString At(size_t block, const char* field) const { return rec.log.FieldAtBlock(block, field); }
};

inline size_t IndexOf(const std::vector<CString>& blocks, const char* name) {
  auto it = std::find(blocks.begin(), blocks.end(), CString(name));
  return it == blocks.end() ? std::string::npos : static_cast<size_t>(it - blocks.begin());
}

inline const char* const kPortrait3 = "ＺＰ＿ＳＥＣＴＩＯＮ＿ＰＯＲＴＲＡＩＴ３";
inline const char* const kLandscape3 = "ＺＰ＿ＳＥＣＴＩＯＮ＿ＬＡＮＤＳＣＡＰＥ３";

// A run search of the cut with its lowest result registered as arc A and,
// when asked, the next results as arcs B and C.
struct SearchCase {
  registered_search::RunSearch search;
  explicit SearchCase(bool withB, bool withC) {
    CRepEngine* e = search.s.Engine();
    int next = withB ? 1 : 2;
    for (int i = 0; i < e->GetSerialSize() && (withB || withC) && search.lowest; ++i) {
      CRepPoint* p = e->GetSerialAt(i);
      if (p == search.lowest || p->GetFs(0) == NO_VALUE || !p->GetSlide()) continue;
      p->SetABC(next);
      search.s.c->SetSuberiST1(next, p->GetSlide()->TransSpSlide(0xFFFFFFFF), true);
      if (next == 2 || !withC) break;
      next = 2;
    }
    e->GetSerial(true);
  }
  CCase* get() { return search.s.c.get(); }
};

// The texts of the document in order contain each wanted text, in this order,
// at the start of some paragraph.
inline void ExpectTextsInOrder(const std::vector<std::string>& texts, const std::vector<std::string>& wanted) {
  size_t at = 0;
  for (const std::string& w : wanted) {
    while (at < texts.size() && texts[at].rfind(w, 0) != 0) ++at;
    EXPECT_LT(at, texts.size()) << "missing or out of order: " << w;
    if (at < texts.size()) ++at;
  }
}

// Blocks a run must hold, in this order (others may stand between).
inline void ExpectBlocksInOrder(const std::vector<CString>& blocks, const std::vector<const char*>& wanted) {
  size_t at = 0;
  for (const char* w : wanted) {
    while (at < blocks.size() && blocks[at] != w) ++at;
    EXPECT_LT(at, blocks.size()) << "missing or out of order: " << w;
    if (at < blocks.size()) ++at;
  }
}

inline std::vector<int> AllStage1Items() {
  std::vector<int> items;
  for (int i = 0; i <= 16; ++i) items.push_back(i);
  return items;
}
inline void TickAll() {
  for (int i : AllStage1Items()) CStageManage::SetPrnForm(1, i, 1);
}
}  // namespace word_stage1_fixture
