// What the application object asks of the window layer at start-up and
// while it runs: the main frame, the window of each document, the showing of
// the main window. The window layer gives the application one of these
// before InitInstance; without one (tests, batch runs) every step is
// skipped and start-up goes on headless.
#pragma once

#include "core/case/show_info.h"
#include "platform/core/types.h"

class CTaluskApp;
class CTaluskDoc;

class AppWindowHooks {
 public:
  virtual ~AppWindowHooks() = default;
  // Whether the splash window shows (asked first at start-up).
  virtual void EnableSplashScreen(bool enable) {}
  // Makes the main frame (it accepts dropped files); false ends start-up.
  virtual bool CreateMainFrame(CTaluskApp& app) { return true; }
  // The child frame and view of a document just made, maximised.
  virtual void CreateDocumentWindow(CTaluskDoc& doc) {}
  // Makes the child frame of the document's first view the active one.
  virtual void ActivateDocument(CTaluskDoc& doc) {}
  // The document's title changed (TitleDocuments).
  virtual void DocumentTitleChanged(CTaluskDoc& doc) {}
  // Shows the main window once the documents exist (show command 1
  // normal, 3 maximised).
  virtual void ShowMainWindow(int showCommand) {}
  // Removes the link commands from the menu (the last start-up step); the
  // transfer to the design-support system stays when the program starts in
  // its link mode.
  virtual void PruneMenu(bool keepTransfer) {}
  // The slice-information flags of the active case window's view (none
  // without windows).
  virtual SHOWINFO ActiveViewShowInfo() const { return {}; }
  // Sets the main frame's terrain input dialog back to its first page.
  virtual void ResetTerrainInputPage() {}
};
