// The Windows Japanese faces that the Word templates name, on this desktop:
// the fontconfig aliases shipped with the program take each to the IPA face
// the program itself draws it with, so a word processor sets a report in
// Japanese faces rather than a Western fallback.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "platform/core/file.h"
#include "platform/qt/font_map.h"
#include "tests/desktop/qt_env.h"
#include "tests/support/test_util.h"

namespace {
std::string SourceFile(const std::string& relative) {
  return (std::filesystem::path(TALUSK_TEST_DATA) / ".." / ".." / relative).lexically_normal().string();
}

// The alias of each face the fonts file names: face -> preferred face.
std::map<std::string, std::string> Aliases() {
  pugi::xml_document doc;
  const std::string path = SourceFile("platform/qt/talusk-fonts.conf");
  EXPECT_TRUE(doc.load_file(path.c_str())) << path;
  std::map<std::string, std::string> out;
  for (pugi::xml_node a = doc.child("fontconfig").child("alias"); a; a = a.next_sibling("alias"))
    out[a.child_value("family")] = a.child("prefer").child_value("family");
  return out;
}

// Every face named by the templates' styles and documents.
std::set<std::string> TemplateFaces() {
  std::set<std::string> faces;
  for (const auto& e : std::filesystem::recursive_directory_iterator(SourceFile("WordTemplates"))) {
    if (e.path().extension() != ".xml") continue;
    pugi::xml_document doc;
    if (!doc.load_file(e.path().c_str())) continue;
    for (const pugi::xpath_node& f : doc.select_nodes("//w:rFonts"))
      for (const char* attr : {"w:ascii", "w:hAnsi", "w:eastAsia", "w:cs"})
        if (const pugi::xml_attribute a = f.node().attribute(attr)) faces.insert(a.value());
  }
  return faces;
}
}  // namespace

TEST(WordFonts, EveryTemplateFaceTakesTheFaceTheProgramDrawsWith) {
  const std::map<std::string, std::string> aliases = Aliases();
  const std::set<std::string> faces = TemplateFaces();
  ASSERT_TRUE(faces.count("ＭＳ 明朝"));
  ASSERT_TRUE(faces.count("ＭＳ ゴシック"));
  for (const std::string& face : faces) {
    const auto it = aliases.find(face);
    ASSERT_NE(it, aliases.end()) << face << " has no alias";
    EXPECT_EQ(it->second, plat::qt::MappedFace(face.c_str()).toStdString()) << face;
  }
  // The other names of the same faces go the same way.
  for (const auto& [face, ipa] : aliases) EXPECT_EQ(ipa, plat::qt::MappedFace(face.c_str()).toStdString()) << face;
}

// fontconfig itself, with the aliases added to the system's configuration,
// answers the IPA face for each template face (it answered DejaVu before).
TEST(WordFonts, FontconfigMatchesTheTemplateFacesToIpaFaces) {
  if (desktop_test::RunCommand("command -v fc-match").empty()) GTEST_SKIP() << "fc-match is not installed";
  testutil::ScratchDir dir;
  const std::string conf = dir.File("fonts.conf");
  plat::WriteFileBytes(conf.c_str(),
                       "<?xml version=\"1.0\"?><fontconfig><include>/etc/fonts/fonts.conf</include><include>" +
                           SourceFile("platform/qt/talusk-fonts.conf") + "</include></fontconfig>");
  const std::map<std::string, std::string> aliases = Aliases();
  for (const std::string& face : TemplateFaces()) {
    const std::string answer =
        desktop_test::RunCommand("FONTCONFIG_FILE='" + conf + "' fc-match -f '%{family[0]}' '" + face + "'");
    EXPECT_EQ(answer, aliases.at(face)) << face;
  }
}
