/*
 * Gathers a frame's copies and fills as commands, then draws them in one pass that skips work
 * whose pixels would not show. Begin starts a picture with a clearing fill, AddCopy and AddFill
 * append commands with their footprint and cover, and Flush works out which are hidden or cut into
 * pieces, compares the rest with the picture before, and draws either the changed regions or the
 * whole output. Hiding rests on the order of commands, since a cover hides only what was added
 * before it. The steps of Flush hand their results on in shared vectors, so their order matters.
 */
#include "frontend/DrawList.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>
#include <tuple>

#include "frontend/CoverBlend.h"
#include "frontend/RectCutting.h"

namespace {

using RectCutting::Contains;

// Only covers at least this big are worth looking under (walls, floors' covers, panels, boxes).
constexpr int smallestHider = 256;
// Hiders are found by the bands of rows they cover, this many rows each.
constexpr int bandRows = 32;
// A copy costs about as much as drawing this many pixels (found best on the full building, from 150
// to 1000): a picture is cut into pieces only where that leaves out more pixels than the further
// copies cost.
constexpr int pixelsPerCopy = 400;
// The window remembers which list drew its picture under this name.
constexpr const char* pictureOwner = "cratewick.drawList";
// Drawing again more than this share of the output costs more in clipping than drawing it whole.
constexpr double mostRedrawnShare = 0.7;

// Clamps first, so a value outside 0 to 1 cannot wrap round in the byte; 0.5 gives 127.5, which
// rounds to 128.
Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect both;
    return SDL_IntersectRect(&a, &b, &both) ? both : SDL_Rect{0, 0, 0, 0};
}

// The box round the destination turned about its pivot, either way round, with a pixel or two to
// spare for the smoothing at its edges.
SDL_Rect TurnedBounds(const SDL_Rect& destination, SDL_Point pivot, double angleDegrees) {
    const double radians = angleDegrees * std::numbers::pi / 180;
    const double cosine = std::cos(radians);
    // The sign is dropped because the loop below tries the sine both ways; the cosine is the same
    // for either direction.
    const double sine = std::abs(std::sin(radians));
    const double centreX = destination.x + pivot.x;
    const double centreY = destination.y + pivot.y;
    double left = centreX;
    double right = centreX;
    double top = centreY;
    double bottom = centreY;
    for (const double turn : {sine, -sine}) {
        for (const auto& [x, y] :
             {std::pair{destination.x, destination.y}, std::pair{destination.x + destination.w, destination.y},
              std::pair{destination.x, destination.y + destination.h},
              std::pair{destination.x + destination.w, destination.y + destination.h}}) {
            const double dx = x - centreX;
            const double dy = y - centreY;
            const double turnedX = centreX + dx * cosine - dy * turn;
            const double turnedY = centreY + dx * turn + dy * cosine;
            left = std::min(left, turnedX);
            right = std::max(right, turnedX);
            top = std::min(top, turnedY);
            bottom = std::max(bottom, turnedY);
        }
    }
    constexpr int spare = 2;
    const int x0 = static_cast<int>(std::floor(left)) - spare;
    const int y0 = static_cast<int>(std::floor(top)) - spare;
    // x0 and y0 already hold the spare on the near side, so the sizes come out with it on both
    // sides.
    return {x0, y0, static_cast<int>(std::ceil(right)) + spare - x0, static_cast<int>(std::ceil(bottom)) + spare - y0};
}

// The clip and the output only ever shrink the area. An output without a size cuts nothing, so the
// footprint then stays as large as the command itself.
SDL_Rect Footprint(const DrawCommand& command, SDL_Point output) {
    SDL_Rect area =
        command.angle == 0 ? command.destination : TurnedBounds(command.destination, command.pivot, command.angle);
    if (command.clip) {
        area = Intersection(area, *command.clip);
    }
    if (output.x > 0 && output.y > 0) {
        area = Intersection(area, {0, 0, output.x, output.y});
    }
    return area;
}

