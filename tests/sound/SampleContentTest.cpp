/*
 * Starts the sound layer over the built sample assets, looks up a fixed list of event names by
 * their hashed ids, then posts each event in the layer's bank table and checks that the engine
 * accepted it.
 */
#include <string>
#include <vector>

#include "support/SoundFixture.h"

using namespace soundengine;
using soundtest::SoundTest;

// The sounds the game names are in the sample banks, and every event their info files list
// plays from the bank that holds it.
TEST_F(SoundTest, EverySampleEventPlaysFromItsBank) {
    useSampleContent();
    QorWise* layer = start();
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(isInitialized());
    for (const char* name :
         {"BGM", "BGM_IG1", "BGM_OG1", "unmuteBGM", "muteBGM", "unmuteSFX", "muteSFX", "btn_battle_disable",
          "btn_level", "equip_equipment_btn", "enemy_hit", "main_hurt1"}) {
        QorWise::EventInfo* event = nullptr;
        EXPECT_EQ(layer->searchEventByID(idFromName(name), event), 5) << name;
    }
    size_t events = 0;
    for (const auto& bank : layer->bankTable()) {
        for (const auto& event : bank.second.events) {
            // Cleared per event, so the size check below proves that this one call made exactly
            // one post.
            harness::clearPosts();
            layer->postEvent(event.first, true, nullptr);
            auto posts = harness::posts();
            ASSERT_EQ(posts.size(), 1u) << event.first;
            EXPECT_NE(posts[0].playingId, kInvalidPlayingId) << event.first << " in " << bank.first;
            EXPECT_EQ(posts[0].eventId, event.second.id) << event.first;
            ++events;
        }
    }
    // Keeps the loop from passing on an empty or nearly empty bank table.
    EXPECT_GT(events, 50u);
    layer->stopEvent();
    frames(2);
}
