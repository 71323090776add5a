#pragma once
// One bullet pattern of an enemy's gun, loaded from a pattern file: a shot of several volleys,
// each a set of enemy bullets fired from the gun's muzzle ("gunPoint") at the angles the
// pattern works out. The gun may turn before the shot ("FIX" sweeps, "LOCK" turns toward the
// plane, "AIMING" follows it before every volley) or with every volley, and an aim line may be
// drawn to the plane.
//
// Angles are degrees clockwise from straight up. The pattern is a node only to be counted; it
// is never added to the scene tree.
//
// Also the single straight bullet of normal enemies and elites (shotEnemyNormalBullet).

#include <string>

#include <json11.hpp>

#include "engine/Math.h"
#include "engine/Node.h"

class EnemyBullet;
class QX_Object;
class WqCoreLayer;

class QX_BaseShot : public engine::Node {
public:
    // Starts a shot (nothing while one runs).
    virtual void Shot() {}
    // Advances the running shot; called every battle step, running or not.
    virtual void UpdateShot(float) {}
    // A file that does not parse leaves the construction values.
    virtual void LoadData(const std::string&) {}
    // Turns the pattern's centre toward the plane: once a shot, and before every volley.
    virtual void LockOn() {}
    virtual void Aiming() {}
    virtual void FinishedShot();

    // The "Base" object; the target becomes the battle's plane.
    void LoadBaseData(const json11::Json& base);
    void beforeShotRotateGun();
    void onShotRotateGun(float angle);
    // A yellow line from the muzzle to the target, the running scene's only "drawNode".
    void drawLine();
    void ShotBullet(float angle, bool homing = false, QX_Object* homingTarget = nullptr, float homingTurn = 0,
                    bool wave = false, float waveFrequency = 0, float waveAmplitude = 0,
                    bool waveInverse = false);
    // The gun root plays "attack"; the volley's sound.
    void FiredShot();
    // A bullet from origin (battle coordinates) straight down at the speed.
    static EnemyBullet* shotEnemyNormalBullet(const engine::Vec2& origin, const std::string& name,
                                              float speed);

    // Set by the gun after loading; held while the pattern lives.
    void setGunRoot(WqCoreLayer* gunRoot);
    void setGun(engine::Node* gun);
    void setGunPoint(engine::Node* muzzle);
    void setTarget(QX_Object* target);
    WqCoreLayer* getGunRoot() const { return _gunRoot; }
    engine::Node* getGun() const { return _gun; }
    engine::Node* getGunPoint() const { return _muzzle; }
    QX_Object* getTarget() const { return _target; }

    bool isShooting() const { return _shooting; }
    int getShotBulletNum() const { return _shotBulletNum; }
    int getShotPerNum() const { return _shotPerNum; }
    float getShotPerIntervalTime() const { return _shotPerIntervalTime; }
    int getShotCount() const { return _shotCount; }
    const std::string& getBulletTexture() const { return _bulletTexture; }
    float getBulletSpeed() const { return _bulletSpeed; }
    const engine::Vec2& getShotPos() const { return _shotPos; }
    bool isRotated() const { return _rotated; }
    float getLockAngle() const { return _lockAngle; }

    ~QX_BaseShot() override;

protected:
    // Reading a parsed file: a key the file lacks reads as the JSON layer's empty value (0,
    // false, "") and is logged; a whole number is cut toward zero and kept in range.
    static float readFloat(const json11::Json& object, const char* key);
    static int readInt(const json11::Json& object, const char* key);
    static bool readBool(const json11::Json& object, const char* key);
    static std::string readString(const json11::Json& object, const char* key);
    static const json11::Json& readObject(const json11::Json& object, const char* key);
    // The file's JSON; a null value (logged) when it cannot be read or parsed.
    static json11::Json readFile(const std::string& fileName);
    // a x b x c kept within the range of a count; 0 when any factor is 0 or less.
    static int countOf(int a, int b, int c = 1);

    // The fan of n around base with spacing: an even count is first lowered by half a spacing.
    static float fanAngle(int i, int n, float base, float spacing);
    // The centre angle toward the target, or back along the gun's locked angle after a
    // "LOCK" or "FIX" turn; clears the pending lock-on.
    void lockOnAngle(float& centre);
    void aimAngle(float& centre) const;

    // The shared volley cycle of the ring, line, fan, spiral, wave and random patterns.
    void startCycle(int bulletsPerShot);
    void runCycle(float dt);
    // Hooks of the cycle: the start of every pass, just before lock-on and aiming, the gun's
    // turn, the volley's bullets, and the wait before the next volley.
    virtual void onCyclePass() {}
    virtual void beforeVolley() {}
    virtual void turnGunForVolley() { onShotRotateGun(centerAngle()); }
    virtual void shotVolley() {}
    virtual float nextVolleyWait() { return _shotPerIntervalTime; }
    virtual float centerAngle() const { return 0; }
    // A wait of 0 or more runs down; answers whether the step ends there.
    static bool waitHolds(float& wait, float dt);

    int _shotBulletNum = 0;
    int _shotPerNum = 1;
    float _shotPerIntervalTime = 0.075f;
    engine::Vec2 _shotPos;
    std::string _bulletTexture;
    float _bulletSpeed = 150;
    float _diffSpeed = 0;
    float _accelSpeed = 0;
    float _diffAccelSpeed = 0;
    float _accelTurn = 0;
    float _bulletScale = 60;
    float _bulletScaleChange = 0;
    bool _useTopSpeed = false;
    float _topSpeed = 0;
    bool _useLowSpeed = false;
    float _lowSpeed = 0;
    bool _usePauseAndResume = false;
    float _pauseTime = 0;
    float _resumeTime = 0;
    bool _useTimeAutoRelease = false;
    float _autoReleaseTime = 10;
    bool _useDistanceRelease = false;
    float _releaseDistance = 2000;
    bool _useFixedRotation = false;
    float _fixedRotation = 180;
    bool _lockOn = false;
    bool _aiming = false;
    bool _gunRotateBefore = false;
    std::string _gunRotateType;
    bool _drawLineBefore = false;
    float _gunRotateTime = 0;
    float _beginAngle = 0;
    float _endAngle = 0;
    bool _gunRotateOnShot = false;
    bool _drawLineOnShot = false;
    int _shotCount = 0;
    WqCoreLayer* _gunRoot = nullptr; // retained
    QX_Object* _target = nullptr;    // retained
    engine::Node* _gun = nullptr;    // retained
    engine::Node* _muzzle = nullptr; // retained
    bool _rotated = false;
    float _lockAngle = 0;
    bool _shooting = false;

    // The run state of the cycle.
    float _volleyWait = 0;
    float _rotateWait = 0;
    bool _lockOnPending = false;
};
