#pragma once
// The one-shot resend timers of the SDK's transports: a repeating scheduler callback under a
// key of the act and five random characters that removes itself when it first fires.

#include <functional>
#include <string>

namespace KorvathResend {

// Schedules then() once, delaySeconds from now, under act + "_" + drawn characters; drawn
// again while that key is already waiting for the same target.
void after(void* target, int act, int delaySeconds, const std::function<std::string()>& fiveCharacters,
           const std::function<void()>& then);

} // namespace KorvathResend
