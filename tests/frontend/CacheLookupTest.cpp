// The picture and text caches find what they made by a key of the name or text and all else that
// is drawn into it: two asks that differ in anything drawn get their own, two that are drawn alike
// share one.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Log.h"
#include "frontend/GameWindow.h"
#include "frontend/SpriteCache.h"
#include "frontend/SpriteCacheFixture.h"
#include "frontend/TextCache.h"

namespace {

// Adds a text cache to the fixture's window and picture cache, so both caches are tested on the
// same renderer.
class CacheLookup : public SpriteCacheFixture {
protected:
    void SetUp() override {
        SpriteCacheFixture::SetUp();
        // A fatal assertion in the base SetUp returns only from that function. Without this check
        // the next line would use a window or picture cache that may not have been made.
        if (!HasFatalFailure()) {
            texts = std::make_unique<TextCache>(window->Renderer(), sprites->StreamsCoverPictures());
        }
    }
    void TearDown() override {
        // The text cache was made with the window's renderer, so it is let go before the base
        // fixture takes its own things down.
        texts.reset();
        SpriteCacheFixture::TearDown();
    }

    std::unique_ptr<TextCache> texts;
};

// The smallest change an eight-bit colour channel can show: 0.2 is 51 of 255, and 0.2 + step is
// 52.
constexpr float step = 1.0f / 255;

TEST_F(CacheLookup, PicturesAskedForDifferentlyAreTheirOwnAndPicturesDrawnAlikeAreShared) {
    struct Ask {
        const char* name;
        int width;
        int height;
        Color tint = Colors::White;
        // When set, the picture is asked for through GetWhole, which takes no tint, so the tint of
        // such an ask has no effect.
        bool whole = false;
    };
    struct Case {
        const char* what;
        Ask first;
        Ask second;
        bool shared;
    };
    const Color blue{0.2f, 0.6f, 1, 1};
    // Sizes 256 apart would collide in a key that kept only their low eight bits: 2 and 258 both
    // leave 2. A tint of 0.2001 is 51.03 of 255 and so falls together with 0.2. Covers are told
    // apart more coarsely: 0.5 and 0.53125, a 32nd apart, stay separate, while 0.505 shares with
    // 0.5. A width of 0 counts as 1.
    for (const Case& c : {
             Case{"another name", {"BoxLift", 42, 31}, {"LiftShaft", 42, 31}, false},
             Case{"width and height swapped", {"BoxLift", 31, 42}, {"BoxLift", 42, 31}, false},
             Case{"a width 256 pixels wider", {"BoxLift", 2, 31}, {"BoxLift", 258, 31}, false},
             Case{"a height 256 pixels taller", {"BoxLift", 42, 3}, {"BoxLift", 42, 259}, false},
             Case{"tinted and not", {"BoxLift", 42, 31}, {"BoxLift", 42, 31, blue}, false},
             Case{"red and green swapped", {"BoxLift", 42, 31, blue}, {"BoxLift", 42, 31, {0.6f, 0.2f, 1, 1}}, false},
             Case{"tints a 255th apart",
                  {"BoxLift", 42, 31, blue},
                  {"BoxLift", 42, 31, {0.2f + step, 0.6f, 1, 1}},
                  false},
             Case{"covers a step apart",
                  {"BoxLift", 42, 31, {1, 1, 1, 0.5f}},
                  {"BoxLift", 42, 31, {1, 1, 1, 0.53125f}},
                  false},
             Case{"whole and in strips", {"PanelShade", 80, 200}, {"PanelShade", 80, 200, Colors::White, true}, false},
             Case{"the same ask", {"BoxLift", 42, 31, blue}, {"BoxLift", 42, 31, blue}, true},
             Case{"tints alike to 255ths", {"BoxLift", 42, 31, blue}, {"BoxLift", 42, 31, {0.2001f, 0.6f, 1, 1}}, true},
             Case{"covers alike to their steps",
                  {"BoxLift", 42, 31, {1, 1, 1, 0.5f}},
                  {"BoxLift", 42, 31, {1, 1, 1, 0.505f}},
                  true},
             Case{"no width and a pixel's", {"BoxLift", 0, 31}, {"BoxLift", 1, 31}, true},
         }) {
        const auto get = [this](const Ask& ask) {
            return ask.whole ? &sprites->GetWhole(ask.name, ask.width, ask.height)
                             : &sprites->Get(ask.name, ask.width, ask.height, ask.tint);
        };
        // This pointer is still read after the second ask, so adding an entry must not move or
        // drop the earlier one.
        const SpriteCache::Picture* first = get(c.first);
        const SpriteCache::Picture* second = get(c.second);
        EXPECT_EQ(first == second, c.shared) << c.what;
        // The texture is compared as well, since two separate entries could still point at one
        // texture.
        EXPECT_EQ(first->texture == second->texture, c.shared) << c.what;
    }
}

TEST_F(CacheLookup, TextsAskedForDifferentlyAreTheirOwnAndTextsDrawnAlikeAreShared) {
    using Align = TextCache::LineAlign;
    struct Ask {
        std::string text;
        int pixelSize = 20;
        bool bold = false;
        Color colour = Colors::White;
        // Zero leaves the text unbroken; the case that pairs 0 with 256 relies on that difference.
        int wrapWidth = 0;
        Align align = Align::Left;
    };
    struct Case {
        const char* what;
        Ask first;
        Ask second;
        bool shared;
    };
    const Color gold{1, 0.8f, 0.2f, 1};
    // Again 20 and 276, 0 and 256, and 100 and 356 agree in their low eight bits and must still be
    // kept apart. "12" against "12 coins" catches a key that compares only the beginning of a
    // text. Channels above 1 share with white, so 1.5 and 2 count as 1, and sizes 2 and 4 end up
    // as the same smallest size.
    for (const Case& c : {
             Case{"another text", {"12 coins"}, {"13 coins"}, false},
             Case{"a text and the same with more", {"12"}, {"12 coins"}, false},
             Case{"a size 256 pixels bigger", {"12", 20}, {"12", 276}, false},
             Case{"bold and not", {"12", 20, false}, {"12", 20, true}, false},
             Case{"broken at a width and not", {"12", 20, false, gold, 0}, {"12", 20, false, gold, 256}, false},
             Case{"widths 256 pixels apart", {"12", 20, false, gold, 100}, {"12", 20, false, gold, 356}, false},
             Case{"lined up left and right",
                  {"12 coins", 20, false, gold, 40, Align::Left},
                  {"12 coins", 20, false, gold, 40, Align::Right},
                  false},
             Case{"red and blue swapped", {"12", 20, false, gold}, {"12", 20, false, {0.2f, 0.8f, 1, 1}}, false},
             Case{
                 "colours a 255th apart", {"12", 20, false, gold}, {"12", 20, false, {1, 0.8f, 0.2f + step, 1}}, false},
             Case{"covers a step apart",
                  {"12", 20, false, {1, 1, 1, 0.5f}},
                  {"12", 20, false, {1, 1, 1, 0.53125f}},
                  false},
             Case{"the same ask",
                  {"12", 20, true, gold, 60, Align::Centre},
                  {"12", 20, true, gold, 60, Align::Centre},
                  true},
             Case{"colours alike to 255ths", {"12", 20, false, gold}, {"12", 20, false, {1, 0.8f, 0.2001f, 1}}, true},
             Case{"colours beyond white", {"12", 20, false, Colors::White}, {"12", 20, false, {1.5f, 2, 1, 1}}, true},
             Case{"sizes below the smallest", {"12", 2}, {"12", 4}, true},
         }) {
        const auto get = [this](const Ask& ask) {
            return texts->Get(ask.text, ask.pixelSize, ask.bold, ask.colour, ask.wrapWidth, ask.align);
        };
        const TextCache::Rendered* first = get(c.first);
        const TextCache::Rendered* second = get(c.second);
        // Get may return null, and the lines below read through both pointers, so this ends the
        // whole test at the first case without a text.
        ASSERT_TRUE(first && second) << c.what << ": no text was made (is the DejaVu font there?)";
        EXPECT_EQ(first == second, c.shared) << c.what;
        EXPECT_EQ(first->texture == second->texture, c.shared) << c.what;
    }
}

// A picture without a recipe is reported once by its own name, however often and at whatever
// sizes it is asked for, gathered for a first frame or made at once.
TEST_F(CacheLookup, APictureWithoutARecipeIsReportedOnceByItsName) {
    // The capture has to exist before the first ask, or a warning given while gathering would be
    // missed.
    LogCapture log;
    sprites->StartGathering();
    sprites->Get("NoSuchPicture", 40, 40);
    // A second size makes a second picture, so a report tied to each picture made, not to the
    // name, would be counted twice.
    sprites->Get("NoSuchPicture", 80, 20);
    sprites->MakeGathered();
    // Gathering has ended, so this ask and the tinted one below take the path that makes a picture
    // at once. Both differ from the earlier asks in size, so neither can be answered by an entry
    // already made.
    sprites->Get("NoSuchPicture", 30, 30);
    sprites->Get("NoSuchPicture", 30, 30, {0.5f, 0.5f, 0.5f, 1});
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("No picture is drawn for the name \"NoSuchPicture\": it shows as a plain tile"));
}

}  // namespace
