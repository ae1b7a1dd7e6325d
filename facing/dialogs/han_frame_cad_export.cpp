#include "facing/dialogs/han_frame_cad_export.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "facing/check/han_jouken.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_result_waku.h"
#include "facing/check/han_tikei.h"
#include "platform/core/file.h"
#include "platform/core/format.h"
#include "platform/core/numfix.h"
#include "platform/core/program_run.h"
#include "platform/core/temp_file.h"
#include "platform/core/ui.h"
#include "platform/core/xml_node.h"

namespace {
constexpr int kCadItems = 30;

// One item: its name and value as two leaves.
void CadAddItem(CXmlNode* category, const CString& name, const CString& value) {
  CXmlNode* item = category->AddNodeTag("Item");
  item->AddNodeData("Name", name);
  item->AddNodeData("Value", value);
}

struct CadItem {
  const char* name;
  CString value;
};

// A category of exactly 30 items: the given ones, then empty ones.
void CadCategory(CXmlNode& root, const char* tag, const std::vector<CadItem>& items) {
  CXmlNode* c = root.AddNodeTag(tag);
  for (const CadItem& i : items) CadAddItem(c, i.name, i.value);
  for (int n = static_cast<int>(items.size()); n < kCadItems; ++n) CadAddItem(c, "", "");
}

// The last two characters of a bar name: "D13" gives "13".
CString CadBarDiameter(const CString& name) { return name.GetLength() > 2 ? name.Right(2) : name; }
}  // namespace

CFrameCadExport::~CFrameCadExport() = default;

CString CFrameCadExport::DoubleToText(double value) {
  if (!std::isfinite(value)) return CString();
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15G", value);
  return CString(buf);
}

bool CFrameCadExport::SetData(CHanResultArray* array, int index, CHanTikei* tikei) {
  m_Param = sFrameCadParam{};
  if (!array || index < 0 || index >= array->GetSize()) return false;
  auto* w = dynamic_cast<CHanResultWaku*>(array->GetAt(index));
  if (!w) return false;
  const CHanResWaku& r = w->m_ResWaku;
  const CHanResTekkin* t = w->GetResTekkin(-1);
  const CHanDBWaku* db = w->m_pDBWaku;
  sFrameCadParam& p = m_Param;
  p.m_dSpanYoko = r.m_nSpan[1] >= 1 ? r.m_dSpan[1] : NO_VALUE;
  p.m_dSpanTate = r.m_nSpan[0] >= 1 ? r.m_dSpan[0] : NO_VALUE;
  p.m_dB = r.Get_b();
  p.m_dH = r.Get_h();
  p.m_dD = r.Get_d();
  if (const CHanJouken* j = w->m_pJouken) {
    p.m_strZaiKind = CString("吹付") + j->m_Waku.GetWakuzaiName(false);
    p.m_strZaiKikaku = Format("f'ck=%.0lfN/mm2", j->m_Waku.GetKijun_ck());
  }
  if (t) {
    p.m_strTekkinKei = CadBarDiameter(t->GetTekkinName(db));
    p.m_nTekkinHon = t->m_nHonsu;
    const double kei = t->GetKei(db);
    p.m_dTekkinPitch = kei != NO_VALUE && r.m_dAkiMin != NO_VALUE ? kei + r.m_dAkiMin : NO_VALUE;
    p.m_dTugite = t->m_dTugite;
    p.m_dKaburi = t->GetKaburi(db, &r);
    p.m_bStirrup = t->m_bStirrup ? 1 : 0;
    p.m_strStirrupKei = CadBarDiameter(t->GetStirrupName(db));
    p.m_dStirrupPitch = t->m_dKankaku;
  }
  if (const sHanKoubai* k = tikei ? tikei->GetAtKoubai(index) : nullptr) {
    const double theta = k->m_dTheta;
    if (theta == NO_VALUE || theta == 90.0) p.m_dKoubai = NO_VALUE;
    else if (theta == 0.0) p.m_dKoubai = 0.0;
    else p.m_dKoubai = f8_45(1.0 / std::tan(theta / 180.0 * 3.1415926536), 0.01);
  }
  p.m_dHakonukiD = r.m_dHakonukiD;
  for (int i = 0; i < array->m_aHokyo.GetSize(); ++i) {
    const CHanHokyo* h = array->m_aHokyo.GetAt(i);
    if (!h || h->m_nAreaNo != index) continue;
    p.m_strZaisitu = h->m_strZaisitu;
    p.m_strKei = h->m_strKei;
    p.m_dSita = h->m_dSita != NO_VALUE ? f8_45(h->m_dSita, 0.1) : NO_VALUE;
    p.m_dSakkou = h->m_dKeiValue;
    break;
  }
  return true;
}

