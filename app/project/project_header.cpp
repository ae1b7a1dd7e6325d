/*
 * Decides from the head of a project file whether reading may go on, and tells the person what
 * changed since an older file was saved. The reader calls CheckProjectHeader once the head is read
 * and before it touches any setting or case, so a refusal leaves the open project as it was.
 * VersionText serves the writer; the reader reads that text past and compares only the number.
 */
#include "app/project/project_header.h"

#include "core/geometry/library_globals.h"
#include "platform/core/ui.h"

namespace project {
const char* const kVersion12Notice =
    "KORVENTA Version12 のファイルを読み込もうとしています。\n"
    "KORVENTA Version13 では以下の内容が変更されていますので確認してください。\n\n"
    "　　・概算工事費の歩掛・単価を 令和元年12月時点 に更新\n"
    "　　・繰り返し直線すべりの安定計算機能を追加\n"
    "　　・施工中の安定解析-マニュアルモードの掘削標高設定を拡張\n"
    "　　・メイン画面に土質定数を表示・非表示可能に\n\n"
    "また、読み込んだ後は再計算を行ってください。\n\n"
    "※のり面工は最新の規格・単価にするために、のり面工の条件から検\n"
    "　討規格を再設定する必要があります。";

const char* const kVersion11Notice =
    "KORVENTA Version11 以前のファイルを読み込もうとしています。\n"
    "KORVENTA Version13 では以下の内容が変更されていますので確認してください。\n\n\n"
    "[Version13の変更]\n"
    "　　・概算工事費の歩掛・単価を 令和元年12月時点 に更新\n"
    "　　・繰り返し直線すべりの安定計算機能を追加\n"
    "　　・施工中の安定解析-マニュアルモードの掘削標高設定を拡張\n"
    "　　・メイン画面に土質定数を表示・非表示可能に\n\n"
    "[Version12以前の主な変更]\n"
    "　　・ロックボルト工積算資料(参考) 平成27年度版 に対応\n"
    "　　・のり面工延長機能を追加\n"
    "　　　　(のり枠工・台形フレーム・RTフレーム工法・\n"
    "　　　　 GTF受圧板工法に対応)\n"
    "　　・Word出力を高速化、書式の変更\n"
    "　　・標準断面図のCAD出力に対応\n"
    "　　・実務に近い比較表出力の追加\n"
    "　　・「のり枠工の設計・施工指針(改訂版第3版)」H25.10に対応\n"
    "　　・仮設足場の面積を地形断面で算出する機能を追加\n"
    "　　・積算歩掛による施工日数を算出する機能を追加\n"
    "　　・施工時の安定解析で、途中の断面をCAD出力する機能を追加\n"
    "　　・地震時のC・φ逆算に対応\n"
    "　　・荷重の詳細設定（常時／地震時別での考慮）を追加\n"
    "　　・繰り返し円弧範囲の多角形指定機能を追加\n"
    "　　・常時、地震時の単独印刷機能を追加\n"
    "　　・報告書形式、検討フローの印刷を追加\n\n"
    "また、読み込んだ後は再計算を行ってください。\n\n"
    "※のり面工は最新の規格・単価にするために、のり面工の条件から検\n"
    "　討規格を再設定する必要があります。";

CString VersionText(bool linkMode) {
  return "Version " + GetAppVersionStr(2) + GetAppSubTitleStr(linkMode ? 1 : 0);
}
}  // namespace project

// The magic comes first, because the number means nothing in a foreign file. The version tests
// then run upwards, so each notice needs only its upper bound: 1099 gets the Version11 notice,
// 1100 to 1199 the Version12 one, 1200 to 1208 the general one, and 1209 none.
bool CheckProjectHeader(const CString& magic, int version) {
  if (!(magic == project::kMagic)) {
    AfxMessageBox(project::kCannotRead, MB_OK);
    return false;
  }
  if (version > project::kDocVersion) {
    AfxMessageBox(project::kTooNew, MB_OK | MB_ICONINFORMATION);
    return false;
  }
  if (version < 1100)
    AfxMessageBox(project::kVersion11Notice, MB_OK | MB_ICONINFORMATION);
  else if (version < 1200)
    AfxMessageBox(project::kVersion12Notice, MB_OK | MB_ICONINFORMATION);
  else if (version < project::kDocVersion)
    AfxMessageBox(project::kOtherVersion, MB_OK | MB_ICONINFORMATION);
  return true;
}
