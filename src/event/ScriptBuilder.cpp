/*
 * Collects numbers and copied texts, then moves both into shared storage that the finished Script
 * holds, so its text pointers stay valid after the builder is gone.
 */
#include "event/ScriptBuilder.h"

#include "data/Cmd.h"

Script ScriptBuilder::Build() {
    const auto storage = std::make_shared<const Storage>(std::exchange(m_Storage, {}));
    return Script(storage->elements, storage);
}

Script ScriptBuilder::Return() {
    return Add(Cmd::RETURN).Build();
}

void ScriptBuilder::Append(int number) {
    m_Storage.elements.emplace_back(number);
}

void ScriptBuilder::Append(std::u16string_view text) {
    m_Storage.elements.emplace_back(m_Storage.texts.emplace_back(text).c_str());
}
