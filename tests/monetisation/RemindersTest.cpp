/*
 * Checks the daily reminders from the list the manager builds to the schedule written on disk. The
 * first two tests run the game: one reads the manager's texts and hours, the other follows pause,
 * return and quit through a recording notification service. The last one needs no game and gives
 * ReminderFile a hand-moved clock, so the due times in its JSON can be compared exactly.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/ManualClock.h"
#include "monetisation/MyNotificationsManager.h"
#include "scene/GameFixture.h"
#include "store/ReminderFile.h"
#include "store/TemporaryDirectory.h"

namespace {

// The bracketed range is plain text here: the stored message must match it character for
// character.
constexpr const char* firstText = "Your money is waiting! We sold random(1000-10k) Items";
constexpr const char* secondText = "Spend your Idle money";

class RemindersTest : public GameFixture {
protected:
    MyNotificationsManager& Reminders() { return *GetScene().FindComponent<MyNotificationsManager>(); }
};

TEST_F(RemindersTest, FortyNineDailyRemindersAlternateBetweenTheTwoTexts) {
    StartGame();
    const MyNotificationsManager& manager = Reminders();
    ASSERT_EQ(manager.messagesLst.size(), 50u);
    ASSERT_EQ(manager.hoursLst.size(), 50u);
    for (std::size_t i = 0; i < 49; ++i) {
        EXPECT_EQ(manager.messagesLst[i], i % 2 == 0 ? firstText : secondText) << i;
        // Entry 0 is due after 24 hours, entry 1 after 48, and entry 48 after 49 * 24 = 1176.
        EXPECT_EQ(manager.hoursLst[i], 24 * static_cast<int>(i + 1)) << i;
    }
    EXPECT_EQ(manager.hoursLst[48], 1176);
    EXPECT_EQ(manager.messagesLst[49], "") << "the last entry carries no reminder";
    EXPECT_EQ(manager.hoursLst[49], 0);

    const std::vector<Reminder> reminders = manager.Reminders();
    // The two lists hold 50 entries but only 49 become reminders, because the last one has an
    // empty text and 0 hours.
    ASSERT_EQ(reminders.size(), 49u);
    EXPECT_EQ(reminders.front().title, "Cratewick");
    EXPECT_EQ(reminders.back().hoursFromNow, 1176);
}

TEST_F(RemindersTest, PausingOrQuittingSchedulesThemAndComingBackCancelsThem) {
    StartGame();
    RunFrames(1);
    const RecordingNotifications& notifications = Device().notifications;
    EXPECT_EQ(notifications.CancelCount(), 1) << "the start cancels what an earlier run scheduled";
    EXPECT_TRUE(notifications.Scheduled().empty());

    GetScene().NotifyPause(true);
    EXPECT_EQ(notifications.Scheduled().size(), 49u);
    GetScene().NotifyPause(false);
    EXPECT_TRUE(notifications.Scheduled().empty());

    GetScene().NotifyQuit();
    EXPECT_EQ(notifications.Scheduled().size(), 49u);
    // The pause and the quit each scheduled once; coming back only cancelled.
    EXPECT_EQ(notifications.ScheduleCount(), 2);
}

nlohmann::json ReadJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    // Parsing throws when the file is absent or is not whole JSON, which fails the calling test.
    return nlohmann::json::parse(in);
}

TEST(ReminderFile, KeepsTheScheduleWithDueTimesAndEmptiesItWhenCancelled) {
    TemporaryDirectory folder;
    const std::filesystem::path path = folder.Path() / "reminders.json";
    // The offset is in seconds: 7200 is the +02:00 seen in the expected times.
    ManualClock clock(LocalDateTime::FromLocalCivil({2026, 6, 1, 12, 0, 0}, 7200));
    ReminderFile reminders(clock, path);

    reminders.ScheduleAll({{"Cratewick", "first", 24}, {"Cratewick", "second", 1176}});
    nlohmann::json schedule = ReadJson(path);
    EXPECT_EQ(schedule["scheduledAt"], "2026-06-01T12:00:00+02:00");
    ASSERT_EQ(schedule["reminders"].size(), 2u);
    EXPECT_EQ(schedule["reminders"][0]["title"], "Cratewick");
    EXPECT_EQ(schedule["reminders"][0]["text"], "first");
    EXPECT_EQ(schedule["reminders"][0]["due"], "2026-06-02T12:00:00+02:00");
    // 1176 hours are 49 days: 29 of them lead from 1 June to 30 June, and the other 20 to 20 July.
    EXPECT_EQ(schedule["reminders"][1]["due"], "2026-07-20T12:00:00+02:00");

    // After this hour it is 13:00, so 48 hours lead to 3 June at 13:00. A due time still counted
    // from the first schedule would say 12:00.
    clock.Advance(3600);
    reminders.ScheduleAll({{"Cratewick", "only", 48}});
    schedule = ReadJson(path);
    ASSERT_EQ(schedule["reminders"].size(), 1u) << "a new schedule replaces the old one";
    EXPECT_EQ(schedule["reminders"][0]["due"], "2026-06-03T13:00:00+02:00");

    reminders.CancelAll();
    EXPECT_TRUE(ReadJson(path)["reminders"].empty());
    // Neither writing nor cancelling may leave a file with this extra ending beside the schedule.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "reminders.json.new"));
}

}  // namespace
