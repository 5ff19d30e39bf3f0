#pragma once

#include <string>

// The social-network front end. Its least form: Init and the login state; the Java side's
// calls come with the social services.
class FacebookManager {
  public:
    static FacebookManager* Instance();

    // Asks the app's Java side to start the social network.
    void Init() { ++initCount_; }
    bool IsAvailable() const { return true; }
    bool IsLoggedIn() const { return loggedIn_; }

    // ---- State the Java side reports (tests set it directly).
    void SetLoggedIn(bool loggedIn) { loggedIn_ = loggedIn; }
    int GetInitCount() const { return initCount_; }
    void Reset() { *this = FacebookManager(); }

  private:
    FacebookManager() = default;

    bool loggedIn_ = false;
    int initCount_ = 0;
};
