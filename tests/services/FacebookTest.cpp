// The social-network bridge against the Java double in a real JVM: every request reaches its
// Java method, every result comes back through the native entries (bound with
// RegisterNatives, called from Java, also from a thread of the bridge's own) and reaches its
// requester once, on the main thread. Also the details texts, the id lists and the picture
// links the results carry.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "services/FacebookManager.h"
#include "services/FacebookManagerJni.h"
#include "tests/services/ServicesTestSupport.h"

namespace svtest {
namespace {

using List = std::vector<std::string>;
using Details = FacebookUserDetails;

// The separator keeps empty ids visible: {"u1", "u2", ""} becomes "u1|u2|". An empty list and a
// list holding one empty id both give "", so this text can't tell those two apart.
std::string Joined(const List& ids) {
    std::string out;
    for (std::size_t i = 0; i < ids.size(); ++i) out += (i ? "|" : "") + ids[i];
    return out;
}

// ---- The texts.

TEST(FacebookTextTest, DetailsTexts) {
    const struct {
        const char* text;
        // Passed on as the second argument of ParseUserDetails. The key "installed" is read only
        // when this is true, so the same text "installed=true" gives true for a friend and leaves
        // false for the player.
        bool friendDetails;
        const char *id, *name, *first, *last;
        // 1 for "male" and 2 for "female". Other text writes nothing, so 0 here means that the
        // starting value survived, not that the parser chose it.
        int gender;
        bool installed;
    } cases[] = {
        {"id=1000042,first_name=Ada,last_name=Lovelace,name=Ada Lovelace,gender=female", false,
         "1000042", "Ada Lovelace", "Ada", "Lovelace", 2, false},
        {"gender=male,installed=true", true, "", "", "", "", 1, true},
        {"gender=other", false, "", "", "", "", 0, false},  // another value leaves it
        {"gender=", false, "", "", "", "", 0, false},
        {"gender=male,gender=neither", false, "", "", "", "", 1, false},
        {"name=A=B==C", false, "", "A=B==C", "", "", 0, false},  // split at the first "="
        {"id=1,id=2", false, "2", "", "", "", 0, false},         // a repeated key overwrites
        {"id 5,name=Bo,=x,nick=Bobby,Name=Cy", false, "", "Bo", "", "", 0, false},
        {"installed=True", true, "", "", "", "", 0, false},
        {"installed=yes", true, "", "", "", "", 0, false},
        {"installed=true", false, "", "", "", "", 0, false},  // a friends-only key
        {",,id=7,,", false, "7", "", "", "", 0, false},
        {"", false, "", "", "", "", 0, false},
        {"last_name=", false, "", "", "", "", 0, false},
    };
    // Each case gets a record of its own, so nothing carries over from one text to the next and a
    // field still at its starting value shows that no piece of the text wrote it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Details d("", "", "", "", 0, false, -1);
        FacebookText::ParseUserDetails(c.text, c.friendDetails, d);
        EXPECT_EQ(d.id, c.id);
        EXPECT_EQ(d.name, c.name);
        EXPECT_EQ(d.firstName, c.first);
        EXPECT_EQ(d.lastName, c.last);
        EXPECT_EQ(d.gender, c.gender);
        EXPECT_EQ(d.installed, c.installed);
        // The score is no part of these texts: it has to keep the -1 it was built with, whatever
        // the parser read.
        EXPECT_EQ(d.score, -1);
    }
    // A piece only overwrites what it names.
    Details kept("9", "Old", "O", "Ld", 1, true, 5);
    // The record starts with values that differ from the empty ones, which tells "left alone" from
    // "reset". The unknown "x" has to leave gender at 1 rather than put it back to 0, and
    // "installed" stays true because the text doesn't name it.
    FacebookText::ParseUserDetails("name=New,gender=x", true, kept);
    EXPECT_EQ(kept.id, "9");
    EXPECT_EQ(kept.name, "New");
    EXPECT_EQ(kept.gender, 1);
    EXPECT_TRUE(kept.installed);
}

TEST(FacebookTextTest, UserIdsAndPictureLinks) {
    // A trailing comma is followed by one more, empty id, so two names and two commas give three
    // entries. Code that walks the list has to expect empty ids.
    EXPECT_EQ(FacebookText::SplitUserIds("u1,u2,"), (List{"u1", "u2", ""}));
    // The empty text is a case of its own: it gives no ids at all, while a lone comma gives two
    // empty ones.
    EXPECT_EQ(FacebookText::SplitUserIds(""), List{});
    EXPECT_EQ(FacebookText::SplitUserIds(","), (List{"", ""}));
    EXPECT_EQ(FacebookText::SplitUserIds("u1"), List{"u1"});

    const struct {
        const char* id;
        // Taken as it is from 1 upwards. At 0 or below, the link asks for 128 instead, so both 0
        // and -5 end in width=128&height=128.
        int size;
        const char* link;
    } cases[] = {
        {"1000042", 64, "https://graph.facebook.com/1000042/picture?width=64&height=64"},
        {"1000042", 0, "https://graph.facebook.com/1000042/picture?width=128&height=128"},
        {"7", -5, "https://graph.facebook.com/7/picture?width=128&height=128"},
        {"7", 1, "https://graph.facebook.com/7/picture?width=1&height=1"},
        {"", 64, ""},
        {"12/../me", 64, ""},  // ids from outside never steer the link
        {"12?width=1", 64, ""},
        {"1 2", 64, ""},
        {"-12", 64, ""},
    };
    // Both ways to a link, the static helper and the method of a record, have to agree for each id
    // and size, including the empty link for an id that isn't made of digits alone.
    for (const auto& c : cases) {
        EXPECT_EQ(FacebookText::PictureURL(c.id, c.size), c.link) << c.id << " " << c.size;
        EXPECT_EQ(Details(c.id, "", "", "", 0, false, -1).GetPictureURL(c.size), c.link);
    }
    EXPECT_FALSE(Details("7", "", "", "", 0, false, -1).IsPictureSilhouette());
}

// ---- The bridge.

constexpr const char* kBridge = "com/emberwombatgames/android/FacebookManager";
// One signature serves both "report" and "reportFromThread": the entry's name, a boolean (Z), an
// int (I) and four strings, returning nothing (V). Java looks the method up by this exact text, so
// the arguments in Report and ReportFromThread must keep the same number, types and order.
constexpr const char* kReportSignature =
    "(Ljava/lang/String;ZILjava/lang/String;Ljava/lang/String;Ljava/lang/String;"
    "Ljava/lang/String;)V";

// The eight entries bound to the Java double's natives; what each requester hears, with the
// thread it heard it on.
class FacebookJniTest : public ServicesTest {
  protected:
    // A failed ASSERT in here skips the test's body, but TearDown still runs, so the members it
    // uses must be usable from the start; that is why cls_ begins as null.
    void SetUp() override {
        ServicesTest::SetUp();
        env_ = eng::JniHelper::getEnv();
        ASSERT_NE(env_, nullptr);
        const char* s = "Ljava/lang/String;";
        // These are JNI signatures put together from parts: zs, for example, becomes
        // "(ZLjava/lang/String;)V", a boolean and a string with no result. They are named
        // variables because the table below keeps bare pointers into them, so they have to live
        // until RegisterNatives has returned.
        const std::string z = "(Z)V", zs = std::string("(Z") + s + ")V";
        const std::string is = std::string("(I") + s + ")V";
        const std::string ssss = std::string("(") + s + s + s + s + ")V";
        // JNINativeMethod has non-const char* members, hence the casts. The result points into
        // `signature` without copying it, so passing a temporary string would leave a dangling
        // pointer in the table.
        auto entry = [](const char* name, const std::string& signature, void* fn) {
            return JNINativeMethod{const_cast<char*>(name), const_cast<char*>(signature.c_str()),
                                   fn};
        };
        // Names and signatures have to match native methods that the Java class declares, or
        // RegisterNatives fails. The casts to void* drop the function types, so the C++ compiler
        // can't notice a function paired with the wrong signature; a mismatch would only show when
        // Java calls it.
        const JNINativeMethod entries[] = {
            entry("nativeOnLogin", z,
                  reinterpret_cast<void*>(
                      &Java_com_emberwombatgames_android_FacebookManager_nativeOnLogin)),
            entry("nativeOnFetchMeDetails", z,
                  reinterpret_cast<void*>(
                      &Java_com_emberwombatgames_android_FacebookManager_nativeOnFetchMeDetails)),
            entry(
                "nativeOnFetchFriendsDetails", z,
                reinterpret_cast<void*>(
                    &Java_com_emberwombatgames_android_FacebookManager_nativeOnFetchFriendsDetails)),
            entry(
                "nativeOnGameRequestResult", is,
                reinterpret_cast<void*>(
                    &Java_com_emberwombatgames_android_FacebookManager_nativeOnGameRequestResult)),
            entry("nativeOnShareResult", zs,
                  reinterpret_cast<void*>(
                      &Java_com_emberwombatgames_android_FacebookManager_nativeOnShareResult)),
            entry(
                "nativeOnFetchPendingGameRequests", z,
                reinterpret_cast<void*>(
                    &Java_com_emberwombatgames_android_FacebookManager_nativeOnFetchPendingGameRequests)),
            entry(
                "nativeOnFetchPendingGameRequest", ssss,
                reinterpret_cast<void*>(
                    &Java_com_emberwombatgames_android_FacebookManager_nativeOnFetchPendingGameRequest)),
            entry(
                "nativeOnDeletePendingGameRequest", zs,
                reinterpret_cast<void*>(
                    &Java_com_emberwombatgames_android_FacebookManager_nativeOnDeletePendingGameRequest)),
        };
        // FindClass gives a local reference. It stays valid up to TearDown because both run on the
        // test's thread, and it is deleted there by hand, as no return to Java comes in between to
        // release it.
        cls_ = env_->FindClass(kBridge);
        ASSERT_NE(cls_, nullptr);
        // The count has to follow the table: a ninth row added without raising the 8 would never
        // be bound.
        ASSERT_EQ(env_->RegisterNatives(cls_, entries, 8), JNI_OK);
    }
    // The natives are unbound while the class reference is still valid, and only then is the
    // reference dropped. The null check covers a SetUp that stopped before the class was found.
    void TearDown() override {
        if (cls_) {
            env_->UnregisterNatives(cls_);
            env_->DeleteLocalRef(cls_);
        }
        EXPECT_FALSE(env_->ExceptionCheck());
        // An answer that a test provoked but never compared fails the test here, so an unexpected
        // second answer can't pass unnoticed. This has to come before the base class is torn down.
        EXPECT_EQ(Heard(), List{}) << "answers no check looked at";
        ServicesTest::TearDown();
    }

