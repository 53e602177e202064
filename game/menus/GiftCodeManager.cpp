/*
 * The settings text is parsed into gift and cheat lists, which EnsureCodes stores once for the
 * panel. A click compares the field's text with the gift codes first, then the message cheats,
 * then the gold cheats. Rewards change the loaded record and are followed at once by SaveGame. The
 * message label is overwritten along the way, so the last step that writes to it decides what the
 * player reads.
 */
#include "game/menus/GiftCodeManager.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/platform/Assets.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/DataFileLines.h"
#include "game/core/SaveFileManager.h"
#include "game/menus/LocaManager.h"
#include "game/menus/MenuManager.h"

namespace {

bool Contains(const std::vector<std::string>& codes, const std::string& text) {
    return std::find(codes.begin(), codes.end(), text) != codes.end();
}

void AddMoney(int amount) {
    const int money = SaveFileManager::GetIntAtIndex(SAVECONSTS::PLAYER_MONEY);
    SaveFileManager::SetIntAtIndex(money + amount, SAVECONSTS::PLAYER_MONEY);
}

}  // namespace

// Works line by line: a bad line adds an error and is skipped, while the others still count. For
// example, "gift 2 abc" puts "abc" into gifts[1], and "cheat gold abc" adds it to goldCheats.
GiftCodeManager::Codes GiftCodeManager::ParseCodes(const std::string& text) {
    Codes codes;
    for (const DataFileLine& line : ReadDataFileLines(text)) {
        const std::vector<std::string>& words = line.words;
        auto fail = [&](const std::string& why) { codes.errors.push_back(line.Error(why)); };
        if (words.size() != 3) {
            fail("expected 'gift <1|2> <code>' or 'cheat <gold|message> <code>'");
            continue;
        }
        const std::string& code = words[2];
        if (words[0] == "gift" && (words[1] == "1" || words[1] == "2")) {
            std::string& slot = codes.gifts[words[1] == "1" ? 0 : 1];
            // The first code given for a number stays; a later one is only reported.
            if (!slot.empty()) {
                fail("gift code " + words[1] + " is given twice");
                continue;
            }
            slot = code;
        } else if (words[0] == "cheat" && words[1] == "gold") {
            codes.goldCheats.push_back(code);
        } else if (words[0] == "cheat" && words[1] == "message") {
            codes.messageCheats.push_back(code);
        } else {
            fail("expected 'gift <1|2> <code>' or 'cheat <gold|message> <code>'");
        }
    }
    return codes;
}

// An unreadable file gives one error and empty code lists rather than a failure, so the panel
// still opens.
GiftCodeManager::Codes GiftCodeManager::LoadCodes(const std::string& assetPath) {
    const auto text = engine::Assets::ReadText(assetPath);
    if (!text) {
        Codes none;
        none.errors.push_back("can't read " + assetPath);
        engine::Debug::LogError("Gift codes: can't read " + assetPath + "; no code will match");
        return none;
    }
    Codes codes = ParseCodes(*text);
    for (const std::string& e : codes.errors) {
        engine::Debug::LogWarning("Gift codes: " + assetPath + ": " + e);
    }
    return codes;
}

void GiftCodeManager::Start() {
    EnsureCodes();
}

// Called from Start and from every click, so a click that comes first finds the codes too. The
// flag is set before reading, so a failed read is not tried again.
void GiftCodeManager::EnsureCodes() {
    if (_codesRead) return;
    _codesRead = true;
    Codes codes = LoadCodes();
    GiftCodes = codes.gifts;
    _goldCheats = codes.goldCheats;
    _messageCheats = codes.messageCheats;
}

// Replaces the message and its colour, while Append adds to what is there. Show must therefore
// come first when a reward is named after the success text.
void GiftCodeManager::Show(const std::string& text, engine::Color color) {
    if (!MatchingText) return;
    MatchingText->text = LocaManager::TranslateText(text);
    MatchingText->color = color;
}

void GiftCodeManager::Append(const std::string& text) {
    if (MatchingText) MatchingText->text += " " + LocaManager::TranslateText(text);
}

void GiftCodeManager::CheckGiftCodes() {
    EnsureCodes();
    if (!SaveFileManager::SaveStringArr) SaveFileManager::LoadGame();
    const std::string text = CodeInputField ? CodeInputField->text() : std::string();
    MatchingGiftCodeIndex = 0;
    // A code the settings file left out never matches, not even an empty entry.
    for (size_t i = 0; i < GiftCodes.size() && !text.empty(); ++i) {
        if (text == GiftCodes[i]) {
            // Stored from 1 up, which leaves 0 to mean that no gift code matched.
            MatchingGiftCodeIndex = static_cast<int>(i) + 1;
            break;
        }
    }
    // Called even with 0: this puts up the not-found message, which a matching cheat below then
    // replaces.
    UseGiftCode(MatchingGiftCodeIndex);
    if (!text.empty() && Contains(_messageCheats, text)) {
        // Nothing is reset: the stores keep their own achievements, and the game's record of
        // them is left as it is.
        if (MatchingText) MatchingText->text = LocaManager::TranslateText("@GiftCodeCheatReset");
        engine::Debug::Log("Gift codes: the message cheat was entered; nothing was reset");
        // Leaves before the gold check, so a code listed under both cheats only shows the message.
        return;
    }
    if (!text.empty() && Contains(_goldCheats, text)) {
        AddMoney(kCheatGold);
        SaveFileManager::SaveGame();
        if (MatchingText) MatchingText->text = LocaManager::TranslateText("@GiftCodeCheatGold");
        engine::Debug::Log("Gift codes: gold cheat, +" + std::to_string(kCheatGold));
    }
    if (menumanager) menumanager->LoadLobbyValues();
}

// Starts from the not-found message; for index 1 or 2 CheckCodeSaveStatus replaces it with success
// or already used, and any other index leaves it standing.
void GiftCodeManager::UseGiftCode(int i) {
    Show(MatchingFail, NegativeColor);
    if (i == 1) {
        if (CheckCodeSaveStatus(SAVECONSTS::GIFTCODE_1)) {
            // The used mark is already set in the record, so one save stores it together with the
            // gold: 200 becomes 350.
            AddMoney(kGiftGold);
            SaveFileManager::SaveGame();
            Append("@GiftCodeGold");
            engine::Debug::Log("Gift codes: gift code 1, +" + std::to_string(kGiftGold));
        }
    } else if (i == 2) {
        // No money is added here; the mark set by the check is the branch's only change to the
        // record, and SaveGame stores it.
        if (CheckCodeSaveStatus(SAVECONSTS::GIFTCODE_2)) {
            Append("@GiftCodeDecoration");
            SaveFileManager::SaveGame();
            engine::Debug::Log("Gift codes: gift code 2, the decoration");
        }
    }
}

// More than a query: a true result has already marked the code as used, so a second call for the
// same entry returns false. The caller must then give the reward and save.
bool GiftCodeManager::CheckCodeSaveStatus(SAVECONSTS entry) {
    if (SaveFileManager::GetIntAtIndex(entry) != 0) {
        Show(MatchingExist, NegativeColor);
        return false;
    }
    Show(MatchingSuccess, PositiveColor);
    SaveFileManager::SetIntAtIndex(1, entry);
    return true;
}
