#pragma once
// An ordered list of countdown callbacks, driven by one per-frame update on the engine's
// scheduler (key "callBackMyUpdate", this object as target) while the list has entries.
//
// Ownership: an entry reported done leaves the list and is destroyed only when its
// delete-when-done flag is set; clearCallBack and the destructor destroy every entry.

#include <vector>

#include "base/MCallBack.h"

class QSchedule {
public:
    QSchedule() = default;
    ~QSchedule();
    QSchedule(const QSchedule&) = delete;
    QSchedule& operator=(const QSchedule&) = delete;

    MCallBack* addCallBack(const MCallBack::Callback& callback, float interval, bool deleteWhenDone,
                           int repeatCount);
    // Appends the entry unless it is listed already.
    void addCallBack(MCallBack* callBack);
    // Takes the entry off the list without destroying it.
    void removeCallBack(MCallBack* callBack);
    void clearCallBack();

    void myUpdate(float dt);

    const std::vector<MCallBack*>& getCallBacks() const { return _callBacks; }
    bool isUpdating() const;

private:
    std::vector<MCallBack*> _callBacks;
};
