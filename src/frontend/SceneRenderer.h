#pragma once

#include <SDL_rect.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/SceneObject.h"
#include "frontend/AnimatorPose.h"
#include "frontend/DrawList.h"
#include "frontend/Letterbox.h"
#include "frontend/SpriteCache.h"
#include "frontend/TextCache.h"
#include "platform/Vector.h"

struct SDL_Renderer;
class Gui;
class Image;
class ParticleSystem;
class RawImage;
class Scene;
class Text;
struct SpriteRig;

// Draws a scene generically, in its order (children over their parents, later siblings over
// earlier ones): every active object's images, raw images, texts and particle bursts in its
// rectangle, moved by its animator's pose, then the labels of the GUI pass; what lies below a
// clip (ClipRect) is drawn only inside it. It knows widgets, not the game.
class SceneRenderer {
public:
    explicit SceneRenderer(SDL_Renderer* renderer);

    // The object whose rectangle is the screen: the first top-level object with a size.
    static const SceneObject* ScreenObject(const Scene& scene);
    // The screen's rectangle fitted into an output of that many pixels.
    static Letterbox ViewOf(const Scene& scene, Vec2 outputPixels);

    // Clears the output and draws the scene.
    void Draw(Scene& scene, const Letterbox& view);
    // A message over the picture, on a dimmed screen when dim is set.
    void DrawNotice(std::string_view message, bool dim);
    // Lets go of pictures and texts that have not been shown for a while.
    void EndFrame();
    // Off, everything is drawn even where later pictures hide it, and what promises to be drawn
    // within bounds (DrawnWithin, ChildrenDrawnWithin) is walked through even when those bounds lie
    // off screen.
    void SetLeaveOutHidden(bool leaveOut) { drawList.leaveOutHidden = leaveOut; }
    // Off, every frame is drawn whole, even where the renderer still shows what it drew before.
    void SetKeepsPicture(bool keeps) { drawList.keepsPicture = keeps; }
    // Off, shades are kept as whole pictures rather than strips of their rows.
    void SetKeepsShadeStrips(bool keeps) { sprites.keepsShadeStrips = keeps; }
    // Pixels the kept pictures' textures hold.
    std::int64_t PicturePixels() const { return sprites.TexturePixels(); }
    // Off, the renderer blends every picture, even where this could blend it from its texture.
    void SetBlendsCoverCopies(bool blends) { drawList.blendsCoverCopies = blends && sprites.StreamsCoverPictures(); }
    // Off, pictures shown at another size are scaled by the renderer on every copy.
    void SetKeepsScaledCopies(bool keeps) { keepsScaledCopies = keeps; }
    // What the window shows can no longer be trusted (resized, uncovered): the next frame is drawn whole.
    void RedrawAll() { drawList.ForgetPicture(); }
    // Pixels the last frame drew again.
    std::int64_t RedrawnPixels() const { return drawList.RedrawnPixels(); }

private:
    // Maps pixels to pixels, scaling each axis and moving: how animations move objects and all below them.
    struct PixelTransform {
        float scaleX = 1;
        float scaleY = 1;
        float moveX = 0;
        float moveY = 0;

        Vec2 Apply(Vec2 p) const { return {p.x * scaleX + moveX, p.y * scaleY + moveY}; }
        // This transform after another one.
        PixelTransform After(const PixelTransform& first) const {
            return {scaleX * first.scaleX, scaleY * first.scaleY, first.moveX * scaleX + moveX,
                    first.moveY * scaleY + moveY};
        }
    };
    // An object's rectangle in pixels: where its pictures are made (still) and where they land (moved).
    struct Placement {
        float left, top, width, height;                  // still, under the letterbox only
        float drawLeft, drawTop, drawWidth, drawHeight;  // moved by the animations
        float worldX, worldHeight;                       // for wheels: how far it has come and how big it is
        float unitsToPixels;                             // of the object's own units, still
    };

    // Adds the scene's drawing to the list, objects first, then the labels of the GUI pass.
    void DrawScene(Scene& scene);
    // The parent's world placement comes down the walk, so that each object's is found in one step.
    void DrawObject(const SceneObject& object, const PixelTransform& inherited,
                    const SceneObject::Placement* parentPlacement);
    // Whether a child that promises to be drawn within its rectangle and the margin can show at all.
    bool MayShow(const SceneObject& child, const SceneObject::Placement& parentPlacement,
                 const PixelTransform& inherited, float margin, const SDL_Rect& shown) const;
    void DrawImage(const Image& image, const Placement& place, const AnimatorPose& pose);
    void DrawRepeated(std::string_view name, int width, float pieceHeightInWidths, const SDL_Rect& destination,
                      Color tint);
    void DrawRig(const SpriteRig& rig, const Placement& place, const AnimatorPose& pose, Color tint);
    void DrawRawImage(const RawImage& image, const Placement& place, const AnimatorPose& pose);
    void DrawText(const Text& text, const Placement& place, const AnimatorPose& pose);
    void DrawParticles(const ParticleSystem& particles, const Placement& place);
    void DrawGuiLabels(const Gui& gui, const SceneObject* screen);
    // The picture with the tint drawn into it where that pays; tint becomes what the copy still applies.
    const SpriteCache::Picture& TintedPicture(std::string_view name, int width, int height, Color& tint);
    void AddPicture(std::string_view name, const SpriteCache::Picture& picture, const SDL_Rect& source,
                    const SDL_Rect& destination, Color tint, double angleDegrees = 0, SDL_Point pivot = {},
                    std::optional<SDL_Rect> clip = std::nullopt);
    // Copies a picture made at makeWidth × makeHeight into the destination, tinted, turned by
    // angleDegrees about the pivot (pixels from the destination's corner).
    void CopyPicture(std::string_view name, int makeWidth, int makeHeight, const SDL_Rect& destination, Color tint,
                     double angleDegrees = 0, const Vec2* pivot = nullptr);
    // A ring of outline pixels wide (none when 0) replaces the light or dark rim that texts get by their colour.
    void CopyText(const std::string& text, float pixelSize, bool bold, float left, float top, float width, float height,
                  float alignX, Color color, bool wrap, float outline = 0, Color outlineColor = Colors::Black);

    SDL_Renderer* renderer;
    DrawList drawList;
    SpriteCache sprites;
    TextCache texts;
    Letterbox view;
    // The software renderer scales a copy several times slower than it copies one unscaled.
    bool keepsScaledCopies = false;
};
