/*
 * Asks the bidder afresh each time; plain candidates use the stored price.
 */
#include "sdk/ads/AdBiddable.h"

#include "sdk/ads/AdBidder.h"

namespace ad {

float AdBiddable::rankPrice() const {
    return isBidder && bidder ? bidder->getConvertedPrice() : price;
}

} // namespace ad