    static FacebookManager* F() { return FacebookManager::Instance(); }

    // The Java bridge reports through the entry "nativeOn" + `entry`, on this thread or on
    // a thread of its own.
    static void Report(const char* entry, bool flag = false, int n = 0, const char* a = "",
                       const char* b = "", const char* c = "", const char* d = "") {
        // The call goes into Java and comes back through the bound native entry. On the main
        // thread the answer is delivered before this returns, so tests read Heard() or Events()
        // right after it without a Step().
        eng::JniHelper::callStaticVoidMethod(kBridge, "report", kReportSignature, entry, flag, n, a,
                                             b, c, d);
    }
    static void ReportFromThread(const char* entry, bool flag = false, int n = 0,
                                 const char* a = "", const char* b = "", const char* c = "",
                                 const char* d = "") {
        // Off the main thread the entry only leaves its result for later: requesters hear nothing
        // until the test calls Step(). Tests check the state between the two calls to prove that.
        eng::JniHelper::callStaticVoidMethod(kBridge, "reportFromThread", kReportSignature, entry,
                                             flag, n, a, b, c, d);
    }

    // Callbacks that write down what they hear as "name ok" (and the thread).
    FacebookManager::ResultCallback Listen(const std::string& name) {
        // The callback holds a bare pointer to the fixture and its own copy of the name. Its
        // request therefore has to be answered or dropped before the fixture is gone.
        return [this, name](bool ok) { Note(name + (ok ? " true" : " false")); };
    }
    // Writes the code and then the ids in brackets: code 0 with {"u1", "u2", ""} is noted as "name
    // 0 [u1|u2|]", and a failure without ids as "name 1 []".
    FacebookManager::GameRequestCallback ListenRequest(const std::string& name) {
        return [this, name](int code, const List& ids) {
            Note(name + " " + std::to_string(code) + " [" + Joined(ids) + "]");
        };
    }
    // The id follows the flag after a space, so an empty id still leaves that space at the end:
    // "delete true ".
    FacebookManager::DeleteCallback ListenDelete(const std::string& name) {
        return [this, name](bool ok, const std::string& id) {
            Note(name + (ok ? " true " : " false ") + id);
        };
    }
    // The check is an EXPECT, so an answer on the wrong thread is reported and still written down.
    // heard_ has no lock; it relies on the very rule that is checked here.
    void Note(const std::string& what) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread_) << what << ": off the main thread";
        heard_.push_back(what);
    }
    // What was heard since the last call.
    List Heard() {
        // The swap leaves heard_ empty, so each check sees only the answers since the one before
        // it, and comparing with an empty list means "nothing new".
        List out;
        out.swap(heard_);
        return out;
    }

    JNIEnv* env_ = nullptr;
    jclass cls_ = nullptr;
    // Set when the fixture is constructed, which happens on the thread that then runs the test;
    // Note compares with it.
    std::thread::id mainThread_ = std::this_thread::get_id();
    List heard_;
};

