// A Word-output module that records every call, as the recording one does,
// and hands each on to the module the program id made before: one report run
// both writes its document and is recorded, where a test would otherwise run
// the same report twice (once recorded, once written).
#pragma once

#include <memory>
#include <utility>

#include "platform/core/word_module.h"
#include "platform/core/word_recording.h"

namespace worddocs {

class TeeWordOutput : public RecordingWordOutput {
 public:
  TeeWordOutput(WordCallLog& log, std::unique_ptr<WordOutput> next) : RecordingWordOutput(log), next_(std::move(next)) {}
  void OpenTemplate(const CString& path, BOOL flag) override {
    RecordingWordOutput::OpenTemplate(path, flag);
    next_->OpenTemplate(path, flag);
  }
  void SetField(const CString& name, const CString& text) override {
    RecordingWordOutput::SetField(name, text);
    next_->SetField(name, text);
  }
  void InsertPicture(const CString& name, CBitmap bitmap) override {
    next_->InsertPicture(name, bitmap);
    RecordingWordOutput::InsertPicture(name, std::move(bitmap));
  }
  void InsertBlock(const CString& name) override {
    RecordingWordOutput::InsertBlock(name);
    next_->InsertBlock(name);
  }
  void SetOrientation(int orient) override {
    RecordingWordOutput::SetOrientation(orient);
    next_->SetOrientation(orient);
  }
  void PageSetup(int orient, int top, int bottom, int left, int right, int header, int footer, int gutter) override {
    RecordingWordOutput::PageSetup(orient, top, bottom, left, right, header, footer, gutter);
    next_->PageSetup(orient, top, bottom, left, right, header, footer, gutter);
  }
  // What the module behind answers.
  long SaveAs(const CString& path) override {
    RecordingWordOutput::SaveAs(path);
    return next_->SaveAs(path);
  }
  void Close() override {
    RecordingWordOutput::Close();
    next_->Close();
  }
  bool HasDocument() const override { return next_->HasDocument(); }

 private:
  std::unique_ptr<WordOutput> next_;
};

// Installs a recording module in front of the built-in program id's while
// it lives; where that id makes no module, none is made either.
class ScopedWordTee {
 public:
  ScopedWordTee() : next_(plat::SetWordOutputFactory(plat::kWordModuleProgId, nullptr)) {
    if (!next_) return;
    plat::SetWordOutputFactory(plat::kWordModuleProgId, [this]() -> std::unique_ptr<WordOutput> {
      std::unique_ptr<WordOutput> next = next_();
      if (!next) return nullptr;
      return std::make_unique<TeeWordOutput>(log, std::move(next));
    });
  }
  ~ScopedWordTee() { plat::SetWordOutputFactory(plat::kWordModuleProgId, std::move(next_)); }
  ScopedWordTee(const ScopedWordTee&) = delete;
  ScopedWordTee& operator=(const ScopedWordTee&) = delete;
  WordCallLog log;

 private:
  plat::WordOutputFactory next_;
};

}  // namespace worddocs
