#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/ScreenTest.h"
#include "base/DataManager.h"
#include "ui/PrivacyPolicy.h"
#include "engine/engine.h"
#include "scene/NodeLoaderLibrary.h"

namespace {

// The consent widget, keeping the timelines it was asked to play.
class RecordingPrivacy : public PrivacyPolicy {
public:
    static RecordingPrivacy* create() { return engine::createWithInit<RecordingPrivacy>(); }
    // Records the name first and then forwards it, so the real timeline still runs and its result
    // is returned unchanged.
    float playAnimation(const std::string& name) override {
        played.push_back(name);
        return PrivacyPolicy::playAnimation(name);
    }
    std::vector<std::string> played;
};

class RecordingPrivacyLoader : public LayerLoader {
public:
    static RecordingPrivacyLoader* loader() {
        auto* loader = new RecordingPrivacyLoader();
        loader->autorelease();
        return loader;
    }

protected:
    // Building the recording subclass here is what lets the cast in showPanel succeed on a panel
    // that came through the normal loading path.
    engine::Node* createNode(engine::Node*, QORReader*) override { return RecordingPrivacy::create(); }
};

// An application whose browser only notes the addresses.
class BrowserApp : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    bool openURL(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

class PrivacyPolicyTest : public apptest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The name registered here must equal the class name in the scene below, and both must be
        // in place before a test shows the panel.
        NodeLoaderLibrary::getInstance()->registerNodeLoader("RecordingPrivacy",
                                                             RecordingPrivacyLoader::loader());
        putScene("Privacy", apptest::sceneSource("RecordingPrivacy", {{"on", 0.2f}, {"off", 0.2f}}));
    }
    // Gives null when the scene fails to load or its root is of another class, so each caller
    // asserts the result before using it.
    RecordingPrivacy* showPanel() { return dynamic_cast<RecordingPrivacy*>(show("Privacy")); }
    // The default is true, so a key that was never written reads as consent. Only a false result
    // proves that something was stored.
    static bool saved() { return engine::UserDefault::getInstance()->getBoolForKey("qx_b2", true); }
};

TEST_F(PrivacyPolicyTest, AFreshInstallShowsConsentOn) {
    RecordingPrivacy* panel = showPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->getIsConsentOn());
    EXPECT_EQ(panel->played, std::vector<std::string>{"on"});
}

TEST_F(PrivacyPolicyTest, ASavedRefusalShowsOff) {
    // Stored before the panel is shown, because the panel picks its first timeline from the saved
    // choice while it loads.
    DataManager::getInstance()->setIsChoosePrivacy(false);
    RecordingPrivacy* panel = showPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->getIsConsentOn());
    EXPECT_EQ(panel->played, std::vector<std::string>{"off"});
}

TEST_F(PrivacyPolicyTest, EachToggleFlipsPlaysAndSaves) {
    RecordingPrivacy* panel = showPanel();
    ASSERT_NE(panel, nullptr);
    QORControlHandler toggle = panel->onResolveQORCCControlSelector(panel, "OnChoosePrivacy");
    ASSERT_TRUE(toggle);

    toggle(panel, 32);
    EXPECT_FALSE(panel->getIsConsentOn());
    EXPECT_FALSE(saved());
    // Reads the values again from storage, so the next check cannot be met by a value held only in
    // memory.
    engine::UserDefault::getInstance()->reload();
    EXPECT_FALSE(saved()); // written at once

    toggle(panel, 32);
    EXPECT_TRUE(panel->getIsConsentOn());
    EXPECT_TRUE(saved());
    // The first "on" comes from showing the panel; the two toggles add "off" and "on".
    EXPECT_EQ(panel->played, (std::vector<std::string>{"on", "off", "on"}));
}

// The handler does not filter by event value. Three calls starting from on give off, on, off, so
// the panel ends refused with four timelines played.
TEST_F(PrivacyPolicyTest, EveryBoundEventTogglesOnce) {
    RecordingPrivacy* panel = showPanel();
    ASSERT_NE(panel, nullptr);
    QORControlHandler toggle = panel->onResolveQORCCControlSelector(panel, "OnChoosePrivacy");
    for (int event : {1, 32, 64})
        toggle(panel, event);
    EXPECT_FALSE(panel->getIsConsentOn());
    EXPECT_FALSE(saved());
    EXPECT_EQ(panel->played, (std::vector<std::string>{"on", "off", "on", "off"}));
}

TEST_F(PrivacyPolicyTest, ShowingThePolicyOpensItsSecureAddress) {
    // Constructing the application is enough for the panel to reach it, as no pointer is handed
    // over. It is local, so it is gone before the next test.
    BrowserApp app;
    RecordingPrivacy* panel = showPanel();
    ASSERT_NE(panel, nullptr);
    panel->onResolveQORCCControlSelector(panel, "OnShowPrivacy")(panel, 32);
    ASSERT_EQ(app.opened.size(), 1u);
    EXPECT_EQ(app.opened[0], PrivacyPolicy::kPrivacyPolicyURL);
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix check.
    EXPECT_EQ(app.opened[0].rfind("https://", 0), 0u);
}

TEST_F(PrivacyPolicyTest, WithoutAnApplicationShowingThePolicyOnlyLogs) {
    // The premise of the test: an application object left alive elsewhere would receive the
    // address, and the log path would not be taken.
    ASSERT_EQ(engine::Application::getInstance(), nullptr);
    PrivacyPolicy* panel = PrivacyPolicy::create();
    engine::LogCapture logs;
    panel->OnShowPrivacy(panel, 32);
    EXPECT_TRUE(logs.contains(PrivacyPolicy::kPrivacyPolicyURL));
}

TEST_F(PrivacyPolicyTest, OnlyItsTwoHandlersResolve) {
    PrivacyPolicy* panel = PrivacyPolicy::create();
    EXPECT_TRUE(panel->onResolveQORCCControlSelector(panel, "OnShowPrivacy"));
    EXPECT_TRUE(panel->onResolveQORCCControlSelector(panel, "OnChoosePrivacy"));
    EXPECT_FALSE(panel->onResolveQORCCControlSelector(panel, "OnClickCCBButton"));
    EXPECT_FALSE(panel->onResolveQORCCControlSelector(panel, "OnClickButton"));
    // The name is a known one, but the target is another panel: a handler resolves only for the
    // object that is asked.
    EXPECT_FALSE(panel->onResolveQORCCControlSelector(PrivacyPolicy::create(), "OnChoosePrivacy"));
}

} // namespace
