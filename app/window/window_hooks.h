// The window layer's part of the application's start-up: the main frame,
// the window of each document, its activation and title, the menu's
// pruning. Without a desktop the frame and views are models the tests
// drive; the desktop backend (app/desktop) shows them.
#pragma once

#include <memory>

#include "app/application/app_window_hooks.h"

class CMainFrame;

class CWindowHooks : public AppWindowHooks {
 public:
  CWindowHooks();
  ~CWindowHooks() override;
  void EnableSplashScreen(bool enable) override;
  bool CreateMainFrame(CTaluskApp& app) override;
  void CreateDocumentWindow(CTaluskDoc& doc) override;
  void ActivateDocument(CTaluskDoc& doc) override;
  void DocumentTitleChanged(CTaluskDoc& doc) override;
  void ShowMainWindow(int showCommand) override;
  void PruneMenu(bool keepTransfer) override;
  SHOWINFO ActiveViewShowInfo() const override;
  void ResetTerrainInputPage() override;

  CMainFrame* GetMainFrame() const { return m_pFrame.get(); }

 protected:
  // The frame is the libraries' main window from now on.
  virtual void InstallMainWindow(CMainFrame& frame);
  // The desktop shows the frame (show command 1 normal, 3 maximised).
  virtual void ShowFrame(CMainFrame& /*frame*/, int /*showCommand*/) {}

 private:
  std::unique_ptr<CMainFrame> m_pFrame;
};
