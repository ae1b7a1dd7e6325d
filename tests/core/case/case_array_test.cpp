// The ten case slots: names, the active slot, look-ups by name and pointer;
// the case block of the project file in its layouts, and its refusals.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/case/case.h"
#include "core/case/case_array.h"
#include "facing/products/han_file.h"
#include "platform/core/archive.h"
#include "platform/core/file.h"
#include "platform/core/ui.h"
#include "tests/support/case_records.h"
#include "tests/support/doc_version.h"
#include "tests/support/test_util.h"

namespace {

TEST(CaseArrayTest, TenNamedSlotsWithTheFirstActive) {
  CCaseArray cases;
  ASSERT_EQ(cases.GetSize(), 10);
  EXPECT_EQ(cases.GetActiveCaseId(), 0);
  for (int i = 0; i < 10; ++i) {
    CString name = CString("No.") + CString(std::to_string(i + 1).c_str());
    EXPECT_EQ(cases.GetCase(i)->GetName(), name);
    EXPECT_EQ(cases.GetCase(i)->GetDefName(), name);
    EXPECT_EQ(cases.GetCase(i)->GetShapeCount(1), 1);  // basic shapes
    EXPECT_EQ(cases.FindMatchPtr(cases.GetCase(i)), i);
  }
  EXPECT_EQ(cases.GetCase(10), nullptr);
  EXPECT_EQ(cases.GetCase(-1), nullptr);
  CCase stranger;
  EXPECT_EQ(cases.FindMatchPtr(&stranger), -1);

  cases.CreateCase(false);
  EXPECT_EQ(cases.GetCase(3)->GetShapeCount(1), 0);
  EXPECT_EQ(cases.GetCase(3)->GetName(), CString("No.4"));
}

TEST(CaseArrayTest, ExactlyOneActiveCase) {
  CCaseArray cases;
  cases.SetActiveCaseId(4);
  cases.SetActiveCaseId(7);
  EXPECT_EQ(cases.GetActiveCaseId(), 7);
  EXPECT_EQ(cases.GetActiveCasePtr(), cases.GetCase(7));
  for (int i = 0; i < 10; ++i) EXPECT_EQ(cases.GetCase(i)->IsActive(), i == 7 ? 1 : 0) << i;
  cases.SetActiveCaseId(12);  // no such slot: nothing changes
  EXPECT_EQ(cases.GetActiveCaseId(), 7);
}

TEST(CaseArrayTest, EveryCaseBorrowsTheFiveFacingDatabases) {
  CCaseArray cases;
  CHanFile master;
  cases.SetHanFile(&master);
  for (int i = 0; i < 10; ++i) {
    const CCase* c = cases.GetCase(i);
    EXPECT_EQ(c->GetDBWaku(), &master.m_dbWaku) << i;
    EXPECT_EQ(c->GetDBNiji(), &master.m_dbNiji) << i;
    EXPECT_EQ(c->GetDBFuki(), &master.m_dbFuki) << i;
    EXPECT_EQ(c->GetDBCjm(), &master.m_dbCjm) << i;
    EXPECT_EQ(c->GetDBBask(), &master.m_dbBask) << i;
  }
  cases.SetHanFile(nullptr);  // unlinks
  EXPECT_EQ(cases.GetCase(3)->GetDBNiji(), nullptr);
  EXPECT_EQ(cases.GetCase(3)->GetDBWaku(), nullptr);
}

TEST(CaseArrayTest, NamesByExactText) {
  CCaseArray cases;
  cases.GetCase(2)->SetName("切土A");
  cases.GetCase(5)->SetName("切土A(2)");
  EXPECT_EQ(cases.CaseNameToPtr("切土A"), cases.GetCase(2));
  EXPECT_EQ(cases.CaseNameToPtr("切土a"), nullptr);
  EXPECT_EQ(cases.GetUniqeCaseName("切土A"), CString("切土A(3)"));
  EXPECT_EQ(cases.GetUniqeCaseName("切土B"), CString("切土B"));
  // The slot that is to take the name counts too.
  EXPECT_EQ(cases.GetUniqeCaseName("No.1"), CString("No.1(2)"));
}

}  // namespace

// ---- The case block of the project file ----

