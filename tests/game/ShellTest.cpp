/*
 * Runs the fixture's game for two ticks and expects the visible screen to be Welcome.
 */
#include "GameFixture.h"
#include "screens/Welcome.h"

TEST_F(GameFixture, StartsOnTheFrontPageAlone) {
    ticks(2);
    EXPECT_EQ(visibleScreen(), "Welcome");
}
