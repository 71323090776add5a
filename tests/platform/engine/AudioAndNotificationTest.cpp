/*
 * Checks the audio engine and the notification center, two suites that share nothing but the file.
 * The audio tests judge the engine by its list of recorded calls, by the state of each sound id
 * and by callbacks that fire as steps() moves time on. The notification tests register callbacks
 * that append to a list, post by name and compare the list. Both subjects keep process-wide state,
 * so each fixture clears it before and after a test.
 */
#include <fstream>
#include <string>
#include <vector>

#include "support/EngineFixture.h"

using namespace engine;
using namespace enginetest;

namespace {

class AudioEngineTest : public EngineTest {
protected:
    void SetUp() override {
        // The base fixture is set up first and torn down last, so the engine is there for the
        // whole of this fixture's own work.
        EngineTest::SetUp();
        root = ::testing::TempDir() + "audio_test/";
        FileUtils::getInstance()->createDirectory(root);
        // The content is plain text and the tests still expect a valid id, so a play depends on
        // the file being found and not on it being decodable.
        for (const char* name : {"hit.ogg", "music.ogg"})
            std::ofstream(root + name) << "not really sound";
        FileUtils::getInstance()->setSearchPaths({root});
        AudioEngine::end();
        // The list is cleared after end(), so it starts empty even if ending leaves an entry.
        AudioEngine::clearCalls();
        AudioEngine::setFileNameFilter(nullptr);
    }
    void TearDown() override {
        AudioEngine::end();
        AudioEngine::setFileNameFilter(nullptr);
        FileUtils::getInstance()->reset();
        EngineTest::TearDown();
    }

    // Joins action and file with a space. Calls that concern no single file leave the file part
    // empty, so they appear as "pauseAll " with the space at the end, and expected lists must
    // include it.
    std::vector<std::string> actions() const {
        std::vector<std::string> out;
        for (const auto& call : AudioEngine::getCalls())
            out.push_back(call.action + " " + call.file);
        return out;
    }

    std::string root;
};

using Lines = std::vector<std::string>;

} // namespace

TEST_F(AudioEngineTest, PlaysFilesItFindsAndRecordsWhatItWasAsked) {
    const int hit = AudioEngine::play2d("hit.ogg");
    const int music = AudioEngine::play2d("music.ogg", true, 0.5f);
    LogCapture log;
    const int missing = AudioEngine::play2d("nothing.ogg");

    EXPECT_GE(hit, 0);
    EXPECT_NE(music, hit);
    // A failed play is still recorded, with the invalid id, which is why three calls are expected
    // below.
    EXPECT_EQ(missing, AudioEngine::INVALID_AUDIO_ID);
    EXPECT_TRUE(log.contains("nothing.ogg"));
    const auto calls = AudioEngine::getCalls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[1].action, "play2d");
    EXPECT_EQ(calls[1].file, "music.ogg");
    EXPECT_EQ(calls[1].audioID, music);
    EXPECT_TRUE(calls[1].loop);
    EXPECT_FLOAT_EQ(calls[1].volume, 0.5f);
    EXPECT_EQ(calls[2].audioID, AudioEngine::INVALID_AUDIO_ID);
}

TEST_F(AudioEngineTest, StatesFollowPauseResumeAndStop) {
    const int a = AudioEngine::play2d("hit.ogg", true);
    const int b = AudioEngine::play2d("music.ogg", true);
    EXPECT_EQ(AudioEngine::getState(a), AudioState::PLAYING);
    AudioEngine::pause(a);
    EXPECT_EQ(AudioEngine::getState(a), AudioState::PAUSED);
    AudioEngine::resume(a);
    EXPECT_EQ(AudioEngine::getState(a), AudioState::PLAYING);
    AudioEngine::pauseAll();
    EXPECT_EQ(AudioEngine::getState(b), AudioState::PAUSED);
    AudioEngine::resumeAll();
    EXPECT_EQ(AudioEngine::getState(b), AudioState::PLAYING);
    AudioEngine::setVolume(b, 3.0f);
    // The requested volume of 3.0 is cut to the upper limit of 1.0.
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(b), 1.0f);
    AudioEngine::stop(a);
    // A stopped sound gives up its id. Asking for it then answers ERROR, just as for 12345, which
    // was never handed out.
    EXPECT_EQ(AudioEngine::getState(a), AudioState::ERROR);
    AudioEngine::stopAll();
    EXPECT_EQ(AudioEngine::getState(b), AudioState::ERROR);
    EXPECT_EQ(AudioEngine::getState(12345), AudioState::ERROR);
    // The queries getState and getVolume leave no entry; the list holds just the calls that act on
    // sounds.
    EXPECT_EQ(actions(),
              (Lines{"play2d hit.ogg", "play2d music.ogg", "pause hit.ogg", "resume hit.ogg", "pauseAll ",
                     "resumeAll ", "setVolume music.ogg", "stop hit.ogg", "stopAll "}));
}

