// "補強材の規格参照" of the spec-and-conditions windows: the member-spec
// editor opened on the kind and material of the first ticked row of the spec
// grid. True when the editor saved, loaded or reset the catalogue, so that
// the grid is built again.
#pragma once

class CKikaku;
class CStg2Engine;

namespace members {
class SpecGrid;
bool EditSpecCatalogue(const SpecGrid& spec, CKikaku* kikaku, CStg2Engine* engine);
}  // namespace members
