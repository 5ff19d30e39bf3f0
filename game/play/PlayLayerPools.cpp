#include <cassert>
#include <cstdio>

#include "game/objects/Bullet.h"
#include "game/objects/Enemy.h"
#include "game/objects/FXObjectWrapper.h"
#include "game/objects/ParticleEffect.h"
#include "game/objects/Player.h"
#include "game/objects/PowerUp.h"
#include "game/play/PlayLayer.h"
#include "platform/sprites/Animation.h"
#include "platform/sprites/AnimationCache.h"
#include "platform/sprites/SpriteFrameCache.h"

// The object pools: a live and a free list per pooled kind. Objects are made on first need,
// retained for the whole run and moved between the two lists; enemies, bullets and power-ups
// come back last-freed first, effect wrappers and particle effects by first match from the
// head of the free list. Once the pools have grown to the game's peak nothing is allocated.

namespace {

// The shared enemy animations: name, frames n (ping-pong over 2n - 1), seconds d of one loop.
struct EnemyAnimation {
    const char* name;
    int frames;
    float duration;
};
constexpr EnemyAnimation kEnemyAnimations[] = {
    {"alienship", 5, 0.6f}, {"stranger", 5, 0.6f}, {"enemy1", 4, 0.5f},  {"enemy2", 5, 0.5f},
    {"enemy3", 5, 0.5f},    {"enemy4", 6, 0.5f},   {"enemy5", 5, 0.5f},  {"enemy6", 6, 0.5f},
    {"enemy7", 5, 0.5f},    {"enemy8", 5, 0.5f},   {"enemy1b", 7, 0.6f}, {"enemy2b", 5, 0.6f},
    {"enemy3b", 5, 0.6f},   {"enemy4b", 6, 0.6f},  {"enemy5b", 5, 0.6f}, {"enemy6b", 5, 0.6f},
    {"enemy7b", 5, 0.6f},   {"enemy8b", 5, 0.6f},
};

// Particle files of the two particle-effect kinds, with their x offsets and grouping.
struct ParticleFile {
    const char* file;
    bool grouped;
    float offsetX;
};
constexpr ParticleFile kFireballFiles[] = {{"nl_fireball_r1.plist", false, 0.0f},
                                           {"nl_fireball_r2.plist", false, 0.0f}};
constexpr ParticleFile kElectroLineFiles[] = {{"electroline_center.plist", true, 0.0f},
                                              {"electroline_left.plist", true, -220.0f},
                                              {"electroline_right.plist", true, 220.0f}};

bool InRange(int value, int count, const char* what) {
    if (value >= 0 && value < count) return true;
    std::fprintf(stderr, "PlayLayer: no %s of kind %d\n", what, value);
    return false;
}

// Unlinks and returns the free list's last object, or null when it is empty.
template <class T>
T* TakeLast(List<T*>& freeList) {
    return freeList.tail ? freeList.Remove(freeList.tail) : nullptr;
}

// A new object for the pool of `live` and `free`. Both lists keep a node for every object of
// the pool, so that moving objects between them allocates nothing however the pool's objects
// are split between live and free.
template <class T>
T* MakeRetained(int& created, List<T*>& live, List<T*>& free) {
    T* object = T::create();
    if (object) {
        object->retain();
        ++created;
        int total = 1;
        for (auto* n = live.head; n; n = n->next) ++total;
        for (auto* n = free.head; n; n = n->next) ++total;
        live.Reserve(total);
        free.Reserve(total);
    }
    return object;
}

}  // namespace

// ---- Free-list getters.

Enemy* PlayLayer::GetEnemyFromFreeList() {
    Enemy* enemy = TakeLast(freeEnemies);
    return enemy ? enemy : MakeRetained<Enemy>(pooledObjectsCreated, liveEnemies, freeEnemies);
}

Bullet* PlayLayer::GetBulletFromFreeList() {
    Bullet* bullet = TakeLast(freeBullets);
    return bullet ? bullet : MakeRetained<Bullet>(pooledObjectsCreated, liveBullets, freeBullets);
}

PowerUp* PlayLayer::GetPowerUpFromFreeList() {
    PowerUp* powerUp = TakeLast(freePowerUps);
    return powerUp ? powerUp
                   : MakeRetained<PowerUp>(pooledObjectsCreated, livePowerUps, freePowerUps);
}

