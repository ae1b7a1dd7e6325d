// The Word-output module: the report writers build a Word document from a
// template's named blocks, fields and pictures through CWordOutModule. The
// module behind it is chosen by its program id when the connection is made:
// the built-in one ("Z_Word0.Z_Word.1") writes .docx files
// (platform/core/word_docx.h); tests install a recording one
// (platform/core/word_recording.h) or none, to see the start fail.
#pragma once

#include <functional>
#include <memory>

#include "platform/core/bitmap.h"
#include "platform/core/cstring.h"
#include "platform/core/types.h"

// What a Word-output module does; one object serves one document.
class WordOutput {
 public:
  virtual ~WordOutput() = default;
  // The file SaveAs will write, told before the first template opens, so
  // that the module keeps its working files beside it (on the same disk, in
  // a folder the person chose). A module may ignore it.
  virtual void SetTarget(const CString& /*path*/) {}
  // Makes the .docx template at path the source of the blocks inserted from
  // now on; the document keeps what was inserted before.
  virtual void OpenTemplate(const CString& path, BOOL flag) = 0;
  // The text fills the fields of that name in every block inserted later,
  // until the field is set again.
  virtual void SetField(const CString& name, const CString& text) = 0;
  // The picture fills the picture place of that name in the next inserted
  // block that has one.
  virtual void InsertPicture(const CString& name, CBitmap bitmap) = 0;
  // Appends a copy of the named block with the fields and pictures set so far.
  virtual void InsertBlock(const CString& name) = 0;
  // Starts the pages from here on in orientation 1 (portrait) or 2 (landscape).
  virtual void SetOrientation(int orient) = 0;
  // Orientation and margins in twips (top, bottom, left, right, header,
  // footer, gutter) of the pages from here on.
  virtual void PageSetup(int orient, int top, int bottom, int left, int right, int header, int footer,
                         int gutter) = 0;
  // Writes the document; 1 when it was written, 0 when not.
  virtual long SaveAs(const CString& path) = 0;
  virtual void Close() = 0;
  // Whether a template was opened, so that there is a document to save.
  virtual bool HasDocument() const = 0;
};

namespace plat {
class OutputProgress;
// The layout block that starts the next block on a new page.
inline constexpr const char* kWordPageBreakBlock = "ＳｅｔＲｅｔｕｒｎ";
}  // namespace plat

// The writers' connection to the module: one lives for one report run.
// Calls on a connection that is not made do nothing (SaveAs gives 0).
// With a progress window set, every block inserted is a step of it (the
// page breaks count the pages); once its 中止 is pressed the calls do
// nothing and SaveAs writes nothing and gives 0.
class CWordOutModule {
 public:
  CWordOutModule() = default;
  ~CWordOutModule() { ReleaseDispatch(); }
  CWordOutModule(const CWordOutModule&) = delete;
  CWordOutModule& operator=(const CWordOutModule&) = delete;

  // Makes the module of that program id; FALSE when there is none.
  BOOL CreateDispatch(const char* progId);
  void ReleaseDispatch() { out_.reset(); }
  bool IsConnected() const { return out_ != nullptr; }
  bool HasDocument() const { return out_ && out_->HasDocument(); }
  // The run's progress window (null: none); it outlives the calls.
  void SetProgress(plat::OutputProgress* progress) {
    progress_ = progress;
    page_ = 1;
  }
  bool IsStopped() const;

  // The file SaveAs will write, before the first template (WordOutput::SetTarget).
  void SetTarget(const char* path);
  void Close();                                            // 1000
  void SetField(const char* name, const char* text);       // 1001
  void OpenTemplate(const char* path, BOOL flag);          // 1004
  void InsertBlock(const char* name);                      // 1005
  void InsertPicture(const char* name, CBitmap bitmap);    // 1007
  long SaveAs(const char* path);                           // 1009
  void SetOrientation(int orient);                         // 1010
  void PageSetup(int orient, int top, int bottom, int left, int right, int header, int footer, int gutter);  // 1011

 private:
  // The connection calls go through: none once the run was stopped.
  WordOutput* Live() const { return IsStopped() ? nullptr : out_.get(); }
  // A step of the progress window after a call; a page break starts the next page.
  void Step(bool newPage);
  std::unique_ptr<WordOutput> out_;
  plat::OutputProgress* progress_ = nullptr;
  int page_ = 1;
};

namespace plat {
// The program id of the built-in document writer.
inline constexpr const char* kWordModuleProgId = "Z_Word0.Z_Word.1";

using WordOutputFactory = std::function<std::unique_ptr<WordOutput>()>;
// Replaces the module made for a program id; an empty factory makes the id
// fail. Returns the factory it replaced.
WordOutputFactory SetWordOutputFactory(const CString& progId, WordOutputFactory factory);

// Installs a factory for the built-in program id while it lives.
class ScopedWordOutput {
 public:
  explicit ScopedWordOutput(WordOutputFactory factory)
      : previous_(SetWordOutputFactory(kWordModuleProgId, std::move(factory))) {}
  ~ScopedWordOutput() { SetWordOutputFactory(kWordModuleProgId, std::move(previous_)); }
  ScopedWordOutput(const ScopedWordOutput&) = delete;
  ScopedWordOutput& operator=(const ScopedWordOutput&) = delete;

 private:
  WordOutputFactory previous_;
};
}  // namespace plat
