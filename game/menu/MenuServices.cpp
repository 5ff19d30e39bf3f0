/*
 * Empty implementations: the calls have no effect and no banner is ever ready.
 */
#include "game/menu/MenuServices.h"

#include "services/AdManager.h"

namespace menuservices {

void UpdateAds(float) {}
bool IsBannerAdReady() { return false; }
void ShowBannerAd() {}
void HideBannerAd() {}

}  // namespace menuservices
