// The name of a test source's own namespace. In a batched build every source
// of a batch gets a name of its own (the build defines it before the source),
// so that helpers of the same name in two sources of one batch never meet;
// built alone, any name will do.
#pragma once

#ifndef TALUSK_UNITY_ID
#define TALUSK_UNITY_ID talusk_test_source
#endif
