/*
 * Keeps one table of prompts by command id and splits a prompt at its first line break when asked
 * for either part.
 */
#include "platform/core/command_prompts.h"

#include <map>

namespace plat {
namespace {
std::map<UINT, CString>& PromptTable() {
  // Built on first use, so registrars among other files' static objects can fill it whatever their
  // start-up order.
  static std::map<UINT, CString> table;
  return table;
}
}  // namespace

void SetCommandPrompt(UINT id, const CString& prompt) { PromptTable()[id] = prompt; }

CString CommandPrompt(UINT id) {
  const auto it = PromptTable().find(id);
  return it == PromptTable().end() ? CString() : it->second;
}

CString CommandStatusText(UINT id) {
  const CString p = CommandPrompt(id);
  const int br = p.Find('\n');
  return br < 0 ? p : p.Left(br);
}

CString CommandTipText(UINT id) {
  const CString p = CommandPrompt(id);
  // For "Open\nOpen a file" the break is at 4, and the tip starts at 5.
  const int br = p.Find('\n');
  return br < 0 ? CString() : p.Mid(br + 1);
}

CommandPromptRegistrar::CommandPromptRegistrar(std::initializer_list<std::pair<UINT, const char*>> prompts) {
  for (const auto& p : prompts) SetCommandPrompt(p.first, p.second);
}
}  // namespace plat