TEST_F(FacebookJniTest, StartTheLoggedInStateAndAppEventsAreTheJavaSides) {
    F()->Init();
    EXPECT_EQ(JavaCalls(), "FacebookManager.init()");
    EXPECT_TRUE(F()->IsAvailable());
    // No answer is programmed yet, so this is what the double says by itself. The next lines
    // change its answer and expect the bridge to follow, which shows that the logged-in state
    // isn't remembered on the C++ side.
    EXPECT_FALSE(F()->IsLoggedIn());
    Answer("FacebookManager.isLoggedIn", "true");
    EXPECT_TRUE(F()->IsLoggedIn());
    Answer("FacebookManager.getMeUserId", "1000042");
    EXPECT_EQ(F()->GetMeUserId(), "1000042");
    EXPECT_EQ(F()->GetMePictureURL(0),
              "https://graph.facebook.com/1000042/picture?width=128&height=128");
    EXPECT_EQ(F()->GetPictureURL("55", 32),
              "https://graph.facebook.com/55/picture?width=32&height=32");
    Answer("FacebookManager.getMeUserId", "1000042/../../x");
    // The id is read from Java again for this link, and one that holds more than digits gives no
    // link at all instead of a path to somewhere else.
    EXPECT_EQ(F()->GetMePictureURL(64), "");
    F()->OnAppEvent("level_5");
    // Three calls of getMeUserId: one from GetMeUserId itself and one for each of the two links to
    // the player's own picture. IsAvailable and the link for the given id "55" asked Java nothing.
    EXPECT_EQ(JavaCalls(),
              "FacebookManager.isLoggedIn()\nFacebookManager.isLoggedIn()\n"
              "FacebookManager.getMeUserId()\nFacebookManager.getMeUserId()\n"
              "FacebookManager.getMeUserId()\nFacebookManager.appEvent(level_5)");
}

