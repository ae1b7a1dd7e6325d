/*
 * Builds and registers a placeholder dialog template for a page id on first request, and keeps it
 * alive for the rest of the run.
 */
#include "facing/dialogs/han_jouken_pending_page.h"

#include <map>
#include <memory>

#include "platform/core/dialog_template.h"

void han_pending::RegisterTemplate(UINT id) {
  static std::map<UINT, std::unique_ptr<DialogTemplate>> templates;
  // A template already registered under this id wins over the placeholder.
  if (templates.count(id) || plat::FindDialogTemplate(id)) return;
  auto t = std::make_unique<DialogTemplate>(DialogTemplate{
      id, "", 400, 250, {{CtlKind::Static, -1, NotBuiltText("のり面工の条件設定"), 7, 7, 380, 9}}, DS_CHILD});
  // The raw pointer stays valid after the move below, since only ownership changes hands.
  plat::RegisterDialogTemplate(t.get());
  templates[id] = std::move(t);
}