namespace {

using caserec::Ascii;
using caserec::D;
using caserec::I;
using testutil::DocVersion;

const char kOutdatedFacing[] =
    "変更または削除されているのり面工の規格が選択されたファイルを読み込みました。\nよって、計算結果はクリアされますので注意してください。";

// The block as the array writes it at the document version in force.
std::string StoreBlock(CCaseArray& cases) {
  return testutil::StoredWith([&](CArchive& ar) { cases.Serialize(ar, nullptr); });
}

// Reads the block; every byte must be read.
void ReadBlock(CCaseArray& cases, const std::string& bytes) {
  CMemFile f(bytes);
  CArchive ar(&f, CArchive::load);
  cases.Serialize(ar, nullptr);
  EXPECT_EQ(ar.Remaining(), 0u) << "bytes left unread";
}

void Name(CCaseArray& cases, const char* prefix) {
  for (int i = 0; i < 10; ++i) cases.GetCase(i)->SetName(CString((prefix + std::to_string(i)).c_str()));
}

// The class-wide option of the formula of the restraining force, given back
// its value at the end of a test.
struct KeepSikiBunbo {
  int saved = CCase::IsSikiBunbo();
  ~KeepSikiBunbo() { CCase::SetSikiBunbo(saved); }
};

TEST(CaseArrayBlockTest, CurrentBlockWithTheTableOfCaseStarts) {
  DocVersion v(1209);
  CCaseArray cases;
  Name(cases, "案");
  cases.GetCase(4)->GetShape(SHAPE_WATER, 0)->Add(1, 2);
  cases.SetActiveCaseId(6);
  cases.GetCaseCompare()->m_title = "比較";
  cases.GetCaseCompare()->m_caseNo[1] = 4;

  // What the caller wrote before and writes after the block.
  CMemFile f;
  std::uint64_t end = 0;
  {
    CArchive ar(&f, CArchive::store);
    ar << std::int32_t(7) << std::int32_t(8) << std::int32_t(9);
    cases.Serialize(ar, nullptr);
    end = ar.GetPosition();
    ar << std::int32_t(0x55);
  }
  const std::string bytes = f.GetBytes();

  // The table after the caller's 12 bytes, then the ten records: each entry
  // is the file offset at which that record begins.
  size_t at = 12 + 40;
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    const std::string record = testutil::Store(*cases.GetCase(i));
    std::int32_t entry = 0;
    std::memcpy(&entry, bytes.data() + 12 + 4 * i, 4);
    EXPECT_EQ(entry, static_cast<std::int32_t>(at));
    EXPECT_EQ(bytes.substr(at, record.size()), record);
    at += record.size();
  }
  // The active slot, the comparison record, and the position left at its end.
  EXPECT_EQ(bytes.substr(at, 4), I(6));
  const std::string compare = testutil::StoreV(*cases.GetCaseCompare(), 1209);
  EXPECT_EQ(bytes.substr(at + 4, compare.size()), compare);
  EXPECT_EQ(end, at + 4 + compare.size());
  EXPECT_EQ(bytes.size(), end + 4);

  // Read back after the caller's bytes; the new cases take over the stage
  // link and the facing databases the application lent to the old ones.
  CCaseArray back;
  int stage = 3;
  char databases[5];
  for (int i = 0; i < 10; ++i) back.GetCase(i)->AttachCurStage(&stage);
  back.GetCase(2)->SetHanDB(reinterpret_cast<CHanDBWaku*>(&databases[0]), reinterpret_cast<CHanDBNiji*>(&databases[1]),
                            reinterpret_cast<CHanDBFuki*>(&databases[2]), reinterpret_cast<CHanDBCjm*>(&databases[3]),
                            reinterpret_cast<CHanDBBask*>(&databases[4]));
  CMemFile in(bytes);
  CArchive ar(&in, CArchive::load);
  std::int32_t a = 0, b = 0, c = 0, next = 0;
  ar >> a >> b >> c;
  back.Serialize(ar, nullptr);
  ar >> next;
  EXPECT_EQ(next, 0x55);
  EXPECT_EQ(back.GetActiveCaseId(), 6);
  EXPECT_EQ(back.GetCaseCompare()->m_title, CString("比較"));
  EXPECT_EQ(back.GetCaseCompare()->m_caseNo[1], 4);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(back.GetCase(i)->GetName(), cases.GetCase(i)->GetName());
    EXPECT_EQ(back.GetCase(i)->GetDefName(), cases.GetCase(i)->GetDefName());
    EXPECT_EQ(back.GetCase(i)->GetCurStagePtr(), &stage);
  }
  EXPECT_EQ(back.GetCase(4)->GetShape(SHAPE_WATER, 0)->GetSize(), 1);
  EXPECT_EQ(back.GetCase(2)->GetDBWaku(), reinterpret_cast<CHanDBWaku*>(&databases[0]));
  EXPECT_EQ(back.GetCase(2)->GetDBBask(), reinterpret_cast<CHanDBBask*>(&databases[4]));
  EXPECT_EQ(back.GetCase(3)->GetDBWaku(), nullptr);
}

