/*
 * Forwards a named sound event to QorWise if there is an instance.
 */
#include "screens/ShopSound.h"

#include "sound/QorWise.h"

void postShopSound(const char* event) {
    if (QorWise* sound = QorWise::getInstance()) sound->postEvent(event, true, nullptr);
}
