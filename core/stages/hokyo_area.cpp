#include "core/stages/hokyo_area.h"

#include <cmath>
#include <cstdint>
#include <memory>

#include "core/case/view_inf.h"
#include "core/geometry/library_globals.h"
#include "core/geometry/shape.h"
#include "platform/core/archive.h"
#include "platform/core/dc.h"

namespace {

// Document versions from which the record holds a field.
constexpr int kVersionMaxCount = 650;
constexpr int kVersionExtendFrame = 1116;

// Font request values of the label font that the device context keeps for
// the printer driver (proof quality, fixed pitch, roman family).
constexpr BYTE kProofQuality = 2;
constexpr BYTE kFixedPitchRoman = 0x01 | 0x10;

const COLORREF kAreaColor = RGB(0, 128, 128);

// Two heights closer than this make a level face.
constexpr double kLevelTolerance = 0.00001;

}  // namespace

CHokyoArea::CHokyoArea() { InitData(); }

CHokyoArea::CHokyoArea(const CHokyoArea& other) : CObject(other) { *this = other; }

CHokyoArea& CHokyoArea::operator=(const CHokyoArea& other) {
  if (this == &other) return *this;
  Name = other.Name;
  Priority = other.Priority;
  UpperPt = other.UpperPt;
  LowerPt = other.LowerPt;
  NoriLength = other.NoriLength;
  LineType = other.LineType;
  MaxCount = other.MaxCount;
  Jogai = other.Jogai;
  JogaiUpper = other.JogaiUpper;
  JogaiLower = other.JogaiLower;
  Memo = other.Memo;
  StartType = other.StartType;
  for (int i = 0; i < 4; ++i) StartValue[i] = other.StartValue[i];
  ExtendFrame = other.ExtendFrame;
  return *this;
}

void CHokyoArea::InitData() {
  UpperPt.Init();
  LowerPt.Init();
  NoriLength = NO_VALUE;
  LineType = LINE_STRAIGHT;
  MaxCount = -1;
  Jogai = 0;
  JogaiUpper = NO_VALUE;
  JogaiLower = NO_VALUE;
  Memo = "";
  StartType = START_CENTRE;
  for (double& v : StartValue) v = NO_VALUE;
  ExtendFrame = 1;
}

// Method defaults of the area:
//   3 SERAC         no row limit, straight face, exclusion off with 0.2 m at the
//                   upper end, first member 0.6 m from the lower end
//   6 non-frame     no row limit, no exclusions, first member 0.75 x SV from the
//                   lower end, face along the ground
//   7, 8, 11, 12    face along the ground
//   14 HALU panel   first member 0.5 x SV from the lower end
//   1, 2, 5, 9, 13  nothing of their own
// and for all of these the frame is not extended. Types 0, 4, 10 and codes
// outside 1-14 change nothing.
void CHokyoArea::DefaultDataSiteiKoho(int methodType) {
  if (methodType < 1 || methodType > 14 || methodType == 4 || methodType == 10) return;
  switch (methodType) {
    case 3:
      MaxCount = -1;
      LineType = LINE_STRAIGHT;
      Jogai = 0;
      JogaiUpper = 0.2;
      JogaiLower = NO_VALUE;
      StartType = START_FIXED_LOWER;
      StartValue[0] = 0.6;
      StartValue[1] = 0.6;
      break;
    case 6:
      MaxCount = -1;
      Jogai = 0;
      JogaiUpper = NO_VALUE;
      JogaiLower = NO_VALUE;
      StartType = START_TIMES_LOWER;
      StartValue[3] = 0.75;
      LineType = LINE_GROUND;
      break;
    case 7:
    case 8:
    case 11:
    case 12:
      LineType = LINE_GROUND;
      break;
    case 14:
      StartType = START_TIMES_LOWER;
      StartValue[3] = 0.5;
      break;
    default:
      break;
  }
  ExtendFrame = 0;
}

void CHokyoArea::Normalize() {
  // A point that is not set has no height to compare.
  if (!UpperPt.IsValidPoint() || !LowerPt.IsValidPoint()) return;
  if (UpperPt.y < LowerPt.y) {
    const CDPoint keep = UpperPt;
    UpperPt = LowerPt;
    LowerPt = keep;
  }
}

