// The facing product databases and the application's holder of them, which
// the facing check only borrows by pointer.
#pragma once

class CHanDBWaku;  // frames
class CHanDBNiji;  // secondary products
class CHanDBFuki;  // sprayed facings
class CHanDBCjm;   // long-life facings
class CHanDBBask;  // Bask facings
class CHanFile;    // the holder of the five
