#pragma once

// What the main menu asks of the ad manager, the game services, the link
// helper and the application.
namespace menuservices {

// The ad manager's request queue, served once a frame while the menu shows (seconds).
void UpdateAds(float dt);
bool IsBannerAdReady();
void ShowBannerAd();
void HideBannerAd();

// Every leaderboard, and the achievements.
void ShowLeaderboards();
void ShowAchievements();

void OpenTwitterPage();
void OpenFacebookPage();
// The maker's page in the store the app came from.
void OpenDeveloperStorePage();
void OpenHomePage();

// Saves and quits; a desktop window closes.
void QuitApplication();

}  // namespace menuservices
