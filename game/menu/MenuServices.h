#pragma once

// What the main menu asks of the ad manager.
namespace menuservices {

// The ad manager's request queue, served once a frame while the menu shows (seconds).
void UpdateAds(float dt);
bool IsBannerAdReady();
void ShowBannerAd();
void HideBannerAd();

}  // namespace menuservices
