#pragma once
// The shop's sounds: posted forced, with no end callback; nothing when the sound layer is not
// running.

void postShopSound(const char* event);
