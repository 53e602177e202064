#pragma once

class GamePlayManager;
class VersusManager;
struct ShopFloor;

// The mood meters' maximum: the winning mood sum of a versus day (one point a plain sale).
inline constexpr float kVersusWinningScore = 10.0f;

// The shop day's versus manager: its live panels inside the round manager's VersusUI, its
// results list on the results screen, the customers it widens and the versus music. Call after
// the shop interface and the customers exist; the round manager runs it on a versus day only.
VersusManager* AddVersusManager(GamePlayManager& round, const ShopFloor& floor);
