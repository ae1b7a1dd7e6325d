// The master data at start and exit: the estimate tables and settings, the
// facing settings and databases, the member-spec and special-parts
// catalogues. Tables named in the settings are read from where they were
// last read; the two fixed settings files are read from the user's data
// folder, or the factory files of the system folder when the user has none,
// and written back to the user's data folder (the program's own folder may
// not be writable).
#include <exception>
#include <filesystem>
#include <functional>

#include "app/application/app_globals.h"
#include "app/application/talusk_app.h"
#include "core/reinforcement/kikaku.h"
#include "estimate/master/master_file.h"
#include "facing/products/han_db_file.h"
#include "platform/core/file.h"
#include "platform/core/format.h"
#include "platform/core/ui.h"

namespace {
// Follows the quoted path in ShowMissing, so it has to read on from there as one sentence.
constexpr const char* kMissingTail = "が見つかりませんでした。\n初期設定値を使用します。";
constexpr const char* kWrongFormat = "ファイル形式が正しくありません。このファイルは読み込めませんでした。";

// A registry-named estimate table: value name, missing-file text, table.
struct EstyEntry {
  const char* value;
  const char* what;  // the start of the missing-file text
  // The reader's result is not looked at by ReadNamedTable; a damaged file has to be reported by a
  // CArchiveException.
  std::function<int(const CString&)> load;
  std::function<CString()> path;
};

// Joins the three parts into one text: the kind of file, the path in single quotes, then the
// common ending. It only informs; start-up goes on with what the table already holds.
void ShowMissing(const char* what, const CString& path) {
  AfxMessageBox(CString(what) + " '" + path + "'" + kMissingTail, MB_OK);
}

// Reads one registry-named file: nothing for an empty value, the message
// for a missing file, else the table's reader (a damaged file is refused
// with the format message and leaves the table as it was).
void ReadNamedTable(const CString& path, const char* what, const std::function<int(const CString&)>& load) {
  if (path.IsEmpty()) return;
  if (!plat::FileExists(path)) {
    ShowMissing(what, path);
    return;
  }
  try {
    // Only CArchiveException is turned into a message here; an exception of another type passes on
    // to the caller.
    load(path);
  } catch (const CArchiveException&) {
    AfxMessageBox(kWrongFormat, MB_OK);
  }
}

// A facing database file read whole through read(); name and path kept on success.
int ReadHanDb(const CString& path, CString& fileName, CString& pathName, const std::function<int(CArchive&)>& read) {
  const int result = han_db_file::ReadFile(path, read);
  // Zero counts as failure and leaves the earlier name and path in place. SaveHanMaster writes
  // this path to the settings, which is how the next start finds the same file again.
  if (result) {
    fileName = talcost::FileNameOf(path);
    pathName = path;
  }
  return result;
}

void MakeFolder(const CString& folder) {
  // With an error code the call does not throw, and a folder that already exists is no error. A
  // folder that can't be made shows up when the file in it is written.
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(folder.c_str()), ec);
}
}  // namespace

// Joins folder and name as they are, so both folders must end with a separator. The factory file
// is not checked for, which is why the callers test the returned path again.
CString CTaluskApp::UserFileOrFactory(const CString& name, const CString& factoryFolder) const {
  const CString user = m_strUserData + name;
  return plat::FileExists(user) ? user : factoryFolder + name;
}

