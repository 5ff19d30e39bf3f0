/*
 * Plays music and sound effects through SDL_mixer and logs the calls made to it. The public calls
 * that need the mixer run open() first, then log themselves, and touch SDL_mixer only while
 * device_ is set; otherwise they just update the engine's own state. File names go through
 * locate() to a full path, under which chunkFor() keeps effects loaded, while musicFor() holds a
 * single music. effects_ and channelOwner_ together tie an effect id to its mixer channel. Nothing
 * reports the end of a sound, so it is noticed later, by a query or when the channel is used
 * again.
 */
#include "platform/audio/AudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdio>

#include "platform/files/FileUtils.h"
#include "platform/files/LoadProblems.h"
#include "platform/log/Log.h"
#include "platform/scene/Director.h"

namespace eng {

namespace {

// A starting size only: playEffect() doubles the number of channels when all are busy.
const int kFirstChannels = 32;
const std::size_t kMaxCalls = 4096;

// Maps 0..1 to the mixer's 0..128, rounding down: 0.5 gives 64.
int mixVolume(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME); }

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card the ALSA library prints eight lines of its own errors each time SDL
// tries it. Its error handler is set to a silent one before SDL opens the library (dlopen
// gives SDL the same instance, which stays loaded); the one line in open() says what it
// means for the run.
void silenceAlsaErrors() {
    static bool done = false;
    if (done) return;
    // Set before the attempt, so a missing library is not looked for again.
    done = true;
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(&ignoreAlsaError);
}

}  // namespace

AudioEngine* AudioEngine::getInstance() {
    static AudioEngine instance;
    return &instance;
}

void AudioEngine::open() {
    if (opened_) return;
    // Set before anything can fail: a failed opening is then not retried on each call, but only
    // after end().
    opened_ = true;
    device_ = false;
    effects_.reserve(kFirstChannels);  // kept by end(): the next opening reuses it
    if (forceSilent_) return;
    silenceAlsaErrors();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "audio: no sound (%s); the run is silent\n", SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::fprintf(stderr, "audio: no sound device (%s); the run is silent\n", Mix_GetError());
        // Undone here because end() skips the mixer's shutdown when device_ is false.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    device_ = true;
    Mix_AllocateChannels(kFirstChannels);
    channelOwner_.assign(kFirstChannels, 0);
    // Brings back a volume that was set while the mixer was closed or before end().
    Mix_VolumeMusic(mixVolume(musicVolume_));
}

// Playback halts before the sounds are freed, and they are freed before the mixer closes. The
// volumes and nextId_ survive, so an id from before the call cannot name a new effect.
void AudioEngine::end() {
    if (opened_ && device_) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
        if (music_) Mix_FreeMusic(music_);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    chunks_.clear();
    music_ = nullptr;
    musicPath_.clear();
    musicStarted_ = musicPaused_ = false;
    effects_.clear();
    channelOwner_.clear();
    opened_ = device_ = false;
    record("end", "", 0, false, 0.0f);
}

void AudioEngine::setSilent(bool silent) {
    // Closes under the old mode; the next call that runs open() starts in the new one.
    end();
    calls_.pop_back();  // the end() above is not the caller's
    forceSilent_ = silent;
}

bool AudioEngine::hasDevice() {
    open();
    return device_;
}

// The result refers into the path cache, so a later locate() may invalidate it; use it before
// looking up another name.
const std::string& AudioEngine::locate(const std::string& path) {
    if (const std::string* full = paths_.find(path)) return *full;
    if (!path.empty()) LoadProblems::report(path, LoadProblems::notFound(path));
    static const std::string none;
    return none;
}

