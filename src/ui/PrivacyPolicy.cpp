/*
 * Binds two scene-file controls to handlers: one hands the policy address to the platform to open,
 * the other flips a consent switch. DataManager holds the lasting value and isConsentOn is the
 * working copy, read again on each entry and written back after each flip. The "on" and "off"
 * timelines only display that value.
 */
#include "ui/PrivacyPolicy.h"

#include <cstring>

#include "base/DataManager.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "scene/QORAnimationManager.h"

#ifndef MERIVAND_PRIVACY_POLICY_URL
#define MERIVAND_PRIVACY_POLICY_URL "https://merivand.example.com/privacy-policy.html"
#endif

const char* const PrivacyPolicy::kPrivacyPolicyURL = MERIVAND_PRIVACY_POLICY_URL;

PrivacyPolicy* PrivacyPolicy::create() {
    return engine::createWithInit<PrivacyPolicy>();
}

PrivacyPolicy::~PrivacyPolicy() = default;

void PrivacyPolicy::onEnter() {
    WqCoreLayer::onEnter();
    // Runs after the base onEnter, which has made this layer the delegate of its animation manager
    // before a timeline starts.
    updateChooseBtnState();
}

void PrivacyPolicy::onExit() {
    WqCoreLayer::onExit();
}

QORControlHandler PrivacyPolicy::onResolveQORCCControlSelector(engine::Ref* target,
                                                               const char* selectorName) {
    // Only names aimed at this object are resolved. The base class is not asked, so its ready-made
    // handler names do not work here.
    if (target != this || !selectorName) return nullptr;
    if (std::strcmp(selectorName, "OnShowPrivacy") == 0) return controlHandler(&PrivacyPolicy::OnShowPrivacy);
    if (std::strcmp(selectorName, "OnChoosePrivacy") == 0)
        return controlHandler(&PrivacyPolicy::OnChoosePrivacy);
    return nullptr;
}

void PrivacyPolicy::onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) {
    WqCoreLayer::onNodeLoaded(node, nodeLoader);
}

void PrivacyPolicy::OnShowPrivacy(engine::Ref*, int) {
    engine::Application* application = engine::Application::getInstance();
    if (!application) {
        engine::log("PrivacyPolicy: no application to open %s", kPrivacyPolicyURL);
        return;
    }
    application->openURL(kPrivacyPolicyURL);
}

void PrivacyPolicy::OnChoosePrivacy(engine::Ref*, int) {
    if (isConsentOn) {
        playAnimation("off");
        isConsentOn = false;
    } else {
        playAnimation("on");
        isConsentOn = true;
    }
    // Saved after the flip, so the stored value is the new one: from on, "off" plays and false is
    // stored.
    DataManager::getInstance()->setIsChoosePrivacy(isConsentOn);
}

void PrivacyPolicy::updateChooseBtnState() {
    isConsentOn = DataManager::getInstance()->getIsChoosePrivacy();
    playAnimation(isConsentOn ? "on" : "off");
}

// The loader comes back autoreleased, so whoever keeps it must retain it.
PrivacyPolicyLoader* PrivacyPolicyLoader::loader() {
    auto* loader = new (std::nothrow) PrivacyPolicyLoader();
    if (loader) loader->autorelease();
    return loader;
}

PrivacyPolicyLoader::~PrivacyPolicyLoader() = default;

engine::Node* PrivacyPolicyLoader::createNode(engine::Node*, QORReader*) {
    return PrivacyPolicy::create();
}
