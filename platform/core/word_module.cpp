/*
 * Connects the report writers to a document module made by a factory that is looked up by program
 * id. CreateDispatch copies the factory out of the shared table and keeps the object it makes;
 * later calls reach that object through Live(), which gives null once the run was stopped.
 * Inserted blocks and page settings are also reported to the progress window. One mutex guards the
 * table of factories.
 */
#include "platform/core/word_module.h"

#include <map>
#include <mutex>
#include <string>

#include "platform/core/output_progress.h"
#include "platform/core/word_docx.h"

namespace {
std::mutex g_mutex;

// The table is built on first use; both callers hold g_mutex while they touch it.
std::map<std::string, plat::WordOutputFactory>& Factories() {
  static std::map<std::string, plat::WordOutputFactory> factories = {
      {plat::kWordModuleProgId, [] { return std::unique_ptr<WordOutput>(new DocxWordOutput); }},
  };
  return factories;
}
}  // namespace

namespace plat {
WordOutputFactory SetWordOutputFactory(const CString& progId, WordOutputFactory factory) {
  std::lock_guard<std::mutex> lock(g_mutex);
  // An unknown id gets an empty entry here, which CreateDispatch treats like a missing one.
  WordOutputFactory& slot = Factories()[progId.str()];
  WordOutputFactory previous = std::move(slot);
  slot = std::move(factory);
  return previous;
}
}  // namespace plat

BOOL CWordOutModule::CreateDispatch(const char* progId) {
  plat::WordOutputFactory factory;
  {
    // The factory is copied under the lock but run after it, so that a factory may itself call
    // SetWordOutputFactory without a deadlock.
    std::lock_guard<std::mutex> lock(g_mutex);
    auto it = Factories().find(progId ? progId : "");
    if (it != Factories().end()) factory = it->second;
  }
  out_ = factory ? factory() : nullptr;
  return out_ ? TRUE : FALSE;
}

bool CWordOutModule::IsStopped() const { return progress_ && progress_->Cancelled(); }

void CWordOutModule::Step(bool newPage) {
  if (!progress_) return;
  if (newPage) ++page_;
  progress_->Page(page_);
}

void CWordOutModule::SetTarget(const char* path) {
  if (WordOutput* out = Live()) out->SetTarget(path ? path : "");
}
void CWordOutModule::Close() {
  // Goes to out_ and not through Live(), so that a stopped run still closes its module.
  if (out_) out_->Close();
}
void CWordOutModule::SetField(const char* name, const char* text) {
  if (WordOutput* out = Live()) out->SetField(name ? name : "", text ? text : "");
}
void CWordOutModule::OpenTemplate(const char* path, BOOL flag) {
  if (WordOutput* out = Live()) out->OpenTemplate(path ? path : "", flag);
}
void CWordOutModule::InsertBlock(const char* name) {
  WordOutput* out = Live();
  if (!out) return;
  const CString block(name ? name : "");
  out->InsertBlock(block);
  Step(block == CString(plat::kWordPageBreakBlock));
}
void CWordOutModule::InsertPicture(const char* name, CBitmap bitmap) {
  if (WordOutput* out = Live()) out->InsertPicture(name ? name : "", std::move(bitmap));
}
long CWordOutModule::SaveAs(const char* path) {
  WordOutput* out = Live();
  return out ? out->SaveAs(path ? path : "") : 0;
}
void CWordOutModule::SetOrientation(int orient) {
  if (WordOutput* out = Live()) out->SetOrientation(orient);
  Step(false);
}
void CWordOutModule::PageSetup(int orient, int top, int bottom, int left, int right, int header, int footer,
                               int gutter) {
  if (WordOutput* out = Live()) out->PageSetup(orient, top, bottom, left, right, header, footer, gutter);
  Step(false);
}
