#pragma once

#include <SDL_rect.h>

// Rectangles within rectangles and the parts of one outside another, for leaving out what is hidden
// or unchanged.
namespace RectCutting {

inline bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// Whether the rectangles share a pixel; as SDL_HasIntersection, without the call.
inline bool Meets(const SDL_Rect& a, const SDL_Rect& b) {
    return a.w > 0 && a.h > 0 && b.w > 0 && b.h > 0 && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h &&
           b.y < a.y + a.h;
}

// The parts of the rectangle outside the hole, as up to four rectangles: the rows above and below
// it whole, then the columns beside it.
template <class Out>
void Subtract(const SDL_Rect& from, const SDL_Rect& hole, Out&& out) {
    if (!Meets(from, hole)) {
        out(from);
        return;
    }
    const int bottom = from.y + from.h;
    const int holeBottom = hole.y + hole.h;
    if (hole.y > from.y) {
        out(SDL_Rect{from.x, from.y, from.w, hole.y - from.y});
    }
    if (holeBottom < bottom) {
        out(SDL_Rect{from.x, holeBottom, from.w, bottom - holeBottom});
    }
    const int top = hole.y > from.y ? hole.y : from.y;
    const int height = (bottom < holeBottom ? bottom : holeBottom) - top;
    if (hole.x > from.x) {
        out(SDL_Rect{from.x, top, hole.x - from.x, height});
    }
    if (hole.x + hole.w < from.x + from.w) {
        out(SDL_Rect{hole.x + hole.w, top, from.x + from.w - hole.x - hole.w, height});
    }
}

}  // namespace RectCutting
