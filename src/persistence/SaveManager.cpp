#include "persistence/SaveManager.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <string_view>
#include <system_error>

#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RawImage.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "floor/CarArrivalTime.h"
#include "floor/WorkerMachineryBehavior.h"
#include "format/NumberSystem.h"
#include "format/NumberText.h"
#include "game/Economy.h"
#include "game/GameManager.h"
#include "game/Income.h"
#include "game/Lvl.h"
#include "game/UpdateData.h"
#include "platform/PreferenceStore.h"
#include "ui/SoundManager.h"
#include "ui/Tutorial.h"
#include "ui/UIChooseProduct.h"
#include "ui/UIGetBonusCoins.h"

namespace {

// The date-time word: bits 0 to 61 hold ticks, bit 63 marks a local time.
constexpr std::uint64_t localTimeMark = std::uint64_t{1} << 63;
constexpr std::int64_t ticksCeiling = std::int64_t{1} << 62;
constexpr std::uint64_t ticksMask = static_cast<std::uint64_t>(ticksCeiling) - 1;
constexpr std::int64_t ticksPerDay = 86400 * LocalDateTime::TicksPerSecond;
// 9999-12-31 23:59:59.9999999, the last moment a date-time holds.
constexpr std::int64_t largestTicks = LocalDateTime::TicksFromCivil({9999, 12, 31, 23, 59, 59}) + 9'999'999;

// An integer as the game writes it, in plain decimal; surrounding spaces and one leading '+' are read as
// the stored-number reading reads them.
template <class Integer>
bool ParseStoredInteger(std::string_view stored, Integer& out) {
    const std::string_view text = StoredNumberDigits(stored);
    Integer value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        return false;
    }
    out = value;
    return true;
}

// Stored text as a log line quotes it: short and printable, so a garbled entry makes one short line.
std::string Quoted(std::string_view text) {
    constexpr std::size_t longestShown = 40;
    std::string shown = "\"";
    for (const char c : text.substr(0, longestShown)) {
        shown += c >= ' ' && c <= '~' ? c : '?';
    }
    shown += text.size() > longestShown ? "...\"" : "\"";
    return shown;
}

// Lines written about the saved game: any while loading means it did not load whole.
int reportsWritten = 0;

void Report(const std::string& what) {
    ++reportsWritten;
    Log::Warning("Saved game: " + what);
}

// Splits on every one of the separators, keeping empty fields.
std::vector<std::string_view> SplitFields(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find_first_of(separators, start);
        if (end == std::string_view::npos) {
            fields.push_back(text.substr(start));
            return fields;
        }
        fields.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

// A design list: one catalogue index and "," per designed floor.
std::vector<std::string> SplitDesignList(std::string_view text) {
    std::vector<std::string> entries;
    for (std::string_view entry : SplitFields(text, ",")) {
        if (!entry.empty()) {
            entries.emplace_back(entry);
        }
    }
    return entries;
}

// An amount of the saved game. Amounts the game only ever writes as 0 or more (everything but coins)
// read as 0 when negative.
double ReadAmount(std::string_view text, const std::string& what, bool negativeAllowed) {
    double value = 0;
    if (!ParseStoredNumber(text, value)) {
        Report(what + " " + Quoted(text) + " is not a number; it reads as 0");
        return 0;
    }
    if (value < 0 && !negativeAllowed) {
        Report(what + " " + Quoted(text) + " is below 0; it reads as 0");
        return 0;
    }
    if (std::fabs(value) > SaveManager::largestStoredAmount) {
        const double capped = std::copysign(SaveManager::largestStoredAmount, value);
        Report(what + " " + Quoted(text) + " is beyond any amount the game makes; it reads as " +
               StoredNumberText(capped));
        return capped;
    }
    return value;
}

// The index a design-list entry names in a catalogue; 0, the catalogue's first, for an entry that is
// missing, not a number or outside the catalogue.
std::size_t CatalogueIndex(const std::vector<std::string>& list, int floor, std::size_t catalogueSize,
                           const std::string& what) {
    const std::string floorName = "floor " + std::to_string(floor);
    if (static_cast<std::size_t>(floor) >= list.size()) {
        Report(floorName + " has no " + what + " entry; it shows " + what + " 0");
        return 0;
    }
    const std::string& entry = list[static_cast<std::size_t>(floor)];
    int index = 0;
    if (!ParseStoredInteger(entry, index)) {
        Report("the " + what + " entry " + Quoted(entry) + " of " + floorName + " is not a number; it shows " + what +
               " 0");
        return 0;
    }
    if (index < 0 || static_cast<std::size_t>(index) >= catalogueSize) {
        Report("the " + what + " entry " + Quoted(entry) + " of " + floorName + " is not in the catalogue of " +
               std::to_string(catalogueSize) + "; it shows " + what + " 0");
        return 0;
    }
    return static_cast<std::size_t>(index);
}

void AppendNumber(std::string& record, double value) {
    char text[kGeneralNumberTextCapacity];
    record.append(text, WriteGeneralNumberText(text, value));
}

}  // namespace

