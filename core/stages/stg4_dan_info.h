// One excavation step of the stage-4 check (施工中の安定解析): its elevation,
// the members installed so far, the slip circle of minimum safety factor and
// the result meshes of the step's search. The terrain, the water line and the
// copy of the minimum slip are not stored; they are rebuilt after loading.
#pragma once

#include "platform/core/arrays.h"
#include "platform/core/cstring.h"
#include "platform/core/no_value.h"

class CArchive;
class CRepArray;
class CRepKey;
class CRepMesh;
class CShape;
class CSpSuii;
class CSpTikei;

class CStg4DanInfo {
 public:
  CStg4DanInfo() = default;
  ~CStg4DanInfo();
  CStg4DanInfo(const CStg4DanInfo&) = delete;
  CStg4DanInfo& operator=(const CStg4DanInfo&) = delete;

  // Deletes the extension settings of ChildMesh with their meshes, the array
  // and ResultMesh; both pointers null.
  void DeleteResultMesh();
  // Copies the stored values (elevation, minimum Fs, member count, stage,
  // hide flag, excluded members, circle, title); not the terrain, water line,
  // slip copy or meshes.
  void Copy(const CStg4DanInfo* src);
  // Replaces the meshes by copies of src's, keyed with key; the minimum,
  // the circle and the slip copy stay.
  void CopyEnkoResult(const CStg4DanInfo* src, CRepKey* key);
  // Drops the slip copy and the meshes and clears the minimum, the circle,
  // the hide flag and the title; the elevation, terrain and members stay.
  void EmptyResult();
  // 1 when the centre and the radius of the circle all have a value.
  int IsKekka() const;
  // The members installed in the step (the first HkCount less the excluded
  // ones): their number, the smallest and the largest index; -1, -1, 0 when
  // none is installed.
  void GetHokyozaiID(int& low, int& high, int& count) const;
  // Member index member is among the first HkCount and not excluded.
  bool IsInstalled(int member) const;

  // Nothing for documents before version 700. A short or corrupt record
  // throws CArchiveException and leaves the step as it was.
  void Serialize(CArchive& ar);

  double Hyoukou = NO_VALUE;
  double MinFs = NO_VALUE;
  int HkCount = 0;
  int DigStage = 0;
  int Hide = 0;
  CUIntArray ExcludeHk;
  double CenterX = NO_VALUE;
  double CenterY = NO_VALUE;
  double Radius = NO_VALUE;
  CString Title;
  CSpTikei* Tikei = nullptr;      // owned
  CSpSuii* Suii = nullptr;        // owned
  CShape* MinSlip = nullptr;      // owned
  CRepMesh* ResultMesh = nullptr; // owned
  CRepArray* ChildMesh = nullptr; // owned, with its settings and their meshes

 private:
  void Store(CArchive& ar, int version) const;
  void Load(CArchive& ar, int version);
};