void CTaluskApp::LoadEstyMaster() {
  CEstyFile& e = m_esty;
  // Binds a table to its loader by reference. The tables are members of m_esty, so the loader
  // stays valid after this helper returns.
  auto buga = [](CBuga& t) { return [&t](const CString& p) { return LoadBugaFile(p, t); }; };
  // The value names must match those in SaveEstyMaster letter for letter; a name changed in one
  // place only would lose the remembered path.
  const EstyEntry entries[] = {
      {"BugaSijo", "市場単価の歩掛ファイル", buga(e.m_BugaSijoTanka), {}},
      {"BugaKensetusyou", "国土交通省土木工事積算基準の歩掛ファイル", buga(e.m_BugaKensetusyou), {}},
      {"BugaRockBolt", "ロックボルト工積算資料（参考）の歩掛ファイル", buga(e.m_BugaRockBolt), {}},
      {"BugaDobokuTanka", "土木工事積算標準単価のデータファイル", buga(e.m_BugaDobokuTanka), {}},
      {"BugaAirGurauto", "エアグラウトドリル工法の歩掛ファイル", buga(e.m_BugaAirGurauto), {}},
      {"BugaSoilNails", "SPソイルネイル積算基準の歩掛ファイル", buga(e.m_BugaSoilNails), {}},
      {"BugaNnf", "ノンフレーム工法標準積算資料(簡易方式)の歩掛ファイル", buga(e.m_BugaNnf), {}},
      {"BugaUtn", "ユニットネット工法標準積算資料(簡易方式)の歩掛ファイル", buga(e.m_BugaUtn), {}},
      {"BugaEsn", "ESネット工法標準積算資料(簡易方式)の歩掛ファイル", buga(e.m_BugaEsn), {}},
      {"BugaEgh", "イーグルホールド技術資料(簡易方式)の歩掛ファイル", buga(e.m_BugaEgh), {}},
      {"BugaHal", "HALUパネル工法標準積算資料(簡易方式)の歩掛ファイル", buga(e.m_BugaHal), {}},
      {"TankaData", "単価のデータファイル", [&e](const CString& p) { return LoadTankaFile(p, e.m_Tanka); }, {}},
  };
  CString paths[std::size(entries)];
  // A value that was never written comes back empty, and ReadNamedTable skips it without a
  // message, so a first run starts quietly.
  for (size_t i = 0; i < std::size(entries); ++i) paths[i] = GetProfileString(kSectionInfo, entries[i].value);
  const CString system = GetSystemFolder();
  for (size_t i = 0; i < std::size(entries); ++i) ReadNamedTable(paths[i], entries[i].what, entries[i].load);
  // Unlike the tables above, this file has a fixed name, so there is no path to remember. The
  // message appears only when both the user's and the factory copy are absent, and it names the
  // file alone.
  const CString settei = UserFileOrFactory(CSettei::kFileName, system);
  if (!plat::FileExists(settei))
    ShowMissing("概算工事費の諸設定ファイル", CSettei::kFileName);
  else
    LoadSetteiFile(settei, e.m_Settei);
  e.SetAppPath(system);
}

// Reads the fixed settings file first, then the five databases whose paths the settings remember.
// Each database is independent: one that is missing or damaged gets its message and the next is
// still read.
void CTaluskApp::LoadHanMaster() {
  const CString system = GetSystemFolder();
  const CString dbWaku = GetProfileString(kSectionInfo, "DBWaku");
  const CString dbNiji = GetProfileString(kSectionInfo, "DBNiji");
  const CString dbFuki = GetProfileString(kSectionInfo, "DBFuki");
  const CString dbCjm = GetProfileString(kSectionInfo, "DBCjm");
  const CString dbBask = GetProfileString(kSectionInfo, "DBBask");
  const CString sti = UserFileOrFactory(CHanFile::kStiFileName, system);
  if (!plat::FileExists(sti))
    ShowMissing("反力体の設定ファイル", CHanFile::kStiFileName);
  else
    m_han.ReadStiFile(sti);
  CHanFile& h = m_han;
  // Makes the loader for one database. Name and path are held by reference so that ReadHanDb can
  // update the members of m_han, while fn is copied because the parameter is gone once this helper
  // returns.
  auto read = [](CString& name, CString& path, std::function<int(CArchive&)> fn) {
    return [&name, &path, fn](const CString& p) { return ReadHanDb(p, name, path, fn); };
  };
  ReadNamedTable(dbWaku, "のり面工の規格・設定ファイル",
                 read(h.m_dbWaku.m_strFileName, h.m_dbWaku.m_strPathName,
                      [&h](CArchive& ar) { return h.WakuSerialize(ar); }));
  ReadNamedTable(dbNiji, "２次製品の規格ファイル",
                 read(h.m_dbNiji.m_strFileName, h.m_dbNiji.m_strPathName,
                      [&h](CArchive& ar) { return h.NijiSerialize(ar); }));
  ReadNamedTable(dbFuki, "吹付工の規格ファイル",
                 read(h.m_dbFuki.m_strFileName, h.m_dbFuki.m_strPathName,
                      [&h](CArchive& ar) { return h.FukiSerialize(ar); }));
  ReadNamedTable(dbCjm, "長寿命補強土の規格ファイル",
                 read(h.m_dbCjm.m_strFileName, h.m_dbCjm.m_strPathName,
                      [&h](CArchive& ar) { return h.CjmSerialize(ar); }));
  ReadNamedTable(dbBask, "バスク工法の規格ファイル",
                 read(h.m_dbBask.m_strFileName, h.m_dbBask.m_strPathName,
                      [&h](CArchive& ar) { return h.BaskSerialize(ar); }));
  m_han.SetSysPath(system);
}

