// A Word-output module that writes nothing and records every call, for the
// tests of the report writers: the blocks in order, the fields in force at
// each block, the pictures with their sizes and the page settings.
#pragma once

#include <string>
#include <vector>

#include "platform/core/word_module.h"

struct WordCall {
  enum Kind { OpenTemplate, SetField, InsertPicture, InsertBlock, SetOrientation, PageSetup, SaveAs, Close };
  Kind kind;
  CString name;  // template path, field, picture or block name, save path
  CString text;  // the field's text
  std::vector<int> ints;  // orientation and margins; a picture's width and height
};

// The calls of one or more runs; kept by the test, written by the module.
class WordCallLog {
 public:
  std::vector<WordCall> calls;
  // The pictures as handed in, in order (tests look at their pixels).
  std::vector<CBitmap> pictures;
  // What SaveAs answers.
  long saveResult = 1;

  // The names of the inserted blocks in order.
  std::vector<CString> Blocks() const;
  // The text the field had when the block at position index of Blocks() was
  // inserted ("" when never set).
  CString FieldAtBlock(size_t index, const CString& field) const;
  // The calls of one kind.
  std::vector<WordCall> Of(WordCall::Kind kind) const;
};

class RecordingWordOutput : public WordOutput {
 public:
  explicit RecordingWordOutput(WordCallLog& log) : log_(log) {}
  void OpenTemplate(const CString& path, BOOL flag) override;
  void SetField(const CString& name, const CString& text) override;
  void InsertPicture(const CString& name, CBitmap bitmap) override;
  void InsertBlock(const CString& name) override;
  void SetOrientation(int orient) override;
  void PageSetup(int orient, int top, int bottom, int left, int right, int header, int footer, int gutter) override;
  long SaveAs(const CString& path) override;
  void Close() override;
  bool HasDocument() const override { return opened_; }

 private:
  WordCallLog& log_;
  bool opened_ = false;
};

// Installs a recording module under the built-in program id while it lives.
class ScopedWordRecorder {
 public:
  ScopedWordRecorder() : scope_([this] { return std::unique_ptr<WordOutput>(new RecordingWordOutput(log)); }) {}
  WordCallLog log;

 private:
  plat::ScopedWordOutput scope_;
};
