/*
 * Walks a scene's object tree, works out where each object lands in pixels and queues its
 * pictures, texts and particles in a draw list that Draw flushes to the SDL renderer. Two
 * rectangles travel together: the still one under the letterbox decides the size at which pictures
 * are made, and the one moved by animation decides where they land, so a pose that stretches an
 * object does not change the size asked of the sprite cache. DrawObject hands transform, world
 * placement and clip down to the children and puts the clip back on its way out. Draw stores the
 * view that DrawNotice reads, so a notice comes after Draw.
 */
#include "frontend/SceneRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string_view>
#include <utility>

#include "engine/Animator.h"
#include "engine/ChildrenDrawnWithin.h"
#include "engine/ClipRect.h"
#include "engine/DrawnWithin.h"
#include "engine/Gui.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/RawImage.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frontend/SpriteArt.h"

namespace {

constexpr float radiansToDegrees = 180 / std::numbers::pi_v<float>;
// Behind the letterbox bands.
constexpr SDL_Color bandColour{24, 20, 38, 255};

// Edges rounded one by one, so that rectangles that meet in the world meet in pixels too.
SDL_Rect Pixels(float left, float top, float width, float height) {
    // The size is the difference of two rounded edges, not a rounded size. Left 0.4 and width 1.2
    // give edges 0 and 2, so a width of 2, and a neighbour that starts at 1.6 begins at pixel 2
    // with neither gap nor overlap.
    const int x0 = static_cast<int>(std::lround(left));
    const int y0 = static_cast<int>(std::lround(top));
    return {x0, y0, static_cast<int>(std::lround(left + width)) - x0, static_cast<int>(std::lround(top + height)) - y0};
}

int Rounded(float value) {
    return static_cast<int>(std::lround(value));
}

// Weighted brightness, from 0 to 1 for channels in that range. CopyText compares it with 0.3 and
// 0.55: pure red at 0.299 counts as dark, pure green at 0.587 as light, and a middle grey as
// neither.
float Luminance(Color c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

// A fraction that looks random but is the same for the same particle every frame.
float Scatter(int index, float salt) {
    // The large factor throws neighbouring indices far apart, and subtracting the floor leaves a
    // positive fraction for negative values too: -2.3 becomes 0.7. Another salt gives the same
    // particle an unrelated second number.
    const float x = std::sin(static_cast<float>(index) * 12.9898f + salt * 78.233f) * 43758.5453f;
    return x - std::floor(x);
}

// Whether the rectangle, grown by the margins on each side, meets the shown one.
bool Meets(const SDL_Rect& shown, float left, float top, float width, float height, float marginX, float marginY) {
    // The comparisons are strict, so a rectangle that merely touches the edge is out: with 0 to
    // 100 shown, a left of 100 does not meet it. A rectangle without size that lies inside still
    // does.
    return left - marginX < static_cast<float>(shown.x + shown.w) &&
           top - marginY < static_cast<float>(shown.y + shown.h) &&
           left + width + marginX > static_cast<float>(shown.x) && top + height + marginY > static_cast<float>(shown.y);
}

// The components that decide how an object and all below it are drawn, found in one look over its
// components: the first of each class counts, as a lookup by class finds it.
struct DrawingTraits {
    const Animator* animator = nullptr;  // when it plays
    bool clips = false;
    const DrawnWithin* within = nullptr;                  // when it holds
    const ChildrenDrawnWithin* childrenWithin = nullptr;  // when it holds
    bool hasParticles = false;

    // The seen flags record the first live component of a class whether or not it is enabled. A
    // disabled first Animator therefore leaves the pointer null even if an enabled one follows.
    explicit DrawingTraits(const SceneObject& object) {
        bool animatorSeen = false;
        bool clipSeen = false;
        bool withinSeen = false;
        bool childrenWithinSeen = false;
        for (const auto& component : object.Components()) {
            if (component->IsDestroyed()) {
                // A destroyed component must not use up its class's turn, so it is passed over
                // before any flag is set.
                continue;
            }
            if (const auto* found = component->As<Animator>()) {
                // std::exchange returns the old flag while setting it, so this test can succeed
                // for the first Animator alone.
                if (!std::exchange(animatorSeen, true) && found->IsActiveAndEnabled()) {
                    animator = found;
                }
            } else if (component->As<ClipRect>()) {
                if (!std::exchange(clipSeen, true)) {
                    clips = component->IsActiveAndEnabled();
                }
            } else if (const auto* bounds = component->As<DrawnWithin>()) {
                if (!std::exchange(withinSeen, true) && bounds->IsActiveAndEnabled()) {
                    within = bounds;
                }
            } else if (const auto* childBounds = component->As<ChildrenDrawnWithin>()) {
                if (!std::exchange(childrenWithinSeen, true) && childBounds->IsActiveAndEnabled()) {
                    childrenWithin = childBounds;
                }
            } else if (component->As<ParticleSystem>()) {
                // Noted without asking whether it is enabled; the drawing loop asks that itself.
                hasParticles = true;
            }
        }
    }
};

}  // namespace

// The texts are built from an answer of the sprites, which works because sprites is declared
// before texts in the class: members are built in the order of declaration.
SceneRenderer::SceneRenderer(SDL_Renderer* target)
    : renderer(target), sprites(target), texts(target, sprites.StreamsCoverPictures()) {
    // The software renderer draws into the window's own pixels, which stay as they are between frames.
    SDL_RendererInfo info;
    // SDL_GetRendererInfo returns 0 on success, and the name is read only then, as info is not
    // filled in otherwise.
    drawList.keepsPicture = SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name) == "software";
    keepsScaledCopies = drawList.keepsPicture;
    drawList.blendsCoverCopies = sprites.StreamsCoverPictures();
}

