// The document of one design case. The project holds ten of them, made once
// at start and bound to the ten case slots of the application's case array
// (document i to slot i); they are never closed or made again. Each document
// owns the stage controller that runs the stage commands of its case. The
// project file is read and written by the application object, never through
// the documents.
#pragma once

#include <memory>

#include "platform/core/cstring.h"
#include "platform/core/object.h"
#include "platform/core/types.h"

class CArchive;
class CCase;
class CStageManage;

class CTaluskDoc : public CObject {
 public:
  // Commands the document handles.
  enum : UINT { ID_SET_KYOUDO = 32834, ID_SET_GRID = 32835 };

  // Makes the stage controller and gives it the application's member-spec
  // catalogue, specified-strength list and special-parts catalogue (none
  // while no application object exists).
  CTaluskDoc();
  ~CTaluskDoc() override;
  CTaluskDoc(const CTaluskDoc&) = delete;
  CTaluskDoc& operator=(const CTaluskDoc&) = delete;

  // Keeps the case, hands it to the stage controller and lets the case
  // follow the controller's current stage.
  void BindCase(CCase* pCase);
  CCase* GetCase() const { return m_pCase; }
  CStageManage* GetStageManage() const { return m_pStageManage.get(); }
  // The slot of the application's case array that holds the bound case, -1
  // when none does; whether that slot is the array's active one.
  int GetCaseSlot() const;
  bool IsActiveCase() const;

  // The framework's document operations. A new document needs nothing more;
  // opening and saving a path go to the project file of the application
  // (the save question, then the read; or the write).
  BOOL OnNewDocument();
  BOOL OnOpenDocument(const CString& path);
  BOOL OnSaveDocument(const CString& path);
  // Writes and reads nothing: the project file is the application's.
  void Serialize(CArchive&) override {}

  // The framework's flag, kept apart from the project's modified state.
  BOOL IsModified() const { return m_bModified; }
  void SetModifiedFlag(BOOL modified = TRUE) { m_bModified = modified; }
  // The title the window shows: the case name (CTaluskApp::TitleDocuments).
  const CString& GetTitle() const { return m_strTitle; }
  void SetTitle(const CString& title) { m_strTitle = title; }
  // The project's path as the framework's document path.
  CString GetPathName() const;

  // Command 32834 "指定強度の設定" and 32835 "グリッドの設定".
  void OnSetKyoudo();
  void OnSetGrid();
  // Runs a command of the document; FALSE when it is not one of them.
  BOOL OnCmdMsg(UINT id);

 private:
  CCase* m_pCase = nullptr;
  std::unique_ptr<CStageManage> m_pStageManage;
  CString m_strTitle;
  BOOL m_bModified = FALSE;
};
