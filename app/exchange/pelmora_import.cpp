// The imports through PelmoraIn: a case from a Pelmora file (command 32788)
// and terrain coordinates from a CAD file into the active case (32877).
#include <memory>
#include <vector>

#include "app/application/app_window_hooks.h"
#include "app/application/talusk_app.h"
#include "app/exchange/pelmora_in.h"
#include "core/case/case.h"
#include "core/geometry/shape.h"
#include "core/geometry/shape_array.h"
#include "core/section/ground_line.h"
#include "core/section/stratum_poly.h"
#include "core/section/suberi.h"
#include "core/stability/slice_list.h"
#include "platform/core/cp932.h"
#include "platform/core/format.h"
#include "platform/core/main_messages.h"
#include "platform/core/numfix.h"
#include "platform/core/ui.h"
#include "stage/controller/stage_messages.h"

namespace {

constexpr const char* kPelmoraResultsErased = "編集中のケース「%s」の計算結果が消去されます。\nよろしいですか？";
constexpr const char* kPelmoraPointLimit = "KORVENTA で登録可能な座標データは%d点です。\n(超過分は読み込みません)";
constexpr int kPelmoraCasePoints = 1000;
// PelmoraIn kinds 0-3 and the case shape kinds they fill.
constexpr int kPelmoraCaseKinds[4] = {1, 2, 4, 3};

// A zero-terminated CP932 text of a record, at most size bytes, as UTF-8.
CString PelmoraText(const char* bytes, size_t size) {
  // The size bound matters for a field filled to its last byte, which has no terminator to stop
  // at.
  size_t n = 0;
  while (n < size && bytes[n]) ++n;
  return CString(Cp932ToUtf8(std::string_view(bytes, n)).c_str());
}

// An empty case has nothing to lose and passes without a question. Both imports call this before
// they clear the case, so a refusal leaves it unchanged.
bool PelmoraAsk(CCase* c) {
  return c->IsEmptyCase() ||
         AfxMessageBox(Format(kPelmoraResultsErased, c->GetName().c_str()), MB_OKCANCEL | MB_ICONQUESTION) == IDOK;
}

// The shapes of kinds 0-3 into the case shapes of the same numbers: the 1000
// points a case shape holds, rounded to 0.001 for a CAD file. New shapes are
// named by the library's name (Pelmora) or "No.%d" (CAD). True when a shape
// was cut.
bool PelmoraReadShapes(CCase* c, bool cad) {
  // The buffers have the library's limit of 10000 points, not the 1000 of a case shape, because
  // the library writes a whole shape before it is cut here. They are reused from shape to shape.
  std::vector<double> x(kPelmoraPoints), y(kPelmoraPoints);
  std::vector<int> ints(kPelmoraPoints), arcs(kPelmoraPoints), strengths(kPelmoraPoints);
  bool cut = false;
  for (int kind = 0; kind < 4; ++kind) {
    // The last two kinds change places: library kind 2 fills case kind 4, and kind 3 fills case
    // kind 3.
    const int caseKind = kPelmoraCaseKinds[kind];
    const int count = Z_PelmoraIn_GetShapeCount(kind);
    for (int i = 0; i < count; ++i) {
      CShape* shape = c->GetShape(caseKind, i);
      if (cad) {
        // A shape already in the case keeps its name in a CAD import; a Pelmora import renames it
        // as well.
        if (!shape) c->AddShape(caseKind, Format("No.%d", i + 1));
      } else {
        char name[256] = {};
        Z_PelmoraIn_GetShapeName(kind, i, name);
        const CString text = PelmoraText(name, sizeof name - 1);
        if (!shape) c->AddShape(caseKind, text);
        if (CShape* s = c->GetShape(caseKind, i)) s->SetName(text);
      }
      // Fetched again because the shape may just have been added. If there is still none, only
      // this index is skipped.
      shape = c->GetShape(caseKind, i);
      if (!shape) continue;
      const bool slide = kind == 3;
      int n = slide ? Z_PelmoraIn_GetSlideCoordinats(kind, i, x.data(), y.data(), arcs.data(), strengths.data())
                    : Z_PelmoraIn_GetCoordinats(kind, i, x.data(), y.data(), ints.data());
      // The count comes from an installable library: a negative one becomes 0 and a too large one
      // cannot index past the buffers. A shape of 1200 points then keeps its first 1000 and sets
      // cut.
      n = std::clamp(n, 0, kPelmoraPoints);
      if (n > kPelmoraCasePoints) {
        n = kPelmoraCasePoints;
        cut = true;
      }
      shape->SetSize(n);
      // Only kind 3 carries arc styles and strengths, and only if the case shape really is a
      // CSpSuberi; otherwise just its points are stored.
      auto* slip = slide ? dynamic_cast<CSpSuberi*>(shape) : nullptr;
      if (slip) slip->SetStrengthSize(n);
      for (int j = 0; j < n; ++j) {
        const double px = cad ? f8_45(x[static_cast<size_t>(j)], 0.001) : x[static_cast<size_t>(j)];
        const double py = cad ? f8_45(y[static_cast<size_t>(j)], 0.001) : y[static_cast<size_t>(j)];
        shape->SetAt(j, new CDPoint(px, py));
        if (slip) {
          slip->SetStrengthType(j, static_cast<WORD>(strengths[static_cast<size_t>(j)] & 0xFFFF));
          slip->SetStyle(j, static_cast<UINT>(arcs[static_cast<size_t>(j)]));
        }
      }
      // Whatever n was, the strength size ends at 1000; during the loop it matched the number of
      // points.
      if (slip) slip->SetStrengthSize(kPelmoraCasePoints);
    }
  }
  return cut;
}

// Collects the kind 6 polygons in one array and hands it to the first planned ground shape. Unlike
// the shapes above, a polygon keeps up to 10000 points and is not counted as cut.
void PelmoraReadPolygons(CCase* c) {
  std::vector<double> x(kPelmoraPoints), y(kPelmoraPoints);
  auto polys = std::make_unique<CShapeArray>();
  const int count = Z_PelmoraIn_GetShapeCount(6);
  for (int i = 0; i < count; ++i) {
    char name[256] = {};
    Z_PelmoraIn_GetShapeName(6, i, name);  // the polygon takes its name from the property record
    std::unique_ptr<CShape> shape(CShape::CreateNewElement(SHAPE_STRATUM_POLY));
    auto* poly = dynamic_cast<CSpTisoPoly*>(shape.get());
    if (!poly) continue;
    const int n = std::clamp(Z_PelmoraIn_GetCoordinats(6, i, x.data(), y.data(), nullptr), 0, kPelmoraPoints);
    for (int j = 0; j < n; ++j) poly->Add(x[static_cast<size_t>(j)], y[static_cast<size_t>(j)]);
    // Released only after Add has returned, so the polygon has an owner throughout; poly stays
    // usable because the array now holds the object.
    polys->Add(shape.get());
    shape.release();
    // Needs the complete outline, hence after the points are added.
    poly->CalcInnerPoint();
    // Zeroed first, so that whatever the library leaves unfilled reads as zero or empty text.
    PelmoraTisoProperty prop{};
    Z_PelmoraIn_GetTisoProperty(&prop, i);
    CTisoProp& p = *poly->GetPropPtr();
    p.m_name = PelmoraText(prop.name, sizeof prop.name);
    p.m_soilName = PelmoraText(prop.soilName, sizeof prop.soilName);
    p.m_color = prop.color;
    p.m_gammaSat = prop.values[0];
    p.m_gammaT = prop.values[1];
    p.m_phi = prop.values[2];
    p.m_c = prop.values[3];
    p.m_coefK = prop.values[4];
    p.m_baseLevel = prop.values[5];
    p.m_c0 = prop.values[6];
    p.m_bUseCoef = prop.useCoef;
  }
  // Ownership passes on only when that shape exists; otherwise the array is destroyed at the end
  // of the function.
  if (auto* plan = dynamic_cast<CSpTikei*>(c->GetShape(SHAPE_PLANNED_GROUND, 0)))
    plan->SetPolyArray(polys.release());
}

}  // namespace

