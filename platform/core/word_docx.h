// The built-in Word-output module: writes Office Open XML documents (.docx).
//
// A template is a .docx (docs/word-templates.md). Its body holds the named
// blocks as block-level content controls whose tag is the block name; inside
// them inline content controls tagged with a field name are the fields, and
// those marked as picture controls are the picture places. The document
// written starts from the first template's package (styles, settings, the
// page set-up of its last section) with an empty body; every inserted block
// appends a copy of the block's content with its fields replaced by their
// texts and its picture places by the pictures handed in (PNG).
//
// Layout blocks: "ＳｅｔＲｅｔｕｒｎ" starts the next block on a new page,
// "ＳｐａｃｅＬｉｎｅ２" and "ＳｐａｃｅＬｉｎｅ３" add an empty line, "Ｅｎｄ"
// ends the document (later blocks are not added); a template may define them,
// otherwise these built-in forms serve. A block whose content carries a
// section's properties (a paragraph with w:sectPr) is a section block: the
// pages from it on take those properties (orientation, size, margins).
//
// Field texts are written as text, escaped exactly once: the entities
// "&lt;", "&gt;", "&amp;", "&quot;" and "&apos;" that the writers' text
// helper puts in are read back as their characters first.
//
// The document is not held whole: as blocks come in, the body's finished
// parts are deflated onto a spool (a temporary file, made with the first
// template: in the target's folder when SetTarget named it first, else in
// the folder for temporary files), so that a document of a list of a
// million rows costs the memory of a few of them; SaveAs writes the package
// beside the target and renames it into place. A spool that cannot be made
// or written is told with the folder it was to be in.
//
// Errors (a template that cannot be read, a block, field or picture name
// the template does not have) are told once, naming the template and the
// name; from then on the document is not written: SaveAs gives 0 and leaves
// the target as it was.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/word_module.h"
#include "platform/core/zip_archive.h"

class CFile;

namespace plat {
// A field text as it goes into the document: the five entities decoded once,
// characters XML cannot hold (controls other than tab and line feed) removed.
std::string WordFieldText(const CString& text);
}  // namespace plat

class DocxWordOutput : public WordOutput {
 public:
  DocxWordOutput();
  ~DocxWordOutput() override;
  void SetTarget(const CString& path) override;
  void OpenTemplate(const CString& path, BOOL flag) override;
  void SetField(const CString& name, const CString& text) override;
  void InsertPicture(const CString& name, CBitmap bitmap) override;
  void InsertBlock(const CString& name) override;
  void SetOrientation(int orient) override;
  void PageSetup(int orient, int top, int bottom, int left, int right, int header, int footer, int gutter) override;
  long SaveAs(const CString& path) override;
  void Close() override;
  bool HasDocument() const override;

  // The package as SaveAs would write it (empty after an error), for tests.
  std::string Package() const;
  // The first error told, "" when none.
  const CString& Error() const { return error_; }

 private:
  struct State;
  enum class Written { kWhole, kTooLarge, kSpoolLost };
  // Writes the package to file: the parts of the first template, the
  // document part from its spool with the rest of the body after it.
  Written WritePackage(CFile& file) const;
  void Fail(const CString& message);
  // Tells that the spool could not be made or written, naming its folder.
  void FailSpool();
  std::unique_ptr<State> s_;
  CString error_;
};
