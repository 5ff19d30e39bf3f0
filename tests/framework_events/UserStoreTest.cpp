#include <gtest/gtest.h>

#include "platform/kit/GameServices.h"
#include "services/CloudStoreManager.h"
#include "tests/framework/FrameworkTestSupport.h"

namespace evtest {
namespace {

class UserStoreTest : public fwtest::FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        CloudStoreManager::Instance()->Reset();
    }
    void TearDown() override {
        CloudStoreManager::Instance()->Reset();
        FrameworkTest::TearDown();
    }
    // new keys, changed writes, skipped writes
    std::vector<int> Counters() const {
        return {manager_->userStoreNewKeys, manager_->userStoreChangedWrites,
                manager_->userStoreSkippedWrites};
    }
    static eng::UserDefault* Store() { return eng::UserDefault::getInstance(); }
};

TEST_F(UserStoreTest, UnchangedValuesAreWrittenOnce) {
    manager_->UserStoreSetIntegerForKey("lives", 3, false);
    manager_->UserStoreSetIntegerForKey("lives", 3, false);
    EXPECT_EQ(Counters(), (std::vector<int>{1, 0, 1}));
    manager_->UserStoreSetIntegerForKey("lives", 4, false);
    EXPECT_EQ(Counters(), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(Store()->getIntegerForKey("lives", 0), 4);

    // The cache skips the write even when the store was changed behind its back.
    Store()->setIntegerForKey("lives", 9);
    manager_->UserStoreSetIntegerForKey("lives", 4, false);
    EXPECT_EQ(Store()->getIntegerForKey("lives", 0), 9);
    // A get refreshes the cache from the store: now 4 is a change.
    EXPECT_EQ(manager_->UserStoreGetIntegerForKey("lives", 0, false), 9);
    manager_->UserStoreSetIntegerForKey("lives", 9, false);
    EXPECT_EQ(Counters(), (std::vector<int>{1, 1, 3}));
    manager_->UserStoreSetIntegerForKey("lives", 4, false);
    EXPECT_EQ(Store()->getIntegerForKey("lives", 0), 4);

    manager_->ClearUserStoreStats();
    EXPECT_EQ(Counters(), (std::vector<int>{0, 0, 0}));
    manager_->ClearMappedUserStoreValues();
    manager_->UserStoreSetIntegerForKey("lives", 4, false);
    EXPECT_EQ(Counters(), (std::vector<int>{1, 0, 0}));
}

TEST_F(UserStoreTest, EveryKindRoundTripsThroughTheStore) {
    manager_->UserStoreSetBoolForKey("b", true, false);
    manager_->UserStoreSetFloatForKey("f", 0.25f, false);
    manager_->UserStoreSetStringForKey("s", "pilot", false);
    manager_->UserStoreSetDoubleForKey("d", 0.5, false);
    ASSERT_TRUE(Store()->flush());
    Store()->reload();
    manager_->ClearMappedUserStoreValues();
    EXPECT_TRUE(manager_->UserStoreGetBoolForKey("b", false, false));
    EXPECT_EQ(manager_->UserStoreGetFloatForKey("f", 0.0f, false), 0.25f);
    EXPECT_EQ(manager_->UserStoreGetStringForKey("s", "", false), "pilot");
    EXPECT_EQ(manager_->UserStoreGetDoubleForKey("d", 0.0, false), 0.5);
    // Reads fill the cache, so the same values are then skipped.
    manager_->ClearUserStoreStats();
    manager_->UserStoreSetBoolForKey("b", true, false);
    manager_->UserStoreSetFloatForKey("f", 0.25f, false);
    manager_->UserStoreSetStringForKey("s", "pilot", false);
    manager_->UserStoreSetDoubleForKey("d", 0.5, false);
    EXPECT_EQ(Counters(), (std::vector<int>{0, 0, 4}));
    // Missing keys give the defaults.
    EXPECT_EQ(manager_->UserStoreGetIntegerForKey("none", -7, false), -7);
    EXPECT_EQ(manager_->UserStoreGetDoubleForKey("none2", 2.75, false), 2.75);
    EXPECT_EQ(manager_->UserStoreGetStringForKey("none3", "x", false), "x");
}

TEST_F(UserStoreTest, DoublesKeepFullPrecisionAsText) {
    for (double v : {0.1, 1e-7, 123456789.123456789, -2.5e300, 1.0 / 3.0}) {
        manager_->UserStoreSetDoubleForKey("d", v, false);
        const std::string text = Store()->getStringForKey("d", "");
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), v) << text;
        EXPECT_EQ(manager_->UserStoreGetDoubleForKey("d", 0.0, false), v);
    }
    // A text written with six decimals still reads; a damaged one gives the default.
    Store()->setStringForKey("old", "0.500000");
    EXPECT_EQ(manager_->UserStoreGetDoubleForKey("old", 9.0, false), 0.5);
    Store()->setStringForKey("bad", "0,5");
    EXPECT_EQ(manager_->UserStoreGetDoubleForKey("bad", 9.0, false), 9.0);
}

