// The Word reports and workbooks the tests write, kept for the walk over
// every written document (tests/documents/): a copy in the build's
// documents_out/ folder named after the test, since the tests write them in
// scratch folders that go when the test ends.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace testutil {

inline void KeepDocument(const std::string& path) {
#ifdef TALUSK_DOCUMENTS_OUT
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return;
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() + "." : std::string();
  name += fs::path(path).filename().string();
  for (char& c : name)
    if (c == '/') c = '_';
  fs::create_directories(TALUSK_DOCUMENTS_OUT, ec);
  fs::copy_file(path, fs::path(TALUSK_DOCUMENTS_OUT) / name, fs::copy_options::overwrite_existing, ec);
#else
  (void)path;
#endif
}

}  // namespace testutil
