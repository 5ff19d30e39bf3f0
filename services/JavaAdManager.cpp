/*
 * Passes each call on to the static Java method of the same name in kClass, by way of JniHelper.
 * JNI finds a method by its name and signature together, and both are plain strings here, so a
 * change on the Java side still compiles and shows at run time as a skipped call. No state is
 * kept: the order of init, cache, canShow and show is left to the caller.
 */
#include "services/JavaAdManager.h"

#include "platform/jni/JniHelper.h"

using eng::JniHelper;

namespace {

// JNI signatures: the parameter types stand in the brackets and the result after them, with V for
// void and Z for boolean.
constexpr const char* kVoid = "()V";
constexpr const char* kBool = "()Z";
constexpr const char* kString = "(Ljava/lang/String;)V";
constexpr const char* kStringToBool = "(Ljava/lang/String;)Z";

}  // namespace

void JavaAdManager::initTappx(const std::string& appKey) {
    JniHelper::callStaticVoidMethod(kClass, "initTappx", kString, appKey);
}

void JavaAdManager::cacheTappxAd() {
    JniHelper::callStaticVoidMethod(kClass, "cacheTappxAd", kVoid);
}

void JavaAdManager::showTappxAd() { JniHelper::callStaticVoidMethod(kClass, "showTappxAd", kVoid); }

bool JavaAdManager::canShowTappxAd() {
    return JniHelper::callStaticBooleanMethod(kClass, "canShowTappxAd", kBool);
}

void JavaAdManager::initVungle(const std::string& appId, const std::string& defaultPlacementId,
                               const std::string& interstitialPlacementId) {
    // The three texts have the same type, so the signature can't catch a swap: app id, default
    // placement, interstitial placement.
    JniHelper::callStaticVoidMethod(kClass, "initVungle",
                                    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                                    appId, defaultPlacementId, interstitialPlacementId);
}

void JavaAdManager::cacheVungleAd(const std::string& placementId) {
    JniHelper::callStaticVoidMethod(kClass, "cacheVungleAd", kString, placementId);
}

void JavaAdManager::showVungleAd(const std::string& placementId) {
    JniHelper::callStaticVoidMethod(kClass, "showVungleAd", kString, placementId);
}

bool JavaAdManager::canShowVungleAd(const std::string& placementId) {
    return JniHelper::callStaticBooleanMethod(kClass, "canShowVungleAd", kStringToBool,
                                              placementId);
}

bool JavaAdManager::initAmazon(const std::string& appKey, bool bannerOn, bool interstitialOn) {
    // The try form reports whether the Java method ran, which the plain void call does not. The
    // two Z are `bannerOn`, then `interstitialOn`.
    return JniHelper::tryCallStaticVoidMethod(kClass, "initAmazon", "(Ljava/lang/String;ZZ)V",
                                              appKey, bannerOn, interstitialOn);
}

void JavaAdManager::cacheAmazonAd(const std::string& placement) {
    JniHelper::callStaticVoidMethod(kClass, "cacheAmazonAd", kString, placement);
}

void JavaAdManager::showAmazonAd(const std::string& placement) {
    JniHelper::callStaticVoidMethod(kClass, "showAmazonAd", kString, placement);
}

bool JavaAdManager::canShowAmazonAd(const std::string& placement) {
    return JniHelper::callStaticBooleanMethod(kClass, "canShowAmazonAd", kStringToBool, placement);
}

bool JavaAdManager::hideAmazonAd(const std::string& placement) {
    return JniHelper::tryCallStaticVoidMethod(kClass, "hideAmazonAd", kString, placement);
}
