// The tags of a Word template's source (its blocks, fields and picture
// places), and the check that every block and field a recorded run used is
// one of them.
#pragma once

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <set>
#include <string>

#include "platform/core/word_recording.h"

namespace wordtags {

inline std::string TemplateFolder(const char* name) {
  return std::string(TALUSK_TEST_DATA) + "/../../WordTemplates/" + name;
}

inline std::set<std::string> TemplateTags(const char* name) {
  pugi::xml_document doc;
  const std::string path = TemplateFolder(name) + "/word/document.xml";
  EXPECT_TRUE(doc.load_file(path.c_str())) << path;
  std::set<std::string> tags;
  for (const pugi::xpath_node& n : doc.select_nodes("//w:tag")) tags.insert(n.node().attribute("w:val").value());
  return tags;
}

inline void ExpectAllInTemplate(const WordCallLog& log, const char* name) {
  const std::set<std::string> tags = TemplateTags(name);
  static const std::set<std::string> kModuleOwn = {"ＳｅｔＲｅｔｕｒｎ", "ＳｐａｃｅＬｉｎｅ２", "ＳｐａｃｅＬｉｎｅ３", "Ｅｎｄ"};
  for (const WordCall& c : log.calls) {
    if (c.kind != WordCall::InsertBlock && c.kind != WordCall::SetField) continue;
    if (c.kind == WordCall::InsertBlock && kModuleOwn.count(c.name.str())) continue;
    EXPECT_TRUE(tags.count(c.name.str())) << name << " lacks " << c.name.str();
  }
}

}  // namespace wordtags
