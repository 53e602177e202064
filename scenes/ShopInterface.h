#pragma once

namespace engine {
class Transform;
}
class GamePlayManager;
class StoryManager;
class TutorialManager;
class UIAnimationManager;

// The shop day's interface on a new canvas: the HUD (clock, money "1,240 (+35)", story progress
// "12/20" with its bar, the customer-goal counter, the payment pop-up), the pause menu with its
// quit question, the results screen and the tutorial panel. The builder fills the labels,
// panels and buttons into the managers it is given. Layout (1920 x 1080 canvas units): clock top
// left, story progress top centre, money top right, customer goal under the clock; menus centred.
void BuildShopInterface(GamePlayManager& round, StoryManager& story, TutorialManager& tutorials,
                        UIAnimationManager& animations);
