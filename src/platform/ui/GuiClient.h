#pragma once
// Something that draws immediate-mode windows each frame (the in-game console).
// Register with Gui::addClient when it should show (onEnable) and remove it when
// it goes away (onDisable); onGui is then called once a frame.
namespace gemhop::platform {

class Gui;

class GuiClient {
public:
    virtual ~GuiClient() = default;
    virtual void onGui(Gui& gui) = 0;
};

}  // namespace gemhop::platform
