// The Qt application of the desktop tests (offscreen, no display) and the
// folder where the tests leave their pictures for a person to look at.
#pragma once

#include <string>

namespace desktop_test {
// A folder for rendered pictures and PDFs, made when missing.
std::string OutputDir();
// The standard output of a shell command (pdfinfo, pdftotext, pdftoppm).
std::string RunCommand(const std::string& cmd);
}  // namespace desktop_test