FXObjectWrapper* PlayLayer::GetFXObjectWrapperFromFreeList(int kind) {
    for (auto* n = freeFXWrappers.head; n; n = n->next)
        if (n->value->type == kind) return freeFXWrappers.Remove(n);
    return MakeRetained<FXObjectWrapper>(pooledObjectsCreated, liveFXWrappers, freeFXWrappers);
}

ParticleEffect* PlayLayer::GetParticleEffectFromFreeList(int kind) {
    // Reused by the flag, not by IsPrecached: an effect whose particle files all failed to load
    // holds no system, but it has been built once all the same and is taken again.
    List<ParticleEffect*>& freeList = freeParticleEffects[kind];
    for (auto* n = freeList.head; n; n = n->next)
        if (n->value->precached) return freeList.Remove(n);
    return MakeRetained<ParticleEffect>(pooledObjectsCreated, liveParticleEffects[kind], freeList);
}

// ---- Factories.

Enemy* PlayLayer::CreateEnemy(int kind, int variant) {
    if (!Enemy::FindKind(kind, variant)) {
        std::fprintf(stderr, "PlayLayer: no enemy of kind %d, variant %d\n", kind, variant);
        return nullptr;
    }
    Enemy* enemy = GetEnemyFromFreeList();
    if (!enemy) return nullptr;
    enemy->Setup(this, kinds::kUpdateObjects, kind, variant);
    // Meteors of variant 0 and magma do not count for the kill percentage; the enemy keeps
    // the answer so that only counted kills are counted.
    enemy->countedForLevel = IsCountedEnemy(kind, variant);
    if (enemy->countedForLevel) {
        ++levelEnemiesTotal;
        ++statsEnemiesTotal;
    }
    if (kind == kinds::kStranger || (kind >= kinds::kEnemy1 && kind <= kinds::kEnemy8))
        ++levelRegularSpawned;
    liveEnemies.AddAfter(liveEnemies.tail, enemy);
    return enemy;
}

Bullet* PlayLayer::CreateBullet(int type, int subType) {
    if (!InRange(type, kinds::kBulletTypeCount, "bullet")) return nullptr;
    Bullet* bullet = GetBulletFromFreeList();
    if (!bullet) return nullptr;
    bullet->Setup(this, kinds::kUpdateObjects, type, subType);
    liveBullets.AddAfter(liveBullets.tail, bullet);
    return bullet;
}

PowerUp* PlayLayer::CreatePowerUp(int kind) {
    if (!InRange(kind, kinds::kPowerUpKindCount, "power-up")) return nullptr;
    PowerUp* powerUp = GetPowerUpFromFreeList();
    if (!powerUp) return nullptr;
    powerUp->Setup(this, kinds::kUpdateObjects, kind);
    livePowerUps.AddAfter(livePowerUps.tail, powerUp);
    return powerUp;
}

FXObjectWrapper* PlayLayer::CreateFXObjectWrapper(int kind, int zOrder) {
    // A kind outside the table still gets a wrapper (so that callers can place it), an empty
    // one that ends at its first update.
    InRange(kind, kinds::kFXKindCount, "effect wrapper");
    FXObjectWrapper* wrapper = GetFXObjectWrapperFromFreeList(kind);
    if (!wrapper) return nullptr;
    wrapper->Setup(this, kinds::kUpdateWrappers, zOrder, kind);
    liveFXWrappers.AddAfter(liveFXWrappers.tail, wrapper);
    return wrapper;
}

ParticleEffect* PlayLayer::CreateParticleEffect(int kind, int zOrder) {
    // Only two kinds have lists; any other kind would index past them.
    if (!InRange(kind, kinds::kParticleEffectKindCount, "particle effect")) return nullptr;
    ParticleEffect* effect = GetParticleEffectFromFreeList(kind);
    if (!effect) return nullptr;
    if (effect->precached) {
        effect->Setup(this, nullptr, eng::Vec2(), kinds::kUpdateObjects, zOrder);
    } else {
        const bool fireball = kind == kinds::kParticleFireball;
        const ParticleFile* files = fireball ? kFireballFiles : kElectroLineFiles;
        const int count = fireball ? 2 : 3;
        for (int i = 0; i < count; ++i)
            effect->AddParticleSystem(files[i].file, files[i].grouped,
                                      eng::Vec2(files[i].offsetX, 0.0f));
        effect->Setup(this, kind, nullptr, false, nullptr, eng::Vec2(), kinds::kUpdateObjects,
                      zOrder);
    }
    liveParticleEffects[kind].AddAfter(liveParticleEffects[kind].tail, effect);
    return effect;
}

