/*
 * Plays sounds by index through a SoundManager that shares its object with an audio source, and
 * reads the results from the mixer's record and the log. Valid indices must overlap without
 * cutting each other; bad ones must play nothing and log one error each.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/SoundManager.h"
#include "tests/game/presentation/AudioSceneFixture.h"

TEST_F(AudioScene, SoundManagerPlaysOverlappingOneShotsAndLogsMissingOnes) {
    AudioManager* audio = Build();
    engine::GameObject* lobby = engine::GameObject::Create("Lobby");
    auto* source = lobby->AddComponent<engine::AudioSource>();
    auto* sounds = lobby->AddComponent<SoundManager>();
    // The null in the middle gives an index that is within range but has no clip.
    sounds->Sounds = {audio->Sounds[static_cast<size_t>(SOUNDTYPE::UISelect)], nullptr,
                      audio->Sounds[static_cast<size_t>(SOUNDTYPE::BellRing)]};
    Frames(1);

    sounds->PlaySound(2);
    sounds->PlaySound(0);
    sounds->PlaySound(0);
    EXPECT_EQ(mixer.PlaysOf("UISelect").size(), 2u);
    EXPECT_EQ(mixer.PlaysOf("BellRing").size(), 1u);
    EXPECT_TRUE(source->isPlaying());
    Frames(1);
    for (const auto& p : mixer.plays()) EXPECT_FALSE(p.stopped) << p.clip << " was cut";

    log.Clear();
    const size_t plays = mixer.plays().size();
    // Index 1 is the empty entry, 3 is one past the end and -1 lies before the start.
    for (int index : {1, 3, -1}) sounds->PlaySound(index);
    EXPECT_EQ(mixer.plays().size(), plays);
    auto lines = log.WithoutTime();
    ASSERT_EQ(lines.size(), 3u);
    int i = 0;
    for (int index : {1, 3, -1}) {
        EXPECT_EQ(log.lines[static_cast<size_t>(i)].type, engine::LogType::Error);
        const std::string expected = "ERROR -- [SoundManager]'Lobby' Missing sound with index " +
                                     std::to_string(index) + "\n";
        // Only the start of the line is compared, so text after the message does not matter.
        EXPECT_EQ(lines[static_cast<size_t>(i)].substr(0, expected.size()), expected);
        ++i;
    }
}
