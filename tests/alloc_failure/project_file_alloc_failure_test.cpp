// The project's open and save when the memory runs out at any one of their
// allocations: each ends with the out-of-memory message (never "読み込めない
// ファイル形式です。" for the sound file), the open project stays as it was,
// the file on disk too, and the program goes on: the next open or save is
// whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "app/document/talusk_doc.h"
#include "app/project/project_header.h"
#include "core/case/case_array.h"
#include "platform/core/file.h"
#include "platform/core/ui.h"
#include "tests/alloc_failure/failing_new.h"
#include "tests/app/app_fixture.h"

namespace {

class ProjectFileAllocFailure : public apptest::AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    Start();
  }
  void TearDown() override {
    failing_new::FailNone();
    AppTest::TearDown();
  }
};

struct FileStep {
  const char* what;
  bool open;  // the open of the example (else the save of the project over it)
};

TEST_F(ProjectFileAllocFailure, EachAllocationThatFailsIsToldAndLeavesTheProject) {
  const std::string example = Write("example.tl13", plat::ReadFileBytes(apptest::ExampleProject().c_str()));
  const std::string saved = dir_.File("saved.tl13");
  for (const FileStep step : {FileStep{"open", true}, FileStep{"save", false}}) {
    SCOPED_TRACE(step.what);
    // The open: the saved project open, the example read over it. The save:
    // the example open, saved over the file of the project.
    const CString examplePath(example.c_str()), savedPath(saved.c_str());
    auto act = [&] { return step.open ? app_->ReadProjectFile(examplePath) : app_->WriteProjectFile(savedPath); };
    if (step.open) {
      ASSERT_TRUE(app_->WriteProjectFile(saved.c_str()));
      ASSERT_TRUE(app_->ReadProjectFile(saved.c_str()));
    } else {
      ASSERT_TRUE(app_->ReadProjectFile(example.c_str()));
    }
    // The allocations a whole open or save makes.
    failing_new::FailNthHere(0);
    ASSERT_TRUE(act());
    const long whole = failing_new::AllocationsHere();
    ASSERT_GT(whole, 0);
    // What the project is once the open or the save is done.
    const std::string done = ProjectBytes();
    const CString pathDone = app_->GetProjectPath();
    auto putBack = [&] {
      if (step.open) {
        ASSERT_TRUE(app_->ReadProjectFile(savedPath));
      }
    };
    putBack();
    const std::string before = ProjectBytes();
    const std::string onDisk = plat::ReadFileBytes(saved.c_str());
    const CString path = app_->GetProjectPath();
    // Every one of the first allocations (the file's bytes, the head), then
    // a score spread over the rest.
    const long dense = std::min(whole, 40L);
    const long spread = std::max(1L, (whole - dense) / 20);
    for (long n = 1; n <= whole; n += n < dense ? 1 : spread) {
      SCOPED_TRACE("allocation " + std::to_string(n) + " of " + std::to_string(whole));
      ui_->ClearShown();
      const long thrown = failing_new::FailuresThrown();
      failing_new::FailNthHere(n);
      bool made = false;
      try {
        made = act();
      } catch (const std::bad_alloc&) {
        failing_new::FailNone();
        ADD_FAILURE() << "the failure left the " << step.what;
        break;
      }
      failing_new::FailNone();
      if (failing_new::FailuresThrown() == thrown) {
        // Fewer allocations this time: the open or save was whole.
        EXPECT_TRUE(made);
        putBack();
        continue;
      }
      EXPECT_TRUE(plat::ReadFileBytes(saved.c_str()) == onDisk);
      if (made) {
        // A failure past the read or the write (the title, the view) is told;
        // one a step gets over by itself (a recalculation made again later)
        // is not. Either way the project is the file's, under its name.
        // Each says what did not follow its whole file, never that it stopped.
        EXPECT_LE(ui_->Shown().size(), 1u) << Texts();
        // (A save's: its recent-file list or its title, whichever the
        // failing allocation fell in, as the tests run before it leave the
        // allocations.)
        if (!ui_->Shown().empty()) {
          const CString& told = ui_->Shown()[0].text;
          if (step.open) {
            EXPECT_EQ(told, CString(project::kOpenedNotShown));
          } else {
            EXPECT_TRUE(told == project::kSavedRecentNotUpdated || told == project::kSavedTitleNotUpdated) << told.str();
          }
        }
        EXPECT_TRUE(ProjectBytes() == done);
        EXPECT_EQ(app_->GetProjectPath(), pathDone);
        putBack();
      } else {
        ASSERT_EQ(ui_->Shown().size(), 1u) << Texts();
        EXPECT_EQ(ui_->Shown()[0].text, CString(plat::kOutOfMemoryText));
        EXPECT_TRUE(ProjectBytes() == before);
        EXPECT_EQ(app_->GetProjectPath(), path);
      }
      if (HasFailure()) break;
    }
    // The program goes on.
    ui_->ClearShown();
    EXPECT_TRUE(act());
    EXPECT_TRUE(ui_->Shown().empty()) << Texts();
  }
}

