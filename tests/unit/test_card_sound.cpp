/*
 * Tests the card sound through the media log: opening a sound closes and reopens the wave device
 * on the file in the folder's sounds directory, each play logs Play and then From 0, and the yes
 * and no menu items keep exactly one check mark between them.
 */
#include <gtest/gtest.h>

#include "table_fixture.h"

TEST(CardSound, OpeningClosesThenOpensTheNamedFileWaiting)
{
    TableFixture f;
    f.game.Apri_suono("Notify");
    EXPECT_TRUE(f.wave.wait);
    EXPECT_EQ(f.mediaLog, (std::vector<std::string>{
                              "MMCw:Close", "MMCw:Open " + f.folder.string() + "/sounds/Notify.wav"}));
    EXPECT_TRUE(f.wave.open);
}

TEST(CardSound, PlaysFromTheStartOnlyWhileSiIsChecked)
{
    TableFixture f;
    f.game.Apri_suono("carta");
    f.mediaLog.clear();
    // Each play is followed by a rewind to 0, so the next play starts at the beginning.
    f.game.suona();
    f.game.suona();
    EXPECT_EQ(f.mediaLog, (std::vector<std::string>{"MMCw:Play", "MMCw:From 0", "MMCw:Play", "MMCw:From 0"}));

    f.mediaLog.clear();
    f.game.menu_card_rustle_no_Click();
    f.game.suona();
    EXPECT_TRUE(f.mediaLog.empty());
    f.game.Apri_suono("carta");  // still opened while off
    // One Close shows the reopen went through with the sound off; opening does not depend on the
    // setting.
    EXPECT_EQ(f.mediaCount("MMCw:Close"), 1);
}

TEST(CardSound, ExactlyOneOfSiAndNoIsChecked)
{
    TableFixture f;
    auto marks = [&] {
        return std::pair{f.table.menuChecked(MenuItem::menu_card_rustle_yes),
                         f.table.menuChecked(MenuItem::menu_card_rustle_no)};
    };
    EXPECT_EQ(marks(), std::pair(true, false));
    f.game.menu_card_rustle_no_Click();
    EXPECT_EQ(marks(), std::pair(false, true));
    // Clicking the item already checked changes nothing.
    f.game.menu_card_rustle_no_Click();
    EXPECT_EQ(marks(), std::pair(false, true));
    f.game.menu_card_rustle_yes_Click();
    // Two clicks on yes leave the same marks as one.
    f.game.menu_card_rustle_yes_Click();
    EXPECT_EQ(marks(), std::pair(true, false));
}
