#include "scene/PressableOverlaps.h"

#include <algorithm>

#include "engine/ClipRect.h"
#include "engine/Image.h"
#include "engine/PointerBlocker.h"
#include "engine/PointerHandler.h"
#include "engine/Scene.h"
#include "engine/Text.h"

namespace {

// Rectangles that only touch, or overlap by a rounding error, do not overlap.
constexpr float leastOverlap = 0.0005f;
// Points tried across each overlap to see whether a cover hides it.
constexpr int samplesPerSide = 9;

struct Reachable {
    const SceneObject* object;
    WorldRect bounds;
    bool pressable;  // else a cover: it takes presses and does nothing with them
};

// The objects that take the pointer, the top-most first, as the pointer's hit test looks at them.
void CollectInHitOrder(const SceneObject& object, const SceneObject* takenAsShown, const WorldRect& screen,
                       std::vector<Reachable>& out) {
    if ((!object.ActiveSelf() && &object != takenAsShown) || object.IsDestroyed()) {
        return;
    }
    const auto& children = object.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        CollectInHitOrder(**child, takenAsShown, screen, out);
    }
    // A hidden object's components are not active; taken as shown, they count when enabled.
    const bool shown = object.ActiveInHierarchy();
    bool pressable = false;
    bool cover = false;
    for (const auto& component : object.Components()) {
        const auto* handler = dynamic_cast<const PointerHandler*>(component.get());
        if (!handler || !component->Enabled() || component->IsDestroyed()) {
            continue;
        }
        if (dynamic_cast<const PointerBlocker*>(component.get())) {
            cover = cover || !shown || handler->TakesPointer();
        } else {
            pressable = true;
        }
    }
    if (!pressable && !cover) {
        return;
    }
    const WorldRect bounds = ClipRect::VisibleBounds(object).Intersect(screen);
    if (!bounds.Empty()) {
        out.push_back({&object, bounds, pressable});
    }
}

bool Overlaps(const WorldRect& r) {
    return r.Width() > leastOverlap && r.Height() > leastOverlap;
}

}  // namespace

std::string PathOf(const SceneObject& object) {
    return object.Parent() ? PathOf(*object.Parent()) + "/" + object.Name() : object.Name();
}

namespace {

std::vector<Reachable> ReachableInHitOrder(const Scene& scene, const SceneObject* takenAsShown) {
    WorldRect screen{-1e9f, -1e9f, 1e9f, 1e9f};
    for (const auto& root : scene.RootObjects()) {
        if (root->size.x > 0 && root->size.y > 0) {
            screen = root->WorldBounds();
            break;
        }
    }
    std::vector<Reachable> reachable;
    const auto& roots = scene.RootObjects();
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
        CollectInHitOrder(**root, takenAsShown, screen, reachable);
    }
    return reachable;
}

