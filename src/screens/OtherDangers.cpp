#include "screens/OtherDangers.h"

// Every sentence here has its source in docs/advice-sources.md.

undersideA_6::undersideA_6()
    : DangerPage(6, {"dangerBattery0000",
                     "Knapcellebatterier",
                     "Et slugt knapcellebatteri kan sætte sig fast i spiserøret og give alvorlige ætsninger på få "
                     "timer. I starten er der ofte ingen tegn på, at noget er galt.",
                     {"Gem batterier – også brugte – hvor børn ikke kan nå dem, og aflever de brugte med det samme.",
                      "Tjek, at batterilåget sidder fast på legetøj, fjernbetjeninger, ure og andet, børn kan få fat "
                      "i."},
                     {"Kør straks til skadestuen, hvis du tror, at barnet har slugt et knapcellebatteri – også selv "
                      "om barnet virker rask.",
                      "Fremkald ikke opkastning.", "Tag apparatet eller batteriets pakning med."}}) {}

undersideA_7::undersideA_7()
    : DangerPage(7, {"dangerCapsule0000",
                     "Vaskekapsler og opvask",
                     "Kapsler med flydende vaskemiddel er meget koncentrerede. Bider et barn i en, kan det få "
                     "voldsomme opkastninger og vaskemiddel i øjnene. Midler til opvaskemaskinen kan ætse.",
                     {"Opbevar kapsler og opvaskemidler højt oppe eller i et aflåst skab – aldrig under vasken.",
                      "Luk pakken, straks du har taget en kapsel, og lad aldrig kapsler ligge fremme."},
                     {"Skyl munden, og giv lidt vand at drikke. Fremkald ikke opkastning.",
                      "Ring til Giftlinjen – også selv om barnet ikke har symptomer.",
                      "I øjnene: Skyl grundigt med vand i 10–15 minutter."}}) {}

undersideA_8::undersideA_8()
    : DangerPage(8,
                 {"dangerVape0000",
                  "Nikotin",
                  "Nikotin er meget giftigt for små børn, og der skal kun lidt til. Det gælder væske til "
                  "e-cigaretter, snus, nikotinposer, nikotintyggegummi og plastre.",
                  {"Gem e-cigaretter, væske, snus, nikotinposer, tyggegummi og plastre, hvor børn ikke kan nå dem.",
                   "Tøm askebægret, og lad aldrig cigaretter eller skodder ligge fremme."},
                  {"E-væske, tyggegummi eller plaster: Kør straks til skadestuen, eller ring til Giftlinjen.",
                   "Snus eller nikotinposer: Fjern resterne fra munden, giv lidt juice, og ring til Giftlinjen.",
                   "Cigaretter og skodder: Ring, hvis barnet er under et år eller har spist mere end én cigaret."}}) {}

undersideA_9::undersideA_9()
    : DangerPage(9, {"dangerBerries0000",
                     "Planter og bær",
                     "Børn smager gerne på planter, bær og svampe i haven, i naturen og i stuen. Mange planter er kun "
                     "lidt giftige, men nogle er meget giftige.",
                     {"Undgå giftige planter i hjemmet, og spørg sundhedsplejersken, hvis du er i tvivl.",
                      "Fjern bær og svampe, hvor de små leger."},
                     {"Fjern plantedele fra munden, og giv lidt at drikke.",
                      "Ring til Giftlinjen, og sig, hvilken plante det er – tag gerne et billede af den.",
                      "Svampe: Ring med det samme, og vent ikke på symptomer."}}) {}
