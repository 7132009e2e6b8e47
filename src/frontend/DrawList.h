#pragma once

#include <SDL_rect.h>

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "platform/Vector.h"

struct SDL_Renderer;
struct SDL_Texture;

// A frame's drawing, gathered in order and then done at once, leaving out what later opaque
// pictures would cover anyway: the sky behind the building, a floor's wall under its cover.
// What it draws is the same picture, pixel for pixel, as drawing everything in order.
class DrawList {
public:
    // Copies part of a texture (the source) into the destination, tinted; blended or copied over;
    // turned by angleDegrees about the pivot; kept within the clip when there is one.
    void AddCopy(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& destination, bool blended, Color tint,
                 double angleDegrees = 0, SDL_Point pivot = {}, std::optional<SDL_Rect> clip = std::nullopt);
    // Lays a colour over the destination, blended by its cover.
    void AddFill(const SDL_Rect& destination, Color colour);
    // Keeps what is added from now on within the area (none: the whole output), as a viewport does.
    void SetClip(std::optional<SDL_Rect> area) { clipArea = area; }
    std::optional<SDL_Rect> Clip() const { return clipArea; }
    // Draws everything added since the last flush, in order, and forgets it.
    void Flush(SDL_Renderer* renderer);

    std::size_t Size() const { return commands.size(); }
    // Off, everything is drawn even where it is hidden: for checking that leaving it out changes nothing.
    bool leaveOutHidden = true;

private:
    struct Command {
        SDL_Texture* texture;  // null for a fill
        SDL_Rect source;
        SDL_Rect destination;
        bool blended;
        SDL_Color tint;
        double angle;
        SDL_Point pivot;
        std::optional<SDL_Rect> clip;
    };

    static bool Hides(const Command& command);
    void Execute(SDL_Renderer* renderer, const Command& command) const;
    // Draws the command's rows that no later opaque picture as wide as it covers; false when
    // none of it is covered that way.
    bool ExecuteUncoveredRows(SDL_Renderer* renderer, std::size_t index);

    std::vector<Command> commands;
    std::optional<SDL_Rect> clipArea;
    // Rows (from, to) still to draw, reused while flushing so that a frame allocates nothing.
    std::vector<std::pair<int, int>> rows;
    std::vector<std::pair<int, int>> remaining;
    std::vector<std::size_t> hiders;
};