bool CHokyoArea::IsValidSetting(bool checkPoints) const {
  if (checkPoints && !(UpperPt.IsValidPoint() && LowerPt.IsValidPoint())) return false;
  if (StartType >= 1 && StartType <= 4) return StartValue[StartType - 1] >= 0;
  return true;
}

// ---- The face ----

CShape* CHokyoArea::GetNoriShape(CShape* ground) const {
  if (!IsValidSetting(true)) return nullptr;
  if (LineType == LINE_GROUND) {
    // A ground line without a segment has no part between the end points.
    if (!ground || ground->GetSize() < 2) return nullptr;
    CDPoint lower = LowerPt;
    CDPoint upper = UpperPt;
    return ground->GetKukanShape(&lower, &upper);
  }
  auto face = std::make_unique<CShape>();
  face->Add(UpperPt.x, UpperPt.y);
  face->Add(LowerPt.x, LowerPt.y);
  return face.release();
}

void CHokyoArea::GetNoriShape2(CShape* ground, CShape* out, bool extend) const {
  if (!out) return;
  out->DeleteAll();
  if (!extend) {
    std::unique_ptr<CShape> face(GetNoriShape(ground));
    if (!face) return;
    out->CopyPoints(face.get());
    if (out->GetSize() < 2) return;
    const CDPoint* first = out->GetFirstPt();
    const CDPoint* last = out->GetLastPt();
    if (std::fabs(last->y - first->y) < kLevelTolerance) {
      // A level face runs right to left on a ground rising to the right.
      if (ground && ground->IsRightUpper() && first->x < last->x) out->Reverse();
    } else if (last->y > first->y) {
      out->Reverse();
    }
    return;
  }
  if (!ground) return;
  if (LineType == LINE_GROUND) {
    out->CopyPoints(ground);
    return;
  }
  // The straight face through the end points, across the ground's extent.
  if (!UpperPt.IsValidPoint() || !LowerPt.IsValidPoint()) return;
  double minX, maxX, maxY, minY;
  if (!ground->RangeRect(minX, maxX, maxY, minY)) return;
  if (UpperPt.x != LowerPt.x) {
    const CDPoint d = UpperPt.x >= LowerPt.x ? UpperPt - LowerPt : LowerPt - UpperPt;
    CShape line;
    line.Add(UpperPt - d * 10000.0);
    line.Add(UpperPt + d * 10000.0);
    const double y1 = line.GetY(minX);
    const double y2 = line.GetY(maxX);
    out->Add(minX, y1);
    out->Add(maxX, y2);
  } else {
    out->Add(UpperPt.x, maxY);
    out->Add(LowerPt.x, minY);
  }
  out->LeftToRight();
}

namespace {

// First and last point of the face; false without a face.
bool FaceEnds(const CHokyoArea& area, CShape* ground, CDPoint& first, CDPoint& last) {
  std::unique_ptr<CShape> face(area.GetNoriShape(ground));
  if (!face || face->GetSize() < 1) return false;
  first = *face->GetFirstPt();
  last = *face->GetLastPt();
  return true;
}

}  // namespace

bool CHokyoArea::IsVertical(CShape* ground) const {
  CDPoint a, b;
  return FaceEnds(*this, ground, a, b) && a.x == b.x;
}

bool CHokyoArea::IsHorizontality(CShape* ground) const {
  CDPoint a, b;
  return FaceEnds(*this, ground, a, b) && a.y == b.y;
}

bool CHokyoArea::IsRightUpper(CShape* ground) const {
  CDPoint a, b;
  if (!FaceEnds(*this, ground, a, b)) return true;
  return (a.x < b.x && a.y < b.y) || (a.x > b.x && a.y > b.y);
}

// ---- Drawing ----