// The memory has run out before the open or the save begins: 0 to 1,024
// bytes left for everything it allocates. Each ends with the message (shown
// from the memory the program holds for it, nothing thrown out of the open
// or the save) and the project as it was; the program goes on. The open
// holds the whole file, which a kilobyte never does. The save streams the
// project to the file, so a kilobyte may hold it when the file's names are
// short: then the file is whole and the project saved under its name, and
// only what follows (the recent files) is told.
TEST_F(ProjectFileAllocFailure, NoMemoryLeftIsToldAndLeavesTheProject) {
  const std::string example = Write("example.tl13", plat::ReadFileBytes(apptest::ExampleProject().c_str()));
  const std::string saved = dir_.File("saved.tl13");
  ASSERT_TRUE(app_->WriteProjectFile(saved.c_str()));
  for (const FileStep step : {FileStep{"open", true}, FileStep{"save", false}}) {
    for (const long left : {0L, 64L, 256L, 1024L}) {
      SCOPED_TRACE(std::string(step.what) + " with " + std::to_string(left) + " bytes left");
      // The open: the saved project open, the example read over it. The
      // save: the example open, saved over the saved project's file.
      ASSERT_TRUE(app_->ReadProjectFile(step.open ? saved.c_str() : example.c_str()));
      const std::string before = ProjectBytes();
      const std::string onDisk = plat::ReadFileBytes(saved.c_str());
      const CString path = app_->GetProjectPath();
      const CString examplePath(example.c_str()), savedPath(saved.c_str());
      ui_->ClearShown();
      bool made = false, thrown = false;
      failing_new::LeaveBytes(left);
      try {
        made = step.open ? app_->ReadProjectFile(examplePath) : app_->WriteProjectFile(savedPath);
      } catch (const std::bad_alloc&) {
        thrown = true;
      }
      failing_new::FailNone();
      ASSERT_FALSE(thrown) << "the failure left the " << step.what;
      // Told once, unless a save that got through had enough for the rest.
      if (made) {
        ASSERT_LE(ui_->Shown().size(), 1u) << Texts();
      } else {
        ASSERT_EQ(ui_->Shown().size(), 1u) << Texts();
      }
      // A save that got through tells what did not follow it (the recent
      // files, the title), as a warning; one that stopped, that it stopped.
      // Which of the two a kilobyte allows hangs on the length of the
      // folder's name.
      if (!ui_->Shown().empty() && made) {
        const CString told = ui_->Shown()[0].text;
        EXPECT_TRUE(told == CString(project::kSavedRecentNotUpdated) || told == CString(project::kSavedTitleNotUpdated))
            << Texts();
        EXPECT_EQ(ui_->Shown()[0].type, UINT(MB_OK | MB_ICONEXCLAMATION));
      } else if (!ui_->Shown().empty()) {
        EXPECT_EQ(ui_->Shown()[0].text, CString(plat::kOutOfMemoryText));
        EXPECT_EQ(ui_->Shown()[0].type, UINT(MB_OK | MB_ICONSTOP));
      }
      EXPECT_TRUE(ProjectBytes() == before);
      if (made) {
        EXPECT_FALSE(step.open) << "a kilobyte held the whole file";
        EXPECT_GE(left, 256L) << "the save needs more than its file's names";
        EXPECT_TRUE(plat::ReadFileBytes(saved.c_str()) == before);
        EXPECT_EQ(app_->GetProjectPath(), savedPath);
      } else {
        EXPECT_EQ(app_->GetProjectPath(), path);
        EXPECT_TRUE(plat::ReadFileBytes(saved.c_str()) == onDisk);
      }
      // The next open or save, with memory again, is whole and takes the
      // reserve back for the next message.
      ui_->ClearShown();
      EXPECT_TRUE(step.open ? app_->ReadProjectFile(examplePath) : app_->WriteProjectFile(savedPath));
      EXPECT_TRUE(ui_->Shown().empty()) << Texts();
      EXPECT_GT(plat::MemoryReserveBytes(), 0u);
    }
  }
}

