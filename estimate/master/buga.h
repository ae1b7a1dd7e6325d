// The labour-rate tables (歩掛) every build-up estimate prices from. Each of
// the eleven tables derives from CBuga and adds plain int and double fields;
// each is stored in a file of its own kind: a magic text, an int version, the
// description and the body, field by field. The version of the file of each
// kind last read is kept library-wide behind an accessor pair.
#pragma once

#include "platform/core/cstring.h"

class CArchive;

class CBuga {
 public:
  CString Setumei;   // description of the file ("ファイルの説明"), stored
  CString FileName;  // name of the file last read or written, not stored
  CString PathName;  // full path of that file, not stored
  CString AppPath;   // the application folder, set by the owner, not stored

  CBuga() = default;
  CBuga(const CBuga&) = default;
  CBuga& operator=(const CBuga&) = default;
  virtual ~CBuga() = default;

  // The description on the archive, as the third item of every table file.
  // Returns 1.
  virtual int Serialize(CArchive& ar);
  // Factory values; the base has none.
  virtual void InitData() {}
  // Name used in messages ("国土交通省土木工事積算基準"), extension ("buk") and
  // proposed file name ("BugaK") of the table's kind; empty for the base.
  virtual const char* TableTitle() const { return ""; }
  virtual const char* Extension() const { return ""; }
  virtual const char* ProposedName() const { return ""; }
};

// The library-wide versions of the file of each kind last read.
int _talGetBugaIVer();
void _talSetBugaIVer(int version);
int _talGetBugaKVer();
void _talSetBugaKVer(int version);
int _talGetBugaRVer();
void _talSetBugaRVer(int version);
int _talGetBugaDVer();
void _talSetBugaDVer(int version);
int _talGetBugaAVer();
void _talSetBugaAVer(int version);
int _talGetBugaSVer();
void _talSetBugaSVer(int version);
int _talGetBugaNnfVer();
void _talSetBugaNnfVer(int version);
int _talGetBugaUtnVer();
void _talSetBugaUtnVer(int version);
int _talGetBugaEsnVer();
void _talSetBugaEsnVer(int version);
int _talGetBugaEghVer();
void _talSetBugaEghVer(int version);
int _talGetBugaHalVer();
void _talSetBugaHalVer(int version);

// A table file at path read whole into the table: on success FileName and
// PathName name the file and 1 is returned. A missing file is announced with
// "<title>の歩掛ファイル '%s'が見つかりませんでした。\n初期設定値を使用します。";
// a refused or damaged file leaves the table as it was.
int LoadBugaFile(const CString& path, CBuga& table);
// The table written at path through a temporary file beside it; FileName and
// PathName name the file afterwards. Returns 1 when written.
int SaveBugaFile(const CString& path, CBuga& table);
