#pragma once
// A push button: a title label over a nine-slice background, each chosen per control state
// (the normal state's stands in for a state that has none of its own). Pressing highlights it
// and, with zoom on touch down, scales it to the scale ratio over kZoomDuration; releasing
// scales it back.
//
// Touches: a touch that begins inside an enabled, visible button whose ancestors are all
// visible is claimed and sends touch-down. Moves send drag-enter / drag-inside / drag-exit /
// drag-outside as the finger crosses the button's box; the end sends touch-up-inside or
// touch-up-outside, a cancel touch-cancel.
//
// Layout (needsLayout): the current state's title, colour, label and background are shown at
// the centre. With "adjust background image" (on until a preferred size is given) the
// background wraps the label plus the margins; otherwise it takes the preferred size, each axis
// of it that is 0 falling back to the label's. The button's size covers both.

#include <map>
#include <string>

#include "engine/Control.h"

namespace engine {

class Label;
class Scale9Sprite;
class SpriteFrame;

class ControlButton : public Control {
public:
    static constexpr int kZoomActionTag = static_cast<int>(0xCCCB0001u);
    static constexpr float kZoomDuration = 0.05f;
    static constexpr float kDefaultScaleRatio = 1.1f;
    static constexpr int kDefaultMarginH = 8;
    static constexpr int kDefaultMarginV = 2;

    ControlButton() = default;
    ~ControlButton() override;
    static ControlButton* create(); // empty system-font title, empty background
    static ControlButton* create(const std::string& title, const std::string& fontName, float fontSize);
    static ControlButton* create(Node* label, Scale9Sprite* backgroundSprite,
                                 bool adjustBackgroundSize = true);
    static ControlButton* create(Scale9Sprite* backgroundSprite);
    bool init() override;
    virtual bool initWithLabelAndBackgroundSprite(Node* label, Scale9Sprite* backgroundSprite,
                                                  bool adjustBackgroundSize);
    std::string getDescription() const override { return "ControlButton"; }

    // --- per-state look ----------------------------------------------------------------------
    void setTitleForState(const std::string& title, State state);
    std::string getTitleForState(State state) const;
    void setTitleColorForState(const Color3B& color, State state);
    Color3B getTitleColorForState(State state) const;
    // The label of a state (retained, a hidden child until its state shows).
    void setTitleLabelForState(Node* label, State state);
    Node* getTitleLabelForState(State state) const;
    // A font file the file layer finds makes a TrueType title, any other name a system font;
    // the state gets a label of its own, keeping the size of the label it had.
    void setTitleTTFForState(const std::string& fontName, State state);
    std::string getTitleTTFForState(State state) const;
    void setTitleTTFSizeForState(float size, State state);
    float getTitleTTFSizeForState(State state) const;
    void setBackgroundSpriteForState(Scale9Sprite* sprite, State state);
    Scale9Sprite* getBackgroundSpriteForState(State state) const;
    void setBackgroundSpriteFrameForState(SpriteFrame* frame, State state); // none is ignored

    // What shows now.
    const std::string& getCurrentTitle() const { return _currentTitle; }
    const Color3B& getCurrentTitleColor() const { return _currentTitleColor; }
    Node* getTitleLabel() const { return _titleLabel; }
    Scale9Sprite* getBackgroundSprite() const { return _backgroundSprite; }

    // --- layout ------------------------------------------------------------------------------
    // A non-zero size turns background adjusting off (zero turns it back on).
    void setPreferredSize(const Size& size);
    const Size& getPreferredSize() const { return _preferredSize; }
    void setAdjustBackgroundImage(bool adjust);
    bool doesAdjustBackgroundImage() const { return _doesAdjustBackgroundImage; }
    void setLabelAnchorPoint(const Vec2& anchor);
    const Vec2& getLabelAnchorPoint() const { return _labelAnchorPoint; }
    void setMargins(int marginH, int marginV);
    int getHorizontalMargin() const { return _marginH; }
    int getVerticalMargin() const { return _marginV; }

    void setZoomOnTouchDown(bool zoom) { _zoomOnTouchDown = zoom; }
    bool getZoomOnTouchDown() const { return _zoomOnTouchDown; }
    void setScaleRatio(float ratio) { _scaleRatio = ratio; }
    float getScaleRatio() const { return _scaleRatio; }
    bool isPushed() const { return _isPushed; }

    void needsLayout() override;
    void setHighlighted(bool highlighted) override;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

protected:
    template <class T> static void putRetained(std::map<int, T*>& table, State state, T* value);
    template <class T> static T* lookup(const std::map<int, T*>& table, State state);

    bool _parentInited = false; // layout waits for the button's own initialisation
    bool _isPushed = false;
    bool _zoomOnTouchDown = true;
    float _scaleRatio = kDefaultScaleRatio;
    bool _doesAdjustBackgroundImage = true;
    Size _preferredSize;
    Vec2 _labelAnchorPoint{0.5f, 0.5f};
    int _marginH = kDefaultMarginH, _marginV = kDefaultMarginV;

    std::string _currentTitle;
    Color3B _currentTitleColor;
    Node* _titleLabel = nullptr;               // one of the state labels
    Scale9Sprite* _backgroundSprite = nullptr; // one of the state backgrounds

    std::map<int, std::string> _titles;
    std::map<int, Color3B> _titleColors;
    std::map<int, Node*> _titleLabels;               // retained
    std::map<int, Scale9Sprite*> _backgroundSprites; // retained
};

} // namespace engine
