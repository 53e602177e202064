/*
 * Checks that the sound table stays lined up with the sound enumeration, so that entry i is the
 * clip for value i even when other sounds are missing. The first test loads the real assets
 * through the manager and looks sounds up before and after it starts. The second writes a sound
 * folder with gaps and bad index lines, then calls the loader directly and reads its errors.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Assets.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/SoundClipTable.h"
#include "tests/engine/audio/AudioTestFiles.h"
#include "tests/game/presentation/AudioSceneFixture.h"

TEST_F(AudioScene, TheClipTableHoldsEverySoundOfTheAssetsInOrder) {
    AudioManager* m = Build();
    ASSERT_EQ(m->Sounds.size(), static_cast<size_t>(kSoundTypeCount));
    for (int i = 0; i < kSoundTypeCount; ++i) {
        const auto& clip = m->Sounds[static_cast<size_t>(i)];
        const std::string name(SoundTypeName(static_cast<SOUNDTYPE>(i)));
        ASSERT_NE(clip, nullptr) << i;
        EXPECT_EQ(clip->name, name) << i;
        EXPECT_GT(clip->length(), 0.0f) << name;
        // Sound effects are held in memory, while the music clip checked further down is streamed.
        EXPECT_FALSE(clip->streamed()) << name;
    }
    EXPECT_EQ(SoundTypeName(SOUNDTYPE::MortarAndPestle), "MortarAndPestle");
    EXPECT_EQ(SoundTypeName(SOUNDTYPE::ColorInverterEnd), "ColorInverterEnd");
    // The count is one past the last sound; its name is empty rather than a read beyond the table.
    EXPECT_EQ(SoundTypeName(static_cast<SOUNDTYPE>(kSoundTypeCount)), "");

    // The manager publishes its table when it starts; Sound reads it.
    AudioManager::_Sounds.clear();
    // The published table is static and may still hold another test's clips. Clearing it first
    // makes the null prove that this manager publishes only once a frame has run.
    EXPECT_EQ(AudioManager::Sound(SOUNDTYPE::Well), nullptr);
    Frames(1);
    EXPECT_EQ(AudioManager::Sound(SOUNDTYPE::Well), m->Sounds[14]);
    EXPECT_EQ(AudioManager::Sound(SOUNDTYPE::UISelect)->name, "UISelect");
    EXPECT_TRUE(m->MusicSource->clip()->streamed());
    EXPECT_EQ(m->MusicSource->clip()->name, "menu");
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(AudioScene, AMissingSoundLeavesAGapAndOneLogLineTheRestKeepTheirPlaces) {
    TempDir dir;
    std::string index;
    for (int i = 0; i < kSoundTypeCount; ++i) {
        const std::string name(SoundTypeName(static_cast<SOUNDTYPE>(i)));
        // Lines end in a carriage return and a newline, so the loader must not leave the return in
        // the name.
        if (i != 7) index += std::to_string(i) + " " + name + "\r\n";         // 7 is not listed
        if (i != 3) dir.Write("sfx/" + name + ".wav", audiotest::Wav(0.05));  // 3 has no file
    }
    // The blank line is skipped without a message. The other three are each reported: no number, a
    // number with no place in the table, and a second entry for 5, where the first one stays.
    index += "\nnot a line\n60 Extra\n5 Coin3Again\n";
    dir.Write("sfx/index.txt", index);
    engine::Assets::SetRoot(dir.path());

    auto clips = LoadSoundClips("sfx");
    ASSERT_EQ(clips.size(), static_cast<size_t>(kSoundTypeCount));
    for (int i = 0; i < kSoundTypeCount; ++i) {
        if (i == 3 || i == 7) {
            EXPECT_EQ(clips[static_cast<size_t>(i)], nullptr) << i;
        } else {
            ASSERT_NE(clips[static_cast<size_t>(i)], nullptr) << i;
            EXPECT_EQ(clips[static_cast<size_t>(i)]->name,
                      SoundTypeName(static_cast<SOUNDTYPE>(i)));
        }
    }
    auto errors = Errors();
    // The three bad lines come first, in file order, then the listed sound without a file (3) and
    // the sound that was not listed (7).
    ASSERT_EQ(errors.size(), 5u);
    EXPECT_NE(errors[0].find("not a line"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("60 Extra"), std::string::npos) << errors[1];
    EXPECT_NE(errors[2].find("repeats sound 5"), std::string::npos) << errors[2];
    EXPECT_NE(errors[3].find("sfx/Coin1.wav"), std::string::npos) << errors[3];
    EXPECT_NE(errors[4].find("sound 7 (Bubble2)"), std::string::npos) << errors[4];

    // Without an index nothing loads, and the lookup says why in one line.
    log.Clear();
    clips = LoadSoundClips("nowhere");
    EXPECT_EQ(clips.size(), static_cast<size_t>(kSoundTypeCount));
    // The table keeps its full size, all null, so indexing it by sound stays within bounds.
    EXPECT_EQ(std::count(clips.begin(), clips.end(), nullptr), kSoundTypeCount);
    EXPECT_EQ(Errors().size(), 1u);
}
