// Cascading opacity and colour of trees read from ".ccbi" files: the build's switches, the
// custom property "CascadeOpacityEnabled" and what a parent hands its direct children.
#include "support/CcbiFixture.h"

namespace ccbitest {
namespace {

class Cascade : public CcbiTest {
protected:
    void SetUp() override {
        CcbiTest::SetUp();
        library->registerNodeLoader("Assigner", AssignerNodeLoader::create());
    }
    // root (Node) > middle (of the class given, with the custom property when asked) > child
    // (Node) > grandchild (Node), each but the root bound into its parent's place by tag.
    Node* readChain(const char* middleClass, int cascadeValue = -1) {
        DocBuilder d;
        NodeRecord root = d.node("Node");
        NodeRecord middle = d.node(middleClass);
        if (cascadeValue >= 0)
            d.custom(middle, "CascadeOpacityEnabled", PropertyType::Integer, d.blob().i(cascadeValue));
        NodeRecord child = d.node("Node");
        child.children.push_back(d.node("Node"));
        middle.children.push_back(child);
        root.children.push_back(middle);
        d.doc.root = root;
        Node* node = readScene(d);
        if (!node) return nullptr;
        this->root = node;
        this->middle = node->getChildren().at(0);
        this->child = this->middle->getChildren().at(0);
        this->grandchild = this->child->getChildren().at(0);
        return node;
    }
    std::vector<bool> opacityFlags() const {
        return {root->isCascadeOpacityEnabled(), middle->isCascadeOpacityEnabled(),
                child->isCascadeOpacityEnabled(), grandchild->isCascadeOpacityEnabled()};
    }
    std::vector<bool> colorFlags() const {
        return {root->isCascadeColorEnabled(), middle->isCascadeColorEnabled(),
                child->isCascadeColorEnabled(), grandchild->isCascadeColorEnabled()};
    }
    Node* root = nullptr;
    Node* middle = nullptr;
    Node* child = nullptr;
    Node* grandchild = nullptr;
};

TEST_F(Cascade, WithoutTheSwitchesNothingCascades) {
    ASSERT_NE(readChain("Node"), nullptr);
    EXPECT_EQ(opacityFlags(), std::vector<bool>(4, false));
    EXPECT_EQ(colorFlags(), std::vector<bool>(4, false));
}

TEST_F(Cascade, WithTheOpacitySwitchEveryNodeRootIncludedCascadesOpacity) {
    EngineConfig::setOpacitySceneEnable(true);
    ASSERT_NE(readChain("Node"), nullptr);
    EXPECT_EQ(opacityFlags(), std::vector<bool>(4, true));
    EXPECT_EQ(colorFlags(), std::vector<bool>(4, false));
}

TEST_F(Cascade, WithTheColourSwitchEveryNodeRootIncludedCascadesColour) {
    EngineConfig::setColorSceneEnable(true);
    ASSERT_NE(readChain("Node"), nullptr);
    EXPECT_EQ(colorFlags(), std::vector<bool>(4, true));
    EXPECT_EQ(opacityFlags(), std::vector<bool>(4, false));
}

TEST_F(Cascade, TheCustomPropertyReachesTheNodeAndItsDirectChildrenOnly) {
    ASSERT_NE(readChain("Assigner", 1), nullptr);
    EXPECT_EQ(opacityFlags(), (std::vector<bool>{false, true, true, false}));
    // The node's own assignment was offered the property first.
    auto* assigner = dynamic_cast<AssignerNode*>(middle);
    ASSERT_NE(assigner, nullptr);
    ASSERT_EQ(assigner->custom.size(), 1u);
    EXPECT_EQ(assigner->custom[0].first, "CascadeOpacityEnabled");
}

TEST_F(Cascade, TheCustomPropertyDoesNothingWithAnotherValueOrOnANodeThatTakesNoAssignments) {
    ASSERT_NE(readChain("Assigner", 0), nullptr);
    EXPECT_EQ(opacityFlags(), std::vector<bool>(4, false));
    ASSERT_NE(readChain("Node", 1), nullptr);
    EXPECT_EQ(opacityFlags(), std::vector<bool>(4, false));
}

TEST_F(Cascade, AParentsCascadingColourReachesItsChildren) {
    // The parent's flags are read as each child joins it, so a loader's own choice counts too.
    class ColourNodeLoader : public NodeLoader {
    protected:
        Node* createNode(Node*, Reader*) override {
            Node* node = Node::create();
            node->setCascadeColorEnabled(true);
            return node;
        }
    };
    library->unregisterNodeLoader("Node");
    library->registerNodeLoader("Node", createWithInit<ColourNodeLoader>());
    DocBuilder plainChild;
    NodeRecord parent = plainChild.node("Node");
    NodeRecord leaf = plainChild.node("Leaf");
    parent.children.push_back(leaf);
    plainChild.doc.root = parent;
    library->registerNodeLoader("Leaf", NodeLoader::create());
    Node* node = readScene(plainChild);
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(node->getChildren().at(0)->isCascadeColorEnabled());
    EXPECT_FALSE(node->getChildren().at(0)->isCascadeOpacityEnabled());
}

} // namespace
} // namespace ccbitest
