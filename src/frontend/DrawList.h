#pragma once

#include <SDL_rect.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "frontend/ChangedRegions.h"
#include "frontend/DrawCommand.h"
#include "platform/Vector.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

// A frame's drawing, gathered in order and then done at once, leaving out what later opaque
// pictures would cover anyway: the sky behind the building, a floor's wall under its cover.
// Where the renderer keeps its picture from one frame to the next, only the parts whose drawing
// changed are drawn again: a floor's wall, machines and texts stay as they are while a box rides
// past them. What it draws is the same picture, pixel for pixel, as drawing everything in order.
class DrawList {
public:
    DrawList();

    // Starts a new picture of the output's size, cleared to the colour: what is added until the next
    // start makes it up, over as many flushes as it takes.
    void Begin(SDL_Point output, SDL_Color background);
    // Copies part of a texture (the source) into the destination, tinted; blended or copied over;
    // turned by angleDegrees about the pivot; kept within the clip when there is one. The opaque part
    // is the rectangle of the texture whose pixels all cover fully.
    void AddCopy(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& destination, bool blended, Color tint,
                 double angleDegrees = 0, SDL_Point pivot = {}, std::optional<SDL_Rect> clip = std::nullopt,
                 const SDL_Rect& opaquePart = {});
    // Lays a colour over the destination, blended by its cover.
    void AddFill(const SDL_Rect& destination, Color colour);
    // Keeps what is added from now on within the area (none: the whole output), as a viewport does.
    void SetClip(std::optional<SDL_Rect> area) { clipArea = area; }
    std::optional<SDL_Rect> Clip() const { return clipArea; }
    // Draws everything added since the last flush, in order, and forgets it. The first flush of a
    // picture draws again only where it differs from the picture before, when that is still shown.
    void Flush(SDL_Renderer* renderer);
    // The renderer's picture cannot be trusted (the window was resized or uncovered): the next
    // picture is drawn whole.
    void ForgetPicture() {
        picture.clear();
        shown.clear();
    }

    std::size_t Size() const { return commands.size(); }
    // Pixels the last first flush of a picture drew again (the whole output when it drew everything).
    std::int64_t RedrawnPixels() const { return redrawnPixels; }
    // Off, everything is drawn even where it is hidden: for checking that leaving it out changes nothing.
    bool leaveOutHidden = true;
    // On, the renderer keeps what it shows between frames (the software renderer draws into the
    // window's own pixels), so that the parts that did not change need not be drawn again.
    bool keepsPicture = false;
    // On, pictures with a cover of their own shown at their own size are blended here from their
    // streaming textures (CoverBlend), where the renderer draws into the window's pixels.
    bool blendsCoverCopies = false;

private:
    // Whether the renderer still shows the picture this list drew last: another list may have drawn since.
    bool ShowsOwnPicture(SDL_Renderer* renderer) const;
    void MarkOwnPicture(SDL_Renderer* renderer) const;
    void DrawWithin(SDL_Renderer* renderer, const SDL_Rect* region);
    void Execute(SDL_Renderer* renderer, const DrawCommand& command, const SDL_Rect* region) const;
    // The window's pixels when this list may blend onto them itself; null where only the renderer draws.
    SDL_Surface* BlendTarget(SDL_Renderer* renderer) const;
    // Blends the command here when it is a picture with a cover of its own at its own size, untinted,
    // from a texture whose pixels can be read; false when the renderer must draw it.
    bool BlendItself(SDL_Renderer* renderer, const DrawCommand& command, const SDL_Rect* region) const;
    // Sorts the commands whose covers are worth looking under into the bands of rows they cover.
    void GatherHiders();
    // The hiders drawn after the command whose covers meet the area, each once, into found.
    void HidersAfter(std::size_t index, const SDL_Rect& area);
    // Cuts the command into the pieces that the later covers found for it leave uncovered, where
    // that pays; hides it when they hide all of it.
    void CutUncovered(std::size_t index);

    std::uintptr_t id;  // tells this list's pictures from those of any other
    std::vector<DrawCommand> commands;
    std::optional<SDL_Rect> clipArea;
    SDL_Point output{};
    // What the picture being made holds so far, and the one shown before it.
    std::vector<DrawCommand> picture;
    std::vector<DrawCommand> shown;
    SDL_Point shownOutput{};
    bool firstFlush = false;
    ChangedRegions changes;
    SDL_Surface* blendTarget = nullptr;  // for the flush under way
    std::int64_t redrawnPixels = 0;
    // Reused while flushing, so that a frame allocates nothing.
    std::vector<std::vector<std::size_t>> bands;  // the hiders of each band of rows, in order
    std::vector<std::size_t> found;
    std::vector<SDL_Rect> open;  // the pieces of a command still uncovered
    std::vector<SDL_Rect> cutPieces;
    std::vector<bool> hidden;
    // The pieces each command is drawn in (first, count), none where it is drawn whole.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> piecesOf;
    std::vector<SDL_Rect> pieces;
    std::vector<DrawCommand> drawn;  // the commands of a flush that are not hidden
};
