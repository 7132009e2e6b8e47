#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ObjectTemplate.h"

// Object templates loaded by name, as resources are ("Daw", the chooser's check mark).
class TemplateLibrary {
public:
    void Add(ObjectTemplate objectTemplate) { templates.push_back(std::move(objectTemplate)); }
    const ObjectTemplate& At(const std::string& name) const {
        for (const ObjectTemplate& candidate : templates) {
            if (candidate.Name() == name) {
                return candidate;
            }
        }
        throw std::out_of_range("No resource named " + name);
    }

private:
    std::vector<ObjectTemplate> templates;
};
