#include "platform/qt/font_map.h"

#include <QFontDatabase>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace plat::qt {
namespace {
struct FaceMap {
  const char* requested;
  const char* installed;
};
// The faces of the program's drawing and dialogs.
const FaceMap kFaces[] = {
    {"ＭＳ ゴシック", "IPAGothic"},   {"ＭＳ Ｐゴシック", "IPAPGothic"}, {"ＭＳ 明朝", "IPAMincho"},
    {"ＭＳ Ｐ明朝", "IPAPMincho"},    {"MS Gothic", "IPAGothic"},       {"MS PGothic", "IPAPGothic"},
    {"MS Mincho", "IPAMincho"},       {"MS PMincho", "IPAPMincho"},     {"MS UI Gothic", "IPAPGothic"},
    {"MS Shell Dlg", "IPAPGothic"},   {"MS Sans Serif", "IPAPGothic"},  {"System", "IPAPGothic"},
    {"", "IPAPGothic"},
};
constexpr const char* kGothic = "IPAPGothic";
constexpr const char* kMincho = "IPAMincho";
}  // namespace

QString MappedFace(const CString& face) {
  for (const FaceMap& m : kFaces)
    if (face == m.requested) return QString::fromUtf8(m.installed);
  const QString name = QString::fromUtf8(face.c_str());
  if (QFontDatabase::hasFamily(name)) return name;
  const bool mincho = name.contains(QString::fromUtf8("明朝")) || name.contains("Mincho", Qt::CaseInsensitive);
  return QString::fromUtf8(mincho ? kMincho : kGothic);
}

QFont MakeFont(const LOGFONT& lf, double pixelHeight, double pixelWidth) {
  const QString face = MappedFace(lf.faceName);
  QFont f(face);
  // Glyphs the face lacks come from the Japanese face, never from a box.
  QStringList families;
  families << face << QString::fromUtf8(kGothic);
  f.setFamilies(families);
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelHeight))));
  f.setWeight(lf.weight >= FW_BOLD ? QFont::Bold : QFont::Normal);
  f.setItalic(lf.italic);
  f.setUnderline(lf.underline);
  f.setStrikeOut(lf.strikeOut);
  f.setHintingPreference(QFont::PreferFullHinting);
  if (pixelWidth > 0 && pixelHeight > 0) {
    // The logical width is the average character width, half the height for
    // the faces the program uses: stretch the glyphs to it.
    const int stretch = static_cast<int>(std::lround(pixelWidth * 200.0 / pixelHeight));
    f.setStretch(std::clamp(stretch, 1, 4000));
  }
  return f;
}
}  // namespace plat::qt