// Both sides must be positive, so a root with a width but no height is passed over. Whether the
// root is active is not asked. Null when no root has a size, which both ViewOf and DrawGuiLabels
// allow for.
const SceneObject* SceneRenderer::ScreenObject(const Scene& scene) {
    for (const auto& root : scene.RootObjects()) {
        if (root->size.x > 0 && root->size.y > 0) {
            return root.get();
        }
    }
    return nullptr;
}

Letterbox SceneRenderer::ViewOf(const Scene& scene, Vec2 outputPixels) {
    const SceneObject* screen = ScreenObject(scene);
    if (!screen) {
        // Without a screen object the view is as large in world units as the output is in pixels,
        // centred on the origin.
        return Letterbox({0, 0}, outputPixels, outputPixels);
    }
    const Vec3 centre = screen->WorldPosition();
    const Vec3 scale = screen->WorldScale();
    // A mirrored object has a negative scale, but its size must stay positive.
    return Letterbox({centre.x, centre.y}, {screen->size.x * std::abs(scale.x), screen->size.y * std::abs(scale.y)},
                     outputPixels);
}

void SceneRenderer::Draw(Scene& scene, const Letterbox& letterbox) {
    view = letterbox;
    if (sprites.Size() == 0) {
        // Every picture is new (the first frame): a first walk only notes them, to be made side by side.
        sprites.StartGathering();
        // The same walk as the real one below, so the pictures noted are those the frame will ask
        // for, at the same sizes.
        DrawScene(scene);
        sprites.MakeGathered();
    }
    // DrawObject puts back whatever clip it finds, so a clip left here would hold for the whole
    // frame.
    drawList.SetClip(std::nullopt);
    const Vec2 output = view.OutputPixels();
    drawList.Begin({Rounded(output.x), Rounded(output.y)}, bandColour);
    DrawScene(scene);
    drawList.Flush(renderer);
}

// Roots start from the identity transform and no parent placement. The labels are queued last and
// so lie over every object.
void SceneRenderer::DrawScene(Scene& scene) {
    for (const auto& root : scene.RootObjects()) {
        DrawObject(*root, {}, nullptr);
    }
    DrawGuiLabels(scene.GuiPass(), ScreenObject(scene));
}

void SceneRenderer::EndFrame() {
    sprites.EndFrame();
    texts.EndFrame();
}

