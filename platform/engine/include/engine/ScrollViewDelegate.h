#pragma once
// What a scroll view tells the object that watches it.

namespace engine {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    // After every change of the content offset.
    virtual void scrollViewDidScroll(ScrollView*) {}
    // After every change of the zoom scale.
    virtual void scrollViewDidZoom(ScrollView*) {}
};

} // namespace engine
