#pragma once
// Opens the in-house interstitial for one ad of a placement: loads the creative's files into the
// engine's caches (its folder at the front of the search paths while it is open), shows the
// layer on top of the running scene, reports impression, click and close to the placement and
// to the mediation's adapter (or, opened outside the mediation, to the game's delegate), hides
// the banner meanwhile and unloads the creative again.

#include <string>

#include <json11.hpp>

#include "engine/Ref.h"

class KorvathAd;
class KorvathRelaunch;

namespace ad {
class AdAdapterKorvath;
}

enum KorvathAdType { KorvathAdType_Interstitial = 0, KorvathAdType_Icon = 1, KorvathAdType_List = 2 };

class QorAdLayerController : public engine::Ref {
public:
    // Created on the first call, never freed.
    static QorAdLayerController* getInstance();

    void openInterstitialAdLayer(KorvathAdType kind, KorvathAd* placement, int adIndex,
                                 ad::AdAdapterKorvath* adapter);
    // Unloads the open ad, loads the ad at the index and shows it 0.1 s later.
    void changeInterstitialAdIndexLayer(int adIndex);
    void open();
    void cacheAdRes();
    void removeAdRes();

    // From the interstitial layer: shown, download tapped, closed.
    void showInterstitial();
    void clickInterstitial();
    void closeInterstitial();

    KorvathAd* getKorvathAd() const { return _placement; }
    int getCurAdIndex() const { return _curAdIndex; }
    const json11::Json& getResData() const { return _resData; }

    // Openings outside the mediation.
    void openTableViewAdLayer(int i);
    void openCallbackAdLayer(const std::string& position);
    void openIconAdLayer();
    bool isQorInterstitialAdLayerWaitShow() const { return _waitShow; }
    void setIsQorInterstitialAdLayerWaitShow(bool wait) { _waitShow = wait; }

private:
    friend class ::KorvathRelaunch;
    QorAdLayerController() = default;
    static void forget();
    static QorAdLayerController* _instance;

    json11::Json _resData; // [folder, sheets, jpgs, sounds, pngs] of the open ad, null when none
    KorvathAdType _kind = KorvathAdType_Interstitial;
    KorvathAd* _placement = nullptr;          // not owned
    ad::AdAdapterKorvath* _adapter = nullptr; // not owned
    int _curAdIndex = 0;
    bool _waitShow = false;
};
