#pragma once

#include "GameText.h"
// Texts that more than one advice page uses.

namespace advice {

inline constexpr const char* kTabPrevent = N_("Forebyg ulykker");
inline constexpr const char* kTabAccident = N_("Når uheldet er ude!");
inline constexpr const char* kHeadingAccident = N_("Når uheldet er ude");
inline constexpr const char* kHeadingLookFor = N_("Hvad skal jeg se efter?");
inline constexpr const char* kLeadPrevent = N_("Langt de fleste uheld kan forebygges ved at følge disse råd:");
inline constexpr const char* kHowTo = N_("Sådan gør du:");

// The first three prevention advices, on both prevention pages.
inline constexpr const char* kReadLabel = N_("Læs advarslen på emballagen, og følg anvisningerne.");
inline constexpr const char* kOutOfReach =
    N_("Stil kemi uden for børns rækkevidde, og lås farlig kemi inde – også selv om låget er børnesikret.");
inline constexpr const char* kOwnPackaging = N_("Opbevar altid kemi i den originale emballage.");
inline constexpr const char* kClosed = N_("Skru låget godt på, og tjek, at børnesikrede låg er lukket helt.");
inline constexpr const char* kNeedless = N_("Undgå unødvendig kemi i hjemmet.");
inline constexpr const char* kPackaging = N_("Tag emballagen med til lægen eller skadestuen.");

// Labelling, on the first page of both groups.
inline constexpr const char* kRules2009 = N_(
    "Siden 2009 gælder nye regler for mærkning af farlig kemi. De gamle symboler måtte bruges frem til 2017, så du kan "
    "stadig møde dem.");

// The right column's heading of the first pages fits on one line in this wider field.
inline constexpr double kLookForWidth = 470;

}  // namespace advice