// Whether a press somewhere in the area could reach the entry at that index: no cover above it lies there.
bool ReachedWithin(const std::vector<Reachable>& reachable, std::size_t index, const WorldRect& area) {
    const auto uncovered = [&](Vec2 point) {
        return std::none_of(reachable.begin(), reachable.begin() + static_cast<std::ptrdiff_t>(index),
                            [&](const Reachable& r) { return !r.pressable && r.bounds.Contains(point); });
    };
    for (int i = 0; i < samplesPerSide; ++i) {
        for (int j = 0; j < samplesPerSide; ++j) {
            const float fx = (static_cast<float>(i) + 0.5f) / samplesPerSide;
            const float fy = (static_cast<float>(j) + 0.5f) / samplesPerSide;
            if (uncovered({area.left + area.Width() * fx, area.bottom + area.Height() * fy})) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

std::vector<PressableOverlap> PressableOverlaps(const Scene& scene, const SceneObject* takenAsShown) {
    const std::vector<Reachable> reachable = ReachableInHitOrder(scene, takenAsShown);
    std::vector<PressableOverlap> overlaps;
    for (std::size_t lower = 0; lower < reachable.size(); ++lower) {
        if (!reachable[lower].pressable) {
            continue;
        }
        for (std::size_t upper = 0; upper < lower; ++upper) {
            if (!reachable[upper].pressable) {
                continue;
            }
            const WorldRect both = reachable[upper].bounds.Intersect(reachable[lower].bounds);
            // Where a cover lies over the lower one, the player cannot aim at it.
            if (Overlaps(both) && ReachedWithin(reachable, lower, both)) {
                overlaps.push_back({PathOf(*reachable[upper].object), PathOf(*reachable[lower].object), both});
            }
        }
    }
    return overlaps;
}

std::vector<PressableArea> PressablesUnder(const Scene& scene, const WorldRect& area) {
    const std::vector<Reachable> reachable = ReachableInHitOrder(scene, nullptr);
    std::vector<PressableArea> under;
    for (std::size_t i = 0; i < reachable.size(); ++i) {
        const WorldRect both = reachable[i].bounds.Intersect(area);
        if (reachable[i].pressable && Overlaps(both) && ReachedWithin(reachable, i, both)) {
            under.push_back({PathOf(*reachable[i].object), reachable[i].bounds});
        }
    }
    return under;
}

namespace {

// How far a text set against a side of its picture keeps from that side, in canvas units: the
// pictures' rims and rounded corners take a few.
constexpr float textMargin = 10;

// The shown texts and the covers, in the order they are drawn: parents before their children.
struct Drawn {
    const SceneObject* object;
    bool text;  // else a cover
};
void CollectInDrawOrder(const SceneObject& object, std::vector<Drawn>& out) {
    if (!object.ActiveSelf() || object.IsDestroyed()) {
        return;
    }
    if (const auto* label = object.GetComponent<Text>();
        label && label->Enabled() && !label->text.empty() && label->color.a > 0) {
        out.push_back({&object, true});
    }
    if (const auto* cover = object.GetComponent<PointerBlocker>(); cover && cover->TakesPointer()) {
        out.push_back({&object, false});
    }
    for (const auto& child : object.Children()) {
        CollectInDrawOrder(*child, out);
    }
}

// The shown texts in drawing order, each with whether a cover drawn after it lies over the whole of it
// (a locked floor's labels under its cover, the building's under an open panel).
std::vector<std::pair<const SceneObject*, bool>> TextsAndWhetherCovered(const Scene& scene) {
    std::vector<Drawn> drawn;
    for (const auto& root : scene.RootObjects()) {
        CollectInDrawOrder(*root, drawn);
    }
    std::vector<std::pair<const SceneObject*, bool>> texts;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        if (!drawn[i].text) {
            continue;
        }
        const WorldRect box = drawn[i].object->WorldBounds();
        const bool covered =
            std::any_of(drawn.begin() + static_cast<std::ptrdiff_t>(i) + 1, drawn.end(),
                        [&](const Drawn& d) { return !d.text && d.object->WorldBounds().Intersect(box) == box; });
        texts.emplace_back(drawn[i].object, covered);
    }
    return texts;
}

bool Below(const SceneObject& object, const SceneObject& above) {
    for (const SceneObject* place = &object; place; place = place->Parent()) {
        if (place == &above) {
            return true;
        }
    }
    return false;
}

}  // namespace

const SceneObject* PictureUnder(const SceneObject& text) {
    for (const SceneObject* object : {&text, static_cast<const SceneObject*>(text.Parent())}) {
        if (const auto* picture = object ? object->GetComponent<Image>() : nullptr; picture && picture->Enabled()) {
            return object;
        }
    }
    return nullptr;
}

std::vector<MisplacedText> MisplacedTexts(const Scene& scene, bool cutsCount) {
    std::vector<MisplacedText> misplaced;
    for (const auto& [object, covered] : TextsAndWhetherCovered(scene)) {
        const Text& label = *object->GetComponent<Text>();
        const WorldRect box = object->WorldBounds();
        // A copy of the binding, which the browser build's compiler (clang 14) cannot capture.
        const SceneObject* textObject = object;
        const auto report = [&](std::string fault) {
            misplaced.push_back({PathOf(*textObject), label.text, std::move(fault)});
        };
        if (cutsCount && !covered && ClipRect::VisibleBounds(*object) != box) {
            report("cut by a clip");
        }
        const SceneObject* pictureObject = PictureUnder(*object);
        if (!pictureObject) {
            continue;
        }
        const WorldRect picture = pictureObject->WorldBounds();
        const float margin = textMargin * pictureObject->WorldScale().x;
        if (box.left < picture.left - leastOverlap || box.right > picture.right + leastOverlap ||
            box.bottom < picture.bottom - leastOverlap || box.top > picture.top + leastOverlap) {
            report("leaves " + PathOf(*pictureObject));
        } else if (label.alignment == TextAlignment::Left && box.left - picture.left < margin - leastOverlap) {
            report("starts against the left of " + PathOf(*pictureObject));
        } else if (label.alignment == TextAlignment::Right && picture.right - box.right < margin - leastOverlap) {
            report("ends against the right of " + PathOf(*pictureObject));
        }
    }
    return misplaced;
}

std::vector<std::string> TextsUnder(const Scene& scene, const WorldRect& area, const SceneObject& drawnOver) {
    std::vector<std::string> under;
    for (const auto& [object, covered] : TextsAndWhetherCovered(scene)) {
        if (!covered && !Below(*object, drawnOver) && Overlaps(ClipRect::VisibleBounds(*object).Intersect(area))) {
            under.push_back(PathOf(*object) + " \"" + object->GetComponent<Text>()->text + "\"");
        }
    }
    return under;
}