// The memory runs out in the last steps of a save, after its file is whole
// and in place (the recent files): the project is saved under the file's
// name, and the message says the recent files could not be updated, not that
// the save stopped. The list is never left half made. Each of the last allocations fails in turn until the
// failure reaches the writing of the file.
TEST_F(ProjectFileAllocFailure, AWholeSaveSaysWhatDidNotFollowIt) {
  ASSERT_TRUE(app_->ReadProjectFile(apptest::ExampleProject().c_str()));
  const std::string project = ProjectBytes();
  failing_new::FailNthHere(0);
  ASSERT_TRUE(app_->WriteProjectFile(dir_.File("whole.tl13").c_str()));
  const long whole = failing_new::AllocationsHere();
  int toldAfterTheFile = 0;
  for (long n = whole; n >= 1; --n) {
    SCOPED_TRACE("allocation " + std::to_string(n) + " of " + std::to_string(whole));
    // A name of its own each time: a recent-file list that followed would
    // have it first.
    const std::string target = dir_.File("saved" + std::to_string(n) + ".tl13");
    const std::vector<CString> recent = app_->GetRecentFiles();
    ui_->ClearShown();
    failing_new::FailNthHere(n);
    const bool made = app_->WriteProjectFile(target.c_str());
    failing_new::FailNone();
    if (!made) break;  // the failure is in the writing now
    ASSERT_EQ(ui_->Shown().size(), 1u) << Texts();
    EXPECT_EQ(ui_->Shown()[0].text, CString(project::kSavedRecentNotUpdated));
    EXPECT_NE(ui_->Shown()[0].text, CString(plat::kOutOfMemoryText));
    EXPECT_EQ(ui_->Shown()[0].type, UINT(MB_OK | MB_ICONEXCLAMATION));
    EXPECT_TRUE(plat::ReadFileBytes(target.c_str()) == project);
    EXPECT_EQ(app_->GetProjectPath(), CString(target.c_str()));
    EXPECT_EQ(g_bProjectModified, 0);
    // The list is as it was, or whole with the file first when only the
    // settings file could not be written: never half made.
    std::vector<CString> followed = recent;
    followed.insert(followed.begin(), CString(target.c_str()));
    if (followed.size() > size_t(CTaluskApp::kRecentFiles)) followed.resize(CTaluskApp::kRecentFiles);
    const std::vector<CString> after = app_->GetRecentFiles();
    EXPECT_TRUE(after == recent || after == followed) << (after.empty() ? "" : after[0].c_str());
    ++toldAfterTheFile;
    if (HasFailure()) break;
  }
  EXPECT_GT(toldAfterTheFile, 0) << "no allocation after the file";
}

// Two saves in a row refused for want of memory, the memory short all the
// while: each is told, the second from the reserve the first message gave
// back. The file's name is long enough that a few hundred bytes never hold
// the save.
TEST_F(ProjectFileAllocFailure, EachRefusedSaveInARowIsTold) {
  const std::string folder = dir_.File(std::string(200, 'a') + "/" + std::string(200, 'b'));
  std::filesystem::create_directories(folder);
  const CString target((folder + "/" + std::string(200, 'c') + ".tl13").c_str());
  ASSERT_TRUE(app_->ReadProjectFile(apptest::ExampleProject().c_str()));
  for (const long left : {0L, 64L, 256L, 512L}) {
    SCOPED_TRACE(std::to_string(left) + " bytes left");
    const CString path = app_->GetProjectPath();
    // Nothing the test keeps allocates while the memory is short.
    std::vector<std::size_t> told(3, 0);
    bool made = false, otherText = false;
    failing_new::LeaveBytes(left);
    for (std::size_t& shown : told) {
      ui_->ClearShown();
      made = app_->WriteProjectFile(target) || made;
      shown = ui_->Shown().size();
      for (const auto& m : ui_->Shown()) otherText = otherText || std::strcmp(m.text.c_str(), plat::kOutOfMemoryText) != 0;
    }
    failing_new::FailNone();
    EXPECT_FALSE(otherText);
    EXPECT_FALSE(made);
    EXPECT_EQ(told, (std::vector<std::size_t>{1, 1, 1}));
    EXPECT_EQ(app_->GetProjectPath(), path);
    EXPECT_FALSE(plat::FileExists(target));
    EXPECT_GT(plat::MemoryReserveBytes(), 0u);
  }
}

// 新規 with one allocation failing at each step of making the new cases:
// the project open stays as it was until the ten new ones are whole, and
// every case window's document keeps a case of the project (none freed),
// so the next 新規 and a save go on.
TEST_F(ProjectFileAllocFailure, ANewProjectThatRunsOutOfMemoryLeavesEveryDocumentACase) {
  ASSERT_TRUE(app_->ReadProjectFile(apptest::ExampleProject().c_str()));
  const std::string opened = ProjectBytes();
  auto documentsOnTheCases = [&] {
    for (int i = 0; i < app_->GetDocumentCount(); ++i)
      if (app_->GetDocument(i)->GetCase() != app_->GetCaseArray().GetCase(i)) return false;
    return app_->GetCaseArray().GetSize() == 10;
  };
  // The allocations of making the ten new cases, then the whole 新規 once.
  failing_new::FailNthHere(0);
  { CCaseArray counted; }
  const long making = failing_new::AllocationsHere();
  ASSERT_GT(making, 10);
  const long spread = std::max(1L, making / 40);
  for (long n = 1; n <= making; n += spread) {
    SCOPED_TRACE("allocation " + std::to_string(n) + " of " + std::to_string(making));
    failing_new::FailNthHere(n);
    bool thrown = false;
    try {
      app_->OnNewProject();
    } catch (const std::bad_alloc&) {
      thrown = true;
    }
    failing_new::FailNone();
    ASSERT_TRUE(documentsOnTheCases());
    // Out of memory before the ten were whole: the project is the one open.
    if (thrown) {
      EXPECT_TRUE(ProjectBytes() == opened);
    } else {
      ASSERT_TRUE(app_->ReadProjectFile(apptest::ExampleProject().c_str()));
    }
  }
  app_->OnNewProject();
  EXPECT_TRUE(documentsOnTheCases());
  EXPECT_TRUE(app_->WriteProjectFile(dir_.File("new.tl13").c_str()));
}

}  // namespace