// An inactive or destroyed object ends the walk for everything below it. Once the clip has been
// changed, each way out has to put the outer one back.
void SceneRenderer::DrawObject(const SceneObject& object, const PixelTransform& inherited,
                               const SceneObject::Placement* parentPlacement) {
    if (!object.ActiveSelf() || object.IsDestroyed()) {
        return;
    }
    const SceneObject::Placement placement = object.WorldPlacementUnder(parentPlacement);
    const Vec3 world = placement.position;
    const Vec3 worldScale = placement.scale;
    const float worldWidth = object.size.x * std::abs(worldScale.x);
    const float worldHeight = object.size.y * std::abs(worldScale.y);
    // World y runs upwards and pixel y downwards, so the top edge is the centre plus half the
    // height.
    const Vec2 topLeft = view.WorldToPixel({world.x - worldWidth / 2, world.y + worldHeight / 2});
    const float scale = view.Scale();

    Placement place{};
    place.left = topLeft.x;
    place.top = topLeft.y;
    place.width = worldWidth * scale;
    place.height = worldHeight * scale;
    place.worldX = world.x;
    place.worldHeight = worldHeight;
    // Taken from the vertical scale and without animation; whoever needs the animated size
    // multiplies the stretch in.
    place.unitsToPixels = std::abs(worldScale.y) * scale;

    const Vec2 drawnTopLeft = inherited.Apply(topLeft);
    const DrawingTraits traits(object);
    AnimatorPose pose;
    if (traits.animator) {
        pose = AnimatorPose::Of(traits.animator->CurrentState(), traits.animator->StateTime());
    }
    const float drawnWidth = place.width * inherited.scaleX;
    const float drawnHeight = place.height * inherited.scaleY;
    // The pivot is measured on the rectangle as the ancestors have already moved it: the middle
    // across, and pivotY as a fraction of the height down from the top.
    const Vec2 pivot{drawnTopLeft.x + drawnWidth / 2, drawnTopLeft.y + drawnHeight * pose.pivotY};
    // Scaling by s and then moving by p * (1 - s) leaves the point p in place. With a scale of 0.5
    // and a pivot at x 200 the move is 100: 200 stays at 200, while 100 comes to 150. The lift is
    // subtracted because smaller y is higher on the screen.
    const PixelTransform own{pose.scaleX, pose.scaleY, pivot.x * (1 - pose.scaleX),
                             pivot.y * (1 - pose.scaleY) - pose.liftY * drawnHeight};
    // The inherited transform is applied first and the object's own pose second. The order
    // matters, since the pivot above is given in pixels that the inherited transform has already
    // moved.
    const PixelTransform transform = own.After(inherited);
    const Vec2 movedTopLeft = transform.Apply(topLeft);
    place.drawLeft = movedTopLeft.x;
    place.drawTop = movedTopLeft.y;
    place.drawWidth = place.width * transform.scaleX;
    place.drawHeight = place.height * transform.scaleY;

    // A clip keeps everything below it within its rectangle.
    const std::optional<SDL_Rect> outerClip = drawList.Clip();
    // The clip is taken from the still rectangle, so animation neither moves nor scales the
    // window, and it is cut with the outer clip, so nested clips can only narrow.
    if (traits.clips) {
        SDL_Rect area = Pixels(place.left, place.top, place.width, place.height);
        // Where the two share no pixel, an empty rectangle has to be set: leaving the clip unset
        // would mean no clip at all.
        if (outerClip && !SDL_IntersectRect(&area, &*outerClip, &area)) {
            area = {0, 0, 0, 0};
        }
        drawList.SetClip(area);
    }
    const Vec2 output = view.OutputPixels();
    SDL_Rect shown{0, 0, Rounded(output.x), Rounded(output.y)};
    if (const std::optional<SDL_Rect> clip = drawList.Clip()) {
        shown = *clip;
    }
    // Returning here skips the children too, so DrawnWithin is a promise for the whole subtree.
    // The margin is in the object's own units and is brought to animated pixels before the test.
    if (traits.within && drawList.leaveOutHidden &&
        !Meets(shown, place.drawLeft, place.drawTop, place.drawWidth, place.drawHeight,
               traits.within->margin * place.unitsToPixels * transform.scaleX,
               traits.within->margin * place.unitsToPixels * transform.scaleY)) {
        drawList.SetClip(outerClip);
        return;  // nothing of it can be seen
    }
    // An object off screen skips its own components, but its children are still walked, as they
    // may lie outside its rectangle. Particles fly beyond the rectangle, so an object that has
    // them is not skipped.
    const bool onScreen = Meets(shown, place.drawLeft, place.drawTop, place.drawWidth, place.drawHeight, 0, 0);
    if (onScreen || traits.hasParticles) {
        // An object's pictures lie under its texts, and its particles fly over both.
        for (const auto& component : object.Components()) {
            if (!component->IsActiveAndEnabled()) {
                continue;
            }
            if (const auto* image = component->As<Image>()) {
                DrawImage(*image, place, pose);
            } else if (const auto* raw = component->As<RawImage>()) {
                DrawRawImage(*raw, place, pose);
            }
        }
        for (const auto& component : object.Components()) {
            if (!component->IsActiveAndEnabled()) {
                continue;
            }
            if (const auto* text = component->As<Text>()) {
                DrawText(*text, place, pose);
            } else if (const auto* particles = component->As<ParticleSystem>()) {
                DrawParticles(*particles, place);
            }
        }
    }
    // With leaveOutHidden off this stays null, and no child is tested before it is walked.
    const ChildrenDrawnWithin* childBounds = drawList.leaveOutHidden ? traits.childrenWithin : nullptr;
    for (const auto& child : object.Children()) {
        if (!childBounds || MayShow(*child, placement, transform, childBounds->margin, shown)) {
            DrawObject(*child, transform, &placement);
        }
    }
    // The next sibling must be drawn under the clip this object was given, not the one it set.
    drawList.SetClip(outerClip);
}

