/*
 * Runs a list of shot patterns as a state machine that is advanced by one state per update.
 * LoadData() builds the patterns from the gun file and addShot() hands them the gun's nodes;
 * Shot() arms the run and UpdateShot() carries it through delay, start, pause and next. The
 * controller only starts the patterns: their own UpdateShot() is called by QX_ShotManager, right
 * after this one's. The list holds a reference to each pattern until the destructor releases it.
 */
#include "battle/QX_ShotCtrl.h"

#include <functional>
#include <map>

#include <json11.hpp>

#include "battle/QX_HoleCircleShot.h"
#include "battle/QX_HomingShot.h"
#include "battle/QX_LinearShot.h"
#include "battle/QX_PaintShot.h"
#include "battle/QX_RandomShot.h"
#include "battle/QX_SinWaveShot.h"
#include "battle/QX_SprialShot.h"
#include "battle/QX_SpreadShot.h"
#include "battle/QX_WavingShot.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "ui/WqCoreLayer.h"

namespace {

// The pattern classes by their names in the gun file.
const std::map<std::string, std::function<QX_BaseShot*()>>& shotTypes() {
    // Built on the first call and shared afterwards. The lookup is exact, so a type in other
    // letter case counts as unknown.
    static const std::map<std::string, std::function<QX_BaseShot*()>> types = {
        {"CIRCLE", [] { return QX_HoleCircleShot::create(); }},
        {"LINEAR", [] { return QX_LinearShot::create(); }},
        {"WAVING", [] { return QX_WavingShot::create(); }},
        {"SPIRAL", [] { return QX_SprialShot::create(); }},
        {"SPREAD", [] { return QX_SpreadShot::create(); }},
        {"RANDOM", [] { return QX_RandomShot::create(); }},
        {"SINWAVE", [] { return QX_SinWaveShot::create(); }},
        {"PAINT", [] { return QX_PaintShot::create(); }},
        {"HOMING", [] { return QX_HomingShot::create(); }},
    };
    return types;
}

// Retains the new value before releasing the old one: if both are the same object and this is its
// last reference, the other order would destroy it.
template <typename T> void hold(T*& field, T* value) {
    engine::safeRetain(value);
    engine::safeRelease(field);
    field = value;
}

// A missing key is logged but does not stop the load: json11 yields a null value, which then reads
// as 0, an empty string or an empty array. The result refers into the object, which must outlive
// it.
const json11::Json& member(const std::string& fileName, const json11::Json& object, const char* key) {
    const json11::Json& value = object[key];
    if (value.is_null()) engine::log("QX_ShotCtrl: %s lacks \"%s\"", fileName.c_str(), key);
    return value;
}

} // namespace

QX_ShotCtrl* QX_ShotCtrl::create() {
    return engine::createWithInit<QX_ShotCtrl>();
}

QX_ShotCtrl::~QX_ShotCtrl() {
    for (ShotEntry& entry : _shotList)
        engine::safeRelease(entry.shot);
    engine::safeRelease(_gunRoot);
    engine::safeRelease(_gun);
    engine::safeRelease(_muzzle);
}

// Kept for the patterns added later and passed on to those already in the list, as are the gun and
// the muzzle below.
void QX_ShotCtrl::setGunRoot(WqCoreLayer* gunRoot) {
    hold(_gunRoot, gunRoot);
    for (ShotEntry& entry : _shotList)
        if (entry.shot) entry.shot->setGunRoot(gunRoot);
}

void QX_ShotCtrl::setGun(engine::Node* gun) {
    hold(_gun, gun);
    for (ShotEntry& entry : _shotList)
        if (entry.shot) entry.shot->setGun(gun);
}

void QX_ShotCtrl::setGunPoint(engine::Node* muzzle) {
    hold(_muzzle, muzzle);
    for (ShotEntry& entry : _shotList)
        if (entry.shot) entry.shot->setGunPoint(muzzle);
}

// An entry without a pattern is accepted too, but Shot() refuses to start until
// removeEmptyEntries() has dropped it.
void QX_ShotCtrl::addShot(QX_BaseShot* shot, float interval) {
    if (shot) {
        shot->setGunRoot(_gunRoot);
        shot->setGun(_gun);
        shot->setGunPoint(_muzzle);
    }
    engine::safeRetain(shot);
    _shotList.push_back(ShotEntry{shot, interval});
}

