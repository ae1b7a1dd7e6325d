// The Qt application of the desktop tests (offscreen, no display) and the
// folder where the tests leave their pictures for a person to look at.
#pragma once

#include <functional>
#include <string>

class CDialog;
class QImage;
struct DialogTemplate;

namespace desktop_test {
// Pixels (every second one both ways) that differ from the picture's top-left
// background: something is drawn.
int InkPixels(const QImage& img);
// A folder for rendered pictures and PDFs, made when missing.
std::string OutputDir();
// The standard output of a shell command (pdfinfo, pdftotext, pdftoppm).
std::string RunCommand(const std::string& cmd);
// Creates a dialog of every registered template in turn (pages included),
// hands it to fn and destroys it; a template that does not create is a test
// failure. Returns the number of dialogs handed over.
int ForEachTemplateDialog(const std::function<void(const DialogTemplate&, CDialog&)>& fn);
}  // namespace desktop_test
