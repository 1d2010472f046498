/*
 * Finds a plan's description by taking its id as the index into the table; the build fails when a
 * row stands out of its id's place.
 */
#include "model/channel_plan.h"

namespace qm310::model {

namespace {

constexpr bool inIdOrder() {
    for (std::size_t k = 0; k < kPlanDescriptions.size(); ++k) {
        if (static_cast<std::size_t>(kPlanDescriptions[k].id) != k) {
            return false;
        }
    }
    return true;
}
static_assert(inIdOrder(), "the plan descriptions follow the order of PlanId");

}  // namespace

const PlanDescription& planDescription(PlanId id) {
    return kPlanDescriptions[static_cast<std::size_t>(id)];
}

}  // namespace qm310::model
