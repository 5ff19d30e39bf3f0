// Audio by file name: one id space for the music (kMusicAudioId) and the effects.
#include <cstdlib>

#include "framework/GameManagerBase.h"
#include "platform/audio/AudioEngine.h"
#include "platform/files/FileUtils.h"
#include "platform/storage/UserDefault.h"

namespace {

// Engine effect ids are unsigned; ours are ints with -1 for none.
bool IsEffectId(int id) { return id >= 0 && id != GameManagerBase::kMusicAudioId; }

std::string ResolveAudioPath(const std::string& name, const std::string& extension) {
    std::string file = name;
    if (file.find('.') == std::string::npos) file += extension;
    std::string path = eng::FileUtils::getInstance()->fullPathForFilename(file);
    // A file that is not found is the audio engine's concern: hand it the name.
    return path.empty() ? file : path;
}

}  // namespace

int GameManagerBase::PlayAudio(const std::string& name, bool loop, float volume, bool isMusic) {
    if (isMusic ? !musicOn : !soundsOn) return kInvalidAudioId;
    const std::string path = ResolveAudioPath(name, isMusic ? musicExtension : soundExtension);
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
    eng::AudioEngine::getInstance()->preloadEffect(
        ResolveAudioPath(name, isMusic ? musicExtension : soundExtension));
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
