#pragma once
// Popups that block every touch beneath them: their named node "colorback" claims and
// swallows each touch (a one-by-one listener at scene-graph priority).

class WqCoreLayer;

void blockTouchesBelow(WqCoreLayer* popup);
