#include "sdk/stats/KorvathPlatformRetention.h"

#include "sdk/stats/KorvathRetained.h"

void KorvathPlatformRetention::setReturnLevelType(int type) {
    KorvathRetained::getInstance()->setLevelType(type);
}

void KorvathPlatformRetention::setReturnIntSpareListForIndex(int index, int value) {
    KorvathRetained::getInstance()->setIntSpare(index, value);
}

void KorvathPlatformRetention::handSendReturnRequest() {
    KorvathRetained* retained = KorvathRetained::getInstance();
    retained->resetSendDay();
    retained->handSendRequest();
}

void KorvathPlatformRetention::resetReturnSendDay() {
    KorvathRetained::getInstance()->resetSendDay();
}
