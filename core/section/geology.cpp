#include "core/section/geology.h"

#include <locale.h>
#include <stdlib.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "core/geometry/library_globals.h"
#include "core/geometry/unit_filter.h"
#include "platform/core/archive.h"
#include "platform/core/cp932.h"
#include "platform/core/file.h"
#include "platform/core/format.h"
#include "platform/core/ui.h"

CGeologyArray* CGeologyArray::m_pGeoList = nullptr;

namespace {

locale_t CLocale() {
  static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return loc;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

const char* const kCannotRead = "土質リストが正常に読み込めません。\n土質リストを初期値で作成します。";
const char* const kTooLarge =
    "土質リストが大きすぎるため、ファイルに保存できません。\n前回のファイルをそのまま残します。";

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

double ReadBack(const std::string& text) { return strtod_l(text.c_str(), nullptr, CLocale()); }

// One number of a line: "%7.3lf", as the file has always held it, unless
// three decimals would change the value; then the fewest digits that read
// back as the same double, still right-aligned in seven characters.
std::string NumberText(double v) {
  std::string text = Format("%7.3lf", v).str();
  if (SameBits(ReadBack(text), v)) return text;
  for (int decimals = 4; decimals <= 17; ++decimals) {
    text = Format("%7.*lf", decimals, v).str();
    if (SameBits(ReadBack(text), v)) return text;
  }
  for (int digits = 1; digits <= 17; ++digits) {
    text = Format("%7.*lg", digits, v).str();
    if (SameBits(ReadBack(text), v)) return text;
  }
  return text;
}

}  // namespace

// ---------------------------------------------------------------------------
// CGeology

void CGeology::SetData(const CString& kind, double moist, double saturate, double phi, double c, double spare,
                       double moistSI, double saturateSI, double cSI, const CString& state) {
  m_kind = kind;
  m_moist = moist;
  m_saturate = saturate;
  m_phi = phi;
  m_c = c;
  m_spare = spare;
  m_moistSI = moistSI;
  m_saturateSI = saturateSI;
  m_cSI = cSI;
  m_state = state;
}

void CGeology::NameCnv(bool toSpace) {
  if (toSpace)
    m_kind.Replace('@', ' ');
  else
    m_kind.Replace(' ', '@');
}

void CGeology::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_kind << m_moist << m_saturate << m_phi << m_c << m_spare << m_moistSI << m_saturateSI << m_cSI;
  } else {
    // Read whole before anything changes: a short archive leaves this soil type as it was.
    CGeology g;
    ar >> g.m_kind >> g.m_moist >> g.m_saturate >> g.m_phi >> g.m_c >> g.m_spare >> g.m_moistSI >> g.m_saturateSI >>
        g.m_cSI;
    g.m_state = m_state;
    *this = g;
  }
}

double CGeology::Get_moist() const { return CUnitFilter::IsEnableSIUnit() == 1 ? m_moistSI : m_moist; }
double CGeology::Get_saturate() const { return CUnitFilter::IsEnableSIUnit() == 1 ? m_saturateSI : m_saturate; }
double CGeology::Get_c() const { return CUnitFilter::IsEnableSIUnit() == 1 ? m_cSI : m_c; }

void CGeology::Set_moist(double v) { (CUnitFilter::IsEnableSIUnit() == 1 ? m_moistSI : m_moist) = v; }
void CGeology::Set_saturate(double v) { (CUnitFilter::IsEnableSIUnit() == 1 ? m_saturateSI : m_saturate) = v; }
void CGeology::Set_c(double v) { (CUnitFilter::IsEnableSIUnit() == 1 ? m_cSI : m_c) = v; }

CString CGeology::FormatLine() const {
  std::string line = m_kind.str();
  for (char& ch : line)
    if (ch == ' ') ch = '@';
  // The saturated weight (tf/m3) stands twice, as the file has always held it.
  const double numbers[] = {m_moist, m_saturate, m_saturate, m_phi, m_c, m_spare, m_moistSI, m_saturateSI, m_cSI};
  // Numbers at the end that are unset and not followed by a state are left
  // out: the reader leaves them unset, and a blank line stays blank instead
  // of growing into nine no-value numbers.
  int count = 9;
  if (m_state.IsEmpty()) {
    while (count > 0 && SameBits(numbers[count - 1], NO_VALUE)) --count;
    if (count == 2) count = 3;  // both tokens of the saturated weight
  }
  for (int i = 0; i < count; ++i) line += " " + NumberText(numbers[i]);
  if (count == 9) line += " " + m_state.str();
  return CString(line);
}

