// Everything an application gets from its host. Nothing else of the outside world reaches it, so with the same
// services and input a run is the same to the pixel. Include the header of the service that you use.
#pragma once

namespace platform {

struct Addresses;
class Browser;
class Clock;
class Mixer;
class Node;
class Random;
class Store;

struct Machine {
    Node& stage;
    Mixer& mixer;
    Store& store;
    Clock& clock;
    Random& random;
    Browser& browser;
    const Addresses& addresses;
    int screenWidth = 0;  // the device's resolution
    int screenHeight = 0;
};

}  // namespace platform