void CTaluskApp::LoadKikaku() {
  // The catalogue must have been created before this call; InitInstance does so just ahead of it.
  if (!g_pKikaku) return;
  g_pKikaku->LoadAtStart(GetProfileString(kSectionInfo, "KikakuZai"), GetSystemFolder());
  // A pointer to the price table inside m_esty, not a copy, so the catalogue sees later price
  // changes. It must not be used once the application object is gone.
  g_pKikaku->m_pTanka = &m_esty.m_Tanka;
}

// Links the parts to the same price table as the member specs. m_parts is a member, so no null
// check is needed.
void CTaluskApp::LoadParts() {
  m_parts.LoadAtStart(GetProfileString(kSectionInfo, "KikakuParts"), GetSystemFolder());
  m_parts.m_pTanka = &m_esty.m_Tanka;
}

void CTaluskApp::SaveEstyMaster() {
  CEstyFile& e = m_esty;
  const std::pair<const char*, const CString*> paths[] = {
      {"BugaKensetusyou", &e.m_BugaKensetusyou.PathName}, {"BugaRockBolt", &e.m_BugaRockBolt.PathName},
      {"BugaDobokuTanka", &e.m_BugaDobokuTanka.PathName}, {"BugaAirGurauto", &e.m_BugaAirGurauto.PathName},
      {"TankaData", &e.m_Tanka.PathName},                 {"BugaSoilNails", &e.m_BugaSoilNails.PathName},
      {"BugaSijo", &e.m_BugaSijoTanka.PathName},          {"BugaUtn", &e.m_BugaUtn.PathName},
      {"BugaNnf", &e.m_BugaNnf.PathName},                 {"BugaEsn", &e.m_BugaEsn.PathName},
      {"BugaEgh", &e.m_BugaEgh.PathName},                 {"BugaHal", &e.m_BugaHal.PathName},
  };
  // Goes to m_settings directly, which changes the values in memory only. The single SaveSettings
  // below then writes the file once instead of once for each of the twelve paths.
  for (const auto& [value, path] : paths) m_settings.WriteProfileString(kSectionInfo, value, *path);
  SaveSettings();
  // The folder may not exist on a first run, so it is made before the file is written into it.
  MakeFolder(m_strUserData);
  const CString settei = m_strUserData + CSettei::kFileName;
  // A zero result puts the path on the list that TellUnsavedFiles shows at exit; any other result
  // takes it off again.
  NoteSaved(settei, SaveSetteiFile(settei, e.m_Settei) != 0);
}

void CTaluskApp::SaveHanMaster() {
  m_settings.WriteProfileString(kSectionInfo, "DBWaku", m_han.m_dbWaku.m_strPathName);
  m_settings.WriteProfileString(kSectionInfo, "DBNiji", m_han.m_dbNiji.m_strPathName);
  m_settings.WriteProfileString(kSectionInfo, "DBFuki", m_han.m_dbFuki.m_strPathName);
  m_settings.WriteProfileString(kSectionInfo, "DBCjm", m_han.m_dbCjm.m_strPathName);
  m_settings.WriteProfileString(kSectionInfo, "DBBask", m_han.m_dbBask.m_strPathName);
  SaveSettings();
  MakeFolder(m_strUserData);
  const CString sti = m_strUserData + CHanFile::kStiFileName;
  // WriteStiFile reports failure by an exception, not by a result, so the flag starts as true and
  // only the handler clears it.
  bool saved = true;
  try {
    m_han.WriteStiFile(sti);
  } catch (const CFileException&) {
    saved = false;  // the old file stays
  }
  NoteSaved(sti, saved);
}

void CTaluskApp::SaveKikakuPath() {
  // Without a catalogue this stores an empty path over the remembered one. ExitInstance therefore
  // calls it before it deletes g_pKikaku.
  WriteProfileString(kSectionInfo, "KikakuZai", g_pKikaku ? g_pKikaku->m_strFilePath : CString());
}

// Uses the application's own WriteProfileString, which also saves the settings file, so no
// separate SaveSettings is needed.
void CTaluskApp::SavePartsPath() { WriteProfileString(kSectionInfo, "KikakuParts", m_parts.m_strFilePath); }
