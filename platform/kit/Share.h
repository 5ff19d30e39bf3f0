#pragma once

#include <string>

#include "platform/kit/Module.h"

namespace eng::kit {

// The networks a share can go to.
enum SharePlatform : int {
    SHARE_PLATFORM_UNKNOWN = 0,
    SHARE_PLATFORM_SOCIAL_NETWORK = 2,
    SHARE_PLATFORM_SELECT = 3,  // "platform_select": the player picks the network
};

// A share request: a text, a link and a picture file.
struct ShareInfo {
    std::string text;
    std::string title;
    std::string image;  // full path of a picture file
    std::string link;
    int platform = SHARE_PLATFORM_SELECT;
    bool showDialog = true;
};

// The module's answer to a share. State 3 is success and 4 failure; the other values
// are passed on as the network reports them.
struct ShareResponse {
    int state = 0;
    std::string error;
    int platform = SHARE_PLATFORM_UNKNOWN;
};

class ShareListener {
  public:
    virtual ~ShareListener() = default;
    virtual void onShareState(const ShareResponse& response) {}
};

// Shares of text, link and picture. On Linux a share goes nowhere and no answer comes.
class Share : public Module<Share, ShareListener> {
  public:
    static constexpr const char* kName = "Share";

    static void share(const ShareInfo& info);
    // The last request made, for tests.
    static ShareInfo lastRequest();
};

}  // namespace eng::kit