// Where the command sets the pixels to its own, whatever lay under them: an upright copy over (its
// whole destination) or an untinted blend of its opaque part at its own size (SDL blends a pixel that
// covers fully into exactly its own colour).
SDL_Rect Cover(const DrawCommand& command, const SDL_Rect& opaquePart) {
    // A fill has no cover, whatever its colour, so neither the clearing fill nor an opaque panel
    // made with AddFill hides what lies under it. A tint's red, green and blue are not looked at,
    // as they change a pixel's colour but not how far it covers.
    if (!command.texture || command.angle != 0 || command.clip || command.tint.a != 255) {
        return {};
    }
    if (!command.blended) {
        return command.destination;
    }
    SDL_Rect part;
    if (!command.CutsExactly() || !SDL_IntersectRect(&opaquePart, &command.source, &part)) {
        return {};
    }
    // Moves the opaque part from the texture's coordinates to the output's: with the source at
    // 100, the part at 104 and the destination at 300, the cover starts at 304.
    return {part.x - command.source.x + command.destination.x, part.y - command.source.y + command.destination.y,
            part.w, part.h};
}

// The first list gets 1, so no id is ever the null that SDL gives for a window without a mark.
std::atomic<std::uintptr_t> lastId{0};

}  // namespace

bool DrawCommand::operator==(const DrawCommand& other) const {
    const auto sameRect = [](const SDL_Rect& a, const SDL_Rect& b) {
        return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
    };
    // The footprint and the cover are left out, as they are worked out for clipping and hiding and
    // do not themselves decide a pixel. Textures are compared by address, not by their contents.
    return texture == other.texture && sameRect(source, other.source) && sameRect(destination, other.destination) &&
           blended == other.blended && tint.r == other.tint.r && tint.g == other.tint.g && tint.b == other.tint.b &&
           tint.a == other.tint.a && angle == other.angle && pivot.x == other.pivot.x && pivot.y == other.pivot.y &&
           clip.has_value() == other.clip.has_value() && (!clip || sameRect(*clip, *other.clip));
}

DrawList::DrawList() : id(++lastId) {}

void DrawList::Begin(SDL_Point outputPixels, SDL_Color background) {
    // The picture just finished becomes the one to compare with, and its size must be saved before
    // the new one overwrites it. Swapping keeps the memory of both vectors for the next frame.
    shown.swap(picture);
    shownOutput = output;
    picture.clear();
    commands.clear();
    output = outputPixels;
    firstFlush = true;
    DrawCommand clear;
    // The clearing is an ordinary command, so it is compared, clipped to regions and drawn again
    // like the others. It is added directly and not through AddFill, so a clip area left set does
    // not shrink it.
    clear.destination = {0, 0, output.x, output.y};
    clear.blended = false;
    clear.tint = background;
    clear.footprint = Footprint(clear, output);
    commands.push_back(clear);
}

void DrawList::AddCopy(SDL_Texture* texture, const SDL_Rect& wholeSource, const SDL_Rect& wholeDestination,
                       bool blended, Color tint, double angleDegrees, SDL_Point pivot, std::optional<SDL_Rect> clip,
                       const SDL_Rect& opaquePart) {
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
                // Finds the stretch of source behind the kept stretch of destination. For a source
                // of 100 pixels from 0 shown over 50 from 100, keeping 40 from 110 gives 2 source
                // pixels per pixel, so the cut starts at 20 and is 80 long. At its own size the
                // ratio is 1 and the cut is exact.
                const auto cut = [](int from, int length, int sourceFrom, int sourceLength, int keptFrom,
                                    int keptLength, int& outFrom, int& outLength) {
                    const double perPixel = static_cast<double>(sourceLength) / length;
                    outFrom = sourceFrom + static_cast<int>(std::lround((keptFrom - from) * perPixel));
                    // An enlarged picture can keep less than half a source pixel: 3 pixels at 0.1
                    // each round to 0, and an empty source would draw nothing.
                    outLength = std::max(1, static_cast<int>(std::lround(keptLength * perPixel)));
                };
                cut(wholeDestination.x, wholeDestination.w, wholeSource.x, wholeSource.w, visible.x, visible.w,
                    source.x, source.w);
                cut(wholeDestination.y, wholeDestination.h, wholeSource.y, wholeSource.h, visible.y, visible.h,
                    source.y, source.h);
                destination = visible;
            }
        } else {
            // A turned copy cannot be cut to an upright rectangle by changing its source, so the
            // area becomes its clip, narrowed by its own clip if it has one. A command with a clip
            // gets no cover and hides nothing.
            SDL_Rect both = *clipArea;
            if (clip && !SDL_IntersectRect(&*clip, &*clipArea, &both)) {
                return;
            }
            clip = both;
        }
    }
    // A copy that is not blended would ignore the tint's alpha as transparency, so anything less
    // than fully opaque is blended even when the caller asked for a plain copy.
    DrawCommand command{texture,
                        source,
                        destination,
                        blended || tint.a < 1,
                        {Channel(tint.r), Channel(tint.g), Channel(tint.b), Channel(tint.a)},
                        angleDegrees,
                        pivot,
                        clip};
    command.footprint = Footprint(command, output);
    command.cover = Cover(command, opaquePart);
    commands.push_back(command);
}

