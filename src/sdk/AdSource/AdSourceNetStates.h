#pragma once
// Per attribution request kind, whether a request is in flight in this process (state 2 blocks
// a new one; never asked, answered and failed allow it).

#include <map>

#include "engine/Ref.h"

class KorvathRelaunch;

namespace adsource {

enum ADSOURCE_NET_TYPE {
    ADSOURCE_NET_TYPE_GOOGLE_REFERRER_API = 0,
    ADSOURCE_NET_TYPE_FACEBOOK_API = 1,
    ADSOURCE_NET_TYPE_S2S = 2,
    ADSOURCE_NET_TYPE_IGNORE_S2S = 3,
    ADSOURCE_NET_TYPE_SEND_LOGS = 4,
    ADSOURCE_NET_TYPE_GOOGLE_S2S = 5,
};

enum ADSOURCE_NET_STATE {
    ADSOURCE_NET_STATE_NONE = 0,
    ADSOURCE_NET_STATE_ANSWERED = 1,
    ADSOURCE_NET_STATE_SENDING = 2,
    ADSOURCE_NET_STATE_FAILED = 3,
};

class AdSourceNetStates : public engine::Ref {
public:
    // Created on the first call, never freed.
    static AdSourceNetStates* getInstance();

    bool isNetNeedSend(int type) const;
    void onNetStateChanged(int type, int state);
    int getNetState(int type) const;

private:
    friend class ::KorvathRelaunch;
    AdSourceNetStates() = default;
    void _init();
    static void forget();
    static AdSourceNetStates* _instance;

    std::map<int, int> _states;
};

} // namespace adsource
