#pragma once

#include <string>
#include <vector>

// The one door to the store's game service: leaderboard scores, achievement progress and
// the leaderboard and achievement screens. On the Amazon store it goes to the app's Java
// game-service bridge; on every other store (unknown included) to the kit's game services.
// The store is asked afresh at every call.
class SocialGamingManager {
  public:
    struct Submission {
        std::string name;
        float percent = 0.0f;
    };

    static SocialGamingManager* Instance();

    bool IsAvailable() const { return true; }
    bool IsSignedIn() const;
    // Sign-in starts from ShowLeaderboard and ShowAchievements instead.
    void AuthenticatePlayer() {}
    // `text` is not used.
    void SubmitScore(const std::string& leaderboardName, int score, const char* text = nullptr);
    // Progress of achievement `id`, percent 0 to 100. Amazon takes the percentage itself;
    // the kit takes whole-percent increments over what was sent before, kept in the
    // key-value store under GetAchievementProgressKeyName(id). At 100 whatever is left up
    // to 100 is sent, so a completed achievement always completes.
    void SubmitAchievement(const std::string& id, float percent);
    // Kit only; nothing on Amazon.
    void IncrementAchievement(const std::string& id, int steps);
    // "Achievement_" + id.
    static std::string GetAchievementUserDefaultKeyName(const std::string& id);
    // "Achievement_" + id + "_progress": the percentage sent to the kit so far (a float).
    static std::string GetAchievementProgressKeyName(const std::string& id);
    // An empty name shows every leaderboard. Off Amazon, a player who is not signed in is
    // only asked to sign in; the screen does not open afterwards.
    void ShowLeaderboard(const std::string& name);
    void ShowAchievements();
    void Hide() {}
    void ResetAchievements() {}

    // For tests: every SubmitAchievement so far, and forgetting them.
    const std::vector<Submission>& GetSubmissions() const { return submissions_; }
    void Reset() { submissions_.clear(); }

  private:
    SocialGamingManager() = default;

    std::vector<Submission> submissions_;
};
