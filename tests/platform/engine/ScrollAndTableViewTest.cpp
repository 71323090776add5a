/*
 * Puts a scroll view or a table view into a running scene, moves it by offsets and simulated
 * touches, and checks where its content ends up. The content offset is the container's position,
 * so showing content higher up means a more negative y. Animated moves and the spring back after a
 * drag need stepped frames, whereas a plain offset or a drag takes effect at once. Delegates count
 * the reports, and the table's data source counts the nodes it makes, which shows how far cells
 * are reused.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "support/Touches.h"

using namespace engine;
using namespace enginetest;

namespace {

class CountingDelegate : public ScrollViewDelegate {
public:
    void scrollViewDidScroll(ScrollView*) override { ++scrolls; }
    void scrollViewDidZoom(ScrollView*) override { ++zooms; }
    int scrolls = 0, zooms = 0;
};

// A view 500 high over content 2000 high, so vertical offsets within the bounds run from 500 -
// 2000 = -1500 to 0.
class ScrollViewTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = Scene::create();
        view = ScrollView::create(Size(300, 500));
        view->setContentSize(Size(300, 2000)); // the container's size
        view->setDirection(ScrollView::Direction::VERTICAL);
        view->setDelegate(&delegate);
        scene->addChild(view);
        director->runWithScene(scene);
        steps(1);
    }
    // Leaves the finger down, so a test can look at the state in mid-drag; releasing it is up to
    // the caller.
    void drag(const Vec2& from, const Vec2& to) {
        touchDown(from);
        touchMove(to);
    }

    Scene* scene = nullptr;
    ScrollView* view = nullptr;
    CountingDelegate delegate;
};

} // namespace

TEST_F(ScrollViewTest, OffsetsAreTakenAsGivenAndReported) {
    EXPECT_EQ(view->getContentOffset(), Vec2::ZERO);
    EXPECT_EQ(view->minContainerOffset(), Vec2(0, -1500));
    EXPECT_EQ(view->getViewSize(), Size(300, 500));
    // The static type decides which size comes back: through Node it is the view's, through
    // ScrollView the container's.
    EXPECT_EQ(static_cast<Node*>(view)->getContentSize(), Size(300, 500)); // the node is the view
    EXPECT_EQ(view->getContentSize(), Size(300, 2000));                    // its content the container

    view->setContentOffset(Vec2(40, 5000)); // far outside the bounds: kept as it is

    EXPECT_EQ(view->getContentOffset(), Vec2(40, 5000));
    EXPECT_EQ(view->getContainer()->getPosition(), Vec2(40, 5000));
    EXPECT_EQ(delegate.scrolls, 1);
}

// The call itself moves nothing; the frames do. A glide of 0.15 s spans nine frames of 1/60 s,
// hence at least nine reports.
TEST_F(ScrollViewTest, AnAnimatedOffsetGlidesThereAndReportsEveryStep) {
    view->setContentOffset(Vec2(0, -300), true);
    EXPECT_EQ(view->getContentOffset(), Vec2::ZERO);
    steps(12); // 0.2 s, past the 0.15 s glide
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -300));
    EXPECT_GE(delegate.scrolls, 9);
}

TEST_F(ScrollViewTest, ADragMovesTheContainerAlongTheDirectionOnly) {
    drag({150, 250}, {190, 150}); // 40 right, 100 down
    EXPECT_TRUE(view->isDragging());
    EXPECT_TRUE(view->isTouchMoved());
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -100));
    touchMove({190, 130});
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -120));
    touchUp({190, 130});
    EXPECT_FALSE(view->isDragging());
    steps(12);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -120)); // inside the bounds: it stays
}

// The first move is about 5.8 points long (3 across, 5 down), too short to scroll. Once the
// threshold is passed, the offset counts from where the touch began: -10, not the 5 points since
// the last move.
TEST_F(ScrollViewTest, AShortWiggleIsATapNotAScroll) {
    drag({150, 250}, {153, 245}); // under 7 points from the start
    EXPECT_FALSE(view->isTouchMoved());
    EXPECT_EQ(view->getContentOffset(), Vec2::ZERO);
    touchMove({150, 240}); // now 10 from the start: the whole way counts
    EXPECT_TRUE(view->isTouchMoved());
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -10));
}

// A pull of 350 starts at the upper bound. With bounce the overshoot is capped at 500 / 5 = 100
// and goes back to 0 after the release; without it the content does not leave the bound.
TEST_F(ScrollViewTest, BouncingPullsPastTheBoundsAndSpringsBack) {
    struct Row {
        const char* name;
        bool bounce;
        float whileDragging;
    };
    const Row rows[] = {
        {"bounce", true, 100},   // a fifth of the 500-point view
        {"no bounce", false, 0}, // stopped at the bound
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        view->setContentOffset(Vec2::ZERO);
        view->setBounceable(row.bounce);
        drag({150, 100}, {150, 450}); // pulls the content 350 up, past the top bound 0
        EXPECT_FLOAT_EQ(view->getContentOffset().y, row.whileDragging);
        touchUp({150, 450});
        steps(12);
        EXPECT_FLOAT_EQ(view->getContentOffset().y, 0);
    }
}

TEST_F(ScrollViewTest, TouchesOutsideTheViewOrOnAHiddenViewAreLeftToOthers) {
    int behind = 0;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event*) { return ++behind, true; };
    // Priority 1 places this listener after the view's, so it counts only touches the view has not
    // swallowed.
    director->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);

    tap({400, 250}); // right of the 300-point view
    EXPECT_EQ(behind, 1);
    tap({150, 250}); // the view swallows it
    EXPECT_EQ(behind, 1);
    view->setSwallowTouches(false);
    tap({150, 250});
    EXPECT_EQ(behind, 2);
    view->setVisible(false);
    tap({150, 250});
    EXPECT_EQ(behind, 3);
}

// With both limits at 1 a zoom of 2 is cut back to 1, and since the scale did not change the
// delegate hears nothing. The maximum must be raised before the zoom is set.
TEST_F(ScrollViewTest, ChildrenGoIntoTheContainerAndZoomStaysInItsLimits) {
    Node* child = Node::create();
    view->addChild(child);
    EXPECT_EQ(child->getParent(), view->getContainer());

    view->setZoomScale(2.0f); // limits 1 .. 1
    EXPECT_FLOAT_EQ(view->getZoomScale(), 1.0f);
    EXPECT_EQ(delegate.zooms, 0);
    view->setMaxScale(2.0f);
    view->setZoomScale(2.0f);
    EXPECT_FLOAT_EQ(view->getZoomScale(), 2.0f);
    EXPECT_EQ(delegate.zooms, 1);
}

namespace {

// 100 cells of 300 x 100 over a view of 300 x 500: five cells show at a time.
class Cells : public TableViewDataSource, public TableViewDelegate {
public:
    Size tableCellSizeForIndex(TableView*, ssize_t) override { return Size(300, 100); }
    // Asks for a used node before making one, so `created` counts new nodes only. A used node
    // still carries its former tag, so size and tag are set each time.
    TableViewCell* tableCellAtIndex(TableView* table, ssize_t idx) override {
        TableViewCell* cell = table->dequeueCell();
        if (!cell) {
            cell = TableViewCell::create();
            ++created;
        }
        cell->setContentSize(Size(300, 100));
        cell->setTag(static_cast<int>(idx));
        return cell;
    }
    ssize_t numberOfCellsInTableView(TableView*) override { return count; }
    void tableCellTouched(TableView*, TableViewCell* cell) override { touched.push_back(cell->getIdx()); }
    void tableTouchBegan(TableView*) override { ++touchesBegun; }

    ssize_t count = 100;
    int created = 0;
    std::vector<ssize_t> touched;
    int touchesBegun = 0;
};

class TableViewTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = Scene::create();
        table = TableView::create(&cells, Size(300, 500));
        table->setDelegate(&cells);
        scene->addChild(table);
        director->runWithScene(scene);
        steps(1);
    }

    // Sorted because reuse can leave the container's children out of index order.
    std::vector<ssize_t> shown() const {
        std::vector<ssize_t> idx;
        for (Node* child : table->getContainer()->getChildren())
            idx.push_back(static_cast<TableViewCell*>(child)->getIdx());
        std::sort(idx.begin(), idx.end());
        return idx;
    }

    // Each shown cell sits where its index belongs.
    void expectCellsInPlace(bool topDown) const {
        for (Node* child : table->getContainer()->getChildren()) {
            auto* cell = static_cast<TableViewCell*>(child);
            // Top-down, cell 0 sits at 10000 - 100 = 9900. The fixed 10000 holds only for the full
            // 100 cells.
            const float y = topDown ? 10000 - 100 * (cell->getIdx() + 1) : 100 * cell->getIdx();
            EXPECT_EQ(cell->getPosition(), Vec2(0, y)) << "cell " << cell->getIdx();
        }
    }

    Cells cells;
    Scene* scene = nullptr;
    TableView* table = nullptr;
};

using Indices = std::vector<ssize_t>;

} // namespace

// The view shows content from -offset to -offset + 500. At -9450 that is 9450 to 9950, which cuts
// through cells 0 and 5, so six show. At -9400 cell 0, from 9900 up, only touches the edge and
// goes to the free list.
TEST_F(TableViewTest, OnlyTheVisibleCellsAreMadeAndScrollingReusesThem) {
    table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    EXPECT_EQ(table->getContentOffset(), Vec2(0, -9500)); // the top of 10000 points
    EXPECT_EQ(shown(), (Indices{0, 1, 2, 3, 4}));
    EXPECT_EQ(cells.created, 5);
    expectCellsInPlace(true);

    table->setContentOffset(Vec2(0, -9450)); // half a cell further: six show
    EXPECT_EQ(shown(), (Indices{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(cells.created, 6);
    table->setContentOffset(Vec2(0, -9400)); // cell 0 has gone
    EXPECT_EQ(shown(), (Indices{1, 2, 3, 4, 5}));
    EXPECT_EQ(table->getFreeCellCount(), 1u);
    table->setContentOffset(Vec2(0, -9350)); // cell 6 reuses cell 0's node
    EXPECT_EQ(shown(), (Indices{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(cells.created, 6);

    // Steps of 37 do not divide the cell height of 100, so the edges fall at many different places
    // within cells.
    for (float y = -9350; y <= 0; y += 37) {
        table->setContentOffset(Vec2(0, y));
        ASSERT_LE(table->getShownCellCount(), 6u);
        expectCellsInPlace(true);
    }
    table->setContentOffset(Vec2(0, 0)); // the bottom
    EXPECT_EQ(shown(), (Indices{95, 96, 97, 98, 99}));
    EXPECT_LE(cells.created, 7);
}

TEST_F(TableViewTest, BottomUpStartsWithCellZeroAtTheBottom) {
    EXPECT_EQ(table->getContentOffset(), Vec2::ZERO);
    EXPECT_EQ(shown(), (Indices{0, 1, 2, 3, 4}));
    expectCellsInPlace(false);
}

// With 12 cells the content is 1200 high, and the kept offset shows 1000 to 1500, so only cells 10
// and 11 reach into the view. Reloading makes no new nodes: `created` stays at 5.
TEST_F(TableViewTest, ReloadingAsksTheDataSourceAgainAndKeepsTheOffset) {
    table->setContentOffset(Vec2(0, -1000));
    EXPECT_EQ(shown(), (Indices{10, 11, 12, 13, 14}));
    cells.count = 12;
    table->reloadData();
    EXPECT_EQ(table->getContentOffset(), Vec2(0, -1000));
    EXPECT_EQ(shown(), (Indices{10, 11}));
    EXPECT_EQ(table->getContainer()->getContentSize(), Size(300, 1200));

    cells.count = 0;
    table->reloadData();
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(cells.created, 5);
}

TEST_F(TableViewTest, UpdatingACellFetchesItAgainInItsPlace) {
    TableViewCell* before = table->cellAtIndex(2);
    ASSERT_NE(before, nullptr);
    table->updateCellAtIndex(2);
    TableViewCell* after = table->cellAtIndex(2);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after, before); // the old node went to the reuse list and came straight back
    EXPECT_EQ(after->getPosition(), Vec2(0, 200));
    EXPECT_EQ(table->getShownCellCount(), 5u);
    table->updateCellAtIndex(500); // no such cell
    EXPECT_EQ(table->getShownCellCount(), 5u);
}

// After the drag the offset is -100, so a tap at y 250 hits content y 350, which is cell 3.
TEST_F(TableViewTest, ATapOnACellTellsTheDelegateAndADragDoesNot) {
    tap({150, 250}); // cell 2 (y 200 .. 300)
    EXPECT_EQ(cells.touched, (Indices{2}));

    touchDown({150, 250});
    touchMove({150, 150}); // scrolls
    touchUp({150, 150});
    EXPECT_EQ(cells.touched, (Indices{2}));
    EXPECT_EQ(table->getContentOffset(), Vec2(0, -100));
    tap({150, 250}); // now cell 3 is under the finger
    EXPECT_EQ(cells.touched, (Indices{2, 3}));
}

// The report comes on touch down, before it is known whether a tap or a drag follows.
TEST_F(TableViewTest, ATouchBeginningOnTheTableIsToldToTheDelegate) {
    tap({150, 250});
    EXPECT_EQ(cells.touchesBegun, 1);
    touchDown({150, 150});
    touchMove({150, 50});
    touchUp({150, 50});
    EXPECT_EQ(cells.touchesBegun, 2) << "a drag too";
    tap({150, 700}); // above the view: not the table's
    EXPECT_EQ(cells.touchesBegun, 2);
}
