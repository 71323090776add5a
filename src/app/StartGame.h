#pragma once
// The last step of the launch: registers the screens, shows the loading screen and decides
// where the player goes once loading is done.

class TZController;

// The one screen switcher, created by StartGame and kept for the life of the process.
extern TZController* gCtrl;

void StartGame();
