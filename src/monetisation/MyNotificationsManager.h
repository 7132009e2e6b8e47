#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "platform/LocalNotifications.h"

// The reminders that bring an absent player back: a text and the hours until it is due, one a day for
// 49 days. They are handed to the device's notifications whenever the game is paused or quits, and
// cancelled when the player is back.
class MyNotificationsManager : public Component {
public:
    static constexpr const char* moneyWaitingText = "Your money is waiting! We sold random(1000-10k) Items";
    static constexpr const char* spendMoneyText = "Spend your Idle money";

    std::string title;
    std::vector<std::string> messagesLst;
    std::vector<int> hoursLst;

    // The reminders with a text, in order.
    std::vector<Reminder> Reminders() const;

protected:
    void OnCreate() override;
    void OnPause() override;
    void OnResume() override;
    void OnQuit() override;
};