std::string SaveManager::SaveRecord() {
    const GameManager& gm = *GameManager::GM;
    double storeValue = 0;
    for (std::size_t i = 0; i < gm.storageBoxesProfits.size() && static_cast<double>(i) < gm.amountBoxesStore; ++i) {
        storeValue += gm.storageBoxesProfits[i];
    }
    std::string record;
    record.reserve(64 + UpdateData::updates.Size() * 16);
    AppendNumber(record, gm.coins);
    record += '=';
    AppendNumber(record, gm.amountBoxesStore);
    record += '=';
    AppendNumber(record, storeValue);
    record += '=';
    record += std::to_string(gm.openFloors);
    record += ',';
    for (const auto& [key, update] : UpdateData::updates) {
        record += key;
        record += '=';
        record += std::to_string(update->currentUpdate);
        record += ',';
    }
    return record;
}

std::int64_t SaveManager::DateTimeWord(const LocalDateTime& moment) {
    std::int64_t ticks = moment.utcTicks;  // the local time less its offset
    if (ticks < 0) {
        ticks += ticksCeiling;
    }
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(ticks) & ticksMask) | localTimeMark);
}

std::optional<std::int64_t> SaveManager::QuitTimeLocalTicks(const std::string& storedText, const Clock& clock) {
    std::int64_t word = 0;
    if (!ParseStoredInteger(std::string_view(storedText), word)) {
        return std::nullopt;
    }
    const auto bits = static_cast<std::uint64_t>(word);
    std::int64_t ticks = static_cast<std::int64_t>(bits & ticksMask);
    if ((bits & localTimeMark) == 0) {
        // Without the local mark the ticks are the date-time itself (0 is 0001-01-01 00:00:00).
        return ticks <= largestTicks ? std::optional(ticks) : std::nullopt;
    }
    // A UTC moment before 0001-01-01 (a local time early on its first day) was stored 2^62 up.
    if (ticks > ticksCeiling - ticksPerDay) {
        ticks -= ticksCeiling;
    }
    if (ticks > largestTicks + ticksPerDay) {
        return std::nullopt;
    }
    const std::int64_t local = ticks + std::int64_t{clock.OffsetAt(ticks)} * LocalDateTime::TicksPerSecond;
    if (local < 0 || local > largestTicks) {
        return std::nullopt;
    }
    return local;
}

void SaveManager::Save() {
    if (!WriteSave()) {
        return;
    }
    // Trucks pay every few seconds, and a save lost to a killed game would take the player's coins
    // with it: every save is committed at once. Waiting for the disk each time would cost a sync per
    // truck, so that waits once a minute of play: a power cut loses that minute at the most.
    if (Time().unscaledTime - lastSaveOnDiskAt >= secondsBetweenSavesOnDisk) {
        FlushToDisk();
    } else {
        GetScene().Preferences().Commit();
    }
}

bool SaveManager::WriteSave() {
    const GameManager& gm = *GameManager::GM;
    if (saveBlocked || gm.openFloors == 0) {
        return false;
    }
    PreferenceStore& store = GetScene().Preferences();
    store.SetFloat("Version", 1);
    store.SetString("Save", SaveRecord());
    store.SetString("QuitTime", std::to_string(DateTimeWord(GetScene().GetClock().Now())));
    store.SetString("OfflineEarningsOneSecond", StoredNumberText(gm.offlineEarningsOneSecond));
    store.SetInt("Lvl", Lvl::LV->currentLvl);
    store.SetString("Exp", StoredNumberText(Lvl::LV->currentExp));
    return true;
}

void SaveManager::FlushToDisk() {
    GetScene().Preferences().Flush();
    lastSaveOnDiskAt = Time().unscaledTime;
}

