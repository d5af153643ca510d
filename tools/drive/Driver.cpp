/*
 * Plays the game by feeding pointer and key events into the headless host and running frames until
 * they are used up. Higher actions are built from lower ones: a tap is a move, a press and a
 * release, each with frames of its own. Command turns a line of text into one of these calls.
 */
#include "drive/Driver.h"

#include <algorithm>
#include <sstream>

#include "app/Game.h"
#include "platform/Codec.h"

// The host is declared before the game, so it exists when the game takes its machine and outlives
// the game on destruction.
Driver::Driver(platform::Store& store, int execMode, std::uint64_t seed)
    : m_Host(store, seed), m_pGame(std::make_unique<Game>(m_Host.machine, execMode)) {}

Driver::~Driver() {
    // Done while the game and the host are both still whole, as the members are destroyed after
    // this body.
    App().Deactivate();
}

platform::App& Driver::App() {
    return *m_pGame;
}

void Driver::Wait(int frames) {
    for (int frame = 0; frame < frames; frame++, m_nFrames++) m_Host.RunFrame(App());
}

void Driver::Drain() {
    // At least one frame runs even if the queue is already empty, and a release is not queued
    // until the press before it has been taken.
    do {
        Wait(1);
    } while (!m_Host.input.IsEmpty());
}

void Driver::Move(double x, double y) {
    m_Host.input.Move(x, y);
    Drain();
}

void Driver::Press() {
    m_Host.input.Press();
    Drain();
}

void Driver::Release() {
    m_Host.input.Release();
    Drain();
}

void Driver::Tap(double x, double y) {
    Move(x, y);
    Press();
    Release();
}

void Driver::KeyDown(int keyCode) {
    m_Host.input.KeyDown(keyCode, 0);
    Drain();
}

void Driver::KeyUp(int keyCode) {
    m_Host.input.KeyUp(keyCode, 0);
    Drain();
}

void Driver::Key(int keyCode) {
    KeyDown(keyCode);
    KeyUp(keyCode);
}

const platform::Bitmap& Driver::Picture() {
    return m_Host.stage.Picture(App().ViewTop());
}

bool Driver::Shot(const std::string& path) {
    return platform::WritePng(Picture(), path);
}

std::vector<std::u16string> Driver::Texts() const {
    return m_Host.stage.Texts(m_pGame->ViewTop());
}

bool Driver::Shows(std::u16string_view part) const {
    return std::ranges::any_of(Texts(), [part](const std::u16string& text) { return text.find(part) != text.npos; });
}

bool Driver::Command(const std::string& line, std::ostream& out) {
    std::istringstream words(line);
    const auto read = [&words](auto&... values) {
        std::string extra;
        // Succeeds if the values parse and nothing follows them: "wait 5" passes, "wait" and "wait
        // 5 x" do not. With no values it just checks that the line has ended.
        return (words >> ... >> values) && !(words >> extra);
    };
    std::string verb;
    std::string path;
    int number = 0;
    double x = 0;
    double y = 0;
    // Blank lines and lines starting with # count as done.
    if (!(words >> verb) || verb.starts_with('#')) return true;

    if (verb == "wait" && read(number)) {
        Wait(number);
    } else if (verb == "move" && read(x, y)) {
        Move(x, y);
    } else if (verb == "press" && read()) {
        Press();
    } else if (verb == "release" && read()) {
        Release();
    } else if (verb == "tap" && read(x, y)) {
        Tap(x, y);
    } else if (verb == "key" && read(number)) {
        Key(number);
    } else if (verb == "text" && read()) {
        for (const std::u16string& text : Texts()) out << platform::ToUtf8(text) << '\n';
    } else if (verb == "shot" && read(path)) {
        if (Shot(path)) return true;
        out << "cannot write " << path << '\n';
        return false;
    } else {
        out << "not a command: " << line << '\n';
        return false;
    }
    return true;
}
