// Puts a script together at run time:  ScriptBuilder().Add(Cmd::WAIT, 12).Add(Cmd::MESS, text).Return()
#pragma once

#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "data/Script.h"

class ScriptBuilder {
public:
    // Appends numbers and texts. Texts are copied.
    template <typename... Elements>
    ScriptBuilder& Add(const Elements&... elements) {
        (Append(elements), ...);
        return *this;
    }

    // Hands the script over as it stands, or closed by Cmd::RETURN. The builder is empty afterwards.
    Script Build();
    Script Return();

private:
    struct Storage {
        std::vector<ScriptElement> elements;
        std::list<std::u16string> texts;  // a list, since the elements point into it
    };

    void Append(int number);
    void Append(std::u16string_view text);

    Storage m_Storage;
};