// The case is not touched until the file is open and its units are accepted. Every return after
// Init goes through Exit, which lets the library drop what it read.
void CTaluskApp::ReadPelmoraCase() {
  CCase* c = m_caseArray.GetActiveCasePtr();
  if (!c || !PelmoraAsk(c)) return;
  Z_PelmoraIn_Init();
  // The built-in library always returns 0 here after its own message, so the import goes further
  // only with an installed library.
  if (!Z_PelmoraIn_OpenSelect(0)) {
    Z_PelmoraIn_Exit();
    return;
  }
  PelmoraCasePac pac{};
  Z_PelmoraIn_GetCasePac(&pac);
  if (pac.si == 0) {
    AfxMessageBox("SI単位設定のファイルのみ読込み可能です。\nPelmoraでSI単位に変換した後、KORVENTAで読み込んでください。",
                  MB_OK);
    Z_PelmoraIn_Exit();
    return;
  }
  c->ClearShapeResult();
  c->SetAreaLeft(pac.areaLeft);
  c->SetAreaRight(pac.areaRight);
  c->SetAreaTop(pac.areaTop);
  c->SetAreaBottom(pac.areaBottom);
  c->SetName(PelmoraText(pac.name, sizeof pac.name));
  c->SetGenba(PelmoraText(pac.genba, sizeof pac.genba));
  c->SetBikou(PelmoraText(pac.bikou, sizeof pac.bikou));
  c->SetAutoRange(0);
  // These setters down to SetGammaW are static: the imported values apply to all cases, not just
  // the active one.
  CSliceList::SetEnRegDist(pac.sliceMode);
  CSliceList::SetRegDist(pac.sliceWidth);
  CCase::SetNU0(pac.nu0);
  CCase::SetSouMaxh(pac.souMaxh);
  CCase::SetSikiBunbo(pac.sikiBunbo);
  CCase::SetGammaW(pac.gammaW);
  c->SetRepeatCase(pac.repeat);
  c->SetEnableHaraTikei(0);
  // Shapes and polygons must both be read before Exit, since they are fetched from the open
  // library. The cut is remembered and reported once the windows are refreshed.
  const bool cut = PelmoraReadShapes(c, false);
  PelmoraReadPolygons(c);
  Z_PelmoraIn_Exit();
  stage::SendMain(WM_COMMAND, ID_REDRAW_CASE);
  stage::SendMain(UM_SET_MODIFIED, 1);
  stage::SendMain(UM_REFRESH_CASES, 0);
  if (cut) AfxMessageBox(Format(kPelmoraPointLimit, kPelmoraCasePoints), MB_OK);
  AfxMessageBox("地形・地層・水位・指定すべり面　および [計算条件の詳細]を読み込みました。\nその他の情報は初期状態のままです。",
                MB_OK | MB_ICONINFORMATION);
  if (m_pHooks) m_pHooks->ResetTerrainInputPage();
}

