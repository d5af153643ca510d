// Named objects that outlive the process, each holding keyed values.
#pragma once

#include <map>
#include <string>

namespace platform {

class Store {
public:
    using Values = std::map<std::string, std::string>;

    enum class Status { Ok, Absent, Unreadable };
    struct Reading {
        Status status = Status::Absent;
        Values values = {};
    };
    struct Outcome {
        bool ok = true;
        std::string reason = {};  // why not
    };

    virtual ~Store() = default;

    virtual Reading Read(const std::string& name) const = 0;
    // Replaces the object whole and durably, or fails and leaves it as it was.
    [[nodiscard]] virtual Outcome Write(const std::string& name, const Values& values) = 0;
    // Moves an object that could not be loaded out of the way of later writes, to `<file>.damaged`, without
    // touching anything kept before. Succeeds when there is no such object.
    [[nodiscard]] virtual Outcome KeepDamaged(const std::string& name) = 0;
};

}  // namespace platform
