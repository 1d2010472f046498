/*
 * Turns the CSV texts embedded in the program into channel plans and answers questions about them
 * by PlanId. The texts go through readChannelList, so a plan is read by the same rules as an
 * imported file. builtInPlans keeps its parsed result for the rest of the run, while planBand
 * reads the text anew on each call. Names, summaries and plans are picked by the id's position, so
 * the tables must keep one order.
 */
#include "interchange/channel_plans.h"

#include <algorithm>
#include <array>
#include <vector>

#include "interchange/channel_list.h"
#include "interchange/csv_values.h"
#include "interchange/plan_files.h"
#include "model/value_tables.h"

namespace qm310::interchange {
namespace {

using i18n::MessageId;
using model::PlanId;

struct PlanTexts {
    MessageId name;
    MessageId about;
};

// Entries stand in PlanId order, since indexOf picks them by position; a new plan goes at the same
// place here as in the enum.
constexpr std::array<PlanTexts, model::kPlanCount> kPlanTexts{{
    {MessageId::PlanNamePmr446, MessageId::PlanAboutPmr446},
    {MessageId::PlanNameFrs, MessageId::PlanAboutFrs},
    {MessageId::PlanNameGmrs, MessageId::PlanAboutGmrs},
    {MessageId::PlanNameLpd433, MessageId::PlanAboutLpd433},
    {MessageId::PlanNameUhfCb, MessageId::PlanAboutUhfCb},
    {MessageId::PlanNameNoaaWeather, MessageId::PlanAboutNoaaWeather},
}};

std::size_t indexOf(PlanId id) {
    return static_cast<std::size_t>(id);
}

// The plan's file, found by its key; a plan without its file is a fault of the build, which
// the plans' tests catch.
std::string_view fileOf(PlanId id) {
    const std::span<const EmbeddedFile> files = planFiles();
    const std::string_view key = model::planDescription(id).key;
    const auto file = std::find_if(files.begin(), files.end(),
                                   [&](const EmbeddedFile& f) { return f.name == key; });
    return file == files.end() ? std::string_view() : file->text;
}

model::ChannelPlan readPlan(PlanId id) {
    model::ChannelPlan plan{id, {}};
    // Rows are read against band 0 and taken even with a refusal, because a row of another band
    // still gives its frequencies. The loop binds to a member of the returned list, which keeps
    // that whole temporary alive until the loop ends.
    for (const ListRow& row : readChannelList(fileOf(id), 0).rows) {
        plan.channels.push_back({row.name, row.channel.rxFrequency, row.channel.txFrequency,
                                 row.channel.bandwidth.value_or(model::Bandwidth::Narrow)});
    }
    return plan;
}

}  // namespace

std::span<const model::ChannelPlan> builtInPlans() {
    // Filled on the first call and never changed afterwards, so the returned span stays valid for
    // later callers.
    static const std::vector<model::ChannelPlan> plans = [] {
        std::vector<model::ChannelPlan> all;
        for (const model::PlanDescription& description : model::kPlanDescriptions) {
            all.push_back(readPlan(description.id));
        }
        return all;
    }();
    return plans;
}

std::optional<PlanId> planOfKey(std::string_view key) {
    for (const model::PlanDescription& description : model::kPlanDescriptions) {
        if (sameWord(key, description.key)) {
            return description.id;
        }
    }
    return std::nullopt;
}

std::string_view planCsv(PlanId id) {
    return fileOf(id);
}

std::optional<int> planBand(PlanId id) {
    // The list is read against band 0, so band 0 also wins a tie.
    return bandTakingMostRows(readChannelList(fileOf(id), 0));
}

std::string_view planName(PlanId id, i18n::Language language) {
    return i18n::messageText(kPlanTexts[indexOf(id)].name, language);
}

std::string planSummary(PlanId id, i18n::Language language) {
    const model::ChannelPlan& plan = builtInPlans()[indexOf(id)];
    long long lowest = 0;
    long long highest = 0;
    for (const model::PlanChannel& channel : plan.channels) {
        const long long rx = channel.rx.units().value_or(0);
        // A lowest of 0 means no channel seen yet: 44600625 replaces it, and a later 44619375
        // raises only highest.
        lowest = lowest == 0 ? rx : std::min(lowest, rx);
        highest = std::max(highest, rx);
    }
    const std::optional<int> band = planBand(id);
    const auto text = [&](long long units) {
        return model::Frequency::fromUnits(units).value_or(model::Frequency()).text();
    };
    return i18n::fillText(
        i18n::messageText(MessageId::PlanSummary, language),
        {planName(id, language), std::to_string(plan.channels.size()), text(lowest), text(highest),
         band ? model::bandText(*band) : i18n::messageText(MessageId::PlanNoBand, language),
         i18n::messageText(kPlanTexts[indexOf(id)].about, language)});
}

std::string planKeys() {
    std::string keys;
    for (const model::PlanDescription& description : model::kPlanDescriptions) {
        // The separator goes before each key but the first, so none trails.
        keys += (keys.empty() ? "" : ", ") + std::string(description.key);
    }
    return keys;
}

}  // namespace qm310::interchange
