// The common base of persistent model objects.
#pragma once

class CArchive;

class CObject {
 public:
  virtual ~CObject() = default;
  // Persistent classes override this; the base writes and reads nothing.
  virtual void Serialize(CArchive&) {}

 protected:
  CObject() = default;
  CObject(const CObject&) = default;
  CObject& operator=(const CObject&) = default;
};
