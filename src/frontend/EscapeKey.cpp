/*
 * Looks the scene over afresh on every call: TopPanel picks a direct child of the screen,
 * CloseButtonOf walks down that child's tree, and CloseTopPanel clicks what they find.
 */
#include "frontend/EscapeKey.h"

#include "engine/Button.h"
#include "engine/PointerBlocker.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "frontend/SceneRenderer.h"

SceneObject* EscapeKey::TopPanel(const Scene& scene) {
    const SceneObject* screen = SceneRenderer::ScreenObject(scene);
    if (!screen) {
        return nullptr;
    }
    const auto& children = screen->Children();
    // Backwards, so of two open panels the later child wins.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        SceneObject& candidate = **child;
        const auto* blocker = candidate.GetComponent<PointerBlocker>();
        const bool coversScreen = candidate.size.x >= screen->size.x && candidate.size.y >= screen->size.y;
        if (candidate.ActiveInHierarchy() && coversScreen && blocker && blocker->IsActiveAndEnabled()) {
            return &candidate;
        }
    }
    return nullptr;
}

Button* EscapeKey::CloseButtonOf(const SceneObject& panel) {
    for (const auto& child : panel.Children()) {
        // A hidden child is skipped together with everything beneath it.
        if (!child->ActiveInHierarchy()) {
            continue;
        }
        if (auto* button = child->GetComponent<Button>(); button && button->TakesPointer()) {
            const bool drawnAsClose = button->normalSprite && button->normalSprite->name == "CloseButton";
            if (child->Name() == "Close" || drawnAsClose) {
                return button;
            }
        }
        // Depth first: a child's own button is tried before its descendants, and those before the
        // next sibling.
        if (Button* below = CloseButtonOf(*child)) {
            return below;
        }
    }
    return nullptr;
}

bool EscapeKey::CloseTopPanel(const Scene& scene) {
    const SceneObject* panel = TopPanel(scene);
    Button* close = panel ? CloseButtonOf(*panel) : nullptr;
    // When the top panel has no close button, nothing is clicked and the panels beneath it are not
    // tried.
    if (close) {
        close->Click();
    }
    return close != nullptr;
}
