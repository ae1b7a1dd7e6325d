// The prompts of commands, as a string table holds them: "the status-bar
// text\nthe tooltip". A library registers the prompts of its own menus once;
// the menus show the status-bar text while an item is highlighted.
#pragma once

#include <initializer_list>
#include <utility>

#include "platform/core/cstring.h"
#include "platform/core/types.h"

namespace plat {
void SetCommandPrompt(UINT id, const CString& prompt);
// The whole prompt ("" when the command has none).
CString CommandPrompt(UINT id);
// The part before the line break: what the status bar shows.
CString CommandStatusText(UINT id);
// The part after it: the tooltip.
CString CommandTipText(UINT id);

// Registers prompts when a library's static objects are made.
struct CommandPromptRegistrar {
  CommandPromptRegistrar(std::initializer_list<std::pair<UINT, const char*>> prompts);
};
}  // namespace plat
