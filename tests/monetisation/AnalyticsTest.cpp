/*
 * Runs the real game against a simulated clock and reads back the lines its attribution and
 * analytics services write to the events file, to pin down what AnalyticsManager sends, to which
 * service and when. A test starts the game, calls the manager, lets game seconds pass and then
 * counts or inspects the recorded lines. The timing matters throughout: attribution starts 2 s
 * into a run and an event leaves 3 s after it is asked for, so waits stop just short of those
 * marks or just past them. The record and the preferences outlive a restart within a test, so
 * counts add up over its launches.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "monetisation/AnalyticsManager.h"
#include "monetisation/RecordedEvents.h"
#include "scene/GameFixture.h"
#include "services/LocalAttributionSdk.h"
#include "store/EventsFile.h"

namespace {

using nlohmann::json;

// The real game with its attribution and analytics services writing events.jsonl in a data folder.
class AnalyticsTest : public GameFixture {
protected:
    // The keys and the recorder are in place before a test calls StartGame, because the first
    // launch writes its analytics lines at once.
    AnalyticsTest() {
        settings.analyticsApiKey = "K3YAPI0000000000000000000000TEST";
        settings.attributionDeveloperKey = "DevKeyForTheTests00022";
        recorded.PutOn(device);
    }

    std::vector<json> Lines() const { return recorded.Lines(); }
    // Keeps the lines that match both names, in the order written, from all launches of the test
    // so far.
    std::vector<json> Lines(const std::string& service, const std::string& operation) const {
        return recorded.Lines(service, operation);
    }
    std::vector<std::string> EventNames(const std::string& service) const { return recorded.EventNames(service); }
    std::string FileText() const { return recorded.Text(); }
    // A started game whose attribution service has started, 2 s in.
    void StartAndSettle() {
        // Attribution starts at 2 s; the extra 0.1 s puts its two lines in the file before a test
        // begins to count. On a first launch that makes five lines: three from analytics, two from
        // attribution.
        StartGame();
        RunSeconds(2.1);
    }

    RecordedEvents recorded{clock};
};

TEST_F(AnalyticsTest, TheFirstLaunchStartsAnalyticsAndAttributionStartsTwoSecondsIntoEveryRun) {
    StartGame();
    std::vector<json> lines = Lines();
    ASSERT_EQ(lines.size(), 3u) << "the first launch starts the analytics service at once";
    EXPECT_EQ(lines[0]["service"], "analytics");
    EXPECT_EQ(lines[0]["operation"], "instance");
    EXPECT_EQ(lines[1]["operation"], "optIn");
    EXPECT_EQ(lines[2]["operation"], "connect");
    EXPECT_TRUE(AnalyticsManager::vellumInitialized);
    RunSeconds(1.9);
    EXPECT_EQ(Lines().size(), 3u);
    RunSeconds(0.2);
    lines = Lines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[3]["service"], "attribution");
    EXPECT_EQ(lines[3]["operation"], "initialise");
    EXPECT_EQ(lines[3]["application"], "") << "started with no application identifier";
    EXPECT_EQ(lines[4]["operation"], "start");
    EXPECT_EQ(lines[3]["time"], "2026-06-01T12:00:02+02:00");
    EXPECT_TRUE(AnalyticsManager::WingPostInitialized);

    // The second launch adds to the same file, so the totals below span both runs: one connect,
    // from the first launch, and two attribution starts, one for each.
    StartGame();
    EXPECT_FALSE(AnalyticsManager::vellumInitialized) << "a later launch waits for its first analytics send";
    RunSeconds(2.1);
    EXPECT_EQ(Lines("analytics", "connect").size(), 1u);
    EXPECT_EQ(Lines("attribution", "start").size(), 2u);
}

TEST_F(AnalyticsTest, AnAdShownSendsOneAttributionEventThreeSecondsLaterAndNoAnalyticsEvent) {
    StartAndSettle();
    LogCapture log;
    AnalyticsManager::onWingpostEvent("ShowMaxInterstitialAds");
    EXPECT_TRUE(log.Contains("onWingpostEvent ShowMaxInterstitialAds"));
    EXPECT_EQ(Lines("attribution", "start").size(), 2u) << "each attribution send starts the service again";
    RunSeconds(2.9);
    EXPECT_TRUE(EventNames("attribution").empty());
    RunSeconds(0.2);
    EXPECT_EQ(EventNames("attribution"), std::vector<std::string>{"ShowMaxInterstitialAds"});
    EXPECT_EQ(Lines("attribution", "event")[0]["parameters"], json::object());
    // Waits well past the delay again, so that a repeated or late analytics send would show up.
    RunSeconds(5);
    EXPECT_EQ(EventNames("attribution").size(), 1u);
    EXPECT_TRUE(EventNames("analytics").empty());
}

// The event's own name is the preference key, set to 1 during the call. That key stops the second
// call, and since it is stored it also stops a call in a later run.
TEST_F(AnalyticsTest, AOnceOnlyEventIsRememberedBeforeItsSendsAndGoesToBothServicesOnceEver) {
    StartAndSettle();
    AnalyticsManager::onEvent("LEVEL30");
    EXPECT_EQ(preferences.GetInt("LEVEL30"), 1) << "written before the sends start";
    EXPECT_TRUE(EventNames("attribution").empty());
    RunSeconds(3.1);
    EXPECT_EQ(EventNames("attribution"), std::vector<std::string>{"LEVEL30"});
    EXPECT_EQ(EventNames("analytics"), std::vector<std::string>{"LEVEL30"});
    // The single opt-in and connect are those of the first launch; sending an event in the same
    // run adds no second pair.
    ASSERT_EQ(Lines("analytics", "optIn").size(), 1u);
    EXPECT_EQ(Lines("analytics", "optIn")[0]["parameters"],
              json({"ip_address", "advertising_id", "developer_device_id", "limit_ad_tracking", "referrer"}));
    EXPECT_EQ(Lines("analytics", "connect").size(), 1u);

    // Compares the whole line count, not just the events, because a repeated call that merely
    // started the attribution service again would leave the event names unchanged.
    const std::size_t linesBefore = Lines().size();
    AnalyticsManager::onEvent("LEVEL30");
    RunSeconds(4);
    EXPECT_EQ(Lines().size(), linesBefore) << "a second call sends nothing";

    // This launch writes attribution start lines of its own, so the total would differ anyway; the
    // check therefore counts events by name.
    StartAndSettle();
    AnalyticsManager::onEvent("LEVEL30");
    RunSeconds(4);
    EXPECT_EQ(EventNames("analytics").size(), 1u) << "nor does a later run";
}

// The first launch has already started analytics, so two direct calls and one send must leave each
// startup line at one. A second connect would mean the guard for the run had failed.
TEST_F(AnalyticsTest, TheAnalyticsServiceStartsOnceARunWithTheFiveParameters) {
    StartAndSettle();
    AnalyticsManager::InitVellumSDK();
    AnalyticsManager::InitVellumSDK();
    AnalyticsManager::In->onDelaySendEvent("FLOOR7");
    RunSeconds(3.1);
    EXPECT_EQ(Lines("analytics", "instance").size(), 1u);
    EXPECT_EQ(Lines("analytics", "optIn").size(), 1u);
    EXPECT_EQ(Lines("analytics", "connect").size(), 1u);
    EXPECT_EQ(EventNames("analytics"), std::vector<std::string>{"FLOOR7"});
    EXPECT_EQ(Lines("analytics", "event")[0]["instance"], 1) << "an instance is named by its number";
}

// This player is seconds into a first run and has seen no ads. MilestoneEventsTest shows 6 floors
// and level 20 each bringing an event to a qualified player, so the silence here comes from the
// player and not from the numbers.
TEST_F(AnalyticsTest, MilestonesOfAPlayerWhoDoesNotQualifyAreDropped) {
    StartAndSettle();
    AnalyticsManager::onNewFloorEvent(6);
    AnalyticsManager::onNewEvent(20);
    RunSeconds(4);
    EXPECT_TRUE(EventNames("attribution").empty());
    EXPECT_TRUE(EventNames("analytics").empty());
}

// Calls both overloads with the values 0 to 17, 36 calls in all, and then the button handler. The
// 4 s wait outlasts the 3 s send delay, so a delayed event would be counted too.
TEST_F(AnalyticsTest, TheTypedEventsSendNothing) {
    StartAndSettle();
    const std::size_t linesBefore = Lines().size();
    for (int value = 0; value <= 17; ++value) {
        AnalyticsManager::SendEvent(static_cast<AnalyticsEvent>(value));
        AnalyticsManager::SendEvent(static_cast<AnalyticsEvent>(value), 3);
    }
    AnalyticsManager::In->OnClick_SendEvent("LevelUp");
    RunSeconds(4);
    EXPECT_EQ(Lines().size(), linesBefore);
}

// Quits 2 s into the 3 s wait. The scene is told of the quit before the session is destroyed;
// after that the checks read only the recorder, which belongs to the fixture and outlives the
// game.
TEST_F(AnalyticsTest, SendsStillWaitingWhenTheGameQuitsAreLost) {
    StartAndSettle();
    AnalyticsManager::In->onDelaySendEvent("FLOOR8");
    RunSeconds(2);
    GetScene().NotifyQuit();
    session.reset();
    EXPECT_TRUE(EventNames("attribution").empty());
    EXPECT_TRUE(EventNames("analytics").empty());
}

// The log capture begins before the game starts, so messages written while the services start up
// are searched as well.
TEST_F(AnalyticsTest, NeitherKeyIsEverWrittenToTheEventsOrTheLog) {
    LogCapture log;
    StartAndSettle();
    AnalyticsManager::onEvent("FLOOR6");
    AnalyticsManager::onWingpostEvent("MaxReward");
    RunSeconds(4);
    // Without this the search could pass on a file to which no event had been written.
    ASSERT_FALSE(EventNames("analytics").empty());
    // Searches the raw text, so a key would be found in whatever field it appeared.
    const std::string text = FileText();
    for (const std::string& key : {settings.analyticsApiKey, settings.attributionDeveloperKey}) {
        EXPECT_EQ(text.find(key), std::string::npos) << key;
        for (const LogLine& line : log.Lines()) {
            EXPECT_EQ(line.message.find(key), std::string::npos) << line.message;
        }
    }
}

// Calls the four callbacks directly, as the SDK would. Each writes one log line with its payload
// unchanged, and the lines are matched to the tags by call order. The two conversion tags differ
// from their method names, so renaming a method must not change its tag.
TEST_F(AnalyticsTest, TheAttributionCallbacksLogTheirPayloadsUnderTheirTags) {
    StartAndSettle();
    AnalyticsManager& manager = *AnalyticsManager::In;
    manager.onConversionDataSuccess(R"({"campaign":"spring"})");
    manager.onConversionDataFail("timeout");
    manager.onAppOpenAttribution(R"({"link":"x"})");
    manager.onAppOpenAttributionFailure("no link");
    const std::vector<json> logged = Lines("attribution", "log");
    ASSERT_EQ(logged.size(), 4u);
    const char* tags[] = {"didReceiveConversionData", "didReceiveConversionDataWithError", "onAppOpenAttribution",
                          "onAppOpenAttributionFailure"};
    const char* texts[] = {R"({"campaign":"spring"})", "timeout", R"({"link":"x"})", "no link"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(logged[i]["tag"], tags[i]);
        EXPECT_EQ(logged[i]["text"], texts[i]);
    }
}

// Needs no game: the parser is called on its own. Values come back as text whatever their JSON
// type, so the number 3 becomes "3".
TEST(LocalAttributionPayload, AnObjectGivesItsFieldsAndAnythingElseNothing) {
    ManualClock clock;
    EventsFile events(clock);
    const LocalAttributionSdk attribution(events);
    const AttributionSdk::Parameters fields = attribution.ParsePayload(R"({"campaign":"spring","clicks":3})");
    EXPECT_EQ(fields, (AttributionSdk::Parameters{{"campaign", "spring"}, {"clicks", "3"}}));
    // The array and the quoted string are valid JSON but not objects, while the others do not
    // parse; both kinds must give an empty result and not an exception.
    for (const char* payload : {"", "not json", "[1,2]", "\"text\"", "{\"cut"}) {
        EXPECT_TRUE(attribution.ParsePayload(payload).empty()) << payload;
    }
}

}  // namespace
