/*
 * Builds a new set of addresses at each call, so changing one copy leaves later ones alone.
 */
#include "services/LinkAddresses.h"

LinkAddresses LinkAddresses::BuildDefaults() {
    LinkAddresses a;
    a.homePage = "https://www.emberwombatgames.com";
    a.twitterPage = "https://twitter.com/emberwombatgames";
    a.facebookPage = "https://www.facebook.com/emberwombatgames";
    a.samsungSellerId = "ewg7c4d2m9xq";
    a.operaVendorId = "31877";
    a.amazonWebHost = "https://www.amazon.com";
    a.operaWebHost = "https://apps.opera.com";
    // PictureURL appends the id directly, so the trailing '/' is needed.
    a.socialGraphAddress = "https://graph.facebook.com/";
    return a;
}