// Repeats the placement steps of DrawObject, and has to stay in step with them. The child's own
// pose is not counted, so whatever its animator adds must fit within the margin, which is in the
// child's units.
bool SceneRenderer::MayShow(const SceneObject& child, const SceneObject::Placement& parentPlacement,
                            const PixelTransform& inherited, float margin, const SDL_Rect& shown) const {
    const SceneObject::Placement placement = child.WorldPlacementUnder(&parentPlacement);
    const float width = child.size.x * std::abs(placement.scale.x);
    const float height = child.size.y * std::abs(placement.scale.y);
    const Vec2 topLeft =
        inherited.Apply(view.WorldToPixel({placement.position.x - width / 2, placement.position.y + height / 2}));
    const float scaleX = view.Scale() * inherited.scaleX;
    const float scaleY = view.Scale() * inherited.scaleY;
    return Meets(shown, topLeft.x, topLeft.y, width * scaleX, height * scaleY,
                 margin * std::abs(placement.scale.x) * scaleX, margin * std::abs(placement.scale.y) * scaleY);
}

// The tint goes in and out: after the call it holds what the copy has yet to apply, so callers
// must pass on the changed value and not the one they started with.
const SpriteCache::Picture& SceneRenderer::TintedPicture(std::string_view name, int width, int height, Color& tint) {
    const SpriteCache::Picture& plain = sprites.Get(name, width, height);
    // A shade keeps its tint for the copy, which lays one colour over fastest; other pictures take it in.
    if (plain.uniform || tint == Colors::White) {
        return plain;
    }
    const Color baked = tint;
    // The colour and its alpha are now in the picture; left in the tint they would be applied
    // twice.
    tint = Colors::White;
    return sprites.Get(name, width, height, baked);
}

// Picks one of three ways: a strip laid in bands, a copy from a picture scaled beforehand, or a
// plain copy that the renderer scales and turns.
void SceneRenderer::AddPicture(std::string_view name, const SpriteCache::Picture& picture, const SDL_Rect& source,
                               const SDL_Rect& destination, Color tint, double angleDegrees, SDL_Point pivot,
                               std::optional<SDL_Rect> clip) {
    // A uniform picture's texture holds its colour alone; its cover comes with the copy.
    if (picture.uniform) {
        // A tint alpha of 0.8 on a shade with a cover of 0.5 is copied at 0.4.
        tint.a *= picture.uniformCover;
    }
    if (picture.uniform && picture.textureHeight < picture.height) {
        if (angleDegrees == 0 && source.w == destination.w && source.h == destination.h) {
            // Every row of a shade is alike: its strip laid down band by band gives the same pixels.
            for (int row = 0; row < source.h; row += picture.textureHeight) {
                // The last band takes what is left: 100 rows from a strip of 32 go down as 32, 32,
                // 32 and 4. Each band reads from row 0 of the texture, which has no further rows
                // to offer.
                const int rows = std::min(picture.textureHeight, source.h - row);
                drawList.AddCopy(picture.texture, {source.x, 0, source.w, rows},
                                 {destination.x, destination.y + row, destination.w, rows}, true, tint, 0, {}, clip);
            }
            return;
        }
        // Scaled or turned, a copy is made from the whole picture.
        drawList.AddCopy(sprites.GetWhole(name, picture.width, picture.height).texture, source, destination, true, tint,
                         angleDegrees, pivot, clip);
        return;
    }
    // Even an opaque shade is blended, because its cover travels in the tint's alpha.
    const bool blended = !picture.opaque || picture.uniform;
    // A copy scaled whole, cut by no clip, comes out the same from the picture scaled beforehand.
    const auto holds = [&](const std::optional<SDL_Rect>& area) {
        // No clip holds the destination whole. A destination from 10 to 30 under a clip from 0 to
        // 20 keeps only 10 to 20, so it fails and takes the plain copy.
        SDL_Rect both;
        return !area || (SDL_IntersectRect(&*area, &destination, &both) && SDL_RectEquals(&both, &destination));
    };
    if (keepsScaledCopies && angleDegrees == 0 && (source.w != destination.w || source.h != destination.h) &&
        destination.w > 0 && destination.h > 0 && holds(clip) && holds(drawList.Clip())) {
        // When no scaled picture comes back, the plain copy below does the work.
        if (SDL_Texture* scaled = sprites.Scaled(picture, source, destination.w, destination.h)) {
            drawList.AddCopy(scaled, {0, 0, destination.w, destination.h}, destination, blended, tint, 0, {}, clip);
            return;
        }
    }
    drawList.AddCopy(picture.texture, source, destination, blended, tint, angleDegrees, pivot, clip,
                     picture.opaqueInside);
}

