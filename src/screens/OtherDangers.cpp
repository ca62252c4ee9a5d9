#include "screens/OtherDangers.h"

#include "GameText.h"

// Every sentence here has its source in docs/advice-sources.md.

undersideA_6::undersideA_6()
    : DangerPage(6,
                 {"dangerBattery0000",
                  tr("Knapcellebatterier"),
                  tr("Et slugt knapcellebatteri kan sætte sig fast i spiserøret og give alvorlige ætsninger på få "
                     "timer. I starten er der ofte ingen tegn på, at noget er galt."),
                  {tr("Gem batterier – også brugte – hvor børn ikke kan nå dem, og aflever de brugte med det samme."),
                   tr("Tjek, at batterilåget sidder fast på legetøj, fjernbetjeninger, ure og andet, børn kan få fat "
                      "i.")},
                  {tr("Kør straks til skadestuen, hvis du tror, at barnet har slugt et knapcellebatteri – også selv "
                      "om barnet virker rask."),
                   tr("Fremkald ikke opkastning."), tr("Tag apparatet eller batteriets pakning med.")}}) {}

undersideA_7::undersideA_7()
    : DangerPage(7, {"dangerCapsule0000",
                     tr("Vaskekapsler og opvask"),
                     tr("Kapsler med flydende vaskemiddel er meget koncentrerede. Bider et barn i en, kan det få "
                        "voldsomme opkastninger og vaskemiddel i øjnene. Midler til opvaskemaskinen kan ætse."),
                     {tr("Opbevar kapsler og opvaskemidler højt oppe eller i et aflåst skab – aldrig under vasken."),
                      tr("Luk pakken, straks du har taget en kapsel, og lad aldrig kapsler ligge fremme.")},
                     {tr("Skyl munden, og giv lidt vand at drikke. Fremkald ikke opkastning."),
                      tr("Ring til Giftlinjen – også selv om barnet ikke har symptomer."),
                      tr("I øjnene: Skyl grundigt med vand i 10–15 minutter.")}}) {}

undersideA_8::undersideA_8()
    : DangerPage(
          8, {"dangerVape0000",
              tr("Nikotin"),
              tr("Nikotin er meget giftigt for små børn, og der skal kun lidt til. Det gælder væske til "
                 "e-cigaretter, snus, nikotinposer, nikotintyggegummi og plastre."),
              {tr("Gem e-cigaretter, væske, snus, nikotinposer, tyggegummi og plastre, hvor børn ikke kan nå dem."),
               tr("Tøm askebægret, og lad aldrig cigaretter eller skodder ligge fremme.")},
              {tr("E-væske, tyggegummi eller plaster: Kør straks til skadestuen, eller ring til Giftlinjen."),
               tr("Snus eller nikotinposer: Fjern resterne fra munden, giv lidt juice, og ring til Giftlinjen."),
               tr("Cigaretter og skodder: Ring, hvis barnet er under et år eller har spist mere end én cigaret.")}}) {}

undersideA_9::undersideA_9()
    : DangerPage(9,
                 {"dangerBerries0000",
                  tr("Planter og bær"),
                  tr("Børn smager gerne på planter, bær og svampe i haven, i naturen og i stuen. Mange planter er kun "
                     "lidt giftige, men nogle er meget giftige."),
                  {tr("Undgå giftige planter i hjemmet, og spørg sundhedsplejersken, hvis du er i tvivl."),
                   tr("Fjern bær og svampe, hvor de små leger.")},
                  {tr("Fjern plantedele fra munden, og giv lidt at drikke."),
                   tr("Ring til Giftlinjen, og sig, hvilken plante det er – tag gerne et billede af den."),
                   tr("Svampe: Ring med det samme, og vent ikke på symptomer.")}}) {}
