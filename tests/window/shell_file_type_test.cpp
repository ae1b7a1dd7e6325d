// The project file type the desktop learns at start-up is the one the
// program writes (*.tl13), and the link-mode switch never names a project.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/window/shell_file_type.h"
#include "platform/core/file.h"
#include "tests/support/test_util.h"

TEST(ShellFileType, RegistersTheExtensionTheProgramWrites) {
  testutil::ScratchDir dir;
  ASSERT_TRUE(shell::RegisterProjectFileType(dir.Path().string(), "/opt/talusk/talusk"));
  const std::string mime = plat::ReadFileBytes((dir.Path() / "mime/packages/korventa13.xml").string());
  EXPECT_NE(mime.find("<glob pattern=\"*.tl13\"/>"), std::string::npos);
  EXPECT_EQ(mime.find("tl10"), std::string::npos);
  const std::string entry = plat::ReadFileBytes((dir.Path() / "applications/korventa13.desktop").string());
  EXPECT_NE(entry.find("Exec=\"/opt/talusk/talusk\" %f"), std::string::npos);
  EXPECT_NE(entry.find("MimeType=application/x-korventa13;"), std::string::npos);
  // A second start finds the files as they are and writes nothing new.
  const auto stamp = std::filesystem::last_write_time(dir.Path() / "mime/packages/korventa13.xml");
  ASSERT_TRUE(shell::RegisterProjectFileType(dir.Path().string(), "/opt/talusk/talusk"));
  EXPECT_EQ(std::filesystem::last_write_time(dir.Path() / "mime/packages/korventa13.xml"), stamp);
  EXPECT_FALSE(shell::RegisterProjectFileType("", "/opt/talusk/talusk"));
}
