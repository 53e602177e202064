#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/SaveFileConstants.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine
class MenuManager;

// The gift code panel: checks the entered code, gives its reward, remembers used gift codes in
// the save record and says what happened in a coloured message. Two gift codes give a reward
// once per record (150 gold; a decoration for the shop floor); the gold cheat adds 1000 gold
// every time, the other cheat only shows a message. The codes themselves are not in the
// program: they are read from a settings file of the assets when the panel starts.
class GiftCodeManager : public engine::Behaviour {
public:
    static constexpr const char* kCodesFile = "data/giftcodes.txt";
    static constexpr int kGiftGold = 150;
    static constexpr int kCheatGold = 1000;

    // The codes as the settings file gives them.
    struct Codes {
        std::array<std::string, 2> gifts;
        std::vector<std::string> goldCheats;
        std::vector<std::string> messageCheats;
        std::vector<std::string> errors;
    };
    static Codes ParseCodes(const std::string& text);
    static Codes LoadCodes(const std::string& assetPath = kCodesFile);

    engine::Ref<engine::InputField> CodeInputField;
    engine::Ref<engine::Text> MatchingText;
    engine::Color PositiveColor{0, 1, 0, 1};
    engine::Color NegativeColor{1, 0, 0, 1};
    // Refreshes the money labels after a reward.
    engine::Ref<MenuManager> menumanager;

    // The confirm button's click.
    void CheckGiftCodes();
    int MatchedGiftCode() const { return MatchingGiftCodeIndex; }

    void Start() override;

private:
    void UseGiftCode(int i);
    bool CheckCodeSaveStatus(SAVECONSTS entry);
    void Show(const std::string& text, engine::Color color);
    void Append(const std::string& text);
    void EnsureCodes();

    std::array<std::string, 2> GiftCodes;
    std::vector<std::string> _goldCheats;
    std::vector<std::string> _messageCheats;
    bool _codesRead = false;
    std::string MatchingSuccess = "@GiftCodeSuccess";
    std::string MatchingFail = "@GiftCodeNotFound";
    std::string MatchingExist = "@GiftCodeUsed";
    int MatchingGiftCodeIndex = 0;
};
