// Sound keyframes of ".ccbi" timelines: the prefixed file through the engine's audio, gated by
// the build's switch, with an optional notification of the play id.
#include "engine/AudioEngine.h"
#include "engine/Integer.h"
#include "engine/NotificationCenter.h"

#include "support/CcbiFixture.h"

namespace ccbitest {
namespace {

// Checks when a sound keyframe reaches AudioEngine and when the id of that play is posted. Each
// test builds the same half-second timeline with readHit, runs it in steps of a sixtieth of a
// second and filters the engine's recorded calls through plays. A test that looks at posted ids
// has to call listen before the steps it wants to observe. The switches changed along the way are
// put back by the base fixture's TearDown.
class TimelineSound : public CcbiTest {
protected:
    // "hit" (0.5 s) plays "hit.mp3" at 0.2 s with pitch 2, pan 1 and gain 0.3.
    ccbi::SceneAnimationManager* readHit() {
        DocBuilder d;
        SequenceRecord& hit = d.sequence("hit", 0, 0.5f);
        hit.sounds.push_back({0.2f, d.doc.intern("hit.mp3"), 2.0f, 1.0f, 0.3f});
        d.doc.root = d.node("Node");
        Node* root = readScene(d);
        EXPECT_NE(root, nullptr);
        return ccbi::SceneAnimationManager::fromNode(root);
    }
    // Keeps the "play2d" entries alone, so other recorded actions do not disturb the counts. The
    // result is a copy: take it again after further steps.
    static std::vector<AudioEngine::Call> plays() {
        std::vector<AudioEngine::Call> found;
        for (const AudioEngine::Call& call : AudioEngine::getCalls())
            if (call.action == "play2d") found.push_back(call);
        return found;
    }
    // Records the ids posted with the played-sound notification.
    void listen() {
        listener = Node::create();
        listener->retain();
        NotificationCenter::getInstance()->addObserver(
            listener,
            [this](Ref* object) {
                auto* id = dynamic_cast<Integer*>(object);
                // A payload that is not an Integer is kept as -99, so it shows up as a wrong id
                // instead of vanishing.
                posted.push_back(id ? id->getValue() : -99);
            },
            ccbi::SceneAnimationManager::kSoundPlayedNotification);
    }
    void TearDown() override {
        if (listener) listener->release();
        CcbiTest::TearDown();
    }
    Node* listener = nullptr;
    std::vector<int> posted;
};

TEST_F(TimelineSound, TheFileIsPlayedOnceAtFullVolumeAfterThePrefix) {
    EngineConfig::setSceneEfxPrefix("sfx/");
    ccbi::SceneAnimationManager* player = readHit();
    ASSERT_NE(player, nullptr);
    player->runAnimationsForSequenceNamed("hit");
    // 11/60 s is about 0.183 s, one step short of the keyframe.
    steps(11);
    EXPECT_TRUE(plays().empty());
    steps(1); // 0.2 s
    std::vector<AudioEngine::Call> played = plays();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].file, "sfx/hit.mp3");
    EXPECT_FALSE(played[0].loop);
    EXPECT_FLOAT_EQ(played[0].volume, 1.0f); // the keyframe's gain is not used
}

TEST_F(TimelineSound, WithScenesSilencedNothingPlaysAndNothingIsPosted) {
    EngineConfig::setSceneAudioEnable(false);
    EngineConfig::setPushNotificationWhenSceneSoundPlayed(true);
    listen();
    ccbi::SceneAnimationManager* player = readHit();
    player->runAnimationsForSequenceNamed("hit");
    // 31 steps pass the end of the 0.5 s sequence, so the keyframe has had its chance.
    steps(31);
    EXPECT_TRUE(plays().empty());
    EXPECT_TRUE(posted.empty());
}

TEST_F(TimelineSound, TheSwitchIsReadWhenTheKeyframeFires) {
    ccbi::SceneAnimationManager* player = readHit();
    player->runAnimationsForSequenceNamed("hit");
    steps(6);
    // Switched off at 0.1 s, after the start but before the keyframe; a value read at the start
    // would still let the sound through.
    EngineConfig::setSceneAudioEnable(false);
    steps(10);
    EXPECT_TRUE(plays().empty());
}

TEST_F(TimelineSound, ThePlayIdIsPostedOnlyWhenTheBuildAsksForIt) {
    save("sfx/hit.mp3", std::vector<uint8_t>{1, 2, 3});
    EngineConfig::setSceneEfxPrefix("sfx/");
    listen();
    ccbi::SceneAnimationManager* player = readHit();
    player->runAnimationsForSequenceNamed("hit");
    steps(12);
    EXPECT_TRUE(posted.empty());

    EngineConfig::setPushNotificationWhenSceneSoundPlayed(true);
    player->runAnimationsForSequenceNamed("hit");
    steps(12);
    std::vector<AudioEngine::Call> played = plays();
    // Both runs play but only the second posts, so the single posted id belongs to played[1].
    ASSERT_EQ(played.size(), 2u);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_NE(played[1].audioID, AudioEngine::INVALID_AUDIO_ID);
    EXPECT_EQ(posted[0], played[1].audioID);
}

} // namespace
} // namespace ccbitest
