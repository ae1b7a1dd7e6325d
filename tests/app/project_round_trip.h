// The whole project file read by a started application object without
// windows, as the fuzzer and the tests run it:
// - a file the reader refuses shows the format message (or, for a newer
//   file, its own notice) and leaves the project as it was: the ten cases,
//   the specified strengths, the settings block's class-wide values (the
//   writer's bytes hold all three), the document version, the path and the
//   modified flag;
// - a file it reads is written, read again without a message and written
//   again to the same bytes; then the starting project is read back, so
//   every input starts from the same project.
#pragma once

#include <string>

#include "app/application/app_globals.h"
#include "app/application/talusk_app.h"
#include "app/project/project_header.h"
#include "core/case/case.h"
#include "core/geometry/library_globals.h"
#include "platform/core/archive.h"
#include "platform/core/file.h"
#include "platform/core/ui.h"
#include "tests/support/stored_with.h"

namespace projectrt {

class ProjectRoundTrip {
 public:
  // app is started; its project now is the one every input starts from.
  // folder is a scratch folder for the files read; ui the headless UI in force.
  ProjectRoundTrip(CTaluskApp& app, HeadlessUi& ui, const std::string& folder)
      : app_(app), ui_(ui), start_(Store()), startPath_(folder + "/start.tl13"), inputPath_(folder + "/input.tl13") {
    plat::WriteFileBytes(startPath_, start_);
  }

  // The project as the writer makes it (at the current document version).
  std::string Store() {
    const int version = _talGetDocVer();
    _talSetDocVer(project::kDocVersion);
    std::string bytes = testutil::StoredWith([&](CArchive& ar) { app_.StoreProject(ar); });
    _talSetDocVer(version);
    return bytes;
  }

  // "" when the input was refused cleanly or survived its round trip; else
  // what went wrong. accepted tells whether the reader took it.
  std::string Check(const std::string& bytes, bool& accepted) {
    ui_.ClearShown();
    const int version = _talGetDocVer();
    const CString path = app_.GetProjectPath();
    const int modified = g_bProjectModified;
    plat::WriteFileBytes(inputPath_, bytes);
    accepted = app_.ReadProjectFile(inputPath_.c_str());
    if (!accepted) {
      const auto& shown = ui_.Shown();
      const bool told = !shown.empty() && (shown.back().text == CString(project::kCannotRead) ||
                                           (shown.size() == 1 && shown[0].text == CString(project::kTooNew)));
      ui_.ClearShown();
      if (!told) return "a refused file was not told with the format message";
      if (_talGetDocVer() != version) return "a refused file changed the document version";
      if (Store() != start_) return "a refused file changed the project";
      if (app_.GetProjectPath() != path || g_bProjectModified != modified)
        return "a refused file changed the project's path or modified flag";
      return "";
    }
    const std::string written = Store();
    plat::WriteFileBytes(inputPath_, written);
    ui_.ClearShown();
    if (!app_.ReadProjectFile(inputPath_.c_str())) return "the written project was refused";
    if (!ui_.Shown().empty()) return "the written project was read with a message: " + std::string(ui_.Shown()[0].text.c_str());
    if (_talGetDocVer() != project::kDocVersion) return "the written project was not of the current version";
    if (Store() != written) return "the project read back writes other bytes";
    // Back to the starting project.
    if (!app_.ReadProjectFile(startPath_.c_str()) || Store() != start_) return "the starting project did not come back";
    ui_.ClearShown();
    return "";
  }

 private:
  CTaluskApp& app_;
  HeadlessUi& ui_;
  std::string start_;
  std::string startPath_;
  std::string inputPath_;
};

// A project unlike a new one, for a refused read to spoil: named cases, an
// active case other than the first, a water line, class-wide settings off
// their defaults.
inline void MakeStartingProject(CTaluskApp& app) {
  CCaseArray& cases = app.GetCaseArray();
  cases.GetCase(1)->SetName("残るケース");
  cases.GetCase(4)->GetShape(SHAPE_WATER, 0)->Add(1, 2);
  cases.SetActiveCaseId(4);
  CCase::SetGammaW(9.5);
}

}  // namespace projectrt