void CGeology::ParseLine(const CString& line) {
  const char* p = line.c_str();
  auto readToken = [&p](std::string& out) {
    while (*p && IsSpace(*p)) ++p;
    if (!*p) return false;
    const char* start = p;
    while (*p && !IsSpace(*p)) ++p;
    out.assign(start, static_cast<size_t>(p - start));
    return true;
  };
  auto readNumber = [&p](double& out) {
    char* end = nullptr;
    double v = strtod_l(p, &end, CLocale());
    if (end == p) return false;
    // Every not-a-number is the one the writer's "nan" reads back as.
    if (std::isnan(v)) v = std::copysign(std::numeric_limits<double>::quiet_NaN(), v);
    out = v;
    p = end;
    return true;
  };

  std::string kind, state;
  double* const numbers[] = {&m_moist, &m_saturate, &m_saturate, &m_phi,     &m_c,
                             &m_spare, &m_moistSI,  &m_saturateSI, &m_cSI};
  // A soil type without a kind is written with its line starting at the
  // separator: a line that starts with white space and whose first token is
  // a whole number has no kind. (Any other line's first token is the kind.)
  bool hasKind = !IsSpace(*p);
  if (!hasKind) {
    const char* first = p;
    while (*first && IsSpace(*first)) ++first;
    char* end = nullptr;
    strtod_l(first, &end, CLocale());
    hasKind = end == first || (*end && !IsSpace(*end));
  }
  if (!hasKind || readToken(kind)) {
    bool complete = true;
    for (double* target : numbers) {
      if (!readNumber(*target)) {
        complete = false;
        break;
      }
    }
    if (complete) readToken(state);
  }
  // Tokens are cut to the lengths a line of the file has always been able to
  // hold, never in the middle of a character.
  m_kind = CString(SjisLeft(kind, kMaxKindBytes));
  m_state = CString(SjisLeft(state, kMaxStateBytes));
}

// ---------------------------------------------------------------------------
// CGeologyArray

CGeologyArray::~CGeologyArray() { Init(); }

CGeology* CGeologyArray::GetGeology(int index) const {
  if (index < 0 || index >= GetSize()) return nullptr;
  return static_cast<CGeology*>(GetAt(index));
}

void CGeologyArray::Init() {
  for (CObject* o : *this) delete o;
  RemoveAll();
}

CGeology* CGeologyArray::AddNew(const CString& kind, double moist, double saturate, double phi, double c,
                                double spare, double moistSI, double saturateSI, double cSI, const CString& state) {
  auto g = std::make_unique<CGeology>();
  g->SetData(kind, moist, saturate, phi, c, spare, moistSI, saturateSI, cSI, state);
  Add(g.get());
  return g.release();
}

void CGeologyArray::Default() {
  struct Row {
    const char* kind;
    double moist, saturate, phi, c, moistSI, saturateSI, cSI;
    const char* state;
  };
  static const Row rows[] = {
      {"礫A", 2.0, 2.0, 40, 0, 20, 20, 0, "密実なもの"},
      {"礫B", 1.8, 1.8, 35, 0, 18, 18, 0, "密実でないもの"},
      {"砂礫A", 2.1, 2.1, 40, 0, 21, 21, 0, "密実なもの"},
      {"砂礫B", 1.9, 1.9, 35, 0, 19, 19, 0, "密実でないもの"},
      {"砂A", 2.0, 2.0, 35, 0, 20, 20, 0, "密実なもの"},
      {"砂B", 1.8, 1.8, 30, 0, 18, 18, 0, "密実でないもの"},
      {"砂質土A", 1.9, 1.9, 30, 3, 19, 19, 30, "密実なもの"},
      {"砂質土B", 1.7, 1.7, 25, 0, 17, 17, 0, "密実でないもの"},
      {"粘性土A", 1.8, 1.8, 25, 5, 18, 18, 50, "固いもの"},
      {"粘性土B", 1.7, 1.7, 20, 3, 17, 17, 30, "やや軟らかいもの"},
      {"粘性土C", 1.6, 1.6, 15, 1.5, 16, 16, 15, "軟らかいもの"},
      {"粘土A", 1.7, 1.7, 20, 5, 17, 17, 50, "固いもの"},
      {"粘土B", 1.6, 1.6, 15, 3, 16, 16, 30, "やや軟らかいもの"},
      {"粘土C", 1.3, 1.3, 10, 1.5, 14, 14, 15, "軟らかいもの"},
      {"関東ローム", 1.4, 1.4, 5, 3, 14, 14, 30, ""},
  };
  for (const Row& r : rows)
    AddNew(r.kind, r.moist, r.saturate, r.phi, r.c, 0.0, r.moistSI, r.saturateSI, r.cSI, r.state);
}

