#include "frontend/DrawList.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace {

// Only pictures at least this big are worth looking under (walls, floors' covers, bars).
constexpr int smallestHider = 4000;

Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

}  // namespace

void DrawList::AddCopy(SDL_Texture* texture, const SDL_Rect& wholeSource, const SDL_Rect& wholeDestination,
                       bool blended, Color tint, double angleDegrees, SDL_Point pivot, std::optional<SDL_Rect> clip) {
    if (!texture || wholeDestination.w <= 0 || wholeDestination.h <= 0 || tint.a <= 0) {
        return;
    }
    SDL_Rect source = wholeSource;
    SDL_Rect destination = wholeDestination;
    if (clipArea) {
        if (angleDegrees == 0 && !clip) {
            // An upright copy is cut to the area, so that it can still hide what lies under it.
            SDL_Rect visible;
            if (!SDL_IntersectRect(&wholeDestination, &*clipArea, &visible)) {
                return;
            }
            if (!SDL_RectEquals(&visible, &wholeDestination)) {
                const auto cut = [](int from, int length, int sourceFrom, int sourceLength, int keptFrom,
                                    int keptLength, int& outFrom, int& outLength) {
                    const double perPixel = static_cast<double>(sourceLength) / length;
                    outFrom = sourceFrom + static_cast<int>(std::lround((keptFrom - from) * perPixel));
                    outLength = std::max(1, static_cast<int>(std::lround(keptLength * perPixel)));
                };
                cut(wholeDestination.x, wholeDestination.w, wholeSource.x, wholeSource.w, visible.x, visible.w,
                    source.x, source.w);
                cut(wholeDestination.y, wholeDestination.h, wholeSource.y, wholeSource.h, visible.y, visible.h,
                    source.y, source.h);
                destination = visible;
            }
        } else {
            SDL_Rect both = *clipArea;
            if (clip && !SDL_IntersectRect(&*clip, &*clipArea, &both)) {
                return;
            }
            clip = both;
        }
    }
    commands.push_back({texture,
                        source,
                        destination,
                        blended || tint.a < 1,
                        {Channel(tint.r), Channel(tint.g), Channel(tint.b), Channel(tint.a)},
                        angleDegrees,
                        pivot,
                        clip});
}

void DrawList::AddFill(const SDL_Rect& wholeDestination, Color colour) {
    SDL_Rect destination = wholeDestination;
    if (clipArea && !SDL_IntersectRect(&wholeDestination, &*clipArea, &destination)) {
        return;
    }
    if (destination.w <= 0 || destination.h <= 0 || colour.a <= 0) {
        return;
    }
    commands.push_back({nullptr,
                        {},
                        destination,
                        true,
                        {Channel(colour.r), Channel(colour.g), Channel(colour.b), Channel(colour.a)},
                        0,
                        {},
                        {}});
}

bool DrawList::Hides(const Command& command) {
    return command.texture && !command.blended && command.angle == 0 && !command.clip &&
           command.destination.w * command.destination.h >= smallestHider;
}

void DrawList::Execute(SDL_Renderer* renderer, const Command& command) const {
    if (command.clip) {
        SDL_RenderSetClipRect(renderer, &*command.clip);
    }
    if (!command.texture) {
        SDL_SetRenderDrawColor(renderer, command.tint.r, command.tint.g, command.tint.b, command.tint.a);
        SDL_RenderFillRect(renderer, &command.destination);
    } else {
        SDL_SetTextureBlendMode(command.texture, command.blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(command.texture, command.tint.r, command.tint.g, command.tint.b);
        SDL_SetTextureAlphaMod(command.texture, command.tint.a);
        if (command.angle == 0) {
            SDL_RenderCopy(renderer, command.texture, &command.source, &command.destination);
        } else {
            SDL_RenderCopyEx(renderer, command.texture, &command.source, &command.destination, command.angle,
                             &command.pivot, SDL_FLIP_NONE);
        }
    }
    if (command.clip) {
        SDL_RenderSetClipRect(renderer, nullptr);
    }
}

bool DrawList::ExecuteUncoveredRows(SDL_Renderer* renderer, std::size_t index) {
    const Command& command = commands[index];
    const SDL_Rect& area = command.destination;
    // Cutting rows out of the source is exact only for a picture shown at its own size.
    if (command.angle != 0 || command.clip || !command.texture || command.source.w != area.w ||
        command.source.h != area.h) {
        return false;
    }
    rows.assign(1, {area.y, area.y + area.h});
    bool covered = false;
    for (auto hider = std::upper_bound(hiders.begin(), hiders.end(), index); hider != hiders.end(); ++hider) {
        const SDL_Rect& over = commands[*hider].destination;
        if (over.x > area.x || over.x + over.w < area.x + area.w) {
            continue;
        }
        remaining.clear();
        for (const auto& [from, to] : rows) {
            if (over.y + over.h <= from || over.y >= to) {
                remaining.emplace_back(from, to);
                continue;
            }
            covered = true;
            if (over.y > from) {
                remaining.emplace_back(from, over.y);
            }
            if (over.y + over.h < to) {
                remaining.emplace_back(over.y + over.h, to);
            }
        }
        rows.swap(remaining);
    }
    if (!covered) {
        return false;
    }
    for (const auto& [from, to] : rows) {
        Command part = command;
        part.source.y += from - area.y;
        part.source.h = to - from;
        part.destination.y = from;
        part.destination.h = to - from;
        Execute(renderer, part);
    }
    return true;
}

void DrawList::Flush(SDL_Renderer* renderer) {
    hiders.clear();
    if (leaveOutHidden) {
        for (std::size_t i = 0; i < commands.size(); ++i) {
            if (Hides(commands[i])) {
                hiders.push_back(i);
            }
        }
    }
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const Command& command = commands[i];
        if (leaveOutHidden) {
            SDL_Rect area = command.destination;
            if (command.clip && !SDL_IntersectRect(&command.destination, &*command.clip, &area)) {
                continue;
            }
            const bool hidden =
                command.angle == 0 &&
                std::any_of(std::upper_bound(hiders.begin(), hiders.end(), i), hiders.end(),
                            [&](std::size_t hider) { return Contains(commands[hider].destination, area); });
            if (hidden || ExecuteUncoveredRows(renderer, i)) {
                continue;
            }
        }
        Execute(renderer, command);
    }
    commands.clear();
}
