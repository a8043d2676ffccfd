/*
 * Lists the content tool's features as a table, with a name, a generator and a checker for each,
 * where nullptr marks a half that a feature does without. Most functions are declared here instead
 * of in headers, so a new feature needs both a declaration and a row in the table.
 */
#include "tools/content/features/features.h"

#include "tools/content/sound/sounds.h"
#include "tools/content/villages/bundles.h"

namespace content {

// Each is defined in its feature's own file.
void GenerateCards(Content&);
// The linker matches these to their definitions by name and parameters, so a definition must stand
// in namespace `content`, outside its file's unnamed namespace, and a changed signature must be
// changed here too.
void CheckCards(const Content&, Problems&);
void CheckConfigCatalogue(const Content&, Problems&);
void GenerateGoldenWay(Content&);
void CheckGoldenWay(const Content&, Problems&);
void GeneratePets(Content&);
void CheckPets(const Content&, Problems&);
void GenerateBadWords(Content&);
void CheckProfiles(const Content&, Problems&);
void CheckReferrals(const Content&, Problems&);
void CheckDuels(const Content&, Problems&);
void CheckDiceLeagues(const Content&, Problems&);
void CheckSlotLeagues(const Content&, Problems&);
void CheckPickLeagues(const Content&, Problems&);
void CheckSideLeagues(const Content&, Problems&);
void CheckStore(const Content&, Problems&);
void CheckWeeklyEvent(const Content&, Problems&);
void GenerateOffers(Content&);
void CheckOffers(const Content&, Problems&);
void GeneratePlayerLevels(Content&);
void CheckTasks(const Content&, Problems&);
void CheckMarathon(const Content&, Problems&);
void GenerateVideoSteps(Content&);
void CheckTeams(const Content&, Problems&);

// The two halves of a row need not share a name: "profiles" pairs GenerateBadWords with
// CheckProfiles. CheckScores and GenerateVillages come from the included headers.
std::vector<Feature> Features() {
    return {
        {"cards", GenerateCards, CheckCards},
        {"configuration", nullptr, CheckConfigCatalogue},
        {"golden way", GenerateGoldenWay, CheckGoldenWay},
        {"player levels", GeneratePlayerLevels, nullptr},
        {"rewarded video", GenerateVideoSteps, nullptr},
        {"offers", GenerateOffers, CheckOffers},
        {"sounds", nullptr, CheckScores},
        {"tasks", nullptr, CheckTasks},
        {"marathon", nullptr, CheckMarathon},
        {"pets", GeneratePets, CheckPets},
        {"profiles", GenerateBadWords, CheckProfiles},
        {"referrals", nullptr, CheckReferrals},
        {"duels", nullptr, CheckDuels},
        {"dice leagues", nullptr, CheckDiceLeagues},
        {"slot leagues", nullptr, CheckSlotLeagues},
        {"pick leagues", nullptr, CheckPickLeagues},
        {"side leagues", nullptr, CheckSideLeagues},
        {"store", nullptr, CheckStore},
        {"teams", nullptr, CheckTeams},
        {"villages", GenerateVillages, nullptr},
        {"weekly event", nullptr, CheckWeeklyEvent},
    };
}

}  // namespace content
