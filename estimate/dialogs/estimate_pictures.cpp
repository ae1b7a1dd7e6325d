#include "estimate/dialogs/estimate_pictures.h"

#include "platform/core/picture_standin.h"

namespace {
struct EstimatePictureEntry {
  int id;
  const char* title;
};
const EstimatePictureEntry kEstimatePictureTitles[] = {
    {4155, "ﾛｰﾀﾘｰﾊﾟｰｶｯｼｮﾝ式ｽｷｯﾄﾞ型"}, {4158, "ｸﾛｰﾗﾄﾞﾘﾙ"},     {4159, "ﾊﾞｯｸﾎｳ式ﾄﾞﾘﾙ"},
    {4161, "ﾎﾞｰﾘﾝｸﾞﾏｼﾝ（軽量型）"},     {4162, "ｸﾚｰﾝ式ﾄﾞﾘﾙ"},   {4163, "ﾎﾞｰﾘﾝｸﾞﾏｼﾝ（ｸﾛｰﾗ型）"},
    {4164, "ﾊﾝﾄﾞﾊﾝﾏ"},                  {4165, "ﾚｯｸﾞﾊﾝﾏ"},      {4182, "デュアルモードドリル"},
    {4192, "足場：作業面の足場幅"},     {4193, "足場：スキッド型の設置スペース"},
    {4194, "足場：命綱施工"},           {4195, "足場：土足場"}, {4236, "足場：配置断面から面積計算"},
    {4197, "部分2重管方式"},            {4200, "ロープ足場"},   {4201, "単管・土足場"},
    {4202, "足場なし"},                 {4232, "簡易足場"},     {4233, "レッグハンマ（ロープ足場）"},
    {4234, "ロータリー軽量型（単管足場）"}, {4235, "レッグハンマ（単管足場）"},
    {4228, "削孔機械の選定フロー（ロックボルト工積算資料）"}, {4229, "削孔機械の選定フロー（設計・施工要領）"},
    {4230, "削孔機械の選定（プレストネット工法）"}, {4231, "削孔機械の選定（ユニットネット工法）"},
    {4298, "削孔機械の選定フロー（平成17年度版）"}, {4297, "ボーリングマシンの上下移動"},
};
}  // namespace

CString EstimatePictureTitle(int bitmapId) {
  for (const EstimatePictureEntry& e : kEstimatePictureTitles)
    if (e.id == bitmapId) return e.title;
  return CString();
}

void DrawEstimatePicture(CDC* dc, const CRect& frame, int bitmapId) {
  if (bitmapId == 0) return;
  plat::DrawPictureStandIn(dc, frame, EstimatePictureTitle(bitmapId));
}
