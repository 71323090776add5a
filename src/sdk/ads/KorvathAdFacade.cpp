#include "sdk/ads/KorvathAdFacade.h"

#include "sdk/ads/AdUtils.h"
#include "sdk/ads/AdUtilsBanner.h"

bool KorvathAdFacade::isKorvathAdActivate() {
    // The facade has no switch for in-house ads yet: they are on, as its default is.
    return true;
}

void KorvathAdFacade::setNativeAdShowing(bool) {
    // The resume condition keeps no in-house mark yet.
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
