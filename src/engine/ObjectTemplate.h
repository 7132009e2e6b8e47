#pragma once

#include <functional>
#include <string>
#include <utility>

class SceneObject;

// What copies are made from: a name and a recipe that gives a new object its components,
// settings and children. References inside the copy point into the copy, since the recipe
// makes them.
class ObjectTemplate {
public:
    using Recipe = std::function<void(SceneObject&)>;

    ObjectTemplate() = default;
    ObjectTemplate(std::string templateName, Recipe templateRecipe)
        : name(std::move(templateName)), recipe(std::move(templateRecipe)) {}

    const std::string& Name() const { return name; }
    bool IsSet() const { return static_cast<bool>(recipe); }
    void BuildInto(SceneObject& object) const { recipe(object); }

private:
    std::string name;
    Recipe recipe;
};
