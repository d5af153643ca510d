// A store that lives in memory, open to inspection and able to fail on demand.
#pragma once

#include "platform/Store.h"

namespace platform {

// Holds values by name in a map and moves damaged ones to a multimap, where one name can occur
// repeatedly. While failing is set, Write changes nothing, but Read still answers.
class MemoryStore : public Store {
public:
    Reading Read(const std::string& name) const override {
        const auto found = objects.find(name);
        return found == objects.end() ? Reading{} : Reading{Status::Ok, found->second};
    }

    Outcome Write(const std::string& name, const Values& values) override {
        if (failing) return {false, "the store is set to fail"};
        objects[name] = values;
        return {};
    }

    Outcome KeepDamaged(const std::string& name) override {
        // Checked before failing, so a missing name counts as success even then.
        if (!objects.contains(name)) return {};
        if (failing) return {false, "the store is set to fail"};
        // After this, Read finds nothing under the name.
        damaged.insert(objects.extract(name));
        return {};
    }

    std::map<std::string, Values> objects;
    std::multimap<std::string, Values> damaged;
    bool failing = false;
};

}  // namespace platform
