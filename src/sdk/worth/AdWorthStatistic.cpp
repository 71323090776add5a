#include "sdk/worth/AdWorthStatistic.h"

#include <new>

#include "sdk/Tool/KorvathTool.h"

namespace ad {

AdWorthStatistic* AdWorthStatistic::_instance = nullptr;

AdWorthStatistic* AdWorthStatistic::getInstance() {
    if (!_instance) _instance = new (std::nothrow) AdWorthStatistic(); // lives as long as the process
    return _instance;
}

void AdWorthStatistic::forget() {
    delete _instance;
    _instance = nullptr;
}

void AdWorthStatistic::initWithAdJson(const std::map<std::string, json11::Json>& adJson) {
    KorvathTool::AdLog("AdWorthStatistic::initWithAdJson: %zu sections", adJson.size());
}

} // namespace ad
