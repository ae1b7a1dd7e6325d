/*
 * Passes once the test program compiles with the archive header and links.
 */
#include <gtest/gtest.h>

#include "platform/core/archive.h"

TEST(Smoke, Builds) { SUCCEED(); }
