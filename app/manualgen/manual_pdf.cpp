#include "app/manualgen/manual_pdf.h"

#include <QFile>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextCharFormat>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QTextTable>
#include <QUrl>

#include <algorithm>

namespace manualgen {
namespace {

// The height of the page number's line under the text (pixels of 96 dpi).
constexpr double kFooter = 24;

// Headings in the manual's sizes, tables with ruled cells, pictures as wide
// as the text at most (window pictures at most at their own size).
void Dress(QTextDocument& doc, const std::map<QString, QImage>& pictures, double textWidth) {
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    const int level = b.blockFormat().headingLevel();
    if (level == 0) continue;
    QTextCursor c(b);
    c.select(QTextCursor::BlockUnderCursor);
    QTextCharFormat f;
    f.setFontPointSize(level == 1 ? 16 : level == 2 ? 13 : 11);
    f.setFontWeight(QFont::Bold);
    c.mergeCharFormat(f);
  }
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      if (!f.charFormat().isImageFormat()) continue;
      QTextImageFormat img = f.charFormat().toImageFormat();
      const auto p = pictures.find(img.name());
      if (p == pictures.end()) continue;
      const double w = std::min<double>(textWidth, p->second.width());
      img.setWidth(w);
      img.setHeight(w * p->second.height() / p->second.width());
      QTextCursor c(&doc);
      c.setPosition(f.position());
      c.setPosition(f.position() + f.length(), QTextCursor::KeepAnchor);
      c.setCharFormat(img);
    }
  }
  QTextCursor c(&doc);
  for (QTextFrame* frame : doc.rootFrame()->childFrames()) {
    auto* table = qobject_cast<QTextTable*>(frame);
    if (!table) continue;
    QTextTableFormat f = table->format();
    f.setBorder(1);
    f.setBorderBrush(Qt::black);
    f.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    f.setBorderCollapse(true);
    f.setCellPadding(3);
    f.setCellSpacing(0);
    table->setFormat(f);
  }
}

}  // namespace

bool WriteManualPdf(const QString& source, const std::map<QString, QImage>& pictures, const QString& path,
                    QString* error) {
  QFile in(source);
  if (!in.open(QIODevice::ReadOnly)) {
    if (error) *error = "cannot read " + source;
    return false;
  }
  const QString markdown = QString::fromUtf8(in.readAll());
  // Each picture gets its caption under it; one the program could not draw
  // is replaced by a note, so that the manual is still made and its check
  // names what is missing.
  static const QRegularExpression named(R"(!\[([^\]]*)\]\(([^)]+)\))");
  QString text;
  qsizetype from = 0;
  for (auto it = named.globalMatch(markdown); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    text += markdown.mid(from, m.capturedStart() - from);
    if (pictures.count(m.captured(2)))
      text += m.captured(0) + "\n\n**" + m.captured(1) + "**";
    else
      text += QString::fromUtf8("（図は作成できませんでした：%1）").arg(m.captured(1));
    from = m.capturedEnd();
  }
  text += markdown.mid(from);

  // The document is laid out in pixels of 96 dpi, the unit of its fonts and
  // pictures, on the text area of an A4 page with 20 mm margins; each page
  // is drawn on the PDF writer with its number at the foot.
  QSaveFile out(path);
  if (!out.open(QIODevice::WriteOnly)) {
    if (error) *error = "cannot write " + path;
    return false;
  }
  {
    QPdfWriter writer(&out);
    writer.setCreator("talusk_manual");
    writer.setResolution(96);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                                     QPageLayout::Millimeter));
    const QRect area = writer.pageLayout().paintRectPixels(96);
    const QSizeF page(area.width(), area.height() - kFooter);

    QTextDocument doc;
    QFont font("IPAGothic");
    font.setPointSizeF(10);
    doc.setDefaultFont(font);
    doc.setDocumentMargin(0);
    doc.setMarkdown(text);  // (clears the resources: the pictures come after it)
    for (const auto& [name, image] : pictures) doc.addResource(QTextDocument::ImageResource, QUrl(name), image);
    Dress(doc, pictures, page.width());
    doc.setPageSize(page);
    writer.setTitle(doc.firstBlock().text());

    QPainter painter(&writer);
    const int pages = doc.pageCount();
    for (int i = 0; i < pages; ++i) {
      if (i > 0) writer.newPage();
      painter.save();
      painter.translate(0, -i * page.height());
      doc.drawContents(&painter, QRectF(0, i * page.height(), page.width(), page.height()));
      painter.restore();
      painter.setFont(font);
      painter.drawText(QRectF(0, page.height(), page.width(), kFooter), Qt::AlignHCenter | Qt::AlignBottom,
                       QString("- %1 -").arg(i + 1));
    }
  }
  if (!out.commit()) {
    if (error) *error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace manualgen
