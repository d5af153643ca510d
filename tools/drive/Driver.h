// The whole game on the headless host, played through the pointer and the keys at full speed.
// brisolde-drive, the automatic player and the tests' fixture all play through this class.
#pragma once

#include <iosfwd>
#include <memory>

#include "platform/headless/HeadlessHost.h"

class Game;

class Driver {
public:
    Driver(platform::Store& store, int execMode, std::uint64_t seed);
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    // Closes the game as the window would, so it saves.
    ~Driver();

    void Wait(int frames);
    // Positions are in the 800x480 view. Each of these runs the frames that the game needs to see the input.
    void Move(double x, double y);
    void Press();
    void Release();
    void Tap(double x, double y);
    void KeyDown(int keyCode);
    void KeyUp(int keyCode);
    void Key(int keyCode);

    const platform::Bitmap& Picture();
    bool Shot(const std::string& path);
    std::vector<std::u16string> Texts() const;
    bool Shows(std::u16string_view part) const;

    // One line of brisolde-drive's language. False, with the reason written to `out`, when it could not be done.
    bool Command(const std::string& line, std::ostream& out);

    platform::HeadlessHost& Host() { return m_Host; }
    platform::App& App();
    long long FramesRun() const { return m_nFrames; }

private:
    void Drain();

    platform::HeadlessHost m_Host;
    std::unique_ptr<Game> m_pGame;
    long long m_nFrames = 0;
};