TEST_F(FacebookJniTest, TheLoginIsAnsweredOnceOnTheMainThread) {
    F()->LogIn(Listen("login"));
    EXPECT_EQ(JavaCalls(), "FacebookManager.logIn()");
    ReportFromThread("Login", true);
    EXPECT_EQ(Heard(), List{});  // it waits for the main thread's next frame
    Step();
    EXPECT_EQ(Heard(), List{"login true"});
    Report("Login", true);  // a report nobody asked for
    EXPECT_EQ(Heard(), List{});

    // A callback may start the next request: the login's answer asks for the details.
    F()->LogIn([this](bool ok) {
        Note(std::string("login ") + (ok ? "true" : "false"));
        // The new request is made while the login's answer is still being delivered, so the bridge
        // has to cope with being called again from inside its own callback.
        F()->FetchMeDetails(Listen("me"));
    });
    Report("Login", true);
    EXPECT_EQ(Heard(), List{"login true"});
    // The details are asked for only after the login, with the field list that the bridge itself
    // supplies.
    EXPECT_EQ(JavaCalls(),
              "FacebookManager.logIn()\n"
              "FacebookManager.fetchMeDetails(id,first_name,last_name,name,gender)");
    Report("FetchMeDetails", false);
    EXPECT_EQ(Heard(), List{"me false"});

    // A second login while one waits: the first hears failure at once.
    F()->LogIn(Listen("first"));
    F()->LogIn(Listen("second"));
    EXPECT_EQ(Heard(), List{"first false"});
    // A report doesn't say which request it belongs to, so it goes to whoever waits now. That is
    // "second", as "first" was already answered when it was replaced.
    Report("Login", false);
    EXPECT_EQ(Heard(), List{"second false"});
}

