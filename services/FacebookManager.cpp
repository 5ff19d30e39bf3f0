#include "services/FacebookManager.h"

FacebookManager* FacebookManager::Instance() {
    static FacebookManager* instance = new FacebookManager();  // lives for the whole run
    return instance;
}