void CHokyoArea::Draw(ViewInf* view, CShape* ground, bool labels) const {
  if (!view || !view->m_pDC) return;
  CDC* dc = view->m_pDC;
  CPen pen(PS_SOLID, Highlight ? 4 : 2, kAreaColor);
  CPen* oldPen = dc->SelectObject(&pen);

  for (const CDPoint* p : {&UpperPt, &LowerPt}) {
    if (!p->IsValidPoint()) continue;
    const CPoint d = view->LPtoDP(p);
    dc->Ellipse(d.x - 2, d.y - 2, d.x + 2, d.y + 2);
  }

  if (IsValidSetting(true)) {
    bool hasLabel = false;
    CPoint labelAt;
    UINT align = TA_LEFT;
    if (LineType != LINE_GROUND) {
      const CPoint u = view->LPtoDP(&UpperPt);
      const CPoint l = view->LPtoDP(&LowerPt);
      dc->MoveTo(u);
      dc->LineTo(l);
      // Summed in 64 bits: device points reach +-2^30.
      labelAt = CPoint(static_cast<int>((static_cast<long long>(u.x) + l.x) / 2),
                       static_cast<int>((static_cast<long long>(u.y) + l.y) / 2));
      hasLabel = true;
      CShape two;
      two.Add(UpperPt.x, UpperPt.y);
      two.Add(LowerPt.x, LowerPt.y);
      two.LeftToRight();
      align = two.IsRightUpper() ? TA_RIGHT : TA_LEFT;
    } else if (ground && ground->GetSize() >= 2) {
      CDPoint lower = LowerPt;
      CDPoint upper = UpperPt;
      ground->DrawKukan(view, &lower, &upper);
      std::unique_ptr<CShape> part(ground->GetKukanShape(&upper, &lower));
      part->LeftToRight();
      if (part->GetSize() > 1) {
        CDPoint start = *part->GetFirstPt();
        const CDPoint mid = part->GetMoveOnlinePt(&start, NoriLength / 2, false);
        // A slope length that does not fall on the face gives no place for the name.
        if (mid.IsValidPoint()) {
          labelAt = view->LPtoDP(&mid);
          hasLabel = true;
        }
        align = part->IsRightUpper() ? TA_RIGHT : TA_LEFT;
      }
    }

    if (labels && hasLabel) {
      const int f = view->GetFontMultiple();
      CFont font;
      font.CreateFont(12 * f, 6 * f, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, kProofQuality,
                      kFixedPitchRoman, "ＭＳ ゴシック");
      CFont* oldFont = dc->SelectObject(&font);
      const COLORREF oldColor = dc->SetTextColor(kAreaColor);
      const UINT oldAlign = dc->SetTextAlign(align | TA_BOTTOM);
      dc->TextOut(labelAt.x, labelAt.y, " " + Name + " ");
      dc->SetTextAlign(oldAlign);
      dc->SetTextColor(oldColor);
      dc->SelectObject(oldFont);
      font.DeleteObject();
    }
  }

  dc->SelectObject(oldPen);
}

// ---- Archive ----

void CHokyoArea::Serialize(CArchive& ar) {
  const int version = _talGetDocVer();
  if (ar.IsStoring()) {
    ar << Name << static_cast<std::int32_t>(Priority) << UpperPt.x << UpperPt.y << LowerPt.x << LowerPt.y
       << NoriLength << static_cast<std::int32_t>(LineType);
    if (version >= kVersionMaxCount) ar << static_cast<std::int32_t>(MaxCount);
    ar << static_cast<std::int32_t>(Jogai) << JogaiUpper << JogaiLower << Memo << static_cast<std::int32_t>(StartType);
    for (double v : StartValue) ar << v;
    if (version >= kVersionExtendFrame) ar << static_cast<std::int32_t>(ExtendFrame);
    return;
  }
  // Read into a copy; the area takes the values only when the record is whole.
  CHokyoArea read(*this);
  std::int32_t i32 = 0;
  ar >> read.Name >> i32;
  read.Priority = i32;
  ar >> read.UpperPt.x >> read.UpperPt.y >> read.LowerPt.x >> read.LowerPt.y >> read.NoriLength >> i32;
  read.LineType = i32;
  if (version >= kVersionMaxCount) {
    ar >> i32;
    read.MaxCount = i32;
  }
  ar >> i32;
  read.Jogai = i32;
  ar >> read.JogaiUpper >> read.JogaiLower >> read.Memo >> i32;
  read.StartType = i32;
  for (double& v : read.StartValue) ar >> v;
  if (version >= kVersionExtendFrame) {
    ar >> i32;
    read.ExtendFrame = i32;
  } else {
    read.ExtendFrame = 0;
  }
  *this = read;
}