void SaveManager::DeleteSave() {
    SaveAndFlush();
    for (const std::function<void()>& call : beforeReset) {
        call();
    }
    PreferenceStore& store = GetScene().Preferences();
    store.SetString("Save", "");
    store.SetString("QuitTime", "");
    store.SetString("OfflineEarningsOneSecond", "");
    store.SetInt("Lvl", 0);
    store.SetString("Exp", "0");
    store.SetString("Products", "");
    store.SetString("Workers", "");
    store.SetString("Walls", "");
    store.SetInt("RatePressed", 0);
    store.SetInt("TutorialStep", 0);
    GameManager& gm = *GameManager::GM;
    gm.openFloors = 0;
    gm.amountBoxesStore = 0;
    gm.coins = 0;
    saveBlocked = true;
    // A reset the player asked for must not come undone by a crash or a power cut.
    FlushToDisk();
}

void SaveManager::SaveAndFlush() {
    WriteSave();
    FlushToDisk();
}

void SaveManager::OnPause() {
    SaveAndFlush();
}

void SaveManager::OnQuit() {
    SaveAndFlush();
}

void SaveManager::OnResume() {
    const Clock& clock = GetScene().GetClock();
    const std::string stored = GetScene().Preferences().GetString("QuitTime");
    std::int64_t quitTicks = 0;
    if (const std::optional<std::int64_t> ticks = QuitTimeLocalTicks(stored, clock)) {
        quitTicks = *ticks;
    } else if (!stored.empty()) {
        Report("the quit time " + Quoted(stored) + " is not a moment; the time away counts from 0001-01-01");
    }
    timeDifference = LocalDateTime::TickDuration{clock.Now().LocalTicks() - quitTicks};
    if (!OffersOfflineEarnings()) {
        return;
    }
    PrepareOfflineEarnings();
    const Tutorial* tutorial = Tutorial::T;
    if (tutorial && tutorial->currentStep == Step::FinishTutorial && tutorial->openPanelEarnings) {
        ShowOfflineEarningsPanel();
    }
}

void SaveManager::ShowOfflineEarningsPanel() {
    SceneObject& panel = *GameManager::GM->panelOfflineEarnings;
    const double offer = panel.GetComponent<UIGetBonusCoins>()->freeCoins;
    if (offer > 0 && NumberSystem::Output(offer) != NumberSystem::Output(0)) {
        panel.SetActive(true);
    }
}

bool SaveManager::OffersOfflineEarnings() const {
    return timeDifference >= std::chrono::seconds(Economy::Current().offline.minimumAwaySeconds) &&
           GameManager::GM->offlineEarningsOneSecond != 0;
}

void SaveManager::PrepareOfflineEarnings() {
    // The game has always counted the time away in single precision.
    const Economy::Offline& pace = Economy::Current().offline;
    float seconds = static_cast<float>(std::chrono::duration<double>(timeDifference).count());
    seconds = seconds < 1 ? 1 : std::min(seconds, static_cast<float>(pace.capSeconds));
    const double payout = GameManager::GM->offlineEarningsOneSecond * static_cast<double>(seconds) / pace.divisor;
    auto& offer = *GameManager::GM->panelOfflineEarnings->GetComponent<UIGetBonusCoins>();
    offer.freeCoins = payout;
    offer.adsCoins = payout * 2;
    offer.freeButton->text = NumberSystem::Output(offer.freeCoins);
    offer.adsButton->text = NumberSystem::Output(offer.adsCoins);
    if (offer.awayTime) {
        const auto away = std::chrono::duration_cast<std::chrono::seconds>(timeDifference).count();
        offer.awayTime->text = away >= pace.minimumAwaySeconds ? AwayText(away) : "";
    }
}

std::string SaveManager::AwayText(std::int64_t seconds) {
    if (seconds >= 86400) {  // a day, whatever the economy caps the payout at
        return "Away 1 day or more";
    }
    const std::int64_t minutes = seconds / 60;
    const std::int64_t hours = minutes / 60;
    if (hours == 0) {
        return "Away " + std::to_string(minutes) + " min";
    }
    const std::string wholeHours = "Away " + std::to_string(hours) + " h";
    return minutes % 60 == 0 ? wholeHours : wholeHours + " " + std::to_string(minutes % 60) + " min";
}

void SaveManager::LoadSave() {
    const int reportsBefore = reportsWritten;
    RestoreSavedGame();
    // The game saves over the record soon: what could not be read stays in a copy.
    if (reportsWritten != reportsBefore) {
        GetScene().Preferences().KeepCopyAside();
    }
}

