/*
 * Runs the floor design chooser, in which one set of slots serves three tabs. Showing the panel
 * draws products from a shared pool into the slots, and switching tabs rewrites those same slots.
 * Taps only record a choice for each tab, and nothing reaches the machine until DONE calls
 * ApplyChoices. That step fills in missing choices, stores their indices, resets the chooser's
 * state and raises the count of open floors, so whatever depends on the count has to run after it.
 */
#include "ui/UIChooseProduct.h"

#include <algorithm>

#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RawImage.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "floor/WorkerMachineryBehavior.h"
#include "format/NumberSystem.h"
#include "game/GameManager.h"
#include "game/ProductDataProfit.h"
#include "game/UpdateData.h"
#include "monetisation/AdsManager.h"
#include "monetisation/AnalyticsManager.h"
#include "monetisation/RateMe.h"
#include "persistence/SaveManager.h"
#include "platform/PreferenceStore.h"
#include "ui/Tutorial.h"
#include "ui/UISetFloors.h"

// Draws without repeats, because each sprite leaves the pool as it is drawn. The pool therefore
// needs at least as many sprites as there are slots. selectedProductsUI is only appended to here
// and relies on ApplyChoices having emptied it, since ShowTab reads it by slot number.
void UIChooseProduct::OnShown() {
    // The machine is named by its floor's upgrade key.
    floorKey = workerMachineryBehavior->Object().Name();
    // Row 1 at offset 0 is the floor's present value, and each product's profit text is worked out
    // from it.
    const double basePrice = UpdateData::updates.At(floorKey).GetData(1, 0);
    auto& pool = UpdateData::UD->specialListForChoicesProducts;
    for (std::size_t k = 0; k < productSelection.size(); ++k) {
        const int drawn = GetScene().Rng().Range(0, static_cast<int>(pool.size()));
        const Sprite* product = pool.at(static_cast<std::size_t>(drawn));
        pool.erase(pool.begin() + drawn);
        selectedProductsUI.push_back(product);
        productSelection[k]->sprite = product;
        profitTexts[k] = NumberSystem::Output(ProductDataProfit::PDP->GetDataFirstProfit(basePrice, product->name));
        textValueBottom[k]->text = profitTexts[k];
        nameChoiceText[k]->text = choiceTitles[static_cast<std::size_t>(currentChoice)];
        imageBottom[k]->sprite = imageChoiceBottom[static_cast<std::size_t>(currentChoice)];
    }
    ShowTabHeaders();
}

// Puts the buttons back as the product tab needs them, because OnShown does not set them.
void UIChooseProduct::OnHidden() {
    RemoveMark();
    buttonPrevious->SetActive(false);
    buttonNext->SetActive(true);
    buttonDone->SetActive(false);
}

void UIChooseProduct::RemoveMark() {
    if (daw) {
        GetScene().Destroy(*daw);
        daw = nullptr;
    }
}

// Hangs the mark under the tapped slot's object. The caller removes the old mark first, as daw
// remembers just one and an earlier mark could no longer be destroyed.
void UIChooseProduct::MarkChoice(Image* image) {
    daw = &GetScene().Instantiate(GetScene().Templates().At("Daw"), &image->Object());
}

Image* UIChooseProduct::SelectedImageOfTab() const {
    switch (currentChoice) {
        case CHOICE::Products: return selectedProductImage;
        case CHOICE::Workers: return selectedWorkerImage;
        case CHOICE::Walls: return selectedWallImage;
    }
    return nullptr;
}

// The clamp keeps the tab within 0 to 2, so a step of +1 on Walls gives 3 and stays at 2. The mark
// is taken down and made again because the tabs share the slots: a mark left in place would point
// at an item the player did not choose on the new tab.
void UIChooseProduct::SwitchChoice(int direction) {
    RemoveMark();
    currentChoice = static_cast<CHOICE>(std::clamp(static_cast<int>(currentChoice) + direction, 0, 2));
    ShowTab();
    if (Image* chosen = SelectedImageOfTab()) {
        MarkChoice(chosen);
    }
    ShowTabHeaders();
}

void UIChooseProduct::ShowTabHeaders() {
    for (std::size_t k = 0; k < topSelectedUI.size(); ++k) {
        topSelectedUI[k]->sprite = k == static_cast<std::size_t>(currentChoice) ? pressedUI[k] : simpleUI[k];
    }
}

void UIChooseProduct::ShowTab() {
    const UpdateData& ud = *UpdateData::UD;
    const auto tab = static_cast<std::size_t>(currentChoice);
    for (std::size_t k = 0; k < productSelection.size(); ++k) {
        switch (currentChoice) {
            // The sprites and texts kept by OnShown are shown again, so coming back to this tab
            // does not draw new products.
            case CHOICE::Products:
                productSelection[k]->sprite = selectedProductsUI.at(k);
                textValueBottom[k]->text = profitTexts[k];
                break;
            case CHOICE::Workers:
                productSelection[k]->sprite = ud.worker_sprites.at(k);
                textValueBottom[k]->text = workerTexts[k];
                break;
            case CHOICE::Walls:
                productSelection[k]->sprite = ud.walls.at(k);
                textValueBottom[k]->text = "+10%";
                break;
        }
        nameChoiceText[k]->text = choiceTitles[tab];
        imageBottom[k]->sprite = imageChoiceBottom[tab];
    }
    buttonPrevious->SetActive(currentChoice != CHOICE::Products);
    buttonNext->SetActive(currentChoice != CHOICE::Walls);
    buttonDone->SetActive(currentChoice == CHOICE::Walls);
}

