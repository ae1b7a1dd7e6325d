// The example's member-spec file: the factory catalogue with the example's
// design values of its bar material and example unit prices of its sizes,
// each named as an example value where the engineer reads and edits them
// (the file's description, the material's remarks, the price records'
// specification).
#pragma once

class CKikaku;

namespace example {

// The example values put into the catalogue (read from the factory file).
// False when the catalogue lacks the example's material.
bool SetExampleValues(CKikaku& catalogue);

}  // namespace example
