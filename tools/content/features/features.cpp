#include "tools/content/features/features.h"

#include "tools/content/sound/sounds.h"
#include "tools/content/villages/bundles.h"

namespace content {

// Each is defined in its feature's own file.
void CheckConfigCatalogue(const Content&, Problems&);

std::vector<Feature> Features() {
    return {
        {"configuration", nullptr, CheckConfigCatalogue},
        {"sounds", nullptr, CheckScores},
        {"villages", GenerateVillages, nullptr},
    };
}

}  // namespace content
