#pragma once

#include "framework/AppStoreLinks.h"
#include "framework/GameManagerBase.h"

// The store the app came from, as the game manager reports it (AppStoreLinks::Store:
// 1 Google Play, 2 Amazon, 3 Samsung, 4 Opera, 0 unknown, also before a manager exists).
// The services ask at every call rather than keep it.
inline int CurrentStoreKind() {
    GameManagerBase* manager = GameManagerBase::Instance();
    return manager ? manager->GetAndroidPlatform() : AppStoreLinks::kStoreUnknown;
}
