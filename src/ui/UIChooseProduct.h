#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "platform/Assets.h"

class Image;
class SceneObject;
class Text;
class WorkerMachineryBehavior;

// The chooser's tabs, walked in order; their names are also the keys of the stored design lists.
enum class CHOICE { Products = 0, Workers = 1, Walls = 2 };

// The floor design chooser: a new floor gets its product, its worker and its wall, and DONE
// opens it for production.
class UIChooseProduct : public Component {
public:
    static constexpr std::array<const char*, 3> choiceKeys{"Products", "Workers", "Walls"};

    WorkerMachineryBehavior* workerMachineryBehavior = nullptr;
    std::vector<Image*> productSelection;
    std::vector<Text*> textValueBottom;
    CHOICE currentChoice = CHOICE::Products;
    SceneObject* buttonNext = nullptr;
    SceneObject* buttonPrevious = nullptr;
    SceneObject* buttonDone = nullptr;
    Image* selectedProductImage = nullptr;
    Image* selectedWorkerImage = nullptr;
    Image* selectedWallImage = nullptr;
    const Sprite* selectedProduct = nullptr;
    const Sprite* selectedWorker = nullptr;
    const Sprite* selectedWall = nullptr;
    SceneObject* daw = nullptr;
    std::vector<Image*> topSelectedUI;
    std::vector<const Sprite*> pressedUI;
    std::vector<const Sprite*> simpleUI;
    std::vector<const Sprite*> selectedProductsUI;
    std::string floorKey;
    std::array<std::string, 6> profitTexts;
    std::array<std::string, 6> workerTexts{"+10", "+15%", "+5%", "+8%", "+11%", "+12%"};
    std::array<std::string, 3> choiceTitles{"PROFIT:", "SPEED:", "MOOD:"};
    std::vector<Text*> nameChoiceText;
    std::vector<Image*> imageBottom;
    std::vector<const Sprite*> imageChoiceBottom;
    int choiceIndex = 0;

    // Next (+1) and Previous (−1).
    void SwitchChoice(int direction);
    // A tap on a slot.
    void ChooseProduct(Image* image);
    // DONE.
    void FinishChoice();
    void ApplyChoices();
    // The chosen item's index in the list; with nothing chosen, an index drawn over the whole list,
    // whose item becomes the choice.
    int FindSpriteChoice(const std::vector<const Sprite*>& list, const Sprite*& chosen);
    int FindTextureChoice(const std::vector<const Sprite*>& list, const Sprite*& chosen);

protected:
    void OnShown() override;
    void OnHidden() override;

private:
    void ShowTab();
    // Each opening starts on the product tab, so its header is the one shown pressed.
    void ShowTabHeaders();
    void RemoveMark();
    void MarkChoice(Image* image);
    Image* SelectedImageOfTab() const;
    void AppendToStoredList(const char* key, int index);
};