TEST(CaseArrayBlockTest, OlderBlocks) {
  // 756: no table of case starts, in writing or reading.
  {
    DocVersion v(756);
    CCaseArray cases;
    const std::string written = StoreBlock(cases);
    const std::string first = testutil::Store(*cases.GetCase(0));
    EXPECT_EQ(written.substr(0, first.size()), first);

    std::string bytes;
    for (int i = 0; i < 10; ++i) {
      caserec::Options o;
      o.name = Ascii("K" + std::to_string(i));
      bytes += caserec::Record(756, o);
    }
    CCaseCompare compare;
    compare.m_title = "比較";
    compare.m_caseNo[5] = 9;
    bytes += I(3) + testutil::StoreV(compare, 756);
    CCaseArray back;
    ReadBlock(back, bytes);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(back.GetCase(i)->GetName(), CString(("K" + std::to_string(i)).c_str()));
    EXPECT_EQ(back.GetCase(9)->GetKh(), 0.25);
    EXPECT_EQ(back.GetActiveCaseId(), 3);
    EXPECT_EQ(back.GetCaseCompare()->m_title, CString("比較"));
    EXPECT_EQ(back.GetCaseCompare()->m_caseNo[5], 9);
  }
  // Below 430 no active slot is stored: slot 0 is active.
  {
    KeepSikiBunbo keep;
    DocVersion v(350);
    std::string bytes;
    for (int i = 0; i < 10; ++i)
      bytes += caserec::Record6(350, Ascii("K" + std::to_string(i)), caserec::OldStg2("SPソイルネイル", 0));
    CCaseArray back;
    back.SetActiveCaseId(5);
    back.GetCaseCompare()->m_title = "前";
    ReadBlock(back, bytes);  // no comparison record before 675 either
    EXPECT_EQ(back.GetActiveCaseId(), 0);
    EXPECT_EQ(back.GetCase(7)->GetName(), CString("K7"));
    EXPECT_EQ(back.GetCase(7)->GetKohoType(), 4);
    EXPECT_EQ(back.GetCaseCompare()->m_title, CString("切土補強土工法による比較表"));
  }
}

// A block of version 1205 whose cases 2 and 7 chose a facing kind that later
// versions changed; the table holds the true case starts.
std::string BlockWithOutdatedFacing() {
  std::string records;
  std::int32_t starts[10];
  for (int i = 0; i < 10; ++i) {
    starts[i] = static_cast<std::int32_t>(40 + records.size());
    caserec::Options o;
    o.kind = i == 2 || i == 7 ? 10 : 0;
    records += caserec::Record(1205, o);
  }
  std::string table;
  for (std::int32_t s : starts) table += I(s);
  CCaseCompare compare;
  return table + records + I(1) + testutil::StoreV(compare, 1205);
}

