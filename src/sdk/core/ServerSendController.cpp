/*
 * Compares the time since a report type's last recorded success with a gap that depends on the
 * install's age in UTC days. A sender asks isSendCheckOk first and calls onSendSuccess once the
 * report got through; an unrecorded attempt leaves the throttle as it was. Both share the
 * last-send map, which a pause sets back to 0.
 */
#include "sdk/core/ServerSendController.h"

#include <new>
#include <utility>

#include "sdk/Tool/KorvathTool.h"
#include "sdk/core/KorvathFile.h"

namespace {

constexpr long kSecondsPerDay = 86400;

} // namespace

// The day is computed from the second, so _firstLaunchSec must stay declared before
// _firstLaunchDay: members initialise in declaration order.
ServerSendController::ServerSendController()
    : _lastSend{{SERVER_TYPE_RETAINED, 0}, {SERVER_TYPE_GTUSER, 0}},
      _firstLaunchSec(KorvathFile::getInstance()->getFirstLaunchSec()),
      _firstLaunchDay(_firstLaunchSec / kSecondsPerDay) {}

ServerSendController* ServerSendController::_instance = nullptr;

ServerSendController* ServerSendController::getInstance() {
    if (!_instance) _instance = new (std::nothrow) ServerSendController(); // lives as long as the process
    return _instance;
}

void ServerSendController::forget() {
    delete _instance;
    _instance = nullptr;
}

bool ServerSendController::isSendCheckOk(int type) {
    // A type never recorded reads as never sent.
    return isSendCheckOk(getLastSend(type), _firstLaunchSec, _firstLaunchDay, KorvathTool::getCurTimeSec());
}

bool ServerSendController::isSendCheckOk(long lastSend, long, long firstLaunchDay, long now) {
    // Tested before the day, so a type with no recorded send passes even when the clock is behind
    // the first launch.
    if (lastSend == 0) return true;
    // Days turn at UTC midnight: after a launch at second 86399, second 86400 is already day 1.
    const long day = now / kSecondsPerDay - firstLaunchDay;
    if (day < 0) return false; // the clock is set before the first launch
    if (day <= 2) return true;
    if (day <= 5) return now - lastSend >= 300;
    return now - lastSend >= 600;
}

void ServerSendController::onSendSuccess(int type) {
    _lastSend[type] = KorvathTool::getCurTimeSec();
}

ServerSendController::AdShowingQuery& ServerSendController::adShowingQuery() {
    static AdShowingQuery query;
    return query;
}

void ServerSendController::setAdShowingQuery(AdShowingQuery query) {
    adShowingQuery() = std::move(query);
}

void ServerSendController::resetAllOnPause() {
    const AdShowingQuery& adShowing = adShowingQuery();
    // The query is tested first because calling an empty std::function throws.
    if (adShowing && adShowing()) return; // the ad sent the app away
    _lastSend[SERVER_TYPE_RETAINED] = 0;
    _lastSend[SERVER_TYPE_GTUSER] = 0;
}

long ServerSendController::getLastSend(int type) const {
    const auto found = _lastSend.find(type);
    return found == _lastSend.end() ? 0 : found->second;
}
