/*
 * Appends a WordCall to the test's log for the module calls it overrides, and answers the test's
 * questions by going through that log in order. The log is held by reference, so it must outlive
 * the module. SetTarget is not overridden and leaves no entry.
 */
#include "platform/core/word_recording.h"

std::vector<CString> WordCallLog::Blocks() const {
  std::vector<CString> out;
  for (const WordCall& c : calls)
    if (c.kind == WordCall::InsertBlock) out.push_back(c.name);
  return out;
}

// Replays the calls and keeps the latest text of the field until the wanted block is reached. With
// SetField "x", InsertBlock, SetField "y", InsertBlock, index 0 gives "x" and index 1 gives "y".
// An index past the last block gives "".
CString WordCallLog::FieldAtBlock(size_t index, const CString& field) const {
  CString value;
  size_t blocks = 0;
  for (const WordCall& c : calls) {
    if (c.kind == WordCall::SetField && c.name == field) value = c.text;
    if (c.kind == WordCall::InsertBlock && blocks++ == index) return value;
  }
  return CString();
}

std::vector<WordCall> WordCallLog::Of(WordCall::Kind kind) const {
  std::vector<WordCall> out;
  for (const WordCall& c : calls)
    if (c.kind == kind) out.push_back(c);
  return out;
}

void RecordingWordOutput::OpenTemplate(const CString& path, BOOL flag) {
  opened_ = true;
  log_.calls.push_back({WordCall::OpenTemplate, path, CString(), {flag}});
}
void RecordingWordOutput::SetField(const CString& name, const CString& text) {
  log_.calls.push_back({WordCall::SetField, name, text, {}});
}
void RecordingWordOutput::InsertPicture(const CString& name, CBitmap bitmap) {
  // The size is read before the bitmap is moved into pictures on the next line.
  log_.calls.push_back({WordCall::InsertPicture, name, CString(), {bitmap.Width(), bitmap.Height()}});
  log_.pictures.push_back(std::move(bitmap));
}
void RecordingWordOutput::InsertBlock(const CString& name) {
  log_.calls.push_back({WordCall::InsertBlock, name, CString(), {}});
}
void RecordingWordOutput::SetOrientation(int orient) {
  log_.calls.push_back({WordCall::SetOrientation, CString(), CString(), {orient}});
}
void RecordingWordOutput::PageSetup(int orient, int top, int bottom, int left, int right, int header, int footer,
                                    int gutter) {
  log_.calls.push_back(
      {WordCall::PageSetup, CString(), CString(), {orient, top, bottom, left, right, header, footer, gutter}});
}
long RecordingWordOutput::SaveAs(const CString& path) {
  log_.calls.push_back({WordCall::SaveAs, path, CString(), {}});
  return log_.saveResult;
}
void RecordingWordOutput::Close() { log_.calls.push_back({WordCall::Close, CString(), CString(), {}}); }