bool CGeologyArray::Load(const CString& path) {
  std::string bytes;
  try {
    CInFile file(path);
    if (file.GetLength() > static_cast<std::uint64_t>(kMaxFileBytes)) {
      // Not the user's list as far as this program can tell: say so, as for
      // a file that holds no line, before the default list takes its place.
      AfxMessageBox(kCannotRead, MB_OK);
      return false;
    }
    bytes.resize(static_cast<size_t>(file.GetLength()));
    if (file.Read(bytes.data(), bytes.size()) != bytes.size()) return false;
  } catch (const CFileException&) {
    return false;
  }
  return LoadBytes(bytes);
}

bool CGeologyArray::LoadBytes(const std::string& bytes) {
  if (bytes.size() > static_cast<size_t>(kMaxFileBytes)) {
    AfxMessageBox(kCannotRead, MB_OK);
    return false;
  }
  // Lines as a text-mode file gives them: CR LF is a line end, and a last
  // line without one still counts.
  std::vector<std::unique_ptr<CGeology>> list;
  const std::string_view all(bytes);
  for (size_t start = 0; start < all.size();) {
    size_t end = all.find('\n', start);
    const size_t next = end == std::string_view::npos ? all.size() : end + 1;
    if (end == std::string_view::npos) end = all.size();
    std::string_view line = all.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    auto g = std::make_unique<CGeology>();
    g->ParseLine(CString(Cp932ToUtf8(line)));
    g->NameCnv(true);
    list.push_back(std::move(g));
    start = next;
  }

  if (list.empty()) {
    AfxMessageBox(kCannotRead, MB_OK);
    return false;
  }
  // Room for them first: none is let go of before the array holds it.
  vec().reserve(list.size());
  Init();
  for (auto& g : list) Add(g.release());
  return true;
}

namespace {
std::string GeologyLinesText(const CGeologyArray& list) {
  std::string text;
  for (int i = 0; i < list.GetSize(); ++i) {
    text += list.GetGeology(i)->FormatLine().str();
    text += "\r\n";
  }
  return text;
}
}  // namespace

std::string CGeologyArray::SaveBytes() const { return Utf8ToCp932(GeologyLinesText(*this)); }

bool CGeologyArray::Save(const CString& path) const {
  std::string bytes;
  if (!Utf8ToCp932Exact(GeologyLinesText(*this), bytes)) return false;
  if (bytes.size() > static_cast<size_t>(kMaxFileBytes)) {
    // The next start would refuse the file and lose the list with it: keep
    // the file there is and tell the user.
    AfxMessageBox(kTooLarge, MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  try {
    plat::WriteFileBytes(path, bytes);
  } catch (const CFileException&) {
    return false;
  }
  return true;
}

CString CGeologyArray::FilePath(const CString& folder) {
  CString path = folder;
  if (!path.IsEmpty() && path[path.GetLength() - 1] != '/') path += '/';
  return path + kFileName;
}

void CGeologyArray::ReadData() { ReadData(_GetAppPath()); }

void CGeologyArray::ReadData(const CString& folder) {
  if (!Load(FilePath(folder))) {
    Init();
    Default();
  }
}

bool CGeologyArray::WriteData() const { return WriteData(_GetAppPath()); }

bool CGeologyArray::WriteData(const CString& folder) const { return Save(FilePath(folder)); }

void CGeologyArray::Copy(const CGeologyArray* source) {
  if (source == this) return;
  Init();
  if (!source) return;
  for (int i = 0; i < source->GetSize(); ++i) {
    const CGeology* g = source->GetGeology(i);
    AddNew(g->m_kind, g->m_moist, g->m_saturate, g->m_phi, g->m_c, g->m_spare, g->m_moistSI, g->m_saturateSI,
           g->m_cSI, g->m_state);
  }
}
