#include <gtest/gtest.h>

#include "rules/cards.h"

TEST(Cards, placeholder_until_written) { EXPECT_EQ(ValCarta(13), 13); }
