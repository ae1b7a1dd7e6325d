// What the application object asks of the window layer at start-up and
// while it runs: the main frame, the window of each document, the showing of
// the main window. The window layer gives the application one of these
// before InitInstance; without one (tests, batch runs) every step is
// skipped and start-up goes on headless.
#pragma once

#include "platform/core/types.h"

class CTaluskApp;
class CTaluskDoc;

class AppWindowHooks {
 public:
  virtual ~AppWindowHooks() = default;
  // Start-up step 1: whether the splash window shows.
  virtual void EnableSplashScreen(bool enable) {}
  // Steps 16-17: makes the main frame (it accepts dropped files); false
  // ends start-up.
  virtual bool CreateMainFrame(CTaluskApp& app) { return true; }
  // Step 20: the child frame and view of a document just made, maximised.
  virtual void CreateDocumentWindow(CTaluskDoc& doc) {}
  // Makes the child frame of the document's first view the active one.
  virtual void ActivateDocument(CTaluskDoc& doc) {}
  // The document's title changed (TitleDocuments).
  virtual void DocumentTitleChanged(CTaluskDoc& doc) {}
  // Step 25: shows the main window (show command 1 normal, 3 maximised).
  virtual void ShowMainWindow(int showCommand) {}
  // Step 26: removes the link commands from the menu; the transfer to the
  // design-support system stays when the program starts in its link mode.
  virtual void PruneMenu(bool keepTransfer) {}
};
