// Makes the manuals at build time: the program draws its own window on the
// example project offscreen, and each Markdown source becomes a PDF of the
// same name with those pictures in it.
//   talusk_manual <project.tl13> <work folder> <output folder> <source.md>...
// The work folder keeps the program's settings of the run and the pictures,
// for a person to look at.
#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <cstdio>

#include "app/manualgen/manual_pdf.h"
#include "app/manualgen/manual_pictures.h"
#include "platform/qt/qt_ui.h"

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: talusk_manual <project.tl13> <work folder> <output folder> <source.md>...\n");
    return 2;
  }
  const QString work = QString::fromLocal8Bit(argv[2]);
  const QString out = QString::fromLocal8Bit(argv[3]);
  QDir().mkpath(work);
  QDir().mkpath(out);
  // The windows draw offscreen; the PDF writer uses the same application.
  int qtArgc = 1;
  plat::qt::Backend backend(qtArgc, argv);
  const auto pictures = manualgen::TakeManualPictures(backend, QString::fromLocal8Bit(argv[1]), work);
  if (pictures.empty()) {
    std::fprintf(stderr, "talusk_manual: the program did not start on %s\n", argv[1]);
    return 1;
  }
  for (const auto& [name, image] : pictures) image.save(work + "/" + name);
  std::fprintf(stderr, "talusk_manual: %zu pictures\n", pictures.size());
  for (int i = 4; i < argc; ++i) {
    const QString source = QString::fromLocal8Bit(argv[i]);
    const QString pdf = out + "/" + QFileInfo(source).completeBaseName() + ".pdf";
    QString error;
    if (!manualgen::WriteManualPdf(source, pictures, pdf, &error)) {
      std::fprintf(stderr, "talusk_manual: %s\n", error.toLocal8Bit().constData());
      return 1;
    }
  }
  return 0;
}
