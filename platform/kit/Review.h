#pragma once

#include "platform/kit/Module.h"

namespace eng::kit {

class ReviewListener {
  public:
    virtual ~ReviewListener() = default;
    virtual void onReviewPromptShown() {}
};

// The app-review prompt. On Linux no prompt is ever shown.
class Review : public Module<Review, ReviewListener> {
  public:
    static constexpr const char* kName = "Review";

    // Tells the module that something worth a rating happened.
    static void userDidSignificantEvent(bool significant);
    // Shows the rating prompt; `force` skips the module's own conditions.
    static void show(bool force);
    static int getSignificantEventCount();
};

}  // namespace eng::kit
