// The running game and the player's two hands. Everything that the automatic player does to the game goes through
// this class, as pointer and key events; the rest of the player only reads.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "drive/Driver.h"
#include "platform/Bitmap.h"

class CWin_Base;
class CWin_Select;

namespace playthrough {

// Ends the run. Its text says what went wrong.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Session {
public:
    // Drawing the field and the battles takes most of a run's time, and changes nothing about how it goes. A `blind`
    // session gives the game a canvas without pixels.
    Session(platform::Store& store, std::uint64_t seed, bool blind);

    // Closes the game as its window would, and starts it again.
    void Reopen();
    // Frames since the first start.
    long long Now() const { return m_nFrames; }
    bool Shot(const std::string& path);

    // Fails if the game has stopped or could not save.
    void Wait(int frames = 1);
    // Fails with `what` if it does not come about within some seconds.
    void Await(const std::function<bool()>& condition, const std::string& what);

    // These two take no time: the game sees them in its next frame.
    void Hold(int key);
    void LetGo(int key);
    void Key(int key);
    void Tap(double x, double y);
    void Drag(double dx, double dy);

    // Each waits until the window is fully open.
    void Answer(const CWin_Base& window, int key);
    void Push(const CWin_Base& window, int button);
    void ChooseRow(const CWin_Select& list, int row);
    // The row of the item list that has this label.
    void ChooseItem(int label);

private:
    void AwaitOpen(const CWin_Base& window);

    platform::Store& m_Store;
    std::uint64_t m_nSeed;
    bool m_bBlind;
    platform::Bitmap m_Canvas;  // taken from the game
    std::unique_ptr<Driver> m_pDriver;
    long long m_nFrames = 0;
};

}  // namespace playthrough
