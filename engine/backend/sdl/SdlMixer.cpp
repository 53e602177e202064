/*
 * Plays clips through SDL_mixer and hands out voice numbers for them, 0 meaning failure. Open must
 * succeed before Load or Play can; Load wraps a decoded chunk or an open music stream in a Clip,
 * and Play puts it on a free channel or on the music stream. A voice counts only while
 * channelVoice_ and voiceChannel_ agree on it, or while it equals musicVoice_, so an old number
 * matches nothing once its sound is replaced. Close undoes whatever Open managed to start.
 */
#include "engine/backend/sdl/SdlMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"

namespace engine {

// Holds either a chunk or a music stream. Free nulls both pointers, so a clip emptied by Close can
// be destroyed later without freeing its samples twice, and Play turns it away.
struct SdlMixer::Clip : AudioClipData {
    Mix_Chunk* chunk = nullptr;
    Mix_Music* music = nullptr;
    void Free() {
        if (chunk) Mix_FreeChunk(chunk);
        if (music) Mix_FreeMusic(music);
        chunk = nullptr;
        music = nullptr;
    }
    ~Clip() override { Free(); }
};

namespace {
// SDL_mixer volumes run from 0 to 128: 0.5 gives 64, and 1.7 is clamped to 128.
int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

SdlMixer::~SdlMixer() { Close(); }

bool SdlMixer::Open(std::string& error) {
    if (Mix_QuerySpec(nullptr, nullptr, nullptr) != 0) {
        error = "SDL_mixer is already open";
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no audio device: ") + SDL_GetError();
        return false;
    }
    audioStarted_ = true;
    codecs_ = Mix_Init(MIX_INIT_OGG);
    if (!(codecs_ & MIX_INIT_OGG)) {
        Debug::LogWarning(std::string("Audio: no Ogg decoder (") + Mix_GetError() +
                          "); Ogg clips won't load");
    }
    if (Mix_OpenAudio(options_.frequency, MIX_DEFAULT_FORMAT, 2, options_.chunkSize) != 0) {
        error = std::string("can't open audio: ") + Mix_GetError();
        // Close goes by the flags set so far, so of SDL it only undoes Mix_Init and the audio
        // subsystem here; the error text is taken before that.
        Close();
        return false;
    }
    open_ = true;
    Uint16 format = 0;
    // The device may settle on another rate or layout than asked for, and Load needs the real
    // values to turn bytes into seconds.
    Mix_QuerySpec(&frequency_, &format, &outputChannels_);
    bytesPerSample_ = std::max(1, static_cast<int>(SDL_AUDIO_BITSIZE(format)) / 8);
    int n = Mix_AllocateChannels(std::max(1, options_.channels));
    channelVoice_.assign(static_cast<size_t>(n), 0);
    const char* driver = SDL_GetCurrentAudioDriver();
    Debug::Log("Audio: SDL mixer open (" + std::string(driver ? driver : "?") + ", " +
               std::to_string(frequency_) + " Hz, " + std::to_string(n) + " channels)");
    return true;
}

void SdlMixer::Close() {
    if (open_) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        // Clips can outlive the mixer (a static table of sounds): their samples go now.
        for (auto& weak : clips_) {
            if (auto clip = weak.lock()) clip->Free();
        }
        clips_.clear();
        Mix_CloseAudio();
        open_ = false;
    }
    if (codecs_) Mix_Quit();
    codecs_ = 0;
    if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioStarted_ = false;
    channelVoice_.clear();
    voiceChannel_.clear();
    musicVoice_ = 0;
}

std::shared_ptr<AudioClipData> SdlMixer::Load(const std::string& path, bool streamed,
                                              AudioFileInfo& info, std::string& error) {
    if (!open_) {
        error = "the mixer is closed";
        return nullptr;
    }
    // The headers give the file's own rate and channels; SDL gives the decoded length.
    std::string headerError;
    bool haveHeader = AudioFileInfo::Read(path, info, headerError);
    // Only a missing file ends here; a header that can't be read still leaves the decoder its try.
    if (!haveHeader && headerError == "no such file") {
        error = headerError;
        return nullptr;
    }
    auto clip = std::make_shared<Clip>();
    if (streamed) {
        clip->music = Mix_LoadMUS(path.c_str());
        if (!clip->music) {
            error = Mix_GetError();
            return nullptr;
        }
        double seconds = Mix_MusicDuration(clip->music);
        if (seconds > 0.0) info.length = seconds;
    } else {
        SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
        clip->chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
        if (!clip->chunk) {
            error = Mix_GetError();
            return nullptr;
        }
        // The chunk's alen counts bytes in the output format: at 16 bits and 2 channels a frame is
        // 4 bytes, so 176400 bytes are 44100 frames, or 1 second at 44100 Hz. info.frames is then
        // counted at the file's own rate, 22050 for a 22050 Hz file.
        int frameBytes = bytesPerSample_ * std::max(1, outputChannels_);
        info.length = static_cast<double>(clip->chunk->alen / frameBytes) / frequency_;
        if (!haveHeader) {
            info.frequency = frequency_;
            info.channels = outputChannels_;
        }
        info.frames = static_cast<std::int64_t>(std::llround(info.length * info.frequency));
    }
    Claim(*clip);
    std::erase_if(clips_, [](const std::weak_ptr<Clip>& w) { return w.expired(); });
    clips_.push_back(clip);
    return clip;
}

int SdlMixer::FreeChannel() {
    int n = channelCount();
    for (int ch = 0; ch < n; ++ch) {
        // A paused channel still counts as playing, so it is not taken over.
        if (!Mix_Playing(ch)) return ch;
    }
    // From 64 channels this goes to 128 and returns 64, the first new one; at maxChannels it
    // returns -1.
    int grown = std::min(n * 2, options_.maxChannels);
    if (grown <= n) return -1;
    grown = Mix_AllocateChannels(grown);
    channelVoice_.resize(static_cast<size_t>(grown), 0);
    Debug::Log("Audio: " + std::to_string(grown) + " mixing channels");
    return grown > n ? n : -1;
}

int SdlMixer::Play(const AudioClip& clip, float volume, bool loop, std::string& error) {
    auto* data = static_cast<Clip*>(clip.data().get());
    if (!open_ || !data || (!data->chunk && !data->music)) {
        error = "the clip isn't loaded";
        return 0;
    }
    int id = nextVoice_++;
    if (data->music) {
        Mix_VolumeMusic(MixVolume(volume));
        // Music takes the number of plays but channels take the number of repeats, hence 1 here
        // and 0 below for playing once.
        if (Mix_PlayMusic(data->music, loop ? -1 : 1) != 0) {
            error = Mix_GetError();
            return 0;
        }
        musicVoice_ = id;
        return id;
    }
    int ch = FreeChannel();
    if (ch < 0) {
        error = "every mixing channel is busy";
        return 0;
    }
    Mix_Volume(ch, MixVolume(volume));
    if (Mix_PlayChannel(ch, data->chunk, loop ? -1 : 0) < 0) {
        error = Mix_GetError();
        return 0;
    }
    channelVoice_[static_cast<size_t>(ch)] = id;
    voiceChannel_[id] = ch;
    return id;
}

// If voice 5 ended on channel 2 and voice 9 now plays there, voiceChannel_ may still map 5 to 2,
// but channelVoice_[2] is 9, so 5 gets -1.
int SdlMixer::ChannelOf(int voice) const {
    auto it = voiceChannel_.find(voice);
    if (it == voiceChannel_.end()) return -1;
    int ch = it->second;
    if (ch >= channelCount() || channelVoice_[static_cast<size_t>(ch)] != voice) return -1;
    return ch;
}

bool SdlMixer::Active(int voice) const {
    if (!open_ || voice == 0) return false;
    if (voice == musicVoice_) return Mix_PlayingMusic() != 0;
    int ch = ChannelOf(voice);
    return ch >= 0 && Mix_Playing(ch) != 0;
}

void SdlMixer::SetVolume(int voice, float volume) {
    // A finished voice must not get past this: ChannelOf would give -1, which SDL_mixer takes as
    // all channels.
    if (!Active(voice)) return;
    if (voice == musicVoice_) {
        Mix_VolumeMusic(MixVolume(volume));
    } else {
        Mix_Volume(ChannelOf(voice), MixVolume(volume));
    }
}

void SdlMixer::SetPaused(int voice, bool paused) {
    if (!Active(voice)) return;
    if (voice == musicVoice_) {
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    } else {
        int ch = ChannelOf(voice);
        paused ? Mix_Pause(ch) : Mix_Resume(ch);
    }
}

void SdlMixer::Stop(int voice) {
    if (!open_ || voice == 0) return;
    if (voice == musicVoice_) {
        Mix_HaltMusic();
        musicVoice_ = 0;
        return;
    }
    int ch = ChannelOf(voice);
    if (ch >= 0) {
        Mix_HaltChannel(ch);
        channelVoice_[static_cast<size_t>(ch)] = 0;
    }
    voiceChannel_.erase(voice);
}

// Active answers correctly without this; it keeps the map from growing with voices that ended by
// themselves.
void SdlMixer::Advance(double realSeconds) {
    if (musicVoice_ != 0 && !Active(musicVoice_)) musicVoice_ = 0;
    std::erase_if(voiceChannel_, [this](const auto& entry) { return !Active(entry.first); });
}

}  // namespace engine