void SceneRenderer::CopyPicture(std::string_view name, int makeWidth, int makeHeight, const SDL_Rect& destination,
                                Color tint, double angleDegrees, const Vec2* pivot) {
    // Checked before the cache is asked, so that no picture is made for a copy that would show
    // nothing.
    if (destination.w <= 0 || destination.h <= 0 || tint.a <= 0) {
        return;
    }
    // This may change the tint, so it has to come before the tint is passed on below.
    const SpriteCache::Picture& picture = TintedPicture(name, makeWidth, makeHeight, tint);
    const SDL_Point centre =
        pivot ? SDL_Point{Rounded(pivot->x), Rounded(pivot->y)} : SDL_Point{destination.w / 2, destination.h / 2};
    AddPicture(name, picture, {0, 0, picture.width, picture.height}, destination, tint, angleDegrees, centre);
}

// A full image goes out as repeated pieces, as a rig or as one picture, tested in that order. A
// partly filled one skips the first two and is cut from the single picture of its sprite's name.
void SceneRenderer::DrawImage(const Image& image, const Placement& place, const AnimatorPose& pose) {
    if (!image.sprite) {
        return;
    }
    // A copy, so that fading with the pose does not alter the image's own colour.
    Color tint = image.color;
    tint.a *= pose.alpha;
    const SDL_Rect still = Pixels(place.left, place.top, place.width, place.height);
    SDL_Rect drawn = Pixels(place.drawLeft, place.drawTop, place.drawWidth, place.drawHeight);
    const float fill = image.FillAmount();
    if (image.fillMethod == ImageFill::Simple || fill >= 1) {
        if (const float repeat = SpriteArt::RepeatHeightInWidths(image.sprite->name); repeat > 0) {
            DrawRepeated(image.sprite->name, still.w, repeat, drawn, tint);
        } else if (const SpriteRig* rig = SpriteArt::RigOf(image.sprite->name)) {
            DrawRig(*rig, place, pose, tint);
        } else {
            CopyPicture(image.sprite->name, still.w, still.h, drawn, tint);
        }
        return;
    }
    if (fill <= 0) {
        return;
    }
    // A bar shows the part of its picture that it is filled to, from the left or from the bottom.
    const SpriteCache::Picture& picture = TintedPicture(image.sprite->name, still.w, still.h, tint);
    SDL_Rect source{0, 0, picture.width, picture.height};
    if (image.fillMethod == ImageFill::Horizontal) {
        // Source and destination are cut by the same fraction, so the picture is uncovered rather
        // than squeezed: at a fill of 0.25 a picture 200 wide gives its left 50 columns. At least
        // one column is kept so the source is never empty.
        source.w = std::max(1, Rounded(static_cast<float>(picture.width) * fill));
        drawn.w = Rounded(static_cast<float>(drawn.w) * fill);
    } else {
        source.h = std::max(1, Rounded(static_cast<float>(picture.height) * fill));
        // The lower rows are taken: of 80 rows at a fill of 0.25, the 20 from row 60 on. The
        // destination moves down by the missing height, which keeps its bottom edge in place.
        source.y = picture.height - source.h;
        const int height = Rounded(static_cast<float>(drawn.h) * fill);
        drawn.y += drawn.h - height;
        drawn.h = height;
    }
    AddPicture(image.sprite->name, picture, source, drawn, tint);
}

void SceneRenderer::DrawRepeated(std::string_view name, int width, float pieceHeightInWidths,
                                 const SDL_Rect& destination, Color tint) {
    // At least 1, as this is both a divisor and the step of the loop below.
    const int pieceHeight = std::max(1, Rounded(static_cast<float>(width) * pieceHeightInWidths));
    const SpriteCache::Picture& picture = TintedPicture(name, width, pieceHeight, tint);
    const int bottom = destination.y + destination.h;
    const int outputHeight = Rounded(view.OutputPixels().y);
    // Only the pieces on screen: the shaft runs the building's whole height.
    const int firstOnScreen = std::max(0, -destination.y / pieceHeight);
    // With the destination at -250 and pieces of 100, two whole pieces lie above the output and
    // the first one drawn starts at -50. A destination that starts below the top gives 0.
    for (int y = destination.y + firstOnScreen * pieceHeight; y < bottom && y < outputHeight; y += pieceHeight) {
        // The last piece is cut at the bottom, in source and destination alike, rather than
        // squeezed.
        const int height = std::min(pieceHeight, bottom - y);
        AddPicture(name, picture, {0, 0, picture.width, height}, {destination.x, y, destination.w, height}, tint);
    }
}

