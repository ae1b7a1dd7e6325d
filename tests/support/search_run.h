// A search of the cut section set up one way (circles from records or the
// general way, straight lines, with tracking, on so many threads), run once
// whole, and the checks of a run whose memory ran out: its message, no
// results, no working slip and the case as it was before the run.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/stability/circle/circle_path.h"
#include "core/stability/rep_engine.h"
#include "core/stability/search_threads.h"
#include "platform/core/archive.h"
#include "platform/core/ui.h"
#include "tests/support/cut_section.h"
#include "tests/support/stored_with.h"

namespace testutil {

inline const char* const kSearchOutOfMemory =
    "メモリが不足したため、計算を中止しました。\n中心点の範囲・ピッチ、半径の範囲を見直してください。";

struct SearchWay {
  const char* what;
  bool lines;     // the straight-line search
  bool path;      // the circles from records (else the general way)
  bool tracking;  // the outer tracking and the refinement after the search
  int threads;
};

class SearchRun {
 public:
  SearchRun(const SearchWay& way, const cut_section::Grid& grid)
      : m_way(way), m_section(grid), m_pathWas(circle::PathEnabled()), m_threadsWere(SearchThreadSetting()) {
    if (way.lines) cut_section::LineSearch(m_section);
    if (way.tracking) cut_section::Tracking(Engine());
    circle::SetPathEnabled(way.path);
    SetSearchThreads(way.threads);
    // A whole run first; its results deleted, the case is as a run leaves
    // it without results.
    m_whole = Run() ? Engine()->GetTotalSize() : -1;
    Engine()->DeleteResultAll();
    m_before = Record();
  }
  ~SearchRun() {
    SetSearchThreads(m_threadsWere);
    circle::SetPathEnabled(m_pathWas);
  }
  SearchRun(const SearchRun&) = delete;
  SearchRun& operator=(const SearchRun&) = delete;

  CRepEngine* Engine() const { return m_section.Engine(); }
  // The trials of the whole run (-1: it failed).
  int Whole() const { return m_whole; }
  bool Run() {
    CCase* c = m_section.c.get();
    return m_way.lines ? Engine()->CalcLineLoop(nullptr, c) : Engine()->CalcLoop(nullptr, c);
  }
  std::string Record() const {
    return StoredWith([&](CArchive& ar) { m_section.c->Serialize(ar); });
  }

  // What a run whose memory ran out left, ui having shown its messages.
  void ExpectEndedOutOfMemory(const HeadlessUi& ui) const {
    CRepEngine* e = Engine();
    EXPECT_TRUE(e->RanOutOfMemory());
    EXPECT_EQ(ui.Shown().size(), 1u);
    if (!ui.Shown().empty()) {
      EXPECT_EQ(ui.Shown()[0].text, kSearchOutOfMemory);
    }
    EXPECT_EQ(e->GetResultMesh(), nullptr);
    EXPECT_EQ(e->GetChildMesh(), nullptr);
    EXPECT_EQ(e->GetTotalSize(), 0);
    EXPECT_EQ(e->GetSerialSize(), 0);
    EXPECT_EQ(m_section.c->GetSuberiRep(), nullptr);
    EXPECT_TRUE(Record() == m_before);
  }

 private:
  const SearchWay m_way;
  cut_section::Section m_section;
  bool m_pathWas;
  int m_threadsWere;
  int m_whole = -1;
  std::string m_before;
};

}  // namespace testutil
