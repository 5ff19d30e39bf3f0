#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioPathCache.h"
#include "platform/audio/CallText.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace eng {

// One background-music channel and any number of sound effects, each effect named by
// the id playEffect returns. Paths resolve through FileUtils. The mixer opens on first
// use; when no audio device opens (or silent mode is forced) every call still works and
// hands out ids, but nothing is heard. Once a sound has been played, playing, looping,
// pausing and stopping it again allocate nothing (the steady-state frame). Main thread only.
class AudioEngine {
  public:
    // One recorded call, for tests. Recording copies no characters: the texts are views of
    // strings the engine keeps for the whole run.
    struct Call {
        CallText name;       // "playEffect", "stopBackgroundMusic", ...
        CallText path;       // as given (empty for calls without one)
        unsigned id = 0;     // effect id given or returned
        bool flag = false;   // loop, or releaseData for stopBackgroundMusic
        float value = 0.0f;  // volume or gain
        float pitch = 1.0f;
        float pan = 0.0f;
        bool found = false;           // the path resolved to a file
        unsigned frame = 0;           // the director's frame count at the call
        bool directorPaused = false;  // the director was paused at the call
    };

    static AudioEngine* getInstance();

    // Music.
    void preloadBackgroundMusic(const std::string& path);
    void playBackgroundMusic(const std::string& path, bool loop = false);
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void rewindBackgroundMusic();
    bool isBackgroundMusicPlaying();
    float getBackgroundMusicVolume() const { return musicVolume_; }
    // 0..1, clamped.
    void setBackgroundMusicVolume(float volume);

    // Effects. Ids start at 1 and are never reused; the id stays valid after the effect
    // ends (later calls with it do nothing). pitch is accepted and not applied.
    unsigned playEffect(const std::string& path, bool loop = false, float pitch = 1.0f,
                        float pan = 0.0f, float gain = 1.0f);
    void pauseEffect(unsigned id);
    void resumeEffect(unsigned id);
    void stopEffect(unsigned id);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    float getEffectsVolume() const { return effectsVolume_; }
    void setEffectsVolume(float volume);
    void preloadEffect(const std::string& path);
    void unloadEffect(const std::string& path);
    // True while the effect is audible or paused. Silent mode: a looping effect until it
    // is stopped; a single play is over at once.
    bool isEffectActive(unsigned id);

    // Stops everything, frees the loaded sounds and closes the device. A later call
    // opens it again.
    void end();

    // Forces silent mode (true) or allows the device again (false); closes the mixer.
    void setSilent(bool silent);
    // True when sound really goes to a device. Opens the mixer if needed.
    bool hasDevice();

    // The last calls, oldest first (at most a few thousand are kept, in storage reserved
    // once).
    const std::vector<Call>& getCallLog() const { return calls_; }
    void clearCallLog() { calls_.clear(); }

  private:
    struct Effect {
        unsigned id = 0;
        int channel = -1;  // mixer channel; -1 in silent mode or when it could not play
        bool paused = false;
        bool loop = false;
        float gain = 1.0f;  // the effect's own; the channel plays gain x effects volume
    };

    AudioEngine() = default;
    void open();
    void record(const char* name, std::string_view path, unsigned id, bool flag, float value,
                bool found = false, float pitch = 1.0f, float pan = 0.0f);
    // The full path of a sound or music file; a name the search paths do not find is
    // reported (the game plays on without it) and gives "".
    const std::string& locate(const std::string& path);
    Mix_Chunk* chunkFor(const std::string& fullPath);
    Mix_Music* musicFor(const std::string& fullPath);
    bool channelOwned(const Effect& e) const;
    Effect* findEffect(unsigned id);
    void forget(unsigned id);

    bool opened_ = false;
    bool device_ = false;
    bool forceSilent_ = false;
    unsigned nextId_ = 1;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;

    bool musicStarted_ = false;
    bool musicPaused_ = false;
    std::string musicPath_;
    Mix_Music* music_ = nullptr;

    AudioPathCache paths_;
    std::map<std::string, Mix_Chunk*> chunks_;  // by full path
    // Effects not known to have ended, in no order; the storage is kept for the next ones.
    std::vector<Effect> effects_;
    std::vector<unsigned> channelOwner_;  // the id last started on each channel
    std::vector<Call> calls_;
    // Every path a call was recorded with, kept for the whole run: copies of the log hold
    // views of them.
    std::set<std::string, std::less<>> callPaths_;
};

}  // namespace eng
