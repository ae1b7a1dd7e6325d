// A manual as a PDF file: its source is Markdown (headings, paragraphs,
// lists, tables and pictures); the pictures are named in the source and
// handed in as images. The pages are A4 with the page number at the foot,
// the text in the Japanese Gothic face the program prints with.
#pragma once

#include <QImage>
#include <QString>

#include <map>

namespace manualgen {

// Writes the PDF through a temporary file beside path, renamed over it.
// False, with the reason in error, when the source cannot be read, names a
// picture that is not given, or the file cannot be written.
bool WriteManualPdf(const QString& source, const std::map<QString, QImage>& pictures, const QString& path,
                    QString* error);

}  // namespace manualgen