TEST_F(FacebookJniTest, ThePlayersDetailsAreFetchedOnceAndKeptUntilLogout) {
    Answer("FacebookManager.getMeDetails",
           "id=1000042,first_name=Ada,last_name=Lovelace,name=Ada Lovelace,gender=female,"
           "installed=false");
    F()->FetchMeDetails(Listen("me"));
    EXPECT_EQ(JavaCalls(), "FacebookManager.fetchMeDetails(id,first_name,last_name,name,gender)");
    ReportFromThread("FetchMeDetails", true);
    // The report has come in on the other thread, but the record isn't made until the main thread
    // takes its turn.
    EXPECT_EQ(F()->GetMeDetails(), nullptr);
    Step();
    EXPECT_EQ(Heard(), List{"me true"});
    EXPECT_EQ(JavaCalls(), "FacebookManager.getMeDetails()");  // read on the main thread
    const Details* me = F()->GetMeDetails();
    ASSERT_NE(me, nullptr);
    EXPECT_EQ(me->id, "1000042");
    EXPECT_EQ(me->name, "Ada Lovelace");
    EXPECT_EQ(me->firstName, "Ada");
    EXPECT_EQ(me->lastName, "Lovelace");
    EXPECT_EQ(me->gender, 2);
    EXPECT_TRUE(me->installed);  // the player has the game; "installed" is for friends
    EXPECT_EQ(me->score, -1);

    // Known: answered at once, nothing asked.
    F()->FetchMeDetails(Listen("again"));
    EXPECT_EQ(Heard(), List{"again true"});
    // Empty because JavaCalls() also forgets what it returns: the fetch before this was answered
    // from the kept record.
    EXPECT_EQ(JavaCalls(), "");

    // The Java side reports new details unasked: they replace the record.
    Answer("FacebookManager.getMeDetails", "id=7,name=Bo");
    Report("FetchMeDetails", true);
    ASSERT_NE(F()->GetMeDetails(), nullptr);
    EXPECT_EQ(F()->GetMeDetails()->id, "7");
    // The new text names only the id and the name. The other fields are empty or 0 rather than
    // still "Ada" and 2, so the record is built afresh and not merged into the old one.
    EXPECT_EQ(F()->GetMeDetails()->firstName, "");
    EXPECT_EQ(F()->GetMeDetails()->gender, 0);
    JavaCalls();

    bool loggedOut = false;
    // The callback captures a local variable by reference, which is fine only because LogOut calls
    // it before returning, as the next line checks.
    F()->LogOut([&] { loggedOut = true; });
    EXPECT_TRUE(loggedOut);
    EXPECT_EQ(JavaCalls(), "FacebookManager.logOut()");
    // With the record gone, the next fetch has to go to Java again instead of being answered at
    // once.
    EXPECT_EQ(F()->GetMeDetails(), nullptr);

    // A failed fetch reads nothing; an empty text makes no record.
    F()->FetchMeDetails(Listen("failed"));
    // Drops the line of the request itself, so that the check below shows only what the failed
    // report caused.
    JavaCalls();
    Report("FetchMeDetails", false);
    EXPECT_EQ(Heard(), List{"failed false"});
    EXPECT_EQ(JavaCalls(), "");
    Answer("FacebookManager.getMeDetails", "");
    F()->FetchMeDetails(Listen("empty"));
    Report("FetchMeDetails", true);
    // The requester hears the flag that Java reported, even though no record came of it. A true
    // answer therefore doesn't promise that GetMeDetails() is non-null.
    EXPECT_EQ(Heard(), List{"empty true"});
    EXPECT_EQ(F()->GetMeDetails(), nullptr);
}

TEST_F(FacebookJniTest, EveryFriendIsReadAfterTheFetch) {
    Answer("FacebookManager.getFetchedFriendsCount", "3");
    Answer("FacebookManager.getFetchedFriendDetails(0)",
           "id=11,name=Cy,gender=male,installed=true");
    Answer("FacebookManager.getFetchedFriendDetails(1)", "");
    Answer("FacebookManager.getFetchedFriendDetails(2)", "id=13,first_name=Di,installed=yes");
    F()->FetchFriendsDetails(Listen("friends"));
    EXPECT_EQ(JavaCalls(),
              "FacebookManager.fetchFriendsDetails(id,first_name,last_name,name,gender,installed)");
    ReportFromThread("FetchFriendsDetails", true);
    Step();
    EXPECT_EQ(Heard(), List{"friends true"});
    // The count is read once and then each index from 0 to 2, all in the main thread's step. An
    // empty text in the middle doesn't end the reading.
    EXPECT_EQ(JavaCalls(),
              "FacebookManager.getFetchedFriendsCount()\n"
              "FacebookManager.getFetchedFriendDetails(0)\n"
              "FacebookManager.getFetchedFriendDetails(1)\n"
              "FacebookManager.getFetchedFriendDetails(2)");
    ASSERT_EQ(F()->GetFriendsCount(), 2);  // the empty text at 1 adds none
    const Details* cy = F()->GetFriend(0);
    EXPECT_EQ(cy->id, "11");
    EXPECT_EQ(cy->name, "Cy");
    EXPECT_EQ(cy->gender, 1);
    EXPECT_TRUE(cy->installed);
    // Indices here are those of the kept list, not Java's: the friend at Java's index 2 is number
    // 1, because the empty text at 1 was left out.
    const Details* di = F()->GetFriend(1);
    EXPECT_EQ(di->id, "13");
    EXPECT_EQ(di->firstName, "Di");
    EXPECT_FALSE(di->installed);
    EXPECT_EQ(di->score, -1);
    // Both ends are guarded: an index equal to the count and a negative one give null.
    EXPECT_EQ(F()->GetFriend(2), nullptr);
    EXPECT_EQ(F()->GetFriend(-1), nullptr);

    // A new fetch starts from no friends; a failed one reads nothing.
    F()->FetchFriendsDetails(Listen("failed"));
    // The list is emptied when the fetch is asked for, not when its result arrives, so pointers
    // taken from GetFriend before a new fetch must not be used after it.
    EXPECT_EQ(F()->GetFriendsCount(), 0);
    JavaCalls();
    Report("FetchFriendsDetails", false);
    EXPECT_EQ(Heard(), List{"failed false"});
    EXPECT_EQ(JavaCalls(), "");
    EXPECT_EQ(F()->GetFriendsCount(), 0);
    // A count below 1 reads no friend.
    Answer("FacebookManager.getFetchedFriendsCount", "-2");
    F()->FetchFriendsDetails(Listen("none"));
    Report("FetchFriendsDetails", true);
    EXPECT_EQ(Heard(), List{"none true"});
    EXPECT_EQ(F()->GetFriendsCount(), 0);

    // A second fetch while one waits: the first hears failure at once, the second the result.
    F()->FetchFriendsDetails(Listen("first"));
    F()->FetchFriendsDetails(Listen("second"));
    EXPECT_EQ(Heard(), List{"first false"});
    // The programmed count is still -2, so the answer is true although no friend is read.
    Report("FetchFriendsDetails", true);
    EXPECT_EQ(Heard(), List{"second true"});

    // Logging out forgets the friends.
    Answer("FacebookManager.getFetchedFriendsCount", "1");
    F()->FetchFriendsDetails(Listen("one"));
    // The text for index 0 is still the one programmed at the start of the test, so a count of 1
    // gives one friend.
    Report("FetchFriendsDetails", true);
    EXPECT_EQ(Heard(), List{"one true"});
    EXPECT_EQ(F()->GetFriendsCount(), 1);
    // A null callback is accepted; the friends are forgotten all the same.
    F()->LogOut(nullptr);
    EXPECT_EQ(F()->GetFriendsCount(), 0);
}