// The clip area is applied by shrinking the rectangle, which is exact for a plain colour, so a
// fill never carries a clip of its own.
void DrawList::AddFill(const SDL_Rect& wholeDestination, Color colour) {
    SDL_Rect destination = wholeDestination;
    if (clipArea && !SDL_IntersectRect(&wholeDestination, &*clipArea, &destination)) {
        return;
    }
    if (destination.w <= 0 || destination.h <= 0 || colour.a <= 0) {
        return;
    }
    DrawCommand command;
    command.destination = destination;
    command.tint = {Channel(colour.r), Channel(colour.g), Channel(colour.b), Channel(colour.a)};
    command.footprint = Footprint(command, output);
    commands.push_back(command);
}

bool DrawList::ShowsOwnPicture(SDL_Renderer* renderer) const {
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    // The id travels as a pointer value and is never followed. A list that draws into the same
    // window later replaces the mark, which makes this false for the earlier one.
    return window && SDL_GetWindowData(window, pictureOwner) == reinterpret_cast<void*>(id);
}

void DrawList::MarkOwnPicture(SDL_Renderer* renderer) const {
    if (SDL_Window* window = SDL_RenderGetWindow(renderer)) {
        SDL_SetWindowData(window, pictureOwner, reinterpret_cast<void*>(id));
    }
}

SDL_Surface* DrawList::BlendTarget(SDL_Renderer* renderer) const {
    // The commands' coordinates are used directly as positions in the window's pixels, so a render
    // target, a moved viewport or a scale rules this out.
    if (!blendsCoverCopies || SDL_GetRenderTarget(renderer)) {
        return nullptr;
    }
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer, &viewport);
    float scaleX = 1;
    float scaleY = 1;
    SDL_RenderGetScale(renderer, &scaleX, &scaleY);
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    if (viewport.x != 0 || viewport.y != 0 || scaleX != 1 || scaleY != 1 || !window) {
        return nullptr;
    }
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    // The pixels are written without locking the surface and at 4 bytes each, so other surfaces
    // are left to the renderer.
    return surface && !SDL_MUSTLOCK(surface) && surface->format->BytesPerPixel == 4 ? surface : nullptr;
}

