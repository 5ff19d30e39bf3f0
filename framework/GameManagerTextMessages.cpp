// The pool of floating text messages, and the font files by language.
#include "framework/GameManagerBase.h"
#include "framework/TextMessage.h"

// The pool works as a stack: freed messages join the tail and are taken from the tail, so the one
// freed last is reused first. The message returned is in neither list until the caller adds it to
// the active one. Null comes back only when a new message cannot be created.
TextMessage* GameManagerBase::GetTextMessageFromFreeList() {
    if (freeTextMessages.tail) return freeTextMessages.Remove(freeTextMessages.tail);
    TextMessage* message = TextMessage::create();
    if (message) message->retain();  // the pool's reference, kept in either list
    return message;
}

// The message joins the active list, which FreeTextMessage searches. The pool keeps its own
// reference, so a caller gives the message back with FreeTextMessage and does not release that
// reference itself.
TextMessage* GameManagerBase::CreateTextMessage(const std::string& text, const eng::Vec2& position,
                                                float duration, eng::Node* parent, int z) {
    TextMessage* message = GetTextMessageFromFreeList();
    if (!message) return nullptr;
    message->Setup(text, position, duration, parent, z);
    activeTextMessages.AddAfter(activeTextMessages.tail, message);
    return message;
}

// Differs from the overload above only in passing a font name on to Setup.
TextMessage* GameManagerBase::CreateTextMessage(const std::string& text, const std::string& font,
                                                const eng::Vec2& position, float duration,
                                                eng::Node* parent, int z) {
    TextMessage* message = GetTextMessageFromFreeList();
    if (!message) return nullptr;
    message->Setup(text, font, position, duration, parent, z);
    activeTextMessages.AddAfter(activeTextMessages.tail, message);
    return message;
}

void GameManagerBase::FreeTextMessage(TextMessage* message) {
    if (!message) return;
    // Always off the screen; but only an active message moves to the free list, so that
    // freeing one twice (or one the pool never handed out) cannot hand it out twice.
    message->Cleanup();
    List<TextMessage*>::Iterator node = activeTextMessages.Find(message);
    // Find walks the active list from its head, so each free costs time in proportion to the
    // active messages.
    if (!node) return;
    activeTextMessages.Remove(node);
    freeTextMessages.AddAfter(freeTextMessages.tail, message);
}

// Messages move over from the tail, which reverses their order: active A, B, C are appended to the
// free list as C, B, A, and the next request gets A.
void GameManagerBase::FreeAllTextMessages() {
    while (activeTextMessages.tail) {
        TextMessage* message = activeTextMessages.Remove(activeTextMessages.tail);
        message->Cleanup();
        freeTextMessages.AddAfter(freeTextMessages.tail, message);
    }
}

// Only the free list is walked, so active messages keep their pool reference; FreeAllTextMessages
// must run first to let go of those too.
void GameManagerBase::ReleaseAllTextMessages() {
    for (auto* n = freeTextMessages.head; n; n = n->next) {
        n->value->Destroy();
        // Balances the retain made at creation. It comes after Destroy because the object may be
        // gone once its last reference is dropped.
        n->value->release();
    }
    // The list holds bare pointers, so without this a later request could hand out a released
    // message.
    freeTextMessages.Clear();
}

std::string GameManagerBase::GetFontNameForLanguage(eng::LanguageType language) {
    switch (language) {
        case eng::LanguageType::CHINESE:
            return "font_cn.fnt";
        case eng::LanguageType::RUSSIAN:
            return "font_ru.fnt";
        case eng::LanguageType::KOREAN:
            return "font_kr.fnt";
        case eng::LanguageType::JAPANESE:
            return "font_jp.fnt";
        default:
            return "font.fnt";
    }
}

std::string GameManagerBase::GetFontNameForLanguageNoOutline(eng::LanguageType language) {
    switch (language) {
        case eng::LanguageType::CHINESE:
            return "font_nooutline_cn.fnt";
        case eng::LanguageType::RUSSIAN:
            return "font_nooutline_ru.fnt";
        case eng::LanguageType::KOREAN:
            return "font_nooutline_kr.fnt";
        case eng::LanguageType::JAPANESE:
            return "font_nooutline_jp.fnt";
        default:
            return "font_nooutline.fnt";
    }
}

std::string GameManagerBase::GetFontNameForCurrentLanguage() {
    // The language is read on each call, so a change shows in the next name returned; names
    // already handed out stay as they were.
    return GetFontNameForLanguage(LocalizationManager::Instance()->currentLanguage);
}

std::string GameManagerBase::GetFontNameForCurrentLanguageNoOutline() {
    return GetFontNameForLanguageNoOutline(LocalizationManager::Instance()->currentLanguage);
}
