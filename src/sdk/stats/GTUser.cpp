#include "sdk/stats/GTUser.h"

#include <new>

#include "engine/Log.h"

namespace gtuser2 {

GTUser* GTUser::_instance = nullptr;

GTUser* GTUser::getInstance() {
    if (!_instance) _instance = new (std::nothrow) GTUser(); // lives as long as the process
    return _instance;
}

GTUser::GTUser() {
    engine::log("gtuser2::GTUser created");
}

void GTUser::forget() {
    delete _instance;
    _instance = nullptr;
}

void GTUser::setup(int group) {
    engine::log("gtuser2::GTUser::setup %d", group);
}

void GTUser::onPause() {
    engine::log("gtuser2::GTUser::onPause");
}

void GTUser::onResume() {
    engine::log("gtuser2::GTUser::onResume");
}

} // namespace gtuser2
