#include <gtest/gtest.h>

#include "number_text.h"

TEST(Placeholder, Builds) { EXPECT_EQ(RowNumberText(12), "12"); }