// Parts are given as fractions of the body's rectangle. The body is drawn first and the parts
// follow in list order, each over those before it.
void SceneRenderer::DrawRig(const SpriteRig& rig, const Placement& place, const AnimatorPose& pose, Color tint) {
    const SDL_Rect still = Pixels(place.left, place.top, place.width, place.height);
    const SDL_Rect drawn = Pixels(place.drawLeft, place.drawTop, place.drawWidth, place.drawHeight);
    CopyPicture(rig.body, still.w, still.h, drawn, tint);
    // How far animation has stretched the body; the lower bound of 1 keeps an empty rectangle from
    // dividing by zero.
    const float stretchX = place.drawWidth / std::max(place.width, 1.0f);
    const float stretchY = place.drawHeight / std::max(place.height, 1.0f);
    for (const RigPart& part : rig.parts) {
        const float width = part.width * place.width;
        const float height = part.height * place.height;
        // Offsets are worked out in still pixels, then stretched and added to the moved corner.
        // For a body 200 wide, a centre of 0.25 and a width of 0.1 give an offset of 50 - 10 = 40.
        float left = place.drawLeft + (part.centreX * place.width - width / 2) * stretchX;
        float drawnWidth = width;
        float top = place.drawTop + (part.centreY * place.height - height / 2) * stretchY;
        double angle = 0;
        switch (part.motion) {
            case PartMotion::Roll: {
                // Distance over radius is the angle a wheel has rolled, both in world units: at x
                // 3 with a radius of 0.5 it is 6 radians, about 344 degrees. As it follows
                // position alone, the wheel stops when the object does and turns back when it
                // reverses.
                const float radius = part.height * place.worldHeight / 2;
                angle = radius > 0 ? std::fmod(place.worldX / radius * radiansToDegrees, 360.0f) : 0;
                break;
            }
            case PartMotion::Swing:
                angle = pose.swing * part.amount * radiansToDegrees;
                break;
            case PartMotion::Slide:
                top += pose.slide * part.amount * place.height * stretchY;
                break;
            case PartMotion::Spin: {
                // Seen from the side a turning blade narrows to its edge and widens again; its picture
                // is made once, at full width.
                drawnWidth = width * std::max(0.12f, std::abs(std::cos(pose.spin + part.amount)));
                // Half the lost width goes to the left, so the blade narrows about its middle: 40
                // wide drawn at 20 moves in by 10.
                left += (width - drawnWidth) / 2 * stretchX;
                break;
            }
            case PartMotion::Scroll: {
                const int makeHeight = Rounded(height);
                // Measured from the rounded height, the one the belt's picture is made at.
                const float period = part.amount * static_cast<float>(makeHeight);
                if (period <= 0) {
                    // Leaves the switch only, so a belt without a period is still drawn below as a
                    // part at rest; fmod by zero is avoided as well.
                    break;
                }
                // One period wider than the belt, and slid back by the travel within a period.
                const float shift = std::fmod(pose.scroll * place.unitsToPixels, period);
                // A copy, because TintedPicture may turn it white while the parts that follow need
                // the original tint.
                Color beltTint = tint;
                const SpriteCache::Picture& belt =
                    TintedPicture(part.sprite, Rounded(width + period), makeHeight, beltTint);
                AddPicture(part.sprite, belt, {0, 0, belt.width, belt.height},
                           Pixels(left - shift * stretchX, top, (width + period) * stretchX, height * stretchY),
                           beltTint, 0, {}, Pixels(left, top, width * stretchX, height * stretchY));
                // The belt is already queued, so the common copy after the switch is skipped.
                continue;
            }
        }
        const SDL_Rect destination = Pixels(left, top, drawnWidth * stretchX, height * stretchY);
        const Vec2 pivot{part.pivotX * static_cast<float>(destination.w),
                         part.pivotY * static_cast<float>(destination.h)};
        CopyPicture(part.sprite, Rounded(width), Rounded(height), destination, tint, angle, &pivot);
    }
}

void SceneRenderer::DrawRawImage(const RawImage& image, const Placement& place, const AnimatorPose& pose) {
    if (!image.texture) {
        return;
    }
    Color tint = image.color;
    tint.a *= pose.alpha;
    const SDL_Rect still = Pixels(place.left, place.top, place.width, place.height);
    CopyPicture(image.texture->name, still.w, still.h,
                Pixels(place.drawLeft, place.drawTop, place.drawWidth, place.drawHeight), tint);
}

