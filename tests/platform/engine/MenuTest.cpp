/*
 * Sends touches to menus and checks which items are activated, selected or shown. Items made by
 * the fixture append their name and sender to two lists when activated, and the tests compare
 * those lists after each gesture. The lists live as long as the test, so tests that run several
 * gestures from a table clear the names before each one. Touches are given in window coordinates,
 * while items are placed relative to their menu, so the points have to be worked out from the
 * window's centre. Image items are checked through the sprite frame of their visible child.
 */
#include <functional>
#include <string>
#include <vector>

#include "support/RenderFixture.h"
#include "support/Touches.h"

using namespace engine;
using namespace enginetest;

namespace {

using Lines = std::vector<std::string>;

class MenuTest : public RunningSceneTest {
protected:
    // The caches are singletons that outlive a test, so they are emptied here to keep one test's
    // textures and frames from the next.
    void TearDown() override {
        RunningSceneTest::TearDown();
        SpriteFrameCache::getInstance()->reset();
        TextureCache::getInstance()->reset();
    }

    // A 100 x 50 item that writes its name when activated.
    MenuItem* item(const std::string& name, const Vec2& position) {
        // The name is captured by value, since the callback runs long after the caller's string
        // may be gone.
        MenuItem* i = MenuItem::create([this, name](Ref* sender) {
            calls.push_back(name);
            senders.push_back(sender);
        });
        i->setContentSize(Size(100, 50));
        i->setPosition(position);
        return i;
    }

    // The menu sits at the window's centre (320, 640); items are placed around it.
    Menu* menuOf(std::initializer_list<MenuItem*> items) {
        Menu* menu = Menu::create(items);
        scene->addChild(menu);
        return menu;
    }

    // Names in order of activation, so a double activation shows up as a second entry.
    Lines calls;
    // Never cleared between table rows, so its first entry stays that of the first tap. The
    // pointers are not retained and serve for comparison.
    std::vector<Ref*> senders;
};

} // namespace