void SaveManager::RestoreSavedGame() {
    PreferenceStore& store = GetScene().Preferences();
    const std::string record = store.GetString("Save");
    if (record.empty()) {
        // A value of another kind reads as the empty default, the same as no record at all.
        if (store.HasKey("Save") && store.GetString("Save", "?") == "?") {
            Report("the record is not stored as text; a new game starts");
        }
        StartNewGame();
        return;
    }
    carArrivalTime->SetEnabled(true);
    RestoreLevel();

    const std::vector<std::string_view> fields = SplitFields(record, ",=");
    const auto field = [&fields](std::size_t i) { return i < fields.size() ? fields[i] : std::string_view(); };
    if (record.back() != ',') {
        Report("the record does not end with \",\" and may be cut short; what it holds is loaded");
    }

    GameManager& gm = *GameManager::GM;
    int openFloors = 0;
    if (!ParseStoredInteger(field(3), openFloors) || openFloors < 1) {
        // The design lists hold one entry per floor ever opened: they tell how many were.
        const auto designed = static_cast<int>(std::min<std::size_t>(
            SplitDesignList(store.GetString("Products")).size(), static_cast<std::size_t>(gm.currentAmountFloors)));
        Report("the open floor count " + Quoted(field(3)) + " is not a count of open floors; " +
               (designed > 0 ? "it reads as " + std::to_string(designed) + ", the floors the design lists hold"
                             : std::string("floor 0 starts anew")));
        openFloors = designed;
    } else if (openFloors > gm.currentAmountFloors) {
        Report("the open floor count " + Quoted(field(3)) + " is more than the building's " +
               std::to_string(gm.currentAmountFloors) + " floors; it reads as " +
               std::to_string(gm.currentAmountFloors));
        openFloors = gm.currentAmountFloors;
    }
    gm.openFloors = openFloors;
    RestoreFloors(openFloors);

    for (std::size_t i = 4; i + 1 < fields.size(); i += 2) {
        UpdateData::Update* update = UpdateData::updates.Find(std::string(fields[i]));
        if (!update) {
            Report("the upgrade " + Quoted(fields[i]) + " is not one of the building's; it is skipped");
            continue;
        }
        std::int64_t level = 0;
        if (!ParseStoredInteger(fields[i + 1], level) || level < 0) {
            Report("the level " + Quoted(fields[i + 1]) + " of the upgrade " + Quoted(fields[i]) +
                   " is not a level from 0 to " + std::to_string(update->maxUpdate) + "; it is skipped");
            continue;
        }
        if (level > update->maxUpdate) {
            Report("the level " + Quoted(fields[i + 1]) + " of the upgrade " + Quoted(fields[i]) +
                   " is beyond the last level, " + std::to_string(update->maxUpdate) + "; it reads as " +
                   std::to_string(update->maxUpdate));
            level = update->maxUpdate;
        }
        update->currentUpdate = static_cast<int>(level);
    }

    gm.coins = ReadAmount(field(0), "the coin total", true);
    // The wallet has no floor, so a negative total loads as it is; it still deserves a word, since no
    // purchase the game offers leaves coins below 0.
    if (gm.coins < 0) {
        Log::Warning("Saved game: the coin total " + StoredNumberText(gm.coins) +
                     " is below 0; it loads as it is, and nothing can be bought until trucks bring it above 0");
    }
    gm.offlineEarningsOneSecond = ReadAmount(store.GetString("OfflineEarningsOneSecond"), "the rate", false);
    Income::I->OutputProcessing();
    RestoreStore(std::string(field(1)), std::string(field(2)));
    gm.ShowStore();
    PrepareOfflineEarnings();

    // A record that opens no floor would leave the player without a building to play.
    if (emptyFloors.at(0)->ActiveSelf()) {
        if (openFloors > 0) {
            Report("no floor could be opened; floor 0 starts anew");
        }
        gm.openFloors = 0;  // the chooser counts floor 0 in again
        OpenChooserForFirstFloor();
        StartTask(Wait());
    }
}

void SaveManager::RestoreLevel() {
    const PreferenceStore& store = GetScene().Preferences();
    Lvl& lvl = *Lvl::LV;
    int level = store.GetInt("Lvl");
    if (level < 1) {
        Report("the level " + std::to_string(level) + " is not a level from 1 to " + std::to_string(lvl.maxLvl) +
               "; it reads as 1");
        level = 1;
    } else if (level > lvl.maxLvl) {
        Report("the level " + std::to_string(level) + " is beyond the last level, " + std::to_string(lvl.maxLvl) +
               "; it reads as " + std::to_string(lvl.maxLvl));
        level = lvl.maxLvl;
    }
    double experience = ReadAmount(store.GetString("Exp"), "the experience", false);
    if (experience > LargestExperience(level)) {
        Report("the experience " + Quoted(store.GetString("Exp")) + " is far beyond what level " +
               std::to_string(level) + " needs; it reads as " + StoredNumberText(LargestExperience(level)));
        experience = LargestExperience(level);
    }
    lvl.LoadDataLvl(level, experience);
}

