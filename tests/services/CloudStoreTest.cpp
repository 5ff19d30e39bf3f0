// The cloud key-value store by store: Amazon through the Java game-service bridge, Google
// Play as the kit's saved-data blobs (fetched name by name), nothing elsewhere; and the
// local notifications, which this platform cannot schedule.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "services/LocalPushNotificationManager.h"
#include "tests/services/ServicesTestSupport.h"

namespace svtest {
namespace {

using Calls = std::vector<std::string>;

class CloudStoreTest : public ServicesTest {
  protected:
    static CloudStoreManager* Cloud() { return CloudStoreManager::Instance(); }
    static void SetAll() {
        Cloud()->SetBoolForKey("b", true);
        Cloud()->SetIntegerForKey("i", 0x01020304);
        Cloud()->SetFloatForKey("f", 1.5f);
        Cloud()->SetDoubleForKey("d", -2.0);
        Cloud()->SetStringForKey("s", "pilot");
    }
    // Loads the blob the kit saved under `name`, as the service would hand it back.
    static void LoadSaved(const std::string& name) {
        const std::string bytes = kit::GameServices::savedBlob(name);
        Cloud()->OnGPSLoadData(name, bytes.data(), static_cast<int>(bytes.size()));
    }
};

TEST_F(CloudStoreTest, StoresWithoutACloudKeepNothing) {
    for (int store : {0, 3, 4}) {
        SCOPED_TRACE(store);
        SetStore(store);
        SetAll();
        Cloud()->FetchStoredData();
        Cloud()->SignIn();
        Cloud()->Flush();
        EXPECT_FALSE(Cloud()->GetBoolForKey("b", false));
        EXPECT_EQ(Cloud()->GetIntegerForKey("i", 7), 7);
        EXPECT_EQ(Cloud()->GetFloatForKey("f", 0.5f), 0.5f);
        EXPECT_EQ(Cloud()->GetDoubleForKey("d"), 0.0);
        EXPECT_EQ(Cloud()->GetStringForKey("s", "none"), "none");
        EXPECT_EQ(Cloud()->GetStringForKey("s"), "");
        EXPECT_FALSE(Cloud()->IsAvailable());
        EXPECT_FALSE(Cloud()->IsSignedIn());
        EXPECT_TRUE(Cloud()->IsStoredDataFetched());
        EXPECT_FALSE(Cloud()->IsStoredDataFetchFailed());
        EXPECT_FALSE(Cloud()->IsFetchingStoredData());
        EXPECT_TRUE(KitCalls().empty());
        EXPECT_EQ(ServiceCalls(), "");
    }
}

TEST_F(CloudStoreTest, AmazonKeepsTheValuesOnTheJavaSide) {
    SetStore(2);
    Answer("GameCircleManager.isInitialized", "true");
    Answer("GameCircleManager.isSignedIn", "true");
    SetAll();
    EXPECT_TRUE(Cloud()->GetBoolForKey("b"));
    EXPECT_EQ(Cloud()->GetIntegerForKey("i", 7), 0x01020304);
    EXPECT_EQ(Cloud()->GetFloatForKey("f"), 1.5f);
    EXPECT_EQ(Cloud()->GetDoubleForKey("d", 3.0), -2.0);
    EXPECT_EQ(Cloud()->GetStringForKey("s", "none"), "pilot");
    EXPECT_EQ(Cloud()->GetIntegerForKey("nothing", 7), 7);  // the default passed and back
    EXPECT_EQ(JavaCalls(),
              "GameCircleManager.cloudSetBoolForKey(b, true)\n"
              "GameCircleManager.cloudSetIntegerForKey(i, 16909060)\n"
              "GameCircleManager.cloudSetFloatForKey(f, 1.5)\n"
              "GameCircleManager.cloudSetDoubleForKey(d, -2.0)\n"
              "GameCircleManager.cloudSetStringForKey(s, pilot)\n"
              "GameCircleManager.cloudGetBoolForKey(b, false)\n"
              "GameCircleManager.cloudGetIntegerForKey(i, 7)\n"
              "GameCircleManager.cloudGetFloatForKey(f, 0.0)\n"
              "GameCircleManager.cloudGetDoubleForKey(d, 3.0)\n"
              "GameCircleManager.cloudGetStringForKey(s, none)\n"
              "GameCircleManager.cloudGetIntegerForKey(nothing, 7)");
    EXPECT_TRUE(Cloud()->IsAvailable());
    EXPECT_TRUE(Cloud()->IsSignedIn());
    Cloud()->SignIn();
    Cloud()->Flush();
    Cloud()->FetchStoredData();  // nothing to fetch here
    EXPECT_TRUE(Cloud()->IsStoredDataFetched());
    EXPECT_EQ(JavaCalls(),
              "GameCircleManager.isInitialized()\nGameCircleManager.isSignedIn()\n"
              "GameCircleManager.signIn()\nGameCircleManager.cloudSyncData()");
    EXPECT_TRUE(KitCalls().empty());
}

// Each value is saved as its bytes in native order (this machine: little-endian), with no
// terminator for a string.
TEST_F(CloudStoreTest, GooglePlaySavesNativeBytesAndFetchesNameByName) {
    SetStore(1);
    SetAll();
    EXPECT_EQ(KitCalls(), (Calls{"GameServices.saveBlob(b, 1)", "GameServices.saveBlob(i, 4)",
                                 "GameServices.saveBlob(f, 4)", "GameServices.saveBlob(d, 8)",
                                 "GameServices.saveBlob(s, 5)"}));
    EXPECT_EQ(kit::GameServices::savedBlob("b"), std::string("\x01", 1));
    EXPECT_EQ(kit::GameServices::savedBlob("i"), std::string("\x04\x03\x02\x01", 4));
    EXPECT_EQ(kit::GameServices::savedBlob("f"), std::string("\x00\x00\xc0\x3f", 4));
    EXPECT_EQ(kit::GameServices::savedBlob("d"),
              std::string("\x00\x00\x00\x00\x00\x00\x00\xc0", 8));
    EXPECT_EQ(kit::GameServices::savedBlob("s"), "pilot");
    // Not read back before a fetch.
    EXPECT_EQ(Cloud()->GetIntegerForKey("i", 7), 7);
    EXPECT_FALSE(Cloud()->IsStoredDataFetched());

    Cloud()->FetchStoredData();
    EXPECT_TRUE(Cloud()->IsFetchingStoredData());
    EXPECT_EQ(KitCalls(), (Calls{"GameServices.loadBlobNames()"}));
    Cloud()->FetchStoredData();  // already fetching: nothing
    EXPECT_TRUE(KitCalls().empty());
    Cloud()->OnGPSLoadDataNames(kit::GameServices::savedBlobNames());
    EXPECT_EQ(KitCalls(), (Calls{"GameServices.loadBlob(b)"}));
    for (const char* name : {"b", "d", "f", "i"}) {
        LoadSaved(name);
        EXPECT_FALSE(Cloud()->IsStoredDataFetched());
    }
    EXPECT_EQ(KitCalls(), (Calls{"GameServices.loadBlob(d)", "GameServices.loadBlob(f)",
                                 "GameServices.loadBlob(i)", "GameServices.loadBlob(s)"}));
    LoadSaved("s");
    EXPECT_TRUE(KitCalls().empty());
    EXPECT_TRUE(Cloud()->IsStoredDataFetched());
    EXPECT_EQ(Cloud()->GetFetchState(), CloudStoreManager::kFetched);
    EXPECT_TRUE(Cloud()->GetBoolForKey("b"));
    EXPECT_EQ(Cloud()->GetIntegerForKey("i"), 0x01020304);
    EXPECT_EQ(Cloud()->GetFloatForKey("f"), 1.5f);
    EXPECT_EQ(Cloud()->GetDoubleForKey("d"), -2.0);
    EXPECT_EQ(Cloud()->GetStringForKey("s"), "pilot");
    EXPECT_EQ(Cloud()->GetKeyCount(), 5u);

    // A flush forgets what was loaded; a second fetch starts with the names list again.
    Cloud()->Flush();
    EXPECT_EQ(Cloud()->GetFetchState(), CloudStoreManager::kIdle);
    EXPECT_EQ(Cloud()->GetKeyCount(), 0u);
    EXPECT_EQ(ServiceCalls(), "");
}

TEST_F(CloudStoreTest, GooglePlayFetchFailuresAndStrayLoads) {
    SetStore(1);
    // Names outside a fetch: idle, nothing loaded; an empty list counts as fetched.
    Cloud()->OnGPSLoadDataNames({"x", "y"});
    EXPECT_EQ(Cloud()->GetFetchState(), CloudStoreManager::kIdle);
    EXPECT_TRUE(KitCalls().empty());
    // The fetch then starts with the names still to load.
    Cloud()->FetchStoredData();
    EXPECT_EQ(KitCalls(), (Calls{"GameServices.loadBlob(x)"}));
    // A blob not in the list is kept, and the first remaining name is loaded.
    const char bytes[] = {'z', 'z'};
    Cloud()->OnGPSLoadData("other", bytes, 2);
    EXPECT_EQ(KitCalls(), (Calls{"GameServices.loadBlob(x)"}));
    EXPECT_EQ(Cloud()->GetStringForKey("other"), "zz");
    Cloud()->OnFetchStoredDataFailed();
    EXPECT_TRUE(Cloud()->IsStoredDataFetchFailed());
    EXPECT_FALSE(Cloud()->IsStoredDataFetched());
    EXPECT_EQ(Cloud()->GetKeyCount(), 0u);
    Cloud()->OnFetchStoredNamesFailed();
    EXPECT_TRUE(Cloud()->IsStoredDataFetchFailed());
    Cloud()->FetchStoredData();
    EXPECT_EQ(KitCalls(), (Calls{"GameServices.loadBlobNames()"}));  // the list was emptied
    Cloud()->OnGPSLoadDataNames({});
    EXPECT_TRUE(Cloud()->IsStoredDataFetched());

    // Connected: the names are asked for only where the cloud is available (not here).
    Cloud()->OnGPSConnected();
    EXPECT_TRUE(KitCalls().empty());
}

// A typed read never goes past the blob's own length.
TEST_F(CloudStoreTest, ReadsAreBoundedByTheBlobsLength) {
    SetStore(1);
    Cloud()->FetchStoredData();
    Cloud()->OnGPSLoadDataNames({"short", "text", "empty", "bad", "null"});
    const char data[] = {'\x05', '\x00', 'a', 'b', 'c', 'd', 'e', 'f'};
    Cloud()->OnGPSLoadData("short", data, 2);
    Cloud()->OnGPSLoadData("text", data + 2, 3);
    Cloud()->OnGPSLoadData("empty", data, 0);
    Cloud()->OnGPSLoadData("bad", data, -4);      // not kept
    Cloud()->OnGPSLoadData("null", nullptr, 8);   // not kept
    EXPECT_TRUE(Cloud()->IsStoredDataFetched());  // the walk still ends
    EXPECT_EQ(Cloud()->GetIntegerForKey("short", -1), -1);
    EXPECT_EQ(Cloud()->GetFloatForKey("short", 2.0f), 2.0f);
    EXPECT_EQ(Cloud()->GetDoubleForKey("text", 2.0), 2.0);
    EXPECT_TRUE(Cloud()->GetBoolForKey("short"));
    EXPECT_EQ(Cloud()->GetStringForKey("text"), "abc");
    EXPECT_EQ(Cloud()->GetStringForKey("empty", "d"), "");
    EXPECT_FALSE(Cloud()->GetBoolForKey("empty", false));
    EXPECT_EQ(Cloud()->GetStringForKey("bad", "d"), "d");
    EXPECT_EQ(Cloud()->GetStringForKey("null", "d"), "d");
    Cloud()->ClearGPSDataMap();
    EXPECT_EQ(Cloud()->GetStringForKey("text", "d"), "d");
}

TEST_F(CloudStoreTest, NotificationsCannotBeScheduled) {
    LocalPushNotificationManager* n = LocalPushNotificationManager::Instance();
    EXPECT_EQ(n, LocalPushNotificationManager::Instance());
    EXPECT_FALSE(n->IsAvailable());
    EXPECT_FALSE(n->ScheduleNotification("Your ship is ready", "Play", 3600, "daily"));
    n->CancelNotification("daily");
    n->CancelAllNotifications();
    n->HandleNotification("daily");
    EXPECT_EQ(ServiceCalls(), "");
    EXPECT_TRUE(KitCalls().empty());
}

}  // namespace
}  // namespace svtest
