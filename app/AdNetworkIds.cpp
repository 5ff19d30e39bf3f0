/*
 * Builds the table of ad account texts that each GameApplication starts with and later writes into
 * the configuration.
 */
#include "app/AdNetworkIds.h"

AdNetworkIds AdNetworkIds::BuildDefaults() {
    AdNetworkIds ids;
    ids.vungleAppId = "5c3e9a17b2d48f06e1a7c93b";
    ids.vungleDefaultPlacementId = "DEFAULT-4071263";
    ids.vungleInterstitialPlacementId = "INTERSTITIAL-4071288";
    ids.amazonAdsAppKey = "9dc05c3c03b94f3e72af5942ab214036";
    ids.tappxKey = "pub-48213-android-7305";
    return ids;
}
