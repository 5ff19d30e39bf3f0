// Audio by file name: one id space for the music (kMusicAudioId) and the effects.
#include <cstdlib>

#include "framework/GameManagerBase.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioPathCache.h"
#include "platform/storage/UserDefault.h"

namespace {

// Engine effect ids are unsigned; ours are ints with -1 for none.
bool IsEffectId(int id) { return id >= 0 && id != GameManagerBase::kMusicAudioId; }

// The file to hand the audio engine for `name`: its full path, found again without
// allocating once it has been found; or, when the search paths do not find it, the file name
// in `missing` (the engine reports it).
const std::string& ResolveAudioPath(std::string_view name, const std::string& extension,
                                    bool isMusic, std::string& missing) {
    // One cache for each kind, as their extensions may differ.
    static eng::AudioPathCache sounds;
    static eng::AudioPathCache music;
    if (const std::string* path = (isMusic ? music : sounds).find(name, extension)) return *path;
    missing.assign(name);
    if (missing.find('.') == std::string::npos) missing += extension;
    return missing;
}

}  // namespace

int GameManagerBase::PlayAudio(std::string_view name, bool loop, float volume, bool isMusic) {
    if (isMusic ? !musicOn : !soundsOn) return kInvalidAudioId;
    std::string missing;
    const std::string& path =
        ResolveAudioPath(name, isMusic ? musicExtension : soundExtension, isMusic, missing);
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    if (isMusic) {
        audio->playBackgroundMusic(path, loop);
        audio->setBackgroundMusicVolume(volume);
        return kMusicAudioId;
    }
    // The volume is not applied to effects.
    return static_cast<int>(audio->playEffect(path, loop, 1.0f, 0.0f, 1.0f));
}

int GameManagerBase::PlayRandomAudio(const std::string& base, int count,
                                     const std::string& suffix) {
    if (count < 1) return kInvalidAudioId;
    const long n = lrand48() % count + 1;
    return PlayAudio(base + std::to_string(n) + suffix, false, 1.0f, false);
}

void GameManagerBase::PauseAudio(int id) {
    if (id == kMusicAudioId)
        eng::AudioEngine::getInstance()->pauseBackgroundMusic();
    else if (IsEffectId(id))
        eng::AudioEngine::getInstance()->pauseEffect(static_cast<unsigned>(id));
}

void GameManagerBase::ResumeAudio(int id) {
    if (id == kMusicAudioId)
        eng::AudioEngine::getInstance()->resumeBackgroundMusic();
    else if (IsEffectId(id))
        eng::AudioEngine::getInstance()->resumeEffect(static_cast<unsigned>(id));
}

void GameManagerBase::StopAudio(int id) {
    if (id == kMusicAudioId)
        eng::AudioEngine::getInstance()->stopBackgroundMusic(false);
    else if (IsEffectId(id))
        eng::AudioEngine::getInstance()->stopEffect(static_cast<unsigned>(id));
}

void GameManagerBase::PauseAllAudio() {
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    audio->pauseBackgroundMusic();
    audio->pauseAllEffects();
}

void GameManagerBase::ResumeAllAudio() {
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    audio->resumeBackgroundMusic();
    audio->resumeAllEffects();
}

void GameManagerBase::StopAllAudio() {
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    audio->stopBackgroundMusic(false);
    audio->stopAllEffects();
}

void GameManagerBase::PreloadAudio(const std::string& name, bool isMusic) {
    // The effect preloader serves both kinds.
    std::string missing;
    eng::AudioEngine::getInstance()->preloadEffect(
        ResolveAudioPath(name, isMusic ? musicExtension : soundExtension, isMusic, missing));
}

void GameManagerBase::EndAudio() { eng::AudioEngine::getInstance()->end(); }

void GameManagerBase::SetMusicOn(bool on) {
    if (on == musicOn) return;
    musicOn = on;
    eng::UserDefault::getInstance()->setBoolForKey("MusicOn", on);
    SaveUserDefault(false);
}

void GameManagerBase::SetSoundsOn(bool on) {
    if (on == soundsOn) return;
    soundsOn = on;
    eng::UserDefault::getInstance()->setBoolForKey("SoundsOn", on);
    SaveUserDefault(false);
}
