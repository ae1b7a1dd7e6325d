#include "stage/search/search_setting_bytes.h"

#include <cstdint>
#include <limits>

#include "core/geometry/library_globals.h"
#include "core/stability/arc_set.h"
#include "core/stability/rep_engine.h"
#include "platform/core/archive.h"
#include "platform/core/file.h"

namespace search {
namespace {
// Every field goes into the comparison, whatever layout the project was read in.
class LatestLayout {
 public:
  LatestLayout() { _talSetDocVer(std::numeric_limits<int>::max()); }
  ~LatestLayout() { _talSetDocVer(saved_); }
  LatestLayout(const LatestLayout&) = delete;
  LatestLayout& operator=(const LatestLayout&) = delete;

 private:
  const int saved_ = _talGetDocVer();
};
// The straight-line search set: the circle range does not edit it.
constexpr int kLineKind = 6;
}  // namespace

std::string CircleSettingBytes(CRepEngine& e) {
  LatestLayout latest;
  const int version = _talGetDocVer();
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  ar << static_cast<std::int32_t>(e.m_nSelArcSet);
  ar << static_cast<std::int32_t>(e.m_aryFutuukaSou.GetSize());
  for (int i = 0; i < e.m_aryFutuukaSou.GetSize(); ++i) ar << static_cast<std::uint32_t>(e.m_aryFutuukaSou[i]);
  e.m_Limit.Store(ar);
  e.m_EnkoMulti.Serialize(ar, version);
  for (int kind = 0; kind < CRepEngine::ARCSET_COUNT; ++kind)
    if (kind != kLineKind && e.m_pArcSet[kind]) e.m_pArcSet[kind]->Serialize(ar);
  e.m_PassLine.Serialize(ar);
  e.m_NotLine.Serialize(ar);
  return file.GetBytes();
}
}  // namespace search
