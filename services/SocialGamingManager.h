#pragma once

#include <string>
#include <vector>

// The game-services front end (sign-in, achievements). Its least form: the sign-in state
// of the kit's game services, and achievement progress recorded and passed to the kit
// (an unlock at 100 percent); the per-store reporting comes with the social services.
class SocialGamingManager {
  public:
    struct Submission {
        std::string name;
        float percent = 0.0f;
    };

    static SocialGamingManager* Instance();

    bool IsAvailable() const { return true; }
    bool IsSignedIn() const;
    void AuthenticatePlayer() {}
    // Achievement progress, percent 0 to 100.
    void SubmitAchievement(const std::string& name, float percent);

    // For tests: every submission so far, and forgetting them.
    const std::vector<Submission>& GetSubmissions() const { return submissions_; }
    void Reset() { submissions_.clear(); }

  private:
    SocialGamingManager() = default;

    std::vector<Submission> submissions_;
};