// name must outlive the log, as only a view of it is kept; the callers pass literals. A path is
// copied into callPaths_ the first time it is seen, and set nodes never move, so views of it stay
// valid.
void AudioEngine::record(const char* name, std::string_view path, unsigned id, bool flag,
                         float value, bool found, float pitch, float pan) {
    Call call;
    call.name = CallText(name);
    if (!path.empty()) {
        auto it = callPaths_.find(path);
        if (it == callPaths_.end()) it = callPaths_.emplace(path).first;
        call.path = CallText(it->c_str(), it->size());
    }
    call.id = id;
    call.flag = flag;
    call.value = value;
    call.found = found;
    call.pitch = pitch;
    call.pan = pan;
    call.frame = Director::getInstance().getTotalFrames();
    call.directorPaused = Director::getInstance().isPaused();
    // Bounded, so that a long run does not grow it for ever: the older half goes.
    if (calls_.size() >= kMaxCalls) calls_.erase(calls_.begin(), calls_.begin() + kMaxCalls / 2);
    // Allocates the first time only. Trimming a full log of 4096 leaves 2048 calls and keeps the
    // storage.
    calls_.reserve(kMaxCalls);
    calls_.push_back(call);
}

// Loads a file once and then serves it from chunks_, which owns it until unloadEffect() or end().
// A failure is not remembered, so the next request tries the file again.
Mix_Chunk* AudioEngine::chunkFor(const std::string& fullPath) {
    if (!device_ || fullPath.empty()) return nullptr;
    auto it = chunks_.find(fullPath);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(fullPath.c_str());
    if (!chunk) {
        LoadProblems::report(fullPath, Mix_GetError());
        return nullptr;
    }
    chunks_[fullPath] = chunk;
    return chunk;
}

// Only one music is held at a time: asking for another file, even to preload it, halts and frees
// the current one. Asking for the same file returns it without loading.
Mix_Music* AudioEngine::musicFor(const std::string& fullPath) {
    if (!device_ || fullPath.empty()) return nullptr;
    if (music_ && musicPath_ == fullPath) return music_;
    if (music_) {
        Mix_HaltMusic();
        Mix_FreeMusic(music_);
        music_ = nullptr;
    }
    music_ = Mix_LoadMUS(fullPath.c_str());
    if (!music_) {
        LoadProblems::report(fullPath, Mix_GetError());
        // Keeps musicPath_ from naming a file that is no longer loaded.
        musicPath_.clear();
        return nullptr;
    }
    musicPath_ = fullPath;
    return music_;
}

void AudioEngine::preloadBackgroundMusic(const std::string& path) {
    open();
    const std::string& full = locate(path);
    record("preloadBackgroundMusic", path, 0, false, 0.0f, !full.empty());
    musicFor(full);
}

void AudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    open();
    const std::string& full = locate(path);
    record("playBackgroundMusic", path, 0, loop, musicVolume_, !full.empty());
    musicStarted_ = true;
    musicPaused_ = false;
    // Without a device nothing can end the music, so it counts as playing, looped or not, until it
    // is paused or stopped.
    if (!device_) {
        musicPath_ = full;
        return;
    }
    if (Mix_Music* music = musicFor(full)) {
        Mix_VolumeMusic(mixVolume(musicVolume_));
        // For music the count is the number of plays, so 1 means once; Mix_PlayChannel() in
        // playEffect() counts repeats, where 0 means once.
        if (Mix_PlayMusic(music, loop ? -1 : 1) != 0) {
            log("AudioEngine: cannot play %s (%s)", full.c_str(), Mix_GetError());
        }
    } else {
        musicStarted_ = false;
    }
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
    open();
    record("stopBackgroundMusic", "", 0, releaseData, 0.0f);
    musicStarted_ = musicPaused_ = false;
    if (device_) {
        Mix_HaltMusic();
        if (releaseData && music_) {
            Mix_FreeMusic(music_);
            music_ = nullptr;
            musicPath_.clear();
        }
    } else if (releaseData) {
        musicPath_.clear();
    }
}

void AudioEngine::pauseBackgroundMusic() {
    open();
    record("pauseBackgroundMusic", "", 0, false, 0.0f);
    if (!musicStarted_) return;
    musicPaused_ = true;
    if (device_) Mix_PauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
    open();
    record("resumeBackgroundMusic", "", 0, false, 0.0f);
    if (!musicStarted_) return;
    musicPaused_ = false;
    if (device_) Mix_ResumeMusic();
}