// Renders the text, fits it into the rectangle, then queues shadow or rim before the letters, so
// that the letters lie on top.
void SceneRenderer::CopyText(const std::string& text, float pixelSize, bool bold, float left, float top, float width,
                             float height, float alignX, Color color, bool wrap, float outlinePixels,
                             Color outlineColor) {
    if (pixelSize < 3 || color.a <= 0) {
        return;
    }
    const int size = Rounded(pixelSize);
    // At least 1, because a width of 0 asks the text cache for a single unwrapped line.
    const int wrapWidth = std::max(1, Rounded(width));
    const auto lineAlign = alignX < 0.25f   ? TextCache::LineAlign::Left
                           : alignX > 0.75f ? TextCache::LineAlign::Right
                                            : TextCache::LineAlign::Centre;
    const TextCache::Rendered* rendered = texts.Get(text, size, bold, color, wrap ? wrapWidth : 0, lineAlign);
    if (!rendered) {
        return;
    }
    // A text too wide for its rectangle is broken into lines where two fit, as labels do, and shrunk
    // where it still does not fit, rather than spill over its neighbours.
    int lineWidth = wrap ? wrapWidth : 0;
    if (!wrap && static_cast<float>(rendered->width) > width && height >= static_cast<float>(rendered->height) * 1.8f) {
        if (const TextCache::Rendered* lines = texts.Get(text, size, bold, color, wrapWidth, lineAlign)) {
            rendered = lines;
            lineWidth = wrapWidth;
        }
    }
    float fit = wrap ? 1.0f : std::min(1.0f, width / static_cast<float>(rendered->width));
    if (lineWidth > 0 && !wrap) {
        // Lines broken here may also be too tall together, so the smaller of the two factors
        // counts.
        fit = std::min(fit, height / static_cast<float>(rendered->height));
    }
    const float textWidth = static_cast<float>(rendered->width) * fit;
    const float textHeight = static_cast<float>(rendered->height) * fit;
    // The alignment shares out the spare width: 0 leaves it all on the right, 0.5 splits it, 1
    // puts it all on the left.
    const float x = left + (width - textWidth) * alignX;
    const float y = wrap ? top : top + (height - textHeight) / 2;
    const SDL_Rect source{0, 0, rendered->width, rendered->height};
    // A rim's texture is asked for once and copied at each of its offsets.
    const auto outline = [&](Color outlineColour, std::initializer_list<Vec2> offsets) {
        // The rim has to be laid out with the same lineWidth as the letters, or its lines would
        // break elsewhere and the shared source rectangle would not fit. The colour is in the
        // rendered texture, hence the white copies.
        if (const TextCache::Rendered* copy = texts.Get(text, size, bold, outlineColour, lineWidth, lineAlign)) {
            for (const Vec2 offset : offsets) {
                drawList.AddCopy(copy->texture, source, Pixels(x + offset.x, y + offset.y, textWidth, textHeight), true,
                                 Colors::White);
            }
        }
    };
    // Light texts stand on a soft dark shadow and dark ones in a light rim, so both read on any picture;
    // a text with an outline of its own gets a full ring and a shadow under it.
    const float luminance = Luminance(color);
    if (outlinePixels > 0) {
        const float rim = std::max(1.0f, outlinePixels);
        // The ring fades with the text it surrounds.
        outlineColor.a *= color.a;
        outline({outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a * 0.5f}, {{0, rim * 1.8f}});
        // About one over the square root of two, so the diagonal copies lie as far out as the
        // straight ones: a rim of 2 gives 1.41 along each axis.
        const float diagonal = 0.7071f * rim;
        outline(outlineColor, {{rim, 0},
                               {-rim, 0},
                               {0, rim},
                               {0, -rim},
                               {diagonal, diagonal},
                               {-diagonal, diagonal},
                               {diagonal, -diagonal},
                               {-diagonal, -diagonal}});
    } else if (luminance > 0.55f) {
        // The shadow grows with the text but stays at least a pixel away: 2.1 at size 30, and 1
        // instead of 0.7 at size 10. Brightness between the two limits gets neither shadow nor
        // rim.
        outline({40.0f / 255, 24.0f / 255, 16.0f / 255, color.a * 0.45f}, {{0, std::max(1.0f, pixelSize * 0.07f)}});
    } else if (luminance < 0.3f) {
        const float rim = std::max(1.0f, pixelSize * 0.06f);
        outline({1, 248.0f / 255, 228.0f / 255, color.a * 0.85f}, {{-rim, 0}, {rim, 0}, {0, -rim}, {0, rim}});
    }
    drawList.AddCopy(rendered->texture, source, Pixels(x, y, textWidth, textHeight), true, Colors::White);
}

void SceneRenderer::DrawText(const Text& text, const Placement& place, const AnimatorPose& pose) {
    if (text.text.empty()) {
        return;
    }
    const float alignX = text.alignment == TextAlignment::Left    ? 0.0f
                         : text.alignment == TextAlignment::Right ? 1.0f
                                                                  : 0.5f;
    Color color = text.color;
    color.a *= pose.alpha;
    // The letters follow the vertical stretch alone, as a font has one size.
    const float stretch = place.drawHeight / std::max(place.height, 1.0f);
    // A line break in the text counts as wrapping, so such a text starts at the top of its
    // rectangle and is not shrunk to fit.
    CopyText(text.text, static_cast<float>(text.fontSize) * place.unitsToPixels * stretch, text.bold, place.drawLeft,
             place.drawTop, place.drawWidth, place.drawHeight, alignX, color,
             text.wrap || text.text.find('\n') != std::string::npos, text.outlineWidth * place.unitsToPixels * stretch,
             text.outlineColor);
}