// ---- Returning objects.

template <class T>
void PlayLayer::FreeGameObject(T* object, List<T*>& freeList, List<T*>& liveList) {
    object->Cleanup();
    typename List<T*>::Iterator node = liveList.Find(object);
    // The trash protocol hands every object over once per life; one that is not live
    // (already freed, or never made by this pool) stays where it is.
    assert(node && "a trashed object is not in its live list");
    if (!node) return;
    liveList.Remove(node);
    freeList.AddAfter(freeList.tail, object);
}

template <class T>
void PlayLayer::FreeAllGameObjects(List<T*>& liveList, List<T*>& freeList) {
    for (auto* n = liveList.head; n; n = n->next) n->value->Cleanup();
    while (liveList.tail) freeList.AddAfter(freeList.tail, liveList.Remove(liveList.tail));
}

void PlayLayer::MoveToTrash(GameObject* object) {
    if (!object) return;
    if (auto* enemy = dynamic_cast<Enemy*>(object)) {
        FreeGameObject(enemy, freeEnemies, liveEnemies);
    } else if (auto* bullet = dynamic_cast<Bullet*>(object)) {
        FreeGameObject(bullet, freeBullets, liveBullets);
    } else if (auto* powerUp = dynamic_cast<PowerUp*>(object)) {
        FreeGameObject(powerUp, freePowerUps, livePowerUps);
    } else if (auto* wrapper = dynamic_cast<FXObjectWrapper*>(object)) {
        FreeGameObject(wrapper, freeFXWrappers, liveFXWrappers);
    } else if (auto* effect = dynamic_cast<ParticleEffect*>(object)) {
        if (effect->type >= 0 && effect->type < kinds::kParticleEffectKindCount)
            FreeGameObject(effect, freeParticleEffects[effect->type],
                           liveParticleEffects[effect->type]);
    }
    // Other classes (the ship among them) are not pooled.
}

void PlayLayer::FreeAllObjects(bool keepShip) {
    if (!keepShip && player && player->GetBaseSprite()) player->Cleanup();
    FreeAllGameObjects(liveEnemies, freeEnemies);
    FreeAllGameObjects(liveBullets, freeBullets);
    FreeAllGameObjects(livePowerUps, freePowerUps);
    FreeAllGameObjects(liveFXWrappers, freeFXWrappers);
    for (int kind = 0; kind < kinds::kParticleEffectKindCount; ++kind)
        FreeAllGameObjects(liveParticleEffects[kind], freeParticleEffects[kind]);
}

// ---- Shared animations.

void PlayLayer::CreateSharedAnimations() {
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    eng::AnimationCache* cache = eng::AnimationCache::getInstance();
    char name[64];
    for (const char* base : PowerUp::kAnimationNames) {
        eng::Animation* animation = eng::Animation::create();
        for (int i = 1; i <= 10; ++i) {
            if (i < 10)
                std::snprintf(name, sizeof name, "%s_0%i.psd", base, i);
            else
                std::snprintf(name, sizeof name, "%s_10.psd", base);
            if (eng::SpriteFrame* frame = frames->getSpriteFrameByName(name))
                animation->addSpriteFrame(frame);
        }
        animation->setDelayPerUnit(0.1f);
        cache->addAnimation(animation, base);
    }
    for (const EnemyAnimation& entry : kEnemyAnimations) {
        eng::Animation* animation = eng::Animation::create();
        auto add = [&](int i) {
            std::snprintf(name, sizeof name, "%s_0%i.psd", entry.name, i);
            if (eng::SpriteFrame* frame = frames->getSpriteFrameByName(name))
                animation->addSpriteFrame(frame);
        };
        for (int i = 1; i <= entry.frames; ++i) add(i);
        for (int i = entry.frames - 1; i >= 1; --i) add(i);
        animation->setDelayPerUnit(entry.duration / entry.frames);
        cache->addAnimation(animation, entry.name);
    }
}