void AudioEngine::rewindBackgroundMusic() {
    open();
    record("rewindBackgroundMusic", "", 0, false, 0.0f);
    if (device_ && musicStarted_) Mix_RewindMusic();
}

// A paused music counts as not playing. The mixer would still call it playing, so the flag is
// checked first.
bool AudioEngine::isBackgroundMusicPlaying() {
    open();
    if (!musicStarted_ || musicPaused_) return false;
    if (device_ && !Mix_PlayingMusic()) musicStarted_ = false;  // a single play ended
    return musicStarted_;
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    open();
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    record("setBackgroundMusicVolume", "", 0, false, musicVolume_);
    if (device_) Mix_VolumeMusic(mixVolume(musicVolume_));
}

// Every call uses up an id, even when nothing can be played. An effect enters effects_ only if it
// got a channel or, without a device, if it loops; for other ids the later calls find nothing and
// return.
unsigned AudioEngine::playEffect(const std::string& path, bool loop, float pitch, float pan,
                                 float gain) {
    open();
    const std::string& full = locate(path);
    unsigned id = nextId_++;
    if (nextId_ == 9999999) ++nextId_;  // the game's own id for the music
    record("playEffect", path, id, loop, gain, !full.empty(), pitch, pan);

    Effect effect;
    effect.id = id;
    effect.loop = loop;
    effect.gain = std::clamp(gain, 0.0f, 1.0f);
    if (device_) {
        Mix_Chunk* chunk = chunkFor(full);
        if (!chunk) return id;  // nothing plays; the id stays harmless
        int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel < 0) {
            // Every channel is busy: add more and try again.
            int count = Mix_AllocateChannels(-1);
            // The argument -1 above only asks for the count. Doubling (32 to 64) keeps the running
            // channels, and channelOwner_ grows with them, 0 meaning no owner.
            Mix_AllocateChannels(count * 2);
            channelOwner_.resize(static_cast<std::size_t>(count) * 2, 0);
            channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        }
        if (channel < 0) return id;
        if (static_cast<std::size_t>(channel) >= channelOwner_.size()) {
            channelOwner_.resize(static_cast<std::size_t>(channel) + 1, 0);
        }
        // The channel's previous effect has ended.
        if (unsigned previous = channelOwner_[channel]) forget(previous);
        channelOwner_[channel] = id;
        Mix_Volume(channel, mixVolume(gain * effectsVolume_));
        float p = std::clamp(pan, -1.0f, 1.0f);
        // Panning only lowers the far side: pan 0 gives 255 and 255, pan 0.5 gives 127 left and
        // 255 right, pan -1 gives 255 and 0.
        Mix_SetPanning(channel, static_cast<Uint8>(std::min(255.0f, 255.0f * (1.0f - p))),
                       static_cast<Uint8>(std::min(255.0f, 255.0f * (1.0f + p))));
        effect.channel = channel;
    } else if (!loop) {
        return id;  // without a device a single play has no length: it is over at once
    }
    effects_.push_back(effect);
    return id;
}

// Channel numbers are reused and ids are not, so the ids must match before a channel is touched;
// otherwise a call for an old effect could act on a newer sound.
bool AudioEngine::channelOwned(const Effect& e) const {
    return e.channel >= 0 && static_cast<std::size_t>(e.channel) < channelOwner_.size() &&
           channelOwner_[e.channel] == e.id;
}

// The pointer is good only until effects_ changes, by forget() or by a new effect.
AudioEngine::Effect* AudioEngine::findEffect(unsigned id) {
    for (Effect& e : effects_) {
        if (e.id == id) return &e;
    }
    return nullptr;
}

// Fills the gap with the last element, which avoids shifting but changes the order, so it must not
// be called while looping over effects_. An unknown id, 0 included, does nothing.
void AudioEngine::forget(unsigned id) {
    if (Effect* e = findEffect(id)) {
        *e = effects_.back();
        effects_.pop_back();
    }
}

