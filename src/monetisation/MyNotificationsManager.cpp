#include "monetisation/MyNotificationsManager.h"

#include "engine/Scene.h"

void MyNotificationsManager::OnCreate() {
    messagesLst.resize(messagesLst.size() + 50);
    hoursLst.resize(hoursLst.size() + 50);
    // The last entry keeps its empty text: it carries no reminder.
    for (std::size_t i = 0; i + 1 < messagesLst.size(); ++i) {
        messagesLst[i] = i % 2 == 0 ? moneyWaitingText : spendMoneyText;
        hoursLst.at(i) = 24 * static_cast<int>(i + 1);
    }
}

std::vector<Reminder> MyNotificationsManager::Reminders() const {
    std::vector<Reminder> reminders;
    for (std::size_t i = 0; i < messagesLst.size() && i < hoursLst.size(); ++i) {
        if (!messagesLst[i].empty()) {
            reminders.push_back({title, messagesLst[i], hoursLst[i]});
        }
    }
    return reminders;
}

void MyNotificationsManager::OnPause() {
    GetScene().Notifications().ScheduleAll(Reminders());
}

void MyNotificationsManager::OnQuit() {
    GetScene().Notifications().ScheduleAll(Reminders());
}

// The start of the game arrives as a resume too: a player who is back needs no reminder.
void MyNotificationsManager::OnResume() {
    GetScene().Notifications().CancelAll();
}
