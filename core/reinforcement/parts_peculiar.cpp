/*
 * Resets, clears, copies and compares a catalogue of four fixed product slots, passing the work
 * down to the products. Slot order matters, as copies and comparisons pair slot i with slot i.
 * None of these methods touches m_pTanka, so it survives a reset or a copy.
 */
#include "core/reinforcement/parts_peculiar.h"

void CPartsPeculiar::Default() {
  m_strFileName.Empty();
  m_strFilePath.Empty();
  m_strSetumei = kFactoryDescription;
  // Each product's built-in values replace its sizes, so restoring the
  // factory values never doubles them.
  m_aZai[0].DefaultUfoCap();
  m_aZai[1].DefaultNavel();
  m_aZai[2].DefaultFlatCap();
  m_aZai[3].DefaultBellCapF();
}

void CPartsPeculiar::DeleteZaiData() {
  for (CPartsPeculiarZai& z : m_aZai) z.DeleteKeiData();
}

CPartsPeculiarZai* CPartsPeculiar::GetPartsPeculiarZai(int slot) {
  // The pointer leads into the catalogue's own array, so the caller must not delete it.
  return slot >= 0 && slot < kZaiCount ? &m_aZai[slot] : nullptr;
}

void CPartsPeculiar::Copy(const CPartsPeculiar* src) {
  if (src == this) return;
  m_strFileName = src->m_strFileName;
  m_strFilePath = src->m_strFilePath;
  m_strSetumei = src->m_strSetumei;
  for (int i = 0; i < kZaiCount; ++i) m_aZai[i].Copy(&src->m_aZai[i]);
}

int CPartsPeculiar::IsSame(const CPartsPeculiar* other) const {
  // Name and path count, so equal products read from two different paths compare as different.
  if (m_strFileName != other->m_strFileName || m_strFilePath != other->m_strFilePath ||
      m_strSetumei != other->m_strSetumei)
    return 0;
  for (int i = 0; i < kZaiCount; ++i)
    if (!m_aZai[i].IsSame(&other->m_aZai[i])) return 0;
  return 1;
}