bool DrawList::BlendItself(SDL_Renderer* renderer, const DrawCommand& command, const SDL_Rect* region) const {
    const SDL_Color& tint = command.tint;
    // CoverBlend takes no tint and no scale, so only untinted, upright, blended copies at their
    // own size qualify. A false result up to the lock means that nothing was drawn and the
    // renderer must do the work.
    if (!blendTarget || !command.texture || !command.blended || !command.CutsExactly() || tint.r != 255 ||
        tint.g != 255 || tint.b != 255 || tint.a != 255) {
        return false;
    }
    Uint32 format = 0;
    int access = 0;
    int width = 0;
    int height = 0;
    if (SDL_QueryTexture(command.texture, &format, &access, &width, &height) != 0 ||
        access != SDL_TEXTUREACCESS_STREAMING || !CoverBlend::MatchesSdl(format, blendTarget->format->format)) {
        return false;
    }
    const SDL_Rect& source = command.source;
    if (source.x < 0 || source.y < 0 || source.x + source.w > width || source.y + source.h > height) {
        return false;  // the renderer cuts the source to the texture first
    }
    // Where the renderer's clip (the region, and the command's own) and the window leave it.
    SDL_Rect area = command.destination;
    const SDL_Rect window{0, 0, blendTarget->w, blendTarget->h};
    if (!SDL_IntersectRect(&area, &window, &area) || (region && !SDL_IntersectRect(&area, region, &area)) ||
        (command.clip && !SDL_IntersectRect(&area, &*command.clip, &area))) {
        // Nothing of the command is visible, which counts as done: the renderer has nothing to
        // draw either.
        return true;
    }
    void* pixels = nullptr;
    int pitch = 0;
    // What the renderer still holds to draw lies under this.
    if (SDL_RenderFlush(renderer) != 0 || SDL_LockTexture(command.texture, nullptr, &pixels, &pitch) != 0) {
        return false;
    }
    // Skips as far into the source as the visible area starts into the destination. With the
    // source at x 10, the destination at 50 and the area at 60, the copy starts at column 20,
    // which is 80 bytes into the row.
    const Uint8* from = static_cast<const Uint8*>(pixels) +
                        static_cast<std::ptrdiff_t>(source.y + area.y - command.destination.y) * pitch +
                        static_cast<std::ptrdiff_t>(source.x + area.x - command.destination.x) * 4;
    Uint8* onto = static_cast<Uint8*>(blendTarget->pixels) + static_cast<std::ptrdiff_t>(area.y) * blendTarget->pitch +
                  static_cast<std::ptrdiff_t>(area.x) * 4;
    CoverBlend::Blend(from, pitch, onto, blendTarget->pitch, area.w, area.h);
    SDL_UnlockTexture(command.texture);
    return true;
}

void DrawList::Execute(SDL_Renderer* renderer, const DrawCommand& command, const SDL_Rect* region) const {
    if (BlendItself(renderer, command, region)) {
        return;
    }
    // DrawWithin has already set the renderer's clip to the region, so it is changed only for a
    // command with its own clip, to what both share, and put back at the end.
    if (command.clip) {
        SDL_Rect clip = *command.clip;
        if (region && !SDL_IntersectRect(&*command.clip, region, &clip)) {
            return;
        }
        SDL_RenderSetClipRect(renderer, &clip);
    }
    if (!command.texture) {
        SDL_SetRenderDrawBlendMode(renderer, command.blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, command.tint.r, command.tint.g, command.tint.b, command.tint.a);
        SDL_RenderFillRect(renderer, &command.destination);
    } else {
        // Blend mode and tint stay on a texture from one copy to the next, so they are set for
        // each command.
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
        SDL_RenderSetClipRect(renderer, region);
    }
}

void DrawList::GatherHiders() {
    // Rounds up, so that a last, shorter band counts too: 720 rows give 751 / 32 = 23 bands. There
    // is always at least one.
    const std::size_t bandCount = static_cast<std::size_t>(std::max(1, (output.y + bandRows - 1) / bandRows));
    bands.resize(bandCount);
    for (std::vector<std::size_t>& band : bands) {
        band.clear();
    }
    // Going through the commands in order leaves the indices in every band ascending, which the
    // binary search in HidersAfter needs. A cover from row 40 to 89 is listed in bands 1 and 2.
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const SDL_Rect& cover = commands[i].cover;
        if (cover.w * cover.h < smallestHider) {
            continue;
        }
        const int last = std::min(static_cast<int>(bandCount) - 1, (cover.y + cover.h - 1) / bandRows);
        for (int band = std::max(0, cover.y / bandRows); band <= last; ++band) {
            bands[static_cast<std::size_t>(band)].push_back(i);
        }
    }
}

