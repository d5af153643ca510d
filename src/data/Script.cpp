/*
 * Gives bounds-checked access to a script's elements and finds numbers and labels by scanning
 * forward. FindLabel is built on Find, and both go through At, whose null result marks the end of
 * the script. An empty script therefore needs no special case: At gives null and both searches
 * give -1.
 */
#include "data/Script.h"

#include "data/Cmd.h"

const ScriptElement* Script::At(int position) const {
    // std::ssize gives a signed length, so the comparison with an int position does not turn a
    // negative number into a huge unsigned one.
    if (position < 0 || position >= std::ssize(m_aElements)) return nullptr;
    return &m_aElements[static_cast<std::size_t>(position)];
}

int Script::FindLabel(int label) const {
    // Each new search starts one element past the last match, since starting at the match itself
    // would find it again forever.
    for (int at = Find(Cmd::LABEL, 0); at != -1; at = Find(Cmd::LABEL, at + 1)) {
        // The label's number is the element after the command. It is null when the command is the
        // script's last element, and it can be a text, which Is matches to no number.
        const ScriptElement* number = At(at + 1);
        // Skips the command and its number. With LABEL at position 5 and its number at 6, the
        // result is 7. If the label ends the script, the result is one past the last element,
        // where At returns null.
        if (number && number->Is(label)) return at + 2;
    }
    return -1;
}

int Script::Find(int number, int start) const {
    // Every element is compared, operands as well as commands, and the loop ends when At runs off
    // the end. A negative start yields null at once and so gives -1.
    for (int at = start; const ScriptElement* element = At(at); ++at) {
        if (element->Is(number)) return at;
    }
    return -1;
}