double SaveManager::LargestExperience(int level) {
    const Lvl& lvl = *Lvl::LV;
    if (level >= lvl.maxLvl) {
        return largestStoredAmount;  // the last level gathers nothing and shows a full bar
    }
    return lvl.expUpLvl.at(static_cast<std::size_t>(level - 1)) * largestExperienceRatio;
}

void SaveManager::RestoreFloors(int openFloors) {
    PreferenceStore& store = GetScene().Preferences();
    UpdateData& ud = *UpdateData::UD;
    const std::vector<std::string> products = SplitDesignList(store.GetString("Products"));
    std::vector<std::string> workers = SplitDesignList(store.GetString("Workers"));
    std::vector<std::string> walls = SplitDesignList(store.GetString("Walls"));
    for (int i = 0; i < openFloors; ++i) {
        if (static_cast<std::size_t>(i) >= products.size()) {
            Log::Warning("break getsavedProducts.Length = " + std::to_string(products.size()) +
                         " i = " + std::to_string(i));
            break;
        }
        auto& machine = *workersMachinery.at(static_cast<std::size_t>(i))->GetComponent<WorkerMachineryBehavior>();
        machine.spriteBox = ud.products[CatalogueIndex(products, i, ud.products.size(), "product")];
        std::erase(ud.localProducts, machine.spriteBox);
        if (workers.empty()) {
            // Saves from before workers and walls were chosen: every floor has the first of each.
            std::string zeros;
            for (int floor = 0; floor < openFloors; ++floor) {
                zeros += "0,";
            }
            store.SetString("Workers", zeros);
            store.SetString("Walls", zeros);
            workers = SplitDesignList(zeros);
            walls = workers;
        }
        machine.worker->texture = ud.workers[CatalogueIndex(workers, i, ud.workers.size(), "worker")];
        machine.wall->sprite = ud.walls[CatalogueIndex(walls, i, ud.walls.size(), "wall")];
        emptyFloors.at(static_cast<std::size_t>(i))->SetActive(false);
        machine.SetEnabled(true);
    }
    ud.specialListForChoicesProducts = ud.localProducts;
}

void SaveManager::RestoreStore(const std::string& countText, const std::string& valueText) {
    GameManager& gm = *GameManager::GM;
    double count = ReadAmount(countText, "the store count", false);
    if (count > largestStoreCount) {
        Report("the store count " + Quoted(countText) + " is more than the store ever holds; it reads as " +
               StoredNumberText(largestStoreCount));
        count = largestStoreCount;
    }
    gm.amountBoxesStore = count;
    if (count <= 0) {
        return;
    }
    const int level = Lvl::LV->currentLvl;
    double value = ReadAmount(valueText, "the store value", false);
    if (value > LargestExperience(level)) {
        Report("the store value " + Quoted(valueText) + " is far beyond what level " + std::to_string(level) +
               " needs; it reads as " + StoredNumberText(LargestExperience(level)));
        value = LargestExperience(level);
    }
    // The record keeps the store's sum, not its boxes: each restored box carries the average.
    for (double k = 1; k <= count; k += 1) {
        gm.storageBoxesProfits.push_back(value / count);
    }
}

void SaveManager::StartNewGame() {
    Income::I->OutputProcessing();
    OpenChooserForFirstFloor();
    StartTask(Wait());
}

void SaveManager::OpenChooserForFirstFloor() {
    // The first floor's design starts the design lists.
    PreferenceStore& store = GetScene().Preferences();
    for (const char* list : {"Products", "Workers", "Walls"}) {
        store.SetString(list, "");
    }
    GameManager& gm = *GameManager::GM;
    if (gm.panelChooseItem) {
        gm.panelChooseItem->GetComponent<UIChooseProduct>()->workerMachineryBehavior =
            workersMachinery.at(0)->GetComponent<WorkerMachineryBehavior>();
        gm.panelChooseItem->SetActive(true);
    }
    SoundManager::Instance->PlaySound(Sounds::OpenPanel);
}

Task SaveManager::Wait() {
    while (GameManager::GM->panelChooseItem && GameManager::GM->panelChooseItem->ActiveInHierarchy()) {
        co_await WaitSeconds(0.01);
    }
    emptyFloors.at(0)->SetActive(false);
    workersMachinery.at(0)->GetComponent<WorkerMachineryBehavior>()->SetEnabled(true);
    carArrivalTime->SetEnabled(true);
}