void DrawList::HidersAfter(std::size_t index, const SDL_Rect& area) {
    found.clear();
    if (area.w <= 0 || area.h <= 0) {
        return;
    }
    const int first = std::max(0, area.y / bandRows);
    const int last = std::min(static_cast<int>(bands.size()) - 1, (area.y + area.h - 1) / bandRows);
    for (int band = first; band <= last; ++band) {
        const std::vector<std::size_t>& hiders = bands[static_cast<std::size_t>(band)];
        // Only indices greater than the command's own count, since what was drawn earlier lies
        // under it.
        for (auto hider = std::upper_bound(hiders.begin(), hiders.end(), index); hider != hiders.end(); ++hider) {
            const SDL_Rect& cover = commands[*hider].cover;
            // A hider is listed in every band it covers: it is taken in the first of them that the area has.
            if (RectCutting::Meets(cover, area) && (band == first || cover.y / bandRows == band)) {
                found.push_back(*hider);
            }
        }
    }
}

void DrawList::CutUncovered(std::size_t index) {
    const DrawCommand& command = commands[index];
    // Cutting pieces out of the source is exact only for a picture shown at its own size.
    if (command.clip || !command.texture || !command.CutsExactly()) {
        return;
    }
    const SDL_Rect& area = command.destination;
    if (found.empty()) {
        return;
    }
    open.assign(1, area);
    // Past this many pieces the copies would cost more than the whole area: give up early.
    const std::size_t mostPieces =
        2 + 2 * static_cast<std::size_t>(static_cast<std::int64_t>(area.w) * area.h / pixelsPerCopy);
    for (const std::size_t hider : found) {
        if (open.empty()) {
            break;
        }
        if (open.size() > mostPieces) {
            return;
        }
        cutPieces.clear();
        // Each cover is taken out of every piece left by the covers before it, so open always
        // holds exactly what none of them hides.
        for (const SDL_Rect& piece : open) {
            RectCutting::Subtract(piece, commands[hider].cover,
                                  [this](const SDL_Rect& part) { cutPieces.push_back(part); });
        }
        open.swap(cutPieces);
    }
    // Pieces one above the other with the same columns are copied as one.
    std::sort(open.begin(), open.end(),
              [](const SDL_Rect& a, const SDL_Rect& b) { return std::tie(a.x, a.w, a.y) < std::tie(b.x, b.w, b.y); });
    std::int64_t left = 0;
    std::size_t kept = 0;
    // Joins in place: kept never runs ahead of the piece being read, so nothing unread is
    // overwritten. The total in left is not changed by joining.
    for (const SDL_Rect& piece : open) {
        left += static_cast<std::int64_t>(piece.w) * piece.h;
        if (kept > 0 && open[kept - 1].x == piece.x && open[kept - 1].w == piece.w &&
            open[kept - 1].y + open[kept - 1].h == piece.y) {
            open[kept - 1].h += piece.h;
        } else {
            open[kept++] = piece;
        }
    }
    open.resize(kept);
    if (open.empty()) {
        // Several covers together hide all of it, though none did alone.
        hidden[index] = true;
        return;
    }
    const std::int64_t leftOut = static_cast<std::int64_t>(area.w) * area.h - left;
    // The first piece replaces the whole copy and so costs nothing extra. Three pieces must leave
    // out more than 800 pixels, one piece more than none; otherwise the command stays whole, as
    // its entry in piecesOf still has a count of 0.
    if (leftOut <= static_cast<std::int64_t>(pixelsPerCopy) * static_cast<std::int64_t>(open.size() - 1)) {
        return;
    }
    piecesOf[index] = {static_cast<std::uint32_t>(pieces.size()), static_cast<std::uint32_t>(open.size())};
    pieces.insert(pieces.end(), open.begin(), open.end());
}

