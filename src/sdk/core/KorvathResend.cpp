/*
 * Makes a one-shot timer from a repeating one: the callback removes its own key before it runs the
 * work, so the work can schedule a follow-up without meeting its own finished timer.
 */
#include "sdk/core/KorvathResend.h"

#include "engine/Director.h"
#include "engine/Scheduler.h"

namespace KorvathResend {

void after(void* target, int act, int delaySeconds, const std::function<std::string()>& fiveCharacters,
           const std::function<void()>& then) {
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // With act 7 and drawn characters "aB3xZ" the key is "7_aB3xZ".
    std::string key = std::to_string(act) + "_" + fiveCharacters();
    while (scheduler->isScheduled(key, target))
        key = std::to_string(act) + "_" + fiveCharacters();
    scheduler->schedule(
        [scheduler, target, key, then](float) {
            const std::function<void()> run = then; // the timer goes with its captures
            scheduler->unschedule(key, target);
            run();
        },
        target, static_cast<float>(delaySeconds), false, key);
}

} // namespace KorvathResend