// Nothing is kept between frames: each particle's place follows from the burst's age and its own
// index. A duration of 0 is turned away first, as the age is divided by it.
void SceneRenderer::DrawParticles(const ParticleSystem& particles, const Placement& place) {
    if (!particles.IsPlaying() || particles.duration <= 0) {
        return;
    }
    const float t = std::clamp(particles.Age() / particles.duration, 0.0f, 1.0f);
    const float centreX = place.drawLeft + place.drawWidth / 2;
    const float centreY = place.drawTop + place.drawHeight / 2;
    const float spread = particles.spread * place.unitsToPixels;
    // Halfway through the time, particles have covered 0.75 of their way.
    const float outward = 1 - (1 - t) * (1 - t);  // fast at first, slowing down
    // A spread of 100 starts at 22 pixels and ends at 13.2. The lower bound of 4 applies before
    // the shrinking, so the smallest end at 2.4.
    const float size = std::max(spread * 0.22f, 4.0f) * (1 - 0.4f * t);
    Color tint = particles.color;
    tint.a *= 1 - t * t;
    const std::string_view sprite = particles.particle ? std::string_view(particles.particle->name) : "#Sparkle";
    for (int i = 0; i < particles.count; ++i) {
        // A fixed step of about 2.4 radians sends particles with neighbouring numbers to different
        // sides, and the scatter of up to 0.6 breaks the regular pattern.
        const float angle = static_cast<float>(i) * 2.39996f + Scatter(i, 1) * 0.6f;
        // Each particle has its own reach, between 45 and 100 percent of the spread, so the burst
        // fills its area instead of forming a ring.
        const float reach = spread * (0.45f + 0.55f * Scatter(i, 2)) * outward;
        const float x = centreX + std::cos(angle) * reach;
        // The sine is subtracted as pixel y runs down, while the fall is added and reaches half
        // the spread at the end.
        const float y = centreY - std::sin(angle) * reach + spread * 0.5f * t * t;  // they fall as they fade
        const int pixels = std::max(1, Rounded(size));
        CopyPicture(sprite, pixels, pixels, Pixels(x - size / 2, y - size / 2, size, size), tint);
    }
}

void SceneRenderer::DrawGuiLabels(const Gui& gui, const SceneObject* screen) {
    if (gui.Labels().empty()) {
        return;
    }
    // Labels are placed in the screen's own units, from its top left.
    const float unit = view.Scale() * (screen ? std::abs(screen->WorldScale().x) : 1.0f);
    // Labels hang from the letterboxed view's corner and take no object's animation or clip.
    const Vec2 origin = view.ViewOrigin();
    for (const Gui::Label& label : gui.Labels()) {
        const float alignX = label.alignment == TextAlignment::Left     ? 0
                             : label.alignment == TextAlignment::Centre ? 0.5f
                                                                        : 1;
        CopyText(label.text, static_cast<float>(label.fontSize) * unit, false, origin.x + label.position.x * unit,
                 origin.y + label.position.y * unit, label.size.x * unit, label.size.y * unit, alignX, label.color,
                 true);
    }
}

// Uses the view of the last Draw, and queues on top of a frame that has already been flushed.
void SceneRenderer::DrawNotice(std::string_view message, bool dim) {
    if (dim) {
        const Vec2 output = view.OutputPixels();
        // Covers the whole output, letterbox bands included.
        drawList.AddFill({0, 0, Rounded(output.x), Rounded(output.y)}, {0.04f, 0.03f, 0.08f, 0.43f});
    }
    const Vec2 origin = view.ViewOrigin();
    const Vec2 size = view.ViewPixels();
    const float width = size.x * 0.75f;
    // Taken from the view's width as well, so the box keeps its shape: a view 400 wide gives 300
    // by 52.
    const float height = size.x * 0.13f;
    const float left = origin.x + (size.x - width) / 2;
    // Undimmed, the box ends one box height above the view's bottom: in a view 800 high, a box of
    // 52 runs from 696 to 748.
    const float top = dim ? origin.y + (size.y - height) / 2 : origin.y + size.y - height * 2;
    const SDL_Rect box = Pixels(left, top, width, height);
    CopyPicture("#Notice", box.w, box.h, box, Colors::White);
    CopyText(std::string(message), height * 0.38f, true, left, top, width, height, 0.5f, {1, 0.97f, 0.88f, 1}, false);
    // Draw's own flush is over by now, so the notice needs one to reach the renderer.
    drawList.Flush(renderer);
}
