// Where the committed example project and its spec file lie, for the tests
// that open them.
#pragma once

#include <filesystem>
#include <string>

namespace exampletest {

inline std::string ProjectPath() {
  return (std::filesystem::path(TALUSK_TEST_DATA) / ".." / ".." / "examples" / "cut_slope.tl13").lexically_normal().string();
}

inline std::string SpecPath() {
  return std::filesystem::path(ProjectPath()).replace_extension(".kkk").string();
}

}  // namespace exampletest
