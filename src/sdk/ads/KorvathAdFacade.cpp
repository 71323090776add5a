/*
 * Passes each call straight on to one of three shared objects of the ad namespace and keeps no
 * state itself, so callers of these static methods need none of those headers.
 */
#include "sdk/ads/KorvathAdFacade.h"

#include "sdk/ads/AdConditionGameResume.h"
#include "sdk/ads/AdUtils.h"
#include "sdk/ads/AdUtilsBanner.h"

bool KorvathAdFacade::isKorvathAdActivate() {
    return ad::AdUtils::shared()->isKorvathAdActivate();
}

void KorvathAdFacade::setNativeAdShowing(bool showing) {
    ad::AdConditionGameResume::shared()->isNativeAdShowing = showing;
}

void KorvathAdFacade::hideBanner() {
    ad::AdUtilsBanner::getInstance()->_setHide();
}

void KorvathAdFacade::showBanner() {
    ad::AdUtilsBanner::getInstance()->_setShow();
}

void KorvathAdFacade::clearAdShowing() {
    ad::AdUtils::shared()->setAdShowing(false);
}