TEST_F(MenuTest, TheItemUnderTheFingerWhenItLiftsIsActivatedWithItselfAsSender) {
    MenuItem* play = item("play", Vec2(0, 0));    // covers x 270 .. 370, y 615 .. 665
    MenuItem* quit = item("quit", Vec2(0, -100)); // covers y 515 .. 565
    Menu* menu = menuOf({play, quit});
    // The menu's centre plus the item's position gives the point to touch: 640 - 100 = 540 for
    // quit.
    const Vec2 onPlay(320, 640), onQuit(320, 540), onNothing(50, 50);

    // The item under the lifting finger counts, not the one first touched. The gesture must begin
    // on an item, though: one that starts beside them stays without effect even if it ends on
    // play.
    struct Row {
        const char* name;
        std::function<void()> touches;
        Lines expected;
    };
    const Row rows[] = {
        {"tap on an item", [&] { tap(onPlay); }, {"play"}},
        {"slide to another item", [&] { touchDown(onPlay), touchMove(onQuit), touchUp(onQuit); }, {"quit"}},
        {"slide off every item", [&] { touchDown(onPlay), touchMove(onNothing), touchUp(onNothing); }, {}},
        {"cancelled", [&] { touchDown(onPlay), touchCancel(onPlay); }, {}},
        {"begun beside the items", [&] { touchDown(onNothing), touchMove(onPlay), touchUp(onPlay); }, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        calls.clear();
        row.touches();
        EXPECT_EQ(calls, row.expected);
        // Checked after every gesture, also the cancelled ones: a menu left tracking or an item
        // left selected would carry over into the next row.
        EXPECT_EQ(menu->getState(), Menu::State::WAITING);
        EXPECT_FALSE(play->isSelected());
        EXPECT_FALSE(quit->isSelected());
    }
    // Guards front(), which must not be called on an empty vector.
    ASSERT_FALSE(senders.empty());
    EXPECT_EQ(senders.front(), play);
}

TEST_F(MenuTest, DisabledItemsHiddenMenusAndDisabledMenusActivateNothing) {
    struct Row {
        const char* name;
        std::function<void(Menu*, MenuItem*)> change;
    };
    const Row rows[] = {
        {"item disabled", [](Menu*, MenuItem* i) { i->setEnabled(false); }},
        {"item hidden", [](Menu*, MenuItem* i) { i->setVisible(false); }},
        {"menu disabled", [](Menu* m, MenuItem*) { m->setEnabled(false); }},
        {"menu's parent hidden", [](Menu* m, MenuItem*) { m->getParent()->setVisible(false); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        calls.clear();
        // A new holder for each row, so that hiding the menu's parent does not hide the scene, and
        // removing the holder takes the changed menu away before the next row.
        Node* holder = Node::create();
        scene->addChild(holder);
        MenuItem* play = item("play", Vec2::ZERO);
        Menu* menu = Menu::create({play});
        holder->addChild(menu);
        row.change(menu, play);

        // The window's centre, where the item lies, so a tap here would activate it but for the
        // change.
        tap({320, 640});

        EXPECT_TRUE(calls.empty());
        holder->removeFromParent();
    }
}

TEST_F(MenuTest, ASelectedItemWhileTheFingerIsDownAndActivatedAfterwards) {
    MenuItem* play = item("play", Vec2::ZERO);
    menuOf({play});
    touchDown({320, 640});
    EXPECT_TRUE(play->isSelected());
    EXPECT_TRUE(calls.empty()); // nothing before the finger lifts
    touchUp({320, 640});
    EXPECT_EQ(calls, (Lines{"play"}));
}

TEST_F(MenuTest, AnItemThatRemovesItsMenuFromItsCallbackIsSafe) {
    // Declared before the item because the callback captures it by reference. It is set by the
    // time the first tap can run the callback.
    Menu* menu = nullptr;
    MenuItem* close = MenuItem::create([&](Ref*) {
        calls.push_back("close");
        // Removes the menu while it is still handling the touch that activated the item, so the
        // menu and the item have to survive until that handling returns.
        menu->removeFromParent();
    });
    close->setContentSize(Size(100, 50));
    menu = menuOf({close});

    tap({320, 640});
    steps(1);
    // Taps the same place again: with the menu gone, the name must not be recorded twice.
    tap({320, 640});

    EXPECT_EQ(calls, (Lines{"close"}));
}

TEST_F(MenuTest, AnImageItemShowsTheImageOfItsLook) {
    // Three 30 x 30 frames side by side, one for each look, so the frame on show tells which look
    // is active.
    auto* texture = makeTexture(90, 30);
    auto* normal = SpriteFrame::createWithTexture(texture, Rect(0, 0, 30, 30));
    auto* selected = SpriteFrame::createWithTexture(texture, Rect(30, 0, 30, 30));
    auto* disabled = SpriteFrame::createWithTexture(texture, Rect(60, 0, 30, 30));
    MenuItemImage* image = MenuItemImage::create();
    image->setNormalSpriteFrame(normal);
    image->setSelectedSpriteFrame(selected);
    image->setDisabledSpriteFrame(nullptr); // no frame: nothing changes
    // Gives the frame of the first visible child, or null if none is visible. The casts give both
    // returns the same type, which the lambda's deduced return type needs.
    auto shown = [&] {
        for (Node* child : image->getChildren())
            if (child->isVisible()) return static_cast<Sprite*>(child)->getSpriteFrame();
        return static_cast<SpriteFrame*>(nullptr);
    };
    EXPECT_EQ(image->getContentSize(), Size(30, 30));
    EXPECT_EQ(shown(), normal);
    image->selected();
    EXPECT_EQ(shown(), selected);
    image->unselected();
    image->setEnabled(false);
    EXPECT_EQ(shown(), normal); // without a disabled image the normal one stands in
    // Set while the item is already disabled, so the picture has to change at once and not at the
    // next change of state.
    image->setDisabledSpriteFrame(disabled);
    EXPECT_EQ(shown(), disabled);
    // The looks not on show stay as hidden children, one for each frame that was set.
    EXPECT_EQ(image->getChildrenCount(), 3);
}

TEST_F(MenuTest, AMenuItemImageWithoutItsNormalPictureIsNotMade) {
    LogCapture log;
    // No item is returned when the normal picture cannot be loaded, so callers must check for
    // null; the log names the picture.
    EXPECT_EQ(MenuItemImage::create("no-such-picture.png", ""), nullptr);
    EXPECT_TRUE(log.contains("no-such-picture.png"));
}