void AudioEngine::pauseEffect(unsigned id) {
    open();
    record("pauseEffect", "", id, false, 0.0f);
    Effect* e = findEffect(id);
    if (!e) return;
    e->paused = true;
    if (device_ && channelOwned(*e)) Mix_Pause(e->channel);
}

void AudioEngine::resumeEffect(unsigned id) {
    open();
    record("resumeEffect", "", id, false, 0.0f);
    Effect* e = findEffect(id);
    if (!e) return;
    e->paused = false;
    if (device_ && channelOwned(*e)) Mix_Resume(e->channel);
}

void AudioEngine::stopEffect(unsigned id) {
    open();
    record("stopEffect", "", id, false, 0.0f);
    Effect* e = findEffect(id);
    if (!e) return;
    if (device_ && channelOwned(*e)) {
        Mix_HaltChannel(e->channel);
        // Cleared so that the halted channel no longer counts as this effect's.
        channelOwner_[e->channel] = 0;
    }
    forget(id);
}

// Affects only the effects known now; one started afterwards plays normally.
void AudioEngine::pauseAllEffects() {
    open();
    record("pauseAllEffects", "", 0, false, 0.0f);
    for (Effect& e : effects_) {
        e.paused = true;
        if (device_ && channelOwned(e)) Mix_Pause(e.channel);
    }
}

// Also resumes effects that were paused one by one, as nothing records how an effect came to be
// paused.
void AudioEngine::resumeAllEffects() {
    open();
    record("resumeAllEffects", "", 0, false, 0.0f);
    for (Effect& e : effects_) {
        e.paused = false;
        if (device_ && channelOwned(e)) Mix_Resume(e.channel);
    }
}

void AudioEngine::stopAllEffects() {
    open();
    record("stopAllEffects", "", 0, false, 0.0f);
    if (device_) Mix_HaltChannel(-1);
    std::fill(channelOwner_.begin(), channelOwner_.end(), 0u);
    effects_.clear();
}

// Running channels are rescaled from each effect's own gain, so repeated changes do not add up:
// gain 0.5 at volume 0.5 gives 0.25, or 32 for the mixer.
void AudioEngine::setEffectsVolume(float volume) {
    open();
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    record("setEffectsVolume", "", 0, false, effectsVolume_);
    if (!device_) return;
    for (const Effect& e : effects_) {
        if (channelOwned(e)) Mix_Volume(e.channel, mixVolume(e.gain * effectsVolume_));
    }
}

void AudioEngine::preloadEffect(const std::string& path) {
    open();
    const std::string& full = locate(path);
    record("preloadEffect", path, 0, false, 0.0f, !full.empty());
    chunkFor(full);
}

void AudioEngine::unloadEffect(const std::string& path) {
    open();
    // Asks FileUtils directly rather than locate(), so unloading a name that is not found reports
    // no load problem.
    std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    record("unloadEffect", path, 0, false, 0.0f, !full.empty());
    auto it = chunks_.find(full);
    if (it == chunks_.end()) return;
    // Stop the channels still playing it before the samples go.
    for (std::size_t ch = 0; ch < channelOwner_.size(); ++ch) {
        // Without a device chunks_ is empty and this point is not reached. The chunk is compared,
        // not the id, because several channels may play the same one.
        if (Mix_GetChunk(static_cast<int>(ch)) == it->second) {
            Mix_HaltChannel(static_cast<int>(ch));
            forget(channelOwner_[ch]);
            channelOwner_[ch] = 0;
        }
    }
    Mix_FreeChunk(it->second);
    chunks_.erase(it);
}

bool AudioEngine::isEffectActive(unsigned id) {
    open();
    const Effect* e = findEffect(id);
    if (!e) return false;
    // In silent mode effects_ holds only loops that have not been stopped, so being found is
    // enough.
    if (!device_) return true;
    // Mix_Playing() is also true for a paused channel, so a paused effect stays active. One that
    // has ended is dropped here.
    if (!channelOwned(*e) || !Mix_Playing(e->channel)) {
        forget(id);
        return false;
    }
    return true;
}

}  // namespace eng
