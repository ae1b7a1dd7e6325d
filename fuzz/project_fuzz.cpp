// The whole project file, read by the application object started without
// windows (its settings and user data in a scratch folder, the factory
// master data of the repository). A refused file must leave the project, the
// settings block's class-wide values and the document version as they were
// and show the format message; a read one must survive its round trip.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "fuzz/fuzz_check.h"
#include "platform/core/desktop.h"
#include "tests/app/project_round_trip.h"

namespace {
struct Harness {
  plat::ScopedHeadlessUi ui;
  plat::ScopedHeadlessDesktop desktop;
  std::string folder;
  CTaluskApp app;
  std::unique_ptr<projectrt::ProjectRoundTrip> check;

  Harness() {
    folder = (std::filesystem::temp_directory_path() / ("talusk_project_fuzz_" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(folder);
    app.SetSettingsPath((folder + "/settings.ini").c_str());
    app.SetUserDataFolder((folder + "/data").c_str());
    app.SetSystemFolder(TALUSK_SYSTEM_DATA);
    if (!app.InitInstance()) std::abort();
    projectrt::MakeStartingProject(app);
    check = std::make_unique<projectrt::ProjectRoundTrip>(app, *ui, folder);
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                      ("talusk_project_fuzz_" + std::to_string(::getpid())),
                                  ec);
    });
  }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Harness* harness = new Harness;
  bool accepted = false;
  FuzzCheck(harness->check->Check(std::string(reinterpret_cast<const char*>(data), size), accepted));
  return 0;
}
