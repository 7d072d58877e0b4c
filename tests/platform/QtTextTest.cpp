/*
 * Sends bytes 1 to 255 through QString, expecting each back unchanged.
 */
#include "platform/qt/QtText.h"

#include <gtest/gtest.h>

TEST(QtText, EveryByteSurvivesTheQtBoundary)
{
    std::string all;
    for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
    EXPECT_EQ(FromQString(ToQString(all)), all);
}