// Appends to the list, so a second call adds its patterns to those of the first.
void QX_ShotCtrl::LoadData(const std::string& fileName) {
    const std::string text = engine::FileUtils::getInstance()->getStringFromFile(fileName);
    std::string error;
    const json11::Json json = json11::Json::parse(text, error);
    // A file holding just the literal null parses without an error, hence the second test.
    if (!error.empty() || json.is_null()) {
        engine::log("QX_ShotCtrl: %s does not parse: %s", fileName.c_str(), error.c_str());
        return;
    }
    _shotDelayTime = static_cast<float>(member(fileName, json, "shotDelayTime").number_value());
    for (const json11::Json& item : member(fileName, json, "shotList").array_items()) {
        const std::string type = member(fileName, item, "shotObjType").string_value();
        const auto found = shotTypes().find(type);
        if (found == shotTypes().end()) {
            engine::log("QX_ShotCtrl: %s names the unknown pattern type \"%s\"", fileName.c_str(),
                        type.c_str());
            continue;
        }
        QX_BaseShot* shot = found->second();
        if (!shot) continue;
        // The pattern reads its data before addShot() gives it the gun's nodes, so its LoadData()
        // cannot count on them.
        shot->LoadData(member(fileName, item, "shotObjPath").string_value() + ".json");
        addShot(shot, static_cast<float>(member(fileName, item, "shotIntervalTime").number_value()));
    }
}

void QX_ShotCtrl::Shot() {
    if (_shotList.empty()) return;
    // Checked before anything is changed, so a refused start leaves the state, index and timer as
    // they were.
    for (const ShotEntry& entry : _shotList) {
        if (!entry.shot) {
            engine::log("还有shotObj未初始化");
            return;
        }
    }
    if (_shooting) {
        engine::log("已经shot了");
        return;
    }
    _index = 0;
    _shooting = true;
    _timer = _shotDelayTime;
    _state = _shotDelayTime > 0 ? StartDelay : StartShot;
}

void QX_ShotCtrl::UpdateShot(float dt) {
    if (!_shooting) return;
    if (_shotList.empty()) { // every pattern went missing while it ran
        _shooting = false;
        return;
    }
    // _index counts pattern starts, not list places: with 3 patterns, start 7 is pattern 1. The
    // modulo is taken on each call because removeEmptyEntries() may have shortened the list.
    const ShotEntry& entry = _shotList[static_cast<size_t>(_index) % _shotList.size()];
    switch (_state) {
    case StartDelay:
        // Counts down, then spends one update on the change of state: a delay of 1 at steps of 0.5
        // fires on the fourth update.
        if (_timer > 0) {
            _timer -= dt;
        } else {
            _timer = 0;
            _state = StartShot;
        }
        break;
    case StartShot:
        if (entry.shot) entry.shot->Shot();
        _timer = 0;
        _state = Pause;
        break;
    case Pause:
        // Counts up from the start of the pattern, without asking whether it is still firing. An
        // interval of 1 at steps of 0.5 puts the next start five updates after this one; an
        // interval of 0 puts it three after.
        if (entry.interval > 0 && _timer < entry.interval) {
            _timer += dt;
        } else {
            _timer = 0;
            _state = Next;
        }
        break;
    case Next:
        // The index ends at 999, which makes 1000 starts. _shooting stays true until the following
        // update reaches the default case.
        if (_index < _fireLimit - 1) {
            ++_index;
            _state = StartShot;
        } else {
            _state = Stopped;
        }
        break;
    default:
        _shooting = false;
        break;
    }
}

// Reaches every pattern, firing or not, but leaves the controller's own state, index and timer
// alone.
void QX_ShotCtrl::finishShot() {
    for (const ShotEntry& entry : _shotList)
        if (entry.shot) entry.shot->FinishedShot();
}

// erase() returns the next entry, so the iterator advances only past entries that stay.
// QX_ShotManager relies on this call, as it then uses each pattern without a null test.
void QX_ShotCtrl::removeEmptyEntries() {
    for (auto it = _shotList.begin(); it != _shotList.end();) {
        if (it->shot)
            ++it;
        else
            it = _shotList.erase(it);
    }
}