// Records the image as well as the sprite: the image tells SwitchChoice which slot to mark again,
// while the sprite is what ApplyChoices uses, since the slot's own sprite changes with the tab.
void UIChooseProduct::ChooseProduct(Image* image) {
    RemoveMark();
    switch (currentChoice) {
        case CHOICE::Products:
            selectedProductImage = image;
            selectedProduct = image->sprite;
            break;
        case CHOICE::Workers: {
            selectedWorkerImage = image;
            const auto& cards = UpdateData::UD->worker_sprites;
            // The slot shows a card from worker_sprites, but the machine needs the entry of
            // workers at the same index, so both lists must keep the same order. A card that is
            // not found leaves the worker null, and ApplyChoices then draws one.
            const auto card = std::find(cards.begin(), cards.end(), image->sprite);
            selectedWorker = card == cards.end() ? nullptr : UpdateData::UD->workers.at(static_cast<std::size_t>(card - cards.begin()));
            break;
        }
        case CHOICE::Walls:
            selectedWallImage = image;
            selectedWall = image->sprite;
            break;
    }
    MarkChoice(image);
}

// ApplyChoices comes first because the lines below read the raised floor count: with 2 floors open
// before DONE, the count is 3 here and the rate panel may show.
void UIChooseProduct::FinishChoice() {
    ApplyChoices();
    if (RateMe::In && !RateMe::In->IsRateButtonPressedBefore() && GameManager::GM->openFloors > 2) {
        RateMe::In->ShowRatePanel();
    }
    if (UISetFloors::UIF) {
        UISetFloors::UIF->ChangeUIFloors();
    }
    Object().SetActive(false);
}

// chosen is both input and output. A null sprite, or one missing from the list, is replaced by the
// drawn one, so the caller can use it right after the call and it matches the returned index. The
// list must not be empty.
int UIChooseProduct::FindSpriteChoice(const std::vector<const Sprite*>& list, const Sprite*& chosen) {
    const auto found = std::find(list.begin(), list.end(), chosen);
    if (chosen && found != list.end()) {
        return static_cast<int>(found - list.begin());
    }
    const int drawn = GetScene().Rng().Range(0, static_cast<int>(list.size()));
    chosen = list.at(static_cast<std::size_t>(drawn));
    return drawn;
}

int UIChooseProduct::FindTextureChoice(const std::vector<const Sprite*>& list, const Sprite*& chosen) {
    return FindSpriteChoice(list, chosen);
}

// Each number is followed by a comma, so "4,0," with index 2 becomes "4,0,2,". ApplyChoices adds
// one number under every key, which keeps the three lists in step with each other.
void UIChooseProduct::AppendToStoredList(const char* key, int index) {
    PreferenceStore& store = GetScene().Preferences();
    const std::string stored = store.GetString(key) + std::to_string(index) + ",";
    store.SetString(key, stored);
    Log::Info(std::string(" ChoiceTYPE = ") + key + " = " + stored);
}

void UIChooseProduct::ApplyChoices() {
    UpdateData& ud = *UpdateData::UD;
    WorkerMachineryBehavior& machine = *workerMachineryBehavior;
    for (int tab = 0; tab <= static_cast<int>(CHOICE::Walls); ++tab) {
        currentChoice = static_cast<CHOICE>(tab);
        switch (currentChoice) {
            case CHOICE::Products: {
                // With no product tapped, the fallback comes from the products that were on offer,
                // not from the whole list as for workers and walls.
                if (!selectedProduct) {
                    const int offered = GetScene().Rng().Range(0, static_cast<int>(selectedProductsUI.size()));
                    selectedProduct = selectedProductsUI.at(static_cast<std::size_t>(offered));
                }
                choiceIndex = FindSpriteChoice(ud.products, selectedProduct);
                machine.spriteBox = selectedProduct;
                // The chosen product leaves localProducts for good, and the pool is then copied
                // from it. This returns the products that were drawn but not chosen and keeps the
                // chosen one from being offered again.
                std::erase(ud.localProducts, selectedProduct);
                ud.specialListForChoicesProducts = ud.localProducts;
                break;
            }
            case CHOICE::Workers:
                choiceIndex = FindTextureChoice(ud.workers, selectedWorker);
                machine.worker->texture = selectedWorker;
                break;
            case CHOICE::Walls:
                choiceIndex = FindSpriteChoice(ud.walls, selectedWall);
                machine.wall->sprite = selectedWall;
                break;
        }
        AppendToStoredList(choiceKeys[static_cast<std::size_t>(tab)], choiceIndex);
    }
    // Cleared for the next opening: a choice left here would be applied to the next floor, and old
    // sprites in selectedProductsUI would take the first slots.
    currentChoice = CHOICE::Products;
    selectedProductImage = selectedWorkerImage = selectedWallImage = nullptr;
    selectedProduct = selectedWorker = selectedWall = nullptr;
    selectedProductsUI.clear();
    GameManager& gm = *GameManager::GM;
    gm.openFloors += 1;
    if (Tutorial::T && !Tutorial::T->finished) {
        Tutorial::T->CheckFinishStep();
    }
    // Saved after the lists, the floor count and the tutorial step have been brought up to date.
    SaveManager::SM->Save();
    // The lowest count that passes is 6, sent as "FLOOR6".
    if (gm.openFloors > 5 && AdsManager::isVideoCountMeet(1)) {
        AnalyticsManager::onEvent("FLOOR" + std::to_string(gm.openFloors));
    }
    AnalyticsManager::onNewFloorEvent(gm.openFloors);
}
