#pragma once
// One auction candidate: a plain adapter priced with its key's eCPM, or a bidder with its price.

namespace ad {

class AdAdapter;
class AdBidder;

struct AdBiddable {
    float price = 0;
    AdAdapter* adapter = nullptr;
    bool isBidder = false;
    AdBidder* bidder = nullptr;

    // The price the candidates are ranked by: a bidder's converted price, else the stored one.
    float rankPrice() const;
};

} // namespace ad
