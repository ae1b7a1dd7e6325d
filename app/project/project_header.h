// The head of the project file: the document version, the magic text and
// the version text, the check of a file's head with its notices, the
// message of a file that cannot be read and those of a save that memory cut
// short after its file was whole.
#pragma once

#include "platform/core/cstring.h"

namespace project {
// The document version this program writes.
inline constexpr int kDocVersion = 1209;
inline constexpr const char* kMagic = "TALUSK_DOC";
// From this version the file carries the version text.
inline constexpr int kVersionText = 402;
// From this version the file carries the settings block.
inline constexpr int kVersionSystemConfig = 743;
inline constexpr const char* kCannotRead = "読み込めないファイル形式です。";
inline constexpr const char* kTooNew =
    "ご使用のKORVENTAよりも新しいバージョンで保存されたファイルのため\n読み込むことができません。";
inline constexpr const char* kOtherVersion =
    "異なるバージョンのファイルを読み込もうとしています。\n読み込んだ後は設定の確認と再計算を行ってください。";
// A save whose file is whole and in place, when the memory ran out in what
// follows it.
inline constexpr const char* kSavedRecentNotUpdated =
    "ファイルは保存しましたが、メモリが不足したため、最近使ったファイルの一覧を更新できませんでした。";
inline constexpr const char* kSavedTitleNotUpdated =
    "ファイルは保存しましたが、メモリが不足したため、タイトルを更新できませんでした。";
// An open whose project was read whole, when the memory ran out in showing
// it (the recent-files list, the titles, the view).
inline constexpr const char* kOpenedNotShown =
    "ファイルは開きましたが、メモリが不足したため、表示を更新できませんでした。";
extern const char* const kVersion12Notice;
extern const char* const kVersion11Notice;
inline constexpr const char* kSeracConverted =
    "このバージョンではSERAC工法は選択できませんので、\n該当ケースは「切土補強土工法」に変更しました。";
// "Version 13.03".
CString VersionText(bool linkMode);
}  // namespace project

// Checks the head of a project file and shows its notice: false (after the
// message) for a foreign file or one newer than this program; true for an
// older file after its notice, and for the current version silently.
bool CheckProjectHeader(const CString& magic, int version);
