// The application that a host runs: it fixes the execution mode, passes the host's events on to Main, and shows the
// maker's mark while the game loads.
#pragma once

#include <memory>

#include "platform/App.h"
#include "platform/Machine.h"
#include "platform/SymbolNode.h"

class Main;

class Game : public platform::App {
public:
    explicit Game(platform::Machine& machine, int execMode);
    ~Game() override;

    int ViewTop() const override;
    void Frame(double pointerX, double pointerY) override;
    void KeyDown(int keyCode, int charCode) override;
    void KeyUp(int keyCode, int charCode) override;
    void PointerDown() override;
    void PointerUp() override;
    void Click() override;
    void Zoom(double scaleX, double scaleY, double offsetX, double offsetY) override;
    void FocusGained() override;
    void FocusLost() override;
    void Activate() override;
    void Deactivate() override;

private:
    std::unique_ptr<Main> m_Main;
    platform::SymbolNode m_Credit;
    bool m_bCreditHover = false;  // presses then belong to the mark, not to the game
};