void CFrameCadExport::WriteRoot(CXmlNode& root) const {
  const sFrameCadParam& p = m_Param;
  auto num = [](double v) { return DoubleToText(v); };
  root.SetTag("Lattiq", 1);
  root.AddNodeData("Ver", "1.00");
  root.AddNodeData("Kind", "Lattiq_Korventa");
  root.AddNodeData("Title", "");
  CadCategory(root, "Category1",
              {{"横梁スパン長", num(p.m_dSpanYoko)}, {"縦梁スパン長", num(p.m_dSpanTate)}, {"梁幅", num(p.m_dB)},
               {"梁高", num(p.m_dH)}, {"梁断面有効高", num(p.m_dD)}, {"使用材料種別", p.m_strZaiKind},
               {"使用材料規格", p.m_strZaiKikaku}, {"水切コンクリート使用", ""}, {"水切コンクリート種別", ""},
               {"水切コンクリート規格", ""}, {"主鉄筋 - 鉄筋径", p.m_strTekkinKei},
               {"主鉄筋 - 本数", num(p.m_nTekkinHon)}, {"水平の間隔", num(p.m_dTekkinPitch)}, {"芯かぶり", ""},
               {"重ね継手", "0"}, {"継手長", num(p.m_dTugite)}, {"継手長計算方法", "1"}, {"継手長丸め", ""},
               {"かぶりの種類", ""}, {"かぶりの種類", "1"}, {"純かぶり", num(p.m_dKaburi)}});
  CadCategory(root, "Category2",
              {{"材料名", p.m_strZaisitu}, {"呼び径", p.m_strKei}, {"補強材傾斜角", num(p.m_dSita)},
               {"削孔径", num(p.m_dSakkou)}, {"設計荷重", ""}, {"角度調整台座", ""}, {"角度調整台座種別", ""},
               {"角度調整台座規格", ""}, {"角度調整台座底板厚", ""}, {"ずれ止め鉄筋規格", ""},
               {"ずれ止め鉄筋長さ", ""}, {"補助鉄筋規格", ""}, {"補助鉄筋長さ", ""}, {"ずれ止め鉄筋規格名称", ""},
               {"補助鉄筋規格名称", ""}});
  CadCategory(root, "Category3",
              {{"中詰め材", ""}, {"中詰め材種別", ""}, {"中詰め厚", ""}, {"斜面勾配", num(p.m_dKoubai)},
               {"すべり止め主アンカー規格", ""}, {"すべり止め主アンカー長さ", ""}, {"すべり止め補助アンカー規格", ""},
               {"すべり止め補助アンカー長さ", ""}, {"すべり止め補助アンカー本数", ""}, {"水抜パイプ", ""},
               {"水抜パイプ呼び径", ""}, {"水抜パイプ外径", ""}, {"箱抜パイプ", "1"}, {"箱抜パイプ呼び径", ""},
               {"箱抜パイプ外径", num(p.m_dHakonukiD)}, {"すべり止め主アンカー規格名称", ""},
               {"すべり止め補助アンカー規格名称", ""}, {"レイヤ名の頭文字", ""}});
  CadCategory(root, "Category4",
              {{"スターラップを使用する", num(p.m_bStirrup)}, {"スターラップ鉄筋径", p.m_strStirrupKei},
               {"スターラップ間隔", num(p.m_dStirrupPitch)}, {"配置範囲内で均等にする", ""},
               {"スターラップ配置位置", ""}, {"スターラップ筋の配置任意横", ""}, {"スターラップ筋の配置任意縦", ""},
               {"スターラップ形状", ""}, {"スターラップ丸め処理", ""}, {"スターラップ形状任意横", ""},
               {"スターラップ形状任意縦", ""}, {"スターラップ除外区間左", ""}, {"スターラップ除外区間右", ""},
               {"スターラップ除外区間上", ""}, {"スターラップ除外区間下", ""}, {"工事名", ""}, {"年月日", ""},
               {"図面番号1", ""}, {"図面番号2", ""}, {"会社名", ""}, {"事業所名", ""}});
}

bool CFrameCadExport::MakeXmlFile() {
  m_strPath = plat::NewTempFile("tmpKVA", ".xml");
  CString reason;
  if (m_strPath.IsEmpty()) {
    reason = "一時ファイルを作成できません。";
  } else {
    try {
      CXmlNode root;
      WriteRoot(root);
      root.FileSave(m_strPath, kDeclaration);
      return true;
    } catch (const CFileException& e) {
      reason = e.what();
    }
  }
  // E_FAIL: the file could not be written.
  AfxMessageBox(Format(kXmlErrorFormat, 0x80004005UL, reason.c_str()), MB_OK | MB_ICONERROR);
  DeleteXmlFile();
  return false;
}

void CFrameCadExport::DeleteXmlFile() {
  if (m_strPath.IsEmpty()) return;
  // Removed by its name as it is, with nothing more to make: a removal after
  // the memory has run out still removes it.
  std::remove(m_strPath.c_str());
}

bool CFrameCadExport::RunBridge() {
  const CString bridge = plat::ExecutableFolder() + kBridgeName;
  if (plat::RunAndWait(bridge, {m_strPath})) return true;
  AfxMessageBox(Format("%s を起動できませんでした。", kBridgeName), MB_OK | MB_ICONERROR);
  return false;
}

void CFrameCadExport::Run(CHanResultArray* array, int index, CHanTikei* tikei) {
  CFrameCadExport exporter;
  if (!exporter.SetData(array, index, tikei)) return;
  // The file goes however the export ends: memory that runs out as the file
  // is written or as the bridge is waited for would leave it behind.
  struct FileRemoved {
    CFrameCadExport& exporter;
    ~FileRemoved() {
      try {
        exporter.DeleteXmlFile();
      } catch (...) {
      }
    }
  } removed{exporter};
  if (!exporter.MakeXmlFile()) return;
  exporter.RunBridge();
}