TEST_F(FacebookJniTest, PendingRequestsArriveOneByOneAndAreDeleted) {
    F()->FetchPendingGameRequests(Listen("pending"));
    EXPECT_EQ(JavaCalls(), "FacebookManager.fetchPendingGameRequests()");
    // Two entries with nearly the same name work together: FetchPendingGameRequest brings one
    // record, its strings in the order id, sender, message, data, and FetchPendingGameRequests
    // ends the list and answers the requester.
    ReportFromThread("FetchPendingGameRequest", false, 0, "r1", "from1", "msg1", "data1");
    ReportFromThread("FetchPendingGameRequest", false, 0, "r2", "from2", "msg2", "data2");
    ReportFromThread("FetchPendingGameRequests", true);
    EXPECT_EQ(F()->GetPendingGameRequestsCount(), 0);
    Step();
    // One step handles all three reports, in the order they were made, so both records are in the
    // list by the time the requester hears.
    EXPECT_EQ(Heard(), List{"pending true"});
    ASSERT_EQ(F()->GetPendingGameRequestsCount(), 2);
    const FacebookGameRequestDetails* r1 = F()->GetPendingGameRequest(0);
    EXPECT_EQ(r1->requestId, "r1");
    EXPECT_EQ(r1->message, "msg1");
    EXPECT_EQ(r1->data, "data1");
    EXPECT_EQ(r1->from, "from1");
    EXPECT_EQ(F()->GetPendingGameRequest(1)->requestId, "r2");
    EXPECT_EQ(F()->GetPendingGameRequest(-1), nullptr);
    EXPECT_EQ(F()->GetPendingGameRequest(2), nullptr);

    // By record: out of the list at once, then the Java side deletes it.
    F()->GameRequestDeletePending(F()->GetPendingGameRequest(0), ListenDelete("delete"));
    // The record has left the list before Java has answered, so r1 must not be used from here on,
    // and what was number 1 is now number 0.
    ASSERT_EQ(F()->GetPendingGameRequestsCount(), 1);
    EXPECT_EQ(F()->GetPendingGameRequest(0)->requestId, "r2");
    EXPECT_EQ(JavaCalls(), "FacebookManager.deletePendingGameRequest(r1)");
    ReportFromThread("DeletePendingGameRequest", true, 0, "r1");
    Step();
    EXPECT_EQ(Heard(), List{"delete true r1"});
    Report("DeletePendingGameRequest", true, 0, "r1");  // answered once
    EXPECT_EQ(Heard(), List{});

    // By id: the list stays as it is. A second delete while one waits: the first hears
    // failure for its own id.
    F()->GameRequestDeletePending("r2", ListenDelete("first"));
    F()->GameRequestDeletePending("r9", ListenDelete("second"));
    // For a request that was replaced, the id comes from the bridge, which keeps it along with the
    // callback: Java has reported nothing yet.
    EXPECT_EQ(Heard(), List{"first false r2"});
    EXPECT_EQ(F()->GetPendingGameRequestsCount(), 1);
    EXPECT_EQ(JavaCalls(),
              "FacebookManager.deletePendingGameRequest(r2)\n"
              "FacebookManager.deletePendingGameRequest(r9)");
    Report("DeletePendingGameRequest", false, 0, "r9");
    EXPECT_EQ(Heard(), List{"second false r9"});

    // A record that is not listed is not freed here; logging out keeps the pending list.
    FacebookGameRequestDetails outside("r5", "m", "d", "f");
    // This record lives on the stack, so the bridge may use its id for the call but must not take
    // ownership of it.
    F()->GameRequestDeletePending(&outside, ListenDelete("outside"));
    EXPECT_EQ(JavaCalls(), "FacebookManager.deletePendingGameRequest(r5)");
    Report("DeletePendingGameRequest", true, 0, "r5");
    EXPECT_EQ(Heard(), List{"outside true r5"});
    F()->LogOut(nullptr);
    // What is left is r2: deleting by id never took it out of the list, and logging out doesn't
    // either.
    EXPECT_EQ(F()->GetPendingGameRequestsCount(), 1);
    // A new fetch starts from an empty list.
    F()->FetchPendingGameRequests(Listen("again"));
    EXPECT_EQ(F()->GetPendingGameRequestsCount(), 0);
    Report("FetchPendingGameRequests", false);
    EXPECT_EQ(Heard(), List{"again false"});
}

