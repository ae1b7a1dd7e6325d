// The check of a recorded run against a template's source, under the name
// the facing-report tests know it by; it lives in word_docs.h.
#pragma once

#include "tests/support/word_docs.h"

namespace wordtags {
using worddocs::ExpectAllInTemplate;
using worddocs::TemplateFolder;
using worddocs::TemplateTags;
}  // namespace wordtags
