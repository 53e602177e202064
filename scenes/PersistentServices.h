#pragma once

// The services that live for the whole run, made once and kept over every scene load: the
// store-achievement service (with the game's twelve achievement records) and the scene manager
// that fades scene changes (PlatformManager with its screen fader). Calling it again finds them
// in place and does nothing.
void EnsurePersistentServices();
