// The common base of the four stage engines of a design case. The case
// initialises, copies, clears, draws and stores its engines through it
// without knowing which stage each one holds.
#pragma once

#include "platform/core/object.h"

class CArchive;
class CCase;
class ViewInf;

class CStgEngineBase : public CObject {
 public:
  CStgEngineBase() = default;
  ~CStgEngineBase() override = default;
  CStgEngineBase(const CStgEngineBase&) = delete;
  CStgEngineBase& operator=(const CStgEngineBase&) = delete;

  // Writes and reads nothing in the base.
  void Serialize(CArchive& ar) override;
  // Stores the owning case (borrowed).
  virtual void SetCasePtr(CCase* c);
  // -1 in the base; 1 to 4 in the stage engines.
  virtual int GetStageNum() const;
  // Resets the settings to their defaults.
  virtual void Init();
  // Copies the settings and the kept results of an engine of the same stage.
  virtual void Copy(CStgEngineBase* src);
  virtual void DeleteResultAll();
  virtual void Draw(ViewInf* view);

  CCase* GetCasePtr() const { return m_pCase; }

 private:
  CCase* m_pCase = nullptr;  // borrowed
};
