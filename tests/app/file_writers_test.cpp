// Every writer of the program replaces the user's file as the user had it:
// permissions and group kept, symbolic links written through, read-only
// files refused, the old file kept on a full disk, the longest names saved.
// And a text a CP932 file cannot hold is refused instead of becoming "?".
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "core/case/case.h"
#include "core/case/make_avi.h"
#include "core/reinforcement/kikaku.h"
#include "core/reinforcement/parts_peculiar.h"
#include "core/section/geology.h"
#include "core/section/terrain_xml_document.h"
#include "estimate/master/buga_nnf.h"
#include "estimate/model/settei.h"
#include "facing/products/han_db_waku.h"
#include "facing/products/han_file.h"
#include "platform/core/bitmap.h"
#include "platform/core/settings.h"
#include "platform/core/word_docx.h"
#include "tests/app/app_fixture.h"
#include "tests/support/file_nature.h"
#include "tests/support/word_docs.h"

namespace {

using apptest::AppTest;

// Runs a save that reports failure by throwing and turns it into the bool a writer entry returns:
// true when the call comes back, false on CFileException. Any other exception type passes through
// to the test.
template <class F>
bool SavedWithoutFileException(F&& save) {
  try {
    save();
  } catch (const CFileException&) {
    return false;
  }
  return true;
}

class FileWritersTest : public AppTest {
 protected:
  // A running count of the messages shown, so callers compare two readings instead of expecting a
  // fixed number.
  size_t Told() { return ui_->Shown().size(); }
};

// Each entry pairs a file name with a lambda that saves to the path it is given and returns
// whether that worked. The savers report in different ways (a bool, a result of 1, an exception or
// a shown message), and the lambdas reduce them all to one bool for the same check.
TEST_F(FileWritersTest, EveryWriterKeepsTheUsersFileAsTheUserHadIt) {
  Start();
  const std::string tpl = dir_.File("TwoBlocks.docx");
  // Packed before the table is used, because the report.docx entry opens this template each time
  // its lambda runs. That lambda holds tpl by reference, so tpl has to outlive the loop below.
  worddocs::PackTemplate(worddocs::DataFolder("TwoBlocks"), tpl);
  const filenature::Writer writers[] = {
      {"現場.tl13", [this](const std::string& p) { return app_->WriteProjectFile(p.c_str()); }, true},
      {"KORVENTA Version13.ini",
       [](const std::string& p) {
         CIniSettings ini(p.c_str());
         ini.WriteProfileString("Recent File List", "File1", "/home/技術/地層1.tl13");
         // Only Save runs inside the helper; an exception from the steps before it would not count
         // as a refused save.
         return SavedWithoutFileException([&ini] { ini.Save(); });
       },
       false},
      {"mine.bun",
       [](const std::string& p) {
         CBugaNnf table;
         return SaveBugaFile(p.c_str(), table) == 1;
       },
       false},
      {"Talcost.sti", [](const std::string& p) { return SaveSetteiFile(p.c_str(), CSettei()) == 1; }, false},
      {"TalverdSti.hst",
       [](const std::string& p) {
         CHanFile han;
         return SavedWithoutFileException([&] { han.WriteStiFile(p.c_str()); });
       },
       false},
      {"frames.hwk",
       [](const std::string& p) {
         CHanDBWaku db;
         db.m_strPathName = p.c_str();
         return SavedWithoutFileException([&db] { db.WriteHanWaku(); });
       },
       false},
      {"members.kkk",
       [](const std::string& p) {
         CKikaku k;
         k.m_strFilePath = p.c_str();
         return k.WriteKikaku() == 1;
       },
       true},
      {"heads.pats",
       [](const std::string& p) {
         CPartsPeculiar parts;
         parts.m_strFilePath = p.c_str();
         return parts.WriteParts() == 1;
       },
       true},
      {"GeoProp.txt",
       [](const std::string& p) {
         CGeologyArray list;
         list.Default();
         return list.Save(p.c_str());
       },
       false},
      {"terrain.xml",
       [](const std::string& p) {
         CZCmnStructure doc;
         return SavedWithoutFileException([&] { doc.WriteXMLDirect(p.c_str()); });
       },
       false},
      {"report.docx",
       [&tpl](const std::string& p) {
         DocxWordOutput out;
         out.OpenTemplate(tpl.c_str(), TRUE);
         out.InsertBlock("ＺＰ＿ＴＩＴＬＥ");
         return out.SaveAs(p.c_str()) == 1;
       },
       true},
      {"movie.avi",
       [this](const std::string& p) {
         // The results of AddFrame and Close are not looked at, so a failure after Open shows only
         // as a new message. With 3 messages before and 4 after, the entry returns false.
         const size_t before = Told();
         CMakeAvi avi;
         if (!avi.Open(8, 8, 2, p.c_str(), nullptr)) return false;
         // The frame has the 8 by 8 size given to Open.
         avi.AddFrame(CBitmap(8, 8));
         avi.Close();
         return Told() == before;
       },
       true},
  };
  // The count is passed as a callable, so the check can read it afresh around each save.
  for (const filenature::Writer& w : writers) filenature::CheckWriter(w, [this] { return Told(); });
}

TEST_F(FileWritersTest, ReadOnlyProjectIsRefusedWithTheSaveFailureMessage) {
  Start();
  const std::string path = dir_.File("kept.tl13");
  filenature::PutOld(path, 0444);
  EXPECT_FALSE(app_->WriteProjectFile(path.c_str()));
  // Fatal on purpose: the next line reads element 0.
  ASSERT_EQ(ui_->Shown().size(), 1u) << Texts();
  const std::string text = ui_->Shown()[0].text.str();
  // rfind with position 0 matches only at the start, so this tests the beginning of the message,
  // path included.
  EXPECT_EQ(text.rfind("ファイル " + path + " を保存できませんでした。\n", 0), 0u) << text;
  EXPECT_NE(text.find(plat::kReadOnlyFileReason), std::string::npos) << text;
  EXPECT_EQ(app_->GetProjectPath(), CString(kUntitledProject));  // not saved: the project keeps its name
}

// CP932 files refuse a text CP932 cannot hold, rather than writing "?".
TEST_F(FileWritersTest, TextOutsideCp932IsRefusedNotWrittenAsQuestionMarks) {
  Start();
  const char* const texts[] = {"Café", "m²", "한국", "😀"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    // The project file (an archive): a case name.
    const std::string project = dir_.File("site.tl13");
    // Put back for every text, so the byte comparison below starts from known contents each time
    // round.
    filenature::PutOld(project, 0644);
    app_->GetCaseArray().GetCase(0)->SetName(text);
    // Keeps the count of one message true for each text; otherwise messages from the previous
    // round would add up.
    ui_->ClearShown();
    EXPECT_FALSE(app_->WriteProjectFile(project.c_str()));
    ASSERT_EQ(ui_->Shown().size(), 1u) << Texts();
    EXPECT_NE(ui_->Shown()[0].text.Find(text), -1) << Texts();
    EXPECT_NE(ui_->Shown()[0].text.Find(plat::kNotCp932Reason), -1) << Texts();
    EXPECT_EQ(plat::ReadFileBytes(project.c_str()), filenature::OldBytes());
    // The terrain XML (Shift_JIS text): the program's note.
    const std::string xml = dir_.File("terrain.xml");
    filenature::PutOld(xml, 0644);
    CZCmnStructure doc;
    // The prefix fits CP932 and only the appended text does not, so one unfit part must refuse the
    // whole note.
    doc.SetApp("KORVENTA", "13", CString("メモ ") + text);
    try {
      doc.WriteXMLDirect(xml.c_str());
      // Reached only if nothing was thrown. It is not fatal, so the remaining checks and texts
      // still run.
      ADD_FAILURE() << "written";
    } catch (const CFileException& e) {
      EXPECT_NE(std::string(e.what()).find(text), std::string::npos) << e.what();
    }
    EXPECT_EQ(plat::ReadFileBytes(xml.c_str()), filenature::OldBytes());
    // The soil-type list: a soil's name.
    const std::string geo = dir_.File("GeoProp.txt");
    filenature::PutOld(geo, 0644);
    CGeologyArray list;
    list.Default();
    list.GetGeology(0)->m_kind = text;
    // This writer reports the refusal by its return value, where the terrain XML throws.
    EXPECT_FALSE(list.Save(geo.c_str()));
    EXPECT_EQ(plat::ReadFileBytes(geo.c_str()), filenature::OldBytes());
  }
  // Texts CP932 holds are written, the full-width dash and the circled digits too.
  app_->GetCaseArray().GetCase(0)->SetName("ケース①－Ⅱ");
  // The new name also replaces the last unfit one, which case 0 still carries from the loop and
  // which would have this save refused too. ① and Ⅱ are in CP932 though not in the basic JIS X
  // 0208 set, so a stricter Shift_JIS conversion would fail here.
  EXPECT_TRUE(app_->WriteProjectFile(dir_.File("site.tl13").c_str())) << Texts();
}

}  // namespace