TEST_F(FacebookJniTest, GameRequestsAreAnsweredWithTheirCodeAndUserIds) {
    // The four forms, each to its Java method with its texts and flag in order.
    F()->GameRequest("T", "M", "u1,u2", true, ListenRequest("a"));
    F()->GameRequestActionSend("T", "M", "o", false, ListenRequest("b"));
    // The explicit std::string chooses the overload. A bare literal is a pointer, and C++ prefers
    // turning it into bool over building a string, so it would reach the form with the flag
    // instead.
    F()->GameRequestActionSend("T", "M", "o", std::string("u3"), ListenRequest("c"));
    F()->GameRequestActionAskFor("T", "M", "o", true, ListenRequest("d"));
    EXPECT_EQ(JavaCalls(),
              "FacebookManager.gameRequest(T, M, u1,u2, true)\n"
              "FacebookManager.gameRequestActionSend(T, M, o, false)\n"
              "FacebookManager.gameRequestActionSend(T, M, o, u3)\n"
              "FacebookManager.gameRequestActionAskFor(T, M, o, true)");
    // Each new request answered the one before it with failure.
    EXPECT_EQ(Heard(), (List{"a 1 []", "b 1 []", "c 1 []"}));
    // The earlier three requests were already answered, so this one report reaches only "d".
    // Java's -1 becomes code 1, the same code that a replaced request hears.
    Report("GameRequestResult", false, -1, "");
    EXPECT_EQ(Heard(), List{"d 1 []"});

    const struct {
        // Java's code, which the bridge translates: 1 becomes 0 and is the only one that carries
        // ids, 0 becomes 2, and -1 becomes 1. Another value, such as 2, is not passed on.
        int result;
        const char* ids;
        const char* heard;  // "" for none
        List users;
    } cases[] = {
        {1, "u1,u2,", "d 0 [u1|u2|]", {"u1", "u2", ""}},
        {1, "", "d 0 []", {}},
        {1, "u7", "d 0 [u7]", {"u7"}},
        {0, "u9", "d 2 []", {}},
        {-1, "u9", "d 1 []", {}},
        {2, "u9", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.result) + " '" + c.ids + "'");
        // Filled beforehand so that the check below can tell a list that was cleared from one
        // never touched. It has to end up empty even for the result 2, which answers nobody.
        g_GameRequestResultUsersList = {"stale"};
        F()->GameRequestActionAskFor("T", "M", "o", true, ListenRequest("d"));
        ReportFromThread("GameRequestResult", false, c.result, c.ids);
        Step();
        // heard[0] is the terminating zero for "", so that case expects no answer at all rather
        // than an answer with empty text.
        EXPECT_EQ(Heard(), c.heard[0] ? List{c.heard} : List{});
        EXPECT_EQ(g_GameRequestResultUsersList, c.users);
        // Answered once: a later report finds nobody waiting. A result of no known code
        // answers nothing, so the request still waits for one.
        Report("GameRequestResult", false, 1, "late");
        // For the result 2 this late report is the first one that counts, so it answers the
        // waiting request and leaves nobody waiting when the loop ends.
        EXPECT_EQ(Heard(), c.heard[0] ? List{} : List{"d 0 [late]"});
    }
    JavaCalls();
}