// A key that held another kind is always written: int 5 then float 0 must not be
// mistaken for the float already stored.
TEST_F(UserStoreTest, AChangeOfKindIsAWrite) {
    manager_->UserStoreSetIntegerForKey("x", 5, false);
    manager_->UserStoreSetFloatForKey("x", 0.0f, false);
    EXPECT_EQ(Counters(), (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(Store()->getFloatForKey("x", -1.0f), 0.0f);
    manager_->UserStoreSetStringForKey("x", "", false);
    manager_->UserStoreSetBoolForKey("x", false, false);
    manager_->UserStoreSetDoubleForKey("x", 0.0, false);
    EXPECT_EQ(Counters(), (std::vector<int>{1, 4, 0}));
    EXPECT_EQ(manager_->userStoreValues["x"].kind, 4);
}

// Cloud values go to the store's cloud (here Google Play: the kit's saved data, read back
// after a fetch) and never touch the cache or the local store.
TEST_F(UserStoreTest, CloudValuesBypassTheCacheAndTheLocalStore) {
    manager_->androidPlatform = 1;
    eng::kit::GameServices::reset();
    manager_->UserStoreSetIntegerForKey("c", 7, true);
    manager_->UserStoreSetBoolForKey("cb", true, true);
    manager_->UserStoreSetFloatForKey("cf", 1.5f, true);
    manager_->UserStoreSetDoubleForKey("cd", 1e-9, true);
    manager_->UserStoreSetStringForKey("cs", "cloud", true);
    EXPECT_EQ(Counters(), (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(manager_->userStoreValues.empty());
    EXPECT_FALSE(Store()->hasKey("c"));

    CloudStoreManager* cloud = CloudStoreManager::Instance();
    cloud->FetchStoredData();
    cloud->OnGPSLoadDataNames(eng::kit::GameServices::savedBlobNames());
    for (const std::string& name : eng::kit::GameServices::savedBlobNames()) {
        const std::string bytes = eng::kit::GameServices::savedBlob(name);
        cloud->OnGPSLoadData(name, bytes.data(), static_cast<int>(bytes.size()));
    }
    ASSERT_TRUE(cloud->IsStoredDataFetched());
    EXPECT_EQ(manager_->UserStoreGetIntegerForKey("c", 0, true), 7);
    EXPECT_TRUE(manager_->UserStoreGetBoolForKey("cb", false, true));
    EXPECT_EQ(manager_->UserStoreGetFloatForKey("cf", 0.0f, true), 1.5f);
    EXPECT_EQ(manager_->UserStoreGetDoubleForKey("cd", 0.0, true), 1e-9);
    EXPECT_EQ(manager_->UserStoreGetStringForKey("cs", "", true), "cloud");
    EXPECT_EQ(manager_->UserStoreGetIntegerForKey("cb", -1, true), -1);  // 1 byte: too short
    EXPECT_EQ(manager_->UserStoreGetIntegerForKey("c", 0, false), 0);    // not local
    EXPECT_EQ(cloud->GetKeyCount(), 5u);
    eng::kit::GameServices::reset();
}

}  // namespace
}  // namespace evtest