// Draws the commands that are not hidden, in order, within the region, or over the whole output
// when it is null. It reads hidden, piecesOf and pieces by command index, so commands must not
// change between their filling and this.
void DrawList::DrawWithin(SDL_Renderer* renderer, const SDL_Rect* region) {
    SDL_RenderSetClipRect(renderer, region);
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (region && !SDL_HasIntersection(&commands[i].footprint, region)) {
            continue;
        }
        if (hidden[i]) {
            continue;
        }
        const auto [first, count] = piecesOf[i];
        if (count == 0) {
            Execute(renderer, commands[i], region);
            continue;
        }
        const DrawCommand& command = commands[i];
        for (std::uint32_t p = first; p < first + count; ++p) {
            const SDL_Rect& piece = pieces[p];
            if (region && !SDL_HasIntersection(&piece, region)) {
                continue;
            }
            DrawCommand part = command;
            // The source moves by as much as the piece lies into the destination, which holds only
            // because cut commands are shown at their own size.
            part.source = {command.source.x + piece.x - command.destination.x,
                           command.source.y + piece.y - command.destination.y, piece.w, piece.h};
            part.destination = piece;
            Execute(renderer, part, region);
        }
    }
    // Leaves the renderer without a clip, so that later drawing is not held within the last
    // region.
    SDL_RenderSetClipRect(renderer, nullptr);
}

void DrawList::Flush(SDL_Renderer* renderer) {
    // Asked for afresh at each flush, because SDL makes a new window surface after a resize and
    // the old pointer would no longer hold.
    blendTarget = BlendTarget(renderer);
    hidden.assign(commands.size(), false);
    piecesOf.assign(commands.size(), {0, 0});
    pieces.clear();
    if (leaveOutHidden) {
        GatherHiders();
        for (std::size_t i = 0; i < commands.size(); ++i) {
            const DrawCommand& command = commands[i];
            SDL_Rect area = command.destination;
            if (command.clip && !SDL_IntersectRect(&command.destination, &*command.clip, &area)) {
                hidden[i] = true;
                continue;
            }
            if (command.angle != 0) {
                continue;
            }
            HidersAfter(i, area);
            // A hider may itself be hidden or cut: whatever is left out of it lies under a still
            // later cover, so the pixels below remain hidden all the same.
            hidden[i] = std::any_of(found.begin(), found.end(),
                                    [&](std::size_t hider) { return Contains(commands[hider].cover, area); });
            if (!hidden[i]) {
                CutUncovered(i);
            }
        }
    }
    // Only what is drawn decides the pixels: a cloud drifting behind the walls changes nothing.
    drawn.clear();
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (!hidden[i]) {
            // Commands are kept whole here and not as pieces, so a box moving over a wall does not
            // make the wall itself count as changed.
            drawn.push_back(commands[i]);
        }
    }
    bool drawWhole = true;
    if (firstFlush) {
        redrawnPixels = static_cast<std::int64_t>(output.x) * output.y;
        // Drawing only the changes needs the old pixels to be there still: the renderer keeps
        // them, the size is the same, and no other list has drawn to the window since. After
        // ForgetPicture shown is empty, which forces a whole drawing.
        if (keepsPicture && !shown.empty() && shownOutput.x == output.x && shownOutput.y == output.y &&
            ShowsOwnPicture(renderer)) {
            const std::vector<SDL_Rect>& regions = changes.Between(shown, drawn, output);
            std::int64_t area = 0;
            for (const SDL_Rect& region : regions) {
                area += static_cast<std::int64_t>(region.w) * region.h;
            }
            // For an output of 1000 by 1000 the limit is 700000 pixels. Without any region the
            // area is 0, so nothing is drawn and the old picture stays.
            if (static_cast<double>(area) < mostRedrawnShare * static_cast<double>(redrawnPixels)) {
                drawWhole = false;
                redrawnPixels = area;
                for (const SDL_Rect& region : regions) {
                    DrawWithin(renderer, &region);
                }
            }
        }
    }
    // Flushes after the first come here too: they add to a picture already under way and are not
    // compared with the one before.
    if (drawWhole) {
        DrawWithin(renderer, nullptr);
    }
    MarkOwnPicture(renderer);
    // Collects what every flush of this picture drew, for the next Begin to hand over as shown.
    // This must come before the next flush refills drawn.
    picture.insert(picture.end(), drawn.begin(), drawn.end());
    commands.clear();
    firstFlush = false;
}
