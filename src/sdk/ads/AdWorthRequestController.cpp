#include "sdk/ads/AdWorthRequestController.h"

namespace ad {

AdWorthRequestController* AdWorthRequestController::getInstance() {
    static AdWorthRequestController* instance =
        new AdWorthRequestController(); // lives as long as the process
    return instance;
}

} // namespace ad
