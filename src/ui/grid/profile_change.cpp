/*
 * Makes a change through an optional runner and builds step names as functions of the language. A
 * name holds its message id, numbers and argument by value, so it can be called long after the
 * change was made and gives its text in the language asked for at that moment.
 */
#include "ui/grid/profile_change.h"

#include <utility>

#include "i18n/channel_grid_texts.h"
#include "ui/language/qstring_text.h"

namespace qm310::ui {

using i18n::Language;
using ui::catalogText;

void runChange(const ChangeRunner& runner, const StepName& name,
               const std::function<void()>& change) {
    if (runner) {
        runner(name, change);
    } else {
        change();
    }
}

QString channelLabel(int channel, Language language) {
    // Two decimal digits padded with a zero: 3 gives 03 and 16 stays 16.
    return catalogText(i18n::MessageId::ChannelLabel, language)
        .arg(channel, 2, 10, QLatin1Char('0'));
}

StepName namedStep(i18n::MessageId id) {
    return [id](Language language) { return catalogText(id, language); };
}

StepName namedStep(i18n::MessageId id, std::function<QString(Language)> argument) {
    return [id, argument = std::move(argument)](Language language) {
        return catalogText(id, language).arg(argument(language));
    };
}

StepName cellStep(int channel, Column column) {
    return [channel, column](Language language) {
        return catalogText(i18n::MessageId::StepEditCell, language)
            .arg(channelLabel(channel, language),
                 ui::toQString(i18n::gridFieldName(static_cast<int>(column), language)));
    };
}

StepName channelsStep(i18n::MessageId one, i18n::MessageId many, int firstChannel, int count) {
    // The two messages take different arguments, a channel label for one and a number for many; a
    // count of 0 takes the second.
    if (count == 1) {
        return namedStep(one, [firstChannel](Language language) {
            return channelLabel(firstChannel, language);
        });
    }
    return namedStep(many, [count](Language) { return QString::number(count); });
}

StepName countStep(i18n::MessageId one, i18n::MessageId many, int count) {
    return namedStep(count == 1 ? one : many, [count](Language) { return QString::number(count); });
}

}  // namespace qm310::ui