// Here the file is chosen and read first and the question about erasing results comes after, so a
// cancelled dialog or an unreadable file never raises it.
void CTaluskApp::ReadCadTerrain() {
  CCase* c = m_caseArray.GetActiveCasePtr();
  if (!c) return;
  Z_PelmoraIn_Init();
  char buffer[260] = {};
  if (!Z_PelmoraIn_OpenCadFile(buffer, 1, 1, 1, 1, 1, 1, 0, 1)) {
    Z_PelmoraIn_Exit();
    return;
  }
  if (!PelmoraAsk(c)) {
    Z_PelmoraIn_Exit();
    return;
  }
  // The area is saved before the clearing and put back after it, because a CAD file brings no area
  // of its own.
  const double left = c->GetAreaLeft(), right = c->GetAreaRight(), top = c->GetAreaTop(), bottom = c->GetAreaBottom();
  c->ClearShapeResult();
  c->SetArea(left, right, top, bottom);
  c->SetEnableHaraTikei(0);
  bool cut = false;
  {
    // The inner block ends the wait cursor before a message box can appear.
    CWaitCursor wait;
    cut = PelmoraReadShapes(c, true);
  }
  Z_PelmoraIn_Exit();
  // With auto range on, the view is worked out anew, after the new shapes are in; with it off, the
  // restored area stands.
  if (c->IsAutoRange()) c->SetViewAutoRange();
  if (cut) AfxMessageBox(Format(kPelmoraPointLimit, kPelmoraCasePoints), MB_OK);
  stage::SendMain(WM_COMMAND, ID_REDRAW_CASE);
  stage::SendMain(UM_SET_MODIFIED, 1);
}
