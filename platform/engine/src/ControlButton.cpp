#include "engine/ControlButton.h"

#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/TransformActions.h"

namespace engine {

namespace {
constexpr float kDefaultTitleSize = 12.0f;

Label* makeTitle(const std::string& title, const std::string& fontName, float size) {
    if (FileUtils::getInstance()->isFileExist(fontName)) return Label::createWithTTF(title, fontName, size);
    return Label::createWithSystemFont(title, fontName, size);
}
} // namespace

template <class T> void ControlButton::putRetained(std::map<int, T*>& table, State state, T* value) {
    const int key = static_cast<int>(state);
    auto it = table.find(key);
    T* old = it == table.end() ? nullptr : it->second;
    if (old == value) return;
    if (value) {
        value->retain();
        table[key] = value;
    } else {
        table.erase(key);
    }
    if (old) old->release();
}

template <class T> T* ControlButton::lookup(const std::map<int, T*>& table, State state) {
    auto it = table.find(static_cast<int>(state));
    if (it != table.end()) return it->second;
    it = table.find(static_cast<int>(State::NORMAL));
    return it == table.end() ? nullptr : it->second;
}

ControlButton::~ControlButton() {
    for (auto& entry : _titleLabels)
        entry.second->release();
    for (auto& entry : _backgroundSprites)
        entry.second->release();
}

ControlButton* ControlButton::create() {
    return createWithInit<ControlButton>();
}

ControlButton* ControlButton::create(const std::string& title, const std::string& fontName, float fontSize) {
    return create(makeTitle(title, fontName, fontSize), Scale9Sprite::create(), true);
}

ControlButton* ControlButton::create(Node* label, Scale9Sprite* backgroundSprite, bool adjustBackgroundSize) {
    auto* button = new (std::nothrow) ControlButton();
    if (button && button->initWithLabelAndBackgroundSprite(label, backgroundSprite, adjustBackgroundSize)) {
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

ControlButton* ControlButton::create(Scale9Sprite* backgroundSprite) {
    return create(Label::createWithSystemFont("", "Helvetica", kDefaultTitleSize), backgroundSprite, true);
}

bool ControlButton::init() {
    return initWithLabelAndBackgroundSprite(Label::createWithSystemFont("", "Helvetica", kDefaultTitleSize),
                                            Scale9Sprite::create(), true);
}

bool ControlButton::initWithLabelAndBackgroundSprite(Node* label, Scale9Sprite* backgroundSprite,
                                                     bool adjustBackgroundSize) {
    if (!Control::init()) return false;
    if (!label || !backgroundSprite) {
        log("ControlButton: a button needs a title label and a background sprite");
        return false;
    }
    _isPushed = false;
    _zoomOnTouchDown = true;
    _scaleRatio = kDefaultScaleRatio;
    _doesAdjustBackgroundImage = adjustBackgroundSize;
    _labelAnchorPoint = Vec2(0.5f, 0.5f);
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);

    auto* text = dynamic_cast<Label*>(label);
    setTitleForState(text ? text->getString() : "", State::NORMAL);
    setTitleColorForState(label->getColor(), State::NORMAL);
    setTitleLabelForState(label, State::NORMAL);
    setBackgroundSpriteForState(backgroundSprite, State::NORMAL);
    _parentInited = true;
    needsLayout();
    return true;
}

// --- per-state look --------------------------------------------------------------------------

void ControlButton::setTitleForState(const std::string& title, State state) {
    _titles[static_cast<int>(state)] = title;
    if (state == getState()) needsLayout();
}

std::string ControlButton::getTitleForState(State state) const {
    auto it = _titles.find(static_cast<int>(state));
    if (it != _titles.end()) return it->second;
    it = _titles.find(static_cast<int>(State::NORMAL));
    return it == _titles.end() ? std::string() : it->second;
}

void ControlButton::setTitleColorForState(const Color3B& color, State state) {
    _titleColors[static_cast<int>(state)] = color;
    if (state == getState()) needsLayout();
}

Color3B ControlButton::getTitleColorForState(State state) const {
    auto it = _titleColors.find(static_cast<int>(state));
    if (it != _titleColors.end()) return it->second;
    it = _titleColors.find(static_cast<int>(State::NORMAL));
    return it == _titleColors.end() ? Color3B::WHITE : it->second;
}

void ControlButton::setTitleLabelForState(Node* label, State state) {
    auto it = _titleLabels.find(static_cast<int>(state));
    Node* old = it == _titleLabels.end() ? nullptr : it->second;
    if (old == label) return;
    if (old) {
        if (old == _titleLabel) _titleLabel = nullptr;
        removeChild(old, true);
    }
    putRetained(_titleLabels, state, label);
    if (label) {
        label->setVisible(false);
        label->setAnchorPoint(_labelAnchorPoint);
        if (!label->getParent()) addChild(label, 1);
    }
    if (state == getState()) needsLayout();
}

Node* ControlButton::getTitleLabelForState(State state) const {
    return lookup(_titleLabels, state);
}

void ControlButton::setTitleTTFForState(const std::string& fontName, State state) {
    float size = getTitleTTFSizeForState(state);
    if (size <= 0) size = kDefaultTitleSize;
    setTitleLabelForState(makeTitle(getTitleForState(state), fontName, size), state);
}

std::string ControlButton::getTitleTTFForState(State state) const {
    auto* label = dynamic_cast<Label*>(getTitleLabelForState(state));
    if (!label) return "";
    return label->getLabelType() == Label::LabelType::TTF ? label->getTTFConfig().fontFilePath
                                                          : label->getSystemFontName();
}

void ControlButton::setTitleTTFSizeForState(float size, State state) {
    auto* label = dynamic_cast<Label*>(getTitleLabelForState(state));
    if (!label) return;
    if (label->getLabelType() == Label::LabelType::TTF) {
        TTFConfig config = label->getTTFConfig();
        config.fontSize = size;
        label->setTTFConfig(config);
    } else {
        label->setSystemFontSize(size);
    }
    if (state == getState() || label == _titleLabel) needsLayout();
}

float ControlButton::getTitleTTFSizeForState(State state) const {
    auto* label = dynamic_cast<Label*>(getTitleLabelForState(state));
    return label ? label->getFontSize() : 0.0f;
}

void ControlButton::setBackgroundSpriteForState(Scale9Sprite* sprite, State state) {
    auto it = _backgroundSprites.find(static_cast<int>(state));
    Scale9Sprite* old = it == _backgroundSprites.end() ? nullptr : it->second;
    if (old == sprite) return;
    if (old) {
        if (old == _backgroundSprite) _backgroundSprite = nullptr;
        removeChild(old, true);
    }
    putRetained(_backgroundSprites, state, sprite);
    if (sprite) {
        sprite->setVisible(false);
        sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
        if (!sprite->getParent()) addChild(sprite, 0);
        if (_preferredSize.width != 0 || _preferredSize.height != 0) sprite->setPreferredSize(_preferredSize);
    }
    if (state == getState()) needsLayout();
}

Scale9Sprite* ControlButton::getBackgroundSpriteForState(State state) const {
    return lookup(_backgroundSprites, state);
}

void ControlButton::setBackgroundSpriteFrameForState(SpriteFrame* frame, State state) {
    if (!frame) return;
    if (Scale9Sprite* sprite = Scale9Sprite::createWithSpriteFrame(frame))
        setBackgroundSpriteForState(sprite, state);
}

// --- layout ----------------------------------------------------------------------------------

void ControlButton::setPreferredSize(const Size& size) {
    _preferredSize = size;
    _doesAdjustBackgroundImage = size.width == 0 && size.height == 0;
    if (!_doesAdjustBackgroundImage)
        for (auto& entry : _backgroundSprites)
            entry.second->setPreferredSize(size);
    needsLayout();
}

void ControlButton::setAdjustBackgroundImage(bool adjust) {
    _doesAdjustBackgroundImage = adjust;
    needsLayout();
}

void ControlButton::setLabelAnchorPoint(const Vec2& anchor) {
    _labelAnchorPoint = anchor;
    needsLayout();
}

void ControlButton::setMargins(int marginH, int marginV) {
    _marginH = marginH;
    _marginV = marginV;
    needsLayout();
}

void ControlButton::needsLayout() {
    if (!_parentInited) return;
    if (_titleLabel) _titleLabel->setVisible(false);
    if (_backgroundSprite) _backgroundSprite->setVisible(false);

    _currentTitle = getTitleForState(_state);
    _currentTitleColor = getTitleColorForState(_state);
    _titleLabel = getTitleLabelForState(_state);
    _backgroundSprite = getBackgroundSpriteForState(_state);

    Size titleSize;
    if (_titleLabel) {
        if (auto* text = dynamic_cast<Label*>(_titleLabel)) text->setString(_currentTitle);
        _titleLabel->setColor(_currentTitleColor);
        _titleLabel->setAnchorPoint(_labelAnchorPoint);
        titleSize = _titleLabel->getBoundingBox().size;
    }
    if (_backgroundSprite) {
        Size size;
        if (_doesAdjustBackgroundImage) {
            size = Size(titleSize.width + _marginH * 2.0f, titleSize.height + _marginV * 2.0f);
        } else {
            size = _preferredSize;
            if (size.width <= 0) size.width = titleSize.width;
            if (size.height <= 0) size.height = titleSize.height;
        }
        _backgroundSprite->setPreferredSize(size);
    }

    // The button covers the label and the background, both centred on it.
    Rect box;
    bool first = true;
    for (Node* part : {static_cast<Node*>(_titleLabel), static_cast<Node*>(_backgroundSprite)}) {
        if (!part) continue;
        part->setPosition(Vec2::ZERO);
        const Rect r = part->getBoundingBox();
        box = first ? r : box.unionWithRect(r);
        first = false;
    }
    Node::setContentSize(box.size);
    const Vec2 centre(box.size.width / 2, box.size.height / 2);
    for (Node* part : {static_cast<Node*>(_titleLabel), static_cast<Node*>(_backgroundSprite)}) {
        if (!part) continue;
        part->setPosition(centre);
        part->setVisible(true);
    }
}

void ControlButton::setHighlighted(bool highlighted) {
    // Letting go returns to the state the button was in before the press.
    _state = highlighted ? State::HIGH_LIGHTED
                         : (!isEnabled()   ? State::DISABLED
                            : isSelected() ? State::SELECTED
                                           : State::NORMAL);
    Control::setHighlighted(highlighted);
    if (!_parentInited) return;
    stopActionByTag(kZoomActionTag);
    needsLayout();
    if (_zoomOnTouchDown) {
        const float scale = isHighlighted() && isEnabled() && !isSelected() ? _scaleRatio : 1.0f;
        auto* zoom = ScaleTo::create(kZoomDuration, scale);
        zoom->setTag(kZoomActionTag);
        runAction(zoom);
    }
}

// --- touches ---------------------------------------------------------------------------------

bool ControlButton::onTouchBegan(Touch* touch, Event*) {
    if (!isTouchInside(touch) || !isEnabled() || !isVisible() || !hasVisibleParents()) return false;
    _isPushed = true;
    setHighlighted(true);
    sendActionsForControlEvents(EventType::TOUCH_DOWN);
    return true;
}

void ControlButton::onTouchMoved(Touch* touch, Event*) {
    if (!isEnabled() || !isPushed() || isSelected()) {
        if (isHighlighted()) setHighlighted(false);
        return;
    }
    const bool inside = isTouchInside(touch);
    if (inside && !isHighlighted()) {
        setHighlighted(true);
        sendActionsForControlEvents(EventType::DRAG_ENTER);
    } else if (inside) {
        sendActionsForControlEvents(EventType::DRAG_INSIDE);
    } else if (isHighlighted()) {
        setHighlighted(false);
        sendActionsForControlEvents(EventType::DRAG_EXIT);
    } else {
        sendActionsForControlEvents(EventType::DRAG_OUTSIDE);
    }
}

void ControlButton::onTouchEnded(Touch* touch, Event*) {
    _isPushed = false;
    setHighlighted(false);
    sendActionsForControlEvents(isTouchInside(touch) ? EventType::TOUCH_UP_INSIDE
                                                     : EventType::TOUCH_UP_OUTSIDE);
}

void ControlButton::onTouchCancelled(Touch*, Event*) {
    _isPushed = false;
    setHighlighted(false);
    sendActionsForControlEvents(EventType::TOUCH_CANCEL);
}

} // namespace engine
