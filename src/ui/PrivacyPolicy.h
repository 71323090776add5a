#pragma once
// The privacy-consent widget of the menus: one button opens the privacy-policy page, the other
// toggles the player's consent switch, shown by the "on" and "off" timelines and saved at once
// in the progress ("qx_b2", on by default). Nothing else reads the switch.

#include "ui/WqCoreLayer.h"

class PrivacyPolicy : public WqCoreLayer {
public:
    // The hosted privacy-policy page (a setting of the build).
    static const char* const kPrivacyPolicyURL;

    static PrivacyPolicy* create();
    ~PrivacyPolicy() override;

    void onEnter() override;
    void onExit() override;
    QORControlHandler onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) override;

    void OnShowPrivacy(engine::Ref* sender, int controlEvent);
    void OnChoosePrivacy(engine::Ref* sender, int controlEvent);
    // Shows the saved switch.
    void updateChooseBtnState();

    bool getIsConsentOn() const { return isConsentOn; }

protected:
    bool isConsentOn = true;
};

class PrivacyPolicyLoader : public LayerLoader {
public:
    static PrivacyPolicyLoader* loader();
    ~PrivacyPolicyLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