TEST_F(AudioEngineTest, AOneShotFinishesAfterItsDurationAndTellsItsCallback) {
    AudioEngine::setFileDuration("hit.ogg", 0.5f);
    const int hit = AudioEngine::play2d("hit.ogg");
    const int loop = AudioEngine::play2d("music.ogg", true);
    std::vector<std::string> finished;
    AudioEngine::setFinishCallback(hit, [&](int id, const std::string& file) {
        EXPECT_EQ(id, hit);
        finished.push_back(file);
    });
    AudioEngine::setFinishCallback(loop, [&](int, const std::string& file) { finished.push_back(file); });

    // The sound lasts 0.5 s, or 30 frames, so six are left after these 24.
    steps(24); // 0.4 s
    EXPECT_TRUE(finished.empty());
    AudioEngine::pause(hit); // a paused sound does not run out
    steps(60);
    EXPECT_TRUE(finished.empty());
    AudioEngine::resume(hit);
    // Twelve frames cover the six that were left. Had the pause restarted the sound from the
    // beginning, 30 would be needed and the callback would still be silent.
    steps(12);
    EXPECT_EQ(finished, (Lines{"hit.ogg"}));
    EXPECT_EQ(AudioEngine::getState(hit), AudioState::ERROR);
    steps(120);
    // A looping sound does not run out, so its own callback has added nothing to the list checked
    // above.
    EXPECT_EQ(AudioEngine::getState(loop), AudioState::PLAYING);
}

TEST_F(AudioEngineTest, PreloadAnswersOnTheNextStepAndUncacheForgets) {
    std::vector<std::pair<std::string, bool>> answers;
    AudioEngine::preload("hit.ogg", [&](bool ok) { answers.emplace_back("hit", ok); });
    AudioEngine::preload("gone.ogg", [&](bool ok) { answers.emplace_back("gone", ok); });
    EXPECT_TRUE(answers.empty()); // never inside the call
    steps(1);
    // Both answers arrive in the same step, in the order of the requests, and a file that does not
    // exist is answered with false.
    EXPECT_EQ(answers, (std::vector<std::pair<std::string, bool>>{{"hit", true}, {"gone", false}}));
    EXPECT_TRUE(AudioEngine::isPreloaded("hit.ogg"));

    const int id = AudioEngine::play2d("hit.ogg", true);
    AudioEngine::uncache("hit.ogg");
    EXPECT_FALSE(AudioEngine::isPreloaded("hit.ogg"));
    EXPECT_EQ(AudioEngine::getState(id), AudioState::ERROR); // its plays go with the data
}

TEST_F(AudioEngineTest, TheNameFilterRewritesPlayPreloadAndUncache) {
    // Replaces whatever follows the last dot, so "hit.mp3" becomes "hit.ogg"; a name without a
    // dot, such as "music", just gains the ending.
    AudioEngine::setFileNameFilter([](const std::string& name) {
        const auto dot = name.rfind('.');
        return (dot == std::string::npos ? name : name.substr(0, dot)) + ".ogg";
    });
    // No hit.mp3 exists on disk, so a valid id proves that the filter ran before the file was
    // looked up. The recorded calls below hold the filtered names as well.
    EXPECT_GE(AudioEngine::play2d("hit.mp3"), 0);
    AudioEngine::preload("music.mp3");
    AudioEngine::uncache("music");
    EXPECT_EQ(actions(), (Lines{"play2d hit.ogg", "preload music.ogg", "uncache music.ogg"}));
}

namespace {

class NotificationCenterTest : public ::testing::Test {
protected:
    void SetUp() override { center->reset(); }
    void TearDown() override { center->reset(); }

    // These initializers run when the fixture is constructed, before SetUp, so SetUp can already
    // use center.
    NotificationCenter* center = NotificationCenter::getInstance();
    Node* a = Node::create();
    Node* b = Node::create();
    std::vector<std::string> calls;
};

} // namespace

TEST_F(NotificationCenterTest, APostReachesTheObserversOfItsNameInOrderWithTheObject) {
    Integer* played = Integer::create(7);
    std::vector<int> values;
    // The cast relies on the sender: the object posted under this name is an Integer.
    center->addObserver(
        a, [&](Ref* o) { calls.push_back("a"), values.push_back(static_cast<Integer*>(o)->getValue()); },
        "sound");
    center->addObserver(
        b, [&](Ref*) { calls.push_back("b"); }, "sound");
    center->addObserver(
        b, [&](Ref*) { calls.push_back("other"); }, "other");
    // An observer and a name together form the key. Node b may listen to both "sound" and "other",
    // but a second callback for "sound" does not replace or join the first.
    center->addObserver(
        b, [&](Ref*) { calls.push_back("twice"); }, "sound"); // refused: b already listens

    center->postNotification("sound", played);

    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(values, (std::vector<int>{7}));
    // Objects held by the autorelease pool alone end here, so this stays after the last use of
    // played, a and b.
    AutoreleasePool::getInstance()->clear();
}

TEST_F(NotificationCenterTest, AnObserverOfOneSenderHearsOnlyItOrPostsWithoutObject) {
    // The last argument limits the observer to posts sent with b. The post with a is skipped,
    // while the one with b and the one without an object are heard, which makes two calls.
    center->addObserver(
        a, [&](Ref*) { calls.push_back("a"); }, "n", b);
    center->postNotification("n", a);
    center->postNotification("n", b);
    center->postNotification("n");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "a"}));
    AutoreleasePool::getInstance()->clear();
}

TEST_F(NotificationCenterTest, AnObserverRemovedDuringAPostIsNotCalledByIt) {
    // Node a registered first and so is called first, and it removes b while the post is still
    // going through its observers. The post must notice that before it gets to b.
    center->addObserver(
        a, [&](Ref*) { calls.push_back("a"), center->removeObserver(b, "n"); }, "n");
    center->addObserver(
        b, [&](Ref*) { calls.push_back("b"); }, "n");
    center->postNotification("n");
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    EXPECT_EQ(center->getObserverCount("n"), 1u);
    // The return value is the number of registrations removed, here the single one that a had
    // left.
    EXPECT_EQ(center->removeAllObservers(a), 1);
    EXPECT_EQ(center->getObserverCount("n"), 0u);
    AutoreleasePool::getInstance()->clear();
}
