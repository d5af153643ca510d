// What a host calls. Events arrive between frames, on the one thread. The host keeps the device awake.
#pragma once

namespace platform {

inline constexpr int VIEW_WIDTH = 800;
inline constexpr int VIEW_HEIGHT = 480;
inline constexpr int FRAMES_PER_SECOND = 24;

class App {
public:
    virtual ~App() = default;

    // The stage's y at the top of the view: the host shows the VIEW_HEIGHT rows from there.
    virtual int ViewTop() const { return 0; }

    // The pointer is in stage coordinates, and may lie outside the view.
    virtual void Frame(double pointerX, double pointerY) = 0;
    // A held key repeats its KeyDown.
    virtual void KeyDown(int keyCode, int charCode) = 0;
    virtual void KeyUp(int keyCode, int charCode) = 0;
    // These happen where the last frame saw the pointer. Click follows PointerUp.
    virtual void PointerDown() = 0;
    virtual void PointerUp() = 0;
    virtual void Click() = 0;
    virtual void Zoom(double scaleX, double scaleY, double offsetX, double offsetY) = 0;

    virtual void FocusGained() = 0;
    virtual void FocusLost() = 0;
    // Back from, and sent to, the background. Deactivate also comes last before the host closes.
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

}  // namespace platform