TEST(CaseArrayBlockTest, OutdatedFacingIsToldOnceAfterTheRead) {
  DocVersion v(1205);
  const std::string bytes = BlockWithOutdatedFacing();
  plat::ScopedHeadlessUi ui;
  // A block that fails tells nothing.
  CCaseArray cases;
  {
    CMemFile f(bytes.substr(0, bytes.size() - 3));
    CArchive ar(&f, CArchive::load);
    EXPECT_THROW(cases.Serialize(ar, nullptr), CArchiveException);
    EXPECT_TRUE(ui->Shown().empty());
  }
  // A whole read tells it when asked (once what shows the project shows
  // the cases read), and once.
  ReadBlock(cases, bytes);
  EXPECT_TRUE(ui->Shown().empty());
  cases.TellRead();
  cases.TellRead();
  ASSERT_EQ(ui->Shown().size(), 1u);
  EXPECT_EQ(ui->Shown()[0].text, CString(kOutdatedFacing));
  EXPECT_EQ(ui->Shown()[0].type & MB_TYPEMASK, static_cast<UINT>(MB_OK));
  EXPECT_EQ(cases.GetActiveCaseId(), 1);
}

TEST(CaseArrayBlockTest, DamagedBlocksAreRefusedAndChangeNothing) {
  DocVersion v(1209);
  CCaseArray src;
  Name(src, "S");
  src.GetCase(3)->SetAutoRangeMargin(123.456);  // marks the place of the first shape array
  src.GetCase(1)->GetShape(SHAPE_WATER, 0)->Add(1, 2);
  src.SetActiveCaseId(4);
  const std::string bytes = StoreBlock(src);

  CCaseArray target;
  Name(target, "T");
  target.GetCase(5)->GetShape(SHAPE_PLANNED_GROUND, 0)->Add(0, 10);
  target.SetActiveCaseId(2);
  target.GetCaseCompare()->m_title = "元";
  const std::string before = StoreBlock(target);

  auto refused = [&](const std::string& damaged, const std::string& what) {
    CMemFile f(damaged);
    CArchive ar(&f, CArchive::load);
    EXPECT_THROW(target.Serialize(ar, nullptr), CArchiveException) << what;
    EXPECT_EQ(target.GetCase(0)->GetName(), CString("T0")) << what;
    DocVersion current(1209);
    EXPECT_TRUE(StoreBlock(target) == before) << what;
  };

  // Cut short anywhere: in the table, at and around every case start, inside
  // the records, at the active slot and in the comparison record.
  std::vector<size_t> cuts = {0, 3, 20, 39, 40, bytes.size() - 1};
  for (int i = 0; i < 10; ++i) {
    std::int32_t start = 0;
    std::memcpy(&start, bytes.data() + 4 * i, 4);
    for (int d : {-1, 0, 1, 200, 3000, 9000}) cuts.push_back(static_cast<size_t>(start + d));
  }
  for (size_t n = 0; n < bytes.size(); n += bytes.size() / 37) cuts.push_back(n);
  std::int32_t last = 0;
  std::memcpy(&last, bytes.data() + 36, 4);
  const size_t active = static_cast<size_t>(last) + testutil::Store(*src.GetCase(9)).size();
  ASSERT_EQ(bytes.substr(active, 4), I(4));
  for (size_t n : {active, active + 2, active + 4, active + 10}) cuts.push_back(n);
  for (size_t n : cuts) refused(bytes.substr(0, n), "cut at " + std::to_string(n));

  // A case start outside the file.
  for (std::int32_t outside : {-1, static_cast<std::int32_t>(bytes.size()), 1 << 30}) {
    std::string damaged = bytes;
    damaged.replace(4 * 6, 4, I(outside));
    refused(damaged, "case start " + std::to_string(outside));
  }
  // A negative count inside case 3 (its first shape array).
  {
    const size_t margin = bytes.find(D(123.456));
    ASSERT_NE(margin, std::string::npos);
    std::string damaged = bytes;
    damaged.replace(margin + 8, 4, I(-1));
    refused(damaged, "negative count");
  }
  // An active slot outside the ten.
  for (int slot : {10, -1}) {
    std::string damaged = bytes;
    damaged.replace(active, 4, I(slot));
    refused(damaged, "active slot " + std::to_string(slot));
  }
  // A file below 700 that fails after its first case gives the class-wide
  // option back.
  {
    KeepSikiBunbo keep;
    DocVersion old(350);
    CCase::SetSikiBunbo(0);
    const std::string record = caserec::Record6(350, Ascii("K"), caserec::OldStg2("SPソイルネイル", 0));
    refused(record + record.substr(0, 100), "below 700");
    EXPECT_EQ(CCase::IsSikiBunbo(), 0);
  }
}

}  // namespace
