// A printed figure and a Word picture of the example's stage-1 search drawn
// with the contour of the other model (the earthquake's), with one
// allocation failing at many steps of it: the failure reaches the output as any other
// does, the program goes on, and the search shows the model it showed
// before, the one the project keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <new>

#include "core/case/case.h"
#include "core/case/view_inf.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_key.h"
#include "platform/core/gdi.h"
#include "platform/core/recording_dc.h"
#include "platform/core/types.h"
#include "stage/controller/stage_base.h"
#include "stage/controller/stage_manage.h"
#include "stage/word/stage_print_word.h"
#include "tests/alloc_failure/failing_new.h"
#include "tests/support/shell_fixture.h"
#include "tests/support/view_fixture.h"

namespace {

class ContourAllocFailure : public shelltest::ShellFixture {
 protected:
  void TearDown() override {
    failing_new::FailNone();
    ShellFixture::TearDown();
  }
};

// The figure drawn with memory (its allocations counted), then again about
// 150 times, each with one allocation failing, spread over the whole
// figure: the contours made for it and made again on its way out among
// them. After each the search shows the model it showed before.
void ExpectModelKept(const std::function<void()>& figure, const CRepKey* key) {
  const int before = key->m_nContourCase;
  failing_new::FailNthHere(1L << 40);
  figure();
  const long total = failing_new::AllocationsHere();
  failing_new::FailNone();
  ASSERT_EQ(key->m_nContourCase, before);
  ASSERT_GT(total, 0);
  int failed = 0;
  const long step = std::max(1L, total / 150);
  for (long n = 1; n <= total; n += step) {
    failing_new::FailNthHere(n);
    try {
      figure();
    } catch (const std::bad_alloc&) {
      ++failed;
    }
    failing_new::FailNone();
    EXPECT_EQ(key->m_nContourCase, before) << "allocation " << n << " of " << total;
  }
  EXPECT_GT(failed, 0);
}

TEST_F(ContourAllocFailure, AFigureOfTheOtherModelPutsTheModelShownBeforeBackWhereverItFails) {
  ASSERT_NO_FATAL_FAILURE(OpenExample());
  CCase* c = ActiveCase();
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(c->IsRepeatCase());
  CRepKey* key = c->GetStg1RepEng() ? c->GetStg1RepEng()->GetRepKey() : nullptr;
  ASSERT_NE(key, nullptr);
  CStageBase* stage1 = Manager()->GetStageObject(1);
  ASSERT_NE(stage1, nullptr);
  const bool quake = key->m_nContourCase != 1;  // the other model's figure
  double left = 0, top = 0, right = 0, bottom = 0;
  c->GetViewAutoRange(left, top, right, bottom);
  {
    SCOPED_TRACE("printed");
    ExpectModelKept(
        [&] {
          CRecordingDC dc;
          ViewInf view = testutil::MakeTestView(&dc, left, top, right, bottom, 400, 300);
          stage1->GamenInsatu(&dc, &view, CRect(0, 0, 400, 300), 0, quake ? 1 : 0, 1);
        },
        key);
  }
  {
    SCOPED_TRACE("Word");
    ExpectModelKept(
        [&] {
          CStagePrintWord writer;
          writer.SetCase(c);
          const ViewInf view = testutil::MakeTestView(nullptr, left, top, right, bottom, 400, 300);
          writer.SetViewInf(&view);
          writer.m_nStage = 1;
          CBitmap bitmap;
          writer.CreateBitmap(&bitmap, quake ? "DANMEN_ISOLINE_Q" : "DANMEN_ISOLINE_N", CRect(0, 0, 240, 150));
        },
        key);
  }
}

}  // namespace