TEST_F(FacebookJniTest, TheShareResultGoesToTheGameManager) {
    ReportFromThread("ShareResult", false, 0, "FB Dialog share need fb app");
    // A share has no callback in the bridge: its result is an event for the game manager, and it
    // too waits for the main thread when it comes from another one.
    EXPECT_EQ(Events(), List{});
    Step();
    EXPECT_EQ(Events(), List{"OnNativeFacebookShareResult(false, FB Dialog share need fb app)"});
    Report("ShareResult", true, 0, "");
    EXPECT_EQ(Events(), List{"OnNativeFacebookShareResult(true, )"});
}

TEST_F(FacebookJniTest, NullStringsFromJavaAreEmpty) {
    const jobject null = nullptr;
    F()->GameRequest("T", "M", "", false, ListenRequest("r"));
    // Called directly because Report() takes C strings, while this needs real Java nulls. The
    // result is 1, so the ids are read, and null ids have to give no ids rather than one empty id.
    eng::JniHelper::callStaticVoidMethod(kBridge, "report", kReportSignature, "GameRequestResult",
                                         false, 1, null, null, null, null);
    EXPECT_EQ(Heard(), List{"r 0 []"});
    eng::JniHelper::callStaticVoidMethod(kBridge, "report", kReportSignature,
                                         "FetchPendingGameRequest", false, 0, null, null, null,
                                         null);
    // A record made only of nulls is still added, with empty fields, and it is accepted although
    // no fetch was asked for.
    ASSERT_EQ(F()->GetPendingGameRequestsCount(), 1);
    EXPECT_EQ(F()->GetPendingGameRequest(0)->requestId, "");
    EXPECT_EQ(F()->GetPendingGameRequest(0)->from, "");
    F()->GameRequestDeletePending("x", ListenDelete("delete"));
    eng::JniHelper::callStaticVoidMethod(kBridge, "report", kReportSignature,
                                         "DeletePendingGameRequest", true, 0, null, null, null,
                                         null);
    // The id heard is the one from the report, here null and so empty, not the "x" that was asked
    // to be deleted.
    EXPECT_EQ(Heard(), List{"delete true "});
    eng::JniHelper::callStaticVoidMethod(kBridge, "report", kReportSignature, "ShareResult", false,
                                         0, null, null, null, null);
    EXPECT_EQ(Events(), List{"OnNativeFacebookShareResult(false, )"});
    NullAnswer("FacebookManager.getMeDetails");
    F()->FetchMeDetails(Listen("me"));
    Report("FetchMeDetails", true);
    // A null text is treated like an empty one: the answer is still true, but there is no record.
    EXPECT_EQ(Heard(), List{"me true"});
    EXPECT_EQ(F()->GetMeDetails(), nullptr);
    JavaCalls();
}

// What the bridge does not offer answers at once with failure and asks Java nothing; the
// score queries answer as for no scores.
TEST_F(FacebookJniTest, OperationsNotOfferedAnswerAtOnce) {
    F()->RenewSystemCredentials(Listen("renew"));
    F()->RequestReadPermission("email", Listen("read"));
    F()->RequestPostPermission("publish", Listen("post"));
    F()->SubmitScore(5, Listen("submit"));
    F()->FetchScores(Listen("scores"));
    F()->InviteFriends("T", "M", [this](int code) { Note("invite " + std::to_string(code)); });
    F()->GameRequestTo("T", "M", "o", "u",
                       [this](int code) { Note("to " + std::to_string(code)); });
    // All seven have answered without a Step() or a report, in the order of the calls. Those that
    // answer with a code give 1, which is also the failure code of a game request.
    EXPECT_EQ(Heard(), (List{"renew false", "read false", "post false", "submit false",
                             "scores false", "invite 1", "to 1"}));
    EXPECT_FALSE(F()->HasPermission("email"));
    F()->OnAppEventActivateApp();
    // The forms with a parameter, for an int, a float, a double and a text, reach no Java method.
    // Only the form with the name alone is sent on.
    F()->OnAppEvent("level", "n", 5);
    F()->OnAppEvent("level", "n", 5.0f);
    F()->OnAppEvent("level", "n", 5.0);
    F()->OnAppEvent("level", "n", "five");
    F()->OnInviteFriendsCompletionResult(0);  // nobody waits
    F()->ClearFetchedScores();
    Answer("FacebookManager.getMeUserId", "1000042");
    // A player id is available, but the leaderboard queries don't even ask for it: the check on
    // the Java calls below would show getMeUserId otherwise.
    EXPECT_EQ(F()->GetMePositionOnLeaderboard(), -1);
    EXPECT_EQ(F()->GetMeScore(), -1);
    EXPECT_EQ(JavaCalls(), "");
    EXPECT_EQ(Heard(), List{});
}

}  // namespace
}  // namespace svtest
