#pragma once
// An elite's or a boss's gun: the patterns of its gun file started one after another in a
// loop, each followed by its pause, after a start delay. Every change of state takes one
// update; a run ends after 1000 pattern starts. A pattern still firing when its turn comes
// again goes on undisturbed.
//
// The gun owns its patterns; it is a node only to be counted and never joins the scene tree.

#include <string>
#include <vector>

#include "engine/Node.h"

class QX_BaseShot;
class WqCoreLayer;

class QX_ShotCtrl : public engine::Node {
public:
    // One pattern of the gun file and the pause after it is started.
    struct ShotEntry {
        QX_BaseShot* shot = nullptr; // retained
        float interval = 0;
    };
    enum State : int {
        StartDelay = 0,
        StartShot = 1,
        Pause = 2,
        Next = 3,
        Stopped = 4,
    };
    static constexpr int kFireLimit = 1000;

    static QX_ShotCtrl* create();

    // The gun's scene and its members "gun" (the turning part) and "gunPoint" (the muzzle),
    // handed to every pattern; set them before LoadData.
    void setGunRoot(WqCoreLayer* gunRoot);
    void setGun(engine::Node* gun);
    void setGunPoint(engine::Node* muzzle);
    // The gun file by its full name ("<shotCtrlPath>.json"); each pattern is read from
    // "<shotObjPath>.json". A file that does not parse leaves the gun without patterns, an
    // entry of an unknown type is logged and left out.
    void LoadData(const std::string& fileName);
    // Starts the run (nothing while one runs or while a pattern is missing).
    void Shot();
    // One state a call.
    void UpdateShot(float dt);
    // Ends every pattern's shot.
    void finishShot();
    // Drops the entries that have no pattern.
    void removeEmptyEntries();

    const std::vector<ShotEntry>& getShotList() const { return _shotList; }
    // For a gun built by hand (and its tests): the entry list as a file would give it.
    void addShot(QX_BaseShot* shot, float interval);
    bool isShooting() const { return _shooting; }
    int getState() const { return _state; }
    int getShotIndex() const { return _index; }
    float getShotDelayTime() const { return _shotDelayTime; }
    WqCoreLayer* getGunRoot() const { return _gunRoot; }
    engine::Node* getGun() const { return _gun; }
    engine::Node* getGunPoint() const { return _muzzle; }

    ~QX_ShotCtrl() override;

private:
    WqCoreLayer* _gunRoot = nullptr; // retained
    engine::Node* _gun = nullptr;    // retained
    engine::Node* _muzzle = nullptr; // retained
    float _shotDelayTime = 0;
    int _fireLimit = kFireLimit;
    std::vector<ShotEntry> _shotList;
    int _state = StartDelay;
    int _index = 0;
    float _timer = 0;
    bool _shooting = false;
};
