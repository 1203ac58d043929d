#pragma once
// The text type, enumerations and interface of an in-app consent screen.
// This system draws no consent screens (the native consent module draws its
// own) and so has no implementation of IQuillConsentUiImplementation; the
// types are kept for callers that show consent texts.

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/core/event.h"

namespace Quillfern::Native {

enum class ConsentPageId : std::int32_t {
    Terms = 1,
    TermsOptions = 2,
    AdsExperienceMain = 3,
    AdsExperienceIntermediate = 4,
    AdvertisingPreferences = 5,
};

enum class ConsentAction : std::int32_t {
    OPEN = 1,
    CLOSED = 2,
    POSITIVE = 100,
    OPTIONS = 101,
    NEGATIVE = 200,
    LINK_CLICK = 300,
};

enum class ConsentKey : std::int32_t {
    TermsTitle,
    TermsMessageWithUrls,
    TermsAcceptButtonTitle,
    TermsOptionsMessageWithUrls,
    TermsOptionsCloseButtonTitle,
    AdsPreferencesScreenTitle,
    AdsPreferencesMessageWithUrls,
    AdsPreferencesNotesWithUrls,
    AdsPreferencesSaveButtonTitle,
    AdsPreferencesBackButtonTitle,
    AdsPreferencesPersonalizedAdsHint,
    AdsExperienceMainScreenTitle,
    AdsExperienceMainMessageWithUrls,
    AdsExperienceMainAcceptButtonTitle,
    AdsExperienceIntermediateScreenTitle,
    AdsExperienceIntermediateMessageWithUrls,
    AdsExperienceIntermediateBackButtonTitle,
    AdsExperienceIntermediateLearnMoreButtonTitle,
    AdsExperienceIntermediateAdsPreferencesButtonTitle,
};

struct QuillUrl {
    std::string key;    // the link target
    std::string value;  // the words that carry the link
};

struct QuillTextWithLinks {
    std::string message;
    std::vector<QuillUrl> urls;

    QuillTextWithLinks() = default;
    explicit QuillTextWithLinks(std::string text) : message(std::move(text)) {}

    // The message with the first occurrence of each link's words (trimmed)
    // wrapped as <a>words</a>, link by link. The words are matched as plain
    // text, never as a pattern.
    [[nodiscard]] std::string Message() const;
    // Each link's target, in order.
    [[nodiscard]] std::vector<std::string> Urls() const;
};

// What an in-app consent screen offers the consent module: it is told which
// page to show or close, reports what the player did on a page, and gives the
// page texts.
class IQuillConsentUiImplementation {
public:
    virtual ~IQuillConsentUiImplementation() = default;
    virtual Core::Event<ConsentPageId>& ShowPage() = 0;
    virtual Core::Event<>& ClosePage() = 0;
    virtual void ConsentPageEvent(ConsentPageId page, ConsentAction action, const std::string& url,
                                  const std::string& toggleState) = 0;
    [[nodiscard]] virtual std::string GetTranslation(ConsentKey key) = 0;
    [[nodiscard]] virtual QuillTextWithLinks GetTextWithLinks(ConsentKey key) = 0;
    [[nodiscard]] virtual bool IsPreferencesPersonalized() = 0;
    virtual void ScreenClosed(ConsentPageId page) = 0;
};

}  // namespace Quillfern::Native
