#pragma once
// The coin and gem cells of the top bar: a label showing a saved amount that counts up to a
// gain over 37 frames (timeline "Get"), and settles at once on a loss. Their button
// ("onClickBtn") only logs.

#include <string>

#include "ui/WqCoreLayer.h"

class CountUpCell : public WqCoreLayer {
public:
    void onEnter() override;
    QORControlHandler onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) override;

    void updateLabel();
    void onClickBtn(engine::Ref* sender, int controlEvent);

    bool isIdle() const { return _idle; }
    int getShownAmount() const { return _shown; }

protected:
    CountUpCell(const char* labelName, const char* scheduleKey)
        : _labelName(labelName), _scheduleKey(scheduleKey) {}
    // The saved amount the cell shows.
    virtual int savedAmount() const = 0;

private:
    void countUp();

    const char* _labelName;
    const char* _scheduleKey;
    bool _idle = true;
    int _shown = 0;
    int _ticks = 0;
    int _step = 1;
    int _target = 0;
};
