/*
 * Looks up a window's texts by object name, scanning the table's spans from the front, so the
 * first match wins and a miss gives nothing, nullptr or 0. The functions keep no state and read
 * just the table passed in. Captions come back as views into the table, while entry texts and
 * accessible names are built as new strings. An accessible name is found through captionText, and
 * a label's caption then passes through nameFromCaption.
 */
#include "i18n/caption_table.h"

#include "model/setting_table.h"

namespace qm310::i18n {

std::optional<std::string> listEntryText(const WindowTexts& texts, std::string_view objectName,
                                         int position, Language language) {
    // The order of the three loops decides where ranges overlap: a literal entry hides a numbered
    // run, and a numbered run hides a made one.
    for (const ListEntry& entry : texts.entries) {
        if (entry.objectName == objectName && entry.position == position) {
            return std::string(textIn(language, entry.chinese, entry.english));
        }
    }
    for (const NumberedEntries& run : texts.numbered) {
        if (run.objectName == objectName && position >= run.first && position <= run.last) {
            // With multiplier 5 and offset 10, position 2 gives 5 * 2 + 10 = 20 before the suffix.
            std::string text = std::to_string(run.multiplier * position + run.offset);
            text += textIn(language, run.chineseSuffix, run.englishSuffix);
            return text;
        }
    }
    for (const MadeEntries& run : texts.made) {
        if (run.objectName == objectName && position >= run.first && position <= run.last) {
            return run.text(position);
        }
    }
    return std::nullopt;
}

const model::Setting* listSetting(const WindowTexts& texts, std::string_view objectName) {
    for (const SettingList& list : texts.lists) {
        if (list.objectName == objectName) {
            return list.setting;
        }
    }
    return nullptr;
}

int listLength(const WindowTexts& texts, std::string_view objectName) {
    const model::Setting* setting = listSetting(texts, objectName);
    return setting == nullptr ? 0 : setting->domain.entries();
}

std::optional<std::string_view> captionText(const WindowTexts& texts, std::string_view objectName,
                                            CaptionTarget target, Language language) {
    for (const Caption& caption : texts.captions) {
        if (caption.objectName == objectName && caption.target == target) {
            return caption.in(language);
        }
    }
    return std::nullopt;
}

namespace {

// "(&F)" at k: the access key alone, written in brackets beside the words.
bool bracketedKeyAt(std::string_view caption, std::size_t k) {
    // The bound keeps all four characters inside the caption, so the indexing below it stays in
    // range. "(&&)" is no key, as the doubled mark stands for a literal "&".
    return k + 3 < caption.size() && caption.substr(k, 2) == "(&" && caption[k + 2] != '&' &&
           caption[k + 3] == ')';
}

}  // namespace

bool hasBracketedAccessKey(std::string_view caption) {
    for (std::size_t k = 0; k < caption.size(); ++k) {
        if (bracketedKeyAt(caption, k)) {
            return true;
        }
    }
    return false;
}

std::string nameFromCaption(std::string_view caption) {
    constexpr std::string_view kWideColon = "：";  // the Chinese captions' colon
    std::string name;
    for (std::size_t k = 0; k < caption.size(); ++k) {
        if (bracketedKeyAt(caption, k)) {
            // These three and the loop's own ++k pass the four characters of "(&F)".
            k += 3;  // the name has no place for the key's letter
            continue;
        }
        // A lone "&" at the very end has no character to mark and stays in the name.
        if (caption[k] == '&' && k + 1 < caption.size()) {
            ++k;  // the next character is kept: the key's letter, or the "&" of "&&"
        }
        name += caption[k];
    }
    // Repeats because spaces and colons can alternate: "Name : " loses a space, the colon, then
    // the other space. The wide colon takes several bytes in UTF-8, so it is matched and cut off
    // whole.
    while (!name.empty()) {
        if (name.back() == ' ' || name.back() == ':') {
            name.pop_back();
        } else if (name.ends_with(kWideColon)) {
            name.resize(name.size() - kWideColon.size());
        } else {
            break;
        }
    }
    return name;
}

std::optional<std::string> accessibleNameText(const WindowTexts& texts, std::string_view objectName,
                                              Language language) {
    // A control's own AccessibleName wins and is returned unchanged, without the clean-up a
    // label's caption gets.
    if (const auto own = captionText(texts, objectName, CaptionTarget::AccessibleName, language)) {
        return std::string(*own);
    }
    for (const NamedBy& named : texts.namedBy) {
        if (named.control == objectName) {
            // A label without a Text caption does not end the search; a later row for the same
            // control can still name it.
            if (const auto label = captionText(texts, named.label, CaptionTarget::Text, language)) {
                return nameFromCaption(*label);
            }
        }
    }
    return std::nullopt;
}

}  // namespace qm310::i18n
