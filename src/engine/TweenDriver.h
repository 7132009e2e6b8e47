#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"

class Scene;
class TweenPlayer;

// Moves every tween player of the scene on by the scaled frame time, each frame, whether or not
// the player's object is shown. It sits on an object of its own, made with the scene's first player.
class TweenDriver : public Component {
public:
    static TweenDriver& Of(Scene& scene);

    void Add(TweenPlayer& player);

protected:
    void OnFrame() override;

private:
    std::vector<std::weak_ptr<TweenPlayer* const>> players;  // a destroyed player lapses
};
