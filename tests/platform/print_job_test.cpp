// The report job of the print library: the calls in order and the string
// list it borrows between the start and the end of a job.
#include <gtest/gtest.h>

#include "platform/core/print_job.h"

TEST(PrintJob, KeepsTheCallsInOrderAndBorrowsTheListForTheJob) {
  CInsAll3 print;
  EXPECT_FALSE(print.IsJobOpen());
  EXPECT_EQ(print.GetStringArray(), nullptr);

  CStringArray list;
  print.SetSpace(0, 0);
  print.SetStart(&list, "/opt/talusk/PrnFiles/");
  EXPECT_TRUE(print.IsJobOpen());
  EXPECT_EQ(print.GetStringArray(), &list);
  EXPECT_EQ(print.GetFormFolder(), CString("/opt/talusk/PrnFiles/"));
  print.SetSpace(3, 4);
  print.SetEnd();
  EXPECT_FALSE(print.IsJobOpen());
  EXPECT_EQ(print.GetStringArray(), nullptr);
  EXPECT_TRUE(print.GetFormFolder().IsEmpty());
  print.SetEnd();  // nothing open: recorded, no harm

  const auto& calls = print.GetCalls();
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[0].kind, CInsAll3::Call::SPACE);
  EXPECT_EQ(calls[1].kind, CInsAll3::Call::START);
  EXPECT_EQ(calls[1].list, &list);
  EXPECT_EQ(calls[1].formFolder, CString("/opt/talusk/PrnFiles/"));
  EXPECT_EQ(calls[2].kind, CInsAll3::Call::SPACE);
  EXPECT_EQ(calls[2].x, 3);
  EXPECT_EQ(calls[2].y, 4);
  EXPECT_EQ(calls[3].kind, CInsAll3::Call::END);
  EXPECT_EQ(calls[4].kind, CInsAll3::Call::END);
}
